/*
 * Builds the small form for a text that scrolls in the browser's status bar: a picture and
 * introduction, one text field and the button row. The constructor does all the work, and the
 * class keeps no pointers to the widgets, so the field is told apart later by its name, Text1.
 */
#include "gui/scripts/status_bar_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/codegen/field_binder.h"
#include "gui/desktop/pictures.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

StatusBarWindow::StatusBarWindow(const EditorOf<StatusBarSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    auto* picture = named(new QLabel(this), "Picture1");
    picture->setPixmap(editorIcon(WindowStatusBar).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    auto* intro = named(new QLabel("This JavaScript applet allows you to create scrolling text which will appear in "
                                   "the status bar of your browser.",
                                   this),
                        "Label6");
    intro->setWordWrap(true);

    auto* prompt = named(new QLabel("Type the text you wish to scroll in the status bar:", this), "Label1");
    auto* message = named(new QLineEdit(this), "Text1");
    prompt->setBuddy(message);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(intro, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(prompt);
    layout->addWidget(message);
    layout->addSpacing(6);
    layout->addLayout(makeButtonRow(makeHelpButton(this)));
    // Taken from the filled layout, so it has to come last; 480 is the least width, and the 0
    // leaves the height to the hint.
    setFixedSize(sizeHint().expandedTo(QSize(480, 0)));
}

}  // namespace quillon::gui
