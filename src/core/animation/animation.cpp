/*
 * Turns an animation's settings into applet code and connects them to the command-line fields and
 * project files. Images are held as a table of rows with five texts each, while the applet takes
 * one list per column, its entries separated by "|". Generation checks the settings, joins the
 * columns into parameters and reports entries that would upset those lists. Reading goes the other
 * way: a JSON array becomes the image table, taking over the parsed text where its layout allows.
 */
#include "core/animation/animation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "core/animation/project_file.h"
#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
#include "core/codegen/number_check.h"
#include "core/codegen/notices.h"

namespace quillon {

AnimationImages::AnimationImages(std::initializer_list<AnimationImage> rows) {
    for (const AnimationImage& row : rows) push_back(row);
}

// Throws for a row past the end. The result is a view, so its texts are good only as long as the
// table's text stays in place.
const AnimationImageView AnimationImages::at(std::size_t row) const {
    if (row >= size()) throw std::out_of_range("no such row in the image table");
    return (*this)[row];
}

bool operator==(const AnimationImages& table, const std::vector<AnimationImage>& rows) {
    // Comparing the sizes first keeps the indexing below in range for both sides; rows must also
    // match in order.
    if (table.size() != rows.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (table[i] != AnimationImageView(rows[i])) return false;
    return true;
}

namespace {

// An entry as the joined lists carry it: an empty one as its column's placeholder.
std::string_view listedEntry(const AnimationImages& rows, std::size_t row, AnimationImages::Column column,
                             std::string_view placeholder) {
    // The result points into the table or at the placeholder, so both must outlive its use.
    const std::string_view entry = rows.entry(row, column);
    return entry.empty() ? placeholder : entry;
}

// A column's entries in row order separated by "|", in one block of its exact size.
std::string joinedColumn(const AnimationImages& rows, AnimationImages::Column column, std::string_view placeholder) {
    // There is one separator fewer than there are rows; the test for an empty table keeps the
    // unsigned subtraction from wrapping to a huge size. For "a.gif" and "bc.gif" the total is 1 +
    // 5 + 6 = 12.
    std::size_t size = rows.empty() ? 0 : rows.size() - 1;
    for (std::size_t row = 0; row < rows.size(); ++row) size += listedEntry(rows, row, column, placeholder).size();
    std::string joined;
    joined.reserve(size);
    // This pass takes its entries from the same helper as the measuring pass, so placeholders are
    // counted and written alike and the reserved block is enough.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row > 0) joined += '|';
        joined += listedEntry(rows, row, column, placeholder);
    }
    return joined;
}

bool asksForRandomTransitions(const AnimationImages& rows) {
    // An empty column cannot hold the random choice, which spares the scan over the rows.
    if (rows.columnEmpty(AnimationImages::Transition)) return false;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows.entry(row, AnimationImages::Transition) == RandomTransition) return true;
    return false;
}

}  // namespace

// Each list gets one entry per row, so the same position means the same image in all of them.
// Pauses have a placeholder of their own and the other optional columns share one. Image names
// have none: an empty name between "a.gif" and "c.gif" gives "a.gif||c.gif".
AnimationColumns joinAnimationColumns(const AnimationImages& rows) {
    AnimationColumns columns;
    columns.images = joinedColumn(rows, AnimationImages::ImageFile, {});
    columns.pauses = joinedColumn(rows, AnimationImages::Pause, PausePlaceholder);
    columns.sounds = joinedColumn(rows, AnimationImages::Sound, NullPlaceholder);
    columns.transitions = joinedColumn(rows, AnimationImages::Transition, NullPlaceholder);
    columns.urls = joinedColumn(rows, AnimationImages::Url, NullPlaceholder);
    columns.randomTransition = asksForRandomTransitions(rows);
    return columns;
}

// The images come first, and their refusal has no field to focus. A missing width or height gives
// the same message and the width's focus. The size is tested for presence only, not for being a
// number.
std::optional<AnimationRefusal> validateAnimation(const AnimationSettings& settings) {
    if (settings.images.empty()) return AnimationRefusal{NoImagesMessage, {}};
    if (settings.width.empty() || settings.height.empty())
        return AnimationRefusal{SizesRequiredMessage, AnimationWidthFocus};
    return std::nullopt;
}

