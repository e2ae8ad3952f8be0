#include "core/applets/applet_props.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/choice_lists.h"
#include "core/shell/shell.h"

namespace quillon {

ButtonPropsResults buttonPropsResults(const ButtonPropsSettings& s) {
    ButtonPropsResults results;
    results.PropsHeightAttr = sizeAttr(SizeAttribute::Height, s.height);
    results.PropsWidthAttr = sizeAttr(SizeAttribute::Width, s.width);
    std::string& lines = results.PropsParamLines;
    if (!s.fontName.empty()) lines += paramLine("FONTNAME", s.fontName);
    if (!s.fontSize.empty()) lines += paramLine("FONTSIZE", s.fontSize);
    if (!s.backgroundColor.empty()) lines += paramLine("BGCOLOR", colorValue(s.backgroundColor));
    if (!s.textColor.empty()) lines += paramLine("TEXTCOLOR", colorValue(s.textColor));
    if (!s.horizontalAlign.empty()) lines += paramLine("TEXTALIGN", s.horizontalAlign);
    if (!s.verticalAlign.empty()) lines += paramLine("VTEXTALIGN", s.verticalAlign);
    if (!s.highlight.empty()) lines += paramLine("HIGHLIGHT", s.highlight);
    return results;
}

void applyButtonProps(const ButtonPropsSettings& settings, ProgramState& state) {
    ButtonPropsResults results = buttonPropsResults(settings);
    state.PropsHeightAttr = std::move(results.PropsHeightAttr);
    state.PropsWidthAttr = std::move(results.PropsWidthAttr);
    state.PropsParamLines = std::move(results.PropsParamLines);
}

ButtonPropsResults propsResultsOf(const ProgramState& state) {
    return {state.PropsHeightAttr, state.PropsWidthAttr, state.PropsParamLines};
}

}  // namespace quillon
