#include "core/scripts/fade_page.h"

#include "core/scripts/page_template.h"

namespace quillon {

namespace {

// The script's helpers; the generator adds the fade functions, the fade-in call and the body.
constexpr std::string_view Template[] = {
    "<html>",
    "<head>",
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
};

std::string speedText(int speed) { return " " + std::to_string(speed); }

void appendFadeFunction(std::string& page, std::string_view name, const std::string& from, const std::string& to,
                        int speed) {
    if (from.empty()) return;
    page += "function ";
    page += name;
    page += "() {\r\n        fade(";
    page += from;
    page += ", ";
    page += to;
    page += ',';
    page += speedText(speed);
    page += ");\r\n}\r\n";
}

}  // namespace

BuildResult buildFadePage(const FadeSettings& s) {
    if (!s.fadeInFrom.empty() && s.fadeInTo.empty()) return BuildResult::failure(std::string(FadeIntoMissingMessage));
    if (s.fadeInFrom.empty() && !s.fadeInTo.empty()) return BuildResult::failure(std::string(FadeFromMissingMessage));
    if (s.fadeOutFrom.empty() && !s.fadeOutTo.empty())
        return BuildResult::failure(std::string(FadeFromMissingMessage));
    if (!s.fadeOutFrom.empty() && s.fadeOutTo.empty())
        return BuildResult::failure(std::string(FadeOutToMissingMessage));

    std::string page;
    page.reserve(2400 + s.fadeInFrom.size() + s.fadeInTo.size() + s.fadeOutFrom.size() + s.fadeOutTo.size());
    appendLines(page, Template);
    page += "\r\n";
    appendFadeFunction(page, "fadein", s.fadeInFrom, s.fadeInTo, s.fadeInSpeed);
    page += "\r\n";
    appendFadeFunction(page, "fadeout", s.fadeOutFrom, s.fadeOutTo, s.fadeOutSpeed);
    page += "\r\n";
    if (!s.fadeInFrom.empty()) page += "/* do fadein */\r\nfadein();\r\n";
    page += "\r\n// -->\r\n</script>\r\n</head>\r\n<BODY";
    if (!s.fadeOutFrom.empty()) page += " onUnLoad=\"fadeout()\"";
    page += ">\r\n\r\n\r\n</BODY>\r\n</HTML>";
    return BuildResult::success(std::move(page));
}

}  // namespace quillon
