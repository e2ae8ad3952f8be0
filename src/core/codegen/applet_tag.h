// Text shapes shared by every generated applet element: line breaks, the opening line,
// size attributes, parameter lines, the closing line, and the reading of numbers and colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// Every generated line ends with carriage return and line feed, the last one included.
inline constexpr std::string_view CRLF = "\r\n";

// "<APPLET CODE=" + class reference + attributes + ">" CRLF. The class reference is not quoted.
std::string appletOpenLine(std::string_view classReference, std::string_view attributes);

enum class SizeAttribute { Height, Width };

// " HEIGHT=" or " WIDTH=" followed by the field text unquoted; an empty text gives 100.
std::string sizeAttr(SizeAttribute attribute, std::string_view fieldText);

// "<PARAM NAME=" name " VALUE=" "value" ">" CRLF. The value is written as it stands, unescaped.
std::string paramLine(std::string_view name, std::string_view value);

inline constexpr std::string_view AppletCloseLine = "</APPLET>\r\n";

// Messages of the applet editors' Done that several editors share.
inline constexpr std::string_view SizesRequiredMessage =
    "Applet width and height properties are required.  Please enter them.";
inline constexpr std::string_view TextRequiredMessage = "You must type something in the text box.";

// The number at the start of a field's text, after leading spaces: sign, digits, decimal point
// and exponent. 0 when the text is empty or does not begin with a number.
double numericValue(std::string_view text);

// A colour as "red,green,blue" in decimal, no spaces, no leading zeros (at most 11 characters).
std::string colorText(int red, int green, int blue);

// A 24-bit colour with red in the lowest byte, green in the next and blue in the next.
std::string colorText(std::uint32_t colour);

// The font names the text applets accept, in the order every font box offers them.
inline constexpr std::array<std::string_view, 5> FontList{"Arial", "Courier", "Dialog", "Helvetica", "TimesRoman"};

// A number in its shortest decimal form, always plain digits (100000, never 1e+05), with no zero
// before the "." of a value below 1 ("0.5" reads ".5", "-0.5" reads "-.5"). With significantDigits
// the value is first rounded to that many significant digits (1.1 * 1000 reads 1100). Infinity
// reads as the largest finite value of its sign.
std::string shortDecimal(double value, int significantDigits = 0);

}  // namespace quillon
