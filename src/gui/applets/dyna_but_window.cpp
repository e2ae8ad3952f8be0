/*
 * Builds the dynamic button editor, with one frame of fields for each of the button's three
 * states, and offers the properties dialog as a companion window. Each state's form is made first,
 * the captions are brought to one width, and the forms then go into bold frames beside their
 * pictures. The properties dialog writes its results straight into props_, and settings() joins
 * them to the fields read from this window. All Browse buttons work through the same dialog_,
 * whose folder imagesFolder() reports.
 */
#include "gui/applets/dyna_but_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "core/codegen/choice_lists.h"
#include "gui/applets/applet_props_window.h"
#include "gui/applets/button_pictures.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/shared_fields.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

// A frame with a bold caption, the state's picture on the left and its fields on the right.
QGroupBox* stateFrame(const QString& caption, ButtonPicture picture, QFormLayout* fields, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    QFont bold = frame->font();
    bold.setBold(true);
    // A bold frame font sets the caption in bold but also passes down to child widgets that
    // haven't set a weight of their own.
    frame->setFont(bold);
    auto* image = new QLabel(frame);
    image->setPixmap(buttonStatePicture(picture));
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(image);
    // The form's widgets, made as children of the window, become children of the frame here. The
    // stretch of 1 gives the fields the spare width beside the picture.
    layout->addLayout(fields, 1);
    return frame;
}

// The same width for the captions of every form, so the fields of the frames line up.
void lineUpCaptions(std::initializer_list<QFormLayout*> forms) {
    std::vector<QWidget*> captions;
    // A row with no widget in its caption place is skipped.
    for (QFormLayout* form : forms)
        for (int row = 0; row < form->rowCount(); ++row)
            if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole); item && item->widget())
                captions.push_back(item->widget());
    int width = 0;
    for (QWidget* caption : captions) width = std::max(width, caption->sizeHint().width());
    // Every caption gets the widest hint as its minimum: hints of 90, 210 and 160 all become 210.
    for (QWidget* caption : captions) caption->setMinimumWidth(width);
}

}  // namespace

// The table is a static local, so the returned span stays valid after the call.
std::span<const CompanionWindow> DynaButWindow::companionWindows() {
    // Over the editor that opens it, so that closing it gives the editor back its input (also after
    // Edit applet, when the editor is no longer modal over the main window).
    static const CompanionWindow windows[]{
        {WindowId::AppletProps,
         [](EditorWindow* editor, Shell& shell, QWidget* parent) -> QDialog* {
             // The cast gives null both for no editor and for an editor of another kind. The
             // dialog then gets no state to share and opens over the given parent.
             auto* button = qobject_cast<DynaButWindow*>(editor);
             return new AppletPropsWindow(shell, button ? &button->props() : nullptr,
                                          button ? static_cast<QWidget*>(button) : parent);
         }},
    };
    return windows;
}

