#include "core/animation/anim_wizard.h"

#include "core/animation/wizard_code.h"
#include "core/codegen/applet_tag.h"
#include "core/codegen/notices.h"

namespace quillon {

BuildResult buildAnimWizardCode(const AnimWizardSettings& s) {
    if (s.images.empty()) return BuildResult::failure(std::string(AnimImagesRequiredMessage));
    if (s.width.empty() || s.height.empty()) return BuildResult::failure(std::string(SizesRequiredMessage), "Text20");

    std::string code = wizardOpenLine(s.width, s.height, s.alignment);
    code += paramLine("COPYRIGHT", AnimationCopyright);
    code += paramLine("DOCUMENTATION", documentationText());
    code += paramLine("SOUNDACTIVATIONS", "auto");
    code += paramLine("FRAMES", joinedPieces(s.images));
    code += paramLine("PAUSES", s.frameDelay.empty() ? std::string_view("100") : std::string_view(s.frameDelay));
    if (!s.soundFile.empty()) {
        // The sound plays with the first frame; every further frame has none.
        std::string sounds = s.soundFile;
        for (std::size_t i = 1; i < s.images.size(); ++i) sounds += "|null";
        code += paramLine("SOUNDS", sounds);
    }
    code += paramLine("TRANSITIONS", "overwrite");
    if (!s.linkUrl.empty() && s.linkUrl != "http://") code += paramLine("URLS", s.linkUrl);
    if (!s.linkTarget.empty()) code += paramLine("TARGETS", s.linkTarget);
    if (!s.loops.empty()) code += paramLine("CYCLES", loopValue(s.loops));
    if (!s.backgroundColor.empty()) code += paramLine("BGCOLORS", colorValue(s.backgroundColor));
    code += AppletCloseLine;
    return BuildResult::success(std::move(code));
}

std::string animWizardNotice() { return classFileNotice(NoticeFor::Animation); }

void AnimWizardForm::refused(const BuildResult& result) {
    if (result.message == AnimImagesRequiredMessage) showPage(1);
}

}  // namespace quillon
