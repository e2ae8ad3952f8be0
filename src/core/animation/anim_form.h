// The animation editor: the image table kept as five columns in step, the current row, the
// applet settings, the File menu, and Done with its offer to save the animation as a project.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/animation/animation.h"
#include "core/animation/image_properties.h"
#include "core/animation/project_file.h"
#include "core/codegen/image_picker.h"
#include "core/codegen/color_picker.h"
#include "core/editor/editor_host.h"

namespace quillon {

inline constexpr std::string_view AnimCaption = "Animations/Billboards/Slideshows";

inline constexpr std::string_view SaveAsFileQuestion =
    "Do you want to save this animation as a file?\r\nBy saving as a file you can later edit your animation.";
inline constexpr std::string_view SaveBeforeNewQuestion =
    "Do you want to save this animation before starting a new one?";
inline constexpr std::string_view SaveBeforeExitQuestion = "Do you want to save this animation before exiting?";

// "Set &Properties" without a current row.
inline constexpr std::string_view NoImageForPropertiesMessage =
    "Add an image to the Animation Image List first, then set its properties.";
inline constexpr std::string_view NoRowForPropertiesMessage =
    "Select an image in the Animation Image List first, then set its properties.";

// The per-image columns beside the image list, by position.
enum AnimColumn : std::size_t { PauseColumn = 0, TransitionColumn, UrlColumn, SoundColumn, AnimColumnCount };

class AnimForm {
public:
    // The window as it loads: an empty table, no current row, empty width, height and colour, the
    // loop box on "0 - Infinite" and "Set &Properties" disabled.
    AnimForm();

    // List1 with List3 to List6 as its columns; the selection is the current row.
    ImageList table{AnimColumnCount, ImageList::PasteWithoutSelection::SelectsFirst};
    std::string width;            // Text20
    std::string height;           // Text21
    std::string backgroundColor;  // Text1
    std::string loops;            // Combo3
    bool setPropertiesEnabled = false;
    // Label16: the swatch's colour once one was picked, none while it shows "Select".
    std::optional<PickedColor> swatch;
    // The code text of the last Done.
    std::string hiddenText;
    // The window's own dialog objects.
    DialogObject colorDialog;
    DialogObject fileDialog;

    std::optional<std::size_t> currentRow() const { return table.selected(); }
    // The author selects an entry in any of the five lists.
    void selectRow(std::size_t row);
    // After any change of the table or its selection: a current row enables "Set &Properties",
    // and nothing disables it again.
    void noteCurrentRow();
    void deselect();
    void clearAll();

    void addSelectedFile(std::string_view fileName);
    void cutRow(Clipboard& clipboard);
    void copyRow(Clipboard& clipboard) const;
    // A paste with no current row appends the row and makes the first row current.
    void pasteRow(const Clipboard& clipboard);
    void deleteRow();

    // Label16's Click.
    void pickColor(DialogService& dialogs);

    // "Set &Properties" and the double-clicks: whether the properties dialog can open for the
    // current row; without one the author is told what to do first.
    bool canOpenProperties(MessageBox& messages) const;
    ImageProperties currentProperties() const;
    // The properties dialog's OK: the four entries replace the current row's, which stays current.
    void setCurrentProperties(const ImageProperties& properties);

    AnimationSettings settings() const;
    // Width, height, loop text and the rows from the settings; the colour text too. No row is
    // current afterwards.
    void setSettings(const AnimationSettings& settings);

    // File menu.
    void fileNew(Services& services);
    void fileOpen(Services& services);
    void fileSave(Services& services);
    // Whether the editor closes (after the question and any save).
    bool returnToMainMenu(Services& services);
    // Whether the animation (size, loop text and rows; the colour is not saved) differs from what
    // was last saved, opened or started with File New, or from the empty one a new editor holds.
    bool changedSinceSaved() const;
    // The close box: a changed animation asks the question of Return to Main menu first. Whether
    // the editor may close; Cancel, or a save that does not happen, keeps it.
    bool closeBox(Services& services);

    // Done: checks, builds, asks whether to save the animation and hands the code to the preview.
    // Returns whether the hand-off took place.
    bool done(EditorHost& host);

private:
    // Asks to save before leaving the animation: whether to go on.
    bool offerSave(Services& services, std::string_view question, std::string_view filter);
    // Tells what the project cannot keep (projectKeepWarning), then asks for the file and saves.
    bool saveAs(Services& services, std::string_view filter, bool separatorsTold = false);
    // What a project file would keep of the animation.
    AnimationSettings savedPart() const;
    void markSaved() { saved_ = savedPart(); }

    AnimationSettings saved_;
};

}  // namespace quillon
