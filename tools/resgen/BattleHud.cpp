// BattleHud: the battle's own heads-up pictures: the portrait plate with its
// three rows (hit points, energy, and the wave the fight is at), the two
// damage-number strips and their minus sign. Drawn for a phone held at arm's
// length: the digits bold, tight and outlined in dark ink, warm for damage
// dealt, red for damage taken.
#include "Paint.h"
#include "Pictures.h"
#include "UiIds.h"

#include <algorithm>
#include <string>

namespace resgen {

namespace {

// The strips: ten cells side by side, one digit filling each, so that the
// battle's digits, set one cell apart, stand close together.
constexpr int kDigitCell = 36;   // cell width, pixels (design units)
constexpr int kDigitHeight = 56; // strip height
constexpr double kDigitSize = 56;
constexpr double kDigitInk = 5; // dark outline round every digit

TextStyle digitStyle(Rgb top, Rgb bottom) {
    TextStyle st;
    st.size = kDigitSize;
    st.top = top;
    st.bottom = bottom;
    st.outline = hex(0x1a0c06);
    st.outlineWidth = kDigitInk;
    st.shadow = true;
    return st;
}

void digitStrip(cairo_t* cr, Rgb top, Rgb bottom) {
    TextStyle st = digitStyle(top, bottom);
    // Squeezed so that the widest digit, its ink included, just fills its cell.
    double widest = 0;
    for (int d = 0; d < 10; ++d)
        widest = std::max(widest, textWidth(cr, std::to_string(d), st));
    st.condense *= (kDigitCell - kDigitInk - 1) / widest;
    for (int d = 0; d < 10; ++d)
        drawText(cr, std::to_string(d), kDigitCell * d + kDigitCell / 2.0, kDigitHeight / 2.0, Align::Centre,
                 st);
}

// The minus sign: a short thick bar in the strip's colours.
void minusSign(cairo_t* cr, Rgb top, Rgb bottom) {
    roundedRect(cr, 3, 3, 26, 11, 4);
    fillVertical(cr, top, bottom, 3.5, hex(0x1a0c06));
}

void portraitPlate(cairo_t* cr) {
    shadowedPlate(cr, 96, 18, 294, 86, 22, pal::panelDeep, 3, {4, 4, 0.4, 0, 2});
    // Bar grooves where the game centres its two bars (0.63 w; 0.78 h and 0.46 h).
    roundedRect(cr, 252 - 134, 110 - 86 - 14, 268, 28, 12);
    fillVertical(cr, hex(0x081228), hex(0x1a2c50), 2.5);
    roundedRect(cr, 252 - 134, 110 - 51 - 11, 268, 22, 10);
    fillVertical(cr, hex(0x081228), hex(0x1a2c50), 2.5);
    // The third row, under the energy bar: a slot for the wave count (0.2 h).
    roundedRect(cr, 252 - 90, 110 - 22 - 11, 180, 22, 10);
    fillVertical(cr, hex(0x0a1630), hex(0x132445), 2);
    // Round portrait frame at 0.135 w.
    shadowedDisc(cr, 54, 55, 52, pal::gold, pal::goldDeep, 3.5, {2, 2});
    ellipse(cr, 54, 55, 44, 44);
    fillVertical(cr, hex(0x2b5aa0), hex(0x10244a), 2.5);
}

} // namespace

Surface paintBattleHud(int id) {
    using namespace ui;
    Surface s;
    switch (static_cast<Id>(id)) {
    case PortraitFrame: {
        s = newSurface(400, 110);
        Context c = newContext(s.get());
        portraitPlate(c.get());
        break;
    }
    case DigitsHero: {
        s = newSurface(kDigitCell * 10, kDigitHeight);
        Context c = newContext(s.get());
        digitStrip(c.get(), hex(0xfff0f0), hex(0xe8202a));
        break;
    }
    case DigitsEnemy: {
        s = newSurface(kDigitCell * 10, kDigitHeight);
        Context c = newContext(s.get());
        digitStrip(c.get(), hex(0xfff27a), hex(0xff6a00));
        break;
    }
    case Minus: {
        s = newSurface(32, 17);
        Context c = newContext(s.get());
        minusSign(c.get(), hex(0xfff27a), hex(0xff6a00));
        break;
    }
    default:
        s = newSurface(2, 2);
        break;
    }
    return s;
}

} // namespace resgen
