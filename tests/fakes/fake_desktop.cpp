/*
 * Plays the desktop services for tests. Most calls first add a line to the shared log and then
 * act, so the log keeps the order of steps across services even when a call fails or is cancelled.
 * Answers are taken from the front of scripted queues, and an empty queue counts as a cancel.
 * Callbacks run inside the call, which lets a test act while a message or modal window is up. The
 * settings store and the window state query leave no log entry.
 */
#include "fakes/fake_desktop.h"

#include "core/desktop/file_dialog.h"
#include "core/shell/windows.h"

namespace quillon::testing {

namespace {
std::string name(WindowId window) { return std::string(windowName(window)); }
}  // namespace

void FakeMessageBox::show(std::string_view text) {
    log_.push_back("message: " + std::string(text));
    shown.emplace_back(text);
    // Runs before show returns and after the text is recorded, so the callback already finds it in
    // shown.
    if (onShow) onShow();
}

Answer FakeMessageBox::ask(std::string_view title, std::string_view text) {
    log_.push_back("ask: " + std::string(title) + ": " + std::string(text));
    shown.emplace_back(text);
    if (answers.empty()) return Answer::Cancel;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool FakeDialogService::chooseFile(const char* kind, DialogObject& dialog) {
    log_.push_back(std::string(kind) + ": " + dialog.title);
    // Copied before a choice is applied, so seen keeps the dialog as the caller prepared it.
    seen.push_back(dialog);
    if (fileChoices.empty()) return false;
    // A copy, because pop_front destroys the element. An empty optional is a scripted cancel: it
    // uses up its turn and leaves the dialog as it was.
    const auto choice = fileChoices.front();
    fileChoices.pop_front();
    if (!choice) return false;
    rememberChosenFile(dialog, *choice);
    return true;
}

bool FakeDialogService::showOpen(DialogObject& dialog) { return chooseFile("open", dialog); }
bool FakeDialogService::showSave(DialogObject& dialog) { return chooseFile("save", dialog); }

bool FakeDialogService::showColor(DialogObject& dialog) {
    log_.push_back("color");
    seen.push_back(dialog);
    if (colorChoices.empty()) return false;
    const auto choice = colorChoices.front();
    colorChoices.pop_front();
    if (!choice) return false;
    dialog.color = *choice;
    return true;
}

std::string FakeSettingsStore::read(std::string_view section, std::string_view key, std::string_view fallback) const {
    const auto found = values.find(std::string(section) + "/" + std::string(key));
    // The fallback stands in only for a key that is absent; a stored empty value is returned as
    // empty.
    return found == values.end() ? std::string(fallback) : found->second;
}

void FakeSettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
    values[std::string(section) + "/" + std::string(key)] = std::string(value);
}

// The attempt is logged and recorded before the scripted failure is looked at, so failed starts
// show up in launches too. onLaunch runs only after a successful start.
Result<> FakeLauncher::launch(const std::string& program, const std::vector<std::string>& arguments) {
    std::string entry = "launch: " + program;
    for (const auto& argument : arguments) entry += " [" + argument + "]";
    log_.push_back(entry);
    launches.push_back({program, arguments});
    if (!failure.empty()) return fail(failure);
    if (onLaunch) onLaunch();
    return {};
}

LinkResult FakeBrowserLink::initiate(std::string_view service, std::string_view topic) {
    log_.push_back("initiate: " + std::string(service) + "|" + std::string(topic));
    // With no browser running nothing matches, not even an empty service name.
    return !runningService.empty() && runningService == service ? LinkResult::Ok : LinkResult::NoAnswer;
}

// Returns at once; the timeout is only logged.
LinkResult FakeBrowserLink::request(std::string_view item, int timeoutTenths) {
    log_.push_back("request: " + std::string(item) + " timeout " + std::to_string(timeoutTenths));
    return requestsAnswer ? LinkResult::Ok : LinkResult::Failed;
}

void FakeBrowserLink::terminate() { log_.push_back("terminate"); }

void FakeWindowHost::showModal(WindowId window) {
    log_.push_back("showModal: " + name(window));
    // Must come before the state changes: only a window that was not loaded counts as a load, so
    // showing a hidden one again does not.
    if (state(window) == EditorState::NotLoaded) ++loads[window];
    states[window] = EditorState::Shown;
    // The window is already Shown here, so the action may hide or unload it, and that state
    // remains after the call. An empty function is skipped, since calling it would throw.
    if (const auto action = whileModal.find(window); action != whileModal.end() && action->second) action->second();
}

void FakeWindowHost::show(WindowId window) {
    log_.push_back("show: " + name(window));
    if (state(window) == EditorState::NotLoaded) ++loads[window];
    states[window] = EditorState::Shown;
}

void FakeWindowHost::hide(WindowId window) {
    log_.push_back("hide: " + name(window));
    // Hiding a window that is not loaded must not mark it Hidden, or its next show would not count
    // as a load.
    if (state(window) != EditorState::NotLoaded) states[window] = EditorState::Hidden;
}

void FakeWindowHost::unload(WindowId window) {
    log_.push_back("unload: " + name(window));
    states[window] = EditorState::NotLoaded;
}

void FakeWindowHost::bringToFront(WindowId window) { log_.push_back("front: " + name(window)); }

void FakeWindowHost::focus(WindowId window, std::string_view control) {
    log_.push_back("focus: " + name(window) + "." + std::string(control));
}

EditorState FakeWindowHost::state(WindowId window) const {
    // A window never touched has no entry and reads as NotLoaded.
    const auto found = states.find(window);
    return found == states.end() ? EditorState::NotLoaded : found->second;
}

void FakeHelpViewer::showTopic(std::string_view topic) { log_.push_back("help: " + std::string(topic)); }

}  // namespace quillon::testing
