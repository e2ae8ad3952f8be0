/*
 * Turns the fields of the image effects editor into the applet element of one of four effects, and
 * keeps the state of the window's shared panel. Names, captions and slider ranges come from the
 * EffectLayouts table, which both halves look up by effect. In the window, chooseEffect must set
 * up the form before doneSettings can hand on a record that names an effect. Outside the window,
 * the field table near the end reads the same kind of record, and the slider is checked once the
 * effect is known. The record then goes to buildImageEffectCode, which refuses it or passes it to
 * that effect's own code function.
 */
#include "core/effects/image_effects.h"

#include <array>

#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"

namespace quillon {

// Compares letter for letter, so "image fade" and an empty text both give none. Callers use none
// to tell free text in the effect box from a real pick.
std::optional<ImageEffect> imageEffectNamed(std::string_view text) {
    for (const EffectLayout& layout : EffectLayouts)
        if (layout.name == text) return layout.effect;
    return std::nullopt;
}

// Searches by the effect field, so the order of the rows need not follow the enum. The reference
// points into a constant table and stays valid for the whole run.
const EffectLayout& effectLayout(ImageEffect effect) {
    for (const EffectLayout& layout : EffectLayouts)
        if (layout.effect == effect) return layout;
    // Reached only by a value that has no row. A new enumerator without a row would silently take
    // the look of Image Fade.
    return EffectLayouts.front();
}

// A value in the field wins as it stands, without clamping to the effect's range. With an empty
// field, Image Cube gives 70, and Lake Reflection, which has no slider, gives 0.
int effectSliderValue(const ImageEffectSettings& settings, ImageEffect effect) {
    if (settings.effectSlider) return *settings.effectSlider;
    const auto& slider = effectLayout(effect).slider;
    return slider ? slider->start : 0;
}

// The range depends on the effect: 60 passes for Image Fade (1 to 255) but fails for Image Ripple
// (1 to 50) and Image Cube (70 to 250). The message leaves out the field's name, which
// checkImageEffectsRead adds.
Result<> checkEffectSlider(const ImageEffectSettings& settings) {
    const auto effect = imageEffectNamed(settings.effect);
    // An unknown effect passes here because buildImageEffectCode refuses it with its own message.
    // An absent value passes because the effect's start value stands in for it.
    if (!effect || !settings.effectSlider) return {};
    const auto& slider = effectLayout(*effect).slider;
    if (!slider) return {};
    if (*settings.effectSlider >= slider->minimum && *settings.effectSlider <= slider->maximum) return {};
    return fail("must be an integer from " + std::to_string(slider->minimum) + " to " +
                std::to_string(slider->maximum) + " for " + std::string(settings.effect));
}

void ImageEffectsForm::chooseEffect(ImageEffect effect) {
    const EffectLayout& layout = effectLayout(effect);
    // The shown effect and the effect text change together; doneSettings relies on the two
    // agreeing after a pick.
    shown_ = effect;
    fields_.effect = layout.name;
    fields_.firstImage.clear();
    fields_.secondText.clear();
    fields_.numberText.clear();
    fields_.width.clear();
    fields_.height.clear();
    swatch_.reset();
    // Lake Reflection has no slider, so picking it leaves both the set-up and the value of the
    // previous effect. After Image Ripple at 33, the field still holds 33 until an effect with a
    // slider is picked and writes its own start value.
    if (layout.slider) {
        slider_ = layout.slider;
        fields_.effectSlider = layout.slider->start;
    }
}

// The text is turned into an effect before any field changes, so a text that names none leaves the
// form untouched.
bool ImageEffectsForm::chooseEffect(std::string_view name) {
    const auto effect = imageEffectNamed(name);
    if (!effect) return false;
    chooseEffect(*effect);
    return true;
}

ImageEffectSettings ImageEffectsForm::doneSettings() const {
    ImageEffectSettings settings = fields_;
    const auto named = imageEffectNamed(settings.effect);
    // Before the first pick the shown effect is none, so any effect name typed then differs from
    // it and is cleared as well. With the Image Fade panel shown, a typed "Image Cube" becomes
    // empty in the copy only; the form keeps what was typed. Text that names no effect needs no
    // clearing, since the build refuses it anyway.
    if (named && named != shown_) settings.effect.clear();
    return settings;
}

// The three values belong together: the text tells cubeCode that a colour was chosen, the
// components are the numbers it writes, and the swatch is what the label shows. A later pick of an
// effect clears the text and the swatch but not the components.
void ImageEffectsForm::colorPicked(Rgb color, std::string text) {
    fields_.pickedColor = color;
    fields_.secondText = std::move(text);
    swatch_ = color;
}

std::string_view ImageEffectsForm::description() const {
    return shown_ ? effectLayout(*shown_).description : NoEffectDescription;
}

// Builds the whole list anew from the layout of the shown effect, so no element keeps a visibility
// or caption from the one before. The captions are views of constant text and outlive the form.
std::vector<PanelElement> ImageEffectsForm::panelElements() const {
    // Stands in for a layout before the first pick. Its empty captions and None values hide the
    // optional rows; its effect value is only a filler, and the rows common to all effects are
    // hidden by the shown flag instead.
    static constexpr EffectLayout Hidden{ImageEffect::Fade, "", "", "", "", "",           "",   SecondAid::None, "",
                                         NumberRow::None,   "", "", "", "", std::nullopt, false};
    const bool shown = shown_.has_value();
    const EffectLayout& l = shown ? effectLayout(*shown_) : Hidden;
    const bool second = !l.secondLabel.empty();
    // The slider row follows its caption, not the optional set-up, so a table row must give both
    // or neither.
    const bool slider = !l.sliderLabel.empty();
    return {
        {"Label7", shown, l.widthLabel},
        {"Text5", shown, {}},
        {"Label9", shown, l.heightLabel},
        {"Text6", shown, {}},
        {"Label3", shown, l.firstImageLabel},
        {"Text1", shown, {}},
        {"Command12", shown, "&Browse..."},
        {"Label4", second, l.secondLabel},
        {"Text2", second, {}},
        {"Command3", l.secondAid == SecondAid::Browse, "&Browse..."},
        {"Label8", l.secondAid == SecondAid::Select, swatch_ ? std::string_view() : std::string_view("Select")},
        {"Label5", l.numberRow != NumberRow::None, l.numberLabel},
        {"Text4", l.numberRow == NumberRow::NumberBox, {}},
        {"Label10", !l.unitLabel.empty(), l.unitLabel},
        {"Combo2", l.numberRow == NumberRow::FrameTarget, {}},
        {"Label15", slider, l.sliderLabel},
        {"Slider2", slider, {}},
        {"Label13", slider, l.sliderLeft},
        {"Label14", slider, l.sliderRight},
    };
}

namespace {

constexpr ParamCase Lower = ParamCase::Lower;

// "<APPLET CODE=" class WIDTH="w" HEIGHT="h">, width first and both quoted; the effect's own
// lines; then what browsers without the applet show instead: the (first) image, even an empty name.
template <class EffectLines>
std::string effectCode(std::string_view classFile, std::string_view width, std::string_view height,
                       std::string_view firstImage, EffectLines&& effectLines) {
    const std::string widthAttribute = quotedAttribute("WIDTH", width);
    const std::string heightAttribute = quotedAttribute("HEIGHT", height);
    return CodeWriter::build([&](CodeWriter& code) {
        code.openApplet(classFile, {widthAttribute, heightAttribute});
        // The callers' lambdas capture their local strings by reference, so the lines must be
        // written during this call and the lambda never kept for later.
        effectLines(code);
        code.raw("<IMG SRC=\"").raw(firstImage).line("\">");
        code.closeApplet();
    });
}

std::string fadeCode(const ImageEffectSettings& s, std::vector<std::string>& messages) {
    // The images go in as a pair: if one name is missing, neither parameter is written and a
    // single message reports it. The first name still reaches the fallback image. An empty pause
    // text gives 1500, while a typed 2 gives 2000.
    const bool bothImages = !s.firstImage.empty() && !s.secondText.empty();
    if (!bothImages) messages.emplace_back(FadeImagesMissingMessage);
    // The pause is typed in seconds; the applet takes milliseconds.
    const std::string pause =
        s.numberText.empty() ? std::string("1500") : shortDecimal(numericValue(s.numberText) * 1000);
    const std::string speed = std::to_string(effectSliderValue(s, ImageEffect::Fade));
    return effectCode("Crossdim.class", s.width, s.height, s.firstImage, [&](CodeWriter& code) {
        if (bothImages) {
            code.param("image1", s.firstImage, Lower);
            code.param("image2", s.secondText, Lower);
        }
        code.param("res", "1", Lower);
        code.param("pause", pause, Lower);
        code.param("speed", speed, Lower);
    });
}

std::string cubeCode(const ImageEffectSettings& s, std::vector<std::string>& messages) {
    if (s.firstImage.empty()) messages.emplace_back(ImageNameMissingMessage);
    // The components last picked, whatever the colour box says; grey without a colour text.
    const bool grey = s.secondText.empty();
    // The components outlast a pick of another effect, so only the empty colour text tells that no
    // colour applies now. A default record therefore writes 192, 192, 192, whatever the components
    // hold.
    const std::string red = grey ? std::string("192") : std::to_string(s.pickedColor.red);
    const std::string green = grey ? std::string("192") : std::to_string(s.pickedColor.green);
    const std::string blue = grey ? std::string("192") : std::to_string(s.pickedColor.blue);
    const std::string distance = std::to_string(effectSliderValue(s, ImageEffect::Cube));
    const std::string rotations[] = {std::to_string(s.rotationX), std::to_string(s.rotationY),
                                     std::to_string(s.rotationZ)};
    return effectCode("Boxspin.class", s.width, s.height, s.firstImage, [&](CodeWriter& code) {
        code.optionalParam("image", s.firstImage, Lower);
        code.param("res", "1", Lower);
        code.param("backr", red, Lower);
        code.param("backg", green, Lower);
        code.param("backb", blue, Lower);
        code.param("distance", distance, Lower);
        code.param("rotx", rotations[0], Lower);
        code.param("roty", rotations[1], Lower);
        code.param("rotz", rotations[2], Lower);
        // This line carries one blank after its ">".
        code.line("<param name=clearback value=\"YES\"> ");
    });
}

// The second text is the link address here, where the cube uses the same field for its colour
// text. A typed height of 100 is written as 100 * 2 - 6 = 194; the record itself keeps 100, so
// building again gives the same result.
std::string lakeCode(const ImageEffectSettings& s, std::vector<std::string>& messages) {
    if (s.firstImage.empty()) messages.emplace_back(ImageNameMissingMessage);
    // Room for the image and its reflection.
    const std::string height = shortDecimal(numericValue(s.height) * 2 - 6);
    return effectCode("Mirrorpond.class", s.width, height, s.firstImage, [&](CodeWriter& code) {
        code.optionalParam("image", s.firstImage, Lower);
        code.optionalParam("href", s.secondText, Lower);
        code.optionalParam("target", s.frameTarget, Lower);
    });
}

std::string rippleCode(const ImageEffectSettings& s, std::vector<std::string>& messages) {
    if (s.firstImage.empty()) messages.emplace_back(ImageNameMissingMessage);
    const std::string period = std::to_string(effectSliderValue(s, ImageEffect::Ripple));
    return effectCode("wavelet.class", s.width, s.height, s.firstImage, [&](CodeWriter& code) {
        code.optionalParam("image", s.firstImage, Lower);
        code.param("period", period, Lower);
        // The number of frames is written as typed, without the conversion that the fade's pause
        // goes through. Both branches are views so that the conditional has one type and copies
        // nothing.
        code.param("frames", s.numberText.empty() ? std::string_view("15") : std::string_view(s.numberText), Lower);
    });
}

}  // namespace

// The sizes are checked before the effect, so a record lacking both gets the message about the
// sizes. Either refusal returns before any message or notice is set. The second argument of each
// failure names the control it concerns.
Generated buildImageEffectCode(const ImageEffectSettings& s) {
    Generated generated;
    if (s.width.empty() || s.height.empty()) {
        generated.built = fail(std::string(EffectSizesRequiredMessage), "Text5");
        return generated;
    }
    const auto effect = imageEffectNamed(s.effect);
    if (!effect) {
        generated.built = fail(std::string(PickAnEffectMessage), "Combo1");
        return generated;
    }
    std::string code;
    // There is no default branch, so a new effect needs a case here; without one the code would
    // stay empty and still count as built.
    switch (*effect) {
    case ImageEffect::Fade: code = fadeCode(s, generated.messages); break;
    case ImageEffect::Cube: code = cubeCode(s, generated.messages); break;
    case ImageEffect::Lake: code = lakeCode(s, generated.messages); break;
    case ImageEffect::Ripple: code = rippleCode(s, generated.messages); break;
    }
    generated.built = BuildResult(std::move(code));
    generated.notice = imageEffectNotice(*effect);
    return generated;
}

std::string imageEffectNotice(ImageEffect effect) {
    switch (effect) {
    case ImageEffect::Fade:
        return classFileNotice({"Crossdim.class", false, NoticeAudience::HtmlDocument, "", {WarningB}});
    case ImageEffect::Cube:
        return classFileNotice({"Boxspin.class and Boxspinb.class",
                                true,
                                NoticeAudience::HtmlDocument,
                                "",
                                {"Also, your image MUST be 256 x 256 pixels in size.", WarningB}});
    case ImageEffect::Ripple:
        return classFileNotice({"wavelet.class", false, NoticeAudience::HtmlDocument, "", {WarningA}});
    case ImageEffect::Lake:
        return classFileNotice({"Mirrorpond.class", false, NoticeAudience::HtmlDocument, "", {WarningB}});
    }
    // Every effect returns above; this gives an empty notice for a value outside the enum.
    return {};
}

namespace {

using S = ImageEffectSettings;

// These texts decide which names the settings may use, while imageEffectNamed searches the names
// in EffectLayouts. The two lists are written separately and must match letter for letter, or an
// accepted choice would be refused by the build.
constexpr std::array<FieldChoice, 4> EffectChoices{{
    {ImageEffectNames[0], {}},
    {ImageEffectNames[1], {}},
    {ImageEffectNames[2], {}},
    {ImageEffectNames[3], {}},
}};

// The widest span the effect slider ever has; the effect's own range is checked once all fields
// are read, since the effect may come after the slider.
constexpr IntegerRange AnyEffectSlider{1, 255};

// Reads into a plain number first, so a failed read leaves the field without a value. The wide
// range lets 60 through for any effect; checkEffectSlider narrows it afterwards.
Result<> readEffectSlider(S& settings, SettingsValue&& value) {
    int number = 0;
    if (auto read = field_reading::integer(std::move(value), AnyEffectSlider, number); !read) return read;
    settings.effectSlider = number;
    return {};
}

// Each failure gives the same reason, whether the value is no array, has two items or holds 256.
// The colour is stored only after all three components were read, never in part. For the cube to
// use it, the second text must not be empty either.
Result<> readPickedColor(S& settings, SettingsValue&& value) {
    const std::string reason = "must be an array of three integers from 0 to 255 (red, green, blue)";
    expandRows(value);
    if (value.type != SettingsValue::Type::Array || value.items.size() != 3) return fail(reason);
    int components[3] = {};
    for (std::size_t i = 0; i < 3; ++i)
        if (!field_reading::integer(std::move(value.items[i]), {0, 255}, components[i])) return fail(reason);
    settings.pickedColor = {components[0], components[1], components[2]};
    return {};
}

// The keys are the names that settings from outside use, and fieldList reports them in this order.
// The slider's description repeats the ranges of EffectLayouts by hand, so a change there must be
// made here too. The picked colour has an empty control name, as no box holds its components.
const std::array<Field<S>, 12> ImageEffectFields{
    choiceField("effect", "Combo1", &S::effect, EffectChoices),
    textField("width", "Text5", &S::width),
    textField("height", "Text6", &S::height),
    textField("firstImage", "Text1", &S::firstImage),
    textField("secondText", "Text2", &S::secondText),
    textField("numberText", "Text4", &S::numberText),
    textField("frameTarget", "Combo2", &S::frameTarget),
    customField<S>("effectSlider", "Slider2",
                   {readEffectSlider,
                    "integer: Image Fade 1 to 255, Image Cube 70 to 250, Image Ripple 1 to 50; absent = the "
                    "effect's start value"}),
    integerField("rotationX", "Slider1(0)", &S::rotationX, {RotationSlider.minimum, RotationSlider.maximum}),
    integerField("rotationY", "Slider1(1)", &S::rotationY, {RotationSlider.minimum, RotationSlider.maximum}),
    integerField("rotationZ", "Slider1(2)", &S::rotationZ, {RotationSlider.minimum, RotationSlider.maximum}),
    customField<S>("pickedColor", "", {readPickedColor, "array of three integers 0 to 255: red, green, blue"}),
};

// Runs after all fields are read and before typing checks and the build, so the order of effect
// and slider in the settings does not matter.
Result<> checkImageEffectsRead(const S& settings) {
    if (auto fits = checkEffectSlider(settings); !fits) return fail(fieldProblem("effectSlider", fits.message()));
    return {};
}

}  // namespace

// The editor is built on the first call and shared by all later ones. No initial record is given,
// so runs outside the window start from a default ImageEffectSettings. With no open or save
// function, hasProjectFiles is false.
const EditorOf<ImageEffectSettings>& imageEffectsEditor() {
    static const EditorOf<ImageEffectSettings> editor({
        .identity =
            {
                .kind = KindImageEffects,
                .windowName = "ImageEffects",
                .caption = "Image Effects",
                .helpTopic = "image-effects",
                .button = {.rank = 6,
                           .control = "SSCommand11",
                           .title = "Image Effects",
                           .description = "Make your images go wild by applying these effects to them.  The Image "
                                          "Fade, Lake Reflection, Image "
                                          "Cube, and Ripple applets produce amazing effects for your Web pages."},
                .menuEntry = {.rank = 7, .control = "mnuAppletsImageEffects", .caption = "&Image Effects..."},
                .picture = "image_effects.svg",
                .unloadRank = 8,
                .cliName = "image-effects",
                .description = "Image effect applets: fade, cube, ripple, lake reflection",
            },
        .fields = ImageEffectFields,
        .generate = buildImageEffectCode,
        .checkRead = checkImageEffectsRead,
    });
    return editor;
}

}  // namespace quillon
