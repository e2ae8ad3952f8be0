/*
 * Builds the window parts that the wizards share and ties them together in WizardPages. The free
 * functions each make one piece, and the widgets belong to their Qt parents, so the structs they
 * return carry plain pointers. A window constructs WizardPages, makes its pages and hands them to
 * layOut; show may be called only after that, as it needs the stack layOut creates. WizardPages
 * also keeps the image list, the dialog object and the control that takes the focus on each page.
 */
#include "gui/animation/wizard_pages.h"

#include <QApplication>
#include <QFont>
#include <QPixmapCache>
#include <QStyle>
#include <QVBoxLayout>

#include "core/codegen/choice_lists.h"
#include "core/shell/shell.h"
#include "gui/codegen/color_field.h"
#include "gui/codegen/image_list_sight.h"
#include "gui/codegen/image_picker_widget.h"
#include "gui/codegen/shared_fields.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

// Creates the two labels as children of the window; they get their place in it later, from
// layOutWizard.
WizardHeading WizardHeading::make(QWidget* parent) {
    auto* title = new QLabel(parent);
    title->setObjectName("Label11");
    QFont font("Arial");
    font.setPointSize(12);
    font.setBold(true);
    title->setFont(font);
    auto* instruction = new QLabel(parent);
    instruction->setObjectName("Label5");
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest instruction so the pages do not move when it changes.
    instruction->setMinimumHeight(3 * instruction->fontMetrics().lineSpacing());
    return {title, instruction};
}

void WizardHeading::show(const WizardForm& form, QStackedWidget* pages) const {
    // The form counts pages from 1 and the stack from 0, so page 3 is index 2.
    pages->setCurrentIndex(form.page() - 1);
    title->setText(qs(form.title()));
    instruction->setText(qs(form.instruction()));
}

QPushButton* makePageButton(const QString& caption, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    // Gives short captions such as "&Done" the same width as the longer ones beside them.
    button->setMinimumWidth(110);
    return button;
}

QLabel* makeSectionPicture(QStyle::StandardPixmap picture, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Drawn once per run and style, not for every page of every wizard opened.
    const QString key = QString("quillon-section-%1-%2-%3")
                            .arg(parent->style()->name())
                            .arg(int(picture))
                            .arg(qApp->devicePixelRatio());
    QPixmap pixmap;
    // The key holds the style, the picture and the pixel ratio because the drawn pixmap depends on
    // each: at a ratio of 2 the key ends in "-2" and does not pick up the pixmap drawn for 1. The
    // cache may drop entries at any time, so a miss has to draw the picture again.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = parent->style()->standardIcon(picture).pixmap(32, 32);
        QPixmapCache::insert(key, pixmap);
    }
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Leaves 4 pixels on each side of a picture 32 wide and lines up the fields of sections placed
    // one above the other.
    label->setFixedWidth(40);
    return label;
}

QLabel* makeCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes the buttons to the right.
    // The row has no owner until the caller adds it to a layout.
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

QHBoxLayout* withUnit(QLineEdit* field, const QString& unit, QWidget* parent) {
    auto* row = new QHBoxLayout;
    field->setMaximumWidth(90);
    row->addWidget(field);
    row->addWidget(new QLabel(unit, parent));
    row->addStretch();
    return row;
}

WizardImagesPage makeWizardImagesPage(ImageList& images, Shell& shell, const QString& listCaption, QWidget* window) {
    auto* page = new QWidget(window);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    ImagePickerOptions options;
    options.filesCaption = "Files:";
    options.directoriesCaption = "Directory:";
    options.imageListCaption = listCaption;
    options.startDirectory = shell.programDirectory();
    auto* picker = new ImagePickerGroup(images, shell.services(), options, page);
    keepRowsInSight(picker, images);
    auto* imageList = new QVBoxLayout;
    imageList->addWidget(picker->listPart(), 1);
    imageList->addWidget(picker->editButtons());
    auto* parts = new QHBoxLayout;
    // The factors share the width 2 to 3: of 1000 pixels the list gets about 400 and the folders
    // about 600.
    parts->addLayout(imageList, 2);
    parts->addWidget(picker->browserPart(), 3);
    layout->addLayout(parts, 1);
    auto* next = makePageButton("&Next >>", "Command7", page);
    layout->addLayout(buttonRow({next}));
    // The list and its buttons on the left, then the folders on the right, then Next.
    QWidget* const readingOrder[] = {page->findChild<QWidget*>("List1"),      page->findChild<QWidget*>("SSCommand1"),
                                     page->findChild<QWidget*>("SSCommand2"), page->findChild<QWidget*>("SSCommand3"),
                                     page->findChild<QWidget*>("SSCommand4"), page->findChild<QWidget*>("File1"),
                                     page->findChild<QWidget*>("Dir1"),       page->findChild<QWidget*>("Drive1"),
                                     page->findChild<QWidget*>("Command1"),   next};
    setTabChain(readingOrder);
    return {page, picker, next};
}

QStackedWidget* layOutWizard(QWidget* window, const WizardHeading& heading, std::initializer_list<QWidget*> pages) {
    auto* stack = new QStackedWidget(window);
    // The order given here becomes the stack's index order, which WizardHeading::show counts on.
    for (QWidget* page : pages) stack->addWidget(page);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(heading.title);
    layout->addWidget(heading.instruction);
    // The pages take the spare height; the heading keeps its own.
    layout->addWidget(stack, 1);
    return stack;
}

