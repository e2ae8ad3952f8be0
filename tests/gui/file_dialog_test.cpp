// The open and save file dialogs as the author meets them: the filter entries with their patterns,
// the files each lists, the name box and the folder they open with, the extension a typed name gets.
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QSortFilterProxyModel>

#include "core/animation/project_file.h"
#include "core/shell/browser_preview.h"
#include "gui/desktop/qt_services.h"
#include "support/gui_test.h"

// Shows file names as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quillon::testing {
namespace {

void makeFile(const QString& path, bool executable) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    ASSERT_TRUE(file.setPermissions(permissions));
}

// The names the dialog's file list shows now.
QStringList listed(QFileDialog* dialog) {
    auto* list = dialog->findChild<QListView*>("listView");
    QStringList names;
    if (!list || !list->model()) return names;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
        names << list->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
}

// The list once the dialog's folder reading settles on `expected` (or after a few seconds).
QStringList listedOnce(QFileDialog* dialog, const QStringList& expected) {
    for (int waited = 0; waited < 5000 && listed(dialog) != expected; waited += 20) QTest::qWait(20);
    return listed(dialog);
}

// Whether the name box's text is `text`, all of it selected, once the events so far are handled
// (or after a few seconds).
bool selectedOnce(QLineEdit* box, const QString& text) {
    for (int waited = 0; waited < 5000; waited += 20) {
        if (box->text() == text && box->selectedText() == text) return true;
        QTest::qWait(20);
    }
    return false;
}

TEST(ProgramDialog, ProgramsEntryListsWhatMayRun) {
    EXPECT_EQ(gui::QtDialogService::nameFilters(std::string(ProgramFileFilter)),
              (QStringList{"All Files (*.*)", "Programs", "BAT Files (*.bat)"}));

    QTemporaryDir folder;
    const QDir dir(folder.path());
    makeFile(dir.filePath("firefox"), true);
    makeFile(dir.filePath("readme.txt"), false);
    makeFile(dir.filePath("start.BAT"), false);
    ASSERT_TRUE(dir.mkdir("tools"));

    DialogObject object;
    prepareProgramDialog(object, "Select Browser...");
    object.fileName = dir.filePath("readme.txt").toStdString();  // opens in that folder
    gui::QtDialogService dialogs;
    bool chose = false;
    WindowSteps steps;
    steps.on("QuillonFileDialog", [&](QWidget* shown) {
        auto* dialog = static_cast<QFileDialog*>(shown);
        EXPECT_EQ(dialog->windowTitle(), "Select Browser...");
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        auto* filters = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(filters, nullptr);
        EXPECT_EQ(filters->currentText(), "Programs");
        EXPECT_EQ(filters->currentIndex(), 1);
        const QStringList programs{"firefox", "tools"};
        const QStringList everything{"firefox", "readme.txt", "start.BAT", "tools"};
        EXPECT_EQ(listedOnce(dialog, programs), programs);
        QTest::keyClick(filters, Qt::Key_Up);  // the author picks "All Files"
        EXPECT_EQ(filters->currentText(), "All Files (*.*)");
        EXPECT_EQ(listedOnce(dialog, everything), everything);
        QTest::keyClick(filters, Qt::Key_Down);  // and "Programs" again
        EXPECT_EQ(listedOnce(dialog, programs), programs);

        QTest::keyClick(filters, Qt::Key_Down);  // and "BAT Files (*.bat)", any letter case
        EXPECT_EQ(listedOnce(dialog, {"start.BAT", "tools"}), (QStringList{"start.BAT", "tools"}));
        QTest::keyClick(filters, Qt::Key_Up);

        // The remembered name is selected: what the author types replaces it.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(selectedOnce(name, "readme.txt"));
        // The dialog writes the name again as its folder loads and its list selects the file (on
        // a slow folder this comes after the dialog is up): the name stays selected.
        name->clearFocus();
        dialog->selectFile("readme.txt");
        EXPECT_TRUE(selectedOnce(name, "readme.txt"));
        QTest::keyClicks(name, "firefox");
        EXPECT_EQ(name->text(), "firefox");
        static_cast<QDialog*>(dialog)->accept();  // Open
    });
    steps.run([&] { chose = dialogs.showOpen(object); });
    ASSERT_TRUE(steps.done());
    EXPECT_TRUE(chose);
    EXPECT_EQ(object.fileName, dir.filePath("firefox").toStdString());
    EXPECT_EQ(object.filterIndex, 2);
}

// A project saved under "Quillon Animation (*.qla)" with a bare name gets ".qla"; under "All Files
// (*.*)" the name stays as typed. Each dialog opens in the folder of the last project, name box empty.
TEST(ProjectDialog, ABareNameGetsTheProjectExtensionAndTheDialogOpensInTheLastFolder) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir("shows"));
    const QDir shows(dir.filePath("shows"));
    makeFile(shows.filePath("old.QLA"), false);
    makeFile(shows.filePath("notes.txt"), false);
    makeFile(shows.filePath("README"), false);

    DialogObject object;
    object.filter = AnimationProjectFilter;
    object.folder = shows.path().toStdString();
    gui::QtDialogService dialogs;
    const auto saveAs = [&](const QString& typed, const QStringList& projects, bool allFiles) {
        object.filterIndex = AnimationProjectFilterIndex;
        object.fileName.clear();
        WindowSteps steps;
        steps.on("QuillonFileDialog", [&](QWidget* shown) {
            auto* dialog = static_cast<QFileDialog*>(shown);
            EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(gui::qs(object.folder)).canonicalPath());
            auto* filters = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(filters, nullptr);
            EXPECT_EQ(filters->currentText(), "Quillon Animation (*.qla)");
            EXPECT_EQ(listedOnce(dialog, projects), projects);
            if (allFiles) {
                QTest::keyClick(filters, Qt::Key_Up);
                EXPECT_EQ(filters->currentText(), "All Files (*.*)");
                const QStringList all{"README", "notes.txt", "old.QLA"};
                EXPECT_EQ(listedOnce(dialog, all), all);
            }
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), "");
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);  // Save
        });
        bool chose = false;
        steps.run([&] { chose = dialogs.showSave(object); });
        EXPECT_TRUE(steps.done());
        return chose;
    };
    ASSERT_TRUE(saveAs("first", {"old.QLA"}, false));
    EXPECT_EQ(object.fileName, shows.filePath("first.qla").toStdString());
    ASSERT_TRUE(saveAs(dir.filePath("plain"), {"old.QLA"}, true));
    EXPECT_EQ(object.fileName, dir.filePath("plain").toStdString());
    EXPECT_EQ(object.filterIndex, 1);
    EXPECT_EQ(object.folder, dir.path().toStdString());
    ASSERT_TRUE(saveAs("show.v2", {"shows"}, false));  // a name with an extension keeps it
    EXPECT_EQ(object.fileName, dir.filePath("show.v2").toStdString());
}

}  // namespace
}  // namespace quillon::testing
