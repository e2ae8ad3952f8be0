/*
 * Runs the animation wizard: three pages in one window, with the images first, then delay, link
 * and sound, then the applet's settings. A shared wizard helper builds the first and last pages
 * and shows the current one, while the form keeps the page number. Page buttons call a method of
 * the form and then show whichever page it is on. Finishing hands the collected settings to the
 * shell, and a refusal goes back to the form, which may change the page.
 */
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
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

AnimWizardWindow::AnimWizardWindow(const EditorOf<AnimWizardSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent), wizard_(this, shell) {
    // The list's order is the order of the pages. Building them also creates the fields, so this
    // has to come before showPage.
    wizard_.layOut({wizard_.makeImagesPage("Animation Image List:", [this] { turnTo(&AnimWizardForm::next); }),
                    makeAnimationPage(), makeAppletPage()});

    showPage();
    // The height comes from the layout and the width is at least 640: a hint of 520 by 430 gives
    // 640 by 430.
    setFixedSize(sizeHint().expandedTo(QSize(640, 0)));
}

QWidget* AnimWizardWindow::makeAnimationPage() {
    // A default-constructed record supplies the link's starting address, so the default is kept in
    // the settings type and not repeated here.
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
    // The helper makes the whole frame, but these two fields are kept for use after the page is
    // built.
    linkUrl_ = link.url;
    linkTarget_ = link.target;

    auto* soundFrame = new QGroupBox("Sounds", page);
    soundFile_ = named(new QLineEdit(soundFrame), "Text3");
    auto* browse = makePageButton("&Browse...", "Command3", soundFrame);
    connect(browse, &QPushButton::clicked, this,
            [this] { browseInto(soundFile_, SoundFilter, wizard_.dialog(), shell_.services().dialogs); });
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

    // Pages count from 1, so this is the control that showPage focuses when the form reaches the
    // second page.
    wizard_.setFirstControl(2, frameDelay_);
    // Follows the page from top to bottom, with Browse right after the file name it fills in.
    QWidget* const readingOrder[] = {frameDelay_, linkUrl_, linkTarget_, soundFile_, browse, previous, next};
    setTabChain(readingOrder);
    return page;
}

QWidget* AnimWizardWindow::makeAppletPage() {
    // The loop count follows the alignment box, among the applet's fields.
    const auto addLoops = [](const WizardAppletFields& applet, QWidget* page, QVBoxLayout*) -> QWidget* {
        auto* loops = makeEditableList("Combo3", listItems(LoopList), page);
        // The loop count starts from the default settings as well, and the list stays editable for
        // other numbers.
        loops->setEditText(qs(AnimWizardSettings{}.loops));
        applet.fields->addSpacing(6);
        applet.fields->addWidget(
            makeCaption("Enter the number of times you want the animation to loop.  You can specify "
                        "\"Infinite\" to make your animation keep running.",
                        page));
        applet.fields->addWidget(loops);
        return loops;
    };
    // The shared applet page gets this wizard's captions, the extra loop field and its two
    // actions: one turns back a page, the other finishes.
    return wizard_.makeAppletPage(
        {"Enter the Applet Width in pixels (this is usually the width of the images in your animation):",
         "Enter the Applet Height in pixels (this is usually the height of the images in your animation):",
         listItems(ColorList), "Label13", "Combo1"},
        addLoops, [this] { turnTo(&AnimWizardForm::previous); }, [this] { onDone(); });
}

// Takes the form's method as a pointer, so all page buttons share one path. The form alone settles
// the new page; if it stays where it was, the same page is shown again.
void AnimWizardWindow::turnTo(void (AnimWizardForm::*turn)()) {
    (form_.*turn)();
    showPage();
}

void AnimWizardWindow::showPage() {
    wizard_.show(form_);
    // The page's first control takes the focus, where its tab order starts.
    if (QWidget* first = wizard_.firstControl(form_.page())) first->setFocus();
}

// The settings are read once, so the shell and the code builder below work from the same record.
// After a success nothing more is done here.
void AnimWizardWindow::onDone() {
    const AnimWizardSettings s = settings();
    if (shell_.finishEditor(definition_, s)) return;
    // The message has been shown; a missing image list brings page 1 back.
    const int page = form_.page();
    // The code is built again to give the form the result it judges the refusal by. The page is
    // compared with the one noted before, so the focus moves only if the form turned the page.
    form_.refused(buildAnimWizardCode(s));
    if (form_.page() != page) showPage();
}

std::optional<std::string> AnimWizardWindow::imagesFolder() const { return wizard_.picker()->folder().directory(); }

}  // namespace quillon::gui
