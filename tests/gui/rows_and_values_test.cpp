// Rows and values the author could not see: rows added at the end of an image list come into
// view, entries cut off by their list show their whole text as a tooltip, every slider shows its
// value beside it, and every "Select" colour label is reached with Tab and clicked with Space or
// Enter.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSlider>
#include <QToolTip>

#include <functional>

#include "core/animation/animation.h"
#include "core/animation/anim_wizard.h"
#include "core/applets/clock.h"
#include "core/applets/swirly.h"
#include "core/applets/typewriter.h"
#include "core/effects/image_effects.h"
#include "core/scripts/fade_page.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

template <class Widget = QWidget>
Widget* child(QWidget* window, const QString& name) {
    auto* found = window->findChild<Widget*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Picks an entry of the image effects window's effect box as the author does.
void pickEffect(QWidget* window, int index) {
    auto* effects = child<QComboBox>(window, "Combo1");
    effects->setCurrentIndex(index);
    emit effects->activated(index);
    QApplication::processEvents();
}

enum Effect { Fade = 0, Cube = 1, Ripple = 2, Lake = 3 };

// Opens the window, runs the action in it and closes it.
void inWindow(GuiProgram& program, WindowId window, const std::function<void(QWidget*)>& action) {
    WindowSteps steps;
    steps.on(gui::qs(windowName(window)), [&](QWidget* shown) {
        action(shown);
        shown->close();
    });
    steps.run([&] { program.app.shell().openWindow(window); });
    EXPECT_TRUE(steps.done()) << windowName(window);
}

struct SliderCase {
    WindowId window;
    std::optional<Effect> effect;  // picked first in the image effects window
    const char* slider;
    int start;
};

TEST(SliderValues, EverySliderShowsItsValueBesideItAsItMoves) {
    const SliderCase cases[] = {
        {WindowFade, std::nullopt, "Slider1", 125},   {WindowFade, std::nullopt, "Slider2", 125},
        {WindowImageEffects, Fade, "Slider2", 125},   {WindowImageEffects, Cube, "Slider2", 70},
        {WindowImageEffects, Cube, "Slider1(0)", 10}, {WindowImageEffects, Cube, "Slider1(1)", 10},
        {WindowImageEffects, Cube, "Slider1(2)", 10}, {WindowImageEffects, Ripple, "Slider2", 20},
    };
    GuiProgram program;
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.slider);
        inWindow(program, c.window, [&](QWidget* window) {
            if (c.effect) pickEffect(window, *c.effect);
            auto* slider = child<QSlider>(window, c.slider);
            auto* value = child<QLabel>(window, QString(c.slider) + "Value");
            if (!slider || !value) return;
            EXPECT_TRUE(value->isVisibleTo(window));
            EXPECT_EQ(value->text(), QString::number(c.start));

            // Beside the slider: on its row, after it.
            const QRect sliderPlace(slider->mapTo(window, QPoint(0, 0)), slider->size());
            const QRect valuePlace(value->mapTo(window, QPoint(0, 0)), value->size());
            EXPECT_GE(valuePlace.center().y(), sliderPlace.top());
            EXPECT_LE(valuePlace.center().y(), sliderPlace.bottom());
            EXPECT_GT(valuePlace.left(), sliderPlace.right());

            slider->setFocus();
            QTest::keyClick(slider, Qt::Key_Right);
            EXPECT_EQ(value->text(), QString::number(c.start + 1));
            QTest::keyClick(slider, Qt::Key_End);
            EXPECT_EQ(value->text(), QString::number(slider->maximum()));
            // The widest value of the range fits without cutting it off.
            EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text()));
        });
    }
}

TEST(SliderValues, TheEffectSlidersValueFollowsEachPickAndHidesWithTheSlider) {
    GuiProgram program;
    inWindow(program, WindowImageEffects, [&](QWidget* window) {
        auto* value = child<QLabel>(window, "Slider2Value");
        if (!value) return;
        EXPECT_FALSE(value->isVisibleTo(window));  // no effect chosen: the panel is hidden
        pickEffect(window, Fade);
        child<QSlider>(window, "Slider2")->setValue(200);
        EXPECT_EQ(value->text(), "200");
        pickEffect(window, Cube);
        EXPECT_EQ(value->text(), "70");
        pickEffect(window, Lake);  // the lake has no slider
        EXPECT_FALSE(child(window, "Slider2")->isVisibleTo(window));
        EXPECT_FALSE(value->isVisibleTo(window));
        pickEffect(window, Ripple);
        EXPECT_TRUE(value->isVisibleTo(window));
        EXPECT_EQ(value->text(), "20");
    });
}

struct SelectCase {
    WindowId window;
    void (*setUp)(QWidget* window);  // brings the label into sight
    const char* before;              // the control Tab leaves for the label
    const char* label;
    Qt::Key press;
    const char* field;  // the field that takes the colour's text, if any
};

