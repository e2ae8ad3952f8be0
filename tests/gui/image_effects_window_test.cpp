/*
 * Runs the image effects window inside a whole program whose file box, colour box and messages are
 * answered by fakes set up beforehand. The checks for each window are handed to WindowSteps under
 * the window's object name, in the order the windows come up, and run while openWindow is under
 * way. Picks in Combo1 relabel and reset the shared controls, Done turns the fields into code, and
 * the preview shows that code. After the run the shell's state and the messages are compared with
 * what buildImageEffectCode and imageEffectNotice give for the same settings.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include "core/codegen/choice_lists.h"
#include "core/effects/image_effects.h"
#include "gui/shell/preview_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

void pick(QWidget* window, int index) {
    auto* effects = window->findChild<QComboBox*>("Combo1");
    ASSERT_NE(effects, nullptr);
    effects->setCurrentIndex(index);
    // Qt emits activated when the user picks an entry, not on setCurrentIndex, so the pick has to
    // be signalled by hand for code that listens to it.
    emit effects->activated(index);
    QApplication::processEvents();
}

template <class Widget = QWidget>
Widget* child(QWidget* window, const char* name) {
    auto* found = window->findChild<Widget*>(name);
    // A function that returns a value cannot use ASSERT, so a missing child is recorded under its
    // name and null goes back to the caller.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// isVisibleTo also looks at the parents up to the window, so a control inside a hidden frame
// counts as not shown.
bool shown(QWidget* window, const char* name) { return child(window, name)->isVisibleTo(window); }
QString caption(QWidget* window, const char* name) { return child<QLabel>(window, name)->text(); }

TEST(ImageEffectsWindow, PicksRelabelThePanelAndDoneHandsTheCubeToThePreview) {
    GuiProgram program;
    program.desktop.dialogs.fileChoices = {std::string("/home/me/Pics/Face.GIF")};
    // The colour is one number with red in its lowest byte: 255 comes back as "255,0,0" in Text2
    // and as {255, 0, 0} in the settings.
    program.desktop.dialogs.colorChoices = {255u};
    std::string previewText;

    WindowSteps steps;
    steps.on("ImageEffects", [&](QWidget* window) {
        auto* effects = child<QComboBox>(window, "Combo1");
        EXPECT_EQ(effects->count(), 4);
        EXPECT_EQ(effects->currentText(), "");
        EXPECT_EQ(child<QComboBox>(window, "Combo2")->count(), 4);
        EXPECT_EQ(caption(window, "Label2"), "Select an image effect from the pull-down box above.");
        EXPECT_FALSE(shown(window, "Frame2"));
        EXPECT_FALSE(shown(window, "Frame3"));
        const QSize size = window->size();

        pick(window, 2);  // Image Ripple
        EXPECT_TRUE(shown(window, "Frame2"));
        EXPECT_FALSE(shown(window, "Frame3"));
        EXPECT_EQ(caption(window, "Label7"), "Image Width:");
        EXPECT_EQ(caption(window, "Label10"), "Large number (25) makes slow animation");
        EXPECT_FALSE(shown(window, "Text2"));
        EXPECT_FALSE(shown(window, "Combo2"));
        // One slider serves the effects, and a pick gives it that effect's range and start: 1 to
        // 50 from 20 here, from 70 upwards for the cube.
        auto* slider = child<QSlider>(window, "Slider2");
        EXPECT_EQ(slider->minimum(), 1);
        EXPECT_EQ(slider->maximum(), 50);
        EXPECT_EQ(slider->value(), 20);
        EXPECT_EQ(slider->tickInterval(), 2);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_EQ(slider->pageStep(), 5);
        EXPECT_EQ(window->focusWidget(), child(window, "Text5"));
        EXPECT_EQ(window->size(), size);  // the panels keep their place

        typeInto(child(window, "Text5"), "90");
        typeInto(child(window, "Text4"), "12");
        // Combo2 is hidden under this effect, but its text outlives the next pick and ends up as
        // the cube's frame target.
        typeInto(child<QComboBox>(window, "Combo2")->lineEdit(), "_Top");
        auto* rotateY = child<QSlider>(window, "Slider1(1)");
        EXPECT_EQ(rotateY->value(), 10);
        rotateY->setValue(40);

        pick(window, 1);  // Image Cube: the texts are emptied, the frame target and rotations kept
        EXPECT_EQ(child<QLineEdit>(window, "Text5")->text(), "");
        EXPECT_EQ(child<QLineEdit>(window, "Text4")->text(), "");
        EXPECT_TRUE(shown(window, "Frame3"));
        EXPECT_TRUE(shown(window, "Label8"));
        EXPECT_FALSE(shown(window, "Command3"));
        EXPECT_FALSE(shown(window, "Label5"));
        EXPECT_EQ(caption(window, "Label4"), "Background Color:");
        EXPECT_EQ(caption(window, "Label15"), "Distance of cube:");
        EXPECT_EQ(slider->minimum(), 70);
        // The ripple's 20 lies below the cube's minimum of 70, so the slider starts at the new
        // minimum; the rotation slider keeps its 40.
        EXPECT_EQ(slider->value(), 70);
        EXPECT_EQ(rotateY->value(), 40);

        // The cube's colour box takes no typing: the code uses the colour picked with "Select".
        EXPECT_TRUE(child<QLineEdit>(window, "Text2")->isReadOnly());
        QTest::keyClicks(child(window, "Text2"), "0,0,255");
        EXPECT_EQ(child<QLineEdit>(window, "Text2")->text(), "");
        QTest::mouseClick(child(window, "Label8"), Qt::LeftButton);  // pure red
        EXPECT_EQ(child<QLineEdit>(window, "Text2")->text(), "255,0,0");
        EXPECT_EQ(caption(window, "Label8"), "");
        // Another effect and back: the emptied box gives grey, so the label reads "Select" again.
        pick(window, 0);
        EXPECT_FALSE(child<QLineEdit>(window, "Text2")->isReadOnly());
        pick(window, 1);
        EXPECT_EQ(caption(window, "Label8"), "Select");
        QTest::mouseClick(child(window, "Label8"), Qt::LeftButton);  // red again
        EXPECT_EQ(caption(window, "Label8"), "");
        click(child(window, "Command12"));
        // The field gets the bare file name in small letters, while the shared dialog object keeps
        // the full path as it was chosen.
        EXPECT_EQ(child<QLineEdit>(window, "Text1")->text(), "face.gif");
        EXPECT_EQ(program.desktop.dialogs.seen.back().filter, ImageFilter);
        EXPECT_EQ(program.app.shell().commonDialog().fileName, "/home/me/Pics/Face.GIF");

        typeInto(child(window, "Text5"), "256");
        typeInto(child(window, "Text6"), "256");
        slider->setFocus();
        // Page Up adds the page step of 5 and Right the single step of 1, so the slider goes from
        // 70 to 75 to 76.
        QTest::keyClick(slider, Qt::Key_PageUp);
        QTest::keyClick(slider, Qt::Key_Right);
        EXPECT_EQ(slider->value(), 76);

        click(child(window, "Command1"));
    });
    steps.on("Preview", [&](QWidget* preview) {
        previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
        click(preview->findChild<QWidget*>("Command3"));  // Edit applet
    });
    steps.run([&] { program.app.shell().openWindow(WindowImageEffects); });
    ASSERT_TRUE(steps.done());

    // Settings not named here keep their defaults, so the comparison also fails if the window
    // passes on something left over from the ripple.
    ImageEffectSettings expected;
    expected.effect = "Image Cube";
    expected.width = "256";
    expected.height = "256";
    expected.firstImage = "face.gif";
    expected.secondText = "255,0,0";
    expected.frameTarget = "_Top";
    expected.effectSlider = 76;
    expected.rotationY = 40;
    expected.pickedColor = {255, 0, 0};
    const Generated generated = buildImageEffectCode(expected);
    ASSERT_TRUE(generated.built.ok());
    EXPECT_EQ(program.app.shell().state().generatedCode, generated.built.value());
    EXPECT_EQ(previewText, generated.built.value());
    EXPECT_EQ(program.app.shell().state().appletKind, KindImageEffects);
    EXPECT_EQ(program.desktop.messages.shown, std::vector<std::string>{generated.notice});

    // Edit applet shows the same window with its panel, fields and swatch.
    EXPECT_EQ(program.app.windows().state(WindowImageEffects), EditorState::Shown);
    EXPECT_EQ(program.control<QLineEdit>(WindowImageEffects, "Text1")->text(), "face.gif");
    EXPECT_EQ(program.control<QSlider>(WindowImageEffects, "Slider2")->value(), 76);
    EXPECT_EQ(program.control<QLabel>(WindowImageEffects, "Label8")->text(), "");
    program.app.shell().returnToMainMenu();
    // Events are handled before the state is read, so that an unloading that waits for the event
    // loop can finish.
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowImageEffects), EditorState::NotLoaded);
}

// Done is pressed three times. The first two presses stop at the sizes and at the effect name; the
// third reports the missing image and still goes on to the preview. That makes three complaints
// and one closing notice, in this order.
TEST(ImageEffectsWindow, DoneRefusesWithoutSizesOrAnEffectAndReportsMissingImagesOnTheWay) {
    GuiProgram program;
    WindowSteps steps;
    steps.on("ImageEffects", [&](QWidget* window) {
        // Nothing picked: the size message, and the focus stays where it was.
        click(child(window, "Command1"));
        EXPECT_EQ(window->focusWidget(), child(window, "Combo1"));

        pick(window, 0);  // Image Fade
        typeInto(child(window, "Text5"), "200");
        typeInto(child(window, "Text6"), "100");
        typeInto(child<QComboBox>(window, "Combo1")->lineEdit(), " now");  // "Image Fade now"
        click(child(window, "Command1"));
        // A refusal leaves the window up and the generated code empty.
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(program.app.shell().state().generatedCode, "");

        child<QComboBox>(window, "Combo1")->setEditText("Image Fade");
        // Image #2 stays empty, which is enough for the message about both images but does not
        // stop the code from being built.
        typeInto(child(window, "Text1"), "a.gif");
        click(child(window, "Command1"));
    });
    steps.on("Preview", [](QWidget* preview) { preview->close(); });
    steps.run([&] { program.app.shell().openWindow(WindowImageEffects); });
    ASSERT_TRUE(steps.done());

    EXPECT_EQ(program.desktop.messages.shown,
              (std::vector<std::string>{"Please input values for applet width and height.",
                                        "Please pick an effect from the \"Pick an effect:\" list.",
                                        "Please input values for image #1 and image #2.",
                                        imageEffectNotice(ImageEffect::Fade)}));
    EXPECT_NE(program.app.shell().state().generatedCode.find("<IMG SRC=\"a.gif\">"), std::string::npos);
}

}  // namespace
}  // namespace quillon::testing
