/*
 * Builds the animation editor's window around a form object that holds the settings, the image
 * table and the rules. Typing in a field is written to the form at once, while buttons and menu
 * entries call the form and then redraw the window from it through showForm. The image picker is
 * created first because two of the window's sections are assembled from its parts. Questions and
 * file work go through the shell's services, which the window passes to the form.
 */
#include "gui/animation/anim_window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/codegen/choice_lists.h"
#include "gui/animation/img_props_dialog.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/image_list_sight.h"
#include "gui/codegen/image_picker_widget.h"
#include "gui/codegen/shared_fields.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

// The size is scaled from the label's own font, so headings follow the application's font: 10
// points become 11.5.
QLabel* heading(const char* text, const char* objectName, QWidget* parent) {
    auto* label = named(new QLabel(text, parent), objectName);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    return label;
}

QAction* menuEntry(QMenu* menu, const char* text, const char* objectName) {
    QAction* action = menu->addAction(text);
    action->setObjectName(objectName);
    return action;
}

}  // namespace

// Order matters here. The picker must exist before the start and table frames take its parts, and
// every field must exist before showForm writes to it. The tab chain finds widgets by object name,
// so a name changed where a widget is made has to be changed in that list as well.
AnimWindow::AnimWindow(const EditorOf<AnimationSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    ImagePickerOptions options;
    options.imageListCaption = "Animation Image List";
    options.columns = {{"List3", "Label21", "Pause"},
                       {"List4", "Label22", "Transistion"},
                       {"List5", "Label23", "URL"},
                       {"List6", "Label24", "Sound"}};
    // The browser starts in the process's current directory, converted because the picker's
    // options hold UTF-8 text and not a QString.
    options.startDirectory = utf8(QDir::currentPath());
    picker_ = new ImagePickerGroup(form_.table, shell_.services(), options, this);
    keepRowsInSight(picker_, form_.table);

    auto* upper = new QHBoxLayout;
    // The stretches 2 and 5 share out the width: of 700 pixels, about 200 go to the browser and
    // 500 to the table.
    upper->addLayout(makeStartFrame(), 2);
    upper->addSpacing(12);
    upper->addLayout(makeTableFrame(), 5);

    QGroupBox* appletFrame = makeAppletFrame();
    auto* lower = new QHBoxLayout;
    lower->addLayout(makeFinallyText());
    lower->addWidget(appletFrame, 1);
    lower->addLayout(makeButtonColumn());

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(makeMenuBar());
    // Only the upper part has a stretch, so extra height goes to the browser and the table while
    // the applet settings keep theirs.
    layout->addLayout(upper, 1);
    layout->addSpacing(6);
    layout->addLayout(lower);

    // Tab order: the picker, the table with its buttons, then the applet settings and Done.
    setTabChain(this, {"File1",      "Dir1",     "Drive1",   "Command1",       "List1",      "List3",
                       "List4",      "List5",    "List6",    "SSCommand1",     "SSCommand2", "SSCommand3",
                       "SSCommand4", "Command3", "Command7", "SetPropsButton", "Text20",     "Text1",
                       "Label16",    "Text21",   "Combo3",   "Command2",       "Command4"});

    // The first fill comes after all sections are built, since it touches the fields, the picker
    // and the Set Properties button.
    showForm();
    for (QLineEdit* field : {width_, height_}) field->setMinimumWidth(90);
    backgroundColor_->setMinimumWidth(110);
    // Its size is set when it shows, from its layout (see ShellDialog::showEvent).
    setMinimumSize(QSize(900, 480));
}

QVBoxLayout* AnimWindow::makeStartFrame() {
    auto* instruction = named(new QLabel("Select images below and add them to the list.", this), "Label5");
    instruction->setWordWrap(true);
    auto* start = new QVBoxLayout;
    start->addWidget(heading("1. Start here", "Label4", this));
    start->addWidget(instruction);
    start->addWidget(picker_->browserPart(), 1);
    return start;
}

