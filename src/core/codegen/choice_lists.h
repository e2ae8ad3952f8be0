// The choice lists every editor offers alike (colours, loop counts, alignments, link targets),
// the open-file filters of the Browse buttons, and how colour and loop field texts become the
// values written into code.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillon {

// Colour name, two spaces, a hyphen, a run of spaces and the colour text. The runs of spaces
// differ from item to item and are part of the text.
inline constexpr std::array<std::string_view, 8> ColorList{
    "Black  -               0,0,0",     "Blue  -                0,0,255",     "Red  -                 255,0,0",
    "Green  -               0,255,0",   "Cyan  -                0,255,255",   "Magenta  -             255,0,255",
    "Yellow  -              255,255,0", "White  -               255,255,255",
};

// Every loop field shows the first item when its window opens.
inline constexpr std::array<std::string_view, 11> LoopList{
    "0 - Infinite", "1 time",  "2 times", "3 times", "4 times",  "5 times",
    "6 times",      "7 times", "8 times", "9 times", "10 times",
};

inline constexpr std::array<std::string_view, 9> AlignList{
    "Top", "Middle", "Bottom(Default)", "Left", "Right", "Texttop", "Absmiddle", "Baseline", "Absbottom",
};

inline constexpr std::array<std::string_view, 4> TargetList{"_Blank", "_Parent", "_Self", "_Top"};

// Open-file filters: descriptions and patterns, all separated by "|".
inline constexpr std::string_view ImageFilter = "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg";
inline constexpr std::string_view SoundFilter = "All Files (*.*)|*.*|AU Files (*.au)|*.au";

// The value written for a colour field: its last 11 characters (all of a shorter text), with
// leading and trailing spaces removed. Callers leave the parameter out for an empty field.
std::string colorValue(std::string_view fieldText);

// The value written for a loop field: its first 2 characters (all of a shorter text), with
// leading and trailing spaces removed; a text that begins with the word Infinite (any case) means
// 0, as "0 - Infinite" does. Callers leave the parameter out for an empty field.
std::string loopValue(std::string_view fieldText);

}  // namespace quillon
