// The image picker shared by the animation editor and the two wizards: a folder browser that
// shows the GIF and JPEG files of one directory, and the image list that the author fills from
// it and rearranges with cut, copy, paste and delete through the clipboard.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/desktop/services.h"

namespace quillon {

// The ordered image list with its selection and, for the animation editor, further columns kept
// in step: entry i of every column always belongs to image i.
class ImageList {
public:
    // Something kept row by row beside the list (the billboard wizard's settings of each image)
    // that moves with the rows: told of every row inserted or removed, wherever it comes from.
    class RowFollower {
    public:
        virtual void rowInserted(std::size_t row) = 0;
        virtual void rowRemoved(std::size_t row) = 0;
        virtual void rowsCleared() = 0;

    protected:
        ~RowFollower() = default;
    };

    // What a paste does to the selection when nothing was selected.
    enum class PasteWithoutSelection {
        SelectsNothing,
        SelectsFirst,  // the first entry becomes selected (the animation editor)
    };

    explicit ImageList(std::size_t columnCount = 0,
                       PasteWithoutSelection pasteRule = PasteWithoutSelection::SelectsNothing);

    std::size_t size() const { return images_.size(); }
    bool empty() const { return images_.empty(); }
    const std::vector<std::string>& images() const { return images_; }
    std::size_t columnCount() const { return columns_.size(); }
    // The follower must outlive the list or be unset first; null unsets it.
    void setFollower(RowFollower* follower) { follower_ = follower; }
    const std::vector<std::string>& column(std::size_t index) const { return columns_.at(index); }
    // Sets one entry of a column; the list's shape does not change.
    void setEntry(std::size_t column, std::size_t row, std::string text);

    // The selected entry, or none. Selecting a position past the end selects nothing.
    std::optional<std::size_t> selected() const { return selected_; }
    void select(std::optional<std::size_t> row);
    // The row the picker's last Add or Paste put in, for the window to bring into view; none once
    // the rows or the selection change in any other way.
    std::optional<std::size_t> addedRow() const { return addedRow_; }

    // Inserts an image (with empty column entries) before `row`; `row == size()` appends. An
    // insertion at or before the selected entry keeps the selection on that entry.
    void insertAt(std::size_t row, std::string image);
    // Removes the row from every column, then from the image list; removing the selected entry
    // leaves nothing selected.
    void removeAt(std::size_t row);
    // Appends a row with its column entries given (missing entries are empty).
    void append(std::string image, std::vector<std::string> columnEntries = {});
    void clear();

    // The picker's operations.
    // Before the selected entry, but after it when it is the last; at the end when none is
    // selected. Returns the position of the new entry.
    std::size_t addSelectedFile(std::string_view fileName);
    void cutEntry(Clipboard& clipboard);
    void copyEntry(Clipboard& clipboard) const;
    // Before the selected entry in every case, at the end when none is selected; a clipboard
    // without text pastes an empty entry; line breaks in the text are removed. Returns the position
    // of the new entry.
    std::size_t pasteEntry(const Clipboard& clipboard);
    void deleteEntry();

private:
    std::vector<std::string> images_;
    std::vector<std::vector<std::string>> columns_;
    std::optional<std::size_t> selected_;
    std::optional<std::size_t> addedRow_;
    PasteWithoutSelection pasteRule_;
    RowFollower* follower_ = nullptr;
};

// The file list's pattern "*.jpg;*.gif", matched regardless of letter case.
bool isPictureFileName(std::string_view name);

// A failure to read a drive or directory, as the author is told about it.
std::string_view driveFailureMessage(std::error_code error);
inline constexpr std::string_view DriveIoErrorMessage = "Drive I/O error.";
inline constexpr std::string_view PermissionDeniedMessage = "Permission denied.";
inline constexpr std::string_view DriveNotReadyMessage = "Drive not ready.";

// One line of the directory list: the open path from the root down, then the subdirectories of
// the directory shown.
struct DirectoryEntry {
    std::string name;  // the folder's own name; the root shows its whole path
    std::string path;
    int depth = 0;
    bool open = false;  // part of the shown directory's path (the last open one is that directory)
};

// What one directory holds for the picker: its subdirectories and its picture files, each sorted
// by name regardless of letter case. Hidden entries (names beginning with ".") are left out.
struct FolderContents {
    std::vector<std::string> subdirectories;
    std::vector<std::string> pictures;
};
FolderContents readFolder(const std::string& directory, std::error_code& error);

// The drive, directory and file boxes of the picker. The drives are the mounted volumes' root
// folders, given by the window.
class ImageFolder {
public:
    explicit ImageFolder(std::vector<std::string> drives = {"/"});

    const std::vector<std::string>& drives() const { return drives_; }
    // The drives as they are known later (the window reads the volumes away from the screen): the
    // directory shown stays, and so does its drive where the new list still holds it.
    void setDrives(std::vector<std::string> drives);
    const std::string& drive() const { return drive_; }
    const std::string& directory() const { return directory_; }
    const std::vector<DirectoryEntry>& directoryEntries() const { return directoryEntries_; }
    const std::vector<std::string>& files() const { return files_; }

    // The file list's selection; the name of the selected file, empty when none is selected.
    std::optional<std::size_t> selectedFile() const { return selectedFile_; }
    void selectFile(std::optional<std::size_t> index);
    std::string selectedFileName() const;

    // The start of the browsing: the drive that holds the directory, and the directory itself.
    // Returns the message when it cannot be read (the lists are then empty).
    std::optional<std::string_view> showStartDirectory(const std::string& directory);
    // A change of the drive box: the directory list moves to the directory last shown on that
    // drive (its root at first). On failure the drive box keeps the new drive while both lists
    // stay on the previous directory; the message is returned for the window to show with a beep.
    std::optional<std::string_view> selectDrive(const std::string& drive);
    // A change of the directory list: the file list shows that directory. On failure both lists
    // stay where they were and the message is returned.
    std::optional<std::string_view> selectDirectory(const std::string& directory);

    // The volume root that holds the path: the longest root that is a prefix of it.
    std::string driveOf(const std::string& path) const;

private:
    std::optional<std::string_view> load(const std::string& directory, const std::string& drive);

    std::vector<std::string> drives_;
    std::vector<std::pair<std::string, std::string>> lastDirectoryOnDrive_;
    std::string drive_;
    std::string directory_;
    std::vector<DirectoryEntry> directoryEntries_;
    std::vector<std::string> files_;
    std::optional<std::size_t> selectedFile_;
};

}  // namespace quillon
