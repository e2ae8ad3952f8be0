/*
 * Runs the copy, cut, paste and select-all actions of the code preview on a plain text box value
 * and a fake clipboard, so no real desktop is needed. One table gives the box and the clipboard
 * before and after each action, and a single loop checks the text, the selection and the
 * clipboard.
 */
#include "core/shell/code_preview.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

using testing::FakeClipboard;

// A box is written as text, selection start and selection length, so 6 and 5 in "Hello world"
// select "world", and a length of 0 is a caret. A clipboard of nullopt holds no text, which is not
// the same as an empty text.
struct ClipboardCase {
    const char* name;
    std::function<void(TextBox&, FakeClipboard&)> action;
    TextBox before;
    std::optional<std::string> clipboardBefore;
    TextBox after;
    std::optional<std::string> clipboardAfter;
};

void copy(TextBox& box, FakeClipboard& clipboard) { copySelection(box, clipboard); }
void cut(TextBox& box, FakeClipboard& clipboard) { cutSelection(box, clipboard); }
void paste(TextBox& box, FakeClipboard& clipboard) { pasteClipboard(box, clipboard); }
// Takes a clipboard it does not use, so that it fits the same signature as the other actions.
void all(TextBox& box, FakeClipboard&) { selectAll(box); }

TEST(CodePreviewClipboard, ActionsFollowTheirRules) {
    // The first line takes 8 + 2 characters and the second 7 + 2, so a selection of 19 from the
    // start covers both with their line ends.
    const std::string code = "<APPLET>\r\n<PARAM>\r\n</APPLET>\r\n";
    // Copy and cut with nothing selected still replace the clipboard, with an empty text. A start
    // beyond the end is pulled back to it: pasting "!" at 40 in "Hello" inserts at 5 and leaves
    // the caret at 6.
    const ClipboardCase cases[] = {
        {"copy puts the selection on the clipboard",
         copy,
         {"Hello world", 6, 5},
         "old",
         {"Hello world", 6, 5},
         "world"},
        {"copy with nothing selected leaves an empty text",
         copy,
         {"Hello world", 3, 0},
         "old",
         {"Hello world", 3, 0},
         ""},
        {"copy keeps CR LF line ends", copy, {code, 0, 19}, std::nullopt, {code, 0, 19}, "<APPLET>\r\n<PARAM>\r\n"},
        {"cut removes the selection", cut, {"Hello world", 5, 6}, "old", {"Hello", 5, 0}, " world"},
        {"cut with nothing selected changes nothing", cut, {"Hello world", 4, 0}, "old", {"Hello world", 4, 0}, ""},
        {"paste replaces the selection", paste, {"Hello world", 6, 5}, "there", {"Hello there", 11, 0}, "there"},
        {"paste inserts at the caret", paste, {"Hello", 0, 0}, "Oh, ", {"Oh, Hello", 4, 0}, "Oh, "},
        {"paste with no text on the clipboard deletes the selection",
         paste,
         {"Hello world", 5, 6},
         std::nullopt,
         {"Hello", 5, 0},
         std::nullopt},
        {"paste of an empty text deletes the selection", paste, {"Hello world", 0, 6}, "", {"world", 0, 0}, ""},
        {"paste beyond the end appends", paste, {"Hello", 40, 3}, "!", {"Hello!", 6, 0}, "!"},
        {"select all spans the whole text", all, {code, 7, 2}, "old", {code, 0, code.size()}, "old"},
        {"select all of nothing", all, {"", 0, 0}, std::nullopt, {"", 0, 0}, std::nullopt},
    };
    for (const ClipboardCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClipboard clipboard;
        clipboard.content = c.clipboardBefore;
        TextBox box = c.before;
        c.action(box, clipboard);
        EXPECT_EQ(box.text, c.after.text);
        EXPECT_EQ(box.selStart, c.after.selStart);
        EXPECT_EQ(box.selLength, c.after.selLength);
        EXPECT_EQ(clipboard.content, c.clipboardAfter);
    }
}

}  // namespace
}  // namespace quillon
