/*
 * Builds the editor window of the typewriter applet as three frames, with the help text under the
 * two property frames. The constructor creates the lists first, lets the frame builders create the
 * other controls and lay everything out, and only then sets the tab order and the hover help,
 * which both need finished controls. Object names tie the parts together: the help table and the
 * lookup of the Browse button find their controls by name. Both colour labels and the Browse
 * button work through the one dialog_ member. Pointer events of the watched controls arrive in
 * eventFilter, which writes the matching text into help_.
 */
#include "gui/applets/typer_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/codegen/applet_tag.h"
#include "gui/codegen/color_field.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/shared_fields.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

// The stretch of 1 gives the field all spare width, while the widget beside it keeps its own size.
// The layout has no parent yet; the form it is added to takes it over.
QHBoxLayout* row(QWidget* field, QWidget* beside) {
    auto* layout = new QHBoxLayout;
    layout->addWidget(field, 1);
    layout->addWidget(beside);
    return layout;
}

}  // namespace

TyperWindow::TyperWindow(const EditorOf<TypewriterSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    auto* intro = named(new QLabel("The Typewriter Text applet allows you to scroll text as if it were being typed "
                                   "by a typewriter - one letter at a time.",
                                   this),
                        "Label7");
    intro->setWordWrap(true);

    // The lists fill in this order: fonts, background colours, text colours, loop counts.
    fontName_ = makeEditableList("Combo1", listItems(FontList), this);
    backgroundColor_ = makeEditableList("Combo4", listItems(ColorList), this);
    textColor_ = makeEditableList("Combo6", listItems(ColorList), this);
    loops_ = makeEditableList("Combo7", listItems(LoopList), this);

    auto* frames = new QGridLayout;
    // The frame builders put the four lists into their forms and wire the colour labels to them.
    // The member pointers have no initial value, so the lists must be created before these calls.
    frames->addWidget(makeTextFrame(), 0, 0);
    frames->addWidget(makeAppletFrame(), 0, 1);
    frames->addWidget(makeHelpFrame(), 1, 0, 1, 2);
    frames->setColumnStretch(0, 1);
    frames->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(frames);
    layout->addLayout(makeButtonRow(makeHelpButton(this)));

    // The lists were made first to fill them in their order; the focus moves in reading order.
    QWidget* const readingOrder[] = {text_,
                                     fontName_,
                                     fontSize_,
                                     bold_,
                                     italic_,
                                     textColor_,
                                     textColorSelect_,
                                     backgroundImage_,
                                     findChild<QWidget*>("Command12"),
                                     backgroundColor_,
                                     backgroundColorSelect_,
                                     loops_,
                                     width_,
                                     height_,
                                     speed_};
    // The chain needs every control to exist, so it follows the frames. The Browse button has no
    // member of its own and is found by its object name.
    setTabChain(readingOrder);
    text_->setFocus();

    // Must follow makeHelpFrame: the filter writes to help_ as soon as a watched control sends an
    // event.
    watchForHelp();
    // The width is at least 760 and the height is whatever the layout asks for: a hint of 700 by
    // 520 becomes 760 by 520.
    setFixedSize(sizeHint().expandedTo(QSize(760, 0)));
}

// Controls start as children of the window; adding them to the form moves them under the group
// box, which then owns them. They stay descendants of the window, so findChild still reaches them.
QGroupBox* TyperWindow::makeTextFrame() {
    text_ = named(new QPlainTextEdit(this), "Text16");
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would type a tab character here and the tab chain would stop at its first
    // control.
    text_->setTabChangesFocus(true);
    text_->setFixedHeight(84);
    fontSize_ = named(new QLineEdit(this), "Text19");
    bold_ = named(new QCheckBox("Bold", this), "Check1");
    italic_ = named(new QCheckBox("Italic", this), "Check2");
    textColorSelect_ = new SelectLabel("Label1", this);
    wireColorSelect(textColorSelect_, textColor_, dialog_, shell_.services().dialogs);

    auto* textFrame = new QGroupBox("Text Properties", this);
    auto* textForm = new QFormLayout(textFrame);
    textForm->addRow(new QLabel("Input the text you wish to scroll:", this));
    textForm->addRow(text_);
    textForm->addRow("Font:", fontName_);
    textForm->addRow("Font Size (points):", fontSize_);
    auto* styles = new QHBoxLayout;
    styles->addWidget(bold_);
    styles->addWidget(italic_);
    styles->addStretch();
    textForm->addRow(styles);
    textForm->addRow(named(new QLabel("Text Color:", this), "Label31"), colorRow(textColor_, textColorSelect_));
    return textFrame;
}

