/*
 * Formats the pieces of an applet element as text and converts between field text, numbers and
 * colours. The tag functions only join strings, so callers supply values already in their final
 * form. numericValue reads the number at the start of a text and shortDecimal writes one without
 * an exponent; together they let a typed size be calculated with and written back. Neither reports
 * an error: unreadable or extreme input becomes zero or the largest finite value.
 */
#include "core/codegen/applet_tag.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/text/text.h"

namespace quillon {

std::string appletOpenLine(std::string_view classReference, std::string_view attributes) {
    std::string line;
    // The 16 covers the 13 characters of the opening text, the ">" and the two of the line break.
    line.reserve(classReference.size() + attributes.size() + 16);
    line += "<APPLET CODE=";
    line += classReference;
    // Attributes follow the class reference directly, so they must bring their own leading space,
    // as those from sizeAttr do.
    line += attributes;
    line += '>';
    line += CRLF;
    return line;
}

std::string sizeAttr(SizeAttribute attribute, std::string_view fieldText) {
    std::string text = attribute == SizeAttribute::Height ? " HEIGHT=" : " WIDTH=";
    text += fieldText.empty() ? std::string_view("100") : fieldText;
    return text;
}

std::string paramLine(std::string_view name, std::string_view value) {
    std::string line;
    // The fixed parts take 24 characters: 12 up to the name, 8 between name and value, 2 to close
    // and 2 for the line break.
    line.reserve(name.size() + value.size() + 24);
    line += "<PARAM NAME=";
    line += name;
    line += " VALUE=\"";
    line += value;
    line += "\">";
    line += CRLF;
    return line;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns the starting position when no digit stands there, which is how callers detect a missing
// digit run.
std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// The power of ten of a number's first non-zero digit ("0.001" gives -3, "12e5" gives 6), from
// its digits and its written exponent; whether a number out of a double's range is too large or
// too small depends on this alone.
long long decimalExponent(std::string_view number) {
    // Expects the number without its sign, as numericValue cuts it out.
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    long long written = 0;
    if (exponentAt != std::string_view::npos) {
        std::size_t at = exponentAt + 1;
        const bool negative = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
        // The cap is applied after each digit, so a very long exponent cannot overflow, yet it
        // stays far beyond a double's range.
        for (; at < number.size() && isDigit(number[at]); ++at)
            written = std::min<long long>(written * 10 + (number[at] - '0'), 1'000'000'000'000LL);
        if (negative) written = -written;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos) return 0;
    // For "250.5" the point is at 3 and the first non-zero digit at 0, giving 2. For "0.05e-400"
    // they are at 1 and 3, giving -2, and the written exponent makes it -402.
    const long long place = firstNonZero < point ? static_cast<long long>(point - firstNonZero) - 1
                                                 : -static_cast<long long>(firstNonZero - point);
    return place + written;
}

}  // namespace

double numericValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;

    bool negative = false;
    // The sign is kept apart because from_chars does not accept a leading "+".
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    std::size_t end = skipDigits(text, at);
    bool anyDigit = end > start;
    // Digits on one side of the point are enough, so "5." and ".5" are numbers, but "." alone is
    // not.
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = skipDigits(text, end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit) return 0.0;
    // An exponent counts only when digits follow it ("5e" reads 5).
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent) end = exponentEnd;
    }

    double value = 0.0;
    const auto [ptr, error] = std::from_chars(text.data() + start, text.data() + end, value);
    (void)ptr;
    // from_chars leaves value unchanged here and does not say which limit was passed. "1e400"
    // becomes the largest double and "1e-400" becomes 0.
    if (error == std::errc::result_out_of_range)
        value = decimalExponent(text.substr(start, end - start)) < 0 ? 0.0 : std::numeric_limits<double>::max();
    return negative ? -value : value;
}

std::string colorText(int red, int green, int blue) {
    return std::to_string(red) + ',' + std::to_string(green) + ',' + std::to_string(blue);
}

std::string colorText(std::uint32_t colour) {
    const Rgb rgb = Rgb::fromPacked(colour);
    return colorText(rgb.red, rgb.green, rgb.blue);
}

namespace {

// "1.25e+05" as plain digits, "125000"; "5e-07" as ".0000005".
std::string plainDigits(std::string_view scientific) {
    // Expects the scientific form from to_chars; the "e" must be present, as the positions below
    // are counted from it.
    const bool negative = scientific.starts_with('-');
    if (negative) scientific.remove_prefix(1);
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    // The digits are gathered without the point and lose their trailing zeros, so "1.100e+03"
    // leaves "11" and the exponent alone restores the size.
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (digits == "0") return "0";

    // For 37.5 the input "3.75e+01" gives digits "375" and point 2, so the text is split into
    // "37.5". For 0.5 the point is 0 and the digits follow "." directly.
    const long point = 1L + exponent;  // digits before the decimal point
    std::string text = negative ? "-" : "";
    if (point <= 0) text += "." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    else if (static_cast<std::size_t>(point) >= digits.size())
        text += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    else text += digits.substr(0, point) + "." + digits.substr(point);
    return text;
}

}  // namespace

std::string shortDecimal(double value, int significantDigits) {
    // Not-a-number is also replaced here, by the largest value with its sign bit, so plainDigits
    // receives only finite numbers.
    if (!std::isfinite(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
    value += 0.0;  // -0 prints as 0
    // The shortest digits that read back as the value (or the value rounded to that many significant
    // digits), then written out in plain digits whatever the size: no applet reads an exponent.
    char buffer[64];
    // The precision counts digits after the point, hence one less than requested: 1234 with two
    // digits becomes "1.2e+03", then "1200".
    const auto [end, error] =
        significantDigits > 0
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return error == std::errc() ? plainDigits(std::string_view(buffer, end)) : std::string("0");
}

}  // namespace quillon
