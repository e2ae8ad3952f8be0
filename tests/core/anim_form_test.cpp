/*
 * Drives the animation editor form through a fake desktop and checks what the form keeps, saves
 * and hands on. A test queues the answers and the file or colour choices first, then calls the
 * form, which uses them up in order. The fake records messages, questions, focus moves and window
 * changes in one log, so the order of events can be checked as well. Done passes the generated
 * code to the shell unless the save question stops it, while New, Return to Main menu and the
 * close box use such a question to guard against losing work. Projects are written to a real
 * temporary directory and read back from it.
 */
#include "core/animation/anim_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/animation/project_file.h"
#include "core/shell/shell.h"
#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using testing::FakeDesktop;

// Each test gets its own form, shell, fake desktop and directory, so queued answers and written
// files do not reach another test.
class AnimFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory =
            std::filesystem::temp_directory_path() /
            ("quillon-anim-form-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that broke off may have left files behind, and several tests check whether a file
        // exists.
        std::filesystem::remove_all(directory);
        // The name of a parameterised test contains a slash, as in AsksToSaveThenHandsOff/Yes, so
        // more than one directory level may have to be made.
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::vector<std::string> images() const { return form.table.images(); }
    std::string file(const char* name) const { return (directory / name).string(); }
    static std::string contents(const std::string& path) {
        // Binary mode keeps the carriage return at the end of a project line, which text mode
        // would drop on Windows and so break the exact comparison.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Fills in what Done and File Save insist on: images, a width and a height. In a new form no
    // row is current afterwards, since adding a file does not select it.
    void fillTwoRows() {
        form.addSelectedFile("a.gif");
        form.addSelectedFile("b.gif");
        form.width = "300";
        form.height = "200";
    }

    FakeDesktop desktop;
    // The shell and the services below are both made from desktop, so desktop must stay declared
    // before them: members are initialised in declaration order.
    Shell shell{desktop.services(), "/opt/quillon"};
    Services services = desktop.services();
    AnimForm form;
    std::filesystem::path directory;
};

TEST_F(AnimFormTest, LoadsEmptyWithTheLoopChoiceAndPropertiesDisabled) {
    EXPECT_TRUE(form.table.empty());
    EXPECT_EQ(form.currentRow(), std::nullopt);
    // The loop choice is held as its whole display text, and that text, not just the number, goes
    // into a saved project.
    EXPECT_EQ(form.loops, "0 - Infinite");
    EXPECT_EQ(form.width + form.height + form.backgroundColor, "");
    EXPECT_FALSE(form.setPropertiesEnabled);
    EXPECT_FALSE(form.swatch);
}

TEST_F(AnimFormTest, AddsGoBeforeTheCurrentRowWhichStaysOnItsImage) {
    for (const char* name : {"a.gif", "b.gif", "c.gif"}) form.addSelectedFile(name);
    EXPECT_THAT(images(), ElementsAre("a.gif", "b.gif", "c.gif"));
    // Row 1 holds b.gif. The new d.gif takes that place and the current row becomes 2, so the
    // selection still means b.gif.
    form.selectRow(1);
    form.addSelectedFile("d.gif");
    EXPECT_THAT(images(), ElementsAre("a.gif", "d.gif", "b.gif", "c.gif"));
    EXPECT_EQ(form.currentRow(), 2u);
    // The last row is the exception to inserting before the current one: with c.gif at row 3
    // current, the new image goes behind it.
    form.selectRow(3);
    form.addSelectedFile("e.gif");
    EXPECT_EQ(images().back(), "e.gif");
}

TEST_F(AnimFormTest, CutAndPasteMovesTheImageWithoutItsProperties) {
    for (const char* name : {"a.gif", "b.gif", "c.gif"}) form.addSelectedFile(name);
    form.selectRow(1);
    form.setCurrentProperties({"-1", "slidein(3)", "http://b/", "b.au"});
    // Cutting puts just the file name on the clipboard, so the pause, effect, link and sound set
    // above go with the row. It also leaves no row current, which is why a row is selected again
    // before the paste.
    form.cutRow(desktop.clipboard);
    EXPECT_EQ(desktop.clipboard.content, "b.gif");
    EXPECT_EQ(form.currentRow(), std::nullopt);
    form.selectRow(0);
    form.pasteRow(desktop.clipboard);
    EXPECT_THAT(images(), ElementsAre("b.gif", "a.gif", "c.gif"));
    EXPECT_EQ(form.currentRow(), 1u);
    form.selectRow(0);
    EXPECT_EQ(form.currentProperties(), ImageProperties{});
}

TEST_F(AnimFormTest, PasteWithoutACurrentRowAppendsAndMakesTheFirstRowCurrent) {
    form.addSelectedFile("a.gif");
    desktop.clipboard.content = "x.gif";
    form.pasteRow(desktop.clipboard);
    EXPECT_THAT(images(), ElementsAre("a.gif", "x.gif"));
    // The current row is the first one, a.gif, and not the pasted x.gif. Gaining a current row
    // this way also sets setPropertiesEnabled, as selecting a row does.
    EXPECT_EQ(form.currentRow(), 0u);
    EXPECT_TRUE(form.setPropertiesEnabled);
}

TEST_F(AnimFormTest, SetPropertiesStaysEnabledOnceARowWasSelected) {
    fillTwoRows();
    // The flag goes on with the first selection, and none of the steps below turns it off, not
    // even emptying the table. It therefore cannot be read as a sign that a row is current.
    form.selectRow(0);
    EXPECT_TRUE(form.setPropertiesEnabled);
    form.deselect();
    form.selectRow(1);
    form.deleteRow();
    form.selectRow(0);
    form.cutRow(desktop.clipboard);
    form.clearAll();
    // No answer is queued, and the fake then gives Cancel. The width still being 300 proves it,
    // since a New that went through would have emptied it; the table had already been emptied by
    // clearAll.
    form.fileNew(services);  // answered Cancel: nothing changes
    EXPECT_TRUE(form.setPropertiesEnabled);
    EXPECT_TRUE(form.table.empty());
    EXPECT_EQ(form.width, "300");
}

TEST_F(AnimFormTest, PropertiesNeedACurrentRowAndTellTheAuthorOtherwise) {
    // The empty table is checked before the missing row, so the two refusals give different
    // messages. The second one appears because the added file is not yet current.
    EXPECT_FALSE(form.canOpenProperties(desktop.messages));
    form.addSelectedFile("a.gif");
    EXPECT_FALSE(form.canOpenProperties(desktop.messages));
    form.selectRow(0);
    EXPECT_TRUE(form.canOpenProperties(desktop.messages));
    EXPECT_THAT(desktop.messages.shown,
                ElementsAre(std::string(NoImageForPropertiesMessage), std::string(NoRowForPropertiesMessage)));
}

TEST_F(AnimFormTest, PropertiesOkReplacesTheCurrentRowsEntries) {
    for (const char* name : {"a.gif", "b.gif", "c.gif"}) form.addSelectedFile(name);
    form.selectRow(1);
    // The result of ok reaches the table through setCurrentProperties. The number in "3-Northeast
    // corner" joins the effect as slidein(3), and the pause, still empty in an untouched row,
    // becomes 100.
    ImagePropertiesForm dialog(form.currentProperties());
    dialog.chooseTransition("slidein");
    dialog.direction = "3-Northeast corner";
    dialog.url = "http://x/";
    form.setCurrentProperties(dialog.ok());
    EXPECT_EQ(form.currentRow(), 1u);
    const AnimationSettings settings = form.settings();
    EXPECT_EQ(settings.images[1], (AnimationImage{"b.gif", "100", "slidein(3)", "http://x/", ""}));
    EXPECT_EQ(settings.images[0], (AnimationImage{"a.gif", "", "", "", ""}));
}

TEST_F(AnimFormTest, PickingAColourPaintsTheSwatchAndWritesTheText) {
    // A colour is one number with red in the lowest byte: 18 + 52 * 256 + 86 * 65536 is written as
    // 18,52,86. The first choice stands for a cancelled dialog, which still writes 0,0,0 and
    // paints the swatch.
    desktop.dialogs.colorChoices = {std::nullopt, 18u + 52u * 256u + 86u * 65536u};
    form.pickColor(desktop.dialogs);
    EXPECT_EQ(form.backgroundColor, "0,0,0");
    ASSERT_TRUE(form.swatch);
    form.pickColor(desktop.dialogs);
    EXPECT_EQ(form.backgroundColor, "18,52,86");
    EXPECT_EQ(form.swatch->color, 18u + 52u * 256u + 86u * 65536u);
}

// One way through Done: the answers queued, what the save dialog returns, and the outcome. Handing
// off and saving are separate results, because answering No hands off without a file.
struct DoneCase {
    const char* name;
    std::vector<Answer> answers;
    bool saveChosen;  // the save dialog picks a file (else it is cancelled)
    bool handedOff;
    bool saved;
};

class AnimDone : public AnimFormTest, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(AnimDone, AsksToSaveThenHandsOff) {
    const DoneCase& c = GetParam();
    fillTwoRows();
    desktop.messages.answers = {c.answers.begin(), c.answers.end()};
    const std::string path = file("done.qla");
    // For No and Cancel a path is on offer too, so a save dialog opened by mistake would write the
    // file and fail the check on c.saved.
    desktop.dialogs.fileChoices = {c.saveChosen ? std::optional<std::string>(path) : std::nullopt};

    EXPECT_EQ(form.done(shell), c.handedOff);
    EXPECT_EQ(desktop.messages.shown.front(), SaveAsFileQuestion);
    EXPECT_EQ(desktop.log.front(), "ask: Animations/Billboards/Slideshows: " + std::string(SaveAsFileQuestion));
    EXPECT_EQ(std::filesystem::exists(path), c.saved);
    // The code is in hiddenText whether or not Done goes on. What a stopped Done must not do is
    // pass it to the shell, as the last branch checks.
    EXPECT_NE(form.hiddenText.find("WIDTH=300 HEIGHT=200"), std::string::npos);
    if (c.saved) {
        EXPECT_EQ(desktop.dialogs.seen.at(0).filter, AnimationProjectFilter);
        EXPECT_EQ(desktop.dialogs.seen.at(0).filterIndex, 2);
        // A project is one line of quoted fields: width, height, loops, then one list per column
        // with its rows joined by "|". An empty pause is written as 100 and the other empty
        // entries as null.
        EXPECT_EQ(contents(path),
                  "\"300\",\"200\",\"0 - Infinite\",\"a.gif|b.gif\",\"100|100\",\"null|null\","
                  "\"null|null\",\"null|null\"\r\n");
    }
    if (c.handedOff) {
        EXPECT_EQ(shell.state().generatedCode, form.hiddenText);
        EXPECT_EQ(shell.state().appletKind, KindAnimation);
        // The log ends with the hand-off in its order: the notice, then the editor hidden, then
        // the modal preview. Earlier entries depend on the case, so the last three are taken from
        // the end.
        EXPECT_THAT(std::vector<std::string>(desktop.log.end() - 3, desktop.log.end()),
                    ElementsAre("message: " + animationNotice(), "hide: Anim", "showModal: Preview"));
    } else {
        EXPECT_EQ(shell.state().generatedCode, "");
        EXPECT_EQ(shell.state().appletKind, KindNone);
    }
}

// A cancelled save dialog stops Done just as Cancel does. The last argument makes the case name
// part of the test name, so names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(AnimForm, AnimDone,
                         ::testing::Values(DoneCase{"Yes", {Answer::Yes}, true, true, true},
                                           DoneCase{"YesButTheSaveIsCancelled", {Answer::Yes}, false, false, false},
                                           DoneCase{"No", {Answer::No}, true, true, false},
                                           DoneCase{"Cancel", {Answer::Cancel}, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimFormTest, DoneRefusesWithoutImagesOrSizeAndFocusesTheWidth) {
    // Images are checked before the size, so this call does not mention the missing width, and it
    // moves no focus. The second call has an image and a height but no width, and is the one that
    // sets the focus.
    EXPECT_FALSE(form.done(shell));
    form.addSelectedFile("a.gif");
    form.height = "200";
    EXPECT_FALSE(form.done(shell));
    form.width = " ";  // spaces count as filled in
    desktop.messages.answers = {Answer::No};
    EXPECT_TRUE(form.done(shell));
    EXPECT_THAT(std::vector<std::string>(desktop.log.begin(), desktop.log.begin() + 3),
                ElementsAre("message: You must enter an image into the Animation Image List.",
                            "message: Applet width and height properties are required.  Please enter them.",
                            "focus: Anim.Text20"));
}

TEST_F(AnimFormTest, FileSaveChecksWithoutMovingTheFocusAndSavesWithTheQuillonFilter) {
    form.addSelectedFile("a.gif");
    form.fileSave(services);
    // The log must hold this message and nothing else; in Done the same refusal is followed by a
    // focus entry.
    EXPECT_THAT(desktop.log,
                ElementsAre("message: Applet width and height properties are required.  Please enter them."));
    form.width = "10";
    form.height = "20";
    desktop.dialogs.fileChoices = {file("saved.qla")};
    form.fileSave(services);
    EXPECT_EQ(desktop.dialogs.seen.at(0).filter, AnimationProjectFilter);
    EXPECT_TRUE(std::filesystem::exists(file("saved.qla")));
}

// A "|" or a double quote in an entry is named at Done and at Save, and both still go on.
TEST_F(AnimFormTest, DoneAndSaveNameTheEntriesTheListsCannotCarry) {
    fillTwoRows();
    // With no row current the file goes to the end. The message counts rows from 1, so this is row
    // 3 there, while setEntry counts from 0 and its row 0 is reported as row 1.
    form.addSelectedFile("c|d.gif");
    form.table.setEntry(SoundColumn, 0, "say \"hi\".au");
    const std::string path = file("marks.qla");
    // One answer is enough: naming the entries is a plain message, and the save question is what
    // takes the Yes.
    desktop.messages.answers = {Answer::Yes};
    desktop.dialogs.fileChoices = {path};
    EXPECT_TRUE(form.done(shell));

    ASSERT_GE(desktop.messages.shown.size(), 2u);
    const std::string& told = desktop.messages.shown[0];
    EXPECT_NE(told.find("row 1, Sound: holds a double quote"), std::string::npos) << told;
    EXPECT_NE(told.find("row 3, Image: holds \"|\""), std::string::npos) << told;
    EXPECT_EQ(told.find("row 2"), std::string::npos) << told;
    // Done named them: the save that follows does not name them again.
    EXPECT_EQ(desktop.messages.shown[1], SaveAsFileQuestion);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(shell.state().appletKind, KindAnimation);

    // File Save names them itself, then saves.
    desktop.messages.shown.clear();
    desktop.dialogs.fileChoices = {file("again.qla")};
    form.fileSave(services);
    ASSERT_EQ(desktop.messages.shown.size(), 1u);
    EXPECT_NE(desktop.messages.shown[0].find("row 3, Image: holds \"|\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(file("again.qla")));
}

TEST_F(AnimFormTest, CleanEntriesAreSavedWithoutAWord) {
    fillTwoRows();
    desktop.dialogs.fileChoices = {file("clean.qla")};
    form.fileSave(services);
    EXPECT_TRUE(desktop.messages.shown.empty());
}

TEST_F(AnimFormTest, NewAnsweredNoEmptiesTableAndTextsButKeepsLoopsAndSwatch) {
    fillTwoRows();
    form.loops = "3 times";
    desktop.dialogs.colorChoices = {255u};
    form.pickColor(desktop.dialogs);
    desktop.messages.answers = {Answer::No};
    // Emptied so that the question is the first entry, whatever picking the colour may have
    // logged.
    desktop.log.clear();
    form.fileNew(services);
    EXPECT_EQ(desktop.log.front(), "ask: Animations/Billboards/Slideshows: " + std::string(SaveBeforeNewQuestion));
    EXPECT_TRUE(form.table.empty());
    EXPECT_EQ(form.width + form.height + form.backgroundColor, "");
    EXPECT_EQ(form.loops, "3 times");
    EXPECT_TRUE(form.swatch);
}

TEST_F(AnimFormTest, NewAnsweredYesSavesWithTheLeaveFilterAndStopsWhenTheSaveDoesNot) {
    fillTwoRows();
    // Two rounds: Yes with a cancelled dialog keeps both rows, and Yes with a file saves and then
    // clears. The file holds a.gif|b.gif, so the saving must come before the clearing.
    desktop.messages.answers = {Answer::Yes, Answer::Yes};
    desktop.dialogs.fileChoices = {std::nullopt, file("new.qla")};
    form.fileNew(services);  // save cancelled: nothing cleared
    EXPECT_EQ(form.table.size(), 2u);
    form.fileNew(services);
    EXPECT_TRUE(form.table.empty());
    EXPECT_EQ(desktop.dialogs.seen.at(1).filter, AnimationProjectFilter);
    EXPECT_EQ(desktop.dialogs.seen.at(1).filterIndex, 2);
    EXPECT_NE(contents(file("new.qla")).find("a.gif|b.gif"), std::string::npos);
}

TEST_F(AnimFormTest, ReturnToMainMenuClosesOnlyWhenTheAnswerLetsIt) {
    fillTwoRows();
    // Three answers serve three calls, but one file choice is enough, because of these answers
    // just the Yes opens the save dialog.
    desktop.messages.answers = {Answer::Cancel, Answer::Yes, Answer::No};
    desktop.dialogs.fileChoices = {std::nullopt};
    EXPECT_FALSE(form.returnToMainMenu(services));  // Cancel
    EXPECT_FALSE(form.returnToMainMenu(services));  // Yes, save dialog cancelled
    EXPECT_EQ(form.table.size(), 2u);
    EXPECT_TRUE(form.returnToMainMenu(services));  // No
    EXPECT_THAT(std::vector<std::string>(desktop.log.end() - 3, desktop.log.end()),
                ElementsAre("unload: Anim", "show: QLMain", "front: QLMain"));
    EXPECT_EQ(desktop.messages.shown.front(), SaveBeforeExitQuestion);

    // The form object still has its rows after the unload, so the same one can be used for the Yes
    // that ends in a file.
    desktop.messages.answers = {Answer::Yes};
    desktop.dialogs.fileChoices = {file("exit.qla")};
    EXPECT_TRUE(form.returnToMainMenu(services));
    EXPECT_TRUE(std::filesystem::exists(file("exit.qla")));
}

// The close box asks the question of Return to Main menu, but only when there is something to lose.
TEST_F(AnimFormTest, CloseBoxAsksToSaveAChangedAnimation) {
    // A new editor, or only a colour picked: nothing a project keeps has changed.
    form.backgroundColor = "1,2,3";
    EXPECT_TRUE(form.closeBox(services));
    EXPECT_TRUE(desktop.messages.shown.empty());

    fillTwoRows();
    EXPECT_TRUE(form.changedSinceSaved());
    desktop.messages.answers = {Answer::Cancel, Answer::Yes};
    desktop.dialogs.fileChoices = {std::nullopt};
    EXPECT_FALSE(form.closeBox(services));  // Cancel keeps the window
    EXPECT_FALSE(form.closeBox(services));  // Yes, but the save dialog was cancelled
    EXPECT_THAT(desktop.messages.shown, ElementsAre(SaveBeforeExitQuestion, SaveBeforeExitQuestion));
    EXPECT_EQ(desktop.log.front(), "ask: Animations/Billboards/Slideshows: " + std::string(SaveBeforeExitQuestion));

    desktop.messages.answers = {Answer::No};
    EXPECT_TRUE(form.closeBox(services));

    // Saved: no question until the next change.
    desktop.dialogs.fileChoices = {file("saved.qla")};
    form.fileSave(services);
    EXPECT_FALSE(form.changedSinceSaved());
    desktop.messages.shown.clear();
    EXPECT_TRUE(form.closeBox(services));
    EXPECT_TRUE(desktop.messages.shown.empty());
    // A changed property in one row counts as a change, just as added rows do. Without this,
    // closing would drop the new pause without a question.
    form.selectRow(0);
    form.setCurrentProperties({"-1", "", "", ""});
    EXPECT_TRUE(form.changedSinceSaved());

    // Opened: the opened animation is the saved one.
    AnimForm other;
    desktop.dialogs.fileChoices = {file("saved.qla")};
    // Opening fills an empty form with rows and sizes, yet it must count as unchanged: the
    // comparison is with the opened project, not with a new editor.
    other.fileOpen(services);
    EXPECT_FALSE(other.changedSinceSaved());
}

TEST_F(AnimFormTest, OpenTakesTheProjectKeepsTheColourAndLeavesNoRowCurrent) {
    fillTwoRows();
    form.selectRow(1);
    form.setCurrentProperties({"-1", "slidein(3)", "", ""});
    desktop.messages.answers = {Answer::No};
    desktop.dialogs.fileChoices = {file("p.qla")};
    form.fileSave(services);

    AnimForm other;
    other.backgroundColor = "1,2,3";
    other.addSelectedFile("old.gif");
    // The first open is cancelled and must leave old.gif alone; the second replaces the table and
    // does not add to it.
    desktop.dialogs.fileChoices = {std::nullopt, file("p.qla")};
    other.fileOpen(services);  // cancelled: the table stays
    EXPECT_EQ(other.table.images(), std::vector<std::string>{"old.gif"});
    other.fileOpen(services);
    EXPECT_THAT(other.table.images(), ElementsAre("a.gif", "b.gif"));
    EXPECT_EQ(other.currentRow(), std::nullopt);
    EXPECT_EQ(other.backgroundColor, "1,2,3");
    EXPECT_EQ(other.width, "300");
    const AnimationSettings opened = other.settings();
    // The first row was saved with empty entries and comes back as 100 and null, the values the
    // file holds for them. A reopened form therefore differs from the saved one entry by entry.
    EXPECT_EQ(opened.images[0], (AnimationImage{"a.gif", "100", "null", "null", "null"}));
    EXPECT_EQ(opened.images[1], (AnimationImage{"b.gif", "-1", "slidein(3)", "null", "null"}));
    // The reopened animation builds the same code.
    AnimationSettings reopened = other.settings();
    // The colour is not part of a project: other kept its own 1,2,3 while form has none, so it
    // must be cleared before comparing. The equal results then show that 100 and null build the
    // same code as empty entries.
    reopened.backgroundColor.clear();
    EXPECT_EQ(buildAnimationCode(reopened), buildAnimationCode(form.settings()));
}

}  // namespace
}  // namespace quillon
