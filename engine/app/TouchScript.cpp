// TouchScript: reading touch and tap scripts.
#include "engine/app/TouchScript.h"

#include "engine/base/Numbers.h"

#include <climits>
#include <string_view>

namespace engine {

namespace {

// Returns a view into the caller's text, not a copy. Text of blanks alone gives an empty view,
// which readScript skips.
std::string_view trimmed(std::string_view s) {
    const char* blanks = " \t\r\n";
    std::size_t from = s.find_first_not_of(blanks);
    if (from == std::string_view::npos) return {};
    std::size_t to = s.find_last_not_of(blanks);
    return s.substr(from, to - from + 1);
}

// The pieces of `s` between `separator`s (an empty piece where two meet).
std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    // The piece after the last separator is pushed before the loop ends, so n separators give n +
    // 1 pieces and an empty text gives one empty piece. For "480,64" the comma is at 3: "480" is
    // pushed, from becomes 4, and the next search finds nothing and pushes "64". After a closing
    // separator from equals the length, which substr still accepts.
    while (true) {
        std::size_t at = s.find(separator, from);
        pieces.push_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return pieces;
}

// The x may already be written when the y fails to parse, so callers must drop `out` on false.
bool place(std::string_view s, Vec2& out) {
    auto xy = split(s, ',');
    return xy.size() == 2 && parseFloat(xy[0], out.x) && parseFloat(xy[1], out.y);
}

// One entry of a script, already split at ':'; false with `what` set.
using EntryReader = bool (*)(const std::vector<std::string_view>& fields, std::vector<ScriptedTouch>& out,
                             std::string& what);

bool readFrame(std::string_view field, unsigned& frame, std::string& what) {
    long v = 0;
    if (!parseWhole(field, 1, kLastScriptFrame, v)) {
        what = "frame \"" + std::string(field) + "\" is not a frame number 1.." +
               std::to_string(kLastScriptFrame);
        return false;
    }
    frame = static_cast<unsigned>(v);
    return true;
}

bool readPlace(std::string_view field, Vec2& at, std::string& what) {
    if (place(field, at)) return true;
    what = "\"" + std::string(field) + "\" is not a place x,y in design units";
    return false;
}

bool readTouch(const std::vector<std::string_view>& fields, std::vector<ScriptedTouch>& out,
               std::string& what) {
    if (fields.size() != 4) {
        what = "not of the form frame:down|move|up:finger:x,y";
        return false;
    }
    ScriptedTouch t;
    if (!readFrame(fields[0], t.frame, what)) return false;
    // Only the ends of a whole entry are trimmed, so a blank next to the verb, as in "10:
    // down:1:5,5", makes it unknown.
    if (fields[1] == "down") {
        t.phase = TouchPhase::Began;
    } else if (fields[1] == "move") {
        t.phase = TouchPhase::Moved;
    } else if (fields[1] == "up") {
        t.phase = TouchPhase::Ended;
    } else {
        what = "unknown verb \"" + std::string(fields[1]) + "\" (down, move or up)";
        return false;
    }
    long finger = 0;
    // The upper bound keeps the number within int for the cast below.
    if (!parseWhole(fields[2], 0, INT_MAX, finger)) {
        what = "finger \"" + std::string(fields[2]) + "\" is not a finger number (0 or more)";
        return false;
    }
    t.id = static_cast<int>(finger);
    if (!readPlace(fields[3], t.location, what)) return false;
    out.push_back(t);
    return true;
}

bool readTap(const std::vector<std::string_view>& fields, std::vector<ScriptedTouch>& out,
             std::string& what) {
    if (fields.size() != 2) {
        what = "not of the form frame:x,y";
        return false;
    }
    ScriptedTouch down;
    // Reading stops at the first bad field, so `what` names that one.
    if (!readFrame(fields[0], down.frame, what) || !readPlace(fields[1], down.location, what)) return false;
    // The copy carries finger 0 and the place over to the release. "10:480,64" becomes Began at
    // frame 10 and Ended at frame 12.
    ScriptedTouch up = down;
    up.phase = TouchPhase::Ended;
    up.frame = down.frame + 2;
    out.push_back(down);
    out.push_back(up);
    return true;
}

bool readScript(const std::string& script, EntryReader read, std::vector<ScriptedTouch>& out,
                std::string& error) {
    // Touches gather here first, so a bad entry late in the script leaves `out` untouched.
    std::vector<ScriptedTouch> touches;
    int number = 0;
    for (std::string_view entry : split(script, ';')) {
        // Empty entries count too: in "a;;b" the b is entry 3 in a message.
        ++number;
        entry = trimmed(entry);
        if (entry.empty()) continue;
        std::string what;
        if (!read(split(entry, ':'), touches, what)) {
            error = "entry " + std::to_string(number) + " \"" + std::string(entry) + "\": " + what;
            return false;
        }
    }
    // Reached when the script holds nothing but blanks and separators, which is refused.
    if (touches.empty()) {
        error = "no touches in \"" + script + "\"";
        return false;
    }
    // Touches follow what `out` already holds, in written order; they are not sorted by frame.
    out.insert(out.end(), touches.begin(), touches.end());
    return true;
}

} // namespace

bool parseTouchScript(const std::string& script, std::vector<ScriptedTouch>& out, std::string& error) {
    return readScript(script, readTouch, out, error);
}

bool parseTapScript(const std::string& script, std::vector<ScriptedTouch>& out, std::string& error) {
    return readScript(script, readTap, out, error);
}

} // namespace engine
