// The main window's choices, what its hover labels show, and the texts of the splash and the
// About box.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/shell/windows.h"
#include "core/version.h"

namespace quillon {

struct EditorButton {
    int row;                       // 1 or 2
    std::string_view button;       // the picture button's control name
    WindowId window;               // the editor it opens
    std::string_view title;        // shown in Label3 while the pointer is over the button
    std::string_view description;  // shown in Label2
    std::string_view picture;      // the picture's name in the program's resources
};

// One button per editor in two rows, row by row, left to right, in the order the editors'
// definitions give; the first row takes the larger half.
std::span<const EditorButton> editorButtons();

struct AppletsMenuEntry {
    std::string_view name;  // the entry's control name
    std::string_view caption;
    WindowId window;
};

// The Applets menu, top to bottom: one entry per editor.
std::span<const AppletsMenuEntry> appletsMenu();

// The hover labels of the main window: the title (Label3) and the description (Label2).
class MainMenuForm {
public:
    const std::string& title() const { return title_; }
    const std::string& description() const { return description_; }

    // The pointer moved over one of the picture buttons. A button that is not available (its
    // editor cannot be opened, so the button is disabled) counts as the background: the labels
    // are emptied, so no title or description invites a click that does nothing.
    void pointerOverButton(const EditorButton& button, bool available = true);
    // The pointer moved over the window's background.
    void pointerOverBackground();

private:
    std::string title_;
    std::string description_;
};

// How long the splash window stays before the main window comes up.
inline constexpr int IntroMilliseconds = 3000;

inline constexpr std::string_view ChooseAppletText = "Choose an applet to create:";
inline constexpr std::string_view IntroVersionLine = "Version 3.1 for Windows 95/NT";
inline constexpr std::string_view AboutVersionLine = "Version " QUILLON_VERSION " for Windows 95/NT";
inline constexpr std::string_view CopyrightLine = "Quillon, Copyright (c) 2026 the Quillon authors";
inline constexpr std::string_view MakerEmailAddress = "authors@quillon.example";
// Says which folder the preview's "Quillon directory" is; the folder's path follows it.
inline constexpr std::string_view QuillonDirectoryCaption =
    "The Quillon directory (copy the images of an applet here before you preview it):";

}  // namespace quillon
