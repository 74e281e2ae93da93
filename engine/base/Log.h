// Log: printf-style debug lines to standard error (the Android log on the phone).
// Lines carry no level; the engine uses it for every missing or unreadable resource.
// Values quoted in a line go through quoteForLog, which keeps them short.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// Writes one line; a trailing newline is added when the format has none.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Like log, but only the first time this exact text is logged in the process:
// a missing picture asked for every frame is reported once.
void logOnce(const char* format, ...) __attribute__((format(printf, 1, 2)));

// How many characters of a value a log line quotes.
constexpr std::size_t kLogQuoteLimit = 64;

// A value as a log line quotes it, quotes included: at most `limit`
// characters (whole UTF-8 characters), then "…" and the whole length in bytes
// when it is longer; line breaks, tabs and other control bytes written as
// \n, \t and \xNN. So a huge stored text costs a line of the usual length.
std::string quoteForLog(const std::string& text, std::size_t limit = kLogQuoteLimit);

// Every line written (after logOnce's filter) is also handed to the observer,
// when one is set: tests watch for missing resources this way. An empty
// function removes it.
void setLogObserver(std::function<void(const std::string& line)> observer);

} // namespace engine
