// Controls: the binding table, its text file and the pages' key listener.
#include "ui/Controls.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

using namespace engine;

namespace controls {

namespace {

// One row per command: its name in the file, its default keys and buttons,
// and the comment the file gives it. The page commands' first key is the one
// the focus ring knows them by.
struct Row {
    Command command;
    const char* name;
    Binding defaults;
    // Written after the "#" on the command's line in the default file; reading drops it again.
    const char* comment;
};

const std::array<Row, kCommandCount>& rows() {
    using K = Key;
    using P = PadButton;
    // The rows must stand in the numeric order of Command, because ringKeyOf and isRingDefault use
    // a command's number as the index here. A row out of place would give the ring another
    // command's keys.
    static const std::array<Row, kCommandCount> table = {{
        {Command::MoveLeft, "move-left", {{K::Left, K::A}, {P::DpadLeft}}, "battle: walk left (hold to run)"},
        {Command::MoveRight, "move-right", {{K::Right, K::D}, {P::DpadRight}}, "battle: walk right"},
        {Command::Attack, "attack", {{K::J, K::Space}, {P::A}}, "battle: the chain of four blows"},
        {Command::Skill1, "skill-1", {{K::K, K::Num1}, {P::X}}, "battle: skill button 1"},
        {Command::Skill2, "skill-2", {{K::L, K::Num2}, {P::Y}}, "battle: skill button 2"},
        {Command::Skill3, "skill-3", {{K::U, K::Num3}, {P::B}}, "battle: skill button 3"},
        {Command::Skill4, "skill-4", {{K::I, K::Num4}, {P::RightShoulder}}, "battle: skill button 4"},
        {Command::Pause, "pause", {{K::Escape, K::P}, {P::Start}}, "battle: pause (in its dialog: RESUME)"},
        {Command::PageUp, "page-up", {{K::Up}, {P::DpadUp}}, "pages and dialogs: the focus ring up"},
        {Command::PageDown, "page-down", {{K::Down}, {P::DpadDown}}, "pages and dialogs: the ring down"},
        {Command::PageLeft, "page-left", {{K::Left}, {P::DpadLeft}}, "pages and dialogs: the ring left"},
        {Command::PageRight, "page-right", {{K::Right}, {P::DpadRight}}, "pages and dialogs: the ring right"},
        {Command::PageNext, "page-next", {{K::Tab}, {}}, "pages and dialogs: the next target (Shift: back)"},
        {Command::PageConfirm,
         "page-confirm",
         {{K::Enter, K::KeypadEnter, K::Space}, {P::A, P::Start}},
         "pages and dialogs: press what the ring is on"},
        {Command::PageBack,
         "page-back",
         {{K::Escape, K::Backspace}, {P::B, P::Back}},
         "pages and dialogs: back or close (the title asks first)"},
    }};
    return table;
}

// The live bindings, filled from the defaults on first use and then changed in place by
// useDefaults and read. Each row is placed by its own command number, so this table does not rely
// on the order of the rows.
std::array<Binding, kCommandCount>& current() {
    static std::array<Binding, kCommandCount> bindings = [] {
        std::array<Binding, kCommandCount> b;
        for (const Row& r : rows())
            b[static_cast<std::size_t>(r.command)] = r.defaults;
        return b;
    }();
    return bindings;
}

struct KeyName {
    Key key;
    const char* name;
};
// Only keys whose name is longer than one character stand here; letters and digits are worked out
// from their codes. keyName and keyNamed share the table, so a name written to the file is also
// one that can be read from it.
constexpr KeyName kKeyNames[] = {
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Space, "Space"},
    {Key::Enter, "Enter"},
    {Key::KeypadEnter, "KeypadEnter"},
    {Key::Escape, "Escape"},
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
};
struct ButtonName {
    PadButton button;
    const char* name;
};
constexpr ButtonName kButtonNames[] = {
    {PadButton::A, "A"},
    {PadButton::B, "B"},
    {PadButton::X, "X"},
    {PadButton::Y, "Y"},
    {PadButton::Back, "Back"},
    {PadButton::Start, "Start"},
    {PadButton::LeftStick, "LeftStick"},
    {PadButton::RightStick, "RightStick"},
    {PadButton::LeftShoulder, "LeftShoulder"},
    {PadButton::RightShoulder, "RightShoulder"},
    {PadButton::DpadUp, "DpadUp"},
    {PadButton::DpadDown, "DpadDown"},
    {PadButton::DpadLeft, "DpadLeft"},
    {PadButton::DpadRight, "DpadRight"},
};

// Turns a key into its word for the file. Letters and digits go by their distance from A or Num0,
// which needs those codes to be consecutive: Key::D lies 3 after Key::A and gives "D". A key with
// no name gives "?", which keyNamed refuses.
std::string keyName(Key key) {
    for (const KeyName& k : kKeyNames)
        if (k.key == key) return k.name;
    const int code = static_cast<int>(key);
    if (code >= static_cast<int>(Key::A) && code <= static_cast<int>(Key::Z))
        return std::string(1, static_cast<char>('A' + code - static_cast<int>(Key::A)));
    if (code >= static_cast<int>(Key::Num0) && code <= static_cast<int>(Key::Num9))
        return std::string(1, static_cast<char>('0' + code - static_cast<int>(Key::Num0)));
    return "?";
}

// The reverse of keyName. Case counts: "Left" and "A" are found, "left" and "a" are not. `out` is
// written only when the result is true.
bool keyNamed(std::string_view word, Key& out) {
    for (const KeyName& k : kKeyNames)
        if (word == k.name) {
            out = k.key;
            return true;
        }
    if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z') {
        out = static_cast<Key>(static_cast<int>(Key::A) + (word[0] - 'A'));
        return true;
    }
    if (word.size() == 1 && word[0] >= '0' && word[0] <= '9') {
        out = static_cast<Key>(static_cast<int>(Key::Num0) + (word[0] - '0'));
        return true;
    }
    return false;
}

