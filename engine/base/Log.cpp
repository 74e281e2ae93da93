// Log: printf-style lines to standard error, or the Android log.
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

namespace {

// Held while the observer runs as well as while it is replaced, and std::mutex is not recursive:
// an observer must not call log, logOnce or setLogObserver itself.
std::mutex observerGuard;
std::function<void(const std::string&)> observer;

void writeLine(const char* text) {
    {
        std::lock_guard<std::mutex> lock(observerGuard);
        if (observer) observer(text);
    }
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, "BrawlTideChampion", "%s", text);
#else
    std::string line(text);
    if (line.empty() || line.back() != '\n') line.push_back('\n');
    std::fputs(line.c_str(), stderr);
#endif
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    // A va_list can be walked only once, so the measuring pass uses up the copy and `args` stays
    // fresh for the second pass.
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    // A formatting error gives the bare format string, so the line still shows up in the log.
    if (n < 0) return fmt;
    // `n` leaves out the terminating zero: 511 characters still fit the 512-byte buffer, 512 take
    // the second pass.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, args);
    big.resize(static_cast<size_t>(n));
    return big;
}

} // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    writeLine(text.c_str());
}

void setLogObserver(std::function<void(const std::string& line)> fn) {
    std::lock_guard<std::mutex> lock(observerGuard);
    observer = std::move(fn);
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
    std::string text = format(fmt, args);
    va_end(args);
    {
        std::lock_guard<std::mutex> lock(guard);
        // The key is the finished text, so one format with different arguments is logged once for
        // each result.
        if (!seen.insert(text).second) return;
    }
    writeLine(text.c_str());
}

} // namespace engine
