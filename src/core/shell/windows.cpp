#include "core/shell/windows.h"

namespace quillon {

namespace {

struct WindowInfo {
    WindowId window;
    std::string_view name;
    std::string_view helpTopic;
};

constexpr std::array<WindowInfo, 18> Windows{{
    {WindowId::QLMain, "QLMain", "main-window"},
    {WindowId::Intro, "Intro", "about-quillon"},
    {WindowId::About, "About", "about-quillon"},
    {WindowId::Options, "Options", "preferences"},
    {WindowId::Preview, "Preview", "code-preview"},
    {WindowId::Anim, "Anim", "animation-editor"},
    {WindowId::AnimWizard, "AnimWizard", "animation-wizard"},
    {WindowId::BBWizard, "BBWizard", "billboard-wizard"},
    {WindowId::Clock, "Clock", "clock"},
    {WindowId::DynaBut, "DynaBut", "dynamic-button"},
    {WindowId::Fade, "Fade", "fade"},
    {WindowId::Password, "Password", "password"},
    {WindowId::ImageEffects, "ImageEffects", "image-effects"},
    {WindowId::StatusBar, "StatusBar", "status-bar"},
    {WindowId::Swirly, "Swirly", "swirly-text"},
    {WindowId::Typer, "Typer", "typewriter-text"},
    {WindowId::ImgProps, "ImgProps", "image-properties"},
    {WindowId::AppletProps, "AppletProps", "applet-properties"},
}};

const WindowInfo* infoFor(WindowId window) {
    for (const WindowInfo& info : Windows)
        if (info.window == window) return &info;
    return nullptr;
}

}  // namespace

std::string_view windowName(WindowId window) {
    const WindowInfo* info = infoFor(window);
    return info ? info->name : std::string_view();
}

std::optional<WindowId> windowByName(std::string_view name) {
    for (const WindowInfo& info : Windows)
        if (info.name == name) return info.window;
    return std::nullopt;
}

std::string_view helpTopic(WindowId window) {
    const WindowInfo* info = infoFor(window);
    return info ? info->helpTopic : std::string_view("main-window");
}

std::optional<WindowId> editorForKind(AppletKindValue kind) {
    for (const EditorEntry& entry : EditorTable)
        if (entry.kind == kind) return entry.window;
    return std::nullopt;
}

std::string_view editorCaption(WindowId window) {
    for (const EditorEntry& entry : EditorTable)
        if (entry.window == window) return entry.caption;
    return {};
}

}  // namespace quillon
