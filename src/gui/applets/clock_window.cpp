/*
 * Builds the clock editor's window from a title row and four frames, and shows or hides the
 * timezone box as the choice of timezone changes. The constructor makes the two lists first, then
 * calls the frame builders, which place those lists and create the remaining boxes. Widgets are
 * named as they are made, and the Tab order and first focus find them by those names, so both
 * steps come after the builders. showTimezoneField() runs once at the end of construction and
 * again on each click of a timezone option.
 */
#include "gui/applets/clock_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/codegen/applet_tag.h"
#include "core/codegen/choice_lists.h"
#include "gui/codegen/color_field.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/shared_fields.h"
#include "gui/desktop/pictures.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

ClockWindow::ClockWindow(const EditorOf<ClockSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    QHBoxLayout* titleRow = makeTitleRow();

    // The lists fill in this order: fonts, then background colours.
    fontName_ = makeEditableList("Combo1", listItems(FontList), this);
    backgroundColor_ = makeEditableList("Combo4", listItems(ColorList), this);

    auto* frames = new QGridLayout;
    // makeAppletFrame() places backgroundColor_ and makeTextFrame() places fontName_; neither
    // pointer is set before the lists above are made, so these calls can't move ahead of them.
    frames->addWidget(makeAppletFrame(), 0, 0);
    frames->addWidget(makeTextFrame(), 0, 1);
    frames->addWidget(makeClockTypeFrame(), 1, 0);
    frames->addWidget(makeTimezoneFrame(), 1, 1);
    frames->setColumnStretch(0, 1);
    frames->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addLayout(frames);
    layout->addLayout(makeButtonRow(makeHelpButton(this)));

    // The lists were made first to fill them in their order; the focus moves in reading order.
    setTabChain(this, {"Label5", "Text1", "Text2", "Combo4", "Label4", "Combo1", "Text19", "Text3", "Option1", "Check1",
                       "Option2", "Check2", "Check3", "Option3", "Text4", "Option4"});
    // The lookup relies on the name that makeAppletFrame() gives the width box; a rename has to be
    // made in both places and in the chain above.
    findChild<QWidget*>("Text1")->setFocus();

    // Construction sends no click, so the first state is set by hand, once makeTimezoneFrame() has
    // set the caption and box pointers.
    showTimezoneField();
    // A hidden timezone box still counts in this hint because it retains its size, so the fixed
    // window has room when it appears.
    setFixedSize(sizeHint().expandedTo(QSize(720, 0)));
}

QHBoxLayout* ClockWindow::makeTitleRow() {
    // The title: a clock and the word CLOCK, which takes a colour when clicked.
    auto* picture = named(new QLabel(this), "Picture1");
    picture->setPixmap(editorIcon(WindowClock).pixmap(56, 56));
    title_ = new SelectLabel("Label5", this);
    title_->setText("CLOCK");
    title_->setFrameShape(QFrame::NoFrame);
    title_->setToolTip("Click to colour the title");
    QFont titleFont = title_->font();
    // The title follows the label's own font: 10 points become 26.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.6);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    // The size hint depends on the font, so it is taken after the bold, enlarged font is set; 24
    // pixels are added to it.
    title_->setMinimumWidth(title_->sizeHint().width() + 24);
    wireColorSelect(title_, dialog_, shell_.services().dialogs);

    // Equal stretches on both sides keep the picture and the title centred.
    auto* titleRow = new QHBoxLayout;
    titleRow->addStretch();
    titleRow->addWidget(picture);
    titleRow->addWidget(title_);
    titleRow->addStretch();
    return titleRow;
}

QGroupBox* ClockWindow::makeAppletFrame() {
    // These boxes start as children of the window and move into the frame when the form takes
    // them. findChild() searches all levels, so their names still work from the window.
    auto* width = named(new QLineEdit(this), "Text1");
    auto* height = named(new QLineEdit(this), "Text2");
    select_ = new SelectLabel("Label4", this);
    wireColorSelect(select_, backgroundColor_, dialog_, shell_.services().dialogs);

    auto* appletFrame = new QGroupBox("Applet Properties", this);
    auto* appletForm = new QFormLayout(appletFrame);
    appletForm->addRow("Applet Width:", width);
    appletForm->addRow("Applet Height:", height);
    appletForm->addRow("Backgroud Color:", colorRow(backgroundColor_, select_));
    return appletFrame;
}

