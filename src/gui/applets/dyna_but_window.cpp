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
#include "gui/applets/button_pictures.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/shared_fields.h"
#include "gui/shell/qt_services.h"
#include "gui/shell/widgets.h"

namespace quillon::gui {

namespace {

// A frame with a bold caption, the state's picture on the left and its fields on the right.
QGroupBox* stateFrame(const QString& caption, ButtonPicture picture, QFormLayout* fields, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    auto* image = new QLabel(frame);
    image->setPixmap(buttonStatePicture(picture));
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(image);
    layout->addLayout(fields, 1);
    return frame;
}

}  // namespace

DynaButWindow::DynaButWindow(const EditorOf<ButtonSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    // The load step: until the dialog is confirmed anew, Done asks for it.
    buttonEditorLoaded(shell_.state());

    auto* intro = named(new QLabel("The Dynamic Button applet allows you to create buttons for your Web page which "
                                   "change and make sounds when the user moves the mouse pointer over them or clicks "
                                   "on them.",
                                   this),
                        "Label6");
    intro->setWordWrap(true);

    // The field captions keep the normal weight inside the bold frames.
    std::vector<QLabel*> captions;
    auto caption = [this, &captions](const char* text) {
        auto* label = new QLabel(text, this);
        QFont normal = label->font();
        normal.setBold(false);
        label->setFont(normal);
        captions.push_back(label);
        return label;
    };
    QFont normal = font();
    normal.setBold(false);
    auto field = [this, &normal](const char* name) {
        auto* edit = named(new QLineEdit(this), name);
        edit->setFont(normal);
        return edit;
    };
    std::vector<QWidget*> readingOrder;
    auto withBrowse = [&](QLineEdit* edit, const char* buttonName, std::string_view filter) {
        auto* browse = named(new QPushButton("&Browse...", this), buttonName);
        browse->setFont(normal);
        browse->setAutoDefault(false);
        connect(browse, &QPushButton::clicked, this, [this, edit, filter] {
            browseInto(edit, filter, dialog_, shell_.services().dialogs, RememberFile::Forget);
        });
        readingOrder.push_back(edit);
        readingOrder.push_back(browse);
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(browse);
        return row;
    };
    auto plain = [&](QWidget* widget) {
        readingOrder.push_back(widget);
        return widget;
    };

    auto* normalForm = new QFormLayout;
    normalForm->addRow(caption("Button Image:"), withBrowse(field("Text2"), "Command5", ImageFilter));
    normalForm->addRow(caption("Text you wish to be on the button:"), plain(field("Text5")));

    auto* overForm = new QFormLayout;
    overForm->addRow(caption("Button Image:"), withBrowse(field("Text6"), "Command9", ImageFilter));
    overForm->addRow(caption("Text you wish to be on the button:"), plain(field("Text22")));
    overForm->addRow(caption("Play this sound:"), withBrowse(field("Text28"), "Command16", SoundFilter));

    auto* target = makeEditableList("Combo1", listItems(TargetList), this);
    target->setFont(normal);
    auto* clickForm = new QFormLayout;
    clickForm->addRow(caption("Button Image:"), withBrowse(field("Text23"), "Command14", ImageFilter));
    clickForm->addRow(caption("Text you wish to be on the button:"), plain(field("Text24")));
    clickForm->addRow(caption("Go to this URL when button is clicked:"), plain(field("Text27")));
    clickForm->addRow(caption("Name of Frame to target:"), plain(target));
    clickForm->addRow(caption("Play this sound:"), withBrowse(field("Text29"), "Command15", SoundFilter));

    // One caption column across the three frames, so the fields line up.
    int captionWidth = 0;
    for (QLabel* label : captions) captionWidth = std::max(captionWidth, label->sizeHint().width());
    for (QLabel* label : captions) label->setMinimumWidth(captionWidth);

    auto* properties = named(new QPushButton("Applet/Text Properties", this), "Command6");
    properties->setAutoDefault(false);
    connect(properties, &QPushButton::clicked, this, [this] { shell_.openWindow(WindowId::AppletProps); });
    readingOrder.push_back(properties);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(stateFrame("Button properties when mouse pointer is not interacting with the button:",
                                 ButtonPicture::Normal, normalForm, this));
    layout->addWidget(stateFrame(
        "Button properties when mouse pointer is moved over the button:", ButtonPicture::PointerOver, overForm, this));
    layout->addWidget(stateFrame(
        "Button properties when mouse pointer is clicked on the button:", ButtonPicture::Clicked, clickForm, this));
    auto* buttons = makeButtonRow(makeHelpButton(this), {"Command18", "Command1"});
    buttons->insertWidget(1, properties);
    layout->addLayout(buttons);

    setTabChain(readingOrder);
    setTabChain({readingOrder.back(), findChild<QWidget*>("Command18"), findChild<QWidget*>("Command1")});
    readingOrder.front()->setFocus();
    setFixedSize(sizeHint().expandedTo(QSize(640, 0)));
}

ButtonSettings DynaButWindow::settings() const {
    ButtonSettings s = readFields(this, definition_.fields());
    s.appletProps = propsResultsOf(shell_.state());
    return s;
}

}  // namespace quillon::gui
