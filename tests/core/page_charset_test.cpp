// The whole pages (status bar, fade, password) name their character set when, and only when, they
// hold a character beyond ASCII.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/codegen/code_writer.h"
#include "core/scripts/fade_page.h"
#include "core/scripts/password_page.h"
#include "core/scripts/status_bar.h"

namespace quillon {
namespace {

constexpr std::string_view CharsetLine = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n";

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string fadePage(const FadeSettings& settings) {
    const BuildResult page = buildFadePage(settings);
    EXPECT_TRUE(page.ok()) << page.message();
    return page.ok() ? page.value() : std::string();
}

struct AsciiPage {
    const char* name;
    std::string page;
    std::size_t size;
    std::uint64_t digest;
};

// Pages of plain ASCII are pinned byte for byte by their length and digest.
TEST(PageCharset, APageOfPlainAsciiHasNoCharsetLineAndStaysByteForByte) {
    const AsciiPage cases[] = {
        {"status bar, empty", buildStatusBarPage({}), 1113, 0x395abc535ed0261bu},
        {"status bar, quotes and tags", buildStatusBarPage({"say \"hi\" & <b>~</b>"}), 1132, 0x918715ba3623fbeau},
        {"fade, none", fadePage({}), 1833, 0x9b943cbbbbb4850du},
        {"fade, both", fadePage({"0,0,0", "255,255,255", 1, "black", "1,2,3", 255}), 2003, 0x43ee23b15b22a1b3u},
        {"password, one", buildPasswordPage({"SinglePassword", "opensesame", "secret.html"}).document, 539,
         0x21a88ee620a1e984u},
        {"password, per page", buildPasswordPage({"PagePerPassword", "", "http://www.example.com/m/"}).document, 522,
         0x64545cfadf9afbbeu},
        // Each word typed names its page: the password field is not in the page.
        {"password, per page, with a password left over",
         buildPasswordPage({"PagePerPassword", "Kennwört", "http://www.example.com/m/"}).document, 522,
         0x64545cfadf9afbbeu},
    };
    for (const AsciiPage& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.page.find("META"), std::string::npos);
        EXPECT_EQ(c.page.size(), c.size);
        EXPECT_EQ(fnv1a(c.page), c.digest);
    }
}

// A page built with `text` in one of its fields.
using PageWith = std::function<std::string(const std::string& text)>;

struct NonAsciiCase {
    const char* name;
    PageWith build;
    std::string text;  // holds a character beyond ASCII
};

// The page as it is with a placeholder of plain ASCII, the text put in its place, and the charset
// line after the head's opening tag.
std::string expectedPage(const PageWith& build, const std::string& text) {
    const std::string placeholder = "PLACEHOLDER";
    std::string page = build(placeholder);
    EXPECT_EQ(page.find("META"), std::string::npos);
    for (std::size_t at = page.find(placeholder); at != std::string::npos;
         at = page.find(placeholder, at + text.size()))
        page.replace(at, placeholder.size(), text);
    for (const std::string_view head : {"<HEAD>\r\n", "<head>\r\n"}) {
        const std::size_t at = page.find(head);
        if (at == std::string::npos) continue;
        page.insert(at + head.size(), CharsetLine);
        return page;
    }
    ADD_FAILURE() << "no head";
    return page;
}

TEST(PageCharset, APageWithACharacterBeyondAsciiSaysItIsUtf8FirstInItsHead) {
    const NonAsciiCase cases[] = {
        {"status bar text", [](const std::string& t) { return buildStatusBarPage({t}); }, "Grüße aus Köln"},
        {"status bar text, one letter at the end", [](const std::string& t) { return buildStatusBarPage({t}); },
         "Tschüs"},
        {"status bar text, beyond the first plane", [](const std::string& t) { return buildStatusBarPage({t}); },
         "\xF0\x9F\x8E\x89 Party"},
        {"fade-in colour name",
         [](const std::string& t) {
             return fadePage({t, "0,0,0", 125, "", "", 125});
         },
         "grün"},
        {"fade-out end colour",
         [](const std::string& t) {
             return fadePage({"", "", 125, "0,0,0", t, 17});
         },
         "mörk"},
        {"password",
         [](const std::string& t) {
             return buildPasswordPage({"SinglePassword", t, "in.html"}).document;
         },
         "Kennwört"},
        {"password with no option chosen",
         [](const std::string& t) {
             return buildPasswordPage({"", t, "in.html"}).document;
         },
         "пароль"},
        {"target address",
         [](const std::string& t) {
             return buildPasswordPage({"PagePerPassword", "", t}).document;
         },
         "http://例え.jp/seiten"},
    };
    for (const NonAsciiCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = c.build(c.text);
        EXPECT_EQ(page, expectedPage(c.build, c.text));
        // Once only.
        EXPECT_EQ(page.find(CharsetLine), page.rfind(CharsetLine));
    }
}

}  // namespace
}  // namespace quillon
