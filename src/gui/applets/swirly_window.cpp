/*
 * Builds the window for the swirling text applet: a text box on top, then size, font and colour
 * fields, then the text's location. The constructor does all the work, and saving and loading are
 * left to the base class. Creation order and layout order are separate here: the first sets how
 * Tab moves, the second where things stand, so a new box needs the right place in both.
 */
#include "gui/applets/swirly_window.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/codegen/applet_tag.h"
#include "gui/codegen/color_field.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/shared_fields.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/text_steps.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

SwirlyWindow::SwirlyWindow(const EditorOf<SwirlySettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    auto* intro = named(new QLabel("This Java applet creates a swirling color effect on the text that you specify "
                                   "in the box below.",
                                   this),
                        "Label6");
    intro->setWordWrap(true);

    // A text pasted from a whole document goes in steps, the window answering meanwhile.
    text_ = named(new PasteBox(this), "Text7");
    // A scroll bar that is always there keeps the lines from wrapping anew when the text grows
    // past the box.
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box for the next field instead of typing a tab into the text.
    text_->setTabChangesFocus(true);
    text_->setFixedHeight(72);

    width_ = named(new QLineEdit(this), "Text10");
    height_ = named(new QLineEdit(this), "Text11");
    fontName_ = makeEditableList("Combo1", listItems(FontList), this);
    fontSize_ = named(new QLineEdit(this), "Text9");
    // Created in the order they stand, which is the Tab order: the colour row comes before the
    // two location rows.
    backgroundColor_ = named(new QLineEdit(this), "Text1");
    select_ = new SelectLabel("Label5", this);
    yLocation_ = named(new QLineEdit(this), "Text2");
    xLocation_ = named(new QLineEdit(this), "Text3");
    wireColorSelect(select_, backgroundColor_, shell_.commonDialog(), shell_.services().dialogs);

    auto* textBox = new QGroupBox(this);
    auto* textLayout = new QVBoxLayout(textBox);
    textLayout->addWidget(intro);
    textLayout->addWidget(new QLabel("Input the text you wish to color swirl:", this));
    textLayout->addWidget(text_);

    auto* form = new QFormLayout;
    form->addRow("Applet Width (pixels):", width_);
    form->addRow("Applet Height (pixels):", height_);
    form->addRow("Font:", fontName_);
    form->addRow("Font Size (points):", fontSize_);
    // The location rows have a form of their own, so their long captions don't widen the caption
    // column of the fields above.
    auto* location = new QFormLayout;
    location->addRow("Vertical location of text (in pixels from top of applet):", yLocation_);
    location->addRow("Horizontal location of text (in pixels from left side of applet):", xLocation_);
    // Added to the first form, this row stands above the location rows although they were filled
    // earlier.
    form->addRow("Background Color:", colorRow(backgroundColor_, select_));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox);
    layout->addLayout(form);
    layout->addLayout(location);
    layout->addLayout(makeButtonRow(makeHelpButton(this)));
    setFixedSize(sizeHint().expandedTo(QSize(520, 0)));
}

}  // namespace quillon::gui
