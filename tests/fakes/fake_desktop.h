// Fakes for every desktop service: each records what was asked of it into one shared log, so a
// test can check the order of steps across services, and answers from a script.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/desktop/services.h"

namespace quillon::testing {

using CallLog = std::vector<std::string>;

class FakeMessageBox : public MessageBox {
public:
    explicit FakeMessageBox(CallLog& log) : log_(log) {}
    void show(std::string_view text) override;
    Answer ask(std::string_view title, std::string_view text) override;

    std::vector<std::string> shown;  // every text shown, in order, questions included
    std::deque<Answer> answers;      // answers to questions; Cancel once they run out
    std::function<void()> onShow;    // runs while a message is up (a modal moment)

private:
    CallLog& log_;
};

class FakeDialogService : public DialogService {
public:
    explicit FakeDialogService(CallLog& log) : log_(log) {}
    bool showOpen(DialogObject& dialog) override;
    bool showSave(DialogObject& dialog) override;
    bool showColor(DialogObject& dialog) override;

    std::deque<std::optional<std::string>> fileChoices;     // none = cancel; cancel once they run out
    std::deque<std::optional<std::uint32_t>> colorChoices;  // none = cancel
    std::vector<DialogObject> seen;                         // the object as each dialog was shown

private:
    bool chooseFile(const char* kind, DialogObject& dialog);
    CallLog& log_;
};

class FakeClipboard : public Clipboard {
public:
    void clear() override { content.reset(); }
    void setText(std::string_view text) override { content = std::string(text); }
    std::optional<std::string> text() const override { return content; }

    std::optional<std::string> content;
};

class FakeSettingsStore : public SettingsStore {
public:
    std::string read(std::string_view section, std::string_view key, std::string_view fallback) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;

    std::map<std::string, std::string> values;  // "section/key" -> value
};

class FakeLauncher : public Launcher {
public:
    explicit FakeLauncher(CallLog& log) : log_(log) {}
    Result<> launch(const std::string& program, const std::vector<std::string>& arguments) override;

    struct Launch {
        std::string program;
        std::vector<std::string> arguments;
    };
    std::vector<Launch> launches;
    std::string failure;             // when not empty, every start fails for this reason
    std::function<void()> onLaunch;  // e.g. a browser that is running from now on

private:
    CallLog& log_;
};

// Plays a browser that answers conversations while it runs, and nothing while it does not.
class FakeBrowserLink : public BrowserLink {
public:
    explicit FakeBrowserLink(CallLog& log) : log_(log) {}
    LinkResult initiate(std::string_view service, std::string_view topic) override;
    LinkResult request(std::string_view item, int timeoutTenths) override;
    void terminate() override;

    std::string runningService;  // the service of the running browser, empty when none runs
    bool requestsAnswer = true;  // false: every request times out

private:
    CallLog& log_;
};

class FakeWindowHost : public WindowHost {
public:
    explicit FakeWindowHost(CallLog& log) : log_(log) {}
    void showModal(WindowId window) override;
    void show(WindowId window) override;
    void hide(WindowId window) override;
    void unload(WindowId window) override;
    void bringToFront(WindowId window) override;
    void focus(WindowId window, std::string_view control) override;
    EditorState state(WindowId window) const override;

    std::map<WindowId, EditorState> states;
    std::map<WindowId, int> loads;                         // how often each window's load step ran
    std::map<WindowId, std::function<void()>> whileModal;  // runs while the window is up modally

private:
    CallLog& log_;
};

class FakeHelpViewer : public HelpViewer {
public:
    explicit FakeHelpViewer(CallLog& log) : log_(log) {}
    void showTopic(std::string_view topic) override;

private:
    CallLog& log_;
};

class FakeMousePointer : public MousePointer {
public:
    explicit FakeMousePointer(CallLog& log) : log_(log) {}
    void showHourglass() override { log_.push_back("pointer: hourglass"); }
    void restore() override { log_.push_back("pointer: normal"); }

private:
    CallLog& log_;
};

// The whole desktop, ready to hand to a Shell.
struct FakeDesktop {
    CallLog log;
    FakeMessageBox messages{log};
    FakeDialogService dialogs{log};
    FakeClipboard clipboard;
    FakeSettingsStore settings;
    FakeLauncher launcher{log};
    FakeBrowserLink link{log};
    FakeWindowHost windows{log};
    FakeHelpViewer help{log};
    FakeMousePointer pointer{log};

    Services services() { return {messages, dialogs, clipboard, settings, launcher, link, windows, help, pointer}; }
};

}  // namespace quillon::testing
