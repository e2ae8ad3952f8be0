#include "core/scripts/password_page.h"

#include "core/scripts/page_template.h"

namespace quillon {

namespace {

// Asks for the password; an empty or cancelled answer goes back one page and ends there. The
// generator's lines finish the function: they compare the answer or open the page it names.
constexpr std::string_view Head[] = {
    "<HTML>",
    "<HEAD>",
    "<script language=\"JavaScript\">",
    "var username = \"\";",
    "function password() {\t",
    "  var passtext = prompt(\"Please enter password\", \"\");",
    "  if (passtext == \"\") {history.back(1); return;}",
    "  if (passtext == null) {history.back(1); return;}",
};

constexpr std::string_view Tail[] = {
    "  }",
    "password();",
    "</script>",
    "</HEAD>",
    "<BODY>",
    "<CENTER>",
    "<H1>WARNING</H1><BR><BR>",
    "This is a password protected page.   Only Javascript enabled browsers can utilize this page.",
    "</BODY>",
    "</HTML>",
};

constexpr std::string_view TargetCaptionCorrect = "URL of Web page to display when user types in correct password:";
constexpr std::string_view TargetCaptionAny = "URL of Web page to display when user types in password:";

constexpr std::string_view ExampleAtLoad =
    "Example:  Type http://www.example.com/members/secret.html if that's the Web page to be accessed by the "
    "password (or just secret.html if the HTML document is in the same directory as secret.html).";
constexpr std::string_view ExampleSingle =
    "Example:  Type http://www.example.com/members/secret.html if that's the Web page to be accessed by the "
    "password (or just secret.html if the HTML document containing this JavaScript code is in the same "
    "directory as secret.html).";
constexpr std::string_view ExamplePerPage =
    "Example:  If you want the user typing \"red\" to access red.html at the address "
    "http://www.example.com/members/red.html then type http://www.example.com/members/ into the input box above.";

}  // namespace

PasswordPage buildPasswordPage(const PasswordSettings& s) {
    PasswordPage result;
    result.targetUrl = s.targetUrl;
    if (result.targetUrl.ends_with('/')) result.targetUrl.pop_back();
    const std::string& url = result.targetUrl;

    std::string& page = result.document;
    page.reserve(640 + s.password.size() + url.size());
    appendLines(page, Head);
    if (s.scheme == PagePerPassword) {
        page += "  else {window.location = \"";
        page += url;
        page += "/\" + passtext + \".html\" ;}\r\n";
    } else {
        page += "  if (passtext ==\"";
        page += s.password;
        page += "\")   {window.location = \"";
        page += url;
        page += "\" ;}\r\n";
        page += " else {history.back(1);}\r\n";
    }
    appendLines(page, Tail);
    return result;
}

PasswordFormView passwordFormView(std::string_view scheme) {
    if (scheme == SinglePassword) return {true, TargetCaptionCorrect, ExampleSingle};
    if (scheme == PagePerPassword) return {false, TargetCaptionAny, ExamplePerPage};
    return {false, TargetCaptionCorrect, ExampleAtLoad};
}

}  // namespace quillon
