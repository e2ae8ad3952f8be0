/*
 * The constructor turns its arguments into finished strings that the object owns, so write can run
 * later, and more than once, after the caller's texts are gone.
 */
#include "core/animation/wizard_code.h"

#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"

namespace quillon {

// An unset alignment gives an empty piece, which write still passes third in the opening line.
std::string alignAttribute(std::string_view alignment) {
    return alignment.empty() ? std::string() : attribute("ALIGN", alignment);
}

WizardAppletOpening::WizardAppletOpening(std::string_view width, std::string_view height, std::string_view alignment)
    : width_(attribute("WIDTH", width)),
      height_(attribute("HEIGHT", height)),
      align_(alignAttribute(alignment)),
      documentation_(documentationText()) {}

void WizardAppletOpening::write(CodeWriter& code) const {
    code.openApplet("Reelmotion", {width_, height_, align_});
    code.param("COPYRIGHT", AnimationCopyright);
    code.param("DOCUMENTATION", documentation_);
    code.param("SOUNDACTIVATIONS", "auto");
}

}  // namespace quillon
