// The main window's choices, what its hover labels show, and the texts of the splash and the
// About box.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/shell/windows.h"

namespace quillon {

struct EditorButton {
    int row;                       // 1 or 2
    std::string_view button;       // the picture button's control name
    WindowId window;               // the editor it opens
    std::string_view title;        // shown in Label3 while the pointer is over the button
    std::string_view description;  // shown in Label2
};

// Row by row, left to right.
inline constexpr std::array<EditorButton, 11> EditorButtons{{
    {1, "SSCommand1", WindowId::Anim, "Animator Applet",
     "Create animations, scrolling billboard ads, and slideshows using this applet.  This is for advanced users."},
    {1, "SSCommand9", WindowId::AnimWizard, "Animation Wizard",
     "This wizard helps you to make exciting animations step by step."},
    {1, "SSCommand10", WindowId::BBWizard, "Billboard Wizard",
     "This wizard helps you to make scrolling billboard animations step by step."},
    {1, "SSCommand2", WindowId::DynaBut, "Dynamic Button Applet",
     "Create buttons that change when the user's mouse moves over them and displays a new Web page when the "
     "user clicks on them."},
    {1, "SSCommand5", WindowId::StatusBar, "Scrolling Text Applet",
     "Create text that scrolls in the status bar of the user's browser."},
    {1, "SSCommand11", WindowId::ImageEffects, "Image Effects",
     "Make your images go wild by applying these effects to them.  The Image Fade, Lake Reflection, Image Cube, "
     "and Ripple applets produce amazing effects for your Web pages."},
    {2, "SSCommand4", WindowId::Swirly, "Swirly Text Applet", "Create text that swirls in different colors."},
    {2, "SSCommand3", WindowId::Typer, "Typewriter Applet",
     "Create text that is typed onto your Web page one letter at a time - like using a typewriter."},
    {2, "SSCommand8", WindowId::Clock, "Clock Applet",
     "Create a working clock on your Web page that tells the date and time."},
    {2, "SSCommand7", WindowId::Password, "Password Applet",
     "Protect your Web pages with a password so only people with a password can see it."},
    {2, "SSCommand6", WindowId::Fade, "Fading Applet",
     "Give your Web page the effect of fading from color to color as the user loads your Web page and as he/she "
     "leaves the page."},
}};

struct AppletsMenuEntry {
    std::string_view name;  // the entry's control name
    std::string_view caption;
    WindowId window;
};

// The Applets menu, top to bottom.
inline constexpr std::array<AppletsMenuEntry, 11> AppletsMenu{{
    {"mnuAppletsAnimations", "&Animations...", WindowId::Anim},
    {"mnuAppletsAnimationWizard", "A&nimation Wizard...", WindowId::AnimWizard},
    {"mnuAppletsBillboardWizard", "&Billboard Wizard...", WindowId::BBWizard},
    {"mnuAppletsClock", "&Clock...", WindowId::Clock},
    {"mnuAppletsDynamicButton", "&Dynamic Button...", WindowId::DynaBut},
    {"mnuAppletsFade", "&Fade-in/Fade-out...", WindowId::Fade},
    {"mnuAppletsImageEffects", "&Image Effects...", WindowId::ImageEffects},
    {"mnuAppletsPassword", "&Password...", WindowId::Password},
    {"mnuAppletsTypewriter", "&Typewriter Text...", WindowId::Typer},
    {"mnuAppletsStatusBar", "Status &Bar Scroller...", WindowId::StatusBar},
    {"mnuAppletsSwirly", "&Swirly Text...", WindowId::Swirly},
}};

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
inline constexpr std::string_view AboutVersionLine = "Version 3.2 for Windows 95/NT";
inline constexpr std::string_view CopyrightLine = "Quillon, Copyright (c) 2026 the Quillon authors";
inline constexpr std::string_view MakerEmailAddress = "authors@quillon.example";
// Says which folder the preview's "Quillon directory" is; the folder's path follows it.
inline constexpr std::string_view QuillonDirectoryCaption =
    "The Quillon directory (copy the images of an applet here before you preview it):";

}  // namespace quillon