// Places the picker's list and its edit buttons beside this window's own buttons, then wires both
// to the form. The picker reports its changes by signal; the window's buttons change the form
// directly and redraw.
QVBoxLayout* AnimWindow::makeTableFrame() {
    auto* howTo = named(new QLabel("Doubleclick each image or select an image and click the \"Set Properties\" "
                                   "button to set animation properties.",
                                   this),
                        "Label7");
    howTo->setWordWrap(true);
    auto* deselect = named(new QPushButton("&Deselect", this), "Command3");
    auto* clearAll = named(new QPushButton("C&lear All", this), "Command7");
    auto* editFrame = named(new QGroupBox("Edit Image List", this), "Frame2");
    auto* editRow = new QHBoxLayout(editFrame);
    editRow->addWidget(picker_->editButtons());
    editRow->addStretch();
    editRow->addWidget(deselect);
    editRow->addWidget(clearAll);
    setProperties_ = named(new QPushButton("Set &Properties", this), "SetPropsButton");
    QFont bold = setProperties_->font();
    bold.setBold(true);
    setProperties_->setFont(bold);
    // In a dialog an auto-default button can take the Enter key pressed in a field; these act only
    // when used themselves.
    for (QPushButton* button : {deselect, clearAll, setProperties_}) button->setAutoDefault(false);
    auto* propertiesRow = new QHBoxLayout;
    propertiesRow->addWidget(editFrame, 1);
    propertiesRow->addWidget(setProperties_, 0, Qt::AlignBottom);
    auto* table = new QVBoxLayout;
    table->addWidget(heading("2. Set properties", "Label6", this));
    table->addWidget(howTo);
    table->addWidget(picker_->listPart(), 1);
    table->addLayout(propertiesRow);

    // The form takes note of the current row before its flag is read, so the button reflects the
    // row just chosen. showForm is not called, which would refresh the picker from within its own
    // signal.
    connect(picker_, &ImagePickerGroup::edited, this, [this] {
        form_.noteCurrentRow();
        setProperties_->setEnabled(form_.setPropertiesEnabled);
    });
    connect(picker_, &ImagePickerGroup::rowActivated, this, [this] { openProperties(); });
    connect(setProperties_, &QPushButton::clicked, this, &AnimWindow::openProperties);
    // The form drops its selection first; showForm then brings the picker and the Set Properties
    // button into line with it.
    connect(deselect, &QPushButton::clicked, this, [this] {
        form_.deselect();
        showForm();
    });
    connect(clearAll, &QPushButton::clicked, this, [this] {
        form_.clearAll();
        showForm();
    });
    return table;
}

QVBoxLayout* AnimWindow::makeFinallyText() {
    auto* finallyText = new QVBoxLayout;
    finallyText->addWidget(heading("3. Finally ----->", "Label8", this));
    finallyText->addWidget(named(new QLabel("Set the final applet properties.", this), "Label9"));
    finallyText->addStretch();
    return finallyText;
}

QGroupBox* AnimWindow::makeAppletFrame() {
    width_ = named(new QLineEdit(this), "Text20");
    height_ = named(new QLineEdit(this), "Text21");
    backgroundColor_ = named(new QLineEdit(this), "Text1");
    // The clickable label gets its object name through its constructor, and the tab chain looks it
    // up by that name like the other fields.
    select_ = new SelectLabel("Label16", this);
    loops_ = makeEditableList("Combo3", listItems(LoopList), this);
    // Set before the change signal is connected below, so this first text is not sent back to the
    // form it came from.
    loops_->setEditText(qs(form_.loops));
    auto* appletFrame = named(new QGroupBox("Applet properties", this), "Frame3");
    auto* grid = new QGridLayout(appletFrame);
    // A caption takes the given grid column and its field the next one: column 2 puts the caption
    // in 2 and the field in 3.
    auto addField = [&](int row, int column, const char* caption, const char* labelName, QWidget* field) {
        auto* label = named(new QLabel(caption, this), labelName);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
    };
    addField(0, 0, "Applet Width:", "Label35", width_);
    addField(1, 0, "Applet Height:", "Label36", height_);
    addField(0, 2, "Background Color:", "Label28", backgroundColor_);
    grid->addWidget(select_, 0, 4);
    addField(1, 2, "Loop the animation:", "Label26", loops_);
    // Column 3 holds the background colour and the loop count, so those two fields take the spare
    // width.
    grid->setColumnStretch(3, 1);

    // The form receives the text on each change, exactly as typed. It is therefore up to date
    // whenever settings() is asked for, with no step that collects the fields first.
    connect(width_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.width = utf8(text); });
    connect(height_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.height = utf8(text); });
    connect(backgroundColor_, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.backgroundColor = utf8(text); });
    connect(loops_, &QComboBox::editTextChanged, this, [this](const QString& text) { form_.loops = utf8(text); });
    connect(select_, &SelectLabel::clicked, this, &AnimWindow::pickColor);
    return appletFrame;
}

