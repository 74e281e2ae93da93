// AtlasPlist: property-list atlas parsing on pugixml.
#include "engine/render/AtlasPlist.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// Reads numbers out of a "{a,b}" or "{{a,b},{c,d}}" text, ignoring braces.
bool readNumbers(std::string_view text, float* values, int count) {
    // std::strtof needs a terminated string, which a string_view does not promise, so the text is
    // copied first.
    std::string s(text);
    int found = 0;
    const char* p = s.c_str();
    while (*p && found < count) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t' || *p == '\n') {
            ++p;
            continue;
        }
        char* end = nullptr;
        float v = std::strtof(p, &end);
        // No progress means the text here is not a number. The finite check also turns away "inf",
        // "nan" and values too large for a float. Entries already written to `values` stay there,
        // so callers pass a scratch array.
        if (end == p || !std::isfinite(v)) return false;
        values[found++] = v;
        p = end;
    }
    // A comma is not skipped here, so "{1,2,3}" read for two numbers stops at the second comma and
    // fails, while "{1,2}" reaches the end and passes.
    while (*p == '}' || *p == ' ' || *p == '\t' || *p == '\n')
        ++p;
    return found == count && *p == '\0';
}

// The value element following a <key> in a <dict>.
pugi::xml_node valueFor(pugi::xml_node dict, const char* key) {
    // The first matching key wins when a dictionary repeats one. No match gives an empty node,
    // whose name reads as "", so callers may test the name without a null check.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (std::string_view(k.child_value()) == key) {
            // pugixml's default parsing drops comments and whitespace-only text, so the next
            // sibling is the value element even in indented files.
            pugi::xml_node v = k.next_sibling();
            return v;
        }
    }
    return {};
}

std::string_view stringFor(pugi::xml_node dict, const char* key) {
    pugi::xml_node v = valueFor(dict, key);
    if (!v || std::string_view(v.name()) != "string") return {};
    // The view points into the parsed document's memory and must be copied to outlive it.
    return v.child_value();
}

bool boolFor(pugi::xml_node dict, const char* key) {
    pugi::xml_node v = valueFor(dict, key);
    return v && std::string_view(v.name()) == "true";
}

// A number written as <real>, <integer> or <string>; `fallback` when absent,
// 0 when present but not a finite number.
float numberFor(pugi::xml_node dict, const char* key, float fallback) {
    pugi::xml_node v = valueFor(dict, key);
    if (!v) return fallback;
    const std::string_view kind = v.name();
    if (kind != "real" && kind != "integer" && kind != "string") return 0;
    const std::string text = v.child_value();
    char* end = nullptr;
    const float f = std::strtof(text.c_str(), &end);
    // The number must fill the whole text: "2" gives 2, but "2x" and "2 " give 0.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(f)) return 0;
    return f;
}

// Only the rectangle decides whether a frame is kept; an unreadable offset becomes zero and an
// unreadable source size becomes the rectangle's own.
bool readFrame(pugi::xml_node dict, AtlasFrameEntry& e) {
    std::string_view rectText = stringFor(dict, "frame");
    // The second spelling is tried only when the first is absent, empty or not a string; a
    // malformed "frame" rejects the entry.
    if (rectText.empty()) rectText = stringFor(dict, "textureRect");
    if (!parsePlistRect(rectText, e.rect)) return false;
    if (e.rect.size.width <= 0 || e.rect.size.height <= 0 || e.rect.origin.x < 0 || e.rect.origin.y < 0)
        return false;
    e.rotated = boolFor(dict, "rotated") || boolFor(dict, "textureRotated");

    std::string_view offsetText = stringFor(dict, "offset");
    if (offsetText.empty()) offsetText = stringFor(dict, "spriteOffset");
    e.offset = {};
    if (!offsetText.empty() && !parsePlistPair(offsetText, e.offset.x, e.offset.y)) e.offset = {};

    std::string_view sizeText = stringFor(dict, "sourceSize");
    if (sizeText.empty()) sizeText = stringFor(dict, "spriteSourceSize");
    e.sourceSize = e.rect.size;
    float w = 0, h = 0;
    // A source size of "{0,0}" parses but is not positive, so the rectangle's size stays.
    if (!sizeText.empty() && parsePlistPair(sizeText, w, h) && w > 0 && h > 0) e.sourceSize = {w, h};
    return true;
}

} // namespace

bool parsePlistPair(std::string_view text, float& a, float& b) {
    // Read into a local array so that `a` and `b` keep their values on failure.
    float v[2];
    if (!readNumbers(text, v, 2)) return false;
    a = v[0];
    b = v[1];
    return true;
}

bool parsePlistRect(std::string_view text, Rect& out) {
    float v[4];
    if (text.empty() || !readNumbers(text, v, 4)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

bool parseAtlasPlist(std::string_view xml, AtlasDescription& out, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("not XML: ") + result.description();
        return false;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) {
        error = "no <plist><dict> root";
        return false;
    }
    pugi::xml_node frames = valueFor(root, "frames");
    if (!frames || std::string_view(frames.name()) != "dict") {
        error = "no \"frames\" dictionary";
        return false;
    }
    // Cleared only once the structure is accepted, so a failure above leaves the caller's `out` as
    // it was.
    out = {};
    pugi::xml_node metadata = valueFor(root, "metadata");
    if (metadata && std::string_view(metadata.name()) == "dict") {
        out.textureFileName = std::string(stringFor(metadata, "textureFileName"));
        if (out.textureFileName.empty())
            out.textureFileName = std::string(stringFor(metadata, "realTextureFileName"));
        out.resolutionFactor = numberFor(metadata, "resolutionFactor", 1);
        pugi::xml_node pages = valueFor(metadata, "pages");
        if (pages && std::string_view(pages.name()) == "array")
            for (pugi::xml_node page = pages.child("string"); page; page = page.next_sibling("string"))
                if (*page.child_value()) out.pages.emplace_back(page.child_value());
    }
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node dict = k.next_sibling();
        if (!dict || std::string_view(dict.name()) != "dict") continue;
        AtlasFrameEntry entry;
        entry.name = k.child_value();
        // A bad entry costs only itself. Repeated names are all kept, in file order.
        if (entry.name.empty() || !readFrame(dict, entry)) continue;
        out.frames.push_back(std::move(entry));
    }
    // An empty "frames" dictionary, or one whose entries were all skipped, still counts as
    // success.
    return true;
}

} // namespace engine