QGroupBox* ClockWindow::makeTextFrame() {
    auto* fontSize = named(new QLineEdit(this), "Text19");
    auto* trailingText = named(new QLineEdit(this), "Text3");

    auto* textFrame = new QGroupBox("Text Properties", this);
    auto* textForm = new QFormLayout(textFrame);
    textForm->addRow("Font:", fontName_);
    textForm->addRow("Font Size(pt):", fontSize);
    textForm->addRow("Text to follow the clock:", trailingText);
    return textFrame;
}

QGroupBox* ClockWindow::makeClockTypeFrame() {
    auto* clockType = new QGroupBox("Clock type", this);
    // Radio buttons exclude one another among children of the same parent. Giving this pair its
    // own frame as parent keeps it apart from the timezone pair; under one shared parent, choosing
    // a clock type would clear the timezone choice.
    auto* hours24 = named(new QRadioButton("24 hour clock", clockType), "Option1");
    auto* hours12 = named(new QRadioButton("12 hour clock", clockType), "Option2");
    auto* seconds = named(new QCheckBox("Show seconds", clockType), "Check1");
    auto* amPm = named(new QCheckBox("Show am/pm", clockType), "Check2");
    auto* date = named(new QCheckBox("Show date", clockType), "Check3");
    auto* clockTypeLayout = new QGridLayout(clockType);
    // Seconds stands beside the 24 hour option and am/pm beside the 12 hour one, with the date
    // alone in the third row.
    clockTypeLayout->addWidget(hours24, 0, 0);
    clockTypeLayout->addWidget(seconds, 0, 1);
    clockTypeLayout->addWidget(hours12, 1, 0);
    clockTypeLayout->addWidget(amPm, 1, 1);
    clockTypeLayout->addWidget(date, 2, 1);
    clockTypeLayout->setColumnStretch(1, 1);
    return clockType;
}

QGroupBox* ClockWindow::makeTimezoneFrame() {
    auto* timezoneFrame = new QGroupBox("Timezone", this);
    auto* authorZone =
        named(new QRadioButton("Time is displayed in your Timezone to all users viewing your page", timezoneFrame),
              "Option3");
    auto* readerZone = named(new QRadioButton("Time is displayed in the user's Timezone", timezoneFrame), "Option4");
    timezoneCaption_ = named(new QLabel("Your Timezone (for example, enter -5 for GMT-5):", timezoneFrame), "Label6");
    timezone_ = named(new QLineEdit(timezoneFrame), "Text4");
    timezone_->setMaximumWidth(80);
    auto* timezoneRow = new QHBoxLayout;
    // The left margin of 24 sets the timezone row in under the option it belongs to.
    timezoneRow->setContentsMargins(24, 0, 0, 0);
    timezoneRow->addWidget(timezoneCaption_);
    timezoneRow->addWidget(timezone_);
    timezoneRow->addStretch();
    auto* timezoneLayout = new QVBoxLayout(timezoneFrame);
    timezoneLayout->addWidget(authorZone);
    timezoneLayout->addLayout(timezoneRow);
    timezoneLayout->addWidget(readerZone);
    timezoneLayout->addStretch();
    // Hiding the box must not move the frames around it.
    QSizePolicy keepRoom = timezone_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    timezone_->setSizePolicy(keepRoom);
    // sizePolicy() returns a copy, so the caption's own policy is fetched afresh; reusing the
    // box's would give the label the sizing of a text box.
    keepRoom = timezoneCaption_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    timezoneCaption_->setSizePolicy(keepRoom);
    // clicked comes after the option has changed, so settings() already sees the new choice. It
    // isn't sent by setChecked(); code that sets these options itself has to call
    // showTimezoneField() afterwards.
    connect(authorZone, &QRadioButton::clicked, this, &ClockWindow::showTimezoneField);
    connect(readerZone, &QRadioButton::clicked, this, &ClockWindow::showTimezoneField);
    return timezoneFrame;
}

void ClockWindow::showTimezoneField() {
    // The choice is read back from the window's fields, not from the button that sent the click.
    // With Option4 chosen, timezoneFieldShown() gives false and the caption and box disappear
    // together.
    const bool shown = timezoneFieldShown(settings());
    timezoneCaption_->setVisible(shown);
    timezone_->setVisible(shown);
}

}  // namespace quillon::gui
