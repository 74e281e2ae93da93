// DesktopOptions: the desktop program's command line as a table of options.
// Each row gives an option's name, the kind of value it takes, its help
// text and what it sets; one reader walks the arguments through the table
// and the usage text (--help, and beside every complaint) is written from
// it, so an option and its help cannot part.
//
// Reading has no effect beyond the record it fills: the program applies the
// record afterwards (the save file, the controller mappings, the log, the
// seed, the playing mode), so a test may read any command line.
//
// Depends on the engine's run options, StartChoice and the scripted
// player's options (AutoRun.h): part of the desktop program, not of the
// game's library.
#pragma once

#include "app/StartChoice.h"
#include "autoplay/AutoRun.h"
#include "engine/app/Application.h"

#include <cstdint>
#include <string>

// Everything the command line sets.
struct DesktopOptions {
    engine::RunOptions run;        // headless, frames, size, screenshot, touches
    autoplay::AutoRunOptions play; // the playing mode and its options
    StartChoice start;             // --start (the title page when not given)
    std::uint32_t seed = 0;        // --seed
    bool seeded = false;           // --seed was given
    std::string resDir;            // --res ("" for none: the program's own "res")
    std::string saveFile;          // --save-file ("" for the user's data folder)
    std::string controllerDb;      // --controller-db ("" for the default places)
    std::string logFile;           // --log-file ("" for the user's state folder)
    bool verbose = false;          // --verbose: every log line on the terminal
    bool help = false;             // --help (or -h): print the usage and stop
};

// What reading the command line came to.
struct CommandLineRead {
    enum class Outcome {
        Run,     // the options are read: run the program with them
        Help,    // --help was met (reading stopped there): print the usage, status 0
        Refused, // an option or its value is faulty: print the complaint and the usage, status 2
    };
    Outcome outcome = Outcome::Run;
    // Refused: what is wrong, with the faulty value (or a parser's word on
    // it) quoted short and escaped, e.g. `--seed needs a number
    // 0..4294967295: "-1"`.
    std::string complaint;
};

// Reads argv[1] .. argv[argc - 1] into `out`, left to right; a later option
// given twice wins. Whether the options go together (one playing mode, a
// battle start for --autoplay, ...) is AutoRun::prepare's concern.
CommandLineRead readCommandLine(int argc, const char* const* argv, DesktopOptions& out);

// The program's usage: what it is, every option of the table with its help,
// and the controls.
const std::string& usageText();

// "what: value" with the value quoted short and escaped (a value of
// megabytes or with terminal escapes costs one plain line); `what` alone
// for a null value.
std::string usageComplaint(const std::string& what, const char* value);
