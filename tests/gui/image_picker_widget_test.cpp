#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <atomic>
#include <functional>
#include <thread>

#include "core/codegen/image_picker.h"
#include "gui/codegen/image_picker_widget.h"
#include "gui/desktop/qt_services.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

std::vector<std::string> rows(const QListWidget* box) {
    std::vector<std::string> texts;
    for (int row = 0; row < box->count(); ++row) texts.push_back(gui::utf8(box->item(row)->text()));
    return texts;
}

// The lists show the image list and its column row for row after every kind of change, however
// much of them stays the same.
TEST(ImagePickerGroup, ListsFollowEveryChange) {
    GuiProgram program;
    QWidget window;
    ImageList list(1);
    gui::ImagePickerOptions options;
    options.columns.push_back({"List3", "Label21", "Pause"});
    options.startDirectory = gui::utf8(program.programDirectory.path());
    gui::ImagePickerGroup picker(list, program.app.shell().services(), options, &window);
    auto* images = window.findChild<QListWidget*>("List1");
    auto* pauses = window.findChild<QListWidget*>("List3");

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"appends",
         [&] {
             for (const char* name : {"a.gif", "b.gif", "c.gif", "d.gif"}) list.append(name, {"1"});
         }},
        {"inserts in the middle", [&] { list.insertAt(2, "new.gif"); }},
        {"inserts at the start", [&] { list.insertAt(0, "a.gif"); }},
        {"removes in the middle", [&] { list.removeAt(3); }},
        {"removes the last", [&] { list.removeAt(list.size() - 1); }},
        {"sets a column entry", [&] { list.setEntry(0, 1, "250"); }},
        {"repeats an entry", [&] { list.insertAt(1, "a.gif"); }},
        {"clears", [&] { list.clear(); }},
        {"fills again", [&] { list.append("z.gif", {"9"}); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        picker.refresh();
        EXPECT_EQ(rows(images), list.images());
        EXPECT_EQ(rows(pauses), list.column(0));
    }
}

// The volumes of the drive box, as a test gives them: counted, and whether any were asked for on
// the window's own thread.
struct DriveReads {
    std::vector<std::string> drives;
    std::atomic<int> calls = 0;
    std::atomic<bool> onWindowThread = false;

    std::function<std::vector<std::string>()> reader() {
        return [this, window = std::this_thread::get_id()] {
            ++calls;
            if (std::this_thread::get_id() == window) onWindowThread = true;
            return drives;
        };
    }
};

QStringList entries(const QComboBox* box) {
    QStringList result;
    for (int i = 0; i < box->count(); ++i) result.append(box->itemText(i));
    return result;
}

// The start folder and the volumes are read once the picker is shown, under the hourglass and off
// the window's thread; the window comes up first, and the lists fill when the reading is done.
TEST(ImagePickerGroup, ListsTheStartFolderAfterTheWindowIsShown) {
    GuiProgram program;
    makeFiles(program.programDirectory.path(), {"b.gif", "A.JPG", "notes.txt"});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::string start = gui::utf8(program.programDirectory.path());
    DriveReads volumes{{"/", start}};
    QWidget window;
    ImageList list;
    gui::ImagePickerOptions options;
    options.startDirectory = start;
    options.drives = volumes.reader();
    auto* picker = new gui::ImagePickerGroup(list, program.app.shell().services(), options, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(picker->browserPart());
    auto* files = window.findChild<QListWidget*>("File1");
    EXPECT_EQ(files->count(), 0);  // nothing read while the window is made
    EXPECT_EQ(volumes.calls, 0);
    EXPECT_TRUE(program.desktop.log.empty());

    QSignalSpy shown(picker, &gui::ImagePickerGroup::startFolderShown);
    window.show();
    EXPECT_EQ(program.desktop.log, CallLog{"pointer: hourglass"});
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(rows(files), (std::vector<std::string>{"A.JPG", "b.gif"}));
    EXPECT_EQ(program.desktop.log, (CallLog{"pointer: hourglass", "pointer: normal"}));
    EXPECT_FALSE(picker->startFolderPending());
    EXPECT_EQ(volumes.calls, 1);
    EXPECT_FALSE(volumes.onWindowThread);
    auto* drives = window.findChild<QComboBox*>("Drive1");
    EXPECT_EQ(entries(drives), (QStringList{"/", gui::qs(start)}));
    EXPECT_EQ(drives->currentText(), gui::qs(start));

    // Shown again later, it keeps its folder and reads nothing.
    window.hide();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(program.desktop.log.size(), 2u);
}

// A drive chosen before the start folder is read wins: the reading is dropped when it ends.
TEST(ImagePickerGroup, ADriveChosenWhileTheStartFolderIsReadWins) {
    GuiProgram program;
    QTemporaryDir start;
    makeFiles(start.path(), {"start.gif"});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    DriveReads volumes{{"/", gui::utf8(start.path())}};
    QWidget window;
    ImageList list;
    gui::ImagePickerOptions options;
    options.startDirectory = gui::utf8(start.path());
    options.drives = volumes.reader();
    auto* picker = new gui::ImagePickerGroup(list, program.app.shell().services(), options, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(picker->browserPart());
    QSignalSpy shown(picker, &gui::ImagePickerGroup::startFolderShown);
    window.show();  // the reading begins; its end is told through the event loop
    auto* drives = window.findChild<QComboBox*>("Drive1");
    drives->setCurrentIndex(0);
    emit drives->activated(0);  // "/"
    EXPECT_FALSE(picker->startFolderPending());
    EXPECT_EQ(picker->folder().directory(), "/");
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(picker->folder().directory(), "/");
    EXPECT_TRUE(window.findChild<QListWidget*>("File1")->findItems("start.gif", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(program.desktop.log, (CallLog{"pointer: hourglass", "pointer: normal"}));
    // The volumes read meanwhile still come to the drive box, which stays on the chosen drive.
    EXPECT_EQ(entries(drives), (QStringList{"/", gui::qs(gui::utf8(start.path()))}));
    EXPECT_EQ(drives->currentText(), "/");
}

}  // namespace
}  // namespace quillon::testing
