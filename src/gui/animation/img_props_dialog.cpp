/*
 * Edits one image's pause, transition, link and sound in an ImagePropertiesForm that holds the
 * values while the dialog is open. Text changes go from the boxes into the form through their
 * signals. Ticking the check box, picking a transition or browsing for a sound changes the form
 * and then calls showForm, which writes the form back to the widgets with the boxes' signals
 * blocked. The frames create those widgets, so they must be built before showForm first runs. OK
 * just accepts; the result is read from the form through properties.
 */
#include "gui/animation/img_props_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/codegen/field_binder.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

QLabel* picture(const char* objectName, QStyle::StandardPixmap icon, QWidget* parent) {
    auto* label = named(new QLabel(parent), objectName);
    label->setPixmap(parent->style()->standardIcon(icon).pixmap(24, 24));
    // A fixed size keeps the text columns of the frames aligned even where the style gives a
    // smaller icon or none.
    label->setFixedSize(28, 28);
    return label;
}

QStringList toList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) list << qs(item);
    return list;
}

}  // namespace

ImgPropsDialog::ImgPropsDialog(Shell& shell, const ImageProperties& row, QWidget* parent)
    : ShellDialog(WindowId::ImgProps, shell, "Image Properties", parent), form_(row) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makePausesFrame());
    layout->addWidget(makeTransitionsFrame());
    layout->addWidget(makeUrlFrame());
    layout->addWidget(makeSoundsFrame());
    layout->addLayout(makeOkCancelRow());

    // These are the object names given in the methods below, so a renamed widget has to be renamed
    // here too. The help button, SSCommand1, is not part of the chain.
    setTabChain(this, {"Text1", "Check1", "Combo3", "Combo1", "Text2", "Text3", "Command3", "Command1", "Command2"});

    showForm();
    wireNumberCheck(this, "Text1", PauseRule, shell_.services().messages);
    // Measured once the form's texts are in place. A hint of 430 by 520 would give 460 by 520,
    // since a height of 0 never raises the hinted one.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
}

QGroupBox* ImgPropsDialog::makePausesFrame() {
    pause_ = named(new QLineEdit(this), "Text1");
    untilClick_ = named(new QCheckBox("Pause until user clicks mouse on image", this), "Check1");
    auto* pauses = named(new QGroupBox("Pauses", this), "Frame4");
    auto* pauseGrid = new QGridLayout(pauses);
    auto* pauseLabel = named(new QLabel("Pause after image is loaded (ms):", this), "Label1");
    pauseLabel->setBuddy(pause_);
    pauseGrid->addWidget(pauseLabel, 0, 0);
    pause_->setFixedWidth(90);
    pauseGrid->addWidget(pause_, 0, 1);
    pauseGrid->addWidget(named(new QLabel("Default is 100 ms.", this), "Label7"), 0, 2);
    pauseGrid->addWidget(untilClick_, 1, 0, 1, 3);
    pauseGrid->setColumnStretch(2, 1);

    connect(pause_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.pause = utf8(text); });
    // clicked comes from the user and not from setChecked, so showForm can set the tick without
    // starting this again; that is why the check box needs no signal blocker there.
    connect(untilClick_, &QCheckBox::clicked, this, [this](bool ticked) {
        form_.setPauseUntilClick(ticked);
        // Shows what the form made of the tick, including whether the pause box is enabled.
        showForm();
    });
    return pauses;
}

QGroupBox* ImgPropsDialog::makeTransitionsFrame() {
    transition_ = makeEditableList("Combo3", toList(form_.transitionItems), this);
    // Starts without items: they depend on the transition, and showForm fills them in from the
    // form.
    direction_ = makeEditableList("Combo1", {}, this);
    directionLabel_ = named(new QLabel(this), "Label6");
    directionLabel_->setBuddy(direction_);
    description_ = named(new QLabel(this), "Label5");
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for two lines plus 4 pixels, so 34 pixels at a line spacing of 15. The dialog's size is
    // fixed once, and a later transition may have a longer description than the first.
    description_->setMinimumHeight(2 * description_->fontMetrics().lineSpacing() + 4);
    auto* transitions = named(new QGroupBox("Transitions", this), "Frame1");
    auto* transitionGrid = new QGridLayout(transitions);
    auto* transitionLabel = named(new QLabel("Transition to next image:", this), "Label2");
    transitionLabel->setBuddy(transition_);
    transitionGrid->addWidget(picture("Picture3", QStyle::SP_MediaSeekForward, this), 0, 0, 2, 1, Qt::AlignTop);
    transitionGrid->addWidget(transitionLabel, 0, 1);
    transitionGrid->addWidget(transition_, 0, 2);
    transitionGrid->addWidget(directionLabel_, 1, 1);
    transitionGrid->addWidget(direction_, 1, 2);
    transitionGrid->addWidget(description_, 2, 1, 1, 2);
    transitionGrid->setColumnStretch(2, 1);

    // Picking an item lets the form work out the directions, label and description that go with
    // it, so showForm must follow. Typed text is just stored by the editTextChanged connection
    // below and leaves the direction list alone.
    connect(transition_, &QComboBox::activated, this, [this](int index) {
        form_.chooseTransition(utf8(transition_->itemText(index)));
        showForm();
    });
    connect(transition_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { form_.transition = utf8(text); });
    connect(direction_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { form_.direction = utf8(text); });
    return transitions;
}

