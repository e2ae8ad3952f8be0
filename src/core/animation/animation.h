// The animation applet (class Reelmotion): one record per image of the slide show, the
// applet-level settings, the joined column values shared by the code and the project file, the
// checks of Done and the applet element.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codegen/build_result.h"
#include "core/codegen/choice_lists.h"
#include "core/editor/editor.h"
#include "core/text/text_columns.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindAnimation = 1;
inline constexpr WindowId WindowAnim = editorWindow(KindAnimation);

// One row of the editor's image table. Every field is text; empty means "not set".
struct AnimationImage {
    std::string imageFile{};   // List1: bare file name
    std::string pause{};       // List3: milliseconds; "-1" waits for a click, "-2" for the mouse
    std::string transition{};  // List4: encoded transition text, copied as it stands
    std::string url{};         // List5
    std::string sound{};       // List6: bare file name

    friend bool operator==(const AnimationImage&, const AnimationImage&) = default;
};

// A row of the image table as views of its texts, good until the table changes.
struct AnimationImageView {
    std::string_view imageFile{};
    std::string_view pause{};
    std::string_view transition{};
    std::string_view url{};
    std::string_view sound{};

    AnimationImageView() = default;
    AnimationImageView(std::string_view imageFile, std::string_view pause, std::string_view transition,
                       std::string_view url, std::string_view sound)
        : imageFile(imageFile), pause(pause), transition(transition), url(url), sound(sound) {}
    AnimationImageView(const AnimationImage& row)  // NOLINT(google-explicit-constructor): a row reads as its view
        : AnimationImageView(row.imageFile, row.pause, row.transition, row.url, row.sound) {}

    operator AnimationImage() const {  // NOLINT(google-explicit-constructor): a copy of the row's texts
        return {std::string(imageFile), std::string(pause), std::string(transition), std::string(url),
                std::string(sound)};
    }
    friend bool operator==(const AnimationImageView&, const AnimationImageView&) = default;
    friend bool operator==(const AnimationImageView& view, const AnimationImage& row) {
        return view == AnimationImageView(row);
    }
};

// The image table, kept by column (TextColumns). Rows are read as views (AnimationImageView)
// and added or changed through the table.
class AnimationImages {
public:
    enum Column : std::size_t { ImageFile, Pause, Transition, Url, Sound, Columns };

    using const_iterator = RowIterator<AnimationImages, AnimationImageView>;

    AnimationImages() = default;
    AnimationImages(std::initializer_list<AnimationImage> rows);

    std::size_t size() const { return table_.rows(); }
    bool empty() const { return table_.empty(); }
    std::string_view entry(std::size_t row, Column column) const { return table_.entry(row, column); }
    bool columnEmpty(Column column) const { return table_.columnEmpty(column); }
    // Every entry's text, one after another.
    std::string_view allText() const { return table_.allText(); }
    const AnimationImageView operator[](std::size_t row) const {
        return {entry(row, ImageFile), entry(row, Pause), entry(row, Transition), entry(row, Url), entry(row, Sound)};
    }
    // Throws std::out_of_range past the last row.
    const AnimationImageView at(std::size_t row) const;
    const AnimationImageView back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Room for this many rows holding this many bytes of text in all.
    void reserve(std::size_t rows, std::size_t textBytes) { table_.reserve(rows, textBytes); }
    void push_back(const AnimationImageView& row) {
        table_.appendRow({row.imageFile, row.pause, row.transition, row.url, row.sound});
    }
    // The rows of a text laid out as the table lays it, with the end of each entry (TextColumns::adopt).
    void adopt(std::string texts, std::vector<std::uint32_t> ends) { table_.adopt(std::move(texts), std::move(ends)); }
    void setEntry(std::size_t row, Column column, std::string_view text) { table_.setEntry(row, column, text); }
    void clear() { table_.clear(); }

    friend bool operator==(const AnimationImages&, const AnimationImages&) = default;
    friend bool operator==(const AnimationImages& table, const std::vector<AnimationImage>& rows);

private:
    TextColumns table_{Columns};
};

// The applet-level settings with the image table, as the editor holds them.
struct AnimationSettings {
    std::string width{};                  // Text20
    std::string height{};                 // Text21
    std::string backgroundColor{};        // Text1
    std::string loops{LoopList.front()};  // Combo3
    AnimationImages images{};             // List1, List3 to List6, row by row

    friend bool operator==(const AnimationSettings&, const AnimationSettings&) = default;
};

// Written for an empty entry of a column.
inline constexpr std::string_view PausePlaceholder = "100";
inline constexpr std::string_view NullPlaceholder = "null";

// The one transition text the generator reads: it asks the applet for random transitions.
inline constexpr std::string_view RandomTransition = "Random";
inline constexpr std::string_view RandomTransitionList =
    "shutter|slidein(r)|slideout(r)|scroll(r)|expand(r)|overwrite|shrink(r)";

// The five columns joined: entries in row order separated by "|", empty entries as their
// placeholder (an empty image name stays empty). The FRAMES, PAUSES, SOUNDS, TRANSITIONS and
// URLS values, and fields 4 to 8 of the project file.
struct AnimationColumns {
    std::string images;
    std::string pauses;
    std::string sounds;
    std::string transitions;
    std::string urls;
    bool randomTransition = false;  // some row's transition is exactly "Random"
};

// One pass over the rows. A "Random" row keeps "Random" in its TRANSITIONS slot, so that a
// saved and reopened project still asks for random transitions.
AnimationColumns joinAnimationColumns(const AnimationImages& rows);

// Entries the joined lists cannot carry: a "|" splits its entry in two, so every later entry of
// that list moves one row on; a double quote ends the parameter value early. The message names
// each row and column (row 2, Image) and says the code is written as the entries stand; none when
// every entry is clean. Done shows it and goes on: the author may mean it.
std::optional<std::string> animationEntriesWarning(const AnimationImages& rows);

// The places of such entries, "row 2, Image: holds \"|\"", in row order.
std::vector<std::string> separatorPlaces(const AnimationImages& rows);

// A list of places as one message: a heading, one line per place (the first ten, then how many
// more), and a closing line.
std::string placesMessage(std::string_view heading, const std::vector<std::string>& places, std::string_view closing);

inline constexpr std::string_view NoImagesMessage = "You must enter an image into the Animation Image List.";
// The width message moves the focus to Text20 at Done (not at File Save).
inline constexpr std::string_view AnimationWidthFocus = "Text20";

struct AnimationRefusal {
    std::string_view message;
    std::string_view focus;  // the control Done focuses; empty for none
};

// The checks of Done and File Save, in their order: an image table without rows, then an empty
// width or height (a text of spaces counts as filled in).
std::optional<AnimationRefusal> validateAnimation(const AnimationSettings& settings);

// The applet element. Expects at least one row and a width and height; never fails. Linear in
// the rows.
std::string buildAnimationCode(const AnimationSettings& settings);

// The notice shown after Done.
std::string animationNotice();

// Done's work without the save question: the checks, then the code with its notice.
Generated generateAnimation(const AnimationSettings& settings);

// The warning of the pause check for every row whose pause it rejects, in row order (the image
// properties dialog showed them while the pauses were typed; they never stop Done).
std::vector<std::string> animationPauseWarnings(const AnimationSettings& settings);

// The animation editor: fields (the image table as rows), Done, and its project files.
const EditorOf<AnimationSettings>& animationEditor();

}  // namespace quillon
