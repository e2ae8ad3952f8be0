#include "core/shell/shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using testing::FakeDesktop;

class ShellTest : public ::testing::Test {
protected:
    FakeDesktop desktop;
    Shell shell{desktop.services(), "/opt/quillon"};
};

TEST_F(ShellTest, StartsEmpty) {
    EXPECT_EQ(shell.state().GeneratedCode, "");
    EXPECT_EQ(shell.state().AppletKind, KindNone);
    EXPECT_EQ(shell.commonDialog().color, 0u);
}

TEST_F(ShellTest, HandOffRunsItsStepsInOrder) {
    // While the notice is up, the code is already stored and the kind not yet set.
    desktop.messages.onShow = [&] {
        EXPECT_EQ(shell.state().GeneratedCode, "CODE");
        EXPECT_EQ(shell.state().AppletKind, KindNone);
    };
    desktop.windows.whileModal[WindowId::Preview] = [&] { EXPECT_EQ(shell.state().AppletKind, KindSwirly); };
    desktop.windows.states[WindowId::Swirly] = EditorState::Shown;

    shell.handOffToPreview("CODE", KindSwirly, "NOTICE");

    EXPECT_THAT(desktop.log, ElementsAre("message: NOTICE", "hide: Swirly", "showModal: Preview"));
    EXPECT_EQ(desktop.windows.state(WindowId::Swirly), EditorState::Hidden);
}

TEST_F(ShellTest, RefusedBuildShowsTheMessageAndMovesTheFocus) {
    EXPECT_FALSE(shell.finishEditor(WindowId::Swirly, Generated{BuildResult::failure("Nope", "Text10"), "N", {}}));
    EXPECT_THAT(desktop.log, ElementsAre("message: Nope", "focus: Swirly.Text10"));
    EXPECT_EQ(shell.state().AppletKind, KindNone);

    desktop.log.clear();
    EXPECT_FALSE(shell.finishEditor(WindowId::Swirly, Generated{BuildResult::failure("Type"), "N", {}}));
    EXPECT_THAT(desktop.log, ElementsAre("message: Type"));
}

TEST_F(ShellTest, DoneShowsItsMessagesThenTheNoticeWithTheKindOfTheWindowsOwnEditor) {
    desktop.windows.states[WindowId::Typer] = EditorState::Shown;
    EXPECT_TRUE(shell.finishEditor(WindowId::Typer, Generated{BuildResult::success("C"), "NOTICE", {"one", "two"}}));
    EXPECT_THAT(desktop.log,
                ElementsAre("message: one", "message: two", "message: NOTICE", "hide: Typer", "showModal: Preview"));
    EXPECT_EQ(shell.state().AppletKind, KindTypewriter);

    // A window that is no editor hands nothing over.
    desktop.log.clear();
    EXPECT_FALSE(shell.finishEditor(WindowId::Options, Generated{BuildResult::success("X"), "N", {}}));
    EXPECT_TRUE(desktop.log.empty());
    EXPECT_EQ(shell.state().GeneratedCode, "C");
}

TEST_F(ShellTest, SecondDoneReplacesTheCode) {
    shell.finishEditor(WindowId::Swirly, Generated{BuildResult::success("first"), "N", {}});
    shell.editApplet();
    shell.finishEditor(WindowId::Swirly, Generated{BuildResult::success("second"), "N", {}});
    EXPECT_EQ(shell.state().GeneratedCode, "second");
}

TEST_F(ShellTest, EditAppletShowsTheProducingEditorWithoutReloading) {
    desktop.windows.showModal(WindowId::Typer);
    shell.handOffToPreview("CODE", KindTypewriter, "N");
    desktop.log.clear();

    shell.editApplet();

    EXPECT_THAT(desktop.log, ElementsAre("unload: Preview", "show: Typer"));
    EXPECT_EQ(desktop.windows.loads[WindowId::Typer], 1);
    EXPECT_EQ(shell.state().GeneratedCode, "CODE");
    EXPECT_EQ(shell.state().AppletKind, KindTypewriter);
}

TEST_F(ShellTest, EditAppletWithNoKindShowsNoEditor) {
    shell.editApplet();
    EXPECT_THAT(desktop.log, ElementsAre("unload: Preview"));
    shell.state().AppletKind = 12;
    desktop.log.clear();
    shell.editApplet();
    EXPECT_THAT(desktop.log, ElementsAre("unload: Preview"));
}

TEST_F(ShellTest, ReturnToMainMenuUnloadsEveryEditorInOrder) {
    shell.handOffToPreview("CODE", KindSwirly, "N");
    desktop.log.clear();

    shell.returnToMainMenu();

    EXPECT_THAT(desktop.log, ElementsAre("unload: Preview", "unload: Anim", "unload: AnimWizard", "unload: BBWizard",
                                         "unload: Clock", "unload: DynaBut", "unload: Fade", "unload: Password",
                                         "unload: ImageEffects", "unload: StatusBar", "unload: Swirly", "unload: Typer",
                                         "show: QLMain", "front: QLMain"));
    EXPECT_EQ(shell.state().GeneratedCode, "CODE");
    EXPECT_EQ(shell.state().AppletKind, KindSwirly);
}

TEST_F(ShellTest, EditorTableNamesEachKind) {
    EXPECT_EQ(editorForKind(KindAnimation), WindowId::Anim);
    EXPECT_EQ(editorForKind(KindSwirly), WindowId::Swirly);
    EXPECT_EQ(editorForKind(KindTypewriter), WindowId::Typer);
    EXPECT_EQ(editorForKind(0), std::nullopt);
    EXPECT_EQ(editorForKind(-1), std::nullopt);
    EXPECT_EQ(editorCaption(WindowId::StatusBar), "Status Bar Scrolling Text");
}

TEST_F(ShellTest, HelpOpensTheWindowsTopic) {
    shell.showHelp(WindowId::Swirly);
    EXPECT_THAT(desktop.log, ElementsAre("help: swirly-text"));
}

TEST(PickColor, CancelGivesTheLastConfirmedColourOfThatObject) {
    FakeDesktop desktop;
    DialogObject own;
    DialogObject other;

    desktop.dialogs.colorChoices = {std::nullopt};
    EXPECT_EQ(pickColor(own, desktop.dialogs).text, "0,0,0");

    desktop.dialogs.colorChoices = {18u + 52u * 256u + 86u * 65536u};
    const PickedColor picked = pickColor(own, desktop.dialogs);
    EXPECT_EQ(picked.text, "18,52,86");
    EXPECT_EQ(picked.rgb(), (Rgb{18, 52, 86}));

    desktop.dialogs.colorChoices = {std::nullopt};
    EXPECT_EQ(pickColor(own, desktop.dialogs).text, "18,52,86");
    // Another object remembers its own colour only.
    desktop.dialogs.colorChoices = {std::nullopt};
    EXPECT_EQ(pickColor(other, desktop.dialogs).text, "0,0,0");
}

TEST(PickColor, TheSharedObjectCarriesItsColourBetweenWindows) {
    FakeDesktop desktop;
    Shell shell(desktop.services(), "/opt/quillon");
    desktop.dialogs.colorChoices = {255u, std::nullopt};
    EXPECT_EQ(pickColor(shell.commonDialog(), desktop.dialogs).text, "255,0,0");  // in Swirly
    EXPECT_EQ(pickColor(shell.commonDialog(), desktop.dialogs).text, "255,0,0");  // later, cancelled in Fade
}

}  // namespace
}  // namespace quillon
