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
    line.reserve(classReference.size() + attributes.size() + 16);
    line += "<APPLET CODE=";
    line += classReference;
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

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// The power of ten of a number's first non-zero digit ("0.001" gives -3, "12e5" gives 6), from
// its digits and its written exponent; whether a number out of a double's range is too large or
// too small depends on this alone.
long long decimalExponent(std::string_view number) {
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    long long written = 0;
    if (exponentAt != std::string_view::npos) {
        std::size_t at = exponentAt + 1;
        const bool negative = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
        for (; at < number.size() && isDigit(number[at]); ++at)
            written = std::min<long long>(written * 10 + (number[at] - '0'), 1'000'000'000'000LL);
        if (negative) written = -written;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos) return 0;
    const long long place = firstNonZero < point ? static_cast<long long>(point - firstNonZero) - 1
                                                 : -static_cast<long long>(firstNonZero - point);
    return place + written;
}

}  // namespace

double numericValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    std::size_t end = skipDigits(text, at);
    bool anyDigit = end > start;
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

std::string shortDecimal(double value) {
    value += 0.0;  // -0 prints as 0
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
    if (text.starts_with("0.")) text.erase(0, 1);
    else if (text.starts_with("-0.")) text.erase(1, 1);
    return text;
}

}  // namespace quillon
