/*
 * Drives the applet properties dialog through its life: empty at first, filled and confirmed,
 * reopened and abandoned, reopened and confirmed unchanged, then empty again for a fresh button
 * editor. Scripted steps act inside the dialog, while the test body opens it and reads what
 * reached the editor. The confirmed results live in the loaded editor, so they outlast the dialog
 * but not the editor. The phases build on one another: until that unload, the checks expect the
 * values of the first OK.
 */
#include <QComboBox>
#include <QLabel>

#include "core/applets/applet_props.h"
#include "core/applets/dynamic_button.h"
#include "core/codegen/choice_lists.h"
#include "gui/applets/dyna_but_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// Red sits in the lowest byte and blue in the highest used one: rgb(0, 0, 128) is 128 * 65536 =
// 8388608. A component above 255 would spill into the next.
constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red + green * 256u + blue * 65536u;
}

// Gives one parameter line as the dialog must write it: the name bare, the value in quotes, a
// carriage return and line feed at the end. The value goes in unescaped, so it must hold no quote.
std::string line(std::string_view name, std::string_view value) {
    return "<PARAM NAME=" + std::string(name) + " VALUE=\"" + std::string(value) + "\">\r\n";
}

TEST(AppletPropsWindow, ListsSelectOkReopensWithTheLastOkCancelAndCloseKeepTheResults) {
    GuiProgram program;
    // The dialog works for the dynamic button editor that is loaded.
    program.app.windows().show(WindowDynaBut);
    // Looks the editor up again on every call, because the test unloads and reloads it; a
    // reference kept across that would belong to the old window. The cast is unchecked, so the
    // editor must be loaded.
    auto state = [&]() -> ButtonPropsState& {
        return static_cast<gui::DynaButWindow*>(program.app.windows().widget(WindowDynaBut))->props();
    };
    program.desktop.dialogs.colorChoices = {rgb(0, 0, 128), std::nullopt};

    WindowSteps steps;
    steps.on("AppletProps", [&](QWidget* props) {
        auto list = [props](const char* name) { return props->findChild<QComboBox*>(name); };
        EXPECT_EQ(props->windowTitle(), "Applet Properties");
        for (const char* name : {"Combo1", "Combo2", "Combo5"}) {
            ASSERT_NE(list(name), nullptr) << name;
            EXPECT_TRUE(list(name)->isEditable()) << name;
            EXPECT_EQ(list(name)->currentText(), "") << name;
        }
        EXPECT_EQ(list("Combo1")->count(), 8);
        // The entry carries a colour name, yet the TEXTCOLOR line expected further down holds just
        // 255,255,255.
        EXPECT_EQ(list("Combo2")->itemText(7), "White  -               255,255,255");
        EXPECT_EQ(list("Combo5")->itemText(0), "Arial");
        const std::pair<const char*, std::array<const char*, 3>> pickOnly[] = {{"Combo3", {"left", "center", "right"}},
                                                                               {"Combo4", {"top", "center", "bottom"}}};
        for (const auto& [name, items] : pickOnly) {
            ASSERT_NE(list(name), nullptr) << name;
            EXPECT_FALSE(list(name)->isEditable()) << name;
            EXPECT_EQ(list(name)->currentIndex(), -1) << name;
            ASSERT_EQ(list(name)->count(), 3) << name;
            for (int i = 0; i < 3; ++i) EXPECT_EQ(list(name)->itemText(i), items[i]) << name;
        }

        typeInto(props->findChild<QWidget*>("Text26"), "120");
        typeInto(props->findChild<QWidget*>("Text25"), "40");
        list("Combo5")->setCurrentIndex(0);
        list("Combo2")->setCurrentIndex(7);
        list("Combo3")->setCurrentIndex(1);
        // Background colour with the main window's dialog object.
        auto* select = props->findChild<QLabel*>("Label5");
        QTest::mouseClick(select, Qt::LeftButton);
        EXPECT_EQ(select->text(), "");
        EXPECT_EQ(list("Combo1")->currentText(), "0,0,128");
        // This label belongs to the other colour box, Combo2, so the background pick must leave it
        // untouched.
        EXPECT_EQ(props->findChild<QLabel*>("Label3")->text(), "Select");
        click(props->findChild<QWidget*>("Command1"));  // OK
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::AppletProps); });
    ASSERT_TRUE(steps.done());
    // Lets pending events run, so that an unload left to the event loop is finished before the
    // state is read.
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowId::AppletProps), EditorState::NotLoaded);
    EXPECT_EQ(program.app.shell().commonDialog().color, rgb(0, 0, 128));
    EXPECT_EQ(state().results.heightAttr, " HEIGHT=40");
    EXPECT_EQ(state().results.widthAttr, " WIDTH=120");
    // The order does not follow the order of filling: the font and text colour were picked before
    // the background, yet BGCOLOR stands between them. Combo4 was left unpicked and so has no
    // line.
    const std::string lines = line("FONTNAME", "Arial") + line("BGCOLOR", "0,0,128") +
                              line("TEXTCOLOR", "255,255,255") + line("TEXTALIGN", "center");
    EXPECT_EQ(state().results.paramLines, lines);

    // Opened again: the fields of that OK, swatches gone. Changes then Cancel, or the close box,
    // keep the results; a cancelled Select gives the colour the shared dialog object confirmed last.
    for (const bool closeBox : {false, true}) {
        steps.on("AppletProps", [&](QWidget* props) {
            EXPECT_EQ(props->findChild<QLineEdit*>("Text26")->text(), "120");
            EXPECT_EQ(props->findChild<QLineEdit*>("Text25")->text(), "40");
            EXPECT_EQ(props->findChild<QComboBox*>("Combo3")->currentText(), "center");
            EXPECT_EQ(props->findChild<QComboBox*>("Combo4")->currentIndex(), -1);
            EXPECT_EQ(props->findChild<QComboBox*>("Combo1")->currentText(), "0,0,128");
            EXPECT_EQ(props->findChild<QComboBox*>("Combo5")->currentText(), "Arial");
            EXPECT_EQ(props->findChild<QLabel*>("Label5")->text(), "Select");
            // typeInto adds to what is there, so without clearing, the box would not hold 999
            // alone.
            props->findChild<QLineEdit*>("Text26")->clear();
            typeInto(props->findChild<QWidget*>("Text26"), "999");
            QTest::mouseClick(props->findChild<QLabel*>("Label3"), Qt::LeftButton);
            // The white chosen earlier is overwritten in the box alone; the stored TEXTCOLOR stays
            // 255,255,255 because this opening is not confirmed.
            EXPECT_EQ(props->findChild<QComboBox*>("Combo2")->currentText(), "0,0,128");
            if (closeBox) props->close();
            else click(props->findChild<QWidget*>("Command2"));
        });
        steps.run([&] { program.app.shell().openWindow(WindowId::AppletProps); });
        ASSERT_TRUE(steps.done());
        QApplication::processEvents();
        EXPECT_EQ(state().results.widthAttr, " WIDTH=120") << closeBox;
        EXPECT_EQ(state().results.paramLines, lines) << closeBox;
    }

    // OK at once, to check the values, here with Return in a box: nothing is lost.
    steps.on("AppletProps", [](QWidget* props) {
        QTest::keyClick(props->findChild<QComboBox*>("Combo5")->lineEdit(), Qt::Key_Return);
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::AppletProps); });
    ASSERT_TRUE(steps.done());
    EXPECT_EQ(state().results.heightAttr, " HEIGHT=40");
    EXPECT_EQ(state().results.widthAttr, " WIDTH=120");
    EXPECT_EQ(state().results.paramLines, lines);

    // A newly loaded button editor starts the dialog empty: OK at once gives 100 by 100.
    program.app.windows().unload(WindowDynaBut);
    program.app.windows().show(WindowDynaBut);
    steps.on("AppletProps", [&](QWidget* props) {
        EXPECT_EQ(props->findChild<QLineEdit*>("Text26")->text(), "");
        EXPECT_EQ(props->findChild<QComboBox*>("Combo3")->currentIndex(), -1);
        click(props->findChild<QWidget*>("Command1"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowId::AppletProps); });
    ASSERT_TRUE(steps.done());
    EXPECT_EQ(state().results.heightAttr, " HEIGHT=100");
    EXPECT_EQ(state().results.widthAttr, " WIDTH=100");
    // Unpicked boxes write no line at all, rather than lines with empty values.
    EXPECT_EQ(state().results.paramLines, "");
}

}  // namespace
}  // namespace quillon::testing
