// ReplayFile: writing and reading replays.
#include "autoplay/ReplayFile.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace autoplay {

namespace {

// Places beyond this (design units) are no screen's.
constexpr float kFarthestPlace = 100000.0f;
constexpr unsigned kLastFrame = kLongestReplayFrames;
constexpr int kLastFinger = 1000;
constexpr int kLargestScreen = 8192; // pixels
constexpr int kSmallestScreen = 64;  // pixels

// Each word must match the one readTouch compares against, or a written replay would not read
// back. Cancelled breaks out to the final return, which also gives every path a value.
const char* phaseWord(engine::TouchPhase phase) {
    switch (phase) {
    case engine::TouchPhase::Began:
        return "down";
    case engine::TouchPhase::Moved:
        return "move";
    case engine::TouchPhase::Ended:
        return "up";
    case engine::TouchPhase::Cancelled:
        break;
    }
    return "cancel";
}

// Text of the file as a message quotes it: a short prefix, control bytes
// escaped, so a faulty line of megabytes or terminal escapes costs a short line.
std::string shortQuote(std::string_view text) {
    // The cut comes before the quoting, so the cost depends on the limit and not on the length of
    // the faulty text.
    return engine::quoteForLog(std::string(text.substr(0, 4 * engine::kLogQuoteLimit)));
}

// The words are views into `line` and copy nothing, so they last only as long as the caller's
// string stays unchanged. A carriage return counts as a blank, so files with Windows line ends
// read the same: "seed  7\r" gives "seed" and "7".
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t from = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // Trailing blanks leave nothing between `from` and `i`. Skipping that case means no word
        // is ever empty, which readLine relies on when it looks at w[0][0].
        if (i > from) out.push_back(line.substr(from, i - from));
    }
    return out;
}

// Parses into a local first, so `out` keeps its old value when the text is no number or lies too
// far out.
bool place(std::string_view s, float& out) {
    float v = 0;
    if (!engine::parseFloat(s, v) || std::abs(v) > kFarthestPlace) return false;
    out = v;
    return true;
}

// Reading state: which lines have been seen.
struct Reader {
    Replay replay;
    // The first three are required by readReplay. `ended` only bars further lines, so a file
    // without an "end" line is still accepted.
    bool seed = false, screen = false, start = false, ended = false;
    std::string what; // the fault of the current line
};

bool readSeed(Reader& r, const std::vector<std::string_view>& w) {
    if (w.size() != 2 || !engine::parseWhole(w[1], r.replay.seed)) {
        r.what = "\"seed N\" needs one number 0..4294967295";
        return false;
    }
    r.seed = true;
    return true;
}

bool readScreen(Reader& r, const std::vector<std::string_view>& w) {
    if (w.size() != 3 || !engine::parseWhole(w[1], kSmallestScreen, kLargestScreen, r.replay.screenWidth) ||
        !engine::parseWhole(w[2], kSmallestScreen, kLargestScreen, r.replay.screenHeight)) {
        r.what = "\"screen W H\" needs two sizes 64..8192 (pixels)";
        return false;
    }
    r.screen = true;
    return true;
}

bool readStart(Reader& r, const std::vector<std::string_view>& w) {
    if (w.size() != 4 || !engine::parseWhole(w[1], 1, 6, r.replay.stage) ||
        !engine::parseWhole(w[2], 1, 6, r.replay.mission) || !engine::parseWhole(w[3], 1, 3, r.replay.hero)) {
        r.what = "\"start STAGE MISSION HERO\" needs 1..6, 1..6 and 1..3";
        return false;
    }
    r.start = true;
    return true;
}

