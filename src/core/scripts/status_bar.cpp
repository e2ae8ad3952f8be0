/*
 * Builds a whole HTML page whose script scrolls one message through the browser's status line, and
 * supplies the editor for that message. The page is written in one pass: the head, the message as
 * a JavaScript string, then the rest of a function that sets a timer to call itself again with the
 * next seed. The message is the only setting, so two pages differ only in it and in the character
 * set line it may call for.
 */
#include "core/scripts/status_bar.h"

#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"
#include "core/text/text.h"

namespace quillon {

std::string buildStatusBarPage(const StatusBarSettings& settings) {
    const bool beyondAscii = !isAscii(settings.message);
    // With the message "Hello", seed 99 shows it behind 99 added spaces, seed 0 shows it from the
    // left edge, and seed -4 leaves "o". At seed -5 nothing is left, so the next seed is 100 and
    // the pause drops from 100 to 75 milliseconds. The body starts the first cycle at 99, later
    // ones start at 100. An empty message restarts at seed 0.
    return CodeWriter::build([&](CodeWriter& page) {
        // Up to the function's opening brace; the generator writes the first statement of its body.
        page.lines({
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
            "<HTML>",
            "<HEAD>",
        });
        // Comes before the script, so the encoding is known by the time the browser reads the
        // message.
        if (beyondAscii) page.line(Utf8CharsetLine);
        page.lines({
            "<TITLE>Document Title should be typed here</TITLE>",
            "<SCRIPT LANGUAGE=\"JavaScript\">",
            "",
            "<!-- Hide the script from browsers that don't recognize it",
            "function scrollit_r2l(seed)",
            "{",
        });
        // The line is left open on purpose: the template that follows begins with ";", which ends
        // this statement and its line.
        page.raw("        var msg  =\"").raw(settings.message).raw("\"");
        // One frame per call. From seed 100 down to 1 the text stands seed places in from the right;
        // from 0 on it loses one leading character per frame; once it has run out the line is blank
        // and the cycle starts again at 100 a little sooner.
        page.lines({
            ";",
            "        var out = \" \";",
            "        var next = seed - 1;",
            "        var pause = 100;",
            "        var c;",
            "        if (seed <= 100) {",
            "                if (seed > 0) {",
            "                        for (c = 0; c < seed; c++) {",
            "                                out += \" \";",
            "                        }",
            "                        out += msg;",
            "                }",
            "                else if (-seed < msg.length) {",
            "                        out += msg.substring(-seed, msg.length);",
            "                }",
            "                else {",
            "                        next = 100;",
            "                        pause = 75;",
            "                }",
            "                window.status = out;",
            "        }",
            "        window.timerTwo = window.setTimeout(function () { scrollit_r2l(next); }, pause);",
            "}",
            "// script finished -->",
            "",
            "</SCRIPT>",
            "</HEAD>",
            "",
            "",
            "<BODY onLoad=\"scrollit_r2l(99)\">",
            "",
            "",
            "",
            "",
            "",
            "",
            "</BODY>",
            "</HTML>",
        });
    });
}

namespace {

const Field<StatusBarSettings> StatusBarFields[] = {
    textField("message", "Text1", &StatusBarSettings::message),
};

// The builder returns plain text and has no refusal, so it is wrapped here in the BuildResult that
// Generated carries.
Generated generateStatusBar(const StatusBarSettings& settings) {
    return {BuildResult(buildStatusBarPage(settings)), wholeDocumentNotice(), {}};
}

}  // namespace

// Built on the first call and shared by later ones; the reference stays valid until the program
// ends.
const EditorOf<StatusBarSettings>& statusBarEditor() {
    static const EditorOf<StatusBarSettings> editor({
        .identity =
            {
                .kind = KindStatusBar,
                .windowName = "StatusBar",
                .caption = "Status Bar Scrolling Text",
                .helpTopic = "status-bar",
                .button = {.rank = 5,
                           .control = "SSCommand5",
                           .title = "Scrolling Text Applet",
                           .description = "Create text that scrolls in the status bar of the user's browser."},
                .menuEntry = {.rank = 10, .control = "mnuAppletsStatusBar", .caption = "Status &Bar Scroller..."},
                .picture = "status_bar.svg",
                .unloadRank = 9,
                .cliName = "status-bar",
                .description = "Status bar scrolling text page",
            },
        .fields = StatusBarFields,
        .generate = generateStatusBar,
    });
    return editor;
}

}  // namespace quillon
