#include "core/animation/animation.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/notices.h"

namespace quillon {

namespace {

void appendEntry(std::string& column, std::string_view entry, std::string_view placeholder, bool first) {
    if (!first) column += '|';
    column += entry.empty() ? placeholder : entry;
}

constexpr std::string_view ParamStart = "<PARAM NAME=";
constexpr std::string_view ValueStart = " VALUE=\"";
constexpr std::string_view ParamEnd = "\">\r\n";

std::size_t paramSize(std::string_view name, std::string_view value) {
    return ParamStart.size() + name.size() + ValueStart.size() + value.size() + ParamEnd.size();
}

void appendParam(std::string& code, std::string_view name, std::string_view value) {
    code += ParamStart;
    code += name;
    code += ValueStart;
    code += value;
    code += ParamEnd;
}

}  // namespace

AnimationColumns joinAnimationColumns(std::span<const AnimationImage> rows) {
    AnimationColumns columns;
    // A guess at the usual entry lengths keeps the columns from growing many times over.
    columns.images.reserve(rows.size() * 16);
    columns.pauses.reserve(rows.size() * 4);
    columns.sounds.reserve(rows.size() * 5);
    columns.transitions.reserve(rows.size() * 5);
    columns.urls.reserve(rows.size() * 5);
    bool first = true;
    for (const AnimationImage& row : rows) {
        appendEntry(columns.images, row.imageFile, {}, first);
        appendEntry(columns.pauses, row.pause, PausePlaceholder, first);
        appendEntry(columns.sounds, row.sound, NullPlaceholder, first);
        appendEntry(columns.transitions, row.transition, NullPlaceholder, first);
        appendEntry(columns.urls, row.url, NullPlaceholder, first);
        if (row.transition == RandomTransition) columns.randomTransition = true;
        first = false;
    }
    return columns;
}

std::optional<AnimationRefusal> validateAnimation(const AnimationSettings& settings) {
    if (settings.images.empty()) return AnimationRefusal{NoImagesMessage, {}};
    if (settings.width.empty() || settings.height.empty()) return AnimationRefusal{SizesRequiredMessage, AnimationWidthFocus};
    return std::nullopt;
}

std::string buildAnimationCode(const AnimationSettings& settings) {
    return buildAnimationCode(settings, joinAnimationColumns(settings.images));
}

std::string buildAnimationCode(const AnimationSettings& s, const AnimationColumns& columns) {
    const std::string documentation = documentationText();
    const std::string cycles = s.loops.empty() ? std::string() : loopValue(s.loops);
    const std::string colors = s.backgroundColor.empty() ? std::string() : colorValue(s.backgroundColor);

    constexpr std::string_view Open = "<APPLET CODE=Reelmotion WIDTH=";
    constexpr std::string_view Height = " HEIGHT=";
    std::size_t size = Open.size() + s.width.size() + Height.size() + s.height.size() + 3 +
                       paramSize("COPYRIGHT", AnimationCopyright) + paramSize("DOCUMENTATION", documentation) +
                       paramSize("SOUNDACTIVATIONS", "auto") + paramSize("FRAMES", columns.images) +
                       paramSize("PAUSES", columns.pauses) + paramSize("SOUNDS", columns.sounds) +
                       paramSize("TRANSITIONLIST", RandomTransitionList) +
                       paramSize("TRANSITIONS", columns.transitions) + paramSize("URLS", columns.urls) +
                       paramSize("CYCLES", cycles) + paramSize("BGCOLORS", colors) + AppletCloseLine.size();

    std::string code;
    code.reserve(size);
    code += Open;
    code += s.width;
    code += Height;
    code += s.height;
    code += ">\r\n";
    appendParam(code, "COPYRIGHT", AnimationCopyright);
    appendParam(code, "DOCUMENTATION", documentation);
    appendParam(code, "SOUNDACTIVATIONS", "auto");
    appendParam(code, "FRAMES", columns.images);
    appendParam(code, "PAUSES", columns.pauses);
    appendParam(code, "SOUNDS", columns.sounds);
    if (columns.randomTransition) appendParam(code, "TRANSITIONLIST", RandomTransitionList);
    appendParam(code, "TRANSITIONS", columns.transitions);
    appendParam(code, "URLS", columns.urls);
    if (!s.loops.empty()) appendParam(code, "CYCLES", cycles);
    if (!s.backgroundColor.empty()) appendParam(code, "BGCOLORS", colors);
    code += AppletCloseLine;
    return code;
}

std::string animationNotice() { return classFileNotice(NoticeFor::Animation); }

}  // namespace quillon