const char* buttonName(PadButton button) {
    for (const ButtonName& b : kButtonNames)
        if (b.button == button) return b.name;
    return "?";
}

bool buttonNamed(std::string_view word, PadButton& out) {
    for (const ButtonName& b : kButtonNames)
        if (word == b.name) {
            out = b.button;
            return true;
        }
    return false;
}

// Carriage returns are cut as well, since getline leaves one at the end of each line of a file
// with Windows line ends. Text that is all blank must return early: substr would throw on a start
// of npos.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Splits at any run of white space, so extra spaces or tabs between names never give an empty
// word.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Reads one line "name = keys | buttons" into `command` and `binding`;
// false with `error` saying what is wrong.
bool readLine(const std::string& line, Command& command, Binding& binding, std::string& error,
              std::string& named) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
        error = "no \"=\" between a command and its keys";
        return false;
    }
    const std::string name = trimmed(std::string_view(line).substr(0, equals));
    // The name must match a row exactly, upper and lower case included.
    const auto row = std::find_if(rows().begin(), rows().end(), [&](const Row& r) { return name == r.name; });
    if (row == rows().end()) {
        error = "unknown command " + quoteForLog(name);
        return false;
    }
    // Set before the keys are looked at, so that when a later word is wrong, read can still name
    // the command in its message.
    command = row->command;
    named = name;
    std::string rest = line.substr(equals + 1), buttons;
    // The part after the bar is copied before `rest` is cut. "attack = J Space | A" leaves the
    // keys " J Space " and the buttons " A". Without a bar the button list stays empty, so the
    // command then has no controller button, not its default one. A second bar ends up among the
    // buttons and is refused as unknown.
    if (const auto bar = rest.find('|'); bar != std::string::npos) {
        buttons = rest.substr(bar + 1);
        rest.resize(bar);
    }
    binding = {};
    for (const std::string& w : words(rest)) {
        Key key;
        if (!keyNamed(w, key)) {
            error = "unknown key " + quoteForLog(w);
            return false;
        }
        binding.keys.push_back(key);
    }
    for (const std::string& w : words(buttons)) {
        PadButton button;
        if (!buttonNamed(w, button)) {
            error = "unknown controller button " + quoteForLog(w);
            return false;
        }
        binding.buttons.push_back(button);
    }
    // One side may be empty, as in "page-next = Tab |", but not both, so a line cannot leave its
    // command out of reach.
    if (binding.keys.empty() && binding.buttons.empty()) {
        error = "no key and no button for " + name;
        return false;
    }
    return true;
}

