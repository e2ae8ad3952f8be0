/*
 * Checks the image effects form and the HTML that its settings turn into. The first half drives an
 * ImageEffectsForm: picking an effect sets up one shared panel of controls, which expectPanel()
 * compares with a row of the Panels table. The second half fills ImageEffectSettings records, by
 * hand or through the form, and compares what buildImageEffectCode() returns: code, messages and
 * notice. The two halves meet in form.fields(), the record that a pick partly resets and the
 * generator reads. Order matters there, because a pick empties texts entered before it.
 */
#include "core/effects/image_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/codegen/notices.h"

namespace quillon {
namespace {

// The shared panel as a map from control to (visible, caption).
std::map<std::string, std::pair<bool, std::string>> panelOf(const ImageEffectsForm& form) {
    // Names and captions are copied into strings, so the map still holds the old state after the
    // form changes. Two elements with the same control name would collapse into one, the later
    // winning.
    std::map<std::string, std::pair<bool, std::string>> panel;
    for (const PanelElement& element : form.panelElements())
        panel[std::string(element.control)] = {element.visible, std::string(element.caption)};
    return panel;
}

// The captions of the shown labels and buttons, and which boxes are shown.
struct ExpectedPanel {
    ImageEffect effect;
    const char* description;
    const char* widthLabel;
    const char* heightLabel;
    const char* firstImageLabel;
    const char* secondLabel;  // null: Label4 and Text2 hidden
    bool browseSecond;        // Command3
    bool selectLabel;         // Label8
    const char* numberLabel;  // null: Label5 hidden
    bool numberBox;           // Text4
    const char* unitLabel;    // null: Label10 hidden
    bool frameTarget;         // Combo2
    const char* sliderLabel;  // null: the slider row hidden
    const char* sliderLeft;
    const char* sliderRight;
    // The values stand in the order minimum, maximum, start, tick spacing. Ripple's {1, 50, 20, 2}
    // therefore runs from 1 to 50 and starts at 20. Where sliderLabel is null the setup is not
    // compared, so the lake leaves it empty.
    SliderSetup slider;
    // True for the cube, the one effect here that shows the rotation controls.
    bool rotation;
};

// One full row per effect, hidden controls included, so that a control left over from the effect
// before shows up as a mismatch. A new effect needs a row here and its name in ImageEffectNames at
// the index of its enumerator, because the tests turn the enumerator into that index.
const ExpectedPanel Panels[] = {
    {ImageEffect::Fade,
     "This applet fades from one image to a second image, pauses, and then fades back to the first.  Then it "
     "repeats.",
     "Applet Width:",
     "Applet Height:",
     "Image #1 filename:",
     "Image #2 filename:",
     true,
     false,
     "Pause after each fade:",
     true,
     "seconds",
     false,
     "Speed of Fade:",
     "Slow",
     "Fast",
     {1, 255, 125, 15},
     false},
    {ImageEffect::Cube,
     "This applet places a 256 x 256 pixel image on each face of a cube and rotates it.  You must use a 256 x 256 "
     "pixel image.",
     "Applet Width:",
     "Applet Height:",
     "Image filename:",
     "Background Color:",
     false,
     true,
     nullptr,
     false,
     nullptr,
     false,
     "Distance of cube:",
     "Near",
     "Far",
     {70, 250, 70, 10},
     true},
    {ImageEffect::Ripple,
     "This applet ripples the given image (GIFs only) producing waves on the image.",
     "Image Width:",
     "Image Height:",
     "Image filename:",
     nullptr,
     false,
     false,
     "Number of frames (speed):",
     true,
     "Large number (25) makes slow animation",
     false,
     "Size of Ripples (waves):",
     "Small",
     "Large",
     {1, 50, 20, 2},
     false},
    {ImageEffect::Lake,
     "This applet reflects the given image and animates it as if it were being reflected by a shimmering lake.",
     "Image Width:",
     "Image Height:",
     "Image filename:",
     "URL to link to:",
     false,
     false,
     "Name of Frame to target:",
     false,
     nullptr,
     true,
     nullptr,
     nullptr,
     nullptr,
     {},
     false},
};

void expectPanel(const ImageEffectsForm& form, const ExpectedPanel& e) {
    const auto panel = panelOf(form);
    // A null caption means the control must exist but be hidden; its caption is then not compared.
    // The ASSERT leaves just this lambda, which keeps at() from throwing on a missing control and
    // lets the remaining controls still be checked.
    auto shownWith = [&](const char* control, const char* caption) {
        SCOPED_TRACE(control);
        ASSERT_TRUE(panel.contains(control));
        EXPECT_EQ(panel.at(control).first, caption != nullptr);
        if (caption) {
            EXPECT_EQ(panel.at(control).second, caption);
        }
    };
    // For controls where visibility alone counts: boxes, lists, the slider, and Label8, whose
    // caption depends on the colour picked and is checked in a test of its own.
    auto shown = [&](const char* control, bool visible) {
        SCOPED_TRACE(control);
        ASSERT_TRUE(panel.contains(control));
        EXPECT_EQ(panel.at(control).first, visible);
    };
    EXPECT_EQ(form.description(), e.description);
    shownWith("Label7", e.widthLabel);
    shownWith("Label9", e.heightLabel);
    shownWith("Label3", e.firstImageLabel);
    shownWith("Command12", "&Browse...");
    // These three boxes are shown for each effect in the table, so they have no column there and
    // the value is fixed.
    shown("Text5", true);
    shown("Text6", true);
    shown("Text1", true);
    shownWith("Label4", e.secondLabel);
    shown("Text2", e.secondLabel != nullptr);
    shownWith("Command3", e.browseSecond ? "&Browse..." : nullptr);
    shown("Label8", e.selectLabel);
    shownWith("Label5", e.numberLabel);
    shown("Text4", e.numberBox);
    shownWith("Label10", e.unitLabel);
    shown("Combo2", e.frameTarget);
    shownWith("Label15", e.sliderLabel);
    shown("Slider2", e.sliderLabel != nullptr);
    shownWith("Label13", e.sliderLeft);
    shownWith("Label14", e.sliderRight);
    EXPECT_EQ(form.rotationShown(), e.rotation);
    // The slider's range and start are compared only when its row is shown. With the lake the form
    // keeps the range of the effect before, which differs from run to run, so there is no fixed
    // value to expect.
    if (e.sliderLabel) {
        // Stops here when the form has no slider setup, since the lines below dereference it.
        ASSERT_TRUE(form.effectSlider());
        EXPECT_EQ(form.effectSlider()->minimum, e.slider.minimum);
        EXPECT_EQ(form.effectSlider()->maximum, e.slider.maximum);
        EXPECT_EQ(form.effectSlider()->tickSpacing, e.slider.tickSpacing);
        EXPECT_EQ(form.fields().effectSlider, e.slider.start);
    }
}

// Looks a row up by effect and not by position, so the table may be reordered. An effect without a
// row gets the first row, the fade's, and a comparison with it would then fail on the description.
const ExpectedPanel& expected(ImageEffect effect) {
    for (const ExpectedPanel& panel : Panels)
        if (panel.effect == effect) return panel;
    return Panels[0];
}

TEST(ImageEffectsForm, OpensWithNoEffectAndThePanelsHidden) {
    const ImageEffectsForm form;
    // Before the first pick there is no shown effect, and that is a state of its own: the
    // description asks for a choice and each panel element is hidden, though the rotation values
    // already hold their start of 10.
    EXPECT_FALSE(form.panelShown());
    EXPECT_FALSE(form.rotationShown());
    EXPECT_FALSE(form.shownEffect());
    EXPECT_EQ(form.description(), "Select an image effect from the pull-down box above.");
    for (const PanelElement& element : form.panelElements()) EXPECT_FALSE(element.visible) << element.control;
    EXPECT_EQ(form.fields().effect, "");
    EXPECT_EQ(form.fields().rotationX, 10);
    EXPECT_EQ(form.fields().rotationY, 10);
    EXPECT_EQ(form.fields().rotationZ, 10);
    EXPECT_EQ(form.fields().pickedColor, (Rgb{0, 0, 0}));
    EXPECT_FALSE(form.swatch());
    EXPECT_EQ(ImageEffectNames,
              (std::array<std::string_view, 4>{"Image Fade", "Image Cube", "Image Ripple", "Lake Reflection"}));
}

TEST(ImageEffectsForm, EachEffectSetsUpThePanelAsItsTableSays) {
    for (const ExpectedPanel& panel : Panels) {
        ImageEffectsForm form;
        // Picks by name here, while most tests pick by enumerator. The check of shownEffect()
        // below ties the two together: it fails if the order of the names and of the enumerators
        // drifts apart.
        ASSERT_TRUE(form.chooseEffect(ImageEffectNames[static_cast<int>(panel.effect)]));
        SCOPED_TRACE(form.fields().effect);
        EXPECT_EQ(form.shownEffect(), panel.effect);
        expectPanel(form, panel);
    }
}

// Every effect after every other effect (and itself) ends in exactly the second one's panel.
TEST(ImageEffectsForm, EveryPairOfPicksEndsInTheSecondEffectsPanel) {
    for (const ExpectedPanel& first : Panels)
        for (const ExpectedPanel& second : Panels) {
            // A fresh form for each of the 16 pairs, so that nothing but the first pick can leak
            // into the second.
            ImageEffectsForm form;
            form.chooseEffect(first.effect);
            // 33 is no effect's start value, so a slider that the second pick failed to reset
            // would be noticed. With the fade second it has to become 125, with the cube 70, with
            // the ripple 20.
            form.fields().effectSlider = 33;
            form.chooseEffect(second.effect);
            SCOPED_TRACE(std::string(ImageEffectNames[static_cast<int>(first.effect)]) + " then " +
                         std::string(ImageEffectNames[static_cast<int>(second.effect)]));
            expectPanel(form, second);
        }
}

TEST(ImageEffectsForm, APickEmptiesTheFiveTextsAndKeepsTheRest) {
    ImageEffectsForm form;
    form.chooseEffect(ImageEffect::Cube);
    // The reference is kept across the picks below, so the form has to change this record in
    // place; replacing the object would leave f pointing at old data.
    ImageEffectSettings& f = form.fields();
    f.width = "256";
    f.height = "256";
    f.firstImage = "face.gif";
    f.numberText = "4";
    f.frameTarget = "_Top";
    f.rotationX = 1;
    f.rotationY = 40;
    f.rotationZ = 75;
    // Sets two things at once: the text of the colour box and the picked components. A pick later
    // empties the text and keeps the components, which is why they are checked apart.
    form.colorPicked({255, 0, 0}, "255,0,0");
    EXPECT_EQ(f.secondText, "255,0,0");
    EXPECT_EQ(panelOf(form).at("Label8"), std::make_pair(true, std::string()));  // a swatch, no caption

    // Goes to another effect, back to the cube, and then picks the cube again while it is shown,
    // so both a change and a repeat have to empty the texts.
    for (ImageEffect next : {ImageEffect::Fade, ImageEffect::Cube, ImageEffect::Cube}) {
        form.chooseEffect(next);
        EXPECT_EQ(f.width, "");
        EXPECT_EQ(f.height, "");
        EXPECT_EQ(f.firstImage, "");
        EXPECT_EQ(f.secondText, "");
        EXPECT_EQ(f.numberText, "");
        EXPECT_EQ(f.frameTarget, "_Top");
        EXPECT_EQ(f.rotationX, 1);
        EXPECT_EQ(f.rotationY, 40);
        EXPECT_EQ(f.rotationZ, 75);
        EXPECT_EQ(f.pickedColor, (Rgb{255, 0, 0}));
        // The colour box is emptied, so the cube's code writes grey: the label shows "Select" again.
        EXPECT_EQ(form.swatch(), std::nullopt);
        // The second text is a file name for the fade and a colour for the cube. The box is
        // read-only in the cube's panel and must be open for typing again in the fade's.
        EXPECT_EQ(form.colorBoxReadOnly(), next == ImageEffect::Cube);
        EXPECT_EQ(f.effect, ImageEffectNames[static_cast<int>(next)]);
        // Fills the colour text again, so that the next round has something to empty and the last
        // one ends with a swatch on the cube's panel.
        form.colorPicked({255, 0, 0}, "255,0,0");
    }
    EXPECT_EQ(panelOf(form).at("Label8"), std::make_pair(true, std::string()));
}

TEST(ImageEffectsForm, RepickingTheShownEffectResetsItsSlider) {
    ImageEffectsForm form;
    form.chooseEffect(ImageEffect::Ripple);
    // The slider is moved to 3, and the repeated pick has to bring it back to the ripple's start
    // of 20. Picking the shown effect is thus a reset and not a no-op.
    form.fields().effectSlider = 3;
    form.fields().width = "90";
    form.chooseEffect(ImageEffect::Ripple);
    EXPECT_EQ(form.fields().effectSlider, 20);
    EXPECT_EQ(form.fields().width, "");
}

TEST(ImageEffectsForm, TheLakeLeavesTheHiddenSliderAsItWas) {
    ImageEffectsForm form;
    form.chooseEffect(ImageEffect::Cube);
    form.fields().effectSlider = 200;
    form.chooseEffect(ImageEffect::Lake);
    EXPECT_EQ(form.fields().effectSlider, 200);
    // The range stays with the value: after the cube the hidden slider still runs from 70, so the
    // 200 kept above remains within it.
    EXPECT_EQ(form.effectSlider()->minimum, 70);
    expectPanel(form, expected(ImageEffect::Lake));
}

TEST(ImageEffectsForm, ATextThatNamesNoEffectChangesNothing) {
    ImageEffectsForm form;
    form.chooseEffect(ImageEffect::Fade);
    form.fields().width = "10";
    // Names are compared exactly, letter case included. A refused text returns false and leaves
    // the panel and the typed fields alone, so the width of 10 survives.
    EXPECT_FALSE(form.chooseEffect("image fade"));
    EXPECT_FALSE(form.chooseEffect(""));
    EXPECT_EQ(form.fields().width, "10");
    EXPECT_EQ(form.shownEffect(), ImageEffect::Fade);
}

TEST(ImageEffectsForm, DoneTakesATypedEffectNameOnlyForTheShownPanel) {
    ImageEffectsForm form;
    form.fields().effect = "Image Fade";  // typed before any pick
    // No panel is shown yet, so even a valid name comes back empty; the generator then asks for a
    // pick from the list.
    EXPECT_EQ(form.doneSettings().effect, "");
    form.chooseEffect(ImageEffect::Fade);
    EXPECT_EQ(form.doneSettings().effect, "Image Fade");
    form.fields().effect = "Image Cube";  // typed over the fade's panel
    // The name is valid but its panel is not the one on show, so the texts were entered for the
    // fade. An empty effect keeps them from being built as a cube.
    EXPECT_EQ(form.doneSettings().effect, "");
    form.fields().effect = "Fade";  // no effect's name: kept, and refused as such
    EXPECT_EQ(form.doneSettings().effect, "Fade");
    form.fields().effect = "Image Fade";
    form.fields().width = "5";
    EXPECT_EQ(form.doneSettings().width, "5");
}

// --- Generator -------------------------------------------------------------------------------

std::string param(std::string_view name, std::string_view value) {
    // The value goes between the quotes as it is, without escaping, and the line ends in CR LF, as
    // the generator is expected to write it. The name has no quotes.
    return "<param name=" + std::string(name) + " value=\"" + std::string(value) + "\">\r\n";
}

// Fields other than effect and size keep their defaults: empty texts, a slider without a value,
// rotations of 10 and black as the picked colour. Many expected codes below rest on these
// defaults.
ImageEffectSettings sized(std::string_view effect, std::string_view width = "200", std::string_view height = "100") {
    ImageEffectSettings s;
    s.effect = effect;
    s.width = width;
    s.height = height;
    return s;
}

const std::string Close = "</APPLET>\r\n";
// These strings are built at start-up in the order they stand in this file. They have to stay
// above GeneratorCases and below param(), and CubeTail below Close, or they would be used before
// they hold their text.
const std::string Cube = "<APPLET CODE=Boxspin.class WIDTH=\"256\" HEIGHT=\"256\">\r\n";
// Holds for a cube with its slider and rotations untouched and "face.gif" as its image; other
// cubes spell out their tail. The clearback line has a space before its line break, so it cannot
// come from param().
const std::string CubeTail = param("distance", "70") + param("rotx", "10") + param("roty", "10") + param("rotz", "10") +
                             "<param name=clearback value=\"YES\"> \r\n" + "<IMG SRC=\"face.gif\">\r\n" + Close;

struct GeneratorCase {
    const char* name;
    std::function<void(ImageEffectSettings&)> settings;  // applied to an empty record
    std::string code;
    // Messages come along with the code and do not replace it: a case with a message still expects
    // the complete applet.
    std::vector<std::string> messages;
};

const GeneratorCase GeneratorCases[] = {
    {"fade with both images and everything else untouched",
     [](auto& s) {
         // An empty pause gives 1500 milliseconds and a slider without a value gives the fade's
         // start of 125.
         s = sized("Image Fade");
         s.firstImage = "a.gif";
         s.secondText = "b.gif";
     },
     "<APPLET CODE=Crossdim.class WIDTH=\"200\" HEIGHT=\"100\">\r\n" + param("image1", "a.gif") +
         param("image2", "b.gif") + param("res", "1") + param("pause", "1500") + param("speed", "125") +
         "<IMG SRC=\"a.gif\">\r\n" + Close,
     {}},
    {"fade pause in seconds becomes milliseconds, slider as moved",
     [](auto& s) {
         s = sized("Image Fade");
         s.firstImage = "a.gif";
         s.secondText = "b.gif";
         // The text is read as seconds with a fraction: 2.5 times 1000 gives a pause of 2500.
         s.numberText = "2.5";
         s.effectSlider = 255;
     },
     "<APPLET CODE=Crossdim.class WIDTH=\"200\" HEIGHT=\"100\">\r\n" + param("image1", "a.gif") +
         param("image2", "b.gif") + param("res", "1") + param("pause", "2500") + param("speed", "255") +
         "<IMG SRC=\"a.gif\">\r\n" + Close,
     {}},
    {"fade pause of a hundred seconds in plain digits",
     [](auto& s) {
         s = sized("Image Fade");
         s.firstImage = "a.gif";
         s.secondText = "b.gif";
         // 100 times 1000 has to be written as 100000, without an exponent or grouping.
         s.numberText = "100";
     },
     "<APPLET CODE=Crossdim.class WIDTH=\"200\" HEIGHT=\"100\">\r\n" + param("image1", "a.gif") +
         param("image2", "b.gif") + param("res", "1") + param("pause", "100000") + param("speed", "125") +
         "<IMG SRC=\"a.gif\">\r\n" + Close,
     {}},
    {"fade with only the first image and a pause that is no number",
     [](auto& s) {
         s = sized("Image Fade");
         s.firstImage = "a.gif";
         // A text without a number counts as 0, unlike an empty one, which gives 1500. The image
         // lines are written as a pair: with one name missing both are left out, yet the IMG line
         // still uses the first image.
         s.numberText = "soon";
     },
     "<APPLET CODE=Crossdim.class WIDTH=\"200\" HEIGHT=\"100\">\r\n" + param("res", "1") + param("pause", "0") +
         param("speed", "125") + "<IMG SRC=\"a.gif\">\r\n" + Close,
     {"Please input values for image #1 and image #2."}},
    {"fade with only the second image: an empty fallback source",
     [](auto& s) {
         s = sized("Image Fade");
         s.secondText = "b.gif";
         // The leading space and the trailing letters are skipped, so " 3 s" reads as 3 and gives
         // 3000. The IMG source is taken from the first image and stays empty, even though a
         // second one is given.
         s.numberText = " 3 s";
     },
     "<APPLET CODE=Crossdim.class WIDTH=\"200\" HEIGHT=\"100\">\r\n" + param("res", "1") + param("pause", "3000") +
         param("speed", "125") + "<IMG SRC=\"\">\r\n" + Close,
     {"Please input values for image #1 and image #2."}},
    {"cube without a colour text is grey",
     [](auto& s) {
         s = sized("Image Cube", "256", "256");
         s.firstImage = "face.gif";
         // The picked colour is ignored as long as the colour text is empty; all three components
         // then become 192.
         s.pickedColor = {1, 2, 3};
     },
     Cube + param("image", "face.gif") + param("res", "1") + param("backr", "192") + param("backg", "192") +
         param("backb", "192") + CubeTail,
     {}},
    {"cube after picking pure red",
     [](auto& s) {
         s = sized("Image Cube", "256", "256");
         s.firstImage = "face.gif";
         s.secondText = "255,0,0";
         s.pickedColor = {255, 0, 0};
     },
     Cube + param("image", "face.gif") + param("res", "1") + param("backr", "255") + param("backg", "0") +
         param("backb", "0") + CubeTail,
     {}},
    {"cube with a typed colour text takes the picked components, black before any pick",
     [](auto& s) {
         s = sized("Image Cube", "256", "256");
         s.firstImage = "face.gif";
         // The colour text only decides whether a colour is used; the numbers come from
         // pickedColor. Here "10,20,30" is typed, but nothing was picked, so 0, 0, 0 is written.
         s.secondText = "10,20,30";
     },
     Cube + param("image", "face.gif") + param("res", "1") + param("backr", "0") + param("backg", "0") +
         param("backb", "0") + CubeTail,
     {}},
    {"cube with its sliders moved and no image",
     [](auto& s) {
         s = sized("Image Cube", "256", "256");
         // Without an image the image line is dropped and the IMG source is empty. The slider
         // value goes into "distance", and the three rotations keep their order x, y, z.
         s.effectSlider = 250;
         s.rotationX = 1;
         s.rotationY = 75;
         s.rotationZ = 33;
     },
     Cube + param("res", "1") + param("backr", "192") + param("backg", "192") + param("backb", "192") +
         param("distance", "250") + param("rotx", "1") + param("roty", "75") + param("rotz", "33") +
         "<param name=clearback value=\"YES\"> \r\n<IMG SRC=\"\">\r\n" + Close,
     {"Please input image name."}},
    {"lake: twice the height less six, link and target",
     [](auto& s) {
         // The height written is 2 * 100 - 6 = 194. The lake has neither a number box nor a
         // slider, so both values below must leave no trace in the code.
         s = sized("Lake Reflection", "150", "100");
         s.firstImage = "hill.jpg";
         s.secondText = "http://example.com/";
         s.frameTarget = "_Blank";
         s.numberText = "ignored";
         s.effectSlider = 7;
     },
     "<APPLET CODE=Mirrorpond.class WIDTH=\"150\" HEIGHT=\"194\">\r\n" + param("image", "hill.jpg") +
         param("href", "http://example.com/") + param("target", "_Blank") + "<IMG SRC=\"hill.jpg\">\r\n" + Close,
     {}},
    {"lake without an image, link or target; a height that is no number",
     [](auto& s) { s = sized("Lake Reflection", "150", "tall"); },
     "<APPLET CODE=Mirrorpond.class WIDTH=\"150\" HEIGHT=\"-6\">\r\n<IMG SRC=\"\">\r\n" + Close,
     {"Please input image name."}},
    {"lake with a fractional height",
     [](auto& s) {
         // The number at the start of "3.25px" counts, so the height is 2 * 3.25 - 6 = 0.5,
         // written as ".5" without a leading zero. The "tall" of the case before counts as 0 and
         // gives -6.
         s = sized("Lake Reflection", "150", "3.25px");
         s.firstImage = "hill.jpg";
     },
     "<APPLET CODE=Mirrorpond.class WIDTH=\"150\" HEIGHT=\".5\">\r\n" + param("image", "hill.jpg") +
         "<IMG SRC=\"hill.jpg\">\r\n" + Close,
     {}},
    {"ripple with an empty frame count and the slider untouched",
     [](auto& s) {
         // An empty frame count becomes 15 and an untouched slider gives a period of 20. The
         // ripple has no second text, so that field is ignored.
         s = sized("Image Ripple", "120", "80");
         s.firstImage = "pond.gif";
         s.secondText = "ignored";
     },
     "<APPLET CODE=wavelet.class WIDTH=\"120\" HEIGHT=\"80\">\r\n" + param("image", "pond.gif") +
         param("period", "20") + param("frames", "15") + "<IMG SRC=\"pond.gif\">\r\n" + Close,
     {}},
    {"ripple frames as typed, values unescaped",
     [](auto& s) {
         s = sized("Image Ripple", "12\"0", "80");
         s.firstImage = "a \"b\".gif";
         // Unlike the fade's pause, the frame count is not read as a number: the text is copied
         // whole, words included.
         s.numberText = "25 or so";
         s.effectSlider = 1;
     },
     "<APPLET CODE=wavelet.class WIDTH=\"12\"0\" HEIGHT=\"80\">\r\n" + param("image", "a \"b\".gif") +
         param("period", "1") + param("frames", "25 or so") + "<IMG SRC=\"a \"b\".gif\">\r\n" + Close,
     {}},
};

TEST(ImageEffectCode, EachEffectWritesItsLines) {
    for (const GeneratorCase& c : GeneratorCases) {
        SCOPED_TRACE(c.name);
        ImageEffectSettings s;
        // The settings are applied to a fresh record in each round, so no case depends on the one
        // before.
        c.settings(s);
        const Generated generated = buildImageEffectCode(s);
        // value() is read below, so a refused build has to end the test here and show its message.
        ASSERT_TRUE(generated.built.ok()) << generated.built.message();
        EXPECT_EQ(generated.built.value(), c.code);
        EXPECT_EQ(generated.messages, c.messages);
    }
}

TEST(ImageEffectCode, EachEffectHasItsNotice) {
    const std::string crlf2 = "\r\n\r\n";
    const std::string shortNote = std::string(WarningB);
    const std::pair<const char*, std::string> cases[] = {
        {"Image Fade",
         "You will need to include the Crossdim.class file with your HTML document in order for this applet to run." +
             crlf2 + shortNote},
        {"Image Cube",
         "You will need to include the Boxspin.class and Boxspinb.class files with your HTML document in order for "
         "this applet to run." +
             crlf2 + "Also, your image MUST be 256 x 256 pixels in size." + crlf2 + shortNote},
        {"Lake Reflection",
         "You will need to include the Mirrorpond.class file with your HTML document in order for this applet to "
         "run." +
             crlf2 + shortNote},
        {"Image Ripple",
         "You will need to include the wavelet.class file with your HTML document in order for this applet to run." +
             crlf2 + std::string(WarningA)},
    };
    for (const auto& [effect, notice] : cases) {
        // No image is given, so the notice has to come with the code even when there are messages
        // about missing input.
        const Generated generated = buildImageEffectCode(sized(effect));
        EXPECT_EQ(generated.notice, notice) << effect;
    }
}

TEST(ImageEffectCode, AMissingSizeStopsEveryEffectBeforeAnythingElse) {
    // One missing size is enough, and the focus goes to Text5 whichever of the two is missing. The
    // effects tried include texts that name none, which shows that the sizes are checked before
    // the name.
    const std::pair<const char*, const char*> sizes[] = {{"200", ""}, {"", "100"}, {"", ""}};
    for (std::string_view effect : {"Image Fade", "Image Cube", "Image Ripple", "Lake Reflection", "", "Cube"})
        for (const auto& [width, height] : sizes) {
            const Generated generated = buildImageEffectCode(sized(effect, width, height));
            EXPECT_EQ(generated.built.message(), "Please input values for applet width and height.") << effect;
            EXPECT_EQ(generated.built.problem().focus, "Text5");
            EXPECT_FALSE(generated.built.ok());
            EXPECT_TRUE(generated.messages.empty());
            EXPECT_EQ(generated.notice, "");
        }
}

TEST(ImageEffectCode, ATextThatNamesNoEffectIsRefusedAfterTheSizes) {
    // An empty text, another letter case, a trailing space and an unknown word: the name has to
    // match exactly. The sizes are valid here, so the refusal can come from the name alone.
    for (std::string_view effect : {"", "Image fade", "Image Fade ", "Swirly"}) {
        ImageEffectSettings s = sized(effect);
        s.firstImage = "";  // no image message either: nothing is built
        const Generated generated = buildImageEffectCode(s);
        EXPECT_EQ(generated.built.message(), "Please pick an effect from the \"Pick an effect:\" list.") << effect;
        EXPECT_EQ(generated.built.problem().focus, "Combo1");
        EXPECT_FALSE(generated.built.ok());
        EXPECT_TRUE(generated.messages.empty());
        EXPECT_EQ(generated.notice, "");
    }
}

TEST(ImageEffectCode, SliderValueOutsideTheEffectsRangeIsAProblem) {
    struct Case {
        const char* effect;
        std::optional<int> value;
        bool problem;
    };
    // Both ends of a range belong to it: the cube accepts 70 and 250 and refuses 69 and 251. The
    // lake has no slider, a text that names no effect has no range, and a slider without a value
    // takes the start value, so none of these is a problem.
    const Case cases[] = {
        {"Image Fade", 1, false},
        {"Image Fade", 255, false},
        {"Image Fade", 0, true},
        {"Image Fade", 256, true},
        {"Image Cube", 70, false},
        {"Image Cube", 69, true},
        {"Image Cube", 250, false},
        {"Image Cube", 251, true},
        {"Image Ripple", 50, false},
        {"Image Ripple", 51, true},
        {"Image Ripple", 0, true},
        {"Lake Reflection", 9999, false},
        {"", -4, false},
        {"Image Cube", std::nullopt, false},
    };
    for (const Case& c : cases) {
        ImageEffectSettings s = sized(c.effect);
        s.effectSlider = c.value;
        EXPECT_EQ(!checkEffectSlider(s).ok(), c.problem) << c.effect << " " << c.value.value_or(-1);
    }
    ImageEffectSettings s = sized("Image Cube");
    s.effectSlider = 20;
    // The range in the message comes from the named effect, and the name ends the sentence.
    EXPECT_EQ(checkEffectSlider(s).message(), "must be an integer from 70 to 250 for Image Cube");
}

// The form's fields after picks are what Done builds from.
TEST(ImageEffectCode, TheFormsFieldsAfterAPickBuildWithTheEffectsStartValue) {
    ImageEffectsForm form;
    form.chooseEffect(ImageEffect::Cube);
    form.fields().effectSlider = 180;
    form.colorPicked({18, 52, 86}, "18,52,86");
    // Going to the ripple and back undoes both choices: the slider returns from 180 to the cube's
    // 70, and the emptied colour text gives grey. The sizes and the image are entered after the
    // last pick because a pick would empty them.
    form.chooseEffect(ImageEffect::Ripple);
    form.chooseEffect(ImageEffect::Cube);
    form.fields().width = "256";
    form.fields().height = "256";
    form.fields().firstImage = "face.gif";
    Generated generated = buildImageEffectCode(form.fields());
    EXPECT_EQ(generated.built.value(), Cube + param("image", "face.gif") + param("res", "1") + param("backr", "192") +
                                           param("backg", "192") + param("backb", "192") + CubeTail);
    // Any text in the colour box brings back the components picked before both picks, as they were
    // kept all along: 18, 52, 86.
    form.fields().secondText = "anything";
    generated = buildImageEffectCode(form.fields());
    EXPECT_NE(generated.built.value().find(param("backr", "18") + param("backg", "52") + param("backb", "86")),
              std::string::npos);
}

}  // namespace
}  // namespace quillon
