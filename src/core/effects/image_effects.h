// The image effects editor: one window for four image effect applets. The effect box picks the
// effect; the shared panel below it is relabelled, shown and hidden to suit the effect, and the
// rotation panel is shown for the cube. Done builds the chosen effect's applet element.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codegen/build_result.h"
#include "core/editor/editor.h"
#include "core/text/text.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindImageEffects = 7;
inline constexpr WindowId WindowImageEffects = editorWindow(KindImageEffects);

enum class ImageEffect { Fade, Cube, Ripple, Lake };

// The effect box's items, in the order it offers them.
inline constexpr std::array<std::string_view, 4> ImageEffectNames{"Image Fade", "Image Cube", "Image Ripple",
                                                                  "Lake Reflection"};

// The effect an effect box text names exactly, or none.
std::optional<ImageEffect> imageEffectNamed(std::string_view text);

// A slider's range, its value when set up, and the distance between its tick marks.
struct SliderSetup {
    int minimum = 0;
    int maximum = 0;
    int start = 0;
    int tickSpacing = 0;
};

// Each of the three rotation sliders, set when the window opens and kept across effect picks.
inline constexpr SliderSetup RotationSlider{1, 75, 10, 5};
// Every slider of the window moves by these with the arrow keys and with page steps.
inline constexpr int SliderArrowStep = 1;
inline constexpr int SliderPageStep = 5;

// What stands beside the second text box.
enum class SecondAid { None, Browse /* Command3 */, Select /* Label8 */ };
// What fills the number row.
enum class NumberRow { None, NumberBox /* Text4 */, FrameTarget /* Combo2 */ };

// How the shared panel looks for one effect. An empty caption means the element is hidden.
struct EffectLayout {
    ImageEffect effect;
    std::string_view name;             // Combo1 item
    std::string_view description;      // Label2
    std::string_view widthLabel;       // Label7
    std::string_view heightLabel;      // Label9
    std::string_view firstImageLabel;  // Label3
    std::string_view secondLabel;      // Label4; empty: Label4 and Text2 hidden
    SecondAid secondAid;
    std::string_view numberLabel;  // Label5
    NumberRow numberRow;
    std::string_view unitLabel;         // Label10, after Text4
    std::string_view sliderLabel;       // Label15; empty: the slider row is hidden
    std::string_view sliderLeft;        // Label13
    std::string_view sliderRight;       // Label14
    std::optional<SliderSetup> slider;  // Slider2
    bool rotation;                      // the rotation panel
};

inline constexpr std::array<EffectLayout, 4> EffectLayouts{{
    {ImageEffect::Fade, "Image Fade",
     "This applet fades from one image to a second image, pauses, and then fades back to the first.  Then it "
     "repeats.",
     "Applet Width:", "Applet Height:", "Image #1 filename:", "Image #2 filename:", SecondAid::Browse,
     "Pause after each fade:", NumberRow::NumberBox, "seconds", "Speed of Fade:", "Slow", "Fast",
     SliderSetup{1, 255, 125, 15}, false},
    {ImageEffect::Cube, "Image Cube",
     "This applet places a 256 x 256 pixel image on each face of a cube and rotates it.  You must use a 256 x 256 "
     "pixel image.",
     "Applet Width:", "Applet Height:", "Image filename:", "Background Color:", SecondAid::Select, "", NumberRow::None,
     "", "Distance of cube:", "Near", "Far", SliderSetup{70, 250, 70, 10}, true},
    {ImageEffect::Ripple, "Image Ripple",
     "This applet ripples the given image (GIFs only) producing waves on the image.",
     "Image Width:", "Image Height:", "Image filename:", "", SecondAid::None,
     "Number of frames (speed):", NumberRow::NumberBox, "Large number (25) makes slow animation",
     "Size of Ripples (waves):", "Small", "Large", SliderSetup{1, 50, 20, 2}, false},
    {ImageEffect::Lake, "Lake Reflection",
     "This applet reflects the given image and animates it as if it were being reflected by a shimmering lake.",
     "Image Width:", "Image Height:", "Image filename:", "URL to link to:", SecondAid::None,
     "Name of Frame to target:", NumberRow::FrameTarget, "", "", "", "", std::nullopt, false},
}};

const EffectLayout& effectLayout(ImageEffect effect);

// The description before any effect is picked.
inline constexpr std::string_view NoEffectDescription = "Select an image effect from the pull-down box above.";

