// The animation applet (class Reelmotion): one record per image of the slide show, the
// applet-level settings, the joined column values shared by the code and the project file, the
// checks of Done and the applet element.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codegen/build_result.h"
#include "core/codegen/choice_lists.h"
#include "core/shell/editor_registry.h"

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

// The applet-level settings with the image table, as the editor holds them.
struct AnimationSettings {
    std::string width{};                   // Text20
    std::string height{};                  // Text21
    std::string backgroundColor{};         // Text1
    std::string loops{LoopList.front()};   // Combo3
    std::vector<AnimationImage> images{};  // List1, List3 to List6, row by row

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
AnimationColumns joinAnimationColumns(std::span<const AnimationImage> rows);

// Entries the joined lists cannot carry: a "|" splits its entry in two, so every later entry of
// that list moves one row on; a double quote ends the parameter value early. The message names
// each row and column (row 2, Image) and says the code is written as the entries stand; none when
// every entry is clean. Done shows it and goes on: the author may mean it.
std::optional<std::string> animationEntriesWarning(std::span<const AnimationImage> rows);

// The places of such entries, "row 2, Image: holds \"|\"", in row order.
std::vector<std::string> separatorPlaces(std::span<const AnimationImage> rows);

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
// The same from columns already joined.
std::string buildAnimationCode(const AnimationSettings& settings, const AnimationColumns& columns);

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
