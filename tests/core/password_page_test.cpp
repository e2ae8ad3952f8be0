/*
 * Checks the password page that buildPasswordPage writes and the texts that passwordFormView gives
 * the form for each scheme. The page test puts each table row's settings through the builder and
 * compares the whole document, byte for byte, with a fixed head, the script lines expected for
 * that row and a fixed tail. It also compares the target address the builder hands back, which can
 * differ from the one put in. The form test needs no page and compares the views with one another.
 */
#include "core/scripts/password_page.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

// The text stops inside the body of password(), right after the check for null. That matters for
// the page-per-password line, which starts with "else" and so belongs to this last "if"; a line
// put between them would break the script.
constexpr std::string_view Head =
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<script language=\"JavaScript\">\r\n"
    "var username = \"\";\r\n"
    "function password() {\t\r\n"
    "  var passtext = prompt(\"Please enter password\", \"\");\r\n"
    "  if (passtext == \"\") {history.back(1); return;}\r\n"
    "  if (passtext == null) {history.back(1); return;}\r\n";

// The first brace closes the function that the head left open, and the call after it runs the
// prompt while the page is still loading its head.
constexpr std::string_view Tail =
    "  }\r\n"
    "password();\r\n"
    "</script>\r\n"
    "</HEAD>\r\n"
    "<BODY>\r\n"
    "<CENTER>\r\n"
    "<H1>WARNING</H1><BR><BR>\r\n"
    "This is a password protected page.   Only Javascript enabled browsers can utilize this page.\r\n"
    "</BODY>\r\n"
    "</HTML>\r\n";

// One row holds the settings put in, the script lines expected between head and tail, and the
// address expected back. The address loses one closing "/" under both schemes: "club/" comes back
// as "club", and "/" comes back empty.
struct PasswordCase {
    PasswordSettings settings;
    std::string_view generated;
    std::string_view targetUrl;
};

TEST(PasswordPage, GeneratedLinesStandBetweenTheTemplates) {
    const PasswordCase cases[] = {
        {{"SinglePassword", "opensesame", "secret.html"},
         "  if (passtext ==\"opensesame\")   {window.location = \"secret.html\" ;}\r\n"
         " else {history.back(1);}\r\n",
         "secret.html"},
        {{"PagePerPassword", "ignored", "http://www.example.com/members"},
         "  else {window.location = \"http://www.example.com/members/\" + passtext + \".html\" ;}\r\n",
         "http://www.example.com/members"},
        // A directory typed with its "/" still gets exactly one between it and the word.
        {{"PagePerPassword", "", "http://www.example.com/members/"},
         "  else {window.location = \"http://www.example.com/members/\" + passtext + \".html\" ;}\r\n",
         "http://www.example.com/members"},
        // Only the last of two is taken off.
        {{"PagePerPassword", "", "pages//"},
         "  else {window.location = \"pages//\" + passtext + \".html\" ;}\r\n",
         "pages/"},
        {{"SinglePassword", "", "club/"},
         "  if (passtext ==\"\")   {window.location = \"club\" ;}\r\n"
         " else {history.back(1);}\r\n",
         "club"},
        // Neither option chosen: the single-password page, with the password as it stands.
        {{"", "", "in.html"},
         "  if (passtext ==\"\")   {window.location = \"in.html\" ;}\r\n"
         " else {history.back(1);}\r\n",
         "in.html"},
        // Nothing is escaped: a quote ends the script's string early.
        {{"SinglePassword", "a\"b", "x.html?a=1&b=<2>"},
         "  if (passtext ==\"a\"b\")   {window.location = \"x.html?a=1&b=<2>\" ;}\r\n"
         " else {history.back(1);}\r\n",
         "x.html?a=1&b=<2>"},
        {{"PagePerPassword", "", "/"}, "  else {window.location = \"/\" + passtext + \".html\" ;}\r\n", ""},
        {{"SinglePassword", "pw", ""},
         "  if (passtext ==\"pw\")   {window.location = \"\" ;}\r\n"
         " else {history.back(1);}\r\n",
         ""},
    };
    // For "pages//" the address comes back as "pages/", and the script then adds its own "/"
    // before the typed word, so the line reads "pages//" again.
    for (const PasswordCase& c : cases) {
        const PasswordPage page = buildPasswordPage(c.settings);
        EXPECT_EQ(page.document, std::string(Head) + std::string(c.generated) + std::string(Tail))
            << c.settings.scheme << " " << c.settings.targetUrl;
        EXPECT_EQ(page.targetUrl, c.targetUrl);
    }
}

// With no scheme chosen the form shares its caption with the single-password form but hides the
// password field, and its example ends in different words.
TEST(PasswordPage, FormShowsThePasswordFieldOnlyForOnePassword) {
    const PasswordFormView atLoad = passwordFormView("");
    EXPECT_FALSE(atLoad.passwordShown);
    EXPECT_EQ(atLoad.targetCaption, "URL of Web page to display when user types in correct password:");
    EXPECT_TRUE(atLoad.example.starts_with("Example:  Type "));
    EXPECT_TRUE(atLoad.example.ends_with(
        " if that's the Web page to be accessed by the password (or just secret.html if the HTML document is in "
        "the same directory as secret.html)."));

    const PasswordFormView single = passwordFormView(SinglePassword);
    EXPECT_TRUE(single.passwordShown);
    EXPECT_EQ(single.targetCaption, atLoad.targetCaption);
    EXPECT_TRUE(single.example.ends_with(
        " if that's the Web page to be accessed by the password (or just secret.html if the HTML document "
        "containing this JavaScript code is in the same directory as secret.html)."));
    // The same example address in both.
    EXPECT_EQ(single.example.substr(0, single.example.find(" if ")),
              atLoad.example.substr(0, atLoad.example.find(" if ")));

    const PasswordFormView perPage = passwordFormView(PagePerPassword);
    EXPECT_FALSE(perPage.passwordShown);
    EXPECT_EQ(perPage.targetCaption, "URL of Web page to display when user types in password:");
    EXPECT_EQ(perPage.example,
              "Example:  If you want the user typing \"red\" to access red.html at the address "
              "http://www.example.com/members/red.html then type http://www.example.com/members/ into the input "
              "box above.");
}

}  // namespace
}  // namespace quillon
