/*
 * Runs the image-effects kind in process, feeding JSON as standard input and checking status, code
 * and messages together. Accepted settings give status 0 and the generator's code, settings the
 * generator refuses give status 1 and its message, and values that do not fit a field give status
 * 2 and one line naming that field. The local gen helper fixes the kind and the "-" input, so a
 * test supplies just the JSON and extra options. Several cases combine two faults to pin which
 * check comes first.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli.h"
#include "gen_run.h"
#include "core/effects/image_effects.h"

namespace quillon::cli {
namespace {

// Being in the unnamed namespace, this hides the gen of gen_run.h for the tests below: here the
// first argument is the settings text, not the argument list.
GenRun gen(const std::string& settings, std::vector<std::string> options = {}) {
    std::vector<std::string> arguments{"image-effects", "-"};
    // Options follow the kind and the input, so {"--quiet"} runs as: image-effects - --quiet.
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::istringstream in(settings);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runQuillonGen(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(ImageEffectsGen, GivesTheWindowsCodeAndNotice) {
    const GenRun run = gen(R"({"effect":"Image Cube","width":"256","height":"256","firstImage":"face.gif",
        "secondText":"255,0,0","pickedColor":[255,0,0],"effectSlider":100,"rotationX":5,"rotationZ":75,
        "frameTarget":"_Top"})");
    ImageEffectSettings s;
    s.effect = "Image Cube";
    s.width = s.height = "256";
    s.firstImage = "face.gif";
    s.secondText = "255,0,0";
    s.pickedColor = {255, 0, 0};
    s.effectSlider = 100;
    s.rotationX = 5;
    s.rotationZ = 75;
    s.frameTarget = "_Top";
    // One call yields both the code and the notice, so standard output and standard error are
    // compared with the same result.
    const Generated generated = buildImageEffectCode(s);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, generated.built.value());
    // The array [255,0,0] is split into separate parameters, red as backr and green as backg. A
    // literal check is needed as the comparison above cannot show a fault that both sides share.
    EXPECT_NE(run.out.find("<param name=backr value=\"255\">\r\n<param name=backg value=\"0\">"), std::string::npos);
    EXPECT_EQ(run.err, generated.notice + "\n");
}

TEST(ImageEffectsGen, AbsentSlidersTakeTheEffectsStartValues) {
    // No slider is given, so period 20 and frames 15 must come from the effect's own start values
    // rather than from zero.
    GenRun run = gen(R"({"effect":"Image Ripple","width":"120","height":"80","firstImage":"pond.gif"})");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("<param name=period value=\"20\">\r\n<param name=frames value=\"15\">"), std::string::npos);
    run = gen(R"({"effect":"Image Cube","width":"1","height":"2","firstImage":"f.gif"})");
    // For the cube the start distance is 70, which is also the lowest value its slider takes, and
    // each rotation starts at 10.
    EXPECT_NE(run.out.find("<param name=distance value=\"70\">\r\n<param name=rotx value=\"10\">\r\n"
                           "<param name=roty value=\"10\">\r\n<param name=rotz value=\"10\">"),
              std::string::npos);
    // With no pickedColor the red part is 192, so an absent colour is not read as black.
    EXPECT_NE(run.out.find("<param name=backr value=\"192\">"), std::string::npos);
}

TEST(ImageEffectsGen, MissingImagesAreToldBeforeTheNoticeAndDoNotStop) {
    // Image Fade wants two images and gets one. The code is still written with the single IMG
    // line, and the status stays 0.
    const std::string fade = R"({"effect":"Image Fade","width":"200","height":"100","firstImage":"a.gif"})";
    GenRun run = gen(fade);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.ends_with("<IMG SRC=\"a.gif\">\r\n</APPLET>\r\n"));
    EXPECT_EQ(run.err,
              "Please input values for image #1 and image #2.\n" + imageEffectNotice(ImageEffect::Fade) + "\n");
    // Quiet drops the notice but keeps the message about missing images, since that one tells of a
    // problem in the settings.
    run = gen(fade, {"--quiet"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Please input values for image #1 and image #2.\n");
}

TEST(ImageEffectsGen, SizesAreCheckedBeforeTheEffect) {
    // The first two cases lack both a full size and, in "{}", an effect, yet just the size message
    // appears. With both sizes present, an absent effect and an empty one give the same message.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "Please input values for applet width and height.\n"},
        {R"({"effect":"Lake Reflection","width":"10"})", "Please input values for applet width and height.\n"},
        {R"({"width":"10","height":"20"})", "Please pick an effect from the \"Pick an effect:\" list.\n"},
        {R"({"effect":"","width":"10","height":"20"})", "Please pick an effect from the \"Pick an effect:\" list.\n"},
    };
    for (const auto& [settings, message] : cases) {
        const GenRun run = gen(settings);
        EXPECT_EQ(run.status, 1) << settings;
        EXPECT_EQ(run.out, "") << settings;
        EXPECT_EQ(run.err, message) << settings;
    }
}

TEST(ImageEffectsGen, ValuesTheWindowCannotHoldAreUsageErrorsNamingTheField) {
    // Most cases have no width or height, which alone would be status 1; getting 2 shows that
    // field values are checked before the generator sees the settings. The slider's range depends
    // on the effect: 69 and 251 fall just outside the cube's 70 to 250, and 51 is already too much
    // for the ripple.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"effect":"image fade"})", "effect"},
        {R"({"effect":"Image Cube","effectSlider":69})", "effectSlider"},
        {R"({"effectSlider":251,"effect":"Image Cube"})", "effectSlider"},  // the effect read after the slider
        {R"({"effect":"Image Ripple","effectSlider":51,"width":"1","height":"1"})", "effectSlider"},
        {R"({"effect":"Lake Reflection","effectSlider":256})", "effectSlider"},
        {R"({"effectSlider":"70"})", "effectSlider"},
        {R"({"effectSlider":7.5})", "effectSlider"},
        {R"({"rotationX":0})", "rotationX"},
        {R"({"rotationZ":76})", "rotationZ"},
        {R"({"pickedColor":[1,2]})", "pickedColor"},
        {R"({"pickedColor":[1,2,256]})", "pickedColor"},
        {R"({"pickedColor":[-1,2,3]})", "pickedColor"},
        {R"({"pickedColor":"255,0,0"})", "pickedColor"},
        {R"({"pickedColor":null})", "pickedColor"},
    };
    for (const auto& [settings, field] : cases) {
        const GenRun run = gen(settings);
        EXPECT_EQ(run.status, 2) << settings;
        EXPECT_EQ(run.out, "") << settings;
        // The first line break must be the last character, which makes the message exactly one
        // line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        // The quotes are part of the search, so the field must be named as such and not merely
        // occur inside another word.
        EXPECT_NE(run.err.find(std::string("'") + field + "'"), std::string::npos) << run.err;
    }
    // The effect's own range, in the words of the slider.
    EXPECT_NE(gen(R"({"effectSlider":251,"effect":"Image Cube"})").err.find("from 70 to 250"), std::string::npos);
}

TEST(ImageEffectsGen, ListShowsTheKindAndItsShapes) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // The input stream is empty, so the listing must not depend on any settings being read.
    EXPECT_EQ(runQuillonGen({"--list"}, in, out, err), 0);
    for (const char* text : {"image-effects", "effectSlider", "pickedColor", "\"Lake Reflection\"", "1 to 75"})
        EXPECT_NE(out.str().find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace quillon::cli
