// The dialog that picks an outside program: its "EXE Files" entry lists the files the user may
// run, under the caption "Programs", since programs here have no ".exe" ending.
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QSortFilterProxyModel>

#include "core/shell/browser_preview.h"
#include "gui/shell/qt_services.h"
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

TEST(ProgramDialog, ProgramsEntryListsWhatMayRun) {
    EXPECT_EQ(gui::QtDialogService::nameFilters(std::string(ProgramFileFilter)),
              (QStringList{"All Files (*)", "Programs (*)", "BAT Files (*.[bB][aA][tT])"}));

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
        EXPECT_EQ(filters->currentText(), "All Files");
        EXPECT_EQ(listedOnce(dialog, everything), everything);
        QTest::keyClick(filters, Qt::Key_Down);  // and "Programs" again
        EXPECT_EQ(listedOnce(dialog, programs), programs);

        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("firefox");
        static_cast<QDialog*>(dialog)->accept();  // Open
    });
    steps.run([&] { chose = dialogs.showOpen(object); });
    ASSERT_TRUE(steps.done());
    EXPECT_TRUE(chose);
    EXPECT_EQ(object.fileName, dir.filePath("firefox").toStdString());
    EXPECT_EQ(object.filterIndex, 2);
}

}  // namespace
}  // namespace quillon::testing
