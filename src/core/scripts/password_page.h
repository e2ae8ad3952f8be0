// The password entry page: the reader's browser asks for a password and then opens a page.
// The page checks the answer itself, so whatever it compares against stands in its source.
#pragma once

#include <string>
#include <string_view>

#include "core/editor/editor.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindPassword = 8;
inline constexpr WindowId WindowPassword = editorWindow(KindPassword);

// The values of the scheme: one password opens one page (Option1), or the typed word names the
// page to open (Option2); empty while neither option is chosen.
inline constexpr std::string_view SinglePassword = "SinglePassword";
inline constexpr std::string_view PagePerPassword = "PagePerPassword";

struct PasswordSettings {
    std::string scheme;     // Option1 / Option2
    std::string password;   // Text1
    std::string targetUrl;  // Text2

    friend bool operator==(const PasswordSettings&, const PasswordSettings&) = default;
};

struct PasswordPage {
    std::string document;
    // The address as the page uses it, written back into its field: one trailing "/" removed.
    std::string targetUrl;
};

// The whole document; without a scheme it is the single-password page. Never fails.
PasswordPage buildPasswordPage(const PasswordSettings& settings);

// The password editor: its fields, its Done, its kind.
const EditorOf<PasswordSettings>& passwordEditor();

// The scheme's option buttons.
extern const FieldChoice PasswordSchemes[2];

// What the window shows for a scheme (empty: as it loads).
struct PasswordFormView {
    bool passwordShown;              // Text1 and Label1
    std::string_view targetCaption;  // Label2
    std::string_view example;        // Label3
};

PasswordFormView passwordFormView(std::string_view scheme);

inline constexpr std::string_view SinglePasswordCaption =
    "Have one password that users type to be allowed into a specific Web page.  For example, all users who "
    "type in a password \"opensesame\" will be allowed access to a certain Web page specified by you.";
inline constexpr std::string_view PagePerPasswordCaption =
    "Have different passwords that allow users into different Web pages.  For example, a user who types the "
    "password \"red\" is allowed into the red.html Web page, and a user who types \"blue\" will be allowed into "
    "the blue.html Web page.";

}  // namespace quillon
