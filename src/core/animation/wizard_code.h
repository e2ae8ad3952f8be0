// Text pieces both wizards write into their animation applet element.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

class CodeWriter;

// The opening of both wizards' applet element: the class without ".class", nothing quoted, width
// before height, then the alignment; then the COPYRIGHT, DOCUMENTATION and SOUNDACTIVATIONS lines.
class WizardAppletOpening {
public:
    WizardAppletOpening(std::string_view width, std::string_view height, std::string_view alignment);
    void write(CodeWriter& code) const;

private:
    std::string width_;
    std::string height_;
    std::string align_;
    std::string documentation_;
};

// The opening line's " ALIGN=a", or nothing when no alignment is set.
std::string alignAttribute(std::string_view alignment);

}  // namespace quillon