// The hero number from "start" decides which keys are allowed, hence the order: after "start 1 1
// 2", role2_life is taken and role1_life is refused. A key given twice makes two entries, in file
// order.
bool readStore(Reader& r, const std::vector<std::string_view>& w) {
    if (!r.start) {
        r.what = "\"store\" before \"start\"";
        return false;
    }
    if (w.size() != 3) {
        r.what = "\"store KEY VALUE\" needs a key and a value";
        return false;
    }
    const std::string key(w[1]);
    for (const auto& [known, flag] : replayedKeys(r.replay.hero)) {
        if (known != key) continue;
        // A flag shares the integer field with the numbers, as 1 or 0; `flag` tells the writer
        // which spelling to use.
        StoredValue v{key, 0, flag};
        if (flag) {
            if (w[2] != "true" && w[2] != "false") {
                r.what = "\"" + key + "\" is true or false";
                return false;
            }
            v.value = w[2] == "true" ? 1 : 0;
        } else if (!engine::parseWhole(w[2], v.value)) {
            r.what = "\"" + key + "\" needs a whole number";
            return false;
        }
        r.replay.stored.push_back(v);
        return true;
    }
    // Reached only when no known key matched, since a match returns from inside the loop either
    // way.
    r.what = shortQuote(key) + " is not a value a battle of hero " + std::to_string(r.replay.hero) + " reads";
    return false;
}

// Demanding all three opening lines here means the screen and hero are settled before the first
// touch is kept. The touch is built in a local and appended last, so a faulty line adds nothing.
bool readTouch(Reader& r, const std::vector<std::string_view>& w) {
    if (!r.seed || !r.screen || !r.start) {
        r.what = "a touch before \"seed\", \"screen\" and \"start\"";
        return false;
    }
    ReplayTouch t;
    if (w.size() != 6) {
        r.what = "\"touch FRAME down|move|up FINGER X Y\" needs five fields";
        return false;
    }
    if (!engine::parseWhole(w[1], 1u, kLastFrame, t.frame)) {
        r.what = "frame " + shortQuote(w[1]) + " is not a frame number 1.." + std::to_string(kLastFrame) +
                 " (a replay lasts at most an hour of play)";
        return false;
    }
    // Equal frames pass, since several fingers may act in one frame: 5, 5, 7 is fine, but a 6
    // after that is refused. The list therefore stays sorted by frame, and its last entry holds
    // the highest frame, which readEnd uses.
    if (!r.replay.touches.empty() && t.frame < r.replay.touches.back().frame) {
        r.what = "frame " + std::to_string(t.frame) + " comes after frame " +
                 std::to_string(r.replay.touches.back().frame);
        return false;
    }
    if (w[2] == "down") {
        t.phase = engine::TouchPhase::Began;
    } else if (w[2] == "move") {
        t.phase = engine::TouchPhase::Moved;
    } else if (w[2] == "up") {
        t.phase = engine::TouchPhase::Ended;
    } else if (w[2] == "cancel") {
        t.phase = engine::TouchPhase::Cancelled;
    } else {
        r.what = "unknown touch " + shortQuote(w[2]) + " (down, move, up or cancel)";
        return false;
    }
    if (!engine::parseWhole(w[3], 0, kLastFinger, t.finger)) {
        r.what = "finger " + shortQuote(w[3]) + " is not a finger number 0.." + std::to_string(kLastFinger);
        return false;
    }
    if (!place(w[4], t.at.x) || !place(w[5], t.at.y)) {
        r.what =
            shortQuote(std::string(w[4]) + " " + std::string(w[5])) + " is not a place x y in design units";
        return false;
    }
    r.replay.touches.push_back(t);
    return true;
}

// With the last touch at frame 120, "end 119" is accepted (119 + 1 is not below 120) and "end 118"
// is refused. Adding one to the end frame, rather than taking one from `last`, keeps the unsigned
// arithmetic from wrapping when there are no touches and `last` is 0. The parse has to come first,
// as it fills in endFrame.
bool readEnd(Reader& r, const std::vector<std::string_view>& w) {
    unsigned last = r.replay.touches.empty() ? 0 : r.replay.touches.back().frame;
    // The last touches may be queued for the frame after the end (the run
    // stopped before stepping it).
    if (w.size() != 2 || !engine::parseWhole(w[1], 1u, kLastFrame, r.replay.endFrame) ||
        r.replay.endFrame + 1 < last) {
        r.what = "\"end FRAME\" needs the frame the recording ended at, at most one before the last touch's"
                 " and at most " +
                 std::to_string(kLastFrame) + " (an hour of play)";
        return false;
    }
    r.ended = true;
    return true;
}

