// numericValue on any text: always a finite number, and the same number a plain decimal reader
// gives for the leading number the function describes.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "core/codegen/applet_tag.h"
#include "fuzz_check.h"

using quillon::fuzz::require;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number by the documented rule, as a text strtod reads: sign, digits, a decimal
// point with digits, an exponent only when digits follow it. Empty when there is no number.
std::string leadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::string number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) number += text[at++];
    bool digits = false;
    while (at < text.size() && isDigit(text[at])) number += text[at++], digits = true;
    if (at < text.size() && text[at] == '.') {
        number += text[at++];
        while (at < text.size() && isDigit(text[at])) number += text[at++], digits = true;
    }
    if (!digits) return {};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        std::size_t end = exponent;
        while (end < text.size() && isDigit(text[end])) ++end;
        if (end > exponent) number += text.substr(at, end - at);
    }
    return number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = quillon::numericValue(text);
    require(std::isfinite(value), "numericValue is finite");

    const std::string number = leadingNumber(text);
    if (number.empty()) {
        require(value == 0.0, "a text without a leading number reads 0");
        return 0;
    }
    errno = 0;
    const double reference = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE) {
        // Out of range: the largest finite value with its sign, zero for a tiny one, or the
        // subnormal value itself (strtod flags those too).
        require(value == reference || value == 0.0 || std::fabs(value) == std::numeric_limits<double>::max(),
                "an out-of-range number reads as the largest value or zero");
        return 0;
    }
    require(value == reference, "numericValue agrees with strtod on the leading number");
    return 0;
}
