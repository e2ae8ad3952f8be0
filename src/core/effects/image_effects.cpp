#include "core/effects/image_effects.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/notices.h"

namespace quillon {

std::optional<ImageEffect> imageEffectNamed(std::string_view text) {
    for (const EffectLayout& layout : EffectLayouts)
        if (layout.name == text) return layout.effect;
    return std::nullopt;
}

const EffectLayout& effectLayout(ImageEffect effect) {
    for (const EffectLayout& layout : EffectLayouts)
        if (layout.effect == effect) return layout;
    return EffectLayouts.front();
}

int effectSliderValue(const ImageEffectSettings& settings, ImageEffect effect) {
    if (settings.effectSlider) return *settings.effectSlider;
    const auto& slider = effectLayout(effect).slider;
    return slider ? slider->start : 0;
}

std::optional<std::string> effectSliderProblem(const ImageEffectSettings& settings) {
    const auto effect = imageEffectNamed(settings.effect);
    if (!effect || !settings.effectSlider) return std::nullopt;
    const auto& slider = effectLayout(*effect).slider;
    if (!slider) return std::nullopt;
    if (*settings.effectSlider >= slider->minimum && *settings.effectSlider <= slider->maximum) return std::nullopt;
    return "must be an integer from " + std::to_string(slider->minimum) + " to " + std::to_string(slider->maximum) +
           " for " + std::string(settings.effect);
}

void ImageEffectsForm::chooseEffect(ImageEffect effect) {
    const EffectLayout& layout = effectLayout(effect);
    shown_ = effect;
    fields_.effect = layout.name;
    fields_.firstImage.clear();
    fields_.secondText.clear();
    fields_.numberText.clear();
    fields_.width.clear();
    fields_.height.clear();
    if (layout.slider) {
        slider_ = layout.slider;
        fields_.effectSlider = layout.slider->start;
    }
}

bool ImageEffectsForm::chooseEffect(std::string_view name) {
    const auto effect = imageEffectNamed(name);
    if (!effect) return false;
    chooseEffect(*effect);
    return true;
}

ImageEffectSettings ImageEffectsForm::doneSettings() const {
    ImageEffectSettings settings = fields_;
    const auto named = imageEffectNamed(settings.effect);
    if (named && named != shown_) settings.effect.clear();
    return settings;
}

void ImageEffectsForm::colorPicked(EffectColor color, std::string text) {
    fields_.pickedColor = color;
    fields_.secondText = std::move(text);
    swatch_ = color;
}

std::string_view ImageEffectsForm::description() const {
    return shown_ ? effectLayout(*shown_).description : NoEffectDescription;
}

std::vector<PanelElement> ImageEffectsForm::panelElements() const {
    static constexpr EffectLayout Hidden{ImageEffect::Fade, "", "", "", "", "", "", SecondAid::None, "",
                                         NumberRow::None, "", "", "", "", std::nullopt, false};
    const bool shown = shown_.has_value();
    const EffectLayout& l = shown ? effectLayout(*shown_) : Hidden;
    const bool second = !l.secondLabel.empty();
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

// "<param name=" name " value=" "value" ">", the spelling of every image effect applet.
std::string effectParam(std::string_view name, std::string_view value) {
    std::string line = "<param name=";
    line += name;
    line += " value=\"";
    line += value;
    line += "\">";
    line += CRLF;
    return line;
}

std::string openEffect(std::string_view classFile, std::string_view width, std::string_view height) {
    std::string attributes = " WIDTH=\"";
    attributes += width;
    attributes += "\" HEIGHT=\"";
    attributes += height;
    attributes += '"';
    return appletOpenLine(classFile, attributes);
}

// What browsers without the applet show instead: the (first) image, even an empty name.
std::string fallbackAndClose(std::string_view firstImage) {
    std::string text = "<IMG SRC=\"";
    text += firstImage;
    text += "\">";
    text += CRLF;
    text += AppletCloseLine;
    return text;
}

std::string fadeCode(const ImageEffectSettings& s, std::vector<std::string>& messages) {
    std::string code = openEffect("Crossdim.class", s.width, s.height);
    if (!s.firstImage.empty() && !s.secondText.empty()) {
        code += effectParam("image1", s.firstImage);
        code += effectParam("image2", s.secondText);
    } else {
        messages.emplace_back(FadeImagesMissingMessage);
    }
    code += effectParam("res", "1");
    code += effectParam("pause", s.numberText.empty() ? std::string("1500") : shortDecimal(numericValue(s.numberText) * 1000));
    code += effectParam("speed", std::to_string(effectSliderValue(s, ImageEffect::Fade)));
    return code + fallbackAndClose(s.firstImage);
}

std::string cubeCode(const ImageEffectSettings& s, std::vector<std::string>& messages) {
    std::string code = openEffect("Boxspin.class", s.width, s.height);
    if (!s.firstImage.empty()) code += effectParam("image", s.firstImage);
    else messages.emplace_back(ImageNameMissingMessage);
    code += effectParam("res", "1");
    // The components last picked, whatever the colour box says; grey without a colour text.
    const bool grey = s.secondText.empty();
    code += effectParam("backr", grey ? std::string("192") : std::to_string(s.pickedColor.red));
    code += effectParam("backg", grey ? std::string("192") : std::to_string(s.pickedColor.green));
    code += effectParam("backb", grey ? std::string("192") : std::to_string(s.pickedColor.blue));
    code += effectParam("distance", std::to_string(effectSliderValue(s, ImageEffect::Cube)));
    code += effectParam("rotx", std::to_string(s.rotationX));
    code += effectParam("roty", std::to_string(s.rotationY));
    code += effectParam("rotz", std::to_string(s.rotationZ));
    // The applet reads this line with one blank after it.
    code += "<param name=clearback value=\"YES\"> ";
    code += CRLF;
    return code + fallbackAndClose(s.firstImage);
}

std::string lakeCode(const ImageEffectSettings& s, std::vector<std::string>& messages) {
    // Room for the image and its reflection.
    std::string code = openEffect("Mirrorpond.class", s.width, shortDecimal(numericValue(s.height) * 2 - 6));
    if (!s.firstImage.empty()) code += effectParam("image", s.firstImage);
    else messages.emplace_back(ImageNameMissingMessage);
    if (!s.secondText.empty()) code += effectParam("href", s.secondText);
    if (!s.frameTarget.empty()) code += effectParam("target", s.frameTarget);
    return code + fallbackAndClose(s.firstImage);
}

std::string rippleCode(const ImageEffectSettings& s, std::vector<std::string>& messages) {
    std::string code = openEffect("wavelet.class", s.width, s.height);
    if (!s.firstImage.empty()) code += effectParam("image", s.firstImage);
    else messages.emplace_back(ImageNameMissingMessage);
    code += effectParam("period", std::to_string(effectSliderValue(s, ImageEffect::Ripple)));
    code += effectParam("frames", s.numberText.empty() ? std::string_view("15") : std::string_view(s.numberText));
    return code + fallbackAndClose(s.firstImage);
}

}  // namespace

Generated buildImageEffectCode(const ImageEffectSettings& s) {
    Generated generated;
    if (s.width.empty() || s.height.empty()) {
        generated.built = BuildResult::failure(std::string(EffectSizesRequiredMessage), "Text5");
        return generated;
    }
    const auto effect = imageEffectNamed(s.effect);
    if (!effect) {
        generated.built = BuildResult::failure(std::string(PickAnEffectMessage), "Combo1");
        return generated;
    }
    std::string code;
    switch (*effect) {
    case ImageEffect::Fade: code = fadeCode(s, generated.messages); break;
    case ImageEffect::Cube: code = cubeCode(s, generated.messages); break;
    case ImageEffect::Lake: code = lakeCode(s, generated.messages); break;
    case ImageEffect::Ripple: code = rippleCode(s, generated.messages); break;
    }
    generated.built = BuildResult::success(std::move(code));
    generated.notice = imageEffectNotice(*effect);
    return generated;
}

std::string imageEffectNotice(ImageEffect effect) {
    switch (effect) {
    case ImageEffect::Fade: return classFileNotice(NoticeFor::ImageFade);
    case ImageEffect::Cube: return classFileNotice(NoticeFor::ImageCube);
    case ImageEffect::Ripple: return classFileNotice(NoticeFor::ImageRipple);
    case ImageEffect::Lake: return classFileNotice(NoticeFor::LakeReflection);
    }
    return {};
}

}  // namespace quillon
