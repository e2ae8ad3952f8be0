/*
 * Builds a dialog for applet size, text style and button colours, and carries its fields to and
 * from a ButtonPropsState. The constructor picks the state to work on, makes and names the boxes,
 * lays them out and fills them from the accepted fields. OK reads the boxes through the same
 * buttonPropsFields() table that filled them and hands the result to applyButtonProps(). No member
 * points to a box, so later reads go through the window and that table.
 */
#include "gui/applets/applet_props_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/codegen/applet_tag.h"
#include "core/codegen/choice_lists.h"
#include "gui/codegen/color_field.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/shared_fields.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

// A list the author can only choose from, nothing chosen.
QComboBox* makePickOnlyList(const char* objectName, const QStringList& items, QWidget* parent) {
    auto* list = named(new QComboBox(parent), objectName);
    list->addItems(items);
    // Adding items to an empty combo box makes Qt select the first one, so the selection is
    // cleared after the items are in.
    list->setCurrentIndex(-1);
    return list;
}

// Both labels use the main window's dialog object, shared with the other windows.
QHBoxLayout* withSelect(QComboBox* field, SelectLabel* select, Shell& shell) {
    wireColorSelect(select, field, shell.commonDialog(), shell.services().dialogs);
    return colorRow(field, select);
}

}  // namespace

// Both arms of the conditional are objects of one type, so state_ refers to the editor's state
// itself, not to a copy. That state must therefore outlive the dialog.
AppletPropsWindow::AppletPropsWindow(Shell& shell, ButtonPropsState* editorState, QWidget* parent)
    : ShellDialog(WindowId::AppletProps, shell, "Applet Properties", parent),
      state_(editorState ? *editorState : ownState_) {
    // The lists fill in this order: button background, text colour, the two alignments, fonts.
    auto* backgroundColor = makeEditableList("Combo1", listItems(ColorList), this);
    auto* textColor = makeEditableList("Combo2", listItems(ColorList), this);
    auto* horizontal = makePickOnlyList("Combo3", listItems(HorizontalAlignList), this);
    auto* vertical = makePickOnlyList("Combo4", listItems(VerticalAlignList), this);
    auto* fontName = makeEditableList("Combo5", listItems(FontList), this);
    auto* width = named(new QLineEdit(this), "Text26");
    auto* height = named(new QLineEdit(this), "Text25");
    auto* fontSize = named(new QLineEdit(this), "Text3");
    auto* highlight = named(new QLineEdit(this), "Text30");

    auto* appletFrame = new QGroupBox("Applet", this);
    auto* appletForm = new QFormLayout(appletFrame);
    appletForm->addRow("Applet Width:", width);
    appletForm->addRow("Applet Height:", height);

    auto* textFrame = new QGroupBox("Text", this);
    auto* textForm = new QFormLayout(textFrame);
    textForm->addRow("Font:", fontName);
    textForm->addRow("Font Size:", fontSize);
    auto* textColorSelect = new SelectLabel("Label3", this);
    textForm->addRow("Text Color:", withSelect(textColor, textColorSelect, shell_));
    textForm->addRow("Horizontal Alignment:", horizontal);
    textForm->addRow("Vertical Alignment:", vertical);

    auto* buttonFrame = new QGroupBox("Button", this);
    auto* buttonForm = new QFormLayout(buttonFrame);
    auto* backgroundColorSelect = new SelectLabel("Label5", this);
    buttonForm->addRow("Backgroud Color:", withSelect(backgroundColor, backgroundColorSelect, shell_));
    buttonForm->addRow("3D Highlight:", highlight);

    auto* ok = named(new QPushButton("&OK", this), "Command1");
    auto* cancel = named(new QPushButton("&Cancel", this), "Command2");
    // Return in any box accepts the dialog, as in the program's other dialogs.
    ok->setDefault(true);
    // A focused auto-default button takes Return for itself; with this off, OK stays the default
    // even while Cancel has the focus.
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &AppletPropsWindow::ok);
    // Edits live only in the boxes until OK, so leaving this way keeps state_ as it was.
    connect(cancel, &QPushButton::clicked, this, [this] { unload(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeHelpButton(this));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(appletFrame);
    layout->addWidget(textFrame);
    layout->addWidget(buttonFrame);
    layout->addLayout(buttons);

    // The lists were created before the text boxes, so Tab would otherwise start at the button
    // background, which stands near the bottom.
    QWidget* const readingOrder[] = {width,           height,     fontName, fontSize,        textColor,
                                     textColorSelect, horizontal, vertical, backgroundColor, backgroundColorSelect,
                                     highlight,       ok,         cancel};
    setTabChain(readingOrder);
    // The fields of the last OK for this button editor (empty the first time).
    showFields(this, buttonPropsFields(), state_.accepted);
    width->setFocus();
    // Only the width has a minimum: a hint of 380 by 500 becomes 420 by 500, and one of 460 by 500
    // stays.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

ButtonPropsSettings AppletPropsWindow::settings() const { return readFields(this, buttonPropsFields()); }

void AppletPropsWindow::ok() {
    // The boxes are read before unload(), because settings() takes its values from them and not
    // from state_.
    applyButtonProps(settings(), state_);
    unload();
}

}  // namespace quillon::gui