// The window's fields; a default record is the window as it opens.
struct ImageEffectSettings {
    std::string effect;       // Combo1: an effect name, or any text typed there
    std::string width;        // Text5
    std::string height;       // Text6
    std::string firstImage;   // Text1
    std::string secondText;   // Text2: second image, background colour text or link address
    std::string numberText;   // Text4: pause in seconds, or the number of frames
    std::string frameTarget;  // Combo2
    // Slider2; none until an effect sets the slider up, and then read as that effect's start value.
    std::optional<int> effectSlider;
    int rotationX = RotationSlider.start;  // Slider1(0)
    int rotationY = RotationSlider.start;  // Slider1(1)
    int rotationZ = RotationSlider.start;  // Slider1(2)
    Rgb pickedColor;                       // the colour last chosen with the "Select" label

    friend bool operator==(const ImageEffectSettings&, const ImageEffectSettings&) = default;
};

// The slider value the generator writes: the field's value, or the effect's start value.
int effectSliderValue(const ImageEffectSettings& settings, ImageEffect effect);

// Fails with why an effect slider value cannot be held by the window's slider for the settings'
// effect. Effects without the slider take any value; it is not used there.
Result<> checkEffectSlider(const ImageEffectSettings& settings);

// One element of the shared panel: whether it is shown, and its caption where it has one.
struct PanelElement {
    std::string_view control;
    bool visible;
    std::string_view caption;
};

// The window's state beyond its field texts: which effect's panel is shown, the captions, the
// slider set-up and the colour swatch. The window copies its field texts into `fields` before an
// event and back out after it.
class ImageEffectsForm {
public:
    ImageEffectsForm() = default;

    ImageEffectSettings& fields() { return fields_; }
    const ImageEffectSettings& fields() const { return fields_; }
    // The fields Done builds from. A text typed into the effect box that names an effect other
    // than the one whose panel is shown counts as naming none, so Done asks for a pick instead of
    // building that effect from another effect's fields.
    ImageEffectSettings doneSettings() const;

    // An effect picked from the effect box, also the one already shown: the five text boxes are
    // emptied and the panel and its slider set up for it. The frame target, the rotation sliders
    // and the picked colour stay; the swatch goes back to "Select", since the emptied colour box
    // gives the cube its grey.
    void chooseEffect(ImageEffect effect);
    // The same, for an item picked by its text; false for a text that names no effect.
    bool chooseEffect(std::string_view name);

    // A colour picked with the "Select" label: the background colour text and the kept
    // components both take it, and the label becomes a swatch of it.
    void colorPicked(Rgb color, std::string text);

    // The effect whose panel is shown, none before the first pick.
    std::optional<ImageEffect> shownEffect() const { return shown_; }
    std::string_view description() const;
    bool panelShown() const { return shown_.has_value(); }
    bool rotationShown() const { return shown_ && effectLayout(*shown_).rotation; }
    // Every element of the shared panel, for the shown effect (all hidden before a pick).
    std::vector<PanelElement> panelElements() const;
    // How Slider2 is set up: the last effect with a slider; none before.
    std::optional<SliderSetup> effectSlider() const { return slider_; }
    // The control that takes the focus after a pick.
    static constexpr std::string_view FocusAfterPick = "Text5";
    // The colour the "Select" label shows, none while it still reads "Select".
    std::optional<Rgb> swatch() const { return swatch_; }
    // The cube's code takes its colour from the "Select" label only, so its colour box takes no
    // typing: it shows the colour the code writes (empty for the grey).
    bool colorBoxReadOnly() const { return shown_ == ImageEffect::Cube; }

private:
    ImageEffectSettings fields_;
    std::optional<ImageEffect> shown_;
    std::optional<SliderSetup> slider_;
    std::optional<Rgb> swatch_;
};

inline constexpr std::string_view EffectSizesRequiredMessage = "Please input values for applet width and height.";
inline constexpr std::string_view FadeImagesMissingMessage = "Please input values for image #1 and image #2.";
inline constexpr std::string_view ImageNameMissingMessage = "Please input image name.";
// Done with an effect box text that is none of the four effects.
inline constexpr std::string_view PickAnEffectMessage = "Please pick an effect from the \"Pick an effect:\" list.";

// Done's work: the width and height check, then the refusal of a text that names no effect, then
// the chosen effect's applet element with its notice. A missing image name is reported in
// `messages` and the build goes on without its lines.
Generated buildImageEffectCode(const ImageEffectSettings& settings);

// The notice shown after the effect's code was built.
std::string imageEffectNotice(ImageEffect effect);

// The image effects editor: its fields, its Done, its kind.
const EditorOf<ImageEffectSettings>& imageEffectsEditor();

}  // namespace quillon
