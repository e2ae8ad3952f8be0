/*
 * Gives an editor window its ways out and its optional live view. Done hands over to the
 * subclass's onDone, Cancel unloads at once, and a close request reaches reject, which asks
 * closeBoxAllows first. The live view is given two callbacks into the window, not a copy of its
 * record.
 */
#include "gui/editor/editor_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "gui/desktop/qt_services.h"

#ifdef QUILLON_LIVE_VIEW
#include "core/shell/live_view.h"
#include "gui/live_view/live_view_attach.h"
#endif

namespace quillon::gui {

EditorWindow::EditorWindow(const EditorKind& editor, Shell& shell, QWidget* parent)
    : ShellDialog(editor.window, shell, qs(editor.caption), parent), editor_(editor) {}

void EditorWindow::keyPressEvent(QKeyEvent* event) {
    // Accepting the key here keeps it from QDialog, whose own Escape handling would call reject.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    ShellDialog::keyPressEvent(event);
}

void EditorWindow::reject() {
    // The base reject is not called, so a refusal leaves the window open.
    if (closeBoxAllows()) unload();
}

void EditorWindow::addLiveView() {
#ifdef QUILLON_LIVE_VIEW
    if (!liveViewWanted(shell_)) return;
    LiveViewPanel::Source source;
    // buildNow works from the record the window holds at the moment of the call.
    source.update = [this](LiveViewState& state) { return state.showBuild(buildNow()); };
    source.folder = [this] { return liveViewFolder(imagesFolder(), shell_.programDirectory()); };
    liveView_ = attachLiveView(this, shell_, std::move(source));
#endif
}

QPushButton* EditorWindow::makeDoneButton(const char* objectName) {
    auto* button = new QPushButton("&Done", this);
    button->setObjectName(objectName);
    // Otherwise Enter in a one-line field could press Done, as QDialog does with auto-default
    // buttons.
    button->setDefault(false);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { onDone(); });
    return button;
}

QPushButton* EditorWindow::makeCancelButton(const char* objectName) {
    auto* button = new QPushButton("&Cancel", this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { unload(); });
    return button;
}

QHBoxLayout* EditorWindow::makeButtonRow(QToolButton* helpButton, EditorButtonNames names) {
    auto* row = new QHBoxLayout;
    row->addWidget(helpButton);
    row->addStretch();
    row->addWidget(makeDoneButton(names.done));
    row->addWidget(makeCancelButton(names.cancel));
    return row;
}

}  // namespace quillon::gui
