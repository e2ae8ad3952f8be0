// The image properties dialog: the pause, transition with its direction, link address and sound
// of one row of the animation editor's image table.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/desktop/services.h"

namespace quillon {

// The four property entries of one image, as the editor's columns hold them.
struct ImageProperties {
    std::string pause;
    std::string transition;  // the encoded transition text: slidein(3), shutter, random(r)
    std::string url;
    std::string sound;
    friend bool operator==(const ImageProperties&, const ImageProperties&) = default;
};

// The transition box's list, in its order.
inline constexpr std::array<std::string_view, 9> TransitionNames{"random",  "expand",  "overwrite", "scroll", "shrink",
                                                                 "shutter", "slidein", "slideout",  "squish"};

// Every direction item; the first character is the direction code.
inline constexpr std::array<std::string_view, 9> DirectionItems{
    "1-Northwest corner", "2-North edge",       "3-Northeast corner", "4-East edge",      "5-Southeast corner",
    "6-South edge",       "7-Southwest corner", "8-West edge",        "r-Random location"};
inline constexpr std::array<std::string_view, 5> EdgeDirectionItems{"2-North edge", "4-East edge", "6-South edge",
                                                                    "8-West edge", "r-Random location"};
inline constexpr std::array<std::string_view, 2> NorthSouthDirectionItems{"2-North edge", "6-South edge"};

inline constexpr std::string_view DirectionLabel = "Direction:";

// What choosing a transition does to the direction box, its label and the description.
struct TransitionSetup {
    enum class Directions {
        Offer,      // the box is emptied (typed text too) and filled with `items`
        Empty,      // the box is emptied and left without items
        Unchanged,  // items and text stay
    };
    std::string_view transition;
    Directions directions;
    std::span<const std::string_view> items;
    std::string_view label;
    std::string_view description;
    bool directionEnabled;
};

inline constexpr std::array<TransitionSetup, 9> TransitionSetups{{
    {"slidein", TransitionSetup::Directions::Offer, DirectionItems, "Slide In from:",
     "Causes the new image to slide in slowly from a particular direction and cover the existing image.", true},
    {"slideout", TransitionSetup::Directions::Offer, DirectionItems, "Slide Out to:",
     "Causes the existing image to slide out slowly in a particular direction uncovering the new image.", true},
    {"scroll", TransitionSetup::Directions::Offer, EdgeDirectionItems, "Scroll In from:",
     "Causes the new image to slide in slowly from a particular direction pushing the existing picture out of "
     "the frame.",
     true},
    {"expand", TransitionSetup::Directions::Offer, DirectionItems, "Expand from:",
     "Causes the new image to start at a point and slowly 'grow' so that it covers the old frame.", true},
    {"shrink", TransitionSetup::Directions::Offer, DirectionItems,
     "Shrink down to:", "Causes the existing image to collapse to a point, revealing the new image.", true},
    {"squish", TransitionSetup::Directions::Offer, NorthSouthDirectionItems,
     "Squish to:", "Causes the new image to 'squish' out the old image.", true},
    {"shutter",
     TransitionSetup::Directions::Empty,
     {},
     DirectionLabel,
     "Causes the border of the image frame to close over the old image completely then open up, revealing the "
     "next image.",
     false},
    {"random",
     TransitionSetup::Directions::Empty,
     {},
     DirectionLabel,
     "This causes the applet to randomly pick a transition.",
     false},
    {"overwrite",
     TransitionSetup::Directions::Unchanged,
     {},
     DirectionLabel,
     "This is the default transition which simply writes the new image right overtop the old image.",
     false},
}};

// The row of the table for a transition name, or null for any other text.
const TransitionSetup* transitionSetupFor(std::string_view transition);

// The transition box's text and the direction box's text as one encoded transition text.
std::string encodeTransition(std::string_view transition, std::string_view direction);

// The dialog's controls and what its events do to them.
class ImagePropertiesForm {
public:
    // Loads the dialog for a row's entries.
    explicit ImagePropertiesForm(const ImageProperties& row);

    // Text1, Check1
    std::string pause;
    bool pauseEnabled = true;
    bool pauseUntilClick = false;
    // Combo3 and its list
    std::string transition;
    std::vector<std::string> transitionItems;
    // Combo1 and its list, Label6, Label5
    std::string direction;
    std::vector<std::string> directionItems;
    bool directionEnabled = true;
    std::string directionLabel{DirectionLabel};
    std::string description;
    // Text2, Text3
    std::string url;
    std::string sound;

    // The author picks a name from the transition box's list (typing into it only sets the text).
    void chooseTransition(std::string_view name);
    // The tick of the pause check box changes.
    void setPauseUntilClick(bool ticked);
    // "&Browse...": the sound box gets the picked file's bare lower-case name; a cancel keeps it.
    void browseForSound(DialogObject& dialog, DialogService& dialogs);
    // OK: the four entries to write back into the row. With the transition and direction boxes
    // as they were loaded, the row's transition entry is written back as it was ("Random" stays
    // "Random", not "Random(r)").
    ImageProperties ok() const;

private:
    void applySetup(const TransitionSetup& setup);

    std::string loadedEntry_;
    std::string loadedTransition_;
    std::string loadedDirection_;
};

}  // namespace quillon
