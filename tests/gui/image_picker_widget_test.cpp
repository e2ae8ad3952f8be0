#include <QListWidget>

#include "core/codegen/image_picker.h"
#include "gui/codegen/image_picker_widget.h"
#include "gui/shell/qt_services.h"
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

}  // namespace
}  // namespace quillon::testing
