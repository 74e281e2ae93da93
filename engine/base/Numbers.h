// Numbers: the one way the game reads and writes numbers as text (touch
// scripts, replays, the command line, stored values, the generators'
// options), so that every C++ library gives the same bytes. Whole numbers
// are the whole text, in decimal, fitting their type. Floats are written as
// the shortest text that reads back to the same float (or double), with a
// '.' whatever the C library's locale, and read back exactly; the standard
// library's float conversions (std::from_chars, std::to_chars) are not used
// for floats because some of the C++ libraries the game is built with lack
// them.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

// The whole of `text` is a decimal whole number that fits `Int` ('-' only
// for a signed type; no '+', spaces or other characters). On false, `out`
// is left as it was.
template <class Int> bool parseWhole(std::string_view text, Int& out) {
    static_assert(std::is_integral_v<Int> && !std::is_same_v<Int, bool>);
    Int v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

// The same, and the number is in [low, high].
template <class Int>
bool parseWhole(std::string_view text, std::type_identity_t<Int> low, std::type_identity_t<Int> high,
                Int& out) {
    Int v{};
    if (!parseWhole(text, v) || v < low || v > high) return false;
    out = v;
    return true;
}

// The whole of `text` is a finite decimal number: an optional '-', digits
// with at most one '.', at least one digit, then optionally 'e' or 'E', a
// sign and digits ("76.7999954", "-3", ".5", "1e-07"). Refused: empty text,
// anything else around or inside it, "nan" and "inf", and numbers too large
// for the type. The nearest float (double) to the text is read. On false,
// `out` is left as it was.
bool parseFloat(std::string_view text, float& out);
bool parseFloat(std::string_view text, double& out);

// The shortest text that parseFloat reads back to exactly `value`: fixed
// ("336", "76.7999954", "-0.5") or with an exponent ("1e-07", "3.4028235e+38"),
// whichever is shorter, fixed when both are as long. Not-a-number and the
// infinities are written "nan", "inf" and "-inf" (which parseFloat refuses).
std::string formatFloat(float value);
std::string formatFloat(double value);

} // namespace engine
