/*
 * Takes a stored transition entry apart into the name and direction shown in the dialog's boxes,
 * and joins them again on OK. Loading and picking a name both go through applySetup(), which may
 * clear the direction, so the constructor fills in the stored direction after it. The texts as
 * loaded are remembered so that ok() can tell whether the author changed them.
 */
#include "core/animation/image_properties.h"

#include "core/codegen/browse.h"
#include "core/codegen/choice_lists.h"
#include "core/text/text.h"

namespace quillon {

const TransitionSetup* transitionSetupFor(std::string_view transition) {
    for (const TransitionSetup& setup : TransitionSetups)
        if (setup.transition == transition) return &setup;
    return nullptr;
}

// A full item and its bare code give the same result: "slidein" with "3-Northeast corner" or with
// "3" becomes "slidein(3)". Any other direction text falls through to "(r)", except that
// "overwrite", "shutter" and an empty transition then stay without brackets.
std::string encodeTransition(std::string_view transition, std::string_view direction) {
    for (std::string_view item : DirectionItems) {
        const std::string_view code = item.substr(0, 1);
        if (direction == item || direction == code) return std::string(transition) + "(" + std::string(code) + ")";
    }
    if (transition == "overwrite" || transition == "shutter" || transition.empty()) return std::string(transition);
    return std::string(transition) + "(r)";
}

ImagePropertiesForm::ImagePropertiesForm(const ImageProperties& row)
    : pause(row.pause), url(row.url), sound(row.sound) {
    transitionItems.assign(TransitionNames.begin(), TransitionNames.end());
    const std::string_view entry = row.transition;
    // An entry ending in ")" is taken to end in a bracketed one-character code: "slidein(3)" drops
    // its last three characters and leaves "slidein".
    const bool withDirection = entry.ends_with(')');
    if (!entry.empty())
        transition = withDirection ? entry.substr(0, entry.size() - lastCharacters(entry, 3).size()) : entry;

    if (const TransitionSetup* setup = transitionSetupFor(transition)) {
        applySetup(*setup);
        // At load "overwrite" leaves the (empty) direction box usable.
        if (setup->directions == TransitionSetup::Directions::Unchanged) directionEnabled = true;
    }
    // Any other text, the empty one included, keeps "Direction:" and an empty description.

    // The character before the ")": the bare direction code.
    if (withDirection) direction = lastCharacters(entry.substr(0, entry.size() - 1), 1);

    // Kept from the boxes after loading, so the comparison in ok() is against what the dialog
    // showed, not against the raw entry.
    loadedEntry_ = row.transition;
    loadedTransition_ = transition;
    loadedDirection_ = direction;
}

void ImagePropertiesForm::applySetup(const TransitionSetup& setup) {
    switch (setup.directions) {
    case TransitionSetup::Directions::Offer:
        directionItems.assign(setup.items.begin(), setup.items.end());
        direction.clear();
        break;
    case TransitionSetup::Directions::Empty:
        directionItems.clear();
        direction.clear();
        break;
    case TransitionSetup::Directions::Unchanged: break;
    }
    directionLabel = setup.label;
    description = setup.description;
    directionEnabled = setup.directionEnabled;
}

void ImagePropertiesForm::chooseTransition(std::string_view name) {
    transition = name;
    // These defaults hold for a name without a table row; for the others applySetup() overwrites
    // them, so they must be set first.
    directionEnabled = true;
    description.clear();
    directionLabel.clear();
    if (const TransitionSetup* setup = transitionSetupFor(name)) applySetup(*setup);
}

void ImagePropertiesForm::setPauseUntilClick(bool ticked) {
    pauseUntilClick = ticked;
    pauseEnabled = !ticked;
    // Unticking empties the box and does not bring back the earlier number; if it stays empty,
    // ok() writes "100".
    pause = ticked ? "-1" : "";
}

void ImagePropertiesForm::browseForSound(DialogObject& dialog, DialogService& dialogs) {
    if (auto picked = browseForFile(SoundFilter, dialog, dialogs)) sound = std::move(*picked);
}

ImageProperties ImagePropertiesForm::ok() const {
    const bool transitionAsLoaded = transition == loadedTransition_ && direction == loadedDirection_;
    return {pause.empty() ? std::string("100") : pause,
            transitionAsLoaded ? loadedEntry_ : encodeTransition(transition, direction), url, sound};
}

}  // namespace quillon
