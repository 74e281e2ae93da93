// Numbers: reading and writing numbers as text. See Numbers.h.
#include "engine/base/Numbers.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text is of the form parseFloat reads (see Numbers.h).
bool isDecimalNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == s.size();
}

// The C library reads and writes its locale's decimal point; the game's
// text always has '.'. The copy of `text` the C library is given.
std::string inLocale(std::string_view text) {
    std::string s(text);
    const char* point = std::localeconv()->decimal_point;
    if (point && std::strcmp(point, ".") != 0) {
        const std::size_t at = s.find('.');
        if (at != std::string::npos) s.replace(at, 1, point);
    }
    return s;
}

float readNumber(const char* text, char** end, float) {
    return std::strtof(text, end);
}
double readNumber(const char* text, char** end, double) {
    return std::strtod(text, end);
}

template <class Real> bool parseReal(std::string_view text, Real& out) {
    if (!isDecimalNumber(text)) return false;
    const std::string s = inLocale(text);
    char* end = nullptr;
    errno = 0;
    const Real v = readNumber(s.c_str(), &end, Real{});
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    // Too small for the type: the C library says so for the smallest
    // (subnormal) numbers too, which are read; only a number lost to zero
    // is refused.
    if (errno == ERANGE && v == 0) {
        for (char c : text)
            if (c >= '1' && c <= '9') return false;
        // every digit is zero (such as "0e-999"): zero it is
    }
    out = v;
    return true;
}

// Significant digits enough to write any float (double) back exactly.
template <class Real> constexpr int kMostDigits = sizeof(Real) == sizeof(float) ? 9 : 17;

template <class Real> std::string formatReal(Real value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    const Real size = std::fabs(value);
    if (size == 0) return sign + "0";

    // The fewest significant digits that read back to `size`: the C
    // library rounds the number to as many digits as asked, exactly. What it
    // writes is taken apart into digits and exponent, so its decimal point
    // does not matter.
    std::string digits;
    int exponent = 0;
    for (int count = 1; count <= kMostDigits<Real>; ++count) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, static_cast<double>(size));
        const char* e = std::strchr(buffer, 'e');
        if (!e) return sign + "0"; // never: %e always writes one
        digits.clear();
        for (const char* c = buffer; c < e; ++c)
            if (isDigit(*c)) digits += *c;
        const std::string_view exponentText(e[1] == '+' ? e + 2 : e + 1);
        if (!parseWhole(exponentText, exponent)) return sign + "0"; // never either
        Real back = 0;
        const std::string text =
            digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
        if (parseReal(text, back) && back == size) break;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number: all its digits, exactly (padding the shortest
        // digits with zeros would read back as well, but the exact digits
        // are what a reader expects of a whole number).
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(size));
        fixed = buffer;
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    // The exponent as printf writes it: a sign and at least two digits.
    const int exponentSize = std::abs(exponent);
    std::string scientific = digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + "e" +
                             (exponent < 0 ? "-" : "+") + (exponentSize < 10 ? "0" : "") +
                             std::to_string(exponentSize);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

} // namespace

bool parseFloat(std::string_view text, float& out) {
    return parseReal(text, out);
}

bool parseFloat(std::string_view text, double& out) {
    return parseReal(text, out);
}

std::string formatFloat(float value) {
    return formatReal(value);
}

std::string formatFloat(double value) {
    return formatReal(value);
}

} // namespace engine