// The key the focus ring knows a page command by.
Key ringKeyOf(Command command) {
    // Takes the default, not the player's binding, because the ring keeps its own fixed keys.
    // front() needs at least one default key in the command's row.
    return rows()[static_cast<std::size_t>(command)].defaults.keys.front();
}

// A key or button the focus ring answers to by itself (the page commands' defaults).
bool isRingDefault(const InputEvent& e) {
    // Walks the page commands by number, so PageUp to PageBack must stay consecutive in Command,
    // with no battle command between them.
    for (int c = static_cast<int>(Command::PageUp); c <= static_cast<int>(Command::PageBack); ++c) {
        const Binding& d = rows()[static_cast<std::size_t>(c)].defaults;
        if (e.isKey() && std::find(d.keys.begin(), d.keys.end(), e.key) != d.keys.end()) return true;
        if (e.isPadButton() && std::find(d.buttons.begin(), d.buttons.end(), e.button) != d.buttons.end())
            return true;
    }
    return false;
}

} // namespace

// The reference leads into the live table, so a holder sees the new binding after a later read or
// useDefaults.
const Binding& bindingOf(Command command) {
    return current()[static_cast<std::size_t>(command)];
}

void useDefaults() {
    for (const Row& r : rows())
        current()[static_cast<std::size_t>(r.command)] = r.defaults;
}

// Looks through first..last, both included, and the lowest command that matches wins. The caller's
// range settles keys with two uses: by default Space is Attack among the battle commands and
// PageConfirm among the page commands. `out` is left alone when nothing matches.
bool commandOf(const InputEvent& e, Command first, Command last, Command& out) {
    for (int c = static_cast<int>(first); c <= static_cast<int>(last); ++c) {
        const Binding& b = current()[static_cast<std::size_t>(c)];
        // A key counts only when the event's pad is negative; a controller button counts whichever
        // pad sent it.
        const bool hit =
            (e.isKey() && e.pad < 0 && std::find(b.keys.begin(), b.keys.end(), e.key) != b.keys.end()) ||
            (e.isPadButton() && std::find(b.buttons.begin(), b.buttons.end(), e.button) != b.buttons.end());
        if (hit) {
            out = static_cast<Command>(c);
            return true;
        }
    }
    return false;
}

// Starts from the defaults, so commands the text does not mention have their default and nothing
// remains of an earlier file. One bad line does not stop the rest; the returned list has one
// message for each.
std::vector<std::string> read(const std::string& text) {
    useDefaults();
    std::vector<std::string> problems;
    std::istringstream in(text);
    std::string line;
    // Comment and blank lines are counted too, so the number in a message is the one a text editor
    // shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // Cut before anything else is read, so a "#" may open a line or follow a binding.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        if (trimmed(line).empty()) continue;
        Command command;
        Binding binding;
        std::string error, named;
        // The binding goes into the table only when the whole line was read, so a line with one
        // unknown word changes nothing.
        if (readLine(line, command, binding, error, named))
            current()[static_cast<std::size_t>(command)] = binding;
        else
            problems.push_back("line " + std::to_string(number) + ": " + error + "; " +
                               (named.empty() ? "the line is passed over" : named + " keeps its default"));
    }
    return problems;
}

