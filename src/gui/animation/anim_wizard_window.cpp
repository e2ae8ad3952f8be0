#include "gui/animation/anim_wizard_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/codegen/choice_lists.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/image_picker_widget.h"
#include "gui/codegen/shared_fields.h"
#include "gui/shell/qt_services.h"
#include "gui/shell/widgets.h"

namespace quillon::gui {

AnimWizardWindow::AnimWizardWindow(const EditorOf<AnimWizardSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent), heading_(WizardHeading::make(this)) {
    pages_ = layOutWizard(this, heading_, {makeImagesPage(), makeAnimationPage(), makeAppletPage()});

    showPage();
    setFixedSize(sizeHint().expandedTo(QSize(640, 0)));
}

QWidget* AnimWizardWindow::makeImagesPage() {
    const WizardImagesPage first = makeWizardImagesPage(images_, shell_, "Animation Image List:", this);
    picker_ = first.picker;
    firstControls_[0] = first.next;
    connect(first.next, &QPushButton::clicked, this, [this] { turnTo(&AnimWizardForm::next); });
    return first.page;
}

QWidget* AnimWizardWindow::makeAnimationPage() {
    const AnimWizardSettings atLoad;
    auto* page = new QWidget(this);

    auto* delayFrame = new QGroupBox("Frame Delay", page);
    frameDelay_ = named(new QLineEdit(delayFrame), "Text1");
    frameDelay_->setMaximumWidth(90);
    auto* delayLayout = new QVBoxLayout(delayFrame);
    delayLayout->addWidget(
        makeCaption("Specify the delay between frames for your animation (in milliseconds).  "
                    "The default setting is 100ms.",
                    delayFrame));
    delayLayout->addWidget(frameDelay_);

    const WizardUrlFrame link = makeWizardUrlFrame(
        "If you wish your animation to link to another Web page when the user clicks on it, then specify the URL of "
        "that page below:",
        qs(atLoad.linkUrl), "Combo2", page);
    linkUrl_ = link.url;
    linkTarget_ = link.target;

    auto* soundFrame = new QGroupBox("Sounds", page);
    soundFile_ = named(new QLineEdit(soundFrame), "Text3");
    auto* browse = makePageButton("&Browse...", "Command3", soundFrame);
    connect(browse, &QPushButton::clicked, this,
            [this] { browseInto(soundFile_, SoundFilter, dialog_, shell_.services().dialogs); });
    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(soundFile_, 1);
    soundRow->addWidget(browse);
    auto* soundFields = new QVBoxLayout;
    soundFields->addWidget(
        makeCaption("If you want the animation to play a sound file when it runs, specify the "
                    "sound file below (AU format only):",
                    soundFrame));
    soundFields->addLayout(soundRow);
    auto* soundLayout = new QHBoxLayout(soundFrame);
    soundLayout->addWidget(makeSectionPicture(QStyle::SP_MediaVolume, soundFrame));
    soundLayout->addLayout(soundFields, 1);

    auto* previous = makePageButton("<< &Previous", "Command5", page);
    auto* next = makePageButton("&Next >>", "Command6", page);
    connect(previous, &QPushButton::clicked, this, [this] { turnTo(&AnimWizardForm::previous); });
    connect(next, &QPushButton::clicked, this, [this] { turnTo(&AnimWizardForm::next); });

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(delayFrame);
    layout->addWidget(link.frame);
    layout->addWidget(soundFrame);
    layout->addStretch();
    layout->addLayout(buttonRow({previous, next}));

    firstControls_[1] = frameDelay_;
    QWidget* const readingOrder[] = {frameDelay_, linkUrl_, linkTarget_, soundFile_, browse, previous, next};
    setTabChain(readingOrder);
    return page;
}

QWidget* AnimWizardWindow::makeAppletPage() {
    const AnimWizardSettings atLoad;
    auto* page = new QWidget(this);

    const WizardAppletFields applet = makeWizardAppletFields(
        {"Enter the Applet Width in pixels (this is usually the width of the images in your animation):",
         "Enter the Applet Height in pixels (this is usually the height of the images in your animation):",
         listItems(ColorList), "Label13", "Combo1"},
        page);
    width_ = applet.width;
    height_ = applet.height;
    backgroundColor_ = applet.backgroundColor;
    backgroundColorSelect_ = applet.backgroundColorSelect;
    alignment_ = applet.alignment;
    connect(backgroundColorSelect_, &SelectLabel::clicked, this, [this] {
        backgroundColor_->setEditText(backgroundColorSelect_->pick(dialog_, shell_.services().dialogs));
    });
    loops_ = makeEditableList("Combo3", listItems(LoopList), page);
    loops_->setEditText(qs(atLoad.loops));
    applet.fields->addSpacing(6);
    applet.fields->addWidget(
        makeCaption("Enter the number of times you want the animation to loop.  You can specify "
                    "\"Infinite\" to make your animation keep running.",
                    page));
    applet.fields->addWidget(loops_);

    auto* previous = makePageButton("<< &Previous", "Command4", page);
    auto* done = makePageButton("&Done", "Command2", page);
    connect(previous, &QPushButton::clicked, this, [this] { turnTo(&AnimWizardForm::previous); });
    connect(done, &QPushButton::clicked, this, [this] { onDone(); });

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(applet.section);
    layout->addStretch();
    layout->addLayout(buttonRow({previous, done}));

    firstControls_[2] = width_;
    QWidget* const readingOrder[] = {width_,     height_, backgroundColor_, backgroundColorSelect_,
                                     alignment_, loops_,  previous,         done};
    setTabChain(readingOrder);
    return page;
}

void AnimWizardWindow::turnTo(void (AnimWizardForm::*turn)()) {
    (form_.*turn)();
    showPage();
}

void AnimWizardWindow::showPage() {
    heading_.show(form_, pages_);
    // The page's first control takes the focus, where its tab order starts.
    if (QWidget* first = firstControls_[form_.page() - 1]) first->setFocus();
}

void AnimWizardWindow::onDone() {
    const AnimWizardSettings s = settings();
    if (shell_.finishEditor(definition_, s)) return;
    // The message has been shown; a missing image list brings page 1 back.
    const int page = form_.page();
    form_.refused(buildAnimWizardCode(s));
    if (form_.page() != page) showPage();
}

std::optional<std::string> AnimWizardWindow::imagesFolder() const { return picker_->folder().directory(); }

}  // namespace quillon::gui
