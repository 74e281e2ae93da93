// Palette: the one set of colours every generated picture draws from, so that the
// title, the pages, the battlefields and the fighters look like the same game.
// Colours are plain RGB triples in 0..1; helpers lighten, darken and mix them.
#pragma once

#include <cstdint>

namespace resgen {

// An RGB colour, each channel 0..1.
struct Rgb {
    double r = 0; // red, 0..1
    double g = 0; // green, 0..1
    double b = 0; // blue, 0..1
};

// Colour from a 0xRRGGBB literal.
constexpr Rgb hex(std::uint32_t v) {
    return Rgb{((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// Linear mix: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);
// Towards white by t (0..1).
Rgb lighter(Rgb c, double t);
// Towards black by t (0..1).
Rgb darker(Rgb c, double t);

namespace pal {
// Outline ink of every shape: a very dark violet rather than black, softer when scaled.
constexpr Rgb ink = hex(0x1b1326);
// Warm highlight that the top-left light adds.
constexpr Rgb light = hex(0xfff4d6);
// Interface blues: panels, frames, buttons.
constexpr Rgb panelDeep = hex(0x17305c);
constexpr Rgb panel = hex(0x24508f);
constexpr Rgb panelLight = hex(0x3f86c9);
constexpr Rgb cyan = hex(0x34c8f2);
// Accents: gold for coins and titles, orange for action, red for danger, green for go.
constexpr Rgb gold = hex(0xffc928);
constexpr Rgb goldDeep = hex(0xd7841a);
constexpr Rgb orange = hex(0xff8a1c);
constexpr Rgb red = hex(0xe5322d);
constexpr Rgb redDeep = hex(0x9c1422);
constexpr Rgb green = hex(0x4fcf3c);
constexpr Rgb greenDeep = hex(0x23862b);
constexpr Rgb white = hex(0xffffff);
constexpr Rgb paper = hex(0xf3ead2);
constexpr Rgb steel = hex(0xa9b7c6);
constexpr Rgb steelDeep = hex(0x5b6678);
constexpr Rgb wood = hex(0x9a6233);
constexpr Rgb violet = hex(0x8b4fd8);
constexpr Rgb magenta = hex(0xe0449a);
// The gunner's (enemy kind 3) energy: his blaster's muzzle, its flash and its bolt.
constexpr Rgb blaster = hex(0x6fe8ff);
// Skin tones.
constexpr Rgb skinLight = hex(0xf6c9a0);
constexpr Rgb skinTan = hex(0xd99a6c);
constexpr Rgb skinDark = hex(0x9a6442);
} // namespace pal

} // namespace resgen
