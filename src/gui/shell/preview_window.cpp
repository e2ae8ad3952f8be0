/*
 * Shows the shell's generated code in an editable box and offers the commands that use it. Cut,
 * copy, paste and select all go through onCodeBox, which wraps the box in a CodeBoxText for the
 * core's functions and then gives the box the focus again. Code that fits in one step is set by
 * the constructor; longer code is filled in by showLongCode once the event loop runs. The browser
 * preview takes the text from the box, so changes made by hand are included, while leaving for the
 * editor or the main window is left to the shell.
 */
#include "gui/shell/preview_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/shell/player.h"
#include "gui/desktop/pictures.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/text_steps.h"
#include "gui/desktop/widgets.h"

#ifdef QUILLON_LIVE_VIEW
#include "core/shell/live_view.h"
#include "gui/editor/editor_window.h"
#include "gui/live_view/live_view_attach.h"
#endif

namespace quillon::gui {

namespace {

// The code box as the core's clipboard and selection actions see it, read and changed through
// its cursor: only the selection is ever converted, never the whole text.
class CodeBoxText : public EditableText {
public:
    // Borrows the box without owning it, so the box has to outlive this object; onCodeBox makes
    // one for a single action.
    explicit CodeBoxText(QPlainTextEdit* box) : box_(box) {}

    std::string selectedText() const override {
        QString selected = box_->textCursor().selectedText();
        // Qt separates the lines of a selection with U+2029 instead of a newline. Two selected
        // lines "a" and "b" arrive as "a", U+2029, "b" and have to become "a\nb" before
        // fromBoxText converts them.
        selected.replace(QChar::ParagraphSeparator, u'\n');
        return fromBoxText(selected);
    }

    void replaceSelection(std::string_view replacement) override {
        // textCursor() returns a copy. Edits through it change the document directly, but the
        // box's own cursor moves only with setTextCursor(). With nothing selected, insertText()
        // inserts at the cursor.
        QTextCursor cursor = box_->textCursor();
        if (replacement.empty()) cursor.removeSelectedText();
        else cursor.insertText(toBoxText(replacement));
        box_->setTextCursor(cursor);
    }

