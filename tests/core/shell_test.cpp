/*
 * Drives the shell against a fake desktop that writes window, message, focus and help calls into
 * one log, so a test can compare both what was done and in which order. Most shell tests set up
 * the fake first, call the shell, then read the log, the window states and the shell's stored code
 * and kind. The colour tests feed scripted dialog answers to the picker and follow which object
 * remembers the result. The last tests walk the table of editor definitions and compare it with
 * the window names, buttons, menu entries and ranks that are looked up from it.
 */
#include "core/shell/shell.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/animation/animation.h"
#include "core/codegen/color_picker.h"
#include "core/applets/swirly.h"
#include "core/applets/typewriter.h"
#include "core/scripts/status_bar.h"
#include "core/shell/main_menu.h"
#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using testing::FakeDesktop;

// GoogleTest builds a new fixture for each test, so the log, the window states and the stored code
// never carry over from one test to the next.
class ShellTest : public ::testing::Test {
protected:
    // Must stay declared before the shell: members are initialised in declaration order and
    // destroyed in reverse, and the shell's initialiser already calls into the desktop.
    FakeDesktop desktop;
    Shell shell{desktop.services(), "/opt/quillon"};
};

TEST_F(ShellTest, StartsEmpty) {
    EXPECT_EQ(shell.state().generatedCode, "");
    EXPECT_EQ(shell.state().appletKind, KindNone);
    // Packed colour 0 is black, which is why a first pick that is cancelled reads "0,0,0" in the
    // colour tests below.
    EXPECT_EQ(shell.commonDialog().color, 0u);
}

TEST_F(ShellTest, HandOffRunsItsStepsInOrder) {
    // While the notice is up, the code is already stored and the kind not yet set.
    desktop.messages.onShow = [&] {
        EXPECT_EQ(shell.state().generatedCode, "CODE");
        EXPECT_EQ(shell.state().appletKind, KindNone);
    };
    // By the time the preview is open the kind has to be set. Expectations inside a hook count
    // only if the hook runs, so the log check below also matters: it shows that the notice and the
    // preview were both reached.
    desktop.windows.whileModal[WindowId::Preview] = [&] { EXPECT_EQ(shell.state().appletKind, KindSwirly); };
    // Starts the editor as shown, so that the hidden state checked at the end is a change the
    // hand-off made and not the state it began in.
    desktop.windows.states[WindowSwirly] = EditorState::Shown;

    shell.handOffToPreview("CODE", KindSwirly, "NOTICE");

    EXPECT_THAT(desktop.log, ElementsAre("message: NOTICE", "hide: Swirly", "showModal: Preview"));
    EXPECT_EQ(desktop.windows.state(WindowSwirly), EditorState::Hidden);
}

TEST_F(ShellTest, RefusedBuildShowsTheMessageAndMovesTheFocus) {
    // The failure carries a message and a control name; the log joins that control to the window's
    // name as "Swirly.Text10". The notice "N" must not appear, because a refused build never gets
    // as far as the hand-off, and the kind stays unset.
    EXPECT_FALSE(shell.finishEditor(WindowSwirly, Generated{fail("Nope", "Text10"), "N", {}}));
    EXPECT_THAT(desktop.log, ElementsAre("message: Nope", "focus: Swirly.Text10"));
    EXPECT_EQ(shell.state().appletKind, KindNone);

    desktop.log.clear();
    // A failure without a control name shows its message and leaves the focus alone, so no focus
    // entry may follow.
    EXPECT_FALSE(shell.finishEditor(WindowSwirly, Generated{fail("Type"), "N", {}}));
    EXPECT_THAT(desktop.log, ElementsAre("message: Type"));
}

TEST_F(ShellTest, DoneShowsItsMessagesThenTheNoticeWithTheKindOfTheWindowsOwnEditor) {
    desktop.windows.states[WindowTyper] = EditorState::Shown;
    // The caller passes no kind: it is looked up from the window, here Typer giving
    // KindTypewriter. The extra messages come in list order and before the notice, while the
    // editor is still on screen.
    EXPECT_TRUE(shell.finishEditor(WindowTyper, Generated{BuildResult(std::string("C")), "NOTICE", {"one", "two"}}));
    EXPECT_THAT(desktop.log,
                ElementsAre("message: one", "message: two", "message: NOTICE", "hide: Typer", "showModal: Preview"));
    EXPECT_EQ(shell.state().appletKind, KindTypewriter);

    // A window that is no editor hands nothing over.
    desktop.log.clear();
    // The build itself succeeded, so the false result comes from the window alone. Nothing may be
    // shown or stored: the code stays "C" from the hand-off above instead of becoming "X".
    EXPECT_FALSE(shell.finishEditor(WindowId::Options, Generated{BuildResult(std::string("X")), "N", {}}));
    EXPECT_TRUE(desktop.log.empty());
    EXPECT_EQ(shell.state().generatedCode, "C");
}

