/*
 * Carries a finished applet from its editor to the preview window and back. finishEditor checks
 * the build, and handOffToPreview records code and kind in the shared state, which editApplet
 * later reads to find the editor to reopen.
 */
#include "core/shell/shell.h"

#include <utility>

namespace quillon {

Shell::Shell(Services services, std::string programDirectory)
    : services_(services), programDirectory_(std::move(programDirectory)) {}

void Shell::openWindow(WindowId window) { services_.windows.showModal(window); }

void Shell::handOffToPreview(std::string code, AppletKindValue kind, std::string_view notice) {
    state_.generatedCode = std::move(code);
    services_.messages.show(notice);
    // Set before the preview opens modally, because editApplet depends on it.
    state_.appletKind = kind;
    // Hidden rather than unloaded, so the editor can be shown again with its fields.
    if (const auto editor = editorForKind(kind)) services_.windows.hide(*editor);
    services_.windows.showModal(WindowId::Preview);
}

bool Shell::finishEditor(WindowId editor, const Generated& generated) {
    const EditorKind* kind = editorKindFor(editor);
    // A window that is not an editor is refused before any message appears.
    if (!kind) return false;
    for (const std::string& message : generated.messages) services_.messages.show(message);
    const BuildResult& built = generated.built;
    if (!built.ok()) {
        services_.messages.show(built.message());
        // An empty focus means the error names no control, so the focus stays put.
        if (!built.error().focus.empty()) services_.windows.focus(editor, built.error().focus);
        return false;
    }
    handOffToPreview(built.value(), kind->kind, generated.notice);
    return true;
}

void Shell::editApplet() {
    services_.windows.unload(WindowId::Preview);
    if (const auto editor = editorForKind(state_.appletKind)) services_.windows.show(*editor);
}

void Shell::returnToMainMenu() {
    services_.windows.unload(WindowId::Preview);
    // Unlike the hand-off, this unloads every editor in the registry's order, not just the current
    // one.
    for (WindowId editor : editorUnloadOrder()) services_.windows.unload(editor);
    services_.windows.show(WindowId::QLMain);
    services_.windows.bringToFront(WindowId::QLMain);
}

void Shell::showHelp(WindowId window) { services_.help.showTopic(helpTopic(window)); }

}  // namespace quillon
