/*
 * Tests the tables that tie a settings key to a member of a record, and then the registry of real
 * editors. SampleFields lists fields of the different shapes for the record Sample; readSettings
 * takes a settings object and that table, and either fills the record or returns a message that
 * names the field. The typing checks run over the same table. The registry tests go through
 * editorKinds() and check that the lookups agree with each other and that long fields do not make
 * the code's text regrow.
 */
#include "core/codegen/fields.h"

#include <gtest/gtest.h>

#include <array>

#include "core/shell/editor_registry.h"
#include "core/shell/windows.h"
#include "fakes/filled_settings.h"

namespace quillon {
namespace {

// A record with one field of every shape the tables know.
struct Sample {
    std::string text;
    std::string lines;
    std::string width;
    bool flag = false;
    std::string align;
    std::string mode;
    int speed = 125;
    std::vector<std::string> images;
    std::string custom;
};

constexpr std::array<FieldChoice, 2> Aligns{{{"left", ""}, {"right", ""}}};
// Each mode names a control of its own, so optionsField below takes no control name, whereas
// choiceField has the single "Combo1" for the whole list.
constexpr std::array<FieldChoice, 2> Modes{{{"24", "Option1"}, {"12", "Option2"}}};

// The width entry alone carries a typing rule, which the typing checks further down rely on. The
// size in the type has to be raised when an entry is added, or the table does not compile.
const std::array<Field<Sample>, 9> SampleFields{
    textField("text", "Text1", &Sample::text),
    multiLineField("lines", "Text2", &Sample::lines),
    textField("width", "Text3", &Sample::width, &NotNegativeRule),
    checkField("flag", "Check1", &Sample::flag),
    choiceField("align", "Combo1", &Sample::align, Aligns),
    optionsField("mode", Modes, &Sample::mode),
    integerField("speed", "HScroll1", &Sample::speed, {1, 255}),
    textListField("images", "List1", &Sample::images),
    customField<Sample>("custom", "",
                        {[](Sample& s, SettingsValue&& v) -> Result<> {
                             // Gives just the end of the message. The reader puts the field's name
                             // in front, so the user sees "field 'custom' must be null".
                             if (v.type != SettingsValue::Type::Null) return fail("must be null");
                             s.custom = "was null";
                             return {};
                         },
                         "null"}),
};

// The problem of a step that failed, none for one that succeeded.
std::optional<std::string> problemOf(const Result<>& result) {
    if (result) return std::nullopt;
    return result.message();
}

SettingsValue value(SettingsValue::Type type, std::string text = {}) {
    SettingsValue v;
    v.type = type;
    v.text = std::move(text);
    v.boolean = text == "true";
    return v;
}

// Wraps a single value as a whole settings object, because readSettings takes an object with named
// members.
SettingsValue objectWith(std::string key, SettingsValue v) {
    SettingsValue object = SettingsValue::object();
    object.members.emplace_back(std::move(key), std::move(v));
    return object;
}

using Type = SettingsValue::Type;

TEST(ReadSettings, EachShapeTakesItsOwnValuesAndNamesTheFieldOtherwise) {
    struct Case {
        const char* key;
        SettingsValue value;
        // The expected message, or nullopt when the value must be accepted.
        std::optional<std::string> problem;
    };
    SettingsValue strings = value(Type::Array);
    strings.items = {SettingsValue::string("a.gif"), SettingsValue::string("b.gif")};
    SettingsValue mixed = value(Type::Array);
    // One number among the strings is enough for the whole list to be refused.
    mixed.items = {SettingsValue::string("a.gif"), value(Type::Number, "1")};
    // An empty text is accepted for a choice although the table does not list it, and the messages
    // name it last. For speed, 255 is still in range, while 0, 12.5 and a number of twenty digits
    // all get the same message. A line break in an unknown key is shown as a backslash and an n,
    // which keeps the message on one line.
    Case cases[] = {
        {"text", SettingsValue::string("Hi"), std::nullopt},
        {"text", value(Type::Number, "1e999"), "field 'text' must be a string"},
        {"text", value(Type::Null), "field 'text' must be a string"},
        // A one-line box holds no line break, and the code keeps its lines to CR LF.
        {"text", SettingsValue::string("one\ntwo"), "field 'text' must be one line (its box holds no line break)"},
        {"text", SettingsValue::string("one\r"), "field 'text' must be one line (its box holds no line break)"},
        {"flag", value(Type::Boolean), std::nullopt},
        {"flag", SettingsValue::string("true"), "field 'flag' must be true or false"},
        {"align", SettingsValue::string("right"), std::nullopt},
        {"align", SettingsValue::string(""), std::nullopt},
        {"align", SettingsValue::string("Right"), "field 'align' must be one of \"left\", \"right\", \"\""},
        {"mode", SettingsValue::string("12"), std::nullopt},
        {"mode", SettingsValue::string("13"), "field 'mode' must be one of \"24\", \"12\", \"\""},
        {"speed", value(Type::Number, "255"), std::nullopt},
        {"speed", value(Type::Number, "0"), "field 'speed' must be an integer from 1 to 255"},
        {"speed", value(Type::Number, "12.5"), "field 'speed' must be an integer from 1 to 255"},
        {"speed", value(Type::Number, "99999999999999999999"), "field 'speed' must be an integer from 1 to 255"},
        {"images", std::move(strings), std::nullopt},
        {"images", std::move(mixed), "field 'images' must be an array of strings"},
        {"custom", value(Type::Null), std::nullopt},
        {"custom", SettingsValue::string("x"), "field 'custom' must be null"},
        {"colour", SettingsValue::string("red"), "unknown field 'colour'"},
        {"a\nb", SettingsValue::string("x"), "unknown field 'a\\nb'"},
    };
    // Not const, because each value is moved into the object that is read and is used up by it.
    for (Case& c : cases) {
        Sample sample;
        const std::string key = c.key;
        EXPECT_EQ(problemOf(readSettings<Sample>(SampleFields, objectWith(key, std::move(c.value)), sample)), c.problem)
            << key;
    }
}

TEST(ReadSettings, ValuesLandInTheirMembersAndMultiLineBreaksBecomeCrLf) {
    SettingsValue object = SettingsValue::object();
    // All three kinds of line break become CR LF, and the pair that is already there is not
    // doubled: four letters with three different breaks come out with three equal ones.
    object.members.emplace_back("lines", SettingsValue::string("a\nb\rc\r\nd"));
    // The members stand in another order than the table's entries, so each has to be found by its
    // key and not by its place.
    object.members.emplace_back("speed", value(Type::Number, "7"));
    object.members.emplace_back("mode", SettingsValue::string("24"));
    object.members.emplace_back("text", SettingsValue::string("one two"));
    Sample sample;
    ASSERT_TRUE(readSettings<Sample>(SampleFields, std::move(object), sample).ok());
    EXPECT_EQ(sample.lines, "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(sample.text, "one two");
    EXPECT_EQ(sample.speed, 7);
    EXPECT_EQ(sample.mode, "24");
}

TEST(TypingChecks, RefusalsForEmptyingRulesWarningsForTheOthers) {
    Sample sample;
    // An empty width passes, so the rule applies only once something has been typed.
    EXPECT_TRUE(typingRefusal<Sample>(SampleFields, sample).ok());
    sample.width = "-4";
    EXPECT_EQ(typingRefusal<Sample>(SampleFields, sample).message(), NotNegativeRule.message);
    // The same "-4" must not be reported a second time as a warning.
    EXPECT_TRUE(typingWarnings<Sample>(SampleFields, sample).empty());
}

TEST(EditorRegistry, EveryEditorIsFoundByItsWindowAndItsNameAndMatchesTheKindTable) {
    for (const EditorKind* editor : editorKinds()) {
        // Compares pointers, so each lookup has to return the very entry of the registry and not
        // an equal one.
        EXPECT_EQ(editorKindFor(editor->window), editor);
        EXPECT_EQ(editorKindNamed(editor->cliName), editor);
        // The kind table is kept apart from the registry, and this line fails when an editor's
        // entries in the two name different windows.
        EXPECT_EQ(editorForKind(editor->kind), editor->window) << editor->cliName;
        for (const FieldInfo& field : editor->fieldList()) EXPECT_FALSE(field.shape.empty()) << field.key;
    }
    EXPECT_EQ(editorKindNamed("sparkle"), nullptr);
    // The preview is a window but not an editor, so it gives a null pointer, as an unknown name
    // does.
    EXPECT_EQ(editorKindFor(WindowId::Preview), nullptr);
}

// Long field texts end up in the code; its text must be reserved once at its final size, not grown
// (a regrowth copies everything written so far into fresh memory), whichever fields are long.
TEST(EditorRegistry, EveryEditorWritesItsCodeIntoOneExactReservation) {
    for (const EditorKind* editor : editorKinds()) {
        SCOPED_TRACE(std::string(editor->cliName));
        OutsideRun run = editor->runOutside(testing::filledSettings(*editor, 5000), {});
        ASSERT_EQ(run.usageError, "");
        const std::string& code = run.generated.built.value();
        ASSERT_TRUE(run.generated.built.ok()) << run.generated.built.message();
        // Shows that the long texts reached the code. The length matters for the next check too,
        // since a short string can sit in the string object's own buffer, where its capacity says
        // nothing about a reservation.
        EXPECT_GT(code.size(), 5000u);
        // Equal only when the reservation was neither too large nor outgrown. An editor whose size
        // calculation misses a piece of its output, or counts one twice, shows up here.
        EXPECT_EQ(code.capacity(), code.size());
    }
}

}  // namespace
}  // namespace quillon
