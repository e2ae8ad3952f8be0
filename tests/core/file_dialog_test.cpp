/*
 * Checks how a filter text becomes the entries of a file dialog, which files an entry lists, what
 * extension a typed name gains and where the dialog opens. fileFilterEntries() cuts the text at
 * its bars into captions and patterns; filterListsFile() and defaultExtension() then work on
 * single entries. The start position comes from a DialogObject: rememberChosenFile() stores the
 * last choice in it and fileDialogStart() gives folder and name back.
 */
#include "core/desktop/file_dialog.h"

#include <gtest/gtest.h>

#include "core/animation/project_file.h"
#include "core/codegen/choice_lists.h"
#include "core/shell/browser_preview.h"

namespace quillon {
namespace {

TEST(FileFilterEntries, CaptionsStayAsTheFilterTextWritesThem) {
    const auto project = fileFilterEntries(AnimationProjectFilter);
    ASSERT_EQ(project.size(), 2u);
    EXPECT_EQ(project[0], (FileFilterEntry{"All Files (*.*)", {"*.*"}, false}));
    EXPECT_EQ(project[1], (FileFilterEntry{"Quillon Animation (*.qla)", {"*.qla"}, false}));

    // The "*.exe" entry keeps its place as the programs entry.
    const auto programs = fileFilterEntries(ProgramFileFilter);
    ASSERT_EQ(programs.size(), 3u);
    EXPECT_EQ(programs[1], (FileFilterEntry{"Programs", {"*.exe"}, true}));
    EXPECT_EQ(programs[2].caption, "BAT Files (*.bat)");

    // Spaces and the empty piece after the last semicolon are dropped, and a caption without a
    // pattern, here "Odd", gives no entry. The letter case of "*.JPG" is kept.
    EXPECT_EQ(fileFilterEntries("Pictures|*.gif; *.JPG;|Odd"),
              (std::vector<FileFilterEntry>{{"Pictures", {"*.gif", "*.JPG"}, false}}));
    EXPECT_TRUE(fileFilterEntries("").empty());
}

TEST(FileFilterEntries, PatternsMatchInAnyLetterCase) {
    const FileFilterEntry all{"All Files (*.*)", {"*.*"}, false};
    const FileFilterEntry project{"Quillon Animation (*.qla)", {"*.qla"}, false};
    const FileFilterEntry pictures{"Pictures", {"*.gif", "photo?.jpg"}, false};
    const FileFilterEntry programs{"Programs", {"*.exe"}, true};
    struct Case {
        const FileFilterEntry& entry;
        const char* name;
        bool executable;
        bool listed;
    };
    // The programs entry goes by the executable flag and not by its pattern, so "firefox" is
    // listed and a "setup.exe" without the flag is not. A "?" stands for exactly one character:
    // "photo1.JPG" fits, "photo12.jpg" does not.
    const Case cases[] = {
        {all, "readme.txt", false, true},        {all, "firefox", true, true},  // with or without an extension
        {project, "show.qla", false, true},      {project, "SHOW.QLA", false, true},
        {project, "show.Qla", false, true},      {project, "show.qla.bak", false, false},
        {project, "qla", false, false},          {project, "show.qlaa", false, false},
        {pictures, "A.GIF", false, true},        {pictures, "photo1.JPG", false, true},
        {pictures, "photo12.jpg", false, false}, {programs, "firefox", true, true},
        {programs, "setup.exe", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterListsFile(c.entry, c.name, c.executable), c.listed) << c.entry.caption << ": " << c.name;
}

TEST(FileFilterEntries, ATypedNameGetsTheExtensionOfAnEntryWithOnePattern) {
    const auto project = fileFilterEntries(AnimationProjectFilter);
    EXPECT_EQ(defaultExtension(project[0]), "");
    EXPECT_EQ(defaultExtension(project[1]), "qla");
    // One pattern is not enough here: the programs entry holds just "*.exe" and still gives no
    // extension, as its files need none.
    EXPECT_EQ(defaultExtension(fileFilterEntries(ProgramFileFilter)[1]), "");
    EXPECT_EQ(defaultExtension(FileFilterEntry{"Two", {"*.gif", "*.jpg"}, false}), "");
    // The pattern has to be "*." and plain text; a wildcard after the dot or a fixed name such as
    // "index.html" gives no extension.
    EXPECT_EQ(defaultExtension(FileFilterEntry{"Any", {"*.q*"}, false}), "");
    EXPECT_EQ(defaultExtension(FileFilterEntry{"Named", {"index.html"}, false}), "");
}

TEST(FileDialogStart, OpensInTheFolderOfTheLastChoiceWithItsNameSelected) {
    DialogObject dialog;
    EXPECT_EQ(fileDialogStart(dialog).folder, "");
    EXPECT_EQ(fileDialogStart(dialog).name, "");

    rememberChosenFile(dialog, "/usr/bin/editor.sh");
    EXPECT_EQ(dialog.fileName, "/usr/bin/editor.sh");
    EXPECT_EQ(fileDialogStart(dialog).folder, "/usr/bin");
    EXPECT_EQ(fileDialogStart(dialog).name, "editor.sh");

    // A caller that wants an empty name box clears the name; the folder stays.
    dialog.fileName.clear();
    EXPECT_EQ(fileDialogStart(dialog).folder, "/usr/bin");
    EXPECT_EQ(fileDialogStart(dialog).name, "");

    // A bare name set by the caller opens in the folder of the last choice, a path in its own.
    dialog.fileName = "quillon-player.js";
    EXPECT_EQ(fileDialogStart(dialog).folder, "/usr/bin");
    EXPECT_EQ(fileDialogStart(dialog).name, "quillon-player.js");
    dialog.fileName = "/home/ann/web/quillon-player.js";
    EXPECT_EQ(fileDialogStart(dialog).folder, "/home/ann/web");
    EXPECT_EQ(fileDialogStart(dialog).name, "quillon-player.js");
}

}  // namespace
}  // namespace quillon
