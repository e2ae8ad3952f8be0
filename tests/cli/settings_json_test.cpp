#include "cli/settings_json.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace quillon::cli {
namespace {

// The settings text in a buffer with the parser's padding after it.
Result<SettingsValue> parse(const std::string& text, SettingsShape shape = SettingsShape::Tree) {
    std::string padded = text;
    padded.resize(text.size() + settingsPadding());
    return parseSettings(std::string_view(padded.data(), text.size()), shape);
}

// Every list held as rows turned into entries, at any depth.
void expandAll(SettingsValue& value) {
    expandRows(value);
    for (SettingsValue& item : value.items) expandAll(item);
    for (auto& member : value.members) expandAll(member.second);
}

bool sameTree(const SettingsValue& a, const SettingsValue& b) {
    if (a.type != b.type || a.boolean != b.boolean || a.text != b.text || a.rows || b.rows ||
        a.items.size() != b.items.size() || a.members.size() != b.members.size())
        return false;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (!sameTree(a.items[i], b.items[i])) return false;
    for (std::size_t i = 0; i < a.members.size(); ++i)
        if (a.members[i].first != b.members[i].first || !sameTree(a.members[i].second, b.members[i].second))
            return false;
    return true;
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

// Long texts are unescaped in pieces: an escape on every byte around a piece's edge, in a text of
// several pieces, each kind of escape, with a second escape far past it.
TEST(SettingsJson, EscapesInLongTextsGiveTheirCharacters) {
    const std::pair<std::string, std::string> escapes[] = {
        {R"(\n)", "\n"}, {R"(\\)", "\\"}, {R"(\u00e9)", "\xC3\xA9"}, {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"}};
    for (const std::size_t place : {65530u, 65534u, 65535u, 65536u, 65537u, 131071u}) {
        for (const auto& [json, text] : escapes) {
            SCOPED_TRACE(json + " at " + std::to_string(place));
            const std::string run(place, 'x');
            const std::string far(70'000, 'y');
            auto parsed = parse("{\"text\":\"" + run + json + far + json + "z\"}");
            ASSERT_TRUE(parsed.ok()) << parsed.message();
            const std::string& read = parsed.value().members.at(0).second.text;
            EXPECT_TRUE(read == run + text + far + text + "z") << "size " << read.size();
        }
    }
}

TEST(SettingsJson, EscapesJsonDoesNotHaveAreRefused) {
    for (const char* json : {R"(\x41)", R"(\u12)", R"(\u12G4)", R"(\ud83d alone)", R"(\ude00 alone)", R"(\ud83d\u0041)",
                             R"(\ud83d\n)", R"(\')"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(parse("{\"text\":\"" + std::string(json) + "\"}").ok());
    }
}

// Lists read as rows hold what the plain tree holds, entry for entry; lists the rows cannot hold
// and faulty settings read as the tree reads them, with the same message.
TEST(SettingsJson, RowsHoldWhatTheTreeHolds) {
    const std::pair<const char*, bool> cases[] = {
        // settings, whose first list is held as rows
        {R"({"images":["a.gif",{"imageFile":"b.gif","url":"http://x"},{},"c"]})", true},
        {R"({"images":[{"pause":"1","url":"x","pause":"2"},{"url":"y"}]})", true},
        {R"({"a":[ {"k\u0041":"x\ny\u00e9","b":"\ud83d\ude00 \"q\" \\"}]})", true},
        {R"({"o":{"deeper":[{"x":"1"},"2"]},"p":["only","texts"]})", true},
        {R"({"a":[{"p":1},{"q":"x"}]})", false},
        {R"({"a":[{"q":"x"},{"p":null}]})", false},
        {R"({"a":["x",["y"]]})", false},
        {R"({"a":[{"q":"x"},{"r":{"s":"t"}}]})", false},
        {R"({"a":[1,2,3],"b":[]})", false},
        {R"({"a":[{"k1":"","k2":"","k3":"","k4":"","k5":"","k6":"","k7":"","k8":"","k9":"","k10":"",)"
         R"("k11":"","k12":"","k13":"","k14":"","k15":"","k16":"","k17":""}]})",
         false},
        {R"({"a":[{"x":"1"},{"y":]})", false},
        {R"({"a":[{"x":"1"},{"y":"\q"}]})", false},
        {R"({"a":["x" "y"]})", false},
        {R"({"a":[{"x":"1"}]} more)", false},
    };
    for (const auto& [json, heldAsRows] : cases) {
        SCOPED_TRACE(json);
        auto tree = parse(json);
        auto compact = parse(json, SettingsShape::CompactRows);
        ASSERT_EQ(compact.ok(), tree.ok());
        if (!tree.ok()) {
            EXPECT_EQ(compact.message(), tree.message());
            continue;
        }
        SettingsValue rows = std::move(compact).value();
        const SettingsValue* first = &rows.members.front().second;
        if (first->type == SettingsValue::Type::Object) first = &first->members.front().second;
        EXPECT_EQ(first->rows != nullptr, heldAsRows);
        if (heldAsRows) {
            EXPECT_TRUE(first->items.empty());
        }
        expandAll(rows);
        EXPECT_TRUE(sameTree(rows, tree.value()));
    }
}

// A list keeps its entries up to the first that no list of settings takes (a list, true, false,
// null), which the fields refuse in its place; the rest must still be JSON but are not kept.
TEST(SettingsJson, AListKeepsItsEntriesUpToTheFirstNoListTakes) {
    const std::pair<const char*, std::size_t> cases[] = {
        {R"({"a":[[],[1],{"x":"y"},"z"]})", 1},
        {R"({"a":["x",null,"y",[]]})", 2},
        {R"({"a":[{"x":"1"},{"y":"2"},true,{"z":"3"}]})", 3},
        {R"({"a":[1,2,3]})", 3},
        {R"({"a":[1,"b",{"c":[[],[]]},false]})", 4},
    };
    for (const auto& [json, kept] : cases) {
        for (const SettingsShape shape : {SettingsShape::Tree, SettingsShape::CompactRows}) {
            SCOPED_TRACE(json);
            auto parsed = parse(json, shape);
            ASSERT_TRUE(parsed.ok()) << parsed.message();
            SettingsValue& list = parsed.value().members.front().second;
            expandRows(list);
            EXPECT_EQ(list.items.size(), kept);
        }
    }
    for (const char* malformed : {R"({"a":[[],[}]]})", R"({"a":[null,[1,]]})", R"({"a":[true,{"b"}]})"}) {
        SCOPED_TRACE(malformed);
        EXPECT_FALSE(parse(malformed).ok());
        EXPECT_FALSE(parse(malformed, SettingsShape::CompactRows).ok());
    }
}

}  // namespace
}  // namespace quillon::cli