// Builds text that read takes back as exactly the defaults: the heading lines start with "#", and
// names come from the same tables that reading uses.
std::string defaultsText() {
    std::string text = "# Brawl Tide Champion: your keys and controller buttons, one command a line:\n"
                       "#   command = keys | controller buttons\n"
                       "# Keys by their place on a US keyboard: A..Z, 0..9, Left Right Up Down Space\n"
                       "# Enter KeypadEnter Escape Backspace Tab. Buttons: A B X Y Back Start\n"
                       "# LeftShoulder RightShoulder LeftStick RightStick DpadUp DpadDown DpadLeft\n"
                       "# DpadRight (the left stick works as the d-pad). A line the game cannot read\n"
                       "# is named in its log with its number and keeps its default; delete the file\n"
                       "# to have every default back.\n";
    for (const Row& r : rows()) {
        std::string line = std::string(r.name) + " =";
        for (Key k : r.defaults.keys)
            line += " " + keyName(k);
        // Written even when no button follows, as for page-next.
        line += " |";
        for (PadButton b : r.defaults.buttons)
            line += std::string(" ") + buttonName(b);
        // Lines up the comments. The move-left line has 29 characters and gets 15 spaces. The
        // page-confirm line has 48 and stays as it is; without the test, resize would cut off the
        // end of its last button name.
        if (line.size() < 44) line.resize(44, ' ');
        text += line + " # " + r.comment + "\n";
    }
    return text;
}

// XDG_CONFIG_HOME counts only as an absolute path; otherwise the file goes under .config in HOME.
// With neither set the result is empty, which loadFile takes as no file to read or write.
std::string defaultFilePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/') return std::string(config) + "/BrawlTideChampion/controls.txt";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/BrawlTideChampion/controls.txt";
    return {};
}

// True when the file was read, even with faulty lines, or was newly written; false when the
// defaults serve without a file.
bool loadFile(const std::string& path) {
    namespace fs = std::filesystem;
    // Done first, so that every early return below leaves a full set of bindings.
    useDefaults();
    if (path.empty()) return false;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // The error code keeps this from throwing. It is not looked at, because a folder that
        // could not be made shows up as a failed write just below.
        fs::create_directories(fs::path(path).parent_path(), ec);
        std::ofstream out(path);
        out << defaultsText();
        if (!out) {
            logWarning("controls: cannot write %s: %s; the default keys serve", path.c_str(),
                       std::strerror(errno));
            return false;
        }
        log("controls: the default keys written to %s", path.c_str());
        return true;
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Tests the file's stream, not `text`: copying an empty file marks only `text` as failed, so
    // such a file counts as read and leaves all the defaults.
    if (!in) {
        logWarning("controls: cannot read %s; the default keys serve", path.c_str());
        return false;
    }
    for (const std::string& problem : read(text.str()))
        logWarning("controls: %s %s", path.c_str(), problem.c_str());
    log("controls: keys read from %s", path.c_str());
    return true;
}

// Gives a page's node a listener that translates the player's page commands into the keys the
// focus ring knows. With page-up bound to W, pressing W reaches the ring as Up. Battle commands
// are not looked up here.
void attachPageKeys(const std::shared_ptr<Node>& node) {
    if (!node) return;
    auto listener = std::make_shared<InputListener>();
    listener->onInput = [](const InputEvent& e) {
        if (!e.isKey() && !e.isPadButton()) return false;
        Command command;
        if (commandOf(e, Command::PageUp, Command::PageBack, command)) {
            const bool down = e.kind == InputKind::KeyDown || e.kind == InputKind::PadDown;
            // Asked for at each event, so the ring works on the scene running at that moment, not
            // the one present when the listener was made.
            Node* scene = Director::shared().getRunningScene();
            // Only a press is passed to the ring. A release, or a press with no scene running,
            // still answers true below, so the whole stroke is treated alike.
            if (down && scene) {
                // The ring hears the command as its own key.
                InputEvent asRing = keyEvent(ringKeyOf(command), true);
                // keyEvent knows only the key and that it is down, so repeat and Shift are copied
                // over; without Shift, page-next could not step backwards.
                asRing.repeat = e.repeat;
                asRing.shift = e.shift;
                FocusRing::shared().handle(asRing, scene);
            }
            return true;
        }
        // A default of the ring's that the player gave to no page command is not the ring's now.
        return isRingDefault(e);
    };
    InputDispatcher::shared().addListener(node, listener);
}

} // namespace controls
