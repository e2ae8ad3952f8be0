// The animation wizard: an animation built in three pages (images; delay, link and sound; the
// applet's size, colour, alignment and loops) with one delay, one link and one sound for all frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/animation/wizard_form.h"
#include "core/codegen/build_result.h"
#include "core/codegen/choice_lists.h"
#include "core/editor/editor.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindAnimationWizard = 2;
inline constexpr WindowId WindowAnimWizard = editorWindow(KindAnimationWizard);

// The window's fields; a default record is the window as it opens.
struct AnimWizardSettings {
    std::vector<std::string> images;      // List1
    std::string frameDelay;               // Text1
    std::string linkUrl{"http://"};       // Text2
    std::string linkTarget;               // Combo2
    std::string soundFile;                // Text3
    std::string width;                    // Text20
    std::string height;                   // Text21
    std::string backgroundColor;          // Combo4
    std::string alignment;                // Combo1
    std::string loops{LoopList.front()};  // Combo3

    friend bool operator==(const AnimWizardSettings&, const AnimWizardSettings&) = default;
};

inline constexpr std::string_view AnimImagesRequiredMessage = "You must enter an image into the Animation Image List.";

BuildResult buildAnimWizardCode(const AnimWizardSettings& settings);

// The notice shown after Done.
std::string animWizardNotice();

// Done's work: the build and, when it succeeds, the notice.
Generated generateAnimWizard(const AnimWizardSettings& settings);

// The animation wizard: its fields, its Done, its kind.
const EditorOf<AnimWizardSettings>& animWizardEditor();

inline constexpr std::array<WizardPageText, 3> AnimWizardPages{{
    {"Choose Animation Images",
     "Using the File/Directory boxes below, add the images to the Animation Image list on the left in the "
     "order you want them to appear in your animation.  You can move images in the list using the "
     "cut/copy/paste buttons below."},
    {"Set Animation Properties",
     "Set the following properties for your animation.  These aren't required settings, but they will help "
     "to enhance the animation."},
    {"Set Applet Properties",
     "Set these applet settings for your animation.  The applet width and height properties are required in "
     "order for your animation to display correctly."},
}};

// The pages of the window: Next and Previous only turn pages and leave every field as it is.
class AnimWizardForm : public WizardForm {
public:
    AnimWizardForm() : WizardForm(AnimWizardPages) {}

    // After Done was refused: a missing image list brings page 1 back.
    void refused(const BuildResult& result);
};

}  // namespace quillon
