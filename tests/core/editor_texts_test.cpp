// The texts that describe the program keep up with its editors: the README and the AppStream
// description say how many page effects there are, the help book's main window section names
// every editor's button, and its player chapter says what the player shows of every effect.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/shell/editor_registry.h"

namespace quillon {
namespace {

std::string sourceFile(std::string_view path) {
    std::ifstream file(std::filesystem::path(QUILLON_SOURCE_DIR) / path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string_view countWord(std::size_t count) {
    constexpr std::array<std::string_view, 21> Words{
        "no",       "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    return count < Words.size() ? Words[count] : std::string_view("many");
}

// A text's words with every run of spaces and line breaks as one space.
std::string oneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!space) line += c;
        else if (!line.empty() && line.back() != ' ') line += ' ';
    }
    return line;
}

TEST(EditorTexts, ReadmeAndAppStreamCountTheEditors) {
    const std::string phrase = "each of " + std::string(countWord(editorKinds().size())) + " page effects";
    for (const char* path : {"README.md", "packaging/org.quillon.Quillon.metainfo.xml.in"}) {
        EXPECT_NE(oneLine(sourceFile(path)).find(phrase), std::string::npos) << path << " lacks \"" << phrase << '"';
    }
}

TEST(EditorTexts, HelpNamesEveryButtonOfTheMainWindow) {
    const std::string book = sourceFile("help/quillon.html");
    const auto start = book.find("id=\"main-window\"");
    ASSERT_NE(start, std::string::npos);
    const std::string section = oneLine(book.substr(start, book.find("<h2", start) - start));
    for (const EditorKind* editor : editorKinds()) {
        EXPECT_NE(section.find("<b>" + std::string(editor->button.title) + "</b>"), std::string::npos)
            << editor->button.title;
    }
}

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// Each effect in the player chapter is named as its editor's caption, linked to the editor's section.
TEST(EditorTexts, HelpPlayerChapterNamesEveryEffect) {
    const std::string book = sourceFile("help/quillon.html");
    const auto start = book.find("id=\"player\"");
    ASSERT_NE(start, std::string::npos);
    const std::string chapter = lowered(oneLine(book.substr(start, book.find("<h2", start) - start)));
    for (const EditorKind* editor : editorKinds()) {
        const std::string link =
            "<a href=\"#" + std::string(editor->helpTopic) + "\">" + std::string(editor->caption) + "</a>";
        EXPECT_NE(chapter.find(lowered(link)), std::string::npos) << "the player chapter lacks " << link;
    }
}

}  // namespace
}  // namespace quillon
