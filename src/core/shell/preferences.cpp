/*
 * Holds the preferences window's values between loading and OK. The constructor copies the stored
 * settings into public fields, the Browse methods change only those fields, and store writes them
 * back, so leaving without store changes no setting.
 */
#include "core/shell/preferences.h"

#include "core/shell/browser_preview.h"
#include "core/shell/live_view.h"
#include "core/shell/program_settings.h"

namespace quillon {

PreferencesForm::PreferencesForm(Shell& shell) : shell_(shell) {
    const ProgramSettings settings(shell.services().settings);
    browser = settings.browser();
    htmlEditor = settings.htmlEditor();
    previewPlayer = settings.previewPlayer();
    liveView = LiveViewSettings(shell.services().settings).shown();
}

std::string PreferencesForm::browseFor(std::string_view title) {
    // The result travels through the shared program state, so an earlier choice is cleared first
    // or it could come back as this one.
    shell_.state().chosenFileName.clear();
    prepareProgramDialog(shell_.commonDialog(), title);
    pickFileToOpen(shell_);
    return shell_.state().chosenFileName;
}

void PreferencesForm::browseForBrowser() { browser = browseFor(BrowseForBrowserTitle); }

void PreferencesForm::browseForHtmlEditor() { htmlEditor = browseFor(BrowseForHtmlEditorTitle); }

void PreferencesForm::store() const {
    ProgramSettings settings(shell_.services().settings);
    if (!browser.empty()) settings.setBrowser(browser);
    if (!htmlEditor.empty()) settings.setHtmlEditor(htmlEditor);
    // Written only when changed, so a default that was never stored stays unstored.
    if (previewPlayer != settings.previewPlayer()) settings.setPreviewPlayer(previewPlayer);
    LiveViewSettings live(shell_.services().settings);
    if (liveView != live.shown()) live.setShown(liveView);
}

}  // namespace quillon
