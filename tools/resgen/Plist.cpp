// Plist: the format-2 property-list text of a sprite sheet.
#include "Plist.h"

#include <cmath>
#include <cstdio>

namespace resgen {

namespace {

// Works one character at a time, so the ampersand of an entity just written is never escaped
// again. Quotes pass through unchanged, which is enough because the results are placed between
// tags and not inside attributes.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Four 32-bit numbers of up to 11 characters each, plus the braces and commas, fit well inside the
// buffer.
std::string rectText(int x, int y, int w, int h) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "{{%d,%d},{%d,%d}}", x, y, w, h);
    return buf;
}

std::string pairText(int a, int b) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "{%d,%d}", a, b);
    return buf;
}

} // namespace

// Builds the whole document in memory, with frames in the order given. An empty frame list still
// gives a valid, empty frames dictionary.
std::string plistText(const std::vector<PlistFrame>& frames, const std::string& textureFileName, int textureW,
                      int textureH, double resolutionFactor, const std::vector<std::string>& pages) {
    std::string t;
    t += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    t += "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
    t += "<plist version=\"1.0\">\n<dict>\n";
    t += "    <key>frames</key>\n    <dict>\n";
    for (const PlistFrame& f : frames) {
        // Offset of the trimmed centre from the untrimmed centre, y up. The
        // atlas writer keeps both differences even, so the offset is whole.
        int ox = (2 * f.srcX + f.w - f.srcW) / 2;
        // The vertical sign is flipped because srcY counts down from the top. With srcH 100, srcY
        // 10 and h 60, the trimmed centre lies at 40 against 50, so the offset is (100 - 20 - 60)
        // / 2 = 10, upwards.
        int oy = (f.srcH - 2 * f.srcY - f.h) / 2;
        t += "        <key>" + xmlEscape(f.name) + "</key>\n        <dict>\n";
        // The size is written as stored even for a rotated frame; nothing here swaps w and h, so
        // only the rotated flag tells a reader of the turn.
        t += "            <key>frame</key>\n            <string>" + rectText(f.x, f.y, f.w, f.h) +
             "</string>\n";
        t += "            <key>offset</key>\n            <string>" + pairText(ox, oy) + "</string>\n";
        t += std::string("            <key>rotated</key>\n            ") +
             (f.rotated ? "<true/>" : "<false/>") + "\n";
        t += "            <key>sourceColorRect</key>\n            <string>" +
             rectText(f.srcX, f.srcY, f.w, f.h) + "</string>\n";
        t += "            <key>sourceSize</key>\n            <string>" + pairText(f.srcW, f.srcH) +
             "</string>\n";
        t += "        </dict>\n";
    }
    t += "    </dict>\n";
    t += "    <key>metadata</key>\n    <dict>\n";
    // This number declares the key names and brace strings used for the frames above, so the two
    // must change together.
    t += "        <key>format</key>\n        <integer>2</integer>\n";
    // With no pages the key is left out altogether rather than written as an empty array.
    if (!pages.empty()) {
        t += "        <key>pages</key>\n        <array>\n";
        for (const std::string& page : pages)
            t += "            <string>" + xmlEscape(page) + "</string>\n";
        t += "        </array>\n";
    }
    t += "        <key>realTextureFileName</key>\n        <string>" + xmlEscape(textureFileName) +
         "</string>\n";
    // A factor of 1 is not written, so a reader has to take a missing key as 1.
    if (resolutionFactor != 1) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", resolutionFactor);
        // The tag has to match what %g prints, which drops trailing zeros: 2.0 becomes an integer
        // element holding 2, while 1.5 becomes a real element holding 1.5.
        const std::string kind = std::round(resolutionFactor) == resolutionFactor ? "integer" : "real";
        t += "        <key>resolutionFactor</key>\n        <" + kind + ">" + text + "</" + kind + ">\n";
    }
    t += "        <key>size</key>\n        <string>" + pairText(textureW, textureH) + "</string>\n";
    // Carries the same name as realTextureFileName, so both keys point to one texture.
    t += "        <key>textureFileName</key>\n        <string>" + xmlEscape(textureFileName) + "</string>\n";
    t += "    </dict>\n</dict>\n</plist>\n";
    return t;
}

} // namespace resgen