// Does not check the settings itself: both done() and generateAnimation() run validateAnimation
// first, so that images and a size are there.
std::string buildAnimationCode(const AnimationSettings& s) {
    const std::string documentation = documentationText();
    // An empty loop text or colour is not converted, and the matching parameter is skipped below
    // under the same condition.
    const std::string cycles = s.loops.empty() ? std::string() : loopValue(s.loops);
    const std::string colors = s.backgroundColor.empty() ? std::string() : colorValue(s.backgroundColor);
    const std::string width = attribute("WIDTH", s.width);
    const std::string height = attribute("HEIGHT", s.height);
    const bool randomTransition = asksForRandomTransitions(s.images);
    const std::size_t rows = s.images.size();
    // A column left empty in every row (the sounds of most animations, all but the images of a
    // list of bare names) is its placeholder again and again.
    bool empty[AnimationImages::Columns];
    for (std::size_t c = 0; c < AnimationImages::Columns; ++c)
        empty[c] = s.images.columnEmpty(static_cast<AnimationImages::Column>(c));
    const auto joined = [&s, &empty, rows](CodeWriter& code, std::string_view name, AnimationImages::Column c,
                                           std::string_view placeholder) {
        // Both branches give one entry per row. With three rows and no sounds, the placeholder is
        // repeated three times without looking at the rows; one filled entry is enough to take the
        // joined branch, where the empty ones still get the placeholder.
        if (empty[c]) code.paramRepeated(name, rows, placeholder);
        else code.paramJoined(name, rows, [&](std::size_t row) { return listedEntry(s.images, row, c, placeholder); });
    };

    return CodeWriter::build([&](CodeWriter& code) {
        code.openApplet("Reelmotion", {width, height});
        code.param("COPYRIGHT", AnimationCopyright);
        code.param("DOCUMENTATION", documentation);
        code.param("SOUNDACTIVATIONS", "auto");
        joined(code, "FRAMES", AnimationImages::ImageFile, {});
        joined(code, "PAUSES", AnimationImages::Pause, PausePlaceholder);
        joined(code, "SOUNDS", AnimationImages::Sound, NullPlaceholder);
        // The list of transitions to choose from is written once as soon as a single row asks for
        // a random one, and is left out otherwise.
        if (randomTransition) code.param("TRANSITIONLIST", RandomTransitionList);
        joined(code, "TRANSITIONS", AnimationImages::Transition, NullPlaceholder);
        joined(code, "URLS", AnimationImages::Url, NullPlaceholder);
        if (!s.loops.empty()) code.param("CYCLES", cycles);
        if (!s.backgroundColor.empty()) code.param("BGCOLORS", colors);
        code.closeApplet();
    });
}

namespace {

// Limits the places a message names one by one; the rest are given as a number.
constexpr std::size_t PlacesShown = 10;

// What a text holds that a joined list cannot carry, or nothing.
std::string_view separatorProblem(std::string_view text) {
    // Both characters are looked for before answering, so a text holding both is described in one
    // phrase. The phrases are worded to follow a row and column, and an empty result means that
    // neither was found.
    const bool bar = text.find('|') != std::string_view::npos;
    const bool quote = text.find('"') != std::string_view::npos;
    if (bar && quote) return "holds \"|\" and a double quote";
    if (bar) return "holds \"|\"";
    if (quote) return "holds a double quote";
    return {};
}

}  // namespace

std::vector<std::string> separatorPlaces(const AnimationImages& rows) {
    std::vector<std::string> places;
    // The entries lie one after another in one text: most tables have no such character at all.
    // Two searches for one character each run at memory speed, where a search for either of
    // two goes a character at a time.
    const std::string_view all = rows.allText();
    if (all.find('|') == std::string_view::npos && all.find('"') == std::string_view::npos) return places;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AnimationImageView row = rows[i];
        const std::pair<std::string_view, std::string_view> entries[] = {
            {"Image", row.imageFile}, {"Pause", row.pause}, {"Transition", row.transition},
            {"URL", row.url},         {"Sound", row.sound},
        };
        // Every entry with a problem gets a line of its own, so one row can give up to five. Rows
        // are counted from 1 for the reader: a quote in the URL at index 2 reads "row 3, URL:
        // holds a double quote".
        for (const auto& [column, text] : entries)
            if (const std::string_view problem = separatorProblem(text); !problem.empty())
                places.push_back("row " + std::to_string(i + 1) + ", " + std::string(column) + ": " +
                                 std::string(problem));
    }
    return places;
}