TEST(SelectLabels, TabReachesEverySelectLabelAndSpaceOrEnterPicksAColour) {
    const auto nothing = [](QWidget*) {};
    const auto cube = [](QWidget* window) { pickEffect(window, Cube); };
    const auto appletPage = [](QWidget* window) {
        click(child(window, "Command7"));
        click(child(window, "Command6"));
    };
    const SelectCase cases[] = {
        {WindowAnim, nothing, "Text1", "Label16", Qt::Key_Space, "Text1"},
        {WindowAnimWizard, appletPage, "Combo4", "Label13", Qt::Key_Return, "Combo4"},
        {WindowClock, nothing, "Combo4", "Label4", Qt::Key_Return, "Combo4"},
        {WindowTyper, nothing, "Combo6", "Label1", Qt::Key_Space, "Combo6"},
        {WindowTyper, nothing, "Combo4", "Label2", Qt::Key_Enter, "Combo4"},
        {WindowSwirly, nothing, "Text1", "Label5", Qt::Key_Return, "Text1"},
        {WindowFade, nothing, "Text1", "Label5", Qt::Key_Space, "Text1"},
        {WindowFade, nothing, "Text4", "Label9", Qt::Key_Return, "Text4"},
        {WindowImageEffects, cube, "Text2", "Label8", Qt::Key_Space, "Text2"},
        {WindowId::AppletProps, nothing, "Combo2", "Label3", Qt::Key_Space, "Combo2"},
        {WindowId::AppletProps, nothing, "Combo1", "Label5", Qt::Key_Return, "Combo1"},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(std::string(windowName(c.window)) + " " + c.label);
        GuiProgram program;
        program.desktop.dialogs.colorChoices = {255u};
        inWindow(program, c.window, [&](QWidget* window) {
            c.setUp(window);
            QApplication::setActiveWindow(window);
            auto* before = child(window, c.before);
            auto* label = child<QLabel>(window, c.label);
            if (!before || !label) return;
            before->setFocus();
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(window->focusWidget(), label);
            EXPECT_EQ(label->text(), "Select");

            QTest::keyClick(label, c.press);
            EXPECT_TRUE(program.desktop.dialogs.colorChoices.empty()) << "the colour dialog was not asked";
            EXPECT_EQ(label->text(), "");  // a swatch of the colour now
            const QWidget* field = child(window, c.field);
            const QString text = qobject_cast<const QComboBox*>(field)
                                     ? static_cast<const QComboBox*>(field)->currentText()
                                     : static_cast<const QLineEdit*>(field)->text();
            EXPECT_EQ(text, "255,0,0");
            EXPECT_TRUE(window->isVisible()) << "the key reached the window's default button";
        });
    }
}

TEST(SelectLabels, TheClockTitleIsReachedWithTabAndColouredWithTheKeyboard) {
    GuiProgram program;
    program.desktop.dialogs.colorChoices = {255u};
    inWindow(program, WindowClock, [&](QWidget* window) {
        QApplication::setActiveWindow(window);
        auto* title = child<QLabel>(window, "Label5");
        child(window, "Text1")->setFocus();
        QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(window->focusWidget(), title);
        QTest::keyClick(title, Qt::Key_A);  // other keys do nothing
        EXPECT_EQ(title->text(), "CLOCK");
        QTest::keyClick(title, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(title->text(), "CLOCK");
        QTest::keyClick(title, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(program.desktop.dialogs.colorChoices.empty());
        EXPECT_EQ(title->text(), "");
    });
}

// Sends the tooltip request that resting the pointer on the list's entry makes.
void hoverEntry(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
}

bool rowInView(QListWidget* list, int row) {
    return list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
}

TEST(AnimWindow, AddedRowsComeIntoViewAndCutOffEntriesShowTheirWholeText) {
    GuiProgram program;
    QTemporaryDir pictures;
    for (int i = 0; i < 40; ++i) {
        QFile file(pictures.path() + QString("/frame%1.gif").arg(i, 2, 10, QChar('0')));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(pictures.path());
    const QString longUrl = "http://www.example.com/a/rather/long/path/to/the/page/this/image/links/to.html";

    WindowSteps steps;
    steps.on("Anim", [&](QWidget* anim) {
        auto* images = child<QListWidget>(anim, "List1");
        auto* sounds = child<QListWidget>(anim, "List6");
        for (int i = 0; i < 40; ++i) {
            addImage(anim, QString("frame%1.gif").arg(i, 2, 10, QChar('0')));
            ASSERT_TRUE(rowInView(images, i)) << "row " << i;
            EXPECT_TRUE(rowInView(sounds, i)) << "row " << i;  // the columns scroll with the images
        }
        // With a row selected, an image goes before it and stays in view too.
        images->scrollToTop();
        images->setCurrentRow(38);
        images->scrollToTop();
        addImage(anim, "frame00.gif");
        EXPECT_TRUE(rowInView(images, 38));
        // Every column stands beside its image.
        for (const char* column : {"List3", "List4", "List5", "List6"})
            EXPECT_EQ(child<QListWidget>(anim, column)->verticalScrollBar()->value(),
                      images->verticalScrollBar()->value())
                << column;

        // An entry that fits shows no tooltip; then the properties of the first row get a long URL.
        images->scrollToTop();
        images->setCurrentRow(0);
        hoverEntry(images, 0);
        EXPECT_FALSE(QToolTip::isVisible());
        click(child(anim, "SetPropsButton"));
    });
    steps.on("ImgProps", [&](QWidget* dialog) {
        auto* url = child<QLineEdit>(dialog, "Text2");
        url->setText(longUrl);
        click(child(dialog, "Command1"));
    });
    steps.on("Anim", [&](QWidget* anim) {
        auto* urls = child<QListWidget>(anim, "List5");
        ASSERT_EQ(urls->item(0)->text(), longUrl);
        hoverEntry(urls, 0);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), longUrl);
        QToolTip::hideText();
        click(child(anim, "Command4"));  // Cancel
    });
    steps.run([&] { program.app.shell().openWindow(WindowAnim); });
    EXPECT_TRUE(steps.done());
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace quillon::testing
