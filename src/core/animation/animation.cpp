#include "core/animation/animation.h"

#include <array>

#include "core/animation/project_file.h"
#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
#include "core/codegen/number_check.h"
#include "core/codegen/notices.h"

namespace quillon {

namespace {

void appendEntry(std::string& column, std::string_view entry, std::string_view placeholder, bool first) {
    if (!first) column += '|';
    column += entry.empty() ? placeholder : entry;
}

}  // namespace

AnimationColumns joinAnimationColumns(std::span<const AnimationImage> rows) {
    AnimationColumns columns;
    // A guess at the usual entry lengths keeps the columns from growing many times over.
    columns.images.reserve(rows.size() * 16);
    columns.pauses.reserve(rows.size() * 4);
    columns.sounds.reserve(rows.size() * 5);
    columns.transitions.reserve(rows.size() * 5);
    columns.urls.reserve(rows.size() * 5);
    bool first = true;
    for (const AnimationImage& row : rows) {
        appendEntry(columns.images, row.imageFile, {}, first);
        appendEntry(columns.pauses, row.pause, PausePlaceholder, first);
        appendEntry(columns.sounds, row.sound, NullPlaceholder, first);
        appendEntry(columns.transitions, row.transition, NullPlaceholder, first);
        appendEntry(columns.urls, row.url, NullPlaceholder, first);
        if (row.transition == RandomTransition) columns.randomTransition = true;
        first = false;
    }
    return columns;
}

std::optional<AnimationRefusal> validateAnimation(const AnimationSettings& settings) {
    if (settings.images.empty()) return AnimationRefusal{NoImagesMessage, {}};
    if (settings.width.empty() || settings.height.empty())
        return AnimationRefusal{SizesRequiredMessage, AnimationWidthFocus};
    return std::nullopt;
}

std::string buildAnimationCode(const AnimationSettings& settings) {
    return buildAnimationCode(settings, joinAnimationColumns(settings.images));
}

std::string buildAnimationCode(const AnimationSettings& s, const AnimationColumns& columns) {
    const std::string documentation = documentationText();
    const std::string cycles = s.loops.empty() ? std::string() : loopValue(s.loops);
    const std::string colors = s.backgroundColor.empty() ? std::string() : colorValue(s.backgroundColor);
    const std::string width = attribute("WIDTH", s.width);
    const std::string height = attribute("HEIGHT", s.height);

    return CodeWriter::build([&](CodeWriter& code) {
        code.openApplet("Reelmotion", {width, height});
        code.param("COPYRIGHT", AnimationCopyright);
        code.param("DOCUMENTATION", documentation);
        code.param("SOUNDACTIVATIONS", "auto");
        code.param("FRAMES", columns.images);
        code.param("PAUSES", columns.pauses);
        code.param("SOUNDS", columns.sounds);
        if (columns.randomTransition) code.param("TRANSITIONLIST", RandomTransitionList);
        code.param("TRANSITIONS", columns.transitions);
        code.param("URLS", columns.urls);
        if (!s.loops.empty()) code.param("CYCLES", cycles);
        if (!s.backgroundColor.empty()) code.param("BGCOLORS", colors);
        code.closeApplet();
    });
}

namespace {

constexpr std::size_t PlacesShown = 10;

// What a text holds that a joined list cannot carry, or nothing.
std::string_view separatorProblem(std::string_view text) {
    const bool bar = text.find('|') != std::string_view::npos;
    const bool quote = text.find('"') != std::string_view::npos;
    if (bar && quote) return "holds \"|\" and a double quote";
    if (bar) return "holds \"|\"";
    if (quote) return "holds a double quote";
    return {};
}

}  // namespace

std::vector<std::string> separatorPlaces(std::span<const AnimationImage> rows) {
    std::vector<std::string> places;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AnimationImage& row = rows[i];
        const std::pair<std::string_view, std::string_view> entries[] = {
            {"Image", row.imageFile}, {"Pause", row.pause}, {"Transition", row.transition},
            {"URL", row.url},         {"Sound", row.sound},
        };
        for (const auto& [column, text] : entries)
            if (const std::string_view problem = separatorProblem(text); !problem.empty())
                places.push_back("row " + std::to_string(i + 1) + ", " + std::string(column) + ": " +
                                 std::string(problem));
    }
    return places;
}

std::string placesMessage(std::string_view heading, const std::vector<std::string>& places, std::string_view closing) {
    std::string message(heading);
    for (std::size_t i = 0; i < places.size() && i < PlacesShown; ++i) message += "\r\n" + places[i];
    if (places.size() > PlacesShown) message += "\r\nand " + std::to_string(places.size() - PlacesShown) + " more";
    message += "\r\n\r\n";
    message += closing;
    return message;
}

std::optional<std::string> animationEntriesWarning(std::span<const AnimationImage> rows) {
    const std::vector<std::string> places = separatorPlaces(rows);
    if (places.empty()) return std::nullopt;
    return placesMessage("These entries hold a character that the animation's lists cannot carry:", places,
                         "\"|\" separates the entries of a list, so the rows after it no longer line up; a double "
                         "quote ends the value early. The code is written as the entries stand.");
}

std::string animationNotice() {
    return classFileNotice({"Reelmotion.class",
                            false,
                            NoticeAudience::WebPage,
                            "",
                            {"All images, sound files, the HTML file with the animation applet HTML code and the "
                             "Reelmotion.class file MUST reside in the same directory!",
                             WarningA}});
}