TEST_F(ShellTest, SecondDoneReplacesTheCode) {
    shell.finishEditor(WindowSwirly, Generated{BuildResult(std::string("first")), "N", {}});
    // Goes back from the preview to the editor, so the second finish follows the same path as a
    // user who edits and presses Done again.
    shell.editApplet();
    shell.finishEditor(WindowSwirly, Generated{BuildResult(std::string("second")), "N", {}});
    EXPECT_EQ(shell.state().generatedCode, "second");
}

TEST_F(ShellTest, EditAppletShowsTheProducingEditorWithoutReloading) {
    // This showing accounts for the single load expected at the end. Were the editor loaded again
    // on the way back, the count would pass 1 and whatever was typed into it could be lost.
    desktop.windows.showModal(WindowTyper);
    shell.handOffToPreview("CODE", KindTypewriter, "N");
    desktop.log.clear();

    shell.editApplet();

    EXPECT_THAT(desktop.log, ElementsAre("unload: Preview", "show: Typer"));
    EXPECT_EQ(desktop.windows.loads[WindowTyper], 1);
    EXPECT_EQ(shell.state().generatedCode, "CODE");
    EXPECT_EQ(shell.state().appletKind, KindTypewriter);
}

TEST_F(ShellTest, EditAppletWithNoKindShowsNoEditor) {
    // With no kind set the preview is still unloaded, but there is no editor to show after it.
    shell.editApplet();
    EXPECT_THAT(desktop.log, ElementsAre("unload: Preview"));
    // One past the last kind names no editor.
    shell.state().appletKind = static_cast<AppletKindValue>(editorKinds().size() + 1);
    desktop.log.clear();
    shell.editApplet();
    EXPECT_THAT(desktop.log, ElementsAre("unload: Preview"));
}

TEST_F(ShellTest, ReturnToMainMenuUnloadsEveryEditorInOrder) {
    shell.handOffToPreview("CODE", KindSwirly, "N");
    desktop.log.clear();

    shell.returnToMainMenu();

    // The preview, every editor in its unloading order, then the main window; the editors of
    // today keep this order among themselves, and a kind added later goes by its own rank.
    std::vector<std::string> expected{"unload: Preview"};
    // This list is built from the same order the shell is expected to follow, so it proves that no
    // editor is skipped or doubled but not that the order itself is right. The literal list
    // further down pins that.
    for (WindowId editor : editorUnloadOrder()) expected.push_back("unload: " + std::string(windowName(editor)));
    expected.insert(expected.end(), {"show: QLMain", "front: QLMain"});
    EXPECT_EQ(desktop.log, expected);
    const std::vector<std::string> known{"unload: Anim",     "unload: AnimWizard",   "unload: BBWizard",
                                         "unload: Clock",    "unload: DynaBut",      "unload: Fade",
                                         "unload: Password", "unload: ImageEffects", "unload: StatusBar",
                                         "unload: Swirly",   "unload: Typer"};
    std::vector<std::string> seen;
    // Filtering the log keeps its order and drops the preview, the main window and any editor not
    // in the list, so a new editor may be ranked between the known ones without breaking the
    // comparison.
    for (const std::string& entry : desktop.log)
        if (std::find(known.begin(), known.end(), entry) != known.end()) seen.push_back(entry);
    EXPECT_EQ(seen, known);
    // Going back to the menu closes windows only; the last code and its kind stay stored.
    EXPECT_EQ(shell.state().generatedCode, "CODE");
    EXPECT_EQ(shell.state().appletKind, KindSwirly);
}

