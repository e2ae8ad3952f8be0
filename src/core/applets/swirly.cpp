#include "core/applets/swirly.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/notices.h"

namespace quillon {

std::string defaultYLocation(const std::string& height) {
    const double half = numericValue(height) / 2;
    const std::string digits = shortDecimal(half);
    return digits.starts_with('-') ? digits : " " + digits;
}

BuildResult buildSwirlyCode(const SwirlySettings& s) {
    if (s.width.empty() || s.height.empty()) return BuildResult::failure(std::string(SizesRequiredMessage), "Text10");

    const std::string yLine = paramLine("YLOC", s.yLocation.empty() ? defaultYLocation(s.height) : s.yLocation);
    const std::string xLine = paramLine("XLOC", s.xLocation.empty() ? std::string("5") : s.xLocation);

    if (s.text.empty()) return BuildResult::failure(std::string(TextRequiredMessage));

    std::string code = appletOpenLine("Huewhirl.class", " HEIGHT=" + s.height + " WIDTH=" + s.width);
    code += paramLine("TEXT", s.text);
    if (!s.fontName.empty()) code += paramLine("FONT", s.fontName);
    if (!s.fontSize.empty()) code += paramLine("SIZE", s.fontSize);
    if (!s.backgroundColor.empty()) code += paramLine("BGCOLOR", s.backgroundColor);
    code += xLine;
    code += yLine;
    code += AppletCloseLine;
    return BuildResult::success(std::move(code));
}

std::string swirlyNotice() { return classFileNotice(NoticeFor::Swirly); }

}  // namespace quillon
