/*
 * Builds applet code for an animation whose frames share one delay, one link and one sound, and
 * registers the wizard as an editor. The settings go through generateAnimWizard, which adds the
 * notice to a successful build, while a refused build carries its message and possibly the field
 * to focus. The form uses that message to choose the page to show.
 */
#include "core/animation/anim_wizard.h"

#include <array>

#include "core/animation/wizard_code.h"
#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
#include "core/animation/animation.h"
#include "core/codegen/notices.h"

namespace quillon {

// Images are checked before the size, so with both missing the author hears about the images
// first. Either missing size names the width field, even when just the height is empty.
BuildResult buildAnimWizardCode(const AnimWizardSettings& s) {
    if (s.images.empty()) return fail(std::string(AnimImagesRequiredMessage));
    if (s.width.empty() || s.height.empty()) return fail(std::string(SizesRequiredMessage), "Text20");

    const WizardAppletOpening opening(s.width, s.height, s.alignment);
    const std::size_t frames = s.images.size();
    // An empty loop text or colour is not converted, and its parameter is left out further down
    // under the same condition.
    const std::string cycles = s.loops.empty() ? std::string() : loopValue(s.loops);
    const std::string colors = s.backgroundColor.empty() ? std::string() : colorValue(s.backgroundColor);
    return BuildResult(CodeWriter::build([&](CodeWriter& code) {
        opening.write(code);
        // The frame names are joined in list order, one for each image.
        code.paramJoined("FRAMES", frames, [&](std::size_t i) -> const std::string& { return s.images[i]; });
        // One value is written for the whole animation, not one per frame; an empty delay becomes
        // 100.
        code.param("PAUSES", s.frameDelay.empty() ? std::string_view("100") : std::string_view(s.frameDelay));
        // The sound plays with the first frame; every further frame has none.
        if (!s.soundFile.empty())
            code.paramJoined("SOUNDS", frames,
                             [&](std::size_t i) { return i == 0 ? std::string_view(s.soundFile) : "null"; });
        code.param("TRANSITIONS", "overwrite");
        // The link field opens holding just this prefix, so that exact text counts as no link.
        // Without the test an untouched field would be written as a URL.
        if (s.linkUrl != "http://") code.optionalParam("URLS", s.linkUrl);
        code.optionalParam("TARGETS", s.linkTarget);
        if (!s.loops.empty()) code.param("CYCLES", cycles);
        if (!s.backgroundColor.empty()) code.param("BGCOLORS", colors);
        code.closeApplet();
    }));
}

// The wizard shares its notice with the full animation editor, so a change to animationNotice
// shows in both.
std::string animWizardNotice() { return animationNotice(); }

namespace {

// Each entry ties a settings key to a window control and to the member that holds its text. The
// count in the type must grow with the list, as more entries than it allows do not compile.
const std::array<Field<AnimWizardSettings>, 10> AnimWizardFields{
    textListField("images", "List1", &AnimWizardSettings::images),
    textField("frameDelay", "Text1", &AnimWizardSettings::frameDelay),
    textField("linkUrl", "Text2", &AnimWizardSettings::linkUrl),
    textField("linkTarget", "Combo2", &AnimWizardSettings::linkTarget),
    textField("soundFile", "Text3", &AnimWizardSettings::soundFile),
    textField("width", "Text20", &AnimWizardSettings::width),
    textField("height", "Text21", &AnimWizardSettings::height),
    textField("backgroundColor", "Combo4", &AnimWizardSettings::backgroundColor),
    textField("alignment", "Combo1", &AnimWizardSettings::alignment),
    textField("loops", "Combo3", &AnimWizardSettings::loops),
};

}  // namespace

Generated generateAnimWizard(const AnimWizardSettings& settings) {
    Generated generated;
    generated.built = buildAnimWizardCode(settings);
    // A refused build keeps an empty notice, so the instructions for placing the files do not
    // accompany an error.
    if (generated.built.ok()) generated.notice = animWizardNotice();
    return generated;
}

const EditorOf<AnimWizardSettings>& animWizardEditor() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // after the call.
    static const EditorOf<AnimWizardSettings> editor({
        .identity =
            {
                .kind = KindAnimationWizard,
                .windowName = "AnimWizard",
                .caption = "Animation Wizard",
                .helpTopic = "animation-wizard",
                .button = {.rank = 2,
                           .control = "SSCommand9",
                           .title = "Animation Wizard",
                           .description = "This wizard helps you to make exciting animations step by step."},
                .menuEntry = {.rank = 2, .control = "mnuAppletsAnimationWizard", .caption = "A&nimation Wizard..."},
                .picture = "animation_wizard.svg",
                .unloadRank = 2,
                .cliName = "animation-wizard",
                .description = "Animation wizard",
            },
        .fields = AnimWizardFields,
        .generate = generateAnimWizard,
    });
    return editor;
}

// The refusal is recognised by its message text, so the build must keep using this same constant.
// Other refusals, such as a missing size, leave the page as it is.
void AnimWizardForm::refused(const BuildResult& result) {
    if (!result.ok() && result.message() == AnimImagesRequiredMessage) showPage(1);
}

}  // namespace quillon