// With 12 places the first 10 are listed, followed by "and 2 more"; with exactly 10 that last line
// is absent. A blank line separates the closing text.
std::string placesMessage(std::string_view heading, const std::vector<std::string>& places, std::string_view closing) {
    std::string message(heading);
    for (std::size_t i = 0; i < places.size() && i < PlacesShown; ++i) message += "\r\n" + places[i];
    if (places.size() > PlacesShown) message += "\r\nand " + std::to_string(places.size() - PlacesShown) + " more";
    message += "\r\n\r\n";
    message += closing;
    return message;
}

// Only describes the problem: nothing is escaped or removed from the entries, and the caller goes
// on with the build. No value means that there is nothing to tell.
std::optional<std::string> animationEntriesWarning(const AnimationImages& rows) {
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
    // A refusal returns before anything is built, with the message and focus in the result and
    // neither notice nor warnings.
    if (const auto refusal = validateAnimation(settings))
        return {fail(std::string(refusal->message), std::string(refusal->focus)), {}, {}};
    Generated generated{BuildResult(buildAnimationCode(settings)), animationNotice(), {}};
    // The warning accompanies a successful build instead of replacing it.
    if (auto warning = animationEntriesWarning(settings.images)) generated.messages.push_back(std::move(*warning));
    return generated;
}