DynaButWindow::DynaButWindow(const EditorOf<ButtonSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    auto* intro = named(new QLabel("The Dynamic Button applet allows you to create buttons for your Web page which "
                                   "change and make sounds when the user moves the mouse pointer over them or clicks "
                                   "on them.",
                                   this),
                        "Label6");
    intro->setWordWrap(true);

    QFormLayout* normalForm = makeNormalForm();
    QFormLayout* overForm = makePointerOverForm();
    QFormLayout* clickForm = makeClickedForm();
    // This needs all three forms complete and their fonts set, since it measures the captions as
    // they are now.
    lineUpCaptions({normalForm, overForm, clickForm});

    auto* properties = named(new QPushButton("Applet/Text Properties", this), "Command6");
    properties->setAutoDefault(false);
    // The dialog is asked for by the id that companionWindows() lists, not created here.
    connect(properties, &QPushButton::clicked, this, [this] { shell_.openWindow(WindowId::AppletProps); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(stateFrame("Button properties when mouse pointer is not interacting with the button:",
                                 ButtonPicture::Normal, normalForm, this));
    layout->addWidget(stateFrame(
        "Button properties when mouse pointer is moved over the button:", ButtonPicture::PointerOver, overForm, this));
    layout->addWidget(stateFrame(
        "Button properties when mouse pointer is clicked on the button:", ButtonPicture::Clicked, clickForm, this));
    auto* buttons = makeButtonRow(makeHelpButton(this), {"Command18", "Command1"});
    // Index 1 makes this the second item in the row.
    buttons->insertWidget(1, properties);
    layout->addLayout(buttons);

    // Each picture or sound box is followed by its own Browse button. The chain goes by name, so
    // it comes after the forms and the button row have created everything it lists.
    setTabChain(
        this, {"Text2", "Command5", "Text5", "Text6", "Command9", "Text22", "Text28", "Command16", "Text23",
               "Command14", "Text24", "Text27", "Combo1", "Text29", "Command15", "Command6", "Command18", "Command1"});
    findChild<QWidget*>("Text2")->setFocus();
    setFixedSize(sizeHint().expandedTo(QSize(640, 0)));
}

// The state at rest has only a picture and a text; the other two add a sound, and the clicked one
// also an address and a frame to open it in.
QFormLayout* DynaButWindow::makeNormalForm() {
    auto* form = new QFormLayout;
    form->addRow(caption("Button Image:"), withBrowse(field("Text2"), "Command5", ImageFilter));
    form->addRow(caption("Text you wish to be on the button:"), field("Text5"));
    return form;
}

QFormLayout* DynaButWindow::makePointerOverForm() {
    auto* form = new QFormLayout;
    form->addRow(caption("Button Image:"), withBrowse(field("Text6"), "Command9", ImageFilter));
    form->addRow(caption("Text you wish to be on the button:"), field("Text22"));
    form->addRow(caption("Play this sound:"), withBrowse(field("Text28"), "Command16", SoundFilter));
    return form;
}

QFormLayout* DynaButWindow::makeClickedForm() {
    auto* form = new QFormLayout;
    form->addRow(caption("Button Image:"), withBrowse(field("Text23"), "Command14", ImageFilter));
    form->addRow(caption("Text you wish to be on the button:"), field("Text24"));
    form->addRow(caption("Go to this URL when button is clicked:"), field("Text27"));
    auto* target = makeEditableList("Combo1", listItems(TargetList), this);
    // This list doesn't come from field(), so its weight is set here; otherwise it would turn bold
    // with the frame.
    target->setFont(normalFont());
    form->addRow(caption("Name of Frame to target:"), target);
    form->addRow(caption("Play this sound:"), withBrowse(field("Text29"), "Command15", SoundFilter));
    return form;
}

QFont DynaButWindow::normalFont() const {
    QFont normal = font();
    // Setting the weight matters even if the window's font isn't bold: it marks the weight as
    // chosen, so the frame's bold isn't inherited over it.
    normal.setBold(false);
    return normal;
}

QLabel* DynaButWindow::caption(const char* text) {
    // The field captions keep the normal weight inside the bold frames.
    auto* label = new QLabel(text, this);
    label->setFont(normalFont());
    return label;
}

QLineEdit* DynaButWindow::field(const char* objectName) {
    auto* edit = named(new QLineEdit(this), objectName);
    edit->setFont(normalFont());
    return edit;
}

QHBoxLayout* DynaButWindow::withBrowse(QLineEdit* edit, const char* buttonName, std::string_view filter) {
    auto* browse = named(new QPushButton("&Browse...", this), buttonName);
    browse->setFont(normalFont());
    // A push button in a dialog is auto-default unless told otherwise, and could then answer
    // Return typed in a text box.
    browse->setAutoDefault(false);
    // The box pointer and the filter view are copied into the handler, but the filter's characters
    // are not; they must last as long as the button.
    connect(browse, &QPushButton::clicked, this, [this, edit, filter] {
        browseInto(edit, filter, dialog_, shell_.services().dialogs, RememberFile::Forget);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(browse);
    return row;
}

ButtonSettings DynaButWindow::settings() const {
    ButtonSettings s = readFields(this, definition_.fields());
    // The dialog changes props_ only on OK, so edits still open there aren't included. Before the
    // first OK these are the results a new ButtonPropsState starts with.
    s.appletProps = props_.results;
    return s;
}

}  // namespace quillon::gui
