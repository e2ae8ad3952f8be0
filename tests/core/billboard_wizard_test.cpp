/*
 * Checks the two halves of the billboard wizard: buildBillboardCode, which turns BillboardSettings
 * into markup or a refusal, and BillboardForm, which leads through the pages and keeps an address,
 * a target and a direction for each image position. The step tests type into the form, move on,
 * and pass form.imageSettings() to the generator, so the stored input is judged by the markup.
 * Order matters: enterImageSteps opens page 2, moving between images stores the boxes, and
 * nextImage on the last image leads to page 3. The final test connects the form to an ImageList,
 * whose edits then shift the stored settings.
 */
#include "core/animation/billboard_wizard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/codegen/notices.h"
#include "fakes/fake_desktop.h"
#include "wizard_refusals.h"

namespace quillon {
namespace {

// The unnamed namespace lets this file and applet_props_test.cpp each define their own line()
// without a clash when both are linked into one program.
std::string line(std::string_view name, std::string_view value) {
    return "<PARAM NAME=" + std::string(name) + " VALUE=\"" + std::string(value) + "\">\r\n";
}

// Takes the value up to the quote, bracket and line break that end the line, so a quote inside the
// value does not cut it short. The name is matched together with the VALUE part, which keeps a
// longer name from matching. A missing line gives "(absent)", distinct from an empty value.
std::string valueOf(const std::string& code, std::string_view name) {
    const std::string start = "<PARAM NAME=" + std::string(name) + " VALUE=\"";
    const auto at = code.find(start);
    if (at == std::string::npos) return "(absent)";
    const auto from = at + start.size();
    return code.substr(from, code.find("\">\r\n", from) - from);
}

const std::string Fixed = line("COPYRIGHT", AnimationCopyright) +
                          line("DOCUMENTATION", "Documentation found at: " + std::string(DocumentationAddress)) +
                          line("SOUNDACTIVATIONS", "auto");

// ---- The generator ----

BillboardSettings twoImages() {
    BillboardSettings s;
    s.images = {"a.gif", "b.gif"};
    s.width = "200";
    s.height = "100";
    return s;
}

// Unlike the animation, empty addresses and targets get no null: two images give a bare bar, which
// is two empty pieces. One pause of 1000 serves all images, and an image without settings scrolls
// from top to bottom, which is scroll(2).
TEST(BillboardCode, TwoImagesPassedUntouched) {
    const BuildResult result = buildBillboardCode(twoImages());
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.value(), "<APPLET CODE=Reelmotion WIDTH=200 HEIGHT=100>\r\n" + Fixed + line("TARGETS", "|") +
                                  line("FRAMES", "a.gif|b.gif") + line("PAUSES", "1000") +
                                  line("TRANSITIONS", "scroll(2)|scroll(2)") + line("URLS", "|") + line("CYCLES", "0") +
                                  "</APPLET>\r\n");
}

TEST(BillboardCode, StoredSettingsColourAndAlignment) {
    BillboardSettings s = twoImages();
    // The third entry has no image at its position and appears nowhere in the output. The second
    // has an empty address and target, hence the trailing bar in URLS and TARGETS.
    s.imageSettings = {{"http://a.example/", "_Top", "scroll(8)"}, {"", "", "scroll(6)"}, {"x", "y", "z"}};
    s.backgroundColor = "Yellow  -              255,255,0";
    s.alignment = "Middle";
    s.delaySeconds = "3";
    EXPECT_EQ(buildBillboardCode(s).value(), "<APPLET CODE=Reelmotion WIDTH=200 HEIGHT=100 ALIGN=Middle>\r\n" + Fixed +
                                                 line("TARGETS", "_Top|") + line("FRAMES", "a.gif|b.gif") +
                                                 line("PAUSES", "3000") + line("TRANSITIONS", "scroll(8)|scroll(6)") +
                                                 line("URLS", "http://a.example/|") + line("CYCLES", "0") +
                                                 line("BGCOLORS", "255,255,0") + "</APPLET>\r\n");
}

// The delay is read as a leading number and multiplied by 1000. An empty box means one second, but
// a text without a number means 0. The result is written without an exponent, and 1e400, beyond a
// double, comes out as the largest finite value rounded to 15 digits.
TEST(BillboardCode, DelayInSecondsBecomesMilliseconds) {
    const std::pair<const char*, std::string> cases[] = {
        {"", "1000"},
        {"2", "2000"},
        {"1.5", "1500"},
        {"1.1", "1100"},
        {"abc", "0"},
        {"2 seconds", "2000"},
        {"-2", "-2000"},
        {".0005", ".5"},
        {"0", "0"},
        {"  4", "4000"},
        {"100000", "100000000"},
        {"1e20", "100000000000000000000000"},
        {"1e400", "179769313486232" + std::string(294, '0')},
    };
    for (const auto& [delay, pauses] : cases) {
        BillboardSettings s = twoImages();
        s.delaySeconds = delay;
        EXPECT_EQ(valueOf(buildBillboardCode(s).value(), "PAUSES"), pauses) << '"' << delay << '"';
    }
}

// The settings passed in are complete ones, and the generator is handed over as a function. Only
// the wording of the missing-image message is given here.
TEST(BillboardCode, RefusalsInOrderWithTheirFocus) {
    testing::expectWizardRefusals(twoImages(), buildBillboardCode,
                                  "You must enter an image into the Billboard Image List.");
}

// Apart from the sound files, the wording is the same as in animationNotice, so a change to the
// common sentences touches the literals of both tests.
TEST(BillboardCode, NoticeLeavesOutSoundFiles) {
    EXPECT_EQ(billboardNotice(),
              "You will need to include the Reelmotion.class file with your Web page in order for this applet to "
              "run.\r\n\r\n"
              "All images, the HTML file with the animation applet HTML code and the Reelmotion.class file MUST "
              "reside in the same directory!\r\n\r\n" +
                  std::string(WarningA));
}

TEST(BillboardDirections, CodesAndArrowsForBoxTexts) {
    // A missing code or arrow means that the function has no answer for the text. The two
    // functions accept different texts: directionCode takes the four box texts and reads an empty
    // box as scroll(2), but does not know a stored code. arrowFor also understands stored codes,
    // yet has no arrow for an empty box.
    struct Case {
        std::string_view text;
        std::optional<std::string_view> code;
        std::optional<Arrow> arrow;
    };
    const Case cases[] = {
        {"From left to right", "scroll(8)", Arrow::Right},
        {"From right to left", "scroll(4)", Arrow::Left},
        {"From top to bottom", "scroll(2)", Arrow::Down},
        {"From bottom to top", "scroll(6)", Arrow::Up},
        {"", "scroll(2)", std::nullopt},
        {"scroll(8)", std::nullopt, Arrow::Right},
        {"scroll(6)", std::nullopt, Arrow::Up},
        {"from left to right", std::nullopt, std::nullopt},
        {"Diagonal", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(directionCode(c.text), c.code) << c.text;
        EXPECT_EQ(arrowFor(c.text), c.arrow) << c.text;
    }
}

// ---- Stepping through page 2 ----

class BillboardSteps : public ::testing::Test {
protected:
    // Reads the images and the form's stored settings at the moment of the call. Text still in the
    // boxes does not show up until a step has stored it.
    BillboardSettings settings() const {
        BillboardSettings s;
        s.images = images;
        s.imageSettings = form.imageSettings();
        s.width = "200";
        s.height = "100";
        return s;
    }
    // Takes the value without checking for a refusal, so it is meant for a list with at least one
    // image. The test with an empty list calls the generator directly.
    std::string code() const { return buildBillboardCode(settings()).value(); }

    std::vector<std::string> images{"a.gif", "b.gif", "c.gif"};
    BillboardForm form;
};

TEST_F(BillboardSteps, ForwardThroughEveryImage) {
    EXPECT_EQ(form.imageLabel(), "Image:");
    EXPECT_EQ(form.boxes().url, "http://");
    form.enterImageSteps(images);
    EXPECT_EQ(form.page(), 2);
    EXPECT_EQ(form.title(), "Set Billboard  Properties");
    EXPECT_EQ(form.imageCount(), 3);
    EXPECT_EQ(form.currentImage(), 0);
    EXPECT_EQ(form.imageLabel(), "Image  1:");
    EXPECT_EQ(form.nameLabel(), "a.gif");
    EXPECT_EQ(form.urlCaret(), 7u);

    form.setUrlText("http://one.example/");
    form.setTargetText("_Blank");
    form.setDirectionText("From left to right");
    EXPECT_EQ(form.arrow(), Arrow::Right);
    form.nextImage(images);
    EXPECT_TRUE(form.takeUrlFocus());
    // Taking the request clears it, so one step moves the focus only once.
    EXPECT_FALSE(form.takeUrlFocus());
    EXPECT_EQ(form.imageLabel(), "Image  2:");
    EXPECT_EQ(form.nameLabel(), "b.gif");
    EXPECT_EQ(form.boxes().url, "http://");
    EXPECT_EQ(form.boxes().direction, "");
    EXPECT_EQ(form.boxes().target, "");
    EXPECT_EQ(form.arrow(), Arrow::Right) << "an empty box leaves the picture";

    form.setDirectionText("From bottom to top");
    form.nextImage(images);
    EXPECT_EQ(form.imageLabel(), "Image  3:");
    // A box that holds just the prefix counts as no address. That is why the last two pieces of
    // URLS are empty.
    form.setUrlText("http://");
    form.nextImage(images);
    EXPECT_EQ(form.page(), 3);
    EXPECT_EQ(form.title(), "Set Applet Properties");
    // Images are counted from 0, so on page 3 the current image is one past the last index.
    EXPECT_EQ(form.currentImage(), 3);

    const std::string c = code();
    EXPECT_EQ(valueOf(c, "URLS"), "http://one.example/||");
    EXPECT_EQ(valueOf(c, "TARGETS"), "_Blank||");
    EXPECT_EQ(valueOf(c, "TRANSITIONS"), "scroll(8)|scroll(6)|scroll(2)");
}

// Back at an image with a stored address the caret goes after it, not into its middle.
TEST_F(BillboardSteps, TheUrlCaretStandsAfterTheStoredAddress) {
    form.enterImageSteps(images);
    form.setUrlText("http://one.example/café");
    form.nextImage(images);
    EXPECT_EQ(form.urlCaret(), 7u);  // a new address: after "http://"
    form.previousImage(images);
    EXPECT_EQ(form.boxes().url, "http://one.example/café");
    // The caret counts characters: 19 up to the last slash and four for the final word. In UTF-8
    // that word takes five bytes, so a byte count would give 24.
    EXPECT_EQ(form.urlCaret(), 23u);
}

// Storing turns the words in the box into a code, so on the way back the box shows scroll(8) and
// not the chosen text. Going on stores the box again. Since directionCode has no answer for a
// code, the form has to keep the stored direction in that case, or it would be lost on every
// second visit.
TEST_F(BillboardSteps, ComingBackShowsTheStoredCodeAndGoingOnKeepsIt) {
    form.enterImageSteps(images);
    form.setDirectionText("From left to right");
    form.nextImage(images);
    form.setDirectionText("From top to bottom");
    form.previousImage(images);
    EXPECT_EQ(form.boxes().direction, "scroll(8)");
    EXPECT_EQ(form.arrow(), Arrow::Right);
    form.nextImage(images);
    EXPECT_EQ(form.boxes().direction, "scroll(2)");
    EXPECT_EQ(form.arrow(), Arrow::Down);
    form.nextImage(images);
    form.nextImage(images);
    EXPECT_EQ(valueOf(code(), "TRANSITIONS"), "scroll(8)|scroll(2)|scroll(2)");
}

// Going back from the first image leaves the boxes as they are. The direction still reads as the
// chosen words when page 2 opens again, not as scroll(4), which a refill from the stored settings
// would show.
TEST_F(BillboardSteps, BackFromTheFirstImageToPageOneAndOnAgain) {
    form.enterImageSteps(images);
    form.setUrlText("http://kept.example/");
    form.setTargetText("main");
    form.setDirectionText("From right to left");
    form.previousImage(images);
    EXPECT_EQ(form.page(), 1);
    EXPECT_EQ(form.title(), "Choose Billboard Images");
    EXPECT_EQ(form.currentImage(), 0);

    form.enterImageSteps(images);
    EXPECT_EQ(form.imageLabel(), "Image  1:");
    EXPECT_EQ(form.boxes().url, "http://kept.example/");
    EXPECT_EQ(form.boxes().target, "main");
    EXPECT_EQ(form.boxes().direction, "From right to left");
    EXPECT_EQ(form.arrow(), Arrow::Left);
}

TEST_F(BillboardSteps, BackFromPageThreeShowsTheLastImageSettings) {
    form.enterImageSteps(images);
    form.nextImage(images);
    form.nextImage(images);
    form.setUrlText("http://last.example/");
    form.setDirectionText("From bottom to top");
    form.nextImage(images);
    ASSERT_EQ(form.page(), 3);
    // Clears the request left by the last step, so that the check further down proves
    // backToLastImage makes no new one.
    form.takeUrlFocus();

    // Stray typing on the way does not reach the stored settings before the next store.
    form.setUrlText("changed");
    form.backToLastImage();
    EXPECT_EQ(form.page(), 2);
    EXPECT_EQ(form.title(), "Set Billboard Properties");
    EXPECT_EQ(form.currentImage(), 2);
    EXPECT_EQ(form.imageLabel(), "Image  3:");
    EXPECT_EQ(form.nameLabel(), "c.gif");
    EXPECT_EQ(form.boxes().url, "http://last.example/");
    EXPECT_EQ(form.boxes().direction, "scroll(6)");
    EXPECT_EQ(form.arrow(), Arrow::Up);
    EXPECT_FALSE(form.takeUrlFocus());

    // The boxes still hold the refilled address and code at this point, so stepping back and forth
    // must not alter the last image's settings.
    form.previousImage(images);
    EXPECT_EQ(form.imageLabel(), "Image  2:");
    EXPECT_EQ(form.title(), "Set Billboard Properties");
    form.nextImage(images);
    form.nextImage(images);
    EXPECT_EQ(form.page(), 3);
    EXPECT_EQ(valueOf(code(), "URLS"), "||http://last.example/");
    EXPECT_EQ(valueOf(code(), "TRANSITIONS"), "scroll(2)|scroll(2)|scroll(6)");
}

// Text that directionCode does not know changes nothing, so the result depends on what was stored
// before. The first image had no direction yet and its piece stays empty, while the second keeps
// scroll(6) despite "Diagonal". An empty box is different: it is known and means scroll(2).
TEST_F(BillboardSteps, TypedDirections) {
    form.enterImageSteps(images);
    // A code typed on an image never stored leaves its piece empty.
    form.setDirectionText("scroll(8)");
    EXPECT_EQ(form.arrow(), Arrow::Right);
    form.nextImage(images);
    // Something typed on a stored image keeps its direction.
    form.setDirectionText("From bottom to top");
    form.nextImage(images);
    form.previousImage(images);
    form.setDirectionText("Diagonal");
    EXPECT_EQ(form.arrow(), Arrow::Up) << "an unknown text leaves the picture";
    form.nextImage(images);
    form.setDirectionText("");
    form.nextImage(images);
    EXPECT_EQ(valueOf(code(), "TRANSITIONS"), "|scroll(6)|scroll(2)");
}

TEST_F(BillboardSteps, SettingsStayWithPositionsWhenTheListChanges) {
    const char* urls[] = {"http://1/", "http://2/", "http://3/"};
    form.enterImageSteps(images);
    for (const char* url : urls) {
        form.setUrlText(url);
        form.nextImage(images);
    }
    form.backToLastImage();
    // Two steps lead from the third image to the first, and the third step leaves for page 1.
    for (int i = 0; i < 3; ++i) form.previousImage(images);
    ASSERT_EQ(form.page(), 1);

    images.erase(images.begin());  // a.gif deleted: b.gif and c.gif move up
    form.enterImageSteps(images);
    EXPECT_EQ(form.imageCount(), 2);
    EXPECT_EQ(form.nameLabel(), "b.gif");
    form.nextImage(images);
    EXPECT_EQ(form.boxes().url, "http://2/");
    form.nextImage(images);
    ASSERT_EQ(form.page(), 3);
    EXPECT_EQ(valueOf(code(), "FRAMES"), "b.gif|c.gif");
    // The third entry is still stored, but the generator writes only as many pieces as there are
    // images.
    EXPECT_EQ(valueOf(code(), "URLS"), "http://1/|http://2/");

    // Adding an image back finds the third position's settings still there.
    images.push_back("d.gif");
    form.backToLastImage();
    form.previousImage(images);
    form.previousImage(images);
    form.enterImageSteps(images);
    form.nextImage(images);
    form.nextImage(images);
    EXPECT_EQ(form.boxes().url, "http://3/");
}

// Thirty images give 29 bars, one fewer than the pieces. The checks at both ends show that the
// order holds over the whole range. The addresses have no prefix and are kept as typed.
TEST_F(BillboardSteps, ManyImagesKeepEveryPosition) {
    images.clear();
    for (int i = 0; i < 30; ++i) images.push_back("f" + std::to_string(i) + ".gif");
    form.enterImageSteps(images);
    for (int i = 0; i < 30; ++i) {
        form.setUrlText("u" + std::to_string(i));
        form.nextImage(images);
    }
    ASSERT_EQ(form.page(), 3);
    const std::string urls = valueOf(code(), "URLS");
    EXPECT_TRUE(urls.starts_with("u0|u1|"));
    EXPECT_TRUE(urls.ends_with("|u28|u29"));
    EXPECT_EQ(std::count(urls.begin(), urls.end(), '|'), 29);
}

// The form counts an empty list as one image without a name, so a single step leads through page
// 2. The missing image is noticed only when the code is built, and refused() then brings the form
// back to the page where images are chosen.
TEST_F(BillboardSteps, AnEmptyListStepsOnceAndDoneReturnsToPageOne) {
    images.clear();
    form.enterImageSteps(images);
    EXPECT_EQ(form.imageCount(), 1);
    EXPECT_EQ(form.nameLabel(), "");
    form.nextImage(images);
    ASSERT_EQ(form.page(), 3);
    const BuildResult result = buildBillboardCode(settings());
    EXPECT_EQ(result.message(), "You must enter an image into the Billboard Image List.");
    form.refused(result);
    EXPECT_EQ(form.page(), 1);
    EXPECT_EQ(form.title(), "Choose Billboard Images");
}

}  // namespace
}  // namespace quillon