namespace {

using A = AnimationSettings;

// The entries of a row by column, in the order of AnimationImages::Column.
constexpr std::string_view AnimationImageView::*RowColumns[AnimationImages::Columns] = {
    &AnimationImageView::imageFile, &AnimationImageView::pause, &AnimationImageView::transition,
    &AnimationImageView::url, &AnimationImageView::sound};

// The column of a row's key, or Columns for a key rows do not have.
std::size_t columnOf(std::string_view key) {
    // The order must match RowColumns above, because the index found here selects the member
    // there. Moving one name alone would put texts into the wrong column.
    constexpr std::string_view keys[AnimationImages::Columns] = {"imageFile", "pause", "transition", "url", "sound"};
    // A name that is not found yields the end of the array, hence an index equal to Columns: "url"
    // gives 3 and "Url" gives 5, as case counts.
    return static_cast<std::size_t>(std::find(std::begin(keys), std::end(keys), key) - std::begin(keys));
}

// The image table from quillon-gen settings: rows in order, each an object of the row's texts
// or a bare string naming the image file. The settings' rows go as soon as the table is read,
// before the code is made. Their texts usually lie as the table lays them, row after row in
// column order (keys given in that order, none given twice): the table then takes that text
// over and only notes where each entry ends; otherwise it takes room for all the texts at once
// and copies them.
Result<> readImages(A& settings, SettingsValue&& value) {
    if (value.type != SettingsValue::Type::Array) return fail("must be an array of rows");
    const std::shared_ptr<SettingsRows> table = rowsOf(std::move(value));
    std::vector<std::size_t> columns;
    // Each distinct key is looked up once, and the cells then refer to it by index. An unknown key
    // is not refused here but at the first row using it, so that the message can name the row.
    for (const std::string& key : table->keys) columns.push_back(columnOf(key));
    const bool mayBreakLines = field_reading::rowsBreakLines(*table);
    // Fills a row of views from one row of the settings, or fails with a message that starts with
    // the row's number counted from 1. It changes nothing in the table, so it can run a second
    // time for the same row.
    const auto readRow = [&](std::size_t i, AnimationImageView& row) -> Result<> {
        const auto where = [i] { return "row " + std::to_string(i + 1) + ": "; };
        const std::span<const SettingsRows::Cell> cells = table->row(i);
        if (SettingsRows::isOther(cells)) return fail(where() + "must be an object or a string");
        // A bare text sets the image file alone; the other four entries stay empty and later
        // become placeholders in the joined lists.
        if (SettingsRows::isBare(cells)) {
            if (auto read = field_reading::text(*table, cells.front(), row.imageFile, mayBreakLines); !read)
                return fail(where() + read.message());
            return {};
        }
        for (const SettingsRows::Cell& cell : cells) {
            const std::string& key = table->keys[cell.key];
            if (columns[cell.key] == AnimationImages::Columns)
                return fail(where() + "unknown field " + quotedName(key));
            if (auto read = field_reading::text(*table, cell, row.*RowColumns[columns[cell.key]], mayBreakLines); !read)
                return fail(where() + quotedName(key) + " " + read.message());
        }
        return {};
    };

    // Every row read, and where each entry would end if the rows' text were the table's.
    std::vector<std::uint32_t> ends;
    // Five ends are noted per row, empty entries included, so room for all of them is taken at
    // once.
    ends.reserve(table->size() * AnimationImages::Columns);
    const char* const texts = table->texts.data();
    std::size_t laid = 0;  // the bytes of the rows' text laid out as the table's so far
    bool inPlace = true;
    for (std::size_t i = 0; i < table->size(); ++i) {
        AnimationImageView row;
        // The first bad row ends the reading, and settings.images still holds what it held before.
        if (auto read = readRow(i, row); !read) return read;
        // Once the layout has failed, the remaining rows are still read for their errors, but
        // their ends no longer matter.
        if (!inPlace) continue;
        // Take the text "a.gif100b.gif" with two rows, the first having an image and a pause. The
        // image starts at 0 and ends at 5, the pause ends at 8, and the three empty entries end at
        // 8 too. The second image must then start at 8 and ends at 13. Had the first row given its
        // pause before its image, the image would start at 3 instead of 0 and the text could not
        // be taken over.
        for (const auto column : RowColumns) {
            const std::string_view entry = row.*column;
            // An empty entry has no bytes to be out of place, so where its view points is not
            // compared.
            if (!entry.empty() && entry.data() != texts + laid) inPlace = false;
            laid += entry.size();
            ends.push_back(static_cast<std::uint32_t>(laid));
        }
    }
    AnimationImages images;
    // The total must equal the whole text, as bytes belonging to no entry would break the row of
    // ends. The text is moved out, so this must also be the sole holder of the parsed rows.
    if (inPlace && laid == table->texts.size() && table.use_count() == 1) {
        images.adopt(std::move(table->texts), std::move(ends));
    } else {
        // Swapping with an empty vector gives the memory back before the table takes its own;
        // clear() would keep the capacity.
        std::vector<std::uint32_t>().swap(ends);
        // Room for all rows and texts is taken first, so the copying loop need not grow the table
        // step by step.
        images.reserve(table->size(), table->texts.size());
        for (std::size_t i = 0; i < table->size(); ++i) {
            AnimationImageView row;
            (void)readRow(i, row);  // read once already
            images.push_back(row);
        }
    }
    // Assigned after every row was read, so the settings receive either the complete new table or
    // nothing.
    settings.images = std::move(images);
    return {};
}

// Width and height carry a rule for their values while colour and loops are plain texts. The
// images need their own reader because their value is an array of rows.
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
    // The project is applied over the settings passed in, after the read succeeded; a failed read
    // leaves them untouched.
    applyAnimationProject(*read, settings);
    // Rows that were left out do not make the opening fail; they are reported as a note beside the
    // result.
    if (read->rowsLeftOut > 0) notes.push_back(projectRowsLeftOutMessage(path, read->rowsLeftOut));
    return {};
}

Result<> saveProject(const std::string& path, const A& settings) {
    // A failed write is reported with its path and reason, worded for the command line.
    if (const auto saved = writeAnimationProject(path, settings); !saved)
        return fail(projectSaveUsageError(path, saved.error().reason));
    return {};
}

}  // namespace

// Adds the rule's message once for each row whose pause it rejects, so two such rows give the same
// text twice. The settings are not changed.
std::vector<std::string> animationPauseWarnings(const AnimationSettings& settings) {
    std::vector<std::string> warnings;
    for (std::size_t row = 0; row < settings.images.size(); ++row)
        if (PauseRule.rejectsText(settings.images.entry(row, AnimationImages::Pause)))
            warnings.emplace_back(PauseRule.message);
    return warnings;
}

const EditorOf<AnimationSettings>& animationEditor() {
    // Built on the first call and kept from then on, so callers may hold the reference. Beside
    // fields and generation, this editor supplies pause warnings and the opening and saving of
    // project files.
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
