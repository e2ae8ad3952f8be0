#include "core/animation/billboard_wizard.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/animation/wizard_code.h"
#include "core/codegen/applet_tag.h"
#include "core/codegen/code_writer.h"
#include "core/codegen/choice_lists.h"
#include "core/codegen/notices.h"

namespace quillon {

namespace {

constexpr std::string_view EmptyUrl = "http://";
constexpr std::string_view EmptyDirectionCode = "scroll(2)";

// The delay in milliseconds: the seconds' leading number times 1000, with fifteen significant
// digits so that 1.1 seconds reads 1100 and not the binary rounding of it.
std::string pausesValue(std::string_view delaySeconds) {
    if (delaySeconds.empty()) return "1000";
    return shortDecimal(numericValue(delaySeconds) * 1000, 15);
}

}  // namespace

std::optional<std::string_view> directionCode(std::string_view boxText) {
    if (boxText.empty()) return EmptyDirectionCode;
    for (const BillboardDirection& direction : BillboardDirections)
        if (direction.item == boxText) return direction.code;
    return std::nullopt;
}

std::optional<Arrow> arrowFor(std::string_view boxText) {
    constexpr Arrow arrows[] = {Arrow::Right, Arrow::Left, Arrow::Down, Arrow::Up};
    for (std::size_t i = 0; i < BillboardDirections.size(); ++i)
        if (boxText == BillboardDirections[i].item || boxText == BillboardDirections[i].code) return arrows[i];
    return std::nullopt;
}

BillboardImages::BillboardImages(std::initializer_list<BillboardImage> positions) {
    for (const BillboardImage& stored : positions) push_back(stored);
}

BillboardImages::BillboardImages(const std::vector<BillboardImage>& positions) {
    for (const BillboardImage& stored : positions) push_back(stored);
}

namespace {

// The link Next stores for the box's text: none for the box's "http://".
std::string_view storedUrl(std::string_view boxText) { return boxText == EmptyUrl ? std::string_view() : boxText; }

}  // namespace

void storeImageSettings(const BillboardBoxes& boxes, BillboardImage& position) {
    position.url = storedUrl(boxes.url);
    if (const auto code = directionCode(boxes.direction)) position.direction = *code;
    position.target = boxes.target;
}

BuildResult buildBillboardCode(const BillboardSettings& s) {
    if (s.images.empty()) return fail(std::string(BillboardImagesRequiredMessage));
    if (s.width.empty() || s.height.empty()) return fail(std::string(SizesRequiredMessage), "Text20");

    // A position the settings do not reach was passed with Next and its boxes untouched.
    BillboardImage untouched;
    storeImageSettings(BillboardBoxes{}, untouched);
    const auto stored = [&](std::size_t i) {
        return i < s.imageSettings.size() ? s.imageSettings[i] : BillboardImageView(untouched);
    };
    const std::size_t count = s.images.size();
    const WizardAppletOpening opening(s.width, s.height, s.alignment);
    const std::string pauses = pausesValue(s.delaySeconds);
    const std::string colors = s.backgroundColor.empty() ? std::string() : colorValue(s.backgroundColor);
    return BuildResult(CodeWriter::build([&](CodeWriter& code) {
        opening.write(code);
        code.paramJoined("TARGETS", count, [&](std::size_t i) { return stored(i).target; });
        code.paramJoined("FRAMES", count, [&](std::size_t i) -> const std::string& { return s.images[i]; });
        code.param("PAUSES", pauses);
        code.paramJoined("TRANSITIONS", count, [&](std::size_t i) { return stored(i).direction; });
        code.paramJoined("URLS", count, [&](std::size_t i) { return stored(i).url; });
        code.param("CYCLES", "0");
        if (!s.backgroundColor.empty()) code.param("BGCOLORS", colors);
        code.closeApplet();
    }));
}

std::string billboardNotice() {
    return classFileNotice({"Reelmotion.class",
                            false,
                            NoticeAudience::WebPage,
                            "",
                            {"All images, the HTML file with the animation applet HTML code and the Reelmotion.class "
                             "file MUST reside in the same directory!",
                             WarningA}});
}

namespace {

// The boxes' texts as views of the settings' texts: a million positions are read without a text
// of their own each.
struct BoxTexts {
    std::string_view url = EmptyUrl;
    std::string_view target;
    std::string_view direction;
};

std::string_view* boxNamed(BoxTexts& boxes, std::string_view key) {
    return key == "url"         ? &boxes.url
           : key == "target"    ? &boxes.target
           : key == "direction" ? &boxes.direction
                                : nullptr;
}

// One entry per image: what the author leaves in page 2's boxes, stored as Next stores it.
Result<> readImageSettings(BillboardSettings& s, SettingsValue&& value) {
    if (value.type != SettingsValue::Type::Array) return fail("must be an array of objects");
    const std::shared_ptr<const SettingsRows> rows = rowsOf(std::move(value));
    BillboardImages stored;
    // Room for every text, and for each position's direction code in case its box is left empty.
    stored.reserve(rows->size(), rows->texts.size() + rows->size() * EmptyDirectionCode.size());
    const bool mayBreakLines = field_reading::rowsBreakLines(*rows);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const auto where = [i] { return "entry " + std::to_string(i + 1); };
        const std::span<const SettingsRows::Cell> cells = rows->row(i);
        if (SettingsRows::isBare(cells) || SettingsRows::isOther(cells)) return fail(where() + " must be an object");
        BoxTexts boxes;
        for (const SettingsRows::Cell& cell : cells) {
            const std::string& key = rows->keys[cell.key];
            std::string_view* box = boxNamed(boxes, key);
            if (!box) return fail(where() + " has an unknown key " + quotedName(key));
            if (auto read = field_reading::text(*rows, cell, *box, mayBreakLines); !read)
                return fail(where() + " key " + quotedName(key) + " " + read.message());
        }
        // As storeImageSettings stores them into a position never stored before.
        const std::optional<std::string_view> code = directionCode(boxes.direction);
        stored.push_back({storedUrl(boxes.url), boxes.target, code ? *code : std::string_view()});
    }
    s.imageSettings = std::move(stored);
    return {};
}

const std::array<Field<BillboardSettings>, 7> BillboardFields{
    textListField("images", "List1", &BillboardSettings::images),
    customField<BillboardSettings>(
        "imageSettings", "",
        {readImageSettings,
         "array of objects with any of \"url\", \"target\", \"direction\": page 2's boxes for each image"}),
    textField("width", "Text20", &BillboardSettings::width),
    textField("height", "Text21", &BillboardSettings::height),
    textField("backgroundColor", "Combo4", &BillboardSettings::backgroundColor),
    textField("alignment", "Combo2", &BillboardSettings::alignment),
    textField("delaySeconds", "Text1", &BillboardSettings::delaySeconds),
};

// Page 2 has no boxes for images that are not in the list.
Result<> checkBillboard(const BillboardSettings& s) {
    if (s.imageSettings.size() <= s.images.size()) return {};
    return fail(fieldProblem("imageSettings", "has more entries than \"images\""));
}

}  // namespace

