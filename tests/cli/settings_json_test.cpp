#include "cli/settings_json.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace quillon::cli {
namespace {

// The settings text in a buffer with the parser's padding after it.
Result<SettingsValue> parse(const std::string& text) {
    std::string padded = text;
    padded.resize(text.size() + settingsPadding());
    return parseSettings(std::string_view(padded.data(), text.size()));
}

// Strings are unescaped on the way in; each case's text is the JSON string's meaning.
TEST(SettingsJson, EscapesGiveTheirCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(plain)", "plain"},
        {R"(a\nb\r\nc)", "a\nb\r\nc"},
        {R"(\"quoted\" \\ \/ \b\f\t)", "\"quoted\" \\ / \b\f\t"},
        {R"(ends in a backslash \\)", "ends in a backslash \\"},
        {R"(\u0041\u00e9\u00E9\u20AC)", "A\xC3\xA9\xC3\xA9\xE2\x82\xAC"},
        {R"(\ud83d\ude00 smile)", "\xF0\x9F\x98\x80 smile"},
        {R"(nul \u0000 inside)", std::string("nul \0 inside", 12)},
        {"caf\xC3\xA9 as it stands", "caf\xC3\xA9 as it stands"},
    };
    for (const auto& [json, text] : cases) {
        SCOPED_TRACE(json);
        auto parsed = parse("{\"text\":\"" + json + "\"}");
        ASSERT_TRUE(parsed.ok()) << parsed.message();
        const SettingsValue& settings = parsed.value();
        ASSERT_EQ(settings.members.size(), 1u);
        EXPECT_EQ(settings.members[0].second.type, SettingsValue::Type::String);
        EXPECT_EQ(settings.members[0].second.text, text);
    }
}

TEST(SettingsJson, EscapesJsonDoesNotHaveAreRefused) {
    for (const char* json : {R"(\x41)", R"(\u12)", R"(\u12G4)", R"(\ud83d alone)", R"(\ude00 alone)", R"(\ud83d\u0041)",
                             R"(\ud83d\n)", R"(\')"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(parse("{\"text\":\"" + std::string(json) + "\"}").ok());
    }
}

}  // namespace
}  // namespace quillon::cli
