// Palette helpers: mixing, lightening and darkening colours.
#include "Palette.h"

namespace resgen {

Rgb mix(Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighter(Rgb c, double t) {
    return mix(c, Rgb{1, 1, 1}, t);
}

Rgb darker(Rgb c, double t) {
    return mix(c, Rgb{0, 0, 0}, t);
}

} // namespace resgen
