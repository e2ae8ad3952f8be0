/*
 * Runs the billboard wizard by passing button presses to a BillboardForm and redrawing the window
 * from it. Page turns go through step, which runs one form event, calls showForm and then places
 * the focus. Edits on page 2 go the other way: a change of a box's text is stored in the form at
 * once. On Done, settings joins what readFields finds in the window with the per-image settings
 * kept in the form, and a refusal goes back to the form as one more event.
 */
#include "gui/animation/bb_wizard_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/codegen/choice_lists.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/image_picker_widget.h"
#include "gui/codegen/shared_fields.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

// The words for the arrow picture, which showArrow sets as the label's accessible name because a
// pixmap has no text for a screen reader.
QString arrowName(Arrow arrow) {
    switch (arrow) {
    case Arrow::Right: return "arrow pointing right";
    case Arrow::Left: return "arrow pointing left";
    case Arrow::Down: return "arrow pointing down";
    case Arrow::Up: return "arrow pointing up";
    }
    // Reached only by a value outside the four directions; the result is then a null string.
    return {};
}

// A bold arrow pointing the way the image moves.
QPixmap arrowPicture(Arrow arrow) {
    constexpr int Size = 48;
    QPixmap picture(Size, Size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // With the origin at the centre, the picture runs from -24 to 24 both ways. The path below
    // reaches from -20 to 21 along its length and 16 to each side, so it fits at each quarter
    // turn, outline included.
    painter.translate(Size / 2.0, Size / 2.0);
    // The turn must be set before drawPath, as it affects later drawing only. Y grows downwards,
    // so a positive angle turns clockwise: rotate(90) takes the tip from (21, 0) to (0, 21), below
    // the centre.
    switch (arrow) {
    case Arrow::Right: break;
    case Arrow::Down: painter.rotate(90); break;
    case Arrow::Left: painter.rotate(180); break;
    case Arrow::Up: painter.rotate(270); break;
    }
    // Pointing right: a shaft and a broad head.
    QPainterPath path;
    path.moveTo(-20, -6);
    path.lineTo(4, -6);
    path.lineTo(4, -16);
    path.lineTo(21, 0);
    path.lineTo(4, 16);
    path.lineTo(4, 6);
    path.lineTo(-20, 6);
    path.closeSubpath();
    painter.setPen(QPen(QColor(0, 0, 96), 2));
    painter.setBrush(QColor(0, 0, 160));
    painter.drawPath(path);
    return picture;
}

}  // namespace

BBWizardWindow::BBWizardWindow(const EditorOf<BillboardSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent), wizard_(this, shell) {
    // form_ is declared before wizard_ and so destroyed after it, which keeps this pointer valid
    // as long as the list exists.
    wizard_.images().setFollower(&form_);
    // The order in the braces is the page order: the heading shows page n as item n - 1 of the
    // stack.
    wizard_.layOut(
        {wizard_.makeImagesPage("Billboard Image List:",
                                [this] { step([this](BillboardForm& form) { form.enterImageSteps(images()); }); }),
         makeImageStepsPage(), makeAppletPage()});

    // Has to follow layOut: showForm needs the stack of pages and the boxes of page 2, which are
    // null until then.
    showForm();
    // The wizard opens with the focus on Next, where page 1's tab order starts, as the animation
    // wizard does.
    wizard_.firstControl(1)->setFocus();
    // The width is raised to at least 640 and the height left as hinted: a hint of 600 by 480
    // gives 640 by 480. It is measured after showForm, so the first texts count.
    setFixedSize(sizeHint().expandedTo(QSize(640, 0)));
}

// Builds page 2 once for all images. Previous and Next change the form's current image, and
// showForm then writes that image's values into the same boxes.
QWidget* BBWizardWindow::makeImageStepsPage() {
    auto* page = new QWidget(this);

    imageLabel_ = named(new QLabel(page), "Label6");
    QFont bold = imageLabel_->font();
    bold.setBold(true);
    imageLabel_->setFont(bold);
    nameLabel_ = named(new QLabel(page), "Label12");
    nameLabel_->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(imageLabel_);
    imageRow->addWidget(nameLabel_, 1);

    const WizardUrlFrame link = makeWizardUrlFrame(
        "If you wish your billboard images to link to another Web page when the user clicks on it, then specify the "
        "URL of that page below:",
        qs(form_.boxes().url), "Combo3", page);
    url_ = link.url;
    target_ = link.target;

    auto* directionFrame = new QGroupBox("Direction", page);
    QStringList directions;
    for (const BillboardDirection& direction : BillboardDirections) directions << qs(direction.item);
    direction_ = makeEditableList("Combo1", directions, directionFrame);
    arrow_ = named(new QLabel(directionFrame), "Picture3");
    arrow_->setFixedSize(52, 52);
    arrow_->setAlignment(Qt::AlignCenter);
    auto* directionFields = new QVBoxLayout;
    directionFields->addWidget(makeCaption("Specify the direction you want the image to move in:", directionFrame));
    directionFields->addWidget(direction_);
    directionFields->addStretch();
    auto* directionLayout = new QHBoxLayout(directionFrame);
    directionLayout->addLayout(directionFields, 1);
    directionLayout->addWidget(arrow_);

    // The boxes tell the form every change of their text, typed, picked or set by the wizard.
    connect(url_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.setUrlText(fromBoxText(text)); });
    connect(target_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { form_.setTargetText(fromBoxText(text)); });
    connect(direction_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // The form must have the new text first, since showArrow asks the form, not the box, which
        // arrow to draw.
        form_.setDirectionText(fromBoxText(text));
        showArrow();
    });

    auto* previous = makePageButton("<< &Previous", "Command5", page);
    auto* next = makePageButton("&Next >>", "Command6", page);
    // images() is called at each press, so the form steps through the list as it stands then, not
    // as it was when the page was built.
    connect(previous, &QPushButton::clicked, this,
            [this] { step([this](BillboardForm& form) { form.previousImage(images()); }); });
    connect(next, &QPushButton::clicked, this,
            [this] { step([this](BillboardForm& form) { form.nextImage(images()); }); });

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(imageRow);
    layout->addWidget(link.frame);
    layout->addWidget(directionFrame);
    layout->addStretch();
    layout->addLayout(buttonRow({previous, next}));

    // Page 2 must record its first control here, because WizardPages does so itself only for pages
    // 1 and 3; step looks it up when the form arrives on this page.
    wizard_.setFirstControl(2, url_);
    QWidget* const readingOrder[] = {url_, target_, direction_, previous, next};
    setTabChain(readingOrder);
    return page;
}