QVBoxLayout* AnimWindow::makeButtonColumn() {
    auto* doneButton = makeDoneButton("Command2");
    auto* cancelButton = makeCancelButton("Command4");
    for (QPushButton* button : {doneButton, cancelButton}) button->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(doneButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    buttons->addWidget(makeHelpButton(this, "SSCommand5"), 0, Qt::AlignRight);
    return buttons;
}

QMenuBar* AnimWindow::makeMenuBar() {
    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu("&File");
    file->setObjectName("mnuFile");
    QAction* fileNew = menuEntry(file, "&New", "mnuFileNew");
    QAction* fileOpen = menuEntry(file, "&Open...", "mnuFileOpen");
    QAction* fileSave = menuEntry(file, "&Save...", "mnuFileSave");
    file->addSeparator();
    QAction* fileExit = menuEntry(file, "&Return to Main menu", "mnuFileExit");

    // The form does the work and the window then shows whatever it holds; if it changed nothing,
    // the redraw leaves the fields alone.
    connect(fileNew, &QAction::triggered, this, [this] {
        form_.fileNew(shell_.services());
        showForm();
    });
    connect(fileOpen, &QAction::triggered, this, [this] {
        form_.fileOpen(shell_.services());
        showForm();
    });
    connect(fileSave, &QAction::triggered, this, [this] { form_.fileSave(shell_.services()); });
    // The return unloads this window when the answer lets it: nothing of it is touched after.
    connect(fileExit, &QAction::triggered, this, [this] { form_.returnToMainMenu(shell_.services()); });
    return menuBar;
}

// Copies the form into the widgets and is the counterpart of the change handlers. A field set here
// fires its handler, which writes the same text back to the form; nothing calls showForm from
// there, so the exchange ends after one round.
void AnimWindow::showForm() {
    const auto update = [](QLineEdit* field, const std::string& text) {
        // A field that already shows the text is skipped, because setText would move the cursor to
        // the end and clear the undo history.
        if (field->text() != qs(text)) field->setText(qs(text));
    };
    update(width_, form_.width);
    update(height_, form_.height);
    update(backgroundColor_, form_.backgroundColor);
    if (loops_->currentText() != qs(form_.loops)) loops_->setEditText(qs(form_.loops));
    picker_->refresh();
    setProperties_->setEnabled(form_.setPropertiesEnabled);
}

void AnimWindow::openProperties() {
    // The form receives the message service along with the question, so a refusal needs no message
    // from this window.
    if (!form_.canOpenProperties(shell_.services().messages)) return;
    ImgPropsDialog dialog(shell_, form_.currentProperties(), this);
    // Only an accepted dialog is written back; after a cancel the form keeps the properties it
    // had.
    if (dialog.exec() != QDialog::Accepted) return;
    form_.setCurrentProperties(dialog.properties());
    showForm();
}

// The form runs the colour choice and keeps the result. Without a swatch in the form the label
// stays as it is, while the text field is brought up to date either way.
void AnimWindow::pickColor() {
    form_.pickColor(shell_.services().dialogs);
    if (form_.swatch) select_->showSwatch(*form_.swatch);
    showForm();
}

AnimationSettings AnimWindow::settings() const { return form_.settings(); }

// The form takes the record before the redraw; the other way round, the window would show the
// previous one.
void AnimWindow::showRecord(const AnimationSettings& settings) {
    form_.setSettings(settings);
    showForm();
}

void AnimWindow::onDone() { form_.done(shell_); }

// The form decides whether the window may close. When it may, the widgets are left alone, as there
// is nothing more to show.
bool AnimWindow::closeBoxAllows() {
    const bool allowed = form_.closeBox(shell_.services());
    if (!allowed) showForm();  // a save may have been cancelled half way; show what the form holds
    return allowed;
}

std::optional<std::string> AnimWindow::imagesFolder() const { return picker_->folder().directory(); }

}  // namespace quillon::gui
