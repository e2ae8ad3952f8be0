/*
 * Runs the generator command in memory for the kinds status-bar, fade and password, and checks
 * exit status, output and error text. The expected pages come from calling the page builders
 * directly, so the tests pin how JSON settings become builder arguments, not the full wording of
 * the pages. Status 0 goes with a page on the output; a refusal (1) or a usage error (2) leaves
 * the output empty and puts one line on the error stream.
 */
#include "cli/cli.h"
#include "gen_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>
#include <utility>

#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"
#include "core/scripts/fade_page.h"
#include "core/scripts/password_page.h"
#include "core/scripts/status_bar.h"

namespace quillon::cli {
namespace {

GenRun gen(const std::string& kind, const std::string& settings) {
    std::istringstream in(settings);
    std::ostringstream out;
    std::ostringstream err;
    // The "-" makes the command read its settings from the input stream, so a case needs no file
    // on disk.
    const int status = runQuillonGen({kind, "-"}, in, out, err);
    return {status, out.str(), err.str()};
}

// The six arguments follow the field order of FadeSettings, fade-in first. Swapping two of the
// colour strings would still compile and would build the wrong expected page.
FadeSettings fades(std::string inFrom, std::string inTo, int inSpeed, std::string outFrom, std::string outTo,
                   int outSpeed) {
    return {std::move(inFrom), std::move(inTo), inSpeed, std::move(outFrom), std::move(outTo), outSpeed};
}

TEST(ScriptPages, EachKindWritesItsGeneratorsDocument) {
    // The last password case gives its target with a closing slash and expects the page built
    // without one, so both spellings must end in the same document.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"status-bar", "{}", buildStatusBarPage({})},
        {"status-bar", R"({"message":"Hello \"there\""})", buildStatusBarPage({"Hello \"there\""})},
        // Sliders left alone stand at 125.
        {"fade", R"({"fadeInFrom":"0,0,0","fadeInTo":"255,255,255"})",
         buildFadePage(fades("0,0,0", "255,255,255", 125, "", "", 125)).value()},
        {"fade", R"({"fadeOutFrom":"1,2,3","fadeOutTo":"4,5,6","fadeOutSpeed":255,"fadeInSpeed":1})",
         buildFadePage(fades("", "", 1, "1,2,3", "4,5,6", 255)).value()},
        {"password", R"({"targetUrl":"in.html"})", buildPasswordPage({"", "", "in.html"}).document},
        {"password", R"({"scheme":"SinglePassword","password":"pw","targetUrl":"in.html"})",
         buildPasswordPage({"SinglePassword", "pw", "in.html"}).document},
        {"password", R"({"scheme":"PagePerPassword","targetUrl":"http://www.example.com/members/"})",
         buildPasswordPage({"PagePerPassword", "", "http://www.example.com/members"}).document},
    };
    for (const auto& [kind, settings, document] : cases) {
        const GenRun run = gen(kind, settings);
        EXPECT_EQ(run.status, 0) << settings << run.err;
        EXPECT_EQ(run.out, document) << settings;
        EXPECT_EQ(run.err, wholeDocumentNotice() + "\n") << settings;
    }
}

TEST(ScriptPages, APageBeyondAsciiSaysItIsUtf8AsTheWindowsPageDoes) {
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"status-bar", R"({"message":"Grüße aus Köln"})", buildStatusBarPage({"Grüße aus Köln"}), "<HEAD>\r\n"},
        // A JSON escape gives the same character.
        {"status-bar", R"({"message":"Gr\u00fc\u00dfe aus K\u00f6ln"})", buildStatusBarPage({"Grüße aus Köln"}),
         "<HEAD>\r\n"},
        {"fade", R"({"fadeInFrom":"grün","fadeInTo":"0,0,0"})",
         buildFadePage(fades("grün", "0,0,0", 125, "", "", 125)).value(), "<head>\r\n"},
        {"password", R"({"scheme":"SinglePassword","password":"Kennwört","targetUrl":"in.html"})",
         buildPasswordPage({"SinglePassword", "Kennwört", "in.html"}).document, "<HEAD>\r\n"},
    };
    for (const auto& [kind, settings, document, head] : cases) {
        const GenRun run = gen(kind, settings);
        EXPECT_EQ(run.status, 0) << settings << run.err;
        EXPECT_EQ(run.out, document) << settings;
        // Searching for the head tag and the charset line as one string proves that the line comes
        // directly after the tag. The tag is given per case because the fade page writes it in
        // lower case.
        EXPECT_NE(run.out.find(head + std::string(Utf8CharsetLine) + "\r\n"), std::string::npos) << settings;
    }
}

TEST(ScriptPages, AHalfGivenFadeIsRefusedWithTheWindowsMessage) {
    const GenRun run = gen("fade", R"({"fadeOutFrom":"0,0,0"})");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Please provide a color to fade out to.\n");
}

TEST(ScriptPages, SpeedsAndSchemesOutsideTheirControlsAreUsageErrors) {
    // 0 and 256 lie one step outside the range 1 to 255, whose ends the first test accepts. The
    // quoted 125, 12.5 and null show that a speed must be a whole JSON number: nothing is
    // converted or rounded.
    const std::pair<std::string, std::string> cases[] = {
        {"fade", R"({"fadeInSpeed":0})"},     {"fade", R"({"fadeOutSpeed":256})"},
        {"fade", R"({"fadeInSpeed":"125"})"}, {"fade", R"({"fadeInSpeed":12.5})"},
        {"fade", R"({"fadeInSpeed":null})"},  {"password", R"({"scheme":"Option1"})"},
        {"password", R"({"scheme":true})"},   {"status-bar", R"({"text":"wrong field"})"},
    };
    for (const auto& [kind, settings] : cases) {
        const GenRun run = gen(kind, settings);
        EXPECT_EQ(run.status, 2) << settings;
        EXPECT_EQ(run.out, "") << settings;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace quillon::cli
