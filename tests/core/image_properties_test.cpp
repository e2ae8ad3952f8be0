/*
 * Pins how an image's four row entries (pause, transition, a third text and sound) pass through
 * ImagePropertiesForm. The constructor splits the transition entry into name and direction,
 * choosing a transition resets the direction box from that name's setup, and ok() gives the row
 * back. encodeTransition, which joins name and direction into one entry, and transitionSetupFor
 * are also tested by themselves, as is the rule that warns about a low pause. Most tests walk a
 * table of cases, so a new behaviour usually needs a new row rather than a new test.
 */
#include "core/animation/image_properties.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/codegen/choice_lists.h"
#include "core/codegen/number_check.h"
#include "fakes/fake_desktop.h"

namespace quillon {
namespace {

// Copies the constant lists into the vector type the form holds, so that whole lists compare in
// one EXPECT_EQ, order included.
std::vector<std::string> texts(std::span<const std::string_view> items) { return {items.begin(), items.end()}; }

struct EncodeCase {
    const char* transition;
    const char* direction;
    const char* encoded;
};

// The direction counts if it is a full list item or just that item's code: "3-Northeast corner"
// and "3" both give "(3)". Anything else falls back by name: overwrite, shutter and the empty name
// stay bare, while other names, even unknown ones such as "null", get "(r)".
TEST(EncodeTransition, CodeFromItemOrBareCodeElseTheNameAloneOrWithR) {
    const EncodeCase cases[] = {
        {"slidein", "3-Northeast corner", "slidein(3)"},
        {"slidein", "3", "slidein(3)"},
        {"expand", "1-Northwest corner", "expand(1)"},
        {"scroll", "8", "scroll(8)"},
        {"random", "r-Random location", "random(r)"},
        {"random", "", "random(r)"},
        {"squish", "", "squish(r)"},
        {"overwrite", "", "overwrite"},
        {"overwrite", "4-East edge", "overwrite(4)"},
        {"shutter", "", "shutter"},
        {"shutter", "2", "shutter(2)"},
        {"", "", ""},
        {"", "5", "(5)"},
        {"null", "", "null(r)"},
        {"slidein", "9", "slidein(r)"},                   // no such code
        {"slidein", "3-northeast corner", "slidein(r)"},  // items compare exactly
        {"slidein", "R", "slidein(r)"},
        {"slidein", " 3", "slidein(r)"},
        {"overwrite", "junk", "overwrite"},
        {"Typed Name", "", "Typed Name(r)"},
    };
    for (const EncodeCase& c : cases)
        EXPECT_EQ(encodeTransition(c.transition, c.direction), c.encoded) << c.transition << " / " << c.direction;
}

TEST(TransitionSetup, EveryNameHasItsRowAndOtherTextsNone) {
    // Equal sizes, together with a hit for each name below, keep the two tables in step when a
    // transition is added to one of them.
    ASSERT_EQ(TransitionSetups.size(), TransitionNames.size());
    for (std::string_view name : TransitionNames) EXPECT_NE(transitionSetupFor(name), nullptr) << name;
    // The lookup is exact in case, and the texts an entry can hold without naming a transition,
    // empty and "null", yield a null pointer that callers have to handle.
    EXPECT_EQ(transitionSetupFor("Slidein"), nullptr);
    EXPECT_EQ(transitionSetupFor(""), nullptr);
    EXPECT_EQ(transitionSetupFor("null"), nullptr);
}

struct ChooseCase {
    const char* name;
    std::vector<std::string> items;  // afterwards, starting from the nine items with "4-East edge" typed
    const char* direction;
    const char* label;
    const char* description;
    bool enabled;
};

// Choosing a known name replaces label, description and the enabled state. Items and typed
// direction are replaced too, except for overwrite, which leaves both and just disables the box.
// An unknown name leaves them as well, but blanks both texts and enables the box.
TEST(ImagePropertiesForm, ChoosingATransitionSetsUpTheDirectionBox) {
    const auto all = texts(DirectionItems);
    const ChooseCase cases[] = {
        {"slidein", all, "", "Slide In from:",
         "Causes the new image to slide in slowly from a particular direction and cover the existing image.", true},
        {"slideout", all, "", "Slide Out to:",
         "Causes the existing image to slide out slowly in a particular direction uncovering the new image.", true},
        {"scroll",
         {"2-North edge", "4-East edge", "6-South edge", "8-West edge", "r-Random location"},
         "",
         "Scroll In from:",
         "Causes the new image to slide in slowly from a particular direction pushing the existing picture out of "
         "the frame.",
         true},
        {"expand", all, "", "Expand from:",
         "Causes the new image to start at a point and slowly 'grow' so that it covers the old frame.", true},
        {"shrink", all, "",
         "Shrink down to:", "Causes the existing image to collapse to a point, revealing the new image.", true},
        {"squish",
         {"2-North edge", "6-South edge"},
         "",
         "Squish to:",
         "Causes the new image to 'squish' out the old image.",
         true},
        {"shutter",
         {},
         "",
         "Direction:",
         "Causes the border of the image frame to close over the old image completely then open up, revealing the "
         "next image.",
         false},
        {"random", {}, "", "Direction:", "This causes the applet to randomly pick a transition.", false},
        {"overwrite", all, "4-East edge", "Direction:",
         "This is the default transition which simply writes the new image right overtop the old image.", false},
        {"other", all, "4-East edge", "", "", true},
    };
    for (const ChooseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ImagePropertiesForm form({});
        // Starting from a full list and a typed direction shows what a choice clears and what it
        // leaves; from an empty form the two would look the same.
        form.chooseTransition("slidein");
        form.direction = "4-East edge";
        form.chooseTransition(c.name);
        EXPECT_EQ(form.transition, c.name);
        EXPECT_EQ(form.directionItems, c.items);
        EXPECT_EQ(form.direction, c.direction);
        EXPECT_EQ(form.directionLabel, c.label);
        EXPECT_EQ(form.description, c.description);
        EXPECT_EQ(form.directionEnabled, c.enabled);
    }
}

// Here items is a count, not the list, and described says whether the form has any description
// text.
struct LoadCase {
    const char* entry;
    const char* transition;
    const char* direction;
    std::size_t items;
    const char* label;
    bool enabled;
    bool described;
};

// An entry ending in ")" is split by position, not by looking for "(": the character before the
// ")" is the direction and the last three characters are dropped from the name. So "odd(xy)" gives
// "odd(" and "y", and "ab)" gives an empty name and "b". Unlike a choice made later, loading
// overwrite leaves the list empty and the box enabled.
TEST(ImagePropertiesForm, LoadingSplitsTheEntryAndSetsUpWithTheLoadTimeDifferences) {
    const LoadCase cases[] = {
        {"slidein(3)", "slidein", "3", 9, "Slide In from:", true, true},
        {"random(r)", "random", "r", 0, "Direction:", false, true},
        {"squish(6)", "squish", "6", 2, "Squish to:", true, true},
        {"overwrite", "overwrite", "", 0, "Direction:", true, true},  // enabled at load
        {"overwrite(4)", "overwrite", "4", 0, "Direction:", true, true},
        {"shutter", "shutter", "", 0, "Direction:", false, true},
        {"", "", "", 0, "Direction:", true, false},
        {"null", "null", "", 0, "Direction:", true, false},  // unknown text keeps the label
        {"Random", "Random", "", 0, "Direction:", true, false},
        {"odd(xy)", "odd(", "y", 0, "Direction:", true, false},
        {")", "", "", 0, "Direction:", true, false},
        {"ab)", "", "b", 0, "Direction:", true, false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // The pause of 250 is an ordinary number, so the check box has to start unticked, as
        // checked at the end of the loop.
        ImagePropertiesForm form({"250", c.entry, "null", "null"});
        EXPECT_EQ(form.transition, c.transition);
        EXPECT_EQ(form.direction, c.direction);
        EXPECT_EQ(form.directionItems.size(), c.items);
        EXPECT_EQ(form.directionLabel, c.label);
        EXPECT_EQ(form.directionEnabled, c.enabled);
        EXPECT_EQ(form.description.empty(), !c.described);
        EXPECT_EQ(form.transitionItems, texts(TransitionNames));
        EXPECT_FALSE(form.pauseUntilClick);
    }
}

// The first row is what the form loads and the last is what ok() must return after the steps have
// been applied from left to right.
struct RoundTripCase {
    ImageProperties row;
    const char* steps;  // separated by "/": "T<name>" chooses a transition, "D<text>" types a direction,
                        // "P<text>" types a pause, "C" ticks the check box, "c" removes the tick
    ImageProperties written;
};

// An untouched transition goes back as it came, even "squish(x)", which encoding would turn into
// "squish(r)". Choosing slidein again on "slidein(3)" does count as a change, since the choice
// empties the direction, and gives "slidein(r)". An empty pause is written as 100.
TEST(ImagePropertiesForm, OkWritesTheFourEntries) {
    const RoundTripCase cases[] = {
        {{"250", "slidein(3)", "http://a/", "s.au"}, "", {"250", "slidein(3)", "http://a/", "s.au"}},
        {{}, "", {"100", "", "", ""}},
        // Boxes as loaded: the row's transition entry stays as it was.
        {{"100", "null", "null", "null"}, "", {"100", "null", "null", "null"}},
        {{"100", "Random", "", ""}, "", {"100", "Random", "", ""}},
        {{"100", "slidein(3)", "", ""}, "D3", {"100", "slidein(3)", "", ""}},
        {{"100", "squish(x)", "", ""}, "", {"100", "squish(x)", "", ""}},
        // A box changed: the transition is encoded from the boxes.
        {{"100", "null", "null", "null"}, "D2", {"100", "null(2)", "null", "null"}},
        {{"100", "Random", "", ""}, "Trandom", {"100", "random(r)", "", ""}},
        {{"100", "squish(x)", "", ""}, "D6", {"100", "squish(6)", "", ""}},
        {{"100", "slidein(3)", "", ""}, "Tslidein", {"100", "slidein(r)", "", ""}},
        {{"-1", "", "", ""}, "Trandom", {"-1", "random(r)", "", ""}},
        {{}, "Tshutter", {"100", "shutter", "", ""}},
        {{}, "Tsquish", {"100", "squish(r)", "", ""}},
        {{}, "Tslidein/D4-East edge/Toverwrite", {"100", "overwrite(4)", "", ""}},
        {{"300", "expand(2)", "", ""}, "C", {"-1", "expand(2)", "", ""}},
        {{"300", "", "", ""}, "C/c", {"100", "", "", ""}},
        {{"300", "", "", ""}, "P", {"100", "", "", ""}},
        {{"-1", "random(r)", "", ""}, "", {"-1", "random(r)", "", ""}},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(std::string(c.row.transition) + " / " + c.steps);
        ImagePropertiesForm form(c.row);
        std::istringstream steps(c.steps);
        std::string step;
        // An empty steps text ends the loop at once, so such cases test loading followed directly
        // by ok().
        while (std::getline(steps, step, '/')) {
            if (step.empty()) continue;
            switch (step.front()) {
            case 'T': form.chooseTransition(step.substr(1)); break;
            // Set straight on the field, with no call to tell the form. ok() therefore has to find
            // changes by comparing with what was loaded, which is why typing the same "3" again
            // leaves the entry alone.
            case 'D': form.direction = step.substr(1); break;
            case 'P': form.pause = step.substr(1); break;
            case 'C': form.setPauseUntilClick(true); break;
            case 'c': form.setPauseUntilClick(false); break;
            }
        }
        EXPECT_EQ(form.ok(), c.written);
    }
}

// Ticking overwrites the typed pause with -1 and locks the box. Unticking empties it and does not
// bring the 500 back; ok() then turns the empty text into 100.
TEST(ImagePropertiesForm, ThePauseCheckBoxSetsAndClearsThePause) {
    ImagePropertiesForm form({"500", "", "", ""});
    form.setPauseUntilClick(true);
    EXPECT_EQ(form.pause, "-1");
    EXPECT_FALSE(form.pauseEnabled);
    form.setPauseUntilClick(false);
    EXPECT_EQ(form.pause, "");
    EXPECT_TRUE(form.pauseEnabled);
}

TEST(ImagePropertiesForm, BrowseForASoundKeepsTheBareLowerCaseNameOrTheOldText) {
    testing::FakeDesktop desktop;
    DialogObject dialog;
    ImagePropertiesForm form({"", "", "", "old.au"});
    // The fake hands out these answers in order: first a dialog closed without a file, then a path
    // whose folder and capitals must both go.
    desktop.dialogs.fileChoices = {std::nullopt, std::string("/home/ann/Sounds/BOING.AU")};
    form.browseForSound(dialog, desktop.dialogs);
    EXPECT_EQ(form.sound, "old.au");
    form.browseForSound(dialog, desktop.dialogs);
    EXPECT_EQ(form.sound, "boing.au");
    // An assertion rather than an expectation, because the lines after it index into the list.
    ASSERT_EQ(desktop.dialogs.seen.size(), 2u);
    EXPECT_EQ(desktop.dialogs.seen[0].filter, SoundFilter);
    EXPECT_EQ(desktop.dialogs.seen[0].filterIndex, 2);
    EXPECT_EQ(desktop.dialogs.seen[0].title, "Browse...");
}

// The limit is tested on the number, fractions included, so -2.5 is already too low. Text without
// a number passes, as does a lone "-", which lets a user type "-1" without a warning at the first
// key.
TEST(ImagePropertiesPauseCheck, WarnsBelowMinusTwoAndKeepsTheText) {
    const NumberRule* check = &PauseRule;
    // With this off, a rejected pause brings the message but stays in its field.
    EXPECT_FALSE(check->emptiesField);
    for (const char* text : {"-3", "-10", "-2.5"}) EXPECT_TRUE(check->rejectsText(text)) << text;
    for (const char* text : {"", "-", "-2", "-1", "0", "abc", "100"}) EXPECT_FALSE(check->rejectsText(text)) << text;
    EXPECT_EQ(check->message,
              "Enter a number greater than -3 for Pauses.\r\n"
              "Use -1 to pause until user clicks mouse on animation.\r\n"
              "Use -2 to pause until user moves mouse over animation.");
}

}  // namespace
}  // namespace quillon
