// Log: leveled lines to the terminal and a time-stamped log file, or the Android log.
#include "engine/base/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_set>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {

std::mutex observerGuard;
std::function<void(const std::string&)> observer;

// Where lines go, under one lock: the terminal's lowest level and the file.
std::mutex outputGuard;
LogLevel terminalLevel = LogLevel::Debug;
std::FILE* logFile = nullptr;
std::string logFileName;

#ifndef __ANDROID__
const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info ";
    case LogLevel::Warning:
        return "warn ";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

// Local time with milliseconds, "2026-12-31 03:43:06.123".
std::string timeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

#endif

void writeLine(LogLevel level, const char* text) {
    {
        std::lock_guard<std::mutex> lock(observerGuard);
        if (observer) observer(text);
    }
#ifdef __ANDROID__
    const int priority = level == LogLevel::Error     ? ANDROID_LOG_ERROR
                         : level == LogLevel::Warning ? ANDROID_LOG_WARN
                         : level == LogLevel::Info    ? ANDROID_LOG_INFO
                                                      : ANDROID_LOG_DEBUG;
    __android_log_print(priority, "BrawlTideChampion", "%s", text);
#else
    std::string line(text);
    if (line.empty() || line.back() != '\n') line.push_back('\n');
    std::lock_guard<std::mutex> lock(outputGuard);
    if (level >= terminalLevel) std::fputs(line.c_str(), stderr);
    if (logFile) {
        const std::string stamped = timeStamp() + " " + levelName(level) + " " + line;
        std::fputs(stamped.c_str(), logFile);
    }
#endif
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return fmt;
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, args);
    big.resize(static_cast<size_t>(n));
    return big;
}

} // namespace

namespace {
void logAt(LogLevel level, const char* fmt, va_list args) {
    writeLine(level, format(fmt, args).c_str());
}
} // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    logAt(LogLevel::Info, fmt, args);
    va_end(args);
}
void logDebug(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    logAt(LogLevel::Debug, fmt, args);
    va_end(args);
}
void logWarning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    logAt(LogLevel::Warning, fmt, args);
    va_end(args);
}
void logError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    logAt(LogLevel::Error, fmt, args);
    va_end(args);
}

void setLogObserver(std::function<void(const std::string& line)> fn) {
    std::lock_guard<std::mutex> lock(observerGuard);
    observer = std::move(fn);
}

void setTerminalLevel(LogLevel lowest) {
    std::lock_guard<std::mutex> lock(outputGuard);
    terminalLevel = lowest;
}

bool openLogFile(const std::string& path) {
    std::FILE* opened = nullptr;
    if (!path.empty()) {
        std::error_code ec;
        const auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        opened = std::fopen(path.c_str(), "w");
        if (!opened) {
            logWarning("log: cannot write the log file %s: %s", path.c_str(), std::strerror(errno));
            return false;
        }
        // Line by line: a run killed at any moment keeps every line it wrote.
        std::setvbuf(opened, nullptr, _IOLBF, 4096);
    }
    std::lock_guard<std::mutex> lock(outputGuard);
    if (logFile) std::fclose(logFile);
    logFile = opened;
    logFileName = opened ? path : std::string();
    return true;
}

const std::string& logFilePath() {
    return logFileName;
}

std::string defaultLogFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/') return std::string(state) + "/BrawlTideChampion";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/state/BrawlTideChampion";
    return {};
}

std::string rotateLogs(const std::string& folder, int keep) {
    namespace fs = std::filesystem;
    auto name = [&](int run) {
        return (fs::path(folder) / (run == 0 ? "brawltide.log" : "brawltide." + std::to_string(run) + ".log"))
            .string();
    };
    std::error_code ec;
    fs::remove(name(keep - 1), ec);
    for (int run = keep - 2; run >= 0; --run)
        fs::rename(name(run), name(run + 1), ec);
    return name(0);
}

std::string quoteForLog(const std::string& text, std::size_t limit) {
    std::string out = "\"";
    std::size_t characters = 0, i = 0;
    while (i < text.size() && characters < limit) {
        auto byte = static_cast<unsigned char>(text[i]);
        // A UTF-8 character: its lead byte and the continuation bytes after it.
        std::size_t length = 1;
        while (byte >= 0xc0 && i + length < text.size() &&
               (static_cast<unsigned char>(text[i + length]) & 0xc0) == 0x80 && length < 4)
            ++length;
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out.append(text, i, length);
        }
        i += length;
        ++characters;
    }
    out += '"';
    if (i < text.size()) {
        out.insert(out.size() - 1, "\xE2\x80\xA6"); // "…"
        out += " (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

void logOnce(const char* fmt, ...) {
    static std::mutex guard;
    static std::unordered_set<std::string> seen;
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    {
        std::lock_guard<std::mutex> lock(guard);
        if (!seen.insert(text).second) return;
    }
    writeLine(LogLevel::Warning, text.c_str());
}

} // namespace engine