TEST_F(ShellTest, EditorTableNamesEachKind) {
    EXPECT_EQ(editorForKind(KindAnimation), WindowAnim);
    EXPECT_EQ(editorForKind(KindSwirly), WindowSwirly);
    EXPECT_EQ(editorForKind(KindTypewriter), WindowTyper);
    // Zero and negative kinds must come back as no window, since the first editor has kind 1.
    EXPECT_EQ(editorForKind(0), std::nullopt);
    EXPECT_EQ(editorForKind(-1), std::nullopt);
    EXPECT_EQ(editorCaption(WindowStatusBar), "Status Bar Scrolling Text");
}

TEST_F(ShellTest, HelpOpensTheWindowsTopic) {
    shell.showHelp(WindowSwirly);
    EXPECT_THAT(desktop.log, ElementsAre("help: swirly-text"));
}

TEST(PickColor, CancelGivesTheLastConfirmedColourOfThatObject) {
    FakeDesktop desktop;
    DialogObject own;
    DialogObject other;

    desktop.dialogs.colorChoices = {std::nullopt};
    EXPECT_EQ(pickColor(own, desktop.dialogs).text, "0,0,0");

    // Red sits in the lowest byte, then green, then blue: 18 + 52 * 256 + 86 * 65536 = 5649426 has
    // to come apart again as "18,52,86".
    desktop.dialogs.colorChoices = {18u + 52u * 256u + 86u * 65536u};
    const PickedColor picked = pickColor(own, desktop.dialogs);
    EXPECT_EQ(picked.text, "18,52,86");
    EXPECT_EQ(picked.rgb(), (Rgb{18, 52, 86}));

    // A cancelled dialog returns no colour, so the text comes from what the object kept from the
    // pick before.
    desktop.dialogs.colorChoices = {std::nullopt};
    EXPECT_EQ(pickColor(own, desktop.dialogs).text, "18,52,86");
    // Another object remembers its own colour only.
    desktop.dialogs.colorChoices = {std::nullopt};
    EXPECT_EQ(pickColor(other, desktop.dialogs).text, "0,0,0");
}

TEST(PickColor, TheSharedObjectCarriesItsColourBetweenWindows) {
    FakeDesktop desktop;
    Shell shell(desktop.services(), "/opt/quillon");
    // The answers are used in order: the first pick gets 255, which is full red with no green or
    // blue, and the second is cancelled.
    desktop.dialogs.colorChoices = {255u, std::nullopt};
    EXPECT_EQ(pickColor(shell.commonDialog(), desktop.dialogs).text, "255,0,0");  // in Swirly
    EXPECT_EQ(pickColor(shell.commonDialog(), desktop.dialogs).text, "255,0,0");  // later, cancelled in Fade
}

// The shell's tables come from the editors' definitions: every kind from 1 on names one editor,
// and the names, anchors, control names and places each definition gives are its own.
TEST(EditorDefinitions, EachKindHasItsOwnNamesAndPlaces) {
    const auto editors = editorKinds();
    // Inserting into a set reports false for a value already present, so each insert below doubles
    // as a uniqueness check across the editors.
    std::set<std::string_view> names, topics, buttons, entries, pictures, cliNames;
    std::set<int> buttonRanks, menuRanks, unloadRanks;
    for (std::size_t i = 0; i < editors.size(); ++i) {
        const EditorKind& editor = *editors[i];
        SCOPED_TRACE(std::string(editor.windowName));
        // An editor's kind is its position plus one, which leaves 0 free to mean no editor.
        // Reordering the table without renumbering fails here.
        EXPECT_EQ(editor.kind, static_cast<AppletKindValue>(i + 1));
        EXPECT_EQ(editor.window, editorWindow(editor.kind));
        EXPECT_EQ(windowName(editor.window), editor.windowName);
        EXPECT_EQ(windowByName(editor.windowName), editor.window);
        EXPECT_EQ(editorCaption(editor.window), editor.caption);
        EXPECT_EQ(helpTopic(editor.window), editor.helpTopic);
        EXPECT_FALSE(editor.caption.empty());
        EXPECT_FALSE(editor.button.title.empty());
        EXPECT_FALSE(editor.button.description.empty());
        EXPECT_FALSE(editor.menuEntry.caption.empty());
        EXPECT_TRUE(editor.picture.ends_with(".svg"));
        EXPECT_TRUE(names.insert(editor.windowName).second);
        EXPECT_TRUE(topics.insert(editor.helpTopic).second);
        EXPECT_TRUE(buttons.insert(editor.button.control).second);
        EXPECT_TRUE(entries.insert(editor.menuEntry.control).second);
        EXPECT_TRUE(pictures.insert(editor.picture).second);
        EXPECT_TRUE(cliNames.insert(editor.cliName).second);
        EXPECT_TRUE(buttonRanks.insert(editor.button.rank).second) << "button rank " << editor.button.rank;
        EXPECT_TRUE(menuRanks.insert(editor.menuEntry.rank).second) << "menu rank " << editor.menuEntry.rank;
        EXPECT_TRUE(unloadRanks.insert(editor.unloadRank).second) << "unload rank " << editor.unloadRank;
    }
    EXPECT_EQ(editorKindOf(KindNone), nullptr);
    EXPECT_EQ(editorKindOf(static_cast<AppletKindValue>(editors.size() + 1)), nullptr);
    // An unknown kind still yields a window value, but one whose name is empty.
    EXPECT_EQ(windowName(editorWindow(static_cast<AppletKindValue>(editors.size() + 1))), "");
    // A program window and an editor never share a name.
    for (const WindowId window : allWindows()) EXPECT_EQ(windowByName(windowName(window)), window);
    // Seven windows are not editors, so eleven editors make 18 in total. Adding a program window
    // means changing this number; adding an editor does not.
    EXPECT_EQ(allWindows().size(), editors.size() + 7);
}

