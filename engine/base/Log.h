// Log: printf-style debug lines to standard error (the Android log on the phone).
// Lines carry no level; the engine uses it for every missing or unreadable resource.
#pragma once

namespace engine {

// Writes one line; a trailing newline is added when the format has none.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Like log, but only the first time this exact text is logged in the process:
// a missing picture asked for every frame is reported once.
void logOnce(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