    void selectAll() override {
        QTextCursor cursor = box_->textCursor();
        cursor.select(QTextCursor::Document);
        // The selection exists only in the copied cursor until it is set back here.
        box_->setTextCursor(cursor);
    }

private:
    QPlainTextEdit* box_;
};

QToolButton* pictureButton(const QIcon& icon, const char* name, const QString& tip, QWidget* parent) {
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    // A click on a picture button leaves the focus where it is, so the selection in the code box
    // stays in view.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

#ifdef QUILLON_LIVE_VIEW
// The folder of the editor whose code the preview shows: where its images were picked from.
std::string producingEditorFolder(QWidget* preview, Shell& shell) {
    // Searches the direct children of the preview's parent for an editor of the kind the shell's
    // state names; if several match, the last one counts. Without a parent or a match, picked
    // stays empty and liveViewFolder has only the program's folder to go by.
    std::optional<std::string> picked;
    if (QWidget* owner = preview->parentWidget())
        for (EditorWindow* editor : owner->findChildren<EditorWindow*>(Qt::FindDirectChildrenOnly))
            if (editor->editor().kind == shell.state().appletKind) picked = editor->imagesFolder();
    return liveViewFolder(picked, shell.programDirectory());
}

#endif

}  // namespace

PreviewWindow::PreviewWindow(Shell& shell, QWidget* parent)
    : ShellDialog(WindowId::Preview, shell, "Code Preview Box", parent), link_(shell.services().link) {
    auto* layout = new QVBoxLayout(this);
    makeMenus(layout);
    layout->addWidget(makeToolStrip());

    auto* purpose = named(new QLabel("The text in the box below is the HTML code that controls the applet.  It must "
                                     "be inserted into your HTML document.",
                                     this),
                          "Label6");
    purpose->setStyleSheet("color: #0000c0;");
    auto* copyHint = named(
        new QLabel("Cut or copy the HTML code in this window and paste it into an HTML document.", this), "Label1");
    auto* previewHint = named(new QLabel("Or press the preview button to preview the applet in your browser.  If you "
                                         "wish to change the applet code you can do so manually or click the \"Edit "
                                         "Applet\" button to go back and change the applet properties.",
                                         this),
                              "Label2");
    for (QLabel* label : {purpose, copyHint, previewHint}) {
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    text_ = named(new QPlainTextEdit(this), "Text1");
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setTabChangesFocus(true);  // Tab leaves the box, as in every other window
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Lets eventFilter see the box's key presses before the box handles them.
    text_->installEventFilter(this);
    // Code of up to stepSize bytes goes in at once. Anything longer waits for a zero timer, which
    // fires only when control is back in the event loop. Passing this as the context drops the
    // call if the window is destroyed before then.
    if (static_cast<qsizetype>(shell.state().generatedCode.size()) <= textSteps().stepSize)
        setFieldText(text_, shell.state().generatedCode);
    else QTimer::singleShot(0, this, &PreviewWindow::showLongCode);
    layout->addWidget(text_, 1);

    // Stands for the link control, which lives in the core; it shows nothing.
    auto* linkControl = named(new QLineEdit(this), "Text2");
    linkControl->setVisible(false);

    // The author may make the window larger; the code box grows with it.
    setMinimumSize(QSize(680, 500));
    resize(minimumSize());
    setSizeGripEnabled(true);
#ifdef QUILLON_LIVE_VIEW
    // The folder is handed over as a function, so it is looked up when the live view asks for it
    // and not fixed at this moment.
    if (liveViewWanted(shell))
        attachCodeLiveView(this, shell, text_, [this] { return producingEditorFolder(this, shell_); });
#endif
    text_->setFocus();
}

QWidget* PreviewWindow::makeToolStrip() {
    auto* strip = named(new QFrame(this), "Picture1");
    strip->setFrameShape(QFrame::StyledPanel);
    auto* cutButton = pictureButton(cutIcon(), "SSCommand1", "Cut", strip);
    auto* copyButton = pictureButton(copyIcon(), "SSCommand2", "Copy", strip);
    auto* pasteButton = pictureButton(pasteIcon(), "SSCommand3", "Paste", strip);
    auto* editApplet = named(new QPushButton("&Edit applet", strip), "Command3");
    auto* preview = named(new QPushButton("&Preview", strip), "Command1");
    auto* returnToMenu = named(new QPushButton("Return to &Main menu", strip), "Command2");
    // Keeps these buttons from becoming the dialog's default, which Enter would press.
    for (QPushButton* button : {editApplet, preview, returnToMenu}) button->setAutoDefault(false);
    // Alt+E and Alt+P belong to the Edit and Preview menus, which hold these two commands as their first
    // entries (Alt+E then E, Alt+P then P). Shared with the buttons, the keys would be ambiguous and
    // do nothing at all.
    for (QPushButton* button : {editApplet, preview}) button->setShortcut(QKeySequence());

    connect(cutButton, &QToolButton::clicked, this, &PreviewWindow::cut);
    connect(copyButton, &QToolButton::clicked, this, &PreviewWindow::copy);
    connect(pasteButton, &QToolButton::clicked, this, &PreviewWindow::paste);
    connect(editApplet, &QPushButton::clicked, this, [this] { shell_.editApplet(); });
    // Reads the box at the moment of the click and shares link_ with the menu's preview entry, so
    // both commands do the same.
    connect(preview, &QPushButton::clicked, this, [this] { previewInBrowser(shell_, link_, codeText()); });
    connect(returnToMenu, &QPushButton::clicked, this, [this] { shell_.returnToMainMenu(); });

    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(cutButton);
    row->addWidget(copyButton);
    row->addWidget(pasteButton);
    row->addSpacing(12);
    row->addWidget(editApplet);
    row->addWidget(preview);
    row->addWidget(returnToMenu);
    row->addStretch();
    return strip;
}

void PreviewWindow::makeMenus(QVBoxLayout* layout) {
    auto* menus = new QMenuBar(this);
    // Adds an entry under its object name and returns it, so that the caller can give it a
    // shortcut.
    auto entry = [this](QMenu* menu, const char* name, const QString& caption, auto action) {
        QAction* item = menu->addAction(caption, this, action);
        item->setObjectName(name);
        return item;
    };

    QMenu* file = menus->addMenu("&File");
    entry(file, "mnuFileHtmlEditor", "&Open HTML Editor...", [this] { openHtmlEditor(shell_); });
    // playerDialog_ belongs to the window, so what one save leaves in it is there for the next, as
    // long as this window lives.
    entry(file, "mnuFileSavePlayer", "Save &Quillon Player...",
          [this] { savePlayerCopy(shell_.services().dialogs, playerDialog_, shell_.services().messages); });
    file->addSeparator();
    entry(file, "mnuFileReturn", "&Return to Main Menu", [this] { shell_.returnToMainMenu(); });

    QMenu* edit = menus->addMenu("&Edit");
    // While the code box has the focus it claims the standard editing keys, so they reach
    // eventFilter as key presses and this shortcut does not fire as well. The shortcuts here serve
    // when the focus is elsewhere in the window.
    entry(edit, "mnuEditCopy", "&Copy", [this] { copy(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    entry(edit, "mnuEditPaste", "&Paste", [this] { paste(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    entry(edit, "mnuEditSelectAll", "Select &All", [this] {
        selectAll();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    edit->addSeparator();
    entry(edit, "mnuEditApplet", "&Edit applet...", [this] { shell_.editApplet(); });

    QMenu* preview = menus->addMenu("&Preview");
    entry(preview, "mnuPreviewApplet", "&Preview the applet...",
          [this] { previewInBrowser(shell_, link_, codeText()); });

    layout->setMenuBar(menus);
}

std::string PreviewWindow::codeText() const { return fieldText(text_); }

void PreviewWindow::showLongCode() {
    // In steps once the window is up, so that it answers meanwhile; a Cancel leads back to the
    // editor as Edit applet does. The filled box starts with no undo step, as a box set at once.
    if (!isVisible()) return;  // left before it came up
    // insertInSteps lets events through between its steps, so the window can be destroyed before
    // it returns. The guarded pointer turns null in that case, and text_ and the other members
    // must then not be touched.
    const QPointer<PreviewWindow> alive(this);
    // Turning undo off also clears the history, and the steps inserted meanwhile leave no trace in
    // it. Otherwise Ctrl+Z could take the generated code out again piece by piece.
    text_->setUndoRedoEnabled(false);
    const bool shown = insertInSteps(text_, toBoxText(shell_.state().generatedCode), "Showing the code...");
    if (!alive) return;
    text_->setUndoRedoEnabled(true);
    // The box holds only part of the code at this point, so the window must not stay open on it.
    if (!shown) {
        shell_.editApplet();
        return;
    }
    // Puts the cursor at the first line, where reading starts, wherever the filling left it.
    text_->moveCursor(QTextCursor::Start);
}

// The wrapper lives only for this call, so an action must not keep a reference to it. The focus
// goes back to the box because the command may have come from somewhere else in the window.
void PreviewWindow::onCodeBox(const std::function<void(EditableText&)>& action) {
    CodeBoxText box(text_);
    action(box);
    text_->setFocus();
}

void PreviewWindow::copy() {
    onCodeBox([this](EditableText& box) { copySelection(box, shell_.services().clipboard); });
}

void PreviewWindow::cut() {
    onCodeBox([this](EditableText& box) { cutSelection(box, shell_.services().clipboard); });
}

void PreviewWindow::paste() {
    onCodeBox([this](EditableText& box) { pasteClipboard(box, shell_.services().clipboard); });
}

void PreviewWindow::selectAll() {
    // The namespace is needed: plain selectAll would find the member function of this class, which
    // takes no argument, and not the core's function.
    onCodeBox([](EditableText& box) { quillon::selectAll(box); });
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // The box would copy, paste and select by itself; these keys belong to the Edit menu.
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        // Holds the key together with its modifiers, and the comparisons below want an exact
        // match. Ctrl+C is taken over here, while Ctrl+Shift+C and Ctrl+X go on to the box.
        const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
        void (PreviewWindow::*action)() = nullptr;
        if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_C)) action = &PreviewWindow::copy;
        if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_V)) action = &PreviewWindow::paste;
        if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_A)) action = &PreviewWindow::selectAll;
        if (action) {
            (this->*action)();
            // Reporting the key as handled stops it here; passed on, Ctrl+V would paste a second
            // time through the box's own handling.
            return true;
        }
    }
    return ShellDialog::eventFilter(watched, event);
}

}  // namespace quillon::gui