QWidget* BBWizardWindow::makeAppletPage() {
    // The frame delay in a frame of its own below the applet's fields.
    const auto addDelay = [](const WizardAppletFields&, QWidget* page, QVBoxLayout* layout) -> QWidget* {
        auto* delayFrame = new QGroupBox("Frame Delay", page);
        auto* delay = named(new QLineEdit(delayFrame), "Text1");
        delay->setMaximumWidth(90);
        auto* delayLayout = new QVBoxLayout(delayFrame);
        delayLayout->addWidget(
            makeCaption("Specify the delay between images for your billboard (in seconds).  The "
                        "default setting is 1second.",
                        delayFrame));
        delayLayout->addWidget(delay);
        layout->addWidget(delayFrame);
        return delay;
    };
    // The empty braces leave the colour box without items of its own. Previous is a plain form
    // event run by step, while Done goes to onDone, which calls step only after a refusal.
    return wizard_.makeAppletPage(
        {"Enter the Applet Width in pixels (this is usually the width  of the images in your billboard):",
         "Enter the Applet Height in pixels (this is usually the height of the images in your billboard):",
         {},
         "Label16",
         "Combo2"},
        addDelay, [this] { step([](BillboardForm& form) { form.backToLastImage(); }); }, [this] { onDone(); });
}

std::vector<std::string> BBWizardWindow::images() const { return wizard_.images().images(); }

template <class Event>
void BBWizardWindow::step(Event event) {
    // Read before the event, which may change it. If the form goes from page 1 to page 2, this
    // stays 1, the comparison below sees the difference, and the focus moves to the URL box
    // recorded for page 2.
    const int page = form_.page();
    event(form_);
    showForm();
    // Stepping within page 2 focuses the URL box when the form asks for it; a new page starts
    // at its first control.
    if (form_.takeUrlFocus()) url_->setFocus();
    else if (form_.page() != page) wizard_.firstControl(form_.page())->setFocus();
}

void BBWizardWindow::showForm() {
    wizard_.show(form_);
    imageLabel_->setText(qs(form_.imageLabel()));
    nameLabel_->setText(qs(form_.nameLabel()));
    // Taken once before any box is written: a setText or setEditText below that changes a text
    // fires the connections of page 2, which call back into the form while this method is still
    // running.
    const BillboardBoxes boxes = form_.boxes();
    if (url_->text() != qs(boxes.url)) url_->setText(qs(boxes.url));
    // Comes after setText, which moves the cursor to the end of the text.
    url_->setCursorPosition(static_cast<int>(form_.urlCaret()));
    if (target_->currentText() != qs(boxes.target)) target_->setEditText(qs(boxes.target));
    if (direction_->currentText() != qs(boxes.direction)) direction_->setEditText(qs(boxes.direction));
    // The direction box's connection calls this too, but only when its text changes; two images
    // with the same text would raise no signal.
    showArrow();
}

void BBWizardWindow::showArrow() {
    arrow_->setPixmap(arrowPicture(form_.arrow()));
    arrow_->setAccessibleName(arrowName(form_.arrow()));
}

BillboardSettings BBWizardWindow::settings() const {
    BillboardSettings s = readFields(this, definition_.fields());
    // The boxes of page 2 hold just the image on show, so the settings of the whole list have to
    // come from the form.
    s.imageSettings = form_.imageSettings();
    return s;
}

void BBWizardWindow::onDone() {
    const BillboardSettings s = settings();
    // True means the editor has finished and there is nothing left to do here.
    if (shell_.finishEditor(definition_, s)) return;
    // The message has been shown; a missing image list brings page 1 back.
    const BuildResult refused = buildBillboardCode(s);
    // Capturing by reference is enough, as step runs the event before it returns.
    step([&refused](BillboardForm& form) { form.refused(refused); });
}

// picker() is not null here, because the constructor has already made the images page.
std::optional<std::string> BBWizardWindow::imagesFolder() const { return wizard_.picker()->folder().directory(); }

}  // namespace quillon::gui
