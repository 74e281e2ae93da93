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
#include <utility>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {

// Held while the observer runs as well as while it is replaced, and std::mutex is not recursive:
// an observer must not call log, logOnce or setLogObserver itself.
std::mutex observerGuard;
std::function<void(const std::string&)> observer;

// Where lines go, under one lock: the terminal's lowest level and the file.
// Lines wait in a buffer per place until flushLog (the end of each frame),
// so that a battle's many debug lines cost no system call each; a warning or
// an error goes out at once, with every line before it. A buffer that grows
// past kLogBufferFlushBytes is written out too.
std::mutex outputGuard;
LogLevel terminalLevel = LogLevel::Debug;
std::FILE* logFile = nullptr;
std::string logFileName;
std::string terminalPending; // lines for standard error not yet written
std::string filePending;     // stamped lines for the log file not yet written
bool flushAtExitSet = false; // the exit handler that writes what waits is registered
bool writeThrough = false;   // the program is ending: every line is written at once
constexpr std::size_t kLogBufferFlushBytes = 64 * 1024;
// A frame's end writes what waits when the last frame's end that wrote was
// at least this long ago: every frame at a window's 30 frames a second, every
// few hundred frames of a headless run stepping as fast as it can.
constexpr std::chrono::milliseconds kLogFrameFlushInterval{20};
std::chrono::steady_clock::time_point lastFrameFlush; // when a frame's end last wrote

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

// Local time with milliseconds, "2026-12-31 03:43:06.123", appended to
// `out`. The date and time of the second are worked out once per second.
void appendTimeStamp(std::string& out) {
    static std::time_t stampedSecond = -1;
    static char secondText[64] = "";
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    if (seconds != stampedSecond) {
        std::tm local{};
        localtime_r(&seconds, &local);
        std::snprintf(secondText, sizeof secondText, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        stampedSecond = seconds;
    }
    char millisText[8];
    std::snprintf(millisText, sizeof millisText, ".%03d", static_cast<int>(millis));
    out += secondText;
    out += millisText;
}

// Appends one line of text to `out`, ended by a newline.
void appendLine(std::string& out, const char* text, std::size_t length) {
    out.append(text, length);
    if (length == 0 || text[length - 1] != '\n') out += '\n';
}

// Appends the log file's form of a line: time stamp, level, text.
void appendStampedLine(std::string& out, LogLevel level, const char* text, std::size_t length) {
    appendTimeStamp(out);
    out += ' ';
    out += levelName(level);
    out += ' ';
    appendLine(out, text, length);
}

// Writes out what waits; outputGuard is held.
void flushPending() {
    if (!terminalPending.empty()) {
        std::fwrite(terminalPending.data(), 1, terminalPending.size(), stderr);
        std::fflush(stderr);
        terminalPending.clear();
    }
    if (!filePending.empty()) {
        if (logFile) {
            std::fwrite(filePending.data(), 1, filePending.size(), logFile);
            std::fflush(logFile);
        }
        filePending.clear();
    }
}

// At exit: what waits goes out, and a line logged later (by a static
// object's destructor) is written at once.
void flushAtExit() {
    std::lock_guard<std::mutex> lock(outputGuard);
    flushPending();
    writeThrough = true;
}
#endif

void writeLine(LogLevel level, const char* text, std::size_t length) {
    {
        std::lock_guard<std::mutex> lock(observerGuard);
        if (observer) observer(std::string(text, length));
    }
#ifdef __ANDROID__
    const int priority = level == LogLevel::Error     ? ANDROID_LOG_ERROR
                         : level == LogLevel::Warning ? ANDROID_LOG_WARN
                         : level == LogLevel::Info    ? ANDROID_LOG_INFO
                                                      : ANDROID_LOG_DEBUG;
    __android_log_print(priority, "BrawlTideChampion", "%.*s", static_cast<int>(length), text);
#else
    std::lock_guard<std::mutex> lock(outputGuard);
    if (!flushAtExitSet) {
        // What waits is written at exit too (a run that ends in the middle of a frame).
        flushAtExitSet = true;
        std::atexit(flushAtExit);
    }
    if (writeThrough) {
        // The buffers may be gone already: the line goes out on its own.
        if (level >= terminalLevel) {
            std::string line;
            appendLine(line, text, length);
            std::fputs(line.c_str(), stderr);
        }
        if (logFile) {
            std::string stamped;
            appendStampedLine(stamped, level, text, length);
            std::fputs(stamped.c_str(), logFile);
            std::fflush(logFile);
        }
        return;
    }
    if (level >= terminalLevel) appendLine(terminalPending, text, length);
    if (logFile) appendStampedLine(filePending, level, text, length);
    // A warning or an error may come just before the program fails: it and
    // everything before it go out now.
    if (level >= LogLevel::Warning || terminalPending.size() + filePending.size() > kLogBufferFlushBytes)
        flushPending();
#endif
}

// Formats into `small` when it fits, else into `big`; the text and its length.
std::pair<const char*, std::size_t> format(std::string& big, char (&small)[512], const char* fmt,
                                           va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {fmt, std::strlen(fmt)};
    if (static_cast<size_t>(n) < sizeof small) return {small, static_cast<size_t>(n)};
    big.assign(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, args);
    big.resize(static_cast<size_t>(n));
    return {big.data(), big.size()};
}

} // namespace

namespace {
void logAt(LogLevel level, const char* fmt, va_list args) {
    std::string big;
    char small[512];
    const auto [text, length] = format(big, small, fmt, args);
    writeLine(level, text, length);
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

void flushLog() {
#ifndef __ANDROID__
    std::lock_guard<std::mutex> lock(outputGuard);
    flushPending();
#endif
}

void flushLogAtFrameEnd() {
#ifndef __ANDROID__
    std::lock_guard<std::mutex> lock(outputGuard);
    if (terminalPending.empty() && filePending.empty()) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastFrameFlush < kLogFrameFlushInterval) return;
    lastFrameFlush = now;
    flushPending();
#endif
}

void setLogObserver(std::function<void(const std::string& line)> fn) {
    std::lock_guard<std::mutex> lock(observerGuard);
    observer = std::move(fn);
}

void setTerminalLevel(LogLevel lowest) {
    std::lock_guard<std::mutex> lock(outputGuard);
#ifndef __ANDROID__
    flushPending();
#endif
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
    }
    std::lock_guard<std::mutex> lock(outputGuard);
#ifndef __ANDROID__
    flushPending(); // the lines so far belong to the file they were logged for
#endif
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
        // Only a lead byte (0xC0 or more) gathers followers, four bytes in all at most: C3 A9
        // counts as one character, while a stray continuation byte counts as one by itself.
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
    // Bytes are left over only when the limit stopped the loop. With a limit of 3, abcdef becomes
    // "abc…" (6 bytes): the dots go in before the closing quote, the length after it.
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
    std::string big;
    char small[512];
    const auto [formatted, length] = format(big, small, fmt, args);
    std::string text(formatted, length);
    va_end(args);
    {
        std::lock_guard<std::mutex> lock(guard);
        if (!seen.insert(text).second) return;
    }
    writeLine(LogLevel::Warning, text.data(), text.size());
}

} // namespace engine
