// Log: printf-style debug lines to standard error (the Android log on the phone).
// Lines carry no level; the engine uses it for every missing or unreadable resource.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one line; a trailing newline is added when the format has none.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Like log, but only the first time this exact text is logged in the process:
// a missing picture asked for every frame is reported once.
void logOnce(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Every line written (after logOnce's filter) is also handed to the observer,
// when one is set: tests watch for missing resources this way. An empty
// function removes it.
void setLogObserver(std::function<void(const std::string& line)> observer);

} // namespace engine
