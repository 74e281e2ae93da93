// Log: printf-style lines with a level, to a log file and the terminal (the
// Android log on the phone).
//
// Levels: debug (the battle's step-by-step lines), info (what the game did:
// "game saved: money M, frontier B,L", the random seed, a screenshot written),
// warning (something is missing or wrong and a fallback serves: every missing
// or unreadable resource, once) and error (something failed outright).
//
// Until the program chooses otherwise, every line goes to standard error as it
// always did (tests and tools). The desktop program opens a log file
// (openLogFile: every line, each with a time stamp) and keeps the terminal to
// warnings and errors (setTerminalLevel), unless asked to be verbose. Values
// quoted in a line go through quoteForLog, which keeps them short.
//
// Debug and info lines wait in a buffer and go out together at the end of a
// frame (flushLogAtFrameEnd: every frame at a window's pace, every 20 ms of a
// faster headless run), on flushLog and at exit, so that a battle's many
// debug lines cost no system call each; a warning or an error goes out at
// once, with every line logged before it, in order. The observer
// (setLogObserver) hears every line as it is logged.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one info line; a trailing newline is added when the format has none.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A warning, but only the first time this exact text is logged in the
// process: a missing picture asked for every frame is reported once.
void logOnce(const char* format, ...) __attribute__((format(printf, 1, 2)));

// How many characters of a value a log line quotes.
constexpr std::size_t kLogQuoteLimit = 64;

// A value as a log line quotes it, quotes included: at most `limit`
// characters (whole UTF-8 characters), then "…" and the whole length in bytes
// when it is longer; line breaks, tabs and other control bytes written as
// \n, \t and \xNN. So a huge stored text costs a line of the usual length.
std::string quoteForLog(const std::string& text, std::size_t limit = kLogQuoteLimit);

// Every line written (after logOnce's filter), whatever its level, is also
// handed to the observer, when one is set: tests watch for missing resources
// this way. An empty function removes it.
void setLogObserver(std::function<void(const std::string& line)> observer);

// Writes out the lines that wait (terminal and file).
void flushLog();
// The end of a frame (the director calls it): writes out the lines that wait,
// unless a frame's end wrote less than 20 ms ago (frames stepped faster than
// a window's 30 a second, as a headless run steps them; they then wait, at
// most that long, for a later frame's end).
void flushLogAtFrameEnd();

// The lowest level shown on the terminal (Debug: every line, as at the start).
void setTerminalLevel(LogLevel lowest);

// Sends every line from now on to `path` as well, each with a time stamp and
// its level ("2026-12-31 03:43:06.123 info  game saved: ..."), written at the
// end of a frame (see above), and at once from a warning on, so that a killed
// run keeps all but its last frame's (or 20 ms') debug and info lines. The
// file is made afresh; its folder is made when missing. False (with a warning
// on the terminal) when it cannot be written; the terminal then stays as it
// is. An empty path closes the file.
bool openLogFile(const std::string& path);
// The file openLogFile opened ("" when none).
const std::string& logFilePath();

// The folder of the desktop program's logs: $XDG_STATE_HOME/BrawlTideChampion,
// or ~/.local/state/BrawlTideChampion ("" when neither variable is set).
std::string defaultLogFolder();
// Makes room for a new run's log in `folder`: its "brawltide.log" becomes
// "brawltide.1.log", that one "brawltide.2.log" and so on, the oldest beyond
// `keep` runs removed. Returns the path of the new log, "brawltide.log".
std::string rotateLogs(const std::string& folder, int keep);

} // namespace engine