// Handles one line after the format line, leaving the reason in r.what on failure; readReplay puts
// the line number in front. Blank lines and # comments are passed over before the check for "end",
// so they may still follow it.
bool readLine(Reader& r, std::string_view line) {
    const auto w = words(line);
    if (w.empty() || w[0][0] == '#') return true;
    if (r.ended) {
        r.what = "nothing may follow \"end\"";
        return false;
    }
    const std::string_view keyword = w[0];
    if (keyword == "touch") return readTouch(r, w);
    const bool once = keyword == "seed" || keyword == "screen" || keyword == "start";
    if (once && ((keyword == "seed" && r.seed) || (keyword == "screen" && r.screen) ||
                 (keyword == "start" && r.start))) {
        r.what = "a second \"" + std::string(keyword) + "\"";
        return false;
    }
    if (once && !r.replay.touches.empty()) {
        r.what = "\"" + std::string(keyword) + "\" after the touches";
        return false;
    }
    if (keyword == "seed") return readSeed(r, w);
    if (keyword == "screen") return readScreen(r, w);
    if (keyword == "start") return readStart(r, w);
    if (keyword == "store") return readStore(r, w);
    if (keyword == "end") return readEnd(r, w);
    r.what = "unknown line " + shortQuote(keyword);
    return false;
}

// The first line: the format and a version this game reads.
bool readFormat(std::string_view line, std::string& error) {
    // The version is parsed over the whole positive range before it is compared, so a replay of
    // another version is named as such and not reported as a bad number.
    const auto w = words(line);
    if (w.size() != 2 || w[0] != kReplayFormat) {
        error = "not a replay: the first line is not \"" + std::string(kReplayFormat) + " " +
                std::to_string(kReplayVersion) + "\"";
        return false;
    }
    int version = 0;
    if (!engine::parseWhole(w[1], 1, INT_MAX, version)) {
        error = "line 1: version " + shortQuote(w[1]) + " is not a version number";
        return false;
    }
    if (version != kReplayVersion) {
        error = "version " + std::to_string(version) + " is not one this game reads (it reads version " +
                std::to_string(kReplayVersion) + ")";
        return false;
    }
    return true;
}

} // namespace

// The list of keys a "store" line may carry, each with whether it is a flag (true or false) or a
// whole number. Hero 2 gives role2_life and so on, plus the shared keys. readStore compares the
// keys letter for letter, so changing a spelling here makes existing replays with the old key
// unreadable.
std::vector<std::pair<std::string, bool>> replayedKeys(int hero) {
    const std::string h = "role" + std::to_string(hero) + "_";
    std::vector<std::pair<std::string, bool>> keys = {
        {h + "life", false},
        {h + "attack", false},
        {h + "defence", false},
        {h + "power_level", false},
        {h + "normorAttack_level", false},
        {h + "specialAttack_1_level", false},
        {h + "specialAttack_2_level", false},
        {h + "specialAttack_3_level", false},
        {h + "specialAttack_4_level", false},
        {"money", false},
        {"unlockBigStageNumber", false},
        {"unlockLittleMissionNumber", false},
        {"isPlayEffect", true},
        {"isPlayBMG", true},
    };
    return keys;
}