// The main window's buttons row by row, left to right, and the Applets menu top to bottom.
TEST(EditorDefinitions, MainWindowOffersTheEditorsInTheirOrder) {
    // The eleven editors keep their places among any others.
    const auto isOneOfTheEleven = [](WindowId window) { return editorKindFor(window)->kind <= KindTypewriter; };
    std::vector<std::string> buttons;
    for (const EditorButton& button : editorButtons())
        if (isOneOfTheEleven(button.window))
            buttons.push_back(std::to_string(button.row) + " " + std::string(button.button) + " " +
                              std::string(windowName(button.window)) + " " + std::string(button.title));
    EXPECT_THAT(buttons,
                ElementsAre("1 SSCommand1 Anim Animator Applet", "1 SSCommand9 AnimWizard Animation Wizard",
                            "1 SSCommand10 BBWizard Billboard Wizard", "1 SSCommand2 DynaBut Dynamic Button Applet",
                            "1 SSCommand5 StatusBar Scrolling Text Applet", "1 SSCommand11 ImageEffects Image Effects",
                            "2 SSCommand4 Swirly Swirly Text Applet", "2 SSCommand3 Typer Typewriter Applet",
                            "2 SSCommand8 Clock Clock Applet", "2 SSCommand7 Password Password Applet",
                            "2 SSCommand6 Fade Fading Applet"));
    // Index 6 counts all buttons, not just the eleven: it is the first one of the second row,
    // Swirly.
    EXPECT_EQ(editorButtons()[6].description, "Create text that swirls in different colors.");
    // Two rows, the first taking the larger half.
    const auto all = editorButtons();
    // Adding one before halving gives the odd button to the first row: 11 buttons split into 6 and
    // 5, and 12 into 6 and 6.
    const std::size_t firstRow = (all.size() + 1) / 2;
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].row, i < firstRow ? 1 : 2) << i;

    std::vector<std::string> menu;
    for (const AppletsMenuEntry& entry : appletsMenu())
        if (isOneOfTheEleven(entry.window))
            menu.push_back(std::string(entry.name) + " " + std::string(entry.caption) + " " +
                           std::string(windowName(entry.window)));
    // The menu has an order of its own, set by separate ranks: Clock is fourth here but ninth
    // among the buttons.
    EXPECT_THAT(
        menu,
        ElementsAre(
            "mnuAppletsAnimations &Animations... Anim", "mnuAppletsAnimationWizard A&nimation Wizard... AnimWizard",
            "mnuAppletsBillboardWizard &Billboard Wizard... BBWizard", "mnuAppletsClock &Clock... Clock",
            "mnuAppletsDynamicButton &Dynamic Button... DynaBut", "mnuAppletsFade &Fade-in/Fade-out... Fade",
            "mnuAppletsImageEffects &Image Effects... ImageEffects", "mnuAppletsPassword &Password... Password",
            "mnuAppletsTypewriter &Typewriter Text... Typer", "mnuAppletsStatusBar Status &Bar Scroller... StatusBar",
            "mnuAppletsSwirly &Swirly Text... Swirly"));
}

}  // namespace
}  // namespace quillon
