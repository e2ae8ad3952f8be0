// Puts a live view panel into a window: beside an editor's form, or beside the code preview's code
// box, and lets it follow the author's changes there.
#pragma once

#include <functional>
#include <string>

#include "gui/live_view/live_view_panel.h"

class QPlainTextEdit;

namespace quillon::gui {

// Whether windows get a live view: the author's preference, unless the application was started
// without one (the window tests that do not look at it set the application's "quillonLiveView"
// property to false, so that no browser engine starts in them).
bool liveViewWanted(Shell& shell);

// A panel beside the whole form, the window grown by its width (and shrunk again when folded).
// Every change in the form's fields, lists and check boxes, and every return to the window from a
// dialog, reaches the panel.
LiveViewPanel* attachLiveView(QWidget* window, Shell& shell, LiveViewPanel::Source source);

// A panel beside the code box, showing the box's code as it is, hand edits included; only the
// first part of a long code is read.
LiveViewPanel* attachCodeLiveView(QWidget* window, Shell& shell, QPlainTextEdit* box,
                                  std::function<std::string()> folder);

}  // namespace quillon::gui
