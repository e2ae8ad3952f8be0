// What the program's logic needs from the desktop. The windows implement these with Qt;
// the tests use fakes that record calls and give scripted answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/result.h"
#include "core/desktop/window_id.h"
#include "core/version.h"

namespace quillon {

// The title of the message boxes and of the main window.
inline constexpr std::string_view ApplicationTitle = "Quillon " QUILLON_VERSION;

enum class Answer { Yes, No, Cancel };

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // A message with an OK button and the application title; returns when dismissed.
    virtual void show(std::string_view text) = 0;
    // A question with Yes, No and Cancel that carries the asking window's caption.
    virtual Answer ask(std::string_view title, std::string_view text) = 0;
};

// A common dialog object: remembers what it was last given and last returned.
struct DialogObject {
    std::string filter;   // "description|pattern|description|pattern..."
    int filterIndex = 1;  // 1-based, the entry preselected
    std::string title;
    bool cancelError = false;
    std::string fileName;     // the last chosen file, full path
    std::string folder;       // the folder of the last chosen file, kept when fileName is cleared
    std::uint32_t color = 0;  // the last confirmed colour, red in the lowest byte; black before any
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Each returns true when the author chose; on a choice the object's fileName (or color) is
    // updated, on cancel the object is left as it was.
    virtual bool showOpen(DialogObject& dialog) = 0;
    virtual bool showSave(DialogObject& dialog) = 0;
    virtual bool showColor(DialogObject& dialog) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(std::string_view text) = 0;
    // The clipboard's text, or none when it holds no text.
    virtual std::optional<std::string> text() const = 0;
};

// The per-user settings store, addressed by section and key under the application "Quillon".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string read(std::string_view section, std::string_view key, std::string_view fallback) const = 0;
    virtual void write(std::string_view section, std::string_view key, std::string_view value) = 0;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program with the given arguments, window shown normally, never through a shell;
    // fails with why it could not be started ("No such file or directory").
    virtual Result<> launch(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

enum class LinkResult { Ok, NoAnswer, Failed };

// A conversation with a running browser by service and topic.
class BrowserLink {
public:
    virtual ~BrowserLink() = default;
    // NoAnswer tells that no application answered: the browser is not running.
    virtual LinkResult initiate(std::string_view service, std::string_view topic) = 0;
    virtual LinkResult request(std::string_view item, int timeoutTenths) = 0;
    virtual void terminate() = 0;
};

enum class EditorState { NotLoaded, Shown, Hidden };

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Loads the window if needed (running its load step) and shows it modally; returns when it is
    // closed or hidden.
    virtual void showModal(WindowId window) = 0;
    // Shows a loaded window again, not modally.
    virtual void show(WindowId window) = 0;
    virtual void hide(WindowId window) = 0;
    // Closes and discards the window and its fields; nothing for a window that is not loaded.
    virtual void unload(WindowId window) = 0;
    virtual void bringToFront(WindowId window) = 0;
    // Gives the focus to a control of the window, named as the control's short name ("Text10");
    // an empty name focuses the window itself.
    virtual void focus(WindowId window, std::string_view control) = 0;
    virtual EditorState state(WindowId window) const = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens the help book at a topic (a section anchor).
    virtual void showTopic(std::string_view topic) = 0;
};

// The mouse pointer: the hourglass while the program works without asking anything.
class MousePointer {
public:
    virtual ~MousePointer() = default;
    virtual void showHourglass() = 0;
    virtual void restore() = 0;
};

// Shows the hourglass for as long as it lives.
class HourglassScope {
public:
    explicit HourglassScope(MousePointer& pointer) : pointer_(pointer) { pointer_.showHourglass(); }
    ~HourglassScope() { pointer_.restore(); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;

private:
    MousePointer& pointer_;
};

// The desktop as one bundle, handed to whoever needs a part of it.
struct Services {
    MessageBox& messages;
    DialogService& dialogs;
    Clipboard& clipboard;
    SettingsStore& settings;
    Launcher& launcher;
    BrowserLink& link;
    WindowHost& windows;
    HelpViewer& help;
    MousePointer& pointer;
};

}  // namespace quillon
