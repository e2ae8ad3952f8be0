// The billboard wizard: images that scroll in one after another, each with its own link, frame
// target and direction, built in three pages (images; each image's settings, one image at a
// time; the applet's size, colour, alignment and delay).
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/animation/wizard_form.h"
#include "core/codegen/build_result.h"
#include "core/codegen/image_picker.h"
#include "core/editor/editor.h"
#include "core/text/text_columns.h"

namespace quillon {

// The editor's AppletKind value and its window.
inline constexpr AppletKindValue KindBillboardWizard = 3;
inline constexpr WindowId WindowBBWizard = editorWindow(KindBillboardWizard);

// What is stored for one position of the image list.
struct BillboardImage {
    std::string url;  // empty for no link
    std::string target;
    std::string direction;  // a transition code such as scroll(8); empty until first stored
    friend bool operator==(const BillboardImage&, const BillboardImage&) = default;
};

// A position's settings as views of their texts, good until their table changes.
struct BillboardImageView {
    std::string_view url{};
    std::string_view target{};
    std::string_view direction{};

    BillboardImageView() = default;
    BillboardImageView(std::string_view url, std::string_view target, std::string_view direction)
        : url(url), target(target), direction(direction) {}
    BillboardImageView(const BillboardImage& stored)  // NOLINT(google-explicit-constructor): read as its view
        : BillboardImageView(stored.url, stored.target, stored.direction) {}

    operator BillboardImage() const {  // NOLINT(google-explicit-constructor): a copy of the texts
        return {std::string(url), std::string(target), std::string(direction)};
    }
    friend bool operator==(const BillboardImageView&, const BillboardImageView&) = default;
    friend bool operator==(const BillboardImageView& view, const BillboardImage& stored) {
        return view == BillboardImageView(stored);
    }
};

// The settings of every position, kept by column (TextColumns): a billboard of a million images
// as easily as of ten.
class BillboardImages {
public:
    enum Column : std::size_t { Url, Target, Direction, Columns };
    using const_iterator = RowIterator<BillboardImages, BillboardImageView>;

    BillboardImages() = default;
    BillboardImages(std::initializer_list<BillboardImage> positions);
    // The form's list of positions as the table.
    BillboardImages(const std::vector<BillboardImage>& positions);  // NOLINT(google-explicit-constructor)

    std::size_t size() const { return table_.rows(); }
    bool empty() const { return table_.empty(); }
    const BillboardImageView operator[](std::size_t position) const {
        return {table_.entry(position, Url), table_.entry(position, Target), table_.entry(position, Direction)};
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void reserve(std::size_t positions, std::size_t textBytes) { table_.reserve(positions, textBytes); }
    void push_back(const BillboardImageView& stored) {
        table_.appendRow({stored.url, stored.target, stored.direction});
    }

    friend bool operator==(const BillboardImages&, const BillboardImages&) = default;

private:
    TextColumns table_{Columns};
};

// The window's fields; a default record is the window as it opens. The per-image settings are kept
// by position and move with their image when the list changes; a position past the end of
// `imageSettings` counts as passed with Next without touching its boxes.
struct BillboardSettings {
    std::vector<std::string> images;  // List1
    BillboardImages imageSettings;    // page 2, by position
    std::string width;                // Text20
    std::string height;               // Text21
    std::string backgroundColor;      // Combo4
    std::string alignment;            // Combo2
    std::string delaySeconds;         // Text1

