/*
 * Builds a whole HTML page whose script fades the background between two colours, and supplies the
 * editor that fills its settings. buildFadePage first refuses half-filled colour pairs, then
 * writes everything in page order through one CodeWriter: fixed helper script, the two fade
 * functions, the fade-in call and the body. A fade's start colour alone decides whether that fade
 * exists, and its function and the place that calls it both test it, so these tests must stay in
 * step. The editor ties the settings to window controls and reaches the builder through
 * generateFade.
 */
#include "core/scripts/fade_page.h"

#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"
#include "core/text/text.h"

namespace quillon {

namespace {

// The leading space belongs to the text: after the comma written by writeFadeFunction a speed of
// 125 completes "fade(0,0,0, 255,255,255, 125);".
std::string speedText(int speed) { return " " + std::to_string(speed); }

// "function NAME() {", the call of fade with the two colours and the speed, "}": only for a fade
// that has its start colour.
void writeFadeFunction(CodeWriter& page, std::string_view name, const std::string& from, const std::string& to,
                       int speed) {
    // Testing the start colour is enough, because buildFadePage has already refused a pair with
    // only one colour filled in.
    if (from.empty()) return;
    page.raw("function ").raw(name).line("() {");
    // Each colour text goes in as it stands and supplies three of the seven arguments of the
    // page's fade, so it has the form "255,255,255"; the speed becomes the last argument, step.
    page.raw("        fade(").raw(from).raw(", ").raw(to).raw(",").raw(speedText(speed)).line(");");
    page.line("}");
}

}  // namespace

// The colours are checked before anything is written, so a refusal carries a message and no
// partial page. The first check that fails decides the message: with both pairs half filled, the
// fade-in one is reported. A pair with both colours empty passes.
BuildResult buildFadePage(const FadeSettings& s) {
    if (!s.fadeInFrom.empty() && s.fadeInTo.empty()) return fail(std::string(FadeIntoMissingMessage));
    if (s.fadeInFrom.empty() && !s.fadeInTo.empty()) return fail(std::string(FadeFromMissingMessage));
    // A missing start colour gets the same message for either fade; only a missing end colour has
    // its own wording for each.
    if (s.fadeOutFrom.empty() && !s.fadeOutTo.empty()) return fail(std::string(FadeFromMissingMessage));
    if (!s.fadeOutFrom.empty() && s.fadeOutTo.empty()) return fail(std::string(FadeOutToMissingMessage));

    // The four colours are the only free text in the page, as the speeds are written as digits, so
    // they alone decide whether a character set must be declared.
    const bool beyondAscii =
        !(isAscii(s.fadeInFrom) && isAscii(s.fadeInTo) && isAscii(s.fadeOutFrom) && isAscii(s.fadeOutTo));
    return BuildResult(CodeWriter::build([&](CodeWriter& page) {
        // The script's helpers; the generator adds the fade functions, the fade-in call and the body.
        page.lines({"<html>", "<head>"});
        // Stands ahead of the title and script so that the browser knows the encoding before it
        // meets the colours further down.
        if (beyondAscii) page.line(Utf8CharsetLine);
        // In the script, hex turns 200 into "c8": 200 / 16 rounds down to 12, which is "c", and
        // the remainder is 8. The loop in fade includes both ends, so i = 0 gives the first colour
        // exactly and i = step the second. Halfway from 0 to 255 with step 64, i = 32 gives 127,
        // which is "7f".
        page.lines({
            "<title>Hello!</title>",
            "<script language=\"JavaScript\">",
            "<!--",
            "/*",
            " * Background fade script, written for Quillon.",
            " * You may use and change it freely on your own pages.",
            " */",
            "",
            "function makearray(n) {",
            "        this.length = n;",
            "        for (var i = 1; i <= n; i++)",
            "                this[i] = 0;",
            "        return this;",
            "}",
            "",
            "hexa = new makearray(16);",
            "for (var i = 0; i < 10; i++)",
            "        hexa[i] = i;",
            "hexa[10] = \"a\"; hexa[11] = \"b\"; hexa[12] = \"c\";",
            "hexa[13] = \"d\"; hexa[14] = \"e\"; hexa[15] = \"f\";",
            "",
            "function hex(i) {",
            "        if (i < 0)",
            "                return \"00\";",
            "        else if (i > 255)",
            "                return \"ff\";",
            "        else",
            "                return \"\" + hexa[Math.floor(i / 16)] + hexa[i % 16];",
            "}",
            "",
            "function setbgColor(r, g, b) {",
            "        var color = \"#\" + hex(r) + hex(g) + hex(b);",
            "        document.bgColor = color;",
            "        // While the head is still loading there is no body yet: colour the page itself.",
            "        if (document.documentElement && document.documentElement.style)",
            "                document.documentElement.style.backgroundColor = color;",
            "}",
            "",
            "function fade(sr, sg, sb, er, eg, eb, step) {",
            "        for (var i = 0; i <= step; i++) {",
            "                setbgColor(",
            "                        Math.floor(sr * (step - i) / step + er * i / step),",
            "                        Math.floor(sg * (step - i) / step + eg * i / step),",
            "                        Math.floor(sb * (step - i) / step + eb * i / step));",
            "        }",
            "}",
            "",
            "/*",
            " * fade(inr,ing,inb, outr,outg,outb, step) shows step + 1 colours, from the first",
            " * (red, green and blue, each 0 to 255) to the second. More steps fade more slowly.",
            " * Examples:",
            " *   fade(0,0,0, 255,255,255, 64);     black to white",
            " *   fade(255,255,255, 0,0,128, 255);  white to navy, slowly",
            " */",
        });
        // The empty lines around the two functions are written even when a function is left out.
        page.raw(CRLF);
        writeFadeFunction(page, "fadein", s.fadeInFrom, s.fadeInTo, s.fadeInSpeed);
        page.raw(CRLF);
        writeFadeFunction(page, "fadeout", s.fadeOutFrom, s.fadeOutTo, s.fadeOutSpeed);
        page.raw(CRLF);
        // The call sits in the same script as the function, so the fade-in runs while the head is
        // still loading. It needs the same test as writeFadeFunction, or it would call a function
        // that is not in the page.
        if (!s.fadeInFrom.empty()) page.lines({"/* do fadein */", "fadein();"});
        // Closes the "<!--" opened after the script tag; the leading slashes make that line a
        // comment to JavaScript.
        page.raw(CRLF).lines({"// -->", "</script>", "</head>"});
        page.raw("<BODY");
        // Added only when fadeout was written, under the same test as in writeFadeFunction.
        if (!s.fadeOutFrom.empty()) page.raw(" onUnLoad=\"fadeout()\"");
        page.line(">").raw(CRLF).raw(CRLF).line("</BODY>");
        // The document ends with "</HTML>" and no line break after it.
        page.raw("</HTML>");
    }));
}

namespace {

// Shared by both speeds. The lower bound matters to the page, whose fade divides by this number.
constexpr IntegerRange FadeSpeeds{FadeSpeedMinimum, FadeSpeedMaximum};

// Ties each setting to a field name and the control that edits it. The four colours have the same
// type, so a swapped member pointer would still compile and silently exchange two colours.
const Field<FadeSettings> FadeFields[] = {
    textField("fadeInFrom", "Text1", &FadeSettings::fadeInFrom),
    textField("fadeInTo", "Text2", &FadeSettings::fadeInTo),
    integerField("fadeInSpeed", "Slider1", &FadeSettings::fadeInSpeed, FadeSpeeds),
    textField("fadeOutFrom", "Text3", &FadeSettings::fadeOutFrom),
    textField("fadeOutTo", "Text4", &FadeSettings::fadeOutTo),
    integerField("fadeOutSpeed", "Slider2", &FadeSettings::fadeOutSpeed, FadeSpeeds),
};

// A refusal travels inside the BuildResult; the whole-document notice is attached in either case.
Generated generateFade(const FadeSettings& settings) { return {buildFadePage(settings), wholeDocumentNotice(), {}}; }

}  // namespace

// The editor is built on the first call and lives until the program ends, so the reference may be
// kept and each call returns the same object.
const EditorOf<FadeSettings>& fadeEditor() {
    static const EditorOf<FadeSettings> editor({
        .identity =
            {
                .kind = KindFade,
                .windowName = "Fade",
                .caption = "Fade-in/Fade-out",
                .helpTopic = "fade",
                .button = {.rank = 11,
                           .control = "SSCommand6",
                           .title = "Fading Applet",
                           .description = "Give your Web page the effect of fading from color to color as the user "
                                          "loads your Web page and as "
                                          "he/she leaves the page."},
                .menuEntry = {.rank = 6, .control = "mnuAppletsFade", .caption = "&Fade-in/Fade-out..."},
                .picture = "fade.svg",
                .unloadRank = 6,
                .cliName = "fade",
                .description = "Fade-in/fade-out page",
            },
        .fields = FadeFields,
        .generate = generateFade,
    });
    return editor;
}

}  // namespace quillon
