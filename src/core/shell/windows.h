// The program's windows by name, the editor table, and the applet kinds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillon {

enum class WindowId {
    QLMain,
    Intro,
    About,
    Options,
    Preview,
    Anim,
    AnimWizard,
    BBWizard,
    Clock,
    DynaBut,
    Fade,
    Password,
    ImageEffects,
    StatusBar,
    Swirly,
    Typer,
    ImgProps,
    AppletProps,
};

// The window's short name ("Swirly", "QLMain"), also its widget object name.
std::string_view windowName(WindowId window);

// The window with that short name, if any.
std::optional<WindowId> windowByName(std::string_view name);

// Names the editor that produced the generated code; 0 before the first hand-off.
using AppletKindValue = std::int16_t;
inline constexpr AppletKindValue KindNone = 0;
inline constexpr AppletKindValue KindAnimation = 1;
inline constexpr AppletKindValue KindAnimationWizard = 2;
inline constexpr AppletKindValue KindBillboardWizard = 3;
inline constexpr AppletKindValue KindClock = 4;
inline constexpr AppletKindValue KindDynamicButton = 5;
inline constexpr AppletKindValue KindFade = 6;
inline constexpr AppletKindValue KindImageEffects = 7;
inline constexpr AppletKindValue KindPassword = 8;
inline constexpr AppletKindValue KindStatusBar = 9;
inline constexpr AppletKindValue KindSwirly = 10;
inline constexpr AppletKindValue KindTypewriter = 11;

struct EditorEntry {
    AppletKindValue kind;
    WindowId window;
    std::string_view caption;
};

// The eleven editors by kind.
inline constexpr std::array<EditorEntry, 11> EditorTable{{
    {KindAnimation, WindowId::Anim, "Animations/Billboards/Slideshows"},
    {KindAnimationWizard, WindowId::AnimWizard, "Animation Wizard"},
    {KindBillboardWizard, WindowId::BBWizard, "Billboard Wizard"},
    {KindClock, WindowId::Clock, "Clock Applet"},
    {KindDynamicButton, WindowId::DynaBut, "Dynamic Button"},
    {KindFade, WindowId::Fade, "Fade-in/Fade-out"},
    {KindImageEffects, WindowId::ImageEffects, "Image Effects"},
    {KindPassword, WindowId::Password, "Password Protection"},
    {KindStatusBar, WindowId::StatusBar, "Status Bar Scrolling Text"},
    {KindSwirly, WindowId::Swirly, "Swirly Text"},
    {KindTypewriter, WindowId::Typer, "Typewriter Text"},
}};

// The editor window a kind names; none for 0 or any value outside 1 to 11.
std::optional<WindowId> editorForKind(AppletKindValue kind);

// The editor's window caption, or empty for a window that is not an editor.
std::string_view editorCaption(WindowId window);

// The order in which the return to the main menu unloads the editors.
inline constexpr std::array<WindowId, 11> EditorUnloadOrder{
    WindowId::Anim,      WindowId::AnimWizard, WindowId::BBWizard, WindowId::Clock,
    WindowId::DynaBut,   WindowId::Fade,       WindowId::Password, WindowId::ImageEffects,
    WindowId::StatusBar, WindowId::Swirly,     WindowId::Typer,
};

// The anchor of a window's section in the help book.
std::string_view helpTopic(WindowId window);

}  // namespace quillon
