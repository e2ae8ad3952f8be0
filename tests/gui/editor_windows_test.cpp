#include <set>
#include <string>
#include <vector>

#include "core/shell/editor_registry.h"
#include "gui/shell/editor_windows.h"
#include "gui/desktop/qt_services.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// Every editor has its window, and each window is the one of its own definition.
TEST(EditorWindows, EveryEditorHasOneWindow) {
    std::set<const EditorKind*> windowed;
    for (const gui::EditorWindowEntry& entry : gui::editorWindows()) EXPECT_TRUE(windowed.insert(entry.editor).second);
    for (const EditorKind* editor : editorKinds()) EXPECT_TRUE(windowed.contains(editor)) << editor->windowName;
    EXPECT_EQ(windowed.size(), editorKinds().size());
}

// quillon-gen promises that an absent field has the value the window opens with: the window as
// it loads holds exactly its definition's initial record, named and captioned as the definition
// says.
TEST(EditorWindows, EachWindowLoadsWithItsDefinitionsInitialRecord) {
    for (const gui::EditorWindowEntry& entry : gui::editorWindows()) {
        const EditorKind& editor = *entry.editor;
        SCOPED_TRACE(std::string(editor.windowName));
        GuiProgram program;
        WindowSteps steps;
        steps.on(gui::qs(editor.windowName), [&](QWidget* shown) {
            auto* window = qobject_cast<gui::EditorWindow*>(shown);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(&window->editor(), &editor);
            EXPECT_EQ(window->windowTitle(), gui::qs(editor.caption));
            EXPECT_EQ(window->differencesFromInitial(), std::vector<std::string>{});
            shown->close();
        });
        steps.run([&] { program.app.shell().openWindow(editor.window); });
        EXPECT_TRUE(steps.done());
    }
}

}  // namespace
}  // namespace quillon::testing
