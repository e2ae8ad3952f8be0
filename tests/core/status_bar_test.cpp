/*
 * Builds status bar pages from short messages and compares them with the fixed text that must
 * surround the message. The head and closing lines are held as constants, and the tests check that
 * the message lands between them unchanged, that line ends are whole CR LF pairs and that the
 * script keeps its timer and pauses.
 */
#include "core/scripts/status_bar.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

constexpr std::string_view HeadLines =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>Document Title should be typed here</TITLE>\r\n"
    "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
    "\r\n"
    "<!-- Hide the script from browsers that don't recognize it\r\n"
    "function scrollit_r2l(seed)\r\n"
    "{\r\n";

constexpr std::string_view ClosingLines =
    "}\r\n"
    "// script finished -->\r\n"
    "\r\n"
    "</SCRIPT>\r\n"
    "</HEAD>\r\n"
    "\r\n"
    "\r\n"
    "<BODY onLoad=\"scrollit_r2l(99)\">\r\n"
    "\r\n\r\n\r\n\r\n\r\n\r\n"
    "</BODY>\r\n"
    "</HTML>\r\n";

std::string page(std::string message) { return buildStatusBarPage({std::move(message)}); }

// The text goes in unchanged between the head and the tail's ";", quotes and all.
TEST(StatusBarPage, TextStandsQuotedAfterTheHead) {
    const std::pair<std::string, std::string> cases[] = {
        {"Welcome to my page!", "        var msg  =\"Welcome to my page!\";\r\n"},
        {"", "        var msg  =\"\";\r\n"},
        {"say \"hi\" & <b>", "        var msg  =\"say \"hi\" & <b>\";\r\n"},
        {"  Grüße  ", "        var msg  =\"  Grüße  \";\r\n"},
    };
    for (const auto& [message, line] : cases) {
        const std::string document = page(message);
        // A text beyond ASCII makes the page say it is UTF-8, first in its head.
        std::string head(HeadLines);
        // The byte C3 starts both non-ASCII letters used in the cases, ü and ß, so it is enough to
        // tell that case apart. The offset 8 is the length of "<HEAD>" plus CR LF, which puts the
        // META line right after it.
        if (message.find("\xC3") != std::string::npos)
            head.insert(head.find("<HEAD>\r\n") + 8,
                        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n");
        // Stops the test on a mismatch, because the next line cuts at the head's length and would
        // throw on a shorter document.
        ASSERT_TRUE(document.starts_with(head)) << message;
        EXPECT_EQ(document.substr(head.size(), line.size()), line) << message;
        EXPECT_TRUE(document.ends_with(ClosingLines)) << message;
    }
}

TEST(StatusBarPage, TwoTextsGiveDocumentsThatDifferOnlyInTheText) {
    const std::string first = page("first");
    std::string second = page("the second text");
    // After the head come 8 spaces and the 11 characters up to and including the opening quote, so
    // the message starts at 19; "the second text" is 15 long. Swapping it for "first" must make
    // the pages equal.
    second.replace(HeadLines.size() + 19, 15, "first");
    EXPECT_EQ(first, second);
}

TEST(StatusBarPage, EveryLineEndsWithCrLf) {
    const std::string document = page("Scrolling along");
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (document[i] == '\n') {
            EXPECT_TRUE(i > 0 && document[i - 1] == '\r') << "bare line feed at " << i;
        }
        // Checks the pair from the other side too, so that a CR at the very end of the page also
        // fails.
        if (document[i] == '\r') {
            EXPECT_TRUE(i + 1 < document.size() && document[i + 1] == '\n') << "bare carriage return at " << i;
        }
    }
    EXPECT_TRUE(document.ends_with("</HTML>\r\n"));
}

TEST(StatusBarPage, TimerAndPeriodsAreInTheScript) {
    const std::string document = page("x");
    for (const char* part :
         {"window.timerTwo = window.setTimeout(", "pause = 100", "pause = 75", "next = 100", "window.status = out"})
        EXPECT_NE(document.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace quillon