QGroupBox* ImgPropsDialog::makeUrlFrame() {
    // This text does not reach the form, since textChanged is connected further down; showForm
    // replaces it wherever form_.url differs.
    url_ = named(new QLineEdit("http://", this), "Text2");
    auto* urlFrame = named(new QGroupBox("URL", this), "Frame2");
    auto* urlGrid = new QGridLayout(urlFrame);
    auto* urlLabel = named(new QLabel("Type URL to link this image to:", this), "Label3");
    urlLabel->setBuddy(url_);
    urlGrid->addWidget(picture("Picture1", QStyle::SP_DriveNetIcon, this), 0, 0, 2, 1, Qt::AlignTop);
    urlGrid->addWidget(urlLabel, 0, 1);
    urlGrid->addWidget(url_, 1, 1);

    connect(url_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.url = utf8(text); });
    return urlFrame;
}

QGroupBox* ImgPropsDialog::makeSoundsFrame() {
    sound_ = named(new QLineEdit(this), "Text3");
    auto* browse = named(new QPushButton("&Browse...", this), "Command3");
    // Buttons in a dialog are auto-default unless told otherwise, and a focused one would then
    // take Enter from OK. Cancel is set the same way.
    browse->setAutoDefault(false);
    auto* sounds = named(new QGroupBox("Sounds", this), "Frame3");
    auto* soundGrid = new QGridLayout(sounds);
    auto* soundLabel = named(new QLabel("Enter sound file to play when image loads:", this), "Label4");
    soundLabel->setBuddy(sound_);
    soundGrid->addWidget(picture("Picture2", QStyle::SP_MediaVolume, this), 0, 0, 2, 1, Qt::AlignTop);
    soundGrid->addWidget(soundLabel, 0, 1, 1, 2);
    soundGrid->addWidget(sound_, 1, 1);
    soundGrid->addWidget(browse, 1, 2);

    connect(sound_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.sound = utf8(text); });
    connect(browse, &QPushButton::clicked, this, [this] {
        form_.browseForSound(dialog_, shell_.services().dialogs);
        showForm();
    });
    return sounds;
}

QHBoxLayout* ImgPropsDialog::makeOkCancelRow() {
    auto* ok = named(new QPushButton("&OK", this), "Command1");
    ok->setDefault(true);
    auto* cancel = named(new QPushButton("&Cancel", this), "Command2");
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeHelpButton(this, "SSCommand1"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ImgPropsDialog::reject);
    return buttons;
}

// Calls QDialog's version directly, past any override in ShellDialog, and leaves the form
// untouched.
void ImgPropsDialog::reject() { QDialog::reject(); }

void ImgPropsDialog::showForm() {
    // Without these, each write below would be stored back into the form halfway through. Clearing
    // the direction list, for one, would set form_.direction to an empty text before it is written
    // to the box. The signals come back when the method returns.
    const QSignalBlocker blockPause(pause_), blockTransition(transition_), blockDirection(direction_), blockUrl(url_),
        blockSound(sound_);
    // Writing only a changed text leaves the caret where the user had it.
    if (pause_->text() != qs(form_.pause)) pause_->setText(qs(form_.pause));
    pause_->setEnabled(form_.pauseEnabled);
    untilClick_->setChecked(form_.pauseUntilClick);
    if (transition_->currentText() != qs(form_.transition)) transition_->setEditText(qs(form_.transition));
    const QStringList directions = toList(form_.directionItems);
    QStringList shown;
    for (int i = 0; i < direction_->count(); ++i) shown << direction_->itemText(i);
    // The list is rebuilt only if its items differ from the form's, compared in order.
    if (shown != directions) {
        direction_->clear();
        direction_->addItems(directions);
    }
    // Adding items to an empty box selects the first one, so the selection is removed. This also
    // empties the edit text, so it must come before setEditText.
    direction_->setCurrentIndex(-1);
    direction_->setEditText(qs(form_.direction));
    direction_->setEnabled(form_.directionEnabled);
    directionLabel_->setText(qs(form_.directionLabel));
    description_->setText(qs(form_.description));
    if (url_->text() != qs(form_.url)) url_->setText(qs(form_.url));
    if (sound_->text() != qs(form_.sound)) sound_->setText(qs(form_.sound));
}

}  // namespace quillon::gui
