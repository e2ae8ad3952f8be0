/*
 * Keeps the animation editor's state and carries it between the window's fields, a project file
 * and the generated applet code. settings() gathers the fields and the table into one record, on
 * which checking, building, saving and change detection work, and setSettings() goes the other
 * way. A snapshot taken by markSaved() stands for the last kept state, and closeBox() asks about
 * saving when the current state differs from it. The editing methods pass on to the table, whose
 * selection is the current row.
 */
#include "core/animation/anim_form.h"

#include "core/animation/project_file.h"
#include "core/codegen/choice_lists.h"

namespace quillon {

// The loop text is set before the snapshot is taken, so an untouched form compares as unchanged
// although that field is not empty.
AnimForm::AnimForm() : loops(LoopList.front()) { markSaved(); }

// A row past the end is ignored and the current selection stays: with three rows, 0 to 2 are
// accepted and 3 does nothing.
void AnimForm::selectRow(std::size_t row) {
    if (row >= table.size()) return;
    table.select(row);
    noteCurrentRow();
}

void AnimForm::noteCurrentRow() {
    if (currentRow()) setPropertiesEnabled = true;
}

void AnimForm::deselect() { table.select(std::nullopt); }

void AnimForm::clearAll() { table.clear(); }

void AnimForm::addSelectedFile(std::string_view fileName) { table.addSelectedFile(fileName); }

void AnimForm::cutRow(Clipboard& clipboard) { table.cutEntry(clipboard); }

void AnimForm::copyRow(Clipboard& clipboard) const { table.copyEntry(clipboard); }

// The paste can make a row current in a table that had none, so the properties button has to be
// looked at again afterwards.
void AnimForm::pasteRow(const Clipboard& clipboard) {
    table.pasteEntry(clipboard);
    noteCurrentRow();
}

void AnimForm::deleteRow() { table.deleteEntry(); }

void AnimForm::pickColor(DialogService& dialogs) {
    // The qualified name is needed because this method hides the free function of the same name.
    PickedColor picked = quillon::pickColor(colorDialog, dialogs);
    // The text is copied before the next line moves the whole record into the swatch; the other
    // way round it could be read from a moved-from string.
    backgroundColor = picked.text;
    swatch = std::move(picked);
}

bool AnimForm::canOpenProperties(MessageBox& messages) const {
    if (currentRow()) return true;
    messages.show(table.empty() ? NoImageForPropertiesMessage : NoRowForPropertiesMessage);
    return false;
}

// Without a current row all four texts come back empty, the same as for a row whose properties
// were not set.
ImageProperties AnimForm::currentProperties() const {
    const auto row = currentRow();
    if (!row) return {};
    return {table.column(PauseColumn)[*row], table.column(TransitionColumn)[*row], table.column(UrlColumn)[*row],
            table.column(SoundColumn)[*row]};
}

void AnimForm::setCurrentProperties(const ImageProperties& properties) {
    const auto row = currentRow();
    if (!row) return;
    table.setEntry(PauseColumn, *row, properties.pause);
    table.setEntry(TransitionColumn, *row, properties.transition);
    table.setEntry(UrlColumn, *row, properties.url);
    table.setEntry(SoundColumn, *row, properties.sound);
    // Selecting the row again keeps it current after the four entries were replaced.
    table.select(*row);
}

AnimationSettings AnimForm::settings() const {
    AnimationSettings settings;
    settings.width = width;
    settings.height = height;
    settings.backgroundColor = backgroundColor;
    settings.loops = loops;
    // The table's columns run in step, so one index reads the image and its four entries; the
    // order in the braces is that of the record's members.
    for (std::size_t row = 0; row < table.size(); ++row)
        settings.images.push_back({table.images()[row], table.column(PauseColumn)[row],
                                   table.column(TransitionColumn)[row], table.column(UrlColumn)[row],
                                   table.column(SoundColumn)[row]});
    return settings;
}

void AnimForm::setSettings(const AnimationSettings& settings) {
    width = settings.width;
    height = settings.height;
    backgroundColor = settings.backgroundColor;
    loops = settings.loops;
    // Emptied first, because the loop below appends: without this the new rows would follow the
    // old ones.
    table.clear();
    for (const AnimationImageView image : settings.images)
        table.append(std::string(image.imageFile), {std::string(image.pause), std::string(image.transition),
                                                    std::string(image.url), std::string(image.sound)});
}

// The snapshot moves on only when the outcome is Saved. Any other outcome returns false and leaves
// the animation counted as it was before, so a later close still asks if there were changes.
// separatorsTold is passed on to the warning when the author has already been told about such
// characters.
bool AnimForm::saveAs(Services& services, std::string_view filter, bool separatorsTold) {
    if (const auto warning = projectKeepWarning(settings(), separatorsTold)) services.messages.show(*warning);
    if (saveAnimationAs(settings(), services, fileDialog, AnimCaption, filter) != SaveOutcome::Saved) return false;
    markSaved();
    return true;
}

// True means that the caller may go on: after No at once, after Yes if the save took place. A save
// that does not happen counts like Cancel, so the animation is not dropped.
bool AnimForm::offerSave(Services& services, std::string_view question, std::string_view filter) {
    switch (services.messages.ask(AnimCaption, question)) {
    case Answer::Yes: return saveAs(services, filter);
    case Answer::No: return true;
    case Answer::Cancel: return false;
    }
    return false;
}

// The question comes whether or not anything changed. The loop text is kept and becomes part of
// the new snapshot.
void AnimForm::fileNew(Services& services) {
    if (!offerSave(services, SaveBeforeNewQuestion, AnimationProjectFilter)) return;
    table.clear();
    width.clear();
    height.clear();
    backgroundColor.clear();
    markSaved();
}

void AnimForm::fileOpen(Services& services) {
    // The project is read into a copy of the current settings, so a failed or cancelled open
    // leaves the form as it is.
    AnimationSettings opened = settings();
    if (!openAnimationProject(opened, services, fileDialog)) return;
    setSettings(opened);
    markSaved();
}

// An animation without images or without a size is refused before any file dialog appears.
void AnimForm::fileSave(Services& services) {
    if (const auto refusal = validateAnimation(settings())) {
        services.messages.show(refusal->message);
        return;
    }
    saveAs(services, AnimationProjectFilter);
}

bool AnimForm::returnToMainMenu(Services& services) {
    if (!offerSave(services, SaveBeforeExitQuestion, AnimationProjectFilter)) return false;
    services.windows.unload(WindowAnim);
    services.windows.show(WindowId::QLMain);
    services.windows.bringToFront(WindowId::QLMain);
    return true;
}

// The colour is blanked on both sides of the comparison, so picking another colour alone does not
// make the animation count as changed.
AnimationSettings AnimForm::savedPart() const {
    AnimationSettings part = settings();
    part.backgroundColor.clear();
    return part;
}

bool AnimForm::changedSinceSaved() const { return savedPart() != saved_; }

bool AnimForm::closeBox(Services& services) {
    return !changedSinceSaved() || offerSave(services, SaveBeforeExitQuestion, AnimationProjectFilter);
}

bool AnimForm::done(EditorHost& host) {
    Services& services = host.services();
    // One record serves the check, the build and the warning, so all three see the same animation.
    const AnimationSettings current = settings();
    if (const auto refusal = validateAnimation(current)) {
        services.messages.show(refusal->message);
        // A missing image list has no field to focus, hence the test for an empty name.
        if (!refusal->focus.empty()) services.windows.focus(WindowAnim, refusal->focus);
        return false;
    }
    // Stored before the question is asked, so a Cancel below still leaves the newly built code
    // here.
    hiddenText = buildAnimationCode(current);
    const auto warning = animationEntriesWarning(current.images);
    if (warning) services.messages.show(*warning);
    switch (services.messages.ask(AnimCaption, SaveAsFileQuestion)) {
    case Answer::Yes:
        // Passing whether the warning was shown lets saveAs take into account that the separators
        // were already mentioned. A save that does not take place stops the hand-off.
        if (!saveAs(services, AnimationProjectFilter, warning.has_value())) return false;
        break;
    case Answer::No: break;
    case Answer::Cancel: return false;
    }
    // The hand-off may unload this editor (the preview's return to the main menu): nothing of the
    // form is touched after it.
    host.handOffToPreview(hiddenText, KindAnimation, animationNotice());
    return true;
}

}  // namespace quillon
