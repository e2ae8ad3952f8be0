/*
 * Builds an HTML page that prompts for a password as it loads, then either compares the answer
 * with one password or uses the typed word as the name of the page to open. buildPasswordPage
 * trims the target address once and gives the same text to the page and to its caller. The scheme
 * string selects the branch there, and passwordFormView uses the same values to choose what the
 * window shows. The editor reaches the builder through generatePassword.
 */
#include "core/scripts/password_page.h"

#include "core/codegen/code_writer.h"
#include "core/codegen/notices.h"
#include "core/text/text.h"

namespace quillon {

namespace {

// The captions differ by one word: with a page per password there is no single correct answer, as
// any typed word names a page.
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
    // The password is in the page only when it is compared.
    const bool beyondAscii = !isAscii(url) || (s.scheme != PagePerPassword && !isAscii(s.password));

    result.document = CodeWriter::build([&](CodeWriter& page) {
        // Asks for the password; an empty or cancelled answer goes back one page and ends there. The
        // generator's lines finish the function: they compare the answer or open the page it names.
        page.lines({"<HTML>", "<HEAD>"});
        if (beyondAscii) page.line(Utf8CharsetLine);
        page.lines({
            "<script language=\"JavaScript\">",
            "var username = \"\";",
            "function password() {\t",
            "  var passtext = prompt(\"Please enter password\", \"\");",
            "  if (passtext == \"\") {history.back(1); return;}",
            "  if (passtext == null) {history.back(1); return;}",
        });
        // Any other scheme value, the empty one included, takes the comparing branch. In this
        // branch the password setting is not written at all; the "else" continues the script's
        // test for null just above it.
        if (s.scheme == PagePerPassword) {
            page.raw("  else {window.location = \"").raw(url).line("/\" + passtext + \".html\" ;}");
        } else {
            // An answer that does not match goes back one page, as an empty or cancelled one does.
            page.raw("  if (passtext ==\"").raw(s.password).raw("\")   {window.location = \"").raw(url).line("\" ;}");
            page.line(" else {history.back(1);}");
        }
        // The first line closes the script's function. The call after it runs inside the head, so
        // the prompt comes up before the warning text in the body is read.
        page.lines({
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
        });
    });
    return result;
}

// Stands outside the unnamed namespaces because the header declares it extern; its size must agree
// with that declaration.
const FieldChoice PasswordSchemes[2] = {{SinglePassword, "Option1"}, {PagePerPassword, "Option2"}};

namespace {

const Field<PasswordSettings> PasswordFields[] = {
    optionsField("scheme", PasswordSchemes, &PasswordSettings::scheme),
    textField("password", "Text1", &PasswordSettings::password),
    textField("targetUrl", "Text2", &PasswordSettings::targetUrl),
};

// Takes only the document; the trimmed address is available to those who call buildPasswordPage
// directly. The builder cannot refuse, so the BuildResult made here holds a document.
Generated generatePassword(const PasswordSettings& settings) {
    return {BuildResult(buildPasswordPage(settings).document), wholeDocumentNotice(), {}};
}

}  // namespace

// One editor, built on the first call and kept until the program ends.
const EditorOf<PasswordSettings>& passwordEditor() {
    static const EditorOf<PasswordSettings> editor({
        .identity =
            {
                .kind = KindPassword,
                .windowName = "Password",
                .caption = "Password Protection",
                .helpTopic = "password",
                .button = {.rank = 10,
                           .control = "SSCommand7",
                           .title = "Password Applet",
                           .description =
                               "Protect your Web pages with a password so only people with a password can see it."},
                .menuEntry = {.rank = 8, .control = "mnuAppletsPassword", .caption = "&Password..."},
                .picture = "password.svg",
                .unloadRank = 7,
                .cliName = "password",
                .description = "Password protection page",
            },
        .fields = PasswordFields,
        .generate = generatePassword,
    });
    return editor;
}

// The scheme must match exactly. Anything else, such as the empty scheme before an option is
// chosen, falls through to the last line: the password box is hidden, the caption is that of the
// single password, and the example is a shorter one.
PasswordFormView passwordFormView(std::string_view scheme) {
    if (scheme == SinglePassword) return {true, TargetCaptionCorrect, ExampleSingle};
    if (scheme == PagePerPassword) return {false, TargetCaptionAny, ExamplePerPage};
    return {false, TargetCaptionCorrect, ExampleAtLoad};
}

}  // namespace quillon
