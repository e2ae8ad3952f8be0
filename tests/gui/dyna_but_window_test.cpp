/*
 * Follows the dynamic button editor through browsing, its properties dialog, Done, the preview and
 * editing again. Control passes back and forth: an editor step opens the dialog, the dialog step
 * confirms it, and a second editor step carries on to the preview. The sizes and parameter lines
 * confirmed in the dialog are kept by the loaded editor, and Done is refused until they are set.
 * They survive the preview and further dialog openings, and are gone once the editor is unloaded
 * and opened anew.
 */
#include <QComboBox>
#include <QLabel>
#include <QWindow>

#include "core/applets/dynamic_button.h"
#include "core/codegen/choice_lists.h"
#include "gui/applets/dyna_but_window.h"
#include "gui/shell/preview_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

TEST(DynaButWindow, BrowseDialogResultsDoneAndEditApplet) {
    GuiProgram program;
    auto& messages = program.desktop.messages.shown;
    // A reference, so the checks after the second Done see the new code and not a copy of the
    // first.
    auto& state = program.app.shell().state();
    // The properties dialog's state kept by the loaded editor.
    auto props = [&]() -> ButtonPropsState& {
        // Looked up on every call, since the editor is unloaded and opened anew before the end;
        // the cast needs it to be loaded.
        return static_cast<gui::DynaButWindow*>(program.app.windows().widget(WindowDynaBut))->props();
    };
    // Both choices have a folder and capitals, so the two name boxes can show that each is
    // dropped: Button.GIF in its folder becomes button.gif.
    program.desktop.dialogs.fileChoices = {std::string("/home/ann/Web/Button.GIF"), std::string("/snd/Click.AU")};
    std::string previewText;

    WindowSteps steps;
    steps.on("DynaBut", [&](QWidget* button) {
        auto find = [button](const char* name) { return button->findChild<QWidget*>(name); };
        EXPECT_EQ(button->windowTitle(), "Dynamic Button");
        // A loaded editor starts with the dialog unconfirmed.
        EXPECT_FALSE(props().results.confirmed());
        auto* target = button->findChild<QComboBox*>("Combo1");
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->count(), 4);
        EXPECT_EQ(target->itemText(3), "_Top");
        EXPECT_EQ(target->currentText(), "");
        for (const char* name : {"Command5", "Command9", "Command14", "Command16", "Command15", "Command6", "Command18",
                                 "Command1", "SSCommand1", "Label6"})
            EXPECT_NE(find(name), nullptr) << name;

        // Browse: the image filter with GIF preselected, the bare lower-case name, and the next
        // Browse opens with an empty file name box.
        click(find("Command5"));
        EXPECT_EQ(button->findChild<QLineEdit*>("Text2")->text(), "button.gif");
        click(find("Command15"));
        EXPECT_EQ(button->findChild<QLineEdit*>("Text29")->text(), "click.au");
        auto& seen = program.desktop.dialogs.seen;
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].filter, ImageFilter);
        EXPECT_EQ(seen[0].filterIndex, 2);
        EXPECT_EQ(seen[1].filter, SoundFilter);
        EXPECT_EQ(seen[1].fileName, "");

        // Done before the dialog was confirmed in this opening.
        click(find("Command18"));
        // Two files are already chosen, but the sizes come from the dialog, so Done is still
        // refused.
        EXPECT_EQ(messages.back(), "Be sure to set the applet height and width in the applet properties.");
        EXPECT_TRUE(button->isVisible());

        // Ends this step by opening the properties dialog; the steps below take over in the order
        // they are registered.
        click(find("Command6"));
    });
    steps.on("AppletProps", [&](QWidget* dialog) {
        typeInto(dialog->findChild<QWidget*>("Text26"), "120");
        typeInto(dialog->findChild<QWidget*>("Text25"), "40");
        dialog->findChild<QComboBox*>("Combo3")->setCurrentIndex(1);  // center
        click(dialog->findChild<QWidget*>("Command1"));               // OK
    });
    // Second step for the same window, reached when the dialog has closed and the editor has the
    // input again.
    steps.on("DynaBut", [&](QWidget* button) {
        auto find = [button](const char* name) { return button->findChild<QWidget*>(name); };
        auto* target = button->findChild<QComboBox*>("Combo1");
        EXPECT_EQ(props().results.heightAttr, " HEIGHT=40");
        EXPECT_EQ(props().results.widthAttr, " WIDTH=120");
        EXPECT_EQ(props().results.paramLines, "<PARAM NAME=TEXTALIGN VALUE=\"center\">\r\n");

        typeInto(find("Text22"), "Go!");
        typeInto(find("Text27"), "next.html");
        target->setCurrentIndex(3);
        click(find("Command18"));
    });
    steps.on("Preview", [&](QWidget* preview) {
        previewText = static_cast<gui::PreviewWindow*>(preview)->codeText();
        click(preview->findChild<QWidget*>("Command3"));  // Edit applet
    });
    steps.run([&] { program.app.shell().openWindow(WindowDynaBut); });
    ASSERT_TRUE(steps.done());

    ButtonSettings expected;
    expected.normalImage = "button.gif";
    expected.overText = "Go!";
    expected.clickUrl = "next.html";
    expected.clickTarget = "_Top";
    expected.clickSound = "click.au";
    expected.appletProps = {" HEIGHT=40", " WIDTH=120", "<PARAM NAME=TEXTALIGN VALUE=\"center\">\r\n"};
    const std::string first = buildButtonCode(expected).value();
    EXPECT_EQ(state.generatedCode, first);
    EXPECT_EQ(previewText, first);
    EXPECT_EQ(state.appletKind, KindDynamicButton);
    EXPECT_EQ(messages.back(), buttonNotice());

    // Edit applet: the same window, its fields and the dialog's results are kept, so Done
    // succeeds again without the dialog.
    ASSERT_EQ(program.app.windows().state(WindowDynaBut), EditorState::Shown);
    EXPECT_EQ(program.control<QLineEdit>(WindowDynaBut, "Text2")->text(), "button.gif");
    EXPECT_EQ(props().results.heightAttr, " HEIGHT=40");
    // The properties dialog opened again after Edit applet stands over the editor, so that closing
    // it (OK, Escape or the close box) gives the input back to the editor, not to the main window.
    QWidget* editor = program.app.windows().widget(WindowDynaBut);
    for (const int way : {0, 1, 2}) {
        // A fresh set of steps for each pass, so that done() speaks for this one opening of the
        // dialog.
        WindowSteps reopen;
        reopen.on("AppletProps", [way, editor](QWidget* dialog) {
            EXPECT_EQ(dialog->parentWidget(), editor);
            // The parent widget alone does not settle which window the window system keeps the
            // dialog above, so the native windows are compared as well. A windowHandle() is null
            // until the native window exists, hence the check inside the step, while the dialog is
            // open.
            EXPECT_EQ(dialog->window()->windowHandle()->transientParent(), editor->windowHandle());
            if (way == 0) click(dialog->findChild<QWidget*>("Command1"));
            else if (way == 1) QTest::keyClick(dialog, Qt::Key_Escape);
            else dialog->close();
        });
        reopen.run([&] { click(program.control<QWidget>(WindowDynaBut, "Command6")); });
        ASSERT_TRUE(reopen.done());
        QApplication::processEvents();
        EXPECT_EQ(program.app.windows().state(WindowId::AppletProps), EditorState::NotLoaded) << way;
        EXPECT_EQ(program.app.windows().state(WindowDynaBut), EditorState::Shown) << way;
    }
    // OK confirms the 40 the dialog was refilled with; Escape and the close box leave the stored
    // value alone.
    EXPECT_EQ(props().results.heightAttr, " HEIGHT=40");

    typeInto(program.control<QWidget>(WindowDynaBut, "Text5"), "Go");
    bool dialogOpened = false;
    steps.on("Preview", [&](QWidget* preview) {
        // Looked at while the preview is up: Done uses the results already held, so the dialog
        // must not be loaded at this point.
        dialogOpened = program.app.windows().state(WindowId::AppletProps) != EditorState::NotLoaded;
        click(preview->findChild<QWidget*>("Command2"));  // Return to main menu
    });
    steps.run([&] { click(program.control<QWidget>(WindowDynaBut, "Command18")); });
    ASSERT_TRUE(steps.done());
    QApplication::processEvents();
    expected.normalText = "Go";
    EXPECT_FALSE(dialogOpened);
    EXPECT_EQ(state.generatedCode, buildButtonCode(expected).value());
    // The added text must change the code, so the match above cannot come from the result of the
    // first Done.
    EXPECT_NE(state.generatedCode, first);
    EXPECT_EQ(program.app.windows().state(WindowDynaBut), EditorState::NotLoaded);

    // Opened anew: the sizes are emptied again, so Done asks for the dialog.
    steps.on("DynaBut", [&](QWidget* button) {
        EXPECT_EQ(props().results.heightAttr, "");
        EXPECT_EQ(button->findChild<QLineEdit*>("Text2")->text(), "");
        // A text alone is not enough: with the new editor's sizes empty, Done stops at the same
        // message as before.
        typeInto(button->findChild<QWidget*>("Text5"), "Go");
        click(button->findChild<QWidget*>("Command18"));
        EXPECT_EQ(messages.back(), "Be sure to set the applet height and width in the applet properties.");
        click(button->findChild<QWidget*>("Command1"));  // Cancel
    });
    steps.run([&] { program.app.shell().openWindow(WindowDynaBut); });
    ASSERT_TRUE(steps.done());
    QApplication::processEvents();
    EXPECT_EQ(program.app.windows().state(WindowDynaBut), EditorState::NotLoaded);
}

}  // namespace
}  // namespace quillon::testing