namespace quillon {
namespace {

// Settings stay with their image when images before it are deleted, cut, pasted or added.
TEST(BillboardForm, SettingsFollowTheirImagesThroughListEdits) {
    // The form is declared before the list that gets a pointer to it, so it is destroyed after the
    // list.
    BillboardForm form;
    ImageList list;
    // The form learns of list edits only as the follower. Without this call the settings would
    // stay at their positions, as in the step tests.
    list.setFollower(&form);
    for (const char* name : {"a.gif", "b.gif", "c.gif", "d.gif"}) list.append(name);
    form.enterImageSteps(list.images());
    for (const char* url : {"http://a/", "http://b/", "http://c/", "http://d/"}) {
        form.setUrlText(url);
        form.nextImage(list.images());
    }
    // Looks up where the image stands now and reads the settings stored for that position.
    // "(untouched)" means that the stored settings end before it.
    const auto urlOf = [&](std::string_view image) {
        const auto& images = list.images();
        const auto at = static_cast<std::size_t>(std::find(images.begin(), images.end(), image) - images.begin());
        return at < form.imageSettings().size() ? form.imageSettings()[at].url : std::string("(untouched)");
    };

    testing::FakeDesktop desktop;
    list.select(1);
    list.deleteEntry();  // b.gif
    EXPECT_EQ(urlOf("c.gif"), "http://c/");
    EXPECT_EQ(urlOf("d.gif"), "http://d/");

    list.select(0);
    // Cutting drops the settings along with the image, so the pasted a.gif returns without its old
    // address.
    list.cutEntry(desktop.clipboard);  // a.gif, pasted at the end
    // With nothing selected the image is pasted at the end. With a selection, as for new.gif
    // below, the new one goes in front of the selected image.
    list.select(std::nullopt);
    list.pasteEntry(desktop.clipboard);
    EXPECT_EQ(list.images(), (std::vector<std::string>{"c.gif", "d.gif", "a.gif"}));
    EXPECT_EQ(urlOf("c.gif"), "http://c/");
    EXPECT_EQ(urlOf("d.gif"), "http://d/");
    EXPECT_EQ(urlOf("a.gif"), "(untouched)");

    list.select(0);
    list.addSelectedFile("new.gif");  // before c.gif
    EXPECT_EQ(list.images().front(), "new.gif");
    // An image put in front of stored ones gets an entry of its own, with no address and the
    // direction scroll(2). Without that entry, c.gif and d.gif would each read the settings one
    // position too far on.
    EXPECT_EQ(form.imageSettings().front().url, "");
    EXPECT_EQ(form.imageSettings().front().direction, "scroll(2)");
    EXPECT_EQ(urlOf("c.gif"), "http://c/");
    EXPECT_EQ(urlOf("d.gif"), "http://d/");
    EXPECT_EQ(form.imageSettings().size(), list.size() - 1);  // the pasted last one was never stored

    // Emptying the list must empty the stored settings too, or images added later would inherit
    // them by position.
    list.clear();
    EXPECT_TRUE(form.imageSettings().empty());
}

}  // namespace
}  // namespace quillon
