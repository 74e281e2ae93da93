// TextFit: wrapping and fitting labels into a width.
#include "ui/TextFit.h"

#include <algorithm>
#include <sstream>
#include <vector>

using namespace engine;

namespace textFit {

namespace {

// Breaks a text greedily into lines by measuring each candidate line in the label itself, and
// scales a label down to a width. Measuring replaces the label's text, so wrapping has to end by
// setting the finished string.
float widthOf(Label& label, const std::string& text) {
    label.setString(text);
    return label.getContentSize().width;
}

} // namespace

void wrapToWidth(Label& label, const std::string& text, float maxWidth) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    // An empty or all-blank text has no words and is set as it stands.
    if (words.empty()) {
        label.setString(text);
        return;
    }
    std::string lines, line;
    for (const std::string& word : words) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // The first word of a line is taken unmeasured; measuring it would put an empty line
        // before an overlong word.
        if (line.empty() || widthOf(label, longer) <= maxWidth) {
            line = longer;
            continue;
        }
        lines += line + "\n";
        line = word;
    }
    // The last line is still in `line`, not yet in `lines`.
    label.setString(lines + line);
}

void fitToWidth(Label& label, float maxWidth) {
    const float width = label.getContentSize().width;
    // A width of 150 in a room of 100 gives a scale of 100 / 150, about 0.67.
    label.setScale(width > maxWidth && width > 0 ? maxWidth / width : 1.0f);
}

} // namespace textFit