Generated generateAnimation(const AnimationSettings& settings) {
    if (const auto refusal = validateAnimation(settings))
        return {fail(std::string(refusal->message), std::string(refusal->focus)), {}, {}};
    Generated generated{BuildResult(buildAnimationCode(settings)), animationNotice(), {}};
    if (auto warning = animationEntriesWarning(settings.images)) generated.messages.push_back(std::move(*warning));
    return generated;
}

namespace {

using A = AnimationSettings;

std::string* rowField(AnimationImage& row, std::string_view key) {
    if (key == "imageFile") return &row.imageFile;
    if (key == "pause") return &row.pause;
    if (key == "transition") return &row.transition;
    if (key == "url") return &row.url;
    if (key == "sound") return &row.sound;
    return nullptr;
}

// The image table from rows held compactly, with the same checks and messages as below.
Result<> readImageRows(A& settings, const SettingsRows& table) {
    std::vector<AnimationImage> rows(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::span<const SettingsRows::Cell> cells = table.row(i);
        AnimationImage& row = rows[i];
        if (SettingsRows::isBare(cells)) {
            if (auto read = field_reading::text(table.text(cells.front()), row.imageFile); !read)
                return fail("row " + std::to_string(i + 1) + ": " + read.message());
            continue;
        }
        for (const SettingsRows::Cell& cell : cells) {
            const std::string& key = table.keys[cell.key];
            std::string* target = rowField(row, key);
            if (!target) return fail("row " + std::to_string(i + 1) + ": unknown field " + quotedName(key));
            if (auto read = field_reading::text(table.text(cell), *target); !read)
                return fail("row " + std::to_string(i + 1) + ": " + quotedName(key) + " " + read.message());
        }
    }
    settings.images = std::move(rows);
    return {};
}

// The image table from quillon-gen settings: rows in order, each an object of the row's texts
// or a bare string naming the image file.
Result<> readImages(A& settings, SettingsValue&& value) {
    if (value.type != SettingsValue::Type::Array) return fail("must be an array of rows");
    if (value.rows) return readImageRows(settings, *value.rows);
    std::vector<AnimationImage> rows;
    rows.reserve(value.items.size());
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        SettingsValue& item = value.items[i];
        const std::string where = "row " + std::to_string(i + 1) + ": ";
        AnimationImage row;
        if (item.type == SettingsValue::Type::String) {
            if (auto read = field_reading::text(std::move(item), row.imageFile); !read)
                return fail(where + read.message());
        } else if (item.type == SettingsValue::Type::Object) {
            for (auto& [key, text] : item.members) {
                std::string* target = rowField(row, key);
                if (!target) return fail(where + "unknown field " + quotedName(key));
                if (auto read = field_reading::text(std::move(text), *target); !read)
                    return fail(where + quotedName(key) + " " + read.message());
            }
        } else {
            return fail(where + "must be an object or a string");
        }
        rows.push_back(std::move(row));
    }
    settings.images = std::move(rows);
    return {};
}

const std::array<Field<A>, 5> AnimationFields{
    textField("width", "Text20", &A::width, &AnimWidthRule),
    textField("height", "Text21", &A::height, &AnimHeightRule),
    textField("backgroundColor", "Text1", &A::backgroundColor),
    textField("loops", "Combo3", &A::loops),
    customField("images", "List1",
                CustomField<A>{readImages,
                               "array of rows in order; a row is an object with any of imageFile, pause, "
                               "transition, url, sound (texts) or a bare text naming the image file"}),
};

Result<> openProject(const std::string& path, A& settings, std::vector<std::string>& notes) {
    ProjectReadResult read = readAnimationProjectFile(path);
    if (!read) return fail(projectOpenUsageError(path, read.message()));
    applyAnimationProject(*read, settings);
    if (read->rowsLeftOut > 0) notes.push_back(projectRowsLeftOutMessage(path, read->rowsLeftOut));
    return {};
}

Result<> saveProject(const std::string& path, const A& settings) {
    if (const auto saved = writeAnimationProject(path, settings); !saved)
        return fail(projectSaveUsageError(path, saved.error().reason));
    return {};
}

}  // namespace

std::vector<std::string> animationPauseWarnings(const AnimationSettings& settings) {
    std::vector<std::string> warnings;
    for (const AnimationImage& row : settings.images)
        if (PauseRule.rejectsText(row.pause)) warnings.emplace_back(PauseRule.message);
    return warnings;
}

const EditorOf<AnimationSettings>& animationEditor() {
    static const EditorOf<AnimationSettings> editor({
        .identity =
            {
                .kind = KindAnimation,
                .windowName = "Anim",
                .caption = "Animations/Billboards/Slideshows",
                .helpTopic = "animation-editor",
                .button = {.rank = 1,
                           .control = "SSCommand1",
                           .title = "Animator Applet",
                           .description = "Create animations, scrolling billboard ads, and slideshows using this "
                                          "applet.  This is for advanced users."},
                .menuEntry = {.rank = 1, .control = "mnuAppletsAnimations", .caption = "&Animations..."},
                .picture = "animation.svg",
                .unloadRank = 1,
                .cliName = "animation",
                .description = "Animation applet",
            },
        .fields = AnimationFields,
        .generate = generateAnimation,
        .extraWarnings = animationPauseWarnings,
        .openProject = openProject,
        .saveProject = saveProject,
    });
    return editor;
}

}  // namespace quillon
