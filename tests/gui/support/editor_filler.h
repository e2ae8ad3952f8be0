// How a test takes any editor through its real Done: for each registered editor kind, what to
// fill in so that Done's checks pass (fields typed, choices made, images added from the picker,
// the dialogs it opens answered; a wizard walked through its pages to the one with Done), and
// how to press its Done and to leave it without code.
#pragma once

#include <QString>

#include <functional>

#include "core/editor/editor.h"
#include "support/gui_test.h"

namespace quillon::testing {

struct EditorFiller {
    // Fills the shown editor so that its Done takes it. Run once per opening: the fields it types
    // add to what they hold.
    std::function<void(GuiProgram&, QWidget*)> fill;
    // Presses Done, answering what it asks on the way.
    std::function<void(GuiProgram&, QWidget*)> done;
    // Leaves the editor without code: its Cancel, or the close box of a window without one.
    std::function<void(GuiProgram&, QWidget*)> cancel;
};

// The editor's filler. A kind without one fails the calling test, naming the kind, and gives null.
const EditorFiller* editorFiller(const EditorKind& editor);

// A folder holding the pictures the fillers pick, "a.gif" and "b.gif" (browsers go by a file's
// content, not its name), made once for the test program.
QString fillerPictures();

// Moves the window's image picker to `folder` as an author does: a directory of the directory
// list at a time, each opened with Return.
void openPickerFolder(QWidget* window, const QString& folder);

}  // namespace quillon::testing