// `out` is assigned only once the whole file has passed, so a failed read leaves the caller's
// replay as it was. Reading stops at the first faulty line.
bool readReplay(const std::string& path, Replay& out, std::string& error) {
    std::error_code ec;
    // The error-code form does not throw. A missing file skips both checks below and is reported
    // when the open fails. Directories and pipes are turned away before the open, which could
    // otherwise block on a pipe.
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = shortQuote(path) + " is not a regular file";
        return false;
    }
    // When the size cannot be had, file_size returns the largest value of its type, so such a file
    // is refused here too. The shift by 20 turns bytes into MiB.
    if (std::filesystem::exists(status) && std::filesystem::file_size(path, ec) > kLargestReplayBytes) {
        error = shortQuote(path) + " is larger than a replay (" + std::to_string(kLargestReplayBytes >> 20) +
                " MiB at most)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + shortQuote(path);
        return false;
    }
    Reader r;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The format must stand on the very first line; a comment or blank line above it is
        // refused, because readFormat does no skipping.
        if (number == 1) {
            if (!readFormat(line, error)) return false;
            continue;
        }
        if (line.find('\0') != std::string::npos) {
            error = "line " + std::to_string(number) + ": not text";
            return false;
        }
        if (!readLine(r, line)) {
            error = "line " + std::to_string(number) + ": " + r.what;
            return false;
        }
    }
    if (number == 0) {
        error = "not a replay: the file is empty";
        return false;
    }
    // Touches already require these lines, so this catches files that hold no touch at all.
    if (!r.seed || !r.screen || !r.start) {
        error = "no \"seed\", \"screen\" and \"start\" lines";
        return false;
    }
    out = r.replay;
    return true;
}

// --- writing -----------------------------------------------------------------------------

ReplayWriter::~ReplayWriter() {
    // A failure at this last close goes unreported; call close() first to learn whether everything
    // was written.
    if (file_) std::fclose(file_);
}

bool ReplayWriter::open(const std::string& path, std::string& error) {
    // A writer can be opened again: the earlier file is closed and its failure forgotten before
    // the new one starts.
    if (file_) std::fclose(file_);
    path_ = path;
    failure_.clear();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write " + shortQuote(path) + ": " + std::strerror(errno);
        return false;
    }
    check(std::fprintf(file_, "%s %d\n", kReplayFormat, kReplayVersion));
    if (!failure_.empty()) {
        error = failure_;
        return false;
    }
    return true;
}

// Takes what fprintf returned. A negative count skips the flush, so errno still belongs to the
// failed write. Only the first failure is kept, and it surfaces when open() or close() returns.
void ReplayWriter::check(int written) {
    // Every line is flushed: a full disk shows at the line it refused.
    if ((written < 0 || std::fflush(file_) != 0) && failure_.empty())
        failure_ = "cannot write " + shortQuote(path_) + ": " + std::strerror(errno);
}

bool ReplayWriter::close(std::string& error) {
    if (file_ && std::fclose(file_) != 0 && failure_.empty())
        failure_ = "cannot write " + shortQuote(path_) + ": " + std::strerror(errno);
    // The stream is gone even when fclose fails, so the pointer is dropped either way and the
    // destructor cannot close it twice.
    file_ = nullptr;
    error = failure_;
    return failure_.empty();
}

// Does nothing without an open file. "start" goes out before the "store" lines because readStore
// needs the hero to know the keys.
void ReplayWriter::writeStart(const Replay& start) {
    if (!file_) return;
    check(std::fprintf(file_, "seed %u\nscreen %d %d\nstart %d %d %d\n", static_cast<unsigned>(start.seed),
                       start.screenWidth, start.screenHeight, start.stage, start.mission, start.hero));
    for (const StoredValue& v : start.stored) {
        if (v.flag)
            check(std::fprintf(file_, "store %s %s\n", v.key.c_str(), v.value ? "true" : "false"));
        else
            check(std::fprintf(file_, "store %s %d\n", v.key.c_str(), v.value));
    }
}

// Touches must be passed in frame order, starting from frame 1: nothing is checked here, but
// readTouch refuses a file that breaks this.
void ReplayWriter::writeTouch(const ReplayTouch& t) {
    if (!file_) return;
    // The shortest text that reads back to the same float.
    check(std::fprintf(file_, "touch %u %s %d %s %s\n", t.frame, phaseWord(t.phase), t.finger,
                       engine::formatFloat(t.at.x).c_str(), engine::formatFloat(t.at.y).c_str()));
}

// Must be the last thing written, as readLine accepts no further entry after "end". The file stays
// open until close().
void ReplayWriter::writeEnd(unsigned frames) {
    if (!file_) return;
    check(std::fprintf(file_, "end %u\n", frames));
}

} // namespace autoplay