Generated generateBillboard(const BillboardSettings& settings) {
    Generated generated;
    generated.built = buildBillboardCode(settings);
    if (generated.built.ok()) generated.notice = billboardNotice();
    return generated;
}

const EditorOf<BillboardSettings>& billboardEditor() {
    static const EditorOf<BillboardSettings> editor({
        .identity =
            {
                .kind = KindBillboardWizard,
                .windowName = "BBWizard",
                .caption = "Billboard Wizard",
                .helpTopic = "billboard-wizard",
                .button = {.rank = 3,
                           .control = "SSCommand10",
                           .title = "Billboard Wizard",
                           .description = "This wizard helps you to make scrolling billboard animations step by step."},
                .menuEntry = {.rank = 3, .control = "mnuAppletsBillboardWizard", .caption = "&Billboard Wizard..."},
                .picture = "billboard_wizard.svg",
                .unloadRank = 3,
                .cliName = "billboard",
                .description = "Billboard wizard",
            },
        .fields = BillboardFields,
        .generate = generateBillboard,
        .checkRead = checkBillboard,
    });
    return editor;
}

void BillboardForm::rowInserted(std::size_t row) {
    if (row >= imageSettings_.size()) return;  // past the stored positions: never shown already
    // Its boxes show empty until it is stored, and it reads as passed untouched.
    imageSettings_.insert(imageSettings_.begin() + static_cast<std::ptrdiff_t>(row), BillboardImage{});
    neverShown_.insert(neverShown_.begin() + static_cast<std::ptrdiff_t>(row), true);
}

