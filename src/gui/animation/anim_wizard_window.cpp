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

AnimWizardWindow::AnimWizardWindow(Shell& shell, QWidget* parent)
    : EditorWindow(WindowId::AnimWizard, shell, parent), heading_(WizardHeading::make(this)) {
    pages_ = new QStackedWidget(this);
    pages_->addWidget(makeImagesPage());
    pages_->addWidget(makeAnimationPage());
    pages_->addWidget(makeAppletPage());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_.title);
    layout->addWidget(heading_.instruction);
    layout->addWidget(pages_, 1);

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
    delayLayout->addWidget(makeCaption("Specify the delay between frames for your animation (in milliseconds).  "
                                       "The default setting is 100ms.",
                                       delayFrame));
    delayLayout->addWidget(frameDelay_);

    auto* urlFrame = new QGroupBox("URL", page);
    linkUrl_ = named(new QLineEdit(qs(atLoad.linkUrl), urlFrame), "Text2");
    linkTarget_ = makeEditableList("Combo2", listItems(TargetList), urlFrame);
    auto* urlFields = new QVBoxLayout;
    urlFields->addWidget(makeCaption("If you wish your animation to link to another Web page when the user clicks "
                                     "on it, then specify the URL of that page below:",
                                     urlFrame));
    urlFields->addWidget(linkUrl_);
    urlFields->addWidget(
        makeCaption("Frame to target (type _Blank to have the URL open in a new browser window):", urlFrame));
    urlFields->addWidget(linkTarget_);
    auto* urlLayout = new QHBoxLayout(urlFrame);
    urlLayout->addWidget(makeSectionPicture(QStyle::SP_DriveNetIcon, urlFrame));
    urlLayout->addLayout(urlFields, 1);

    auto* soundFrame = new QGroupBox("Sounds", page);
    soundFile_ = named(new QLineEdit(soundFrame), "Text3");
    auto* browse = makePageButton("&Browse...", "Command3", soundFrame);
    connect(browse, &QPushButton::clicked, this,
            [this] { browseInto(soundFile_, SoundFilter, dialog_, shell_.services().dialogs); });
    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(soundFile_, 1);
    soundRow->addWidget(browse);
    auto* soundFields = new QVBoxLayout;
    soundFields->addWidget(makeCaption("If you want the animation to play a sound file when it runs, specify the "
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
    layout->addWidget(urlFrame);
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

    width_ = named(new QLineEdit(page), "Text20");
    height_ = named(new QLineEdit(page), "Text21");
    backgroundColor_ = makeEditableList("Combo4", listItems(ColorList), page);
    backgroundColorSelect_ = new SelectLabel("Label13", page);
    connect(backgroundColorSelect_, &SelectLabel::clicked, this, [this] {
        backgroundColor_->setEditText(backgroundColorSelect_->pick(dialog_, shell_.services().dialogs));
    });
    alignment_ = makeEditableList("Combo1", listItems(AlignList), page);
    loops_ = makeEditableList("Combo3", listItems(LoopList), page);
    loops_->setEditText(qs(atLoad.loops));

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel("Backgroud Color:", page));
    colourRow->addWidget(backgroundColor_, 1);
    colourRow->addWidget(backgroundColorSelect_);

    auto* fields = new QVBoxLayout;
    fields->addWidget(makeCaption("Enter the Applet Width in pixels (this is usually the width of the images in "
                                  "your animation):",
                                  page));
    fields->addLayout(withUnit(width_, "pixels", page));
    fields->addWidget(makeCaption("Enter the Applet Height in pixels (this is usually the height of the images in "
                                  "your animation):",
                                  page));
    fields->addLayout(withUnit(height_, "pixels", page));
    fields->addSpacing(6);
    fields->addLayout(colourRow);
    fields->addSpacing(6);
    fields->addWidget(makeCaption("Set the applet's Alignment to neighboring text:", page));
    fields->addWidget(alignment_);
    fields->addSpacing(6);
    fields->addWidget(makeCaption("Enter the number of times you want the animation to loop.  You can specify "
                                  "\"Infinite\" to make your animation keep running.",
                                  page));
    fields->addWidget(loops_);

    auto* section = new QHBoxLayout;
    section->addWidget(makeSectionPicture(QStyle::SP_ComputerIcon, page));
    section->addLayout(fields, 1);

    auto* previous = makePageButton("<< &Previous", "Command4", page);
    auto* done = makePageButton("&Done", "Command2", page);
    connect(previous, &QPushButton::clicked, this, [this] { turnTo(&AnimWizardForm::previous); });
    connect(done, &QPushButton::clicked, this, [this] { onDone(); });

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(section);
    layout->addStretch();
    layout->addLayout(buttonRow({previous, done}));

    firstControls_[2] = width_;
    QWidget* const readingOrder[] = {width_, height_, backgroundColor_, alignment_, loops_, previous, done};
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

AnimWizardSettings AnimWizardWindow::settings() const { return readFields(this, animWizardEditor().fields()); }

void AnimWizardWindow::onDone() {
    const AnimWizardSettings s = settings();
    if (shell_.finishEditor(animWizardEditor(), s)) return;
    // The message has been shown; a missing image list brings page 1 back.
    const int page = form_.page();
    form_.refused(buildAnimWizardCode(s));
    if (form_.page() != page) showPage();
}

}  // namespace quillon::gui