    friend bool operator==(const BillboardSettings&, const BillboardSettings&) = default;
};

// The texts of page 2's boxes for one image.
struct BillboardBoxes {
    std::string url{"http://"};  // Text2
    std::string target;          // Combo3
    std::string direction;       // Combo1
};

struct BillboardDirection {
    std::string_view item;  // the text the direction box offers
    std::string_view code;  // the transition code stored for it
};

inline constexpr std::array<BillboardDirection, 4> BillboardDirections{{
    {"From left to right", "scroll(8)"},
    {"From right to left", "scroll(4)"},
    {"From top to bottom", "scroll(2)"},
    {"From bottom to top", "scroll(6)"},
}};

// The code stored for a direction box text: the item's code, "scroll(2)" for an empty box, none
// for any other text (a code shown back in the box, or something typed): the position then
// keeps the direction it had.
std::optional<std::string_view> directionCode(std::string_view boxText);

enum class Arrow { Right, Left, Down, Up };

// The arrow beside the direction box for its text (an item or its code); none leaves the
// picture as it was.
std::optional<Arrow> arrowFor(std::string_view boxText);

// Stores what the boxes show into a position: the URL (empty when it is exactly "http://"), the
// direction's code when the box names one, the target.
void storeImageSettings(const BillboardBoxes& boxes, BillboardImage& position);

inline constexpr std::string_view BillboardImagesRequiredMessage =
    "You must enter an image into the Billboard Image List.";

BuildResult buildBillboardCode(const BillboardSettings& settings);

// The notice shown after Done.
std::string billboardNotice();

// Done's work: the build and, when it succeeds, the notice.
Generated generateBillboard(const BillboardSettings& settings);

// The billboard wizard: its fields, its Done, its kind.
const EditorOf<BillboardSettings>& billboardEditor();

inline constexpr std::string_view BillboardStepsInstruction =
    "Set the following URLs and transition directions for each billboard image.  These aren't required "
    "settings, but they will allow the user to link to the specified URL when they click on the image.";
// Page 2's title as Next on page 1 shows it (two blanks) and as Previous on page 3 shows it.
inline constexpr std::string_view BillboardStepsTitleFromStart = "Set Billboard  Properties";
inline constexpr std::string_view BillboardStepsTitleFromEnd = "Set Billboard Properties";

inline constexpr std::array<WizardPageText, 3> BillboardPages{{
    {"Choose Billboard Images",
     "Using the File/Directory boxes below, add the images to the Billboard Image list on the left in the "
     "order you want them to appear in your billboard animation.  You can move images in the list using the "
     "cut/copy/paste buttons below."},
    {BillboardStepsTitleFromStart, BillboardStepsInstruction},
    {"Set Applet Properties",
     "Set these applet settings for your billboard animation.  The applet width and height properties are "
     "required in order for your billboard to display correctly."},
}};

// The pages of the window and page 2's stepping through the images. The events that read the
// image list take it as it stands on page 1.
class BillboardForm : public WizardForm, public ImageList::RowFollower {
public:
    BillboardForm() : WizardForm(BillboardPages) {}

    // Page 1's list changes: an image's settings stay with it when images before it are added,
    // pasted, cut or deleted; a new image starts as one never shown (empty boxes).
    void rowInserted(std::size_t row) override;
    void rowRemoved(std::size_t row) override;
    void rowsCleared() override;

    // Page 2's boxes and labels.
    const BillboardBoxes& boxes() const { return boxes_; }
    const std::string& imageLabel() const { return imageLabel_; }
    const std::string& nameLabel() const { return nameLabel_; }
    Arrow arrow() const { return arrow_; }
    // Where the caret stands in the URL box, in characters: at the end of its text.
    std::size_t urlCaret() const { return urlCaret_; }
    // Whether the URL box is to take the focus; asking clears the request.
    bool takeUrlFocus();

    // The author's typing and picking in the boxes; the arrow follows the direction box.
    void setUrlText(std::string text) { boxes_.url = std::move(text); }
    void setTargetText(std::string text) { boxes_.target = std::move(text); }
    void setDirectionText(std::string text);

    int currentImage() const { return currentImage_; }
    int imageCount() const { return imageCount_; }
    // The settings by position; an image added before stored ones reads as passed untouched.
    std::vector<BillboardImage> imageSettings() const;

    // Next on page 1.
    void enterImageSteps(const std::vector<std::string>& images);
    // Next and Previous on page 2.
    void nextImage(const std::vector<std::string>& images);
    void previousImage(const std::vector<std::string>& images);
    // Previous on page 3.
    void backToLastImage();

    // After Done was refused: a missing image list brings page 1 back.
    void refused(const BuildResult& result);

private:
    void storeCurrent();
    void showImageSettings(int position, const std::vector<std::string>& images);
    void showImageLabels(int position, const std::vector<std::string>& images);
    void showStoredBoxes(int position);
    void putUrlCaret();

    BillboardBoxes boxes_;
    std::string imageLabel_{"Image:"};
    std::string nameLabel_;
    Arrow arrow_ = Arrow::Down;
    std::size_t urlCaret_ = 0;
    bool urlFocus_ = false;
    int currentImage_ = 0;
    int imageCount_ = 0;
    std::vector<BillboardImage> imageSettings_;
    std::vector<bool> neverShown_;  // by position: added to the list before stored positions
};

}  // namespace quillon