std::vector<BillboardImage> BillboardForm::imageSettings() const {
    std::vector<BillboardImage> settings = imageSettings_;
    for (std::size_t i = 0; i < settings.size(); ++i)
        if (neverShown_[i]) storeImageSettings(BillboardBoxes{}, settings[i]);
    return settings;
}

void BillboardForm::rowRemoved(std::size_t row) {
    if (row >= imageSettings_.size()) return;
    imageSettings_.erase(imageSettings_.begin() + static_cast<std::ptrdiff_t>(row));
    neverShown_.erase(neverShown_.begin() + static_cast<std::ptrdiff_t>(row));
}

void BillboardForm::rowsCleared() {
    imageSettings_.clear();
    neverShown_.clear();
}

bool BillboardForm::takeUrlFocus() {
    const bool requested = urlFocus_;
    urlFocus_ = false;
    return requested;
}

void BillboardForm::setDirectionText(std::string text) {
    if (const auto arrow = arrowFor(text)) arrow_ = *arrow;
    boxes_.direction = std::move(text);
}

// After the text the box shows: after "http://" for a new address, after a stored one's end (not in
// its middle). Counted in characters, as the box counts them.
void BillboardForm::putUrlCaret() {
    urlCaret_ = static_cast<std::size_t>(std::count_if(
        boxes_.url.begin(), boxes_.url.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void BillboardForm::storeCurrent() {
    if (currentImage_ < 0) return;
    const auto position = static_cast<std::size_t>(currentImage_);
    if (imageSettings_.size() <= position) {
        imageSettings_.resize(position + 1);
        neverShown_.resize(position + 1, false);
    }
    neverShown_[position] = false;  // from here on as stored as any position past the end
    storeImageSettings(boxes_, imageSettings_[position]);
}

void BillboardForm::showImageLabels(int position, const std::vector<std::string>& images) {
    imageLabel_ = "Image  " + std::to_string(position + 1) + ":";
    const auto at = static_cast<std::size_t>(position);
    nameLabel_ = at < images.size() ? images[at] : std::string();
}

void BillboardForm::showStoredBoxes(int position) {
    const auto at = static_cast<std::size_t>(position);
    const BillboardImage stored = at < imageSettings_.size() ? imageSettings_[at] : BillboardImage{};
    boxes_.url = stored.url.empty() ? std::string(EmptyUrl) : stored.url;
    setDirectionText(stored.direction);
    boxes_.target = stored.target;
}

void BillboardForm::showImageSettings(int position, const std::vector<std::string>& images) {
    showImageLabels(position, images);
    boxes_.url = EmptyUrl;
    putUrlCaret();
    urlFocus_ = true;
    showStoredBoxes(position);
    putUrlCaret();
}

void BillboardForm::enterImageSteps(const std::vector<std::string>& images) {
    showPage(2, BillboardStepsTitleFromStart);
    putUrlCaret();
    currentImage_ = 0;
    imageCount_ = images.empty() ? 1 : static_cast<int>(images.size());
    // The boxes keep what they show: going back to page 1 and on again finds them as left.
    showImageLabels(0, images);
}

void BillboardForm::nextImage(const std::vector<std::string>& images) {
    storeCurrent();
    ++currentImage_;
    if (currentImage_ == imageCount_) {
        // One past the last position until Previous on page 3 steps back.
        showPage(3);
        return;
    }
    showImageSettings(currentImage_, images);
}

void BillboardForm::previousImage(const std::vector<std::string>& images) {
    storeCurrent();
    --currentImage_;
    if (currentImage_ == -1) {
        currentImage_ = 0;
        showPage(1);
        return;
    }
    showImageSettings(currentImage_, images);
}

void BillboardForm::backToLastImage() {
    currentImage_ = imageCount_ - 1;
    showPage(2, BillboardStepsTitleFromEnd);
    // The labels still name the image shown before page 3, and the focus stays where it is.
    showStoredBoxes(currentImage_);
}

void BillboardForm::refused(const BuildResult& result) {
    if (!result.ok() && result.message() == BillboardImagesRequiredMessage) showPage(1);
}

}  // namespace quillon