QGroupBox* TyperWindow::makeAppletFrame() {
    backgroundImage_ = named(new QLineEdit(this), "Text17");
    auto* browse = named(new QPushButton("&Browse...", this), "Command12");
    // In a dialog, Enter pressed in a field can trigger an auto-default button; this keeps Enter
    // from opening the file dialog.
    browse->setAutoDefault(false);
    width_ = named(new QLineEdit(this), "Text13");
    height_ = named(new QLineEdit(this), "Text12");
    speed_ = named(new QLineEdit(this), "Text18");
    backgroundColorSelect_ = new SelectLabel("Label2", this);
    wireColorSelect(backgroundColorSelect_, backgroundColor_, dialog_, shell_.services().dialogs);
    connect(browse, &QPushButton::clicked, this,
            [this] { browseInto(backgroundImage_, ImageFilter, dialog_, shell_.services().dialogs); });

    auto* appletFrame = new QGroupBox("Applet Properties", this);
    auto* appletForm = new QFormLayout(appletFrame);
    appletForm->addRow("Backgroud Image:", row(backgroundImage_, browse));
    appletForm->addRow(named(new QLabel("Backgroud Color:", this), "Label28"),
                       colorRow(backgroundColor_, backgroundColorSelect_));
    appletForm->addRow(named(new QLabel("Loop the animation:", this), "Label33"), loops_);
    appletForm->addRow("Applet Width (pixels):", width_);
    appletForm->addRow("Applet Height (pixels):", height_);
    appletForm->addRow("Speed of Typing (1 to 2500):", speed_);
    return appletFrame;
}

QGroupBox* TyperWindow::makeHelpFrame() {
    help_ = named(new QLabel(this), "Label34");
    help_->setWordWrap(true);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label is still empty when the constructor fixes the window's size, so the room for three
    // lines is reserved here. With a line spacing of 16 that is 48 pixels.
    help_->setMinimumHeight(3 * fontMetrics().lineSpacing());
    auto* helpFrame = new QGroupBox("Help", this);
    auto* helpLayout = new QVBoxLayout(helpFrame);
    helpLayout->addWidget(help_);
    return helpFrame;
}

void TyperWindow::watchForHelp() {
    for (const HoverHelp& entry : TypewriterHelpTexts) {
        auto* control = findChild<QWidget*>(qs(entry.control));
        Q_ASSERT_X(control, "TyperWindow", "a control of the help table is missing");
        // The assertion stops only debug builds; otherwise an entry without a control is skipped
        // and the rest still get their help.
        if (!control) continue;
        // Without tracking, a widget gets move events only while a mouse button is held down.
        control->setMouseTracking(true);
        control->installEventFilter(this);
        // A multi-line box gets its pointer events in its viewport.
        if (auto* box = qobject_cast<QAbstractScrollArea*>(control)) {
            box->viewport()->setMouseTracking(true);
            box->viewport()->installEventFilter(this);
        }
    }
}

bool TyperWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // A viewport's name is not in the help table, so its scroll area stands in for it.
        QObject* control = qobject_cast<QAbstractScrollArea*>(watched->parent()) ? watched->parent() : watched;
        for (const HoverHelp& entry : TypewriterHelpTexts)
            if (control->objectName() == qs(entry.control)) help_->setText(qs(entry.text));
    }
    // The event is passed on whether or not a text was shown, so the controls keep their normal
    // behaviour. Nothing here clears help_: the last text stays until another listed control is
    // entered.
    return EditorWindow::eventFilter(watched, event);
}

}  // namespace quillon::gui