WizardAppletFields makeWizardAppletFields(const WizardAppletCaptions& captions, QWidget* page) {
    WizardAppletFields made{};
    made.width = named(new QLineEdit(page), "Text20");
    made.height = named(new QLineEdit(page), "Text21");
    made.backgroundColor = makeEditableList("Combo4", captions.colours, page);
    made.backgroundColorSelect = new SelectLabel(captions.selectName, page);
    made.alignment = makeEditableList(captions.alignmentName, listItems(AlignList), page);

    auto* colourRow = colorRow(made.backgroundColor, made.backgroundColorSelect);
    // Index 0 puts the caption ahead of the box and Select label already in the row.
    colourRow->insertWidget(0, new QLabel("Backgroud Color:", page));

    // Has no owner until it is added to the section below, and the section has none until the
    // caller adds it to the page's layout. Rows that a page adds to it later come under the
    // alignment box, beside the picture.
    made.fields = new QVBoxLayout;
    made.fields->addWidget(makeCaption(captions.width, page));
    made.fields->addLayout(withUnit(made.width, "pixels", page));
    made.fields->addWidget(makeCaption(captions.height, page));
    made.fields->addLayout(withUnit(made.height, "pixels", page));
    made.fields->addSpacing(6);
    made.fields->addLayout(colourRow);
    made.fields->addSpacing(6);
    made.fields->addWidget(makeCaption("Set the applet's Alignment to neighboring text:", page));
    made.fields->addWidget(made.alignment);

    made.section = new QHBoxLayout;
    made.section->addWidget(makeSectionPicture(QStyle::SP_ComputerIcon, page));
    made.section->addLayout(made.fields, 1);
    return made;
}

WizardUrlFrame makeWizardUrlFrame(const QString& caption, const QString& url, const char* targetName, QWidget* page) {
    auto* frame = new QGroupBox("URL", page);
    // The starting text is set in the constructor, before a caller can connect to the field, so it
    // raises no textChanged for them.
    auto* link = named(new QLineEdit(url, frame), "Text2");
    auto* target = makeEditableList(targetName, listItems(TargetList), frame);
    auto* fields = new QVBoxLayout;
    fields->addWidget(makeCaption(caption, frame));
    fields->addWidget(link);
    fields->addWidget(
        makeCaption("Frame to target (type _Blank to have the URL open in a new browser window):", frame));
    fields->addWidget(target);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(makeSectionPicture(QStyle::SP_DriveNetIcon, frame));
    layout->addLayout(fields, 1);
    return {frame, link, target};
}

// The shell is held by reference and so must outlive this object.
WizardPages::WizardPages(QWidget* window, Shell& shell)
    : window_(window), shell_(shell), heading_(WizardHeading::make(window)) {}

QWidget* WizardPages::makeImagesPage(const QString& listCaption, std::function<void()> next) {
    const WizardImagesPage first = makeWizardImagesPage(images_, shell_, listCaption, window_);
    // Next is recorded rather than the image list, though the list heads the reading order, so the
    // focus goes to Next on this page.
    firstControls_[0] = first.next;
    picker_ = first.picker;
    // The window is the context object: when it is destroyed the connection goes too, and a
    // callback that captured the window cannot run afterwards.
    QObject::connect(first.next, &QPushButton::clicked, window_, std::move(next));
    return first.page;
}

QWidget* WizardPages::makeAppletPage(const WizardAppletCaptions& captions, const OwnFields& addOwn,
                                     std::function<void()> previous, std::function<void()> done) {
    auto* page = new QWidget(window_);
    const WizardAppletFields applet = makeWizardAppletFields(captions, page);
    wireColorSelect(applet.backgroundColorSelect, applet.backgroundColor, dialog_, shell_.services().dialogs);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(applet.section);
    // Called between the applet's section and the stretch, so a frame added to the layout sits
    // right below the fields, and the spare height falls between it and the buttons. The returned
    // control goes straight into the tab chain below.
    QWidget* own = addOwn(applet, page, layout);
    layout->addStretch();
    auto* previousButton = makePageButton("<< &Previous", "Command4", page);
    auto* doneButton = makePageButton("&Done", "Command2", page);
    QObject::connect(previousButton, &QPushButton::clicked, window_, std::move(previous));
    QObject::connect(doneButton, &QPushButton::clicked, window_, std::move(done));
    layout->addLayout(buttonRow({previousButton, doneButton}));

    // Index 2 is page 3. Index 1 is left for the window, which sets it through setFirstControl
    // when it builds its own middle page.
    firstControls_[2] = applet.width;
    QWidget* const readingOrder[] = {
        applet.width,     applet.height, applet.backgroundColor, applet.backgroundColorSelect,
        applet.alignment, own,           previousButton,         doneButton};
    setTabChain(readingOrder);
    return page;
}

// To be called once, after the pages are made: a widget takes a single layout, and pages_ is null
// until this has run.
void WizardPages::layOut(std::initializer_list<QWidget*> pages) { pages_ = layOutWizard(window_, heading_, pages); }

}  // namespace quillon::gui
