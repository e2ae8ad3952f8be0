/*
 * Keeps a list of images in step with its text columns, and browses folders for picture files.
 * ImageList adds and removes a row in images_ and in every column together, then tells the
 * follower, if one is set, once the selection is right again. ImageFolder holds the drive,
 * directory and file lists; its calls that change folder work out a path and a drive and go
 * through load, which replaces the lists only after the folder was read. Failures come back as the
 * message to show, and no value means success.
 */
#include "core/codegen/image_picker.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/text/text.h"

namespace quillon {

namespace fs = std::filesystem;

ImageList::ImageList(std::size_t columnCount, PasteWithoutSelection pasteRule)
    : columns_(columnCount), pasteRule_(pasteRule) {}

void ImageList::setEntry(std::size_t column, std::size_t row, std::string text) {
    // at() throws for a column or row that does not exist, so callers must pass valid indexes.
    columns_.at(column).at(row) = std::move(text);
}

void ImageList::select(std::optional<std::size_t> row) {
    // A row outside the list clears the selection, so selected_ can be used as an index without
    // another check.
    selected_ = row && *row < images_.size() ? row : std::nullopt;
    addedRow_.reset();
}

void ImageList::insertAt(std::size_t row, std::string image) {
    // A row past the end appends.
    row = std::min(row, images_.size());
    addedRow_.reset();
    images_.insert(images_.begin() + static_cast<std::ptrdiff_t>(row), std::move(image));
    for (auto& column : columns_) column.insert(column.begin() + static_cast<std::ptrdiff_t>(row), std::string());
    // The selection stays on the same image: with row 2 selected, an insertion at 2 or above makes
    // it 3.
    if (selected_ && row <= *selected_) ++*selected_;
    if (follower_) follower_->rowInserted(row);
}

void ImageList::removeAt(std::size_t row) {
    if (row >= images_.size()) return;
    addedRow_.reset();
    for (auto& column : columns_) column.erase(column.begin() + static_cast<std::ptrdiff_t>(row));
    images_.erase(images_.begin() + static_cast<std::ptrdiff_t>(row));
    // Removing the selected row leaves nothing selected; removing one above it moves the index
    // down by one, so it still names the same image.
    if (selected_ == row) selected_.reset();
    else if (selected_ && *selected_ > row) --*selected_;
    if (follower_) follower_->rowRemoved(row);
}

void ImageList::append(std::string image, std::vector<std::string> columnEntries) {
    // Missing entries become empty and surplus ones are dropped, so each column stays as long as
    // images_.
    columnEntries.resize(columns_.size());
    addedRow_.reset();
    images_.push_back(std::move(image));
    for (std::size_t c = 0; c < columns_.size(); ++c) columns_[c].push_back(std::move(columnEntries[c]));
    if (follower_) follower_->rowInserted(images_.size() - 1);
}

void ImageList::clear() {
    images_.clear();
    for (auto& column : columns_) column.clear();
    selected_.reset();
    addedRow_.reset();
    if (follower_) follower_->rowsCleared();
}

std::size_t ImageList::addSelectedFile(std::string_view fileName) {
    std::size_t row = images_.size();
    // The file goes in before the selected row, but at the end when nothing or the last row is
    // selected. With 4 images, selection 1 gives row 1, and selection 3 gives row 4.
    if (selected_ && *selected_ + 1 < images_.size()) row = *selected_;
    insertAt(row, std::string(fileName));
    // Set after insertAt, which resets it.
    addedRow_ = row;
    return row;
}

void ImageList::cutEntry(Clipboard& clipboard) {
    if (!selected_) return;
    const std::size_t row = *selected_;
    clipboard.clear();
    // The text must reach the clipboard before removeAt erases the entry.
    clipboard.setText(images_[row]);
    removeAt(row);
}

void ImageList::copyEntry(Clipboard& clipboard) const {
    if (!selected_) return;
    clipboard.clear();
    clipboard.setText(images_[*selected_]);
}

std::size_t ImageList::pasteEntry(const Clipboard& clipboard) {
    const bool hadSelection = selected_.has_value();
    // Pastes before the selected row, or at the end without a selection. A clipboard without text
    // still adds a row, an empty one.
    const std::size_t row = selected_.value_or(images_.size());
    // An entry is one line: pasted line breaks are removed, so the list stays in step with its columns.
    std::string text = clipboard.text().value_or(std::string());
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    insertAt(row, std::move(text));
    // The row just inserted guarantees that index 0 exists.
    if (!hadSelection && pasteRule_ == PasteWithoutSelection::SelectsFirst) selected_ = 0;
    addedRow_ = row;
    return row;
}

void ImageList::deleteEntry() {
    if (selected_) removeAt(*selected_);
}

namespace {

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && equalsAsciiNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool lessNoCase(const std::string& a, const std::string& b) {
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [](char x, char y) { return lowerAscii(x) < lowerAscii(y); });
    if (less) return true;
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                      [](char x, char y) { return lowerAscii(x) < lowerAscii(y); });
    // Names equal but for case are ordered by their bytes, A.gif before a.gif, so the sorted order
    // does not depend on the order the folder was read in.
    return !greater && a < b;
}

// Gives one spelling per directory, so that driveOf can compare paths as text. Normalising keeps a
// slash at the end, which is cut here, except for the root itself. If no absolute path can be
// made, the given one is used.
std::string normalDirectory(const std::string& directory) {
    std::error_code error;
    fs::path path = fs::absolute(fs::path(directory), error);
    if (error) path = fs::path(directory);
    path = path.lexically_normal();
    std::string text = path.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// Lists the folders from the root down to the directory: /home/pics gives "/", "home" and "pics"
// at depths 0, 1 and 2, each with its full path.
std::vector<DirectoryEntry> openPath(const std::string& directory) {
    std::vector<DirectoryEntry> entries;
    const fs::path path(directory);
    fs::path built;
    int depth = 0;
    for (const fs::path& part : path) {
        if (part.empty()) continue;
        built /= part;
        entries.push_back({depth == 0 ? built.string() : part.string(), built.string(), depth, true});
        ++depth;
    }
    return entries;
}

}  // namespace

bool isPictureFileName(std::string_view name) { return endsWithNoCase(name, ".jpg") || endsWithNoCase(name, ".gif"); }

std::string_view driveFailureMessage(std::error_code error) {
    // The portable condition is compared, not the system's own code. An error that matches none of
    // the cases, such as a missing folder, counts as a drive not ready.
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::io_error) return DriveIoErrorMessage;
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
        return PermissionDeniedMessage;
    return DriveNotReadyMessage;
}

FolderContents readFolder(const std::string& directory, std::error_code& error) {
    FolderContents contents;
    error.clear();
    fs::directory_iterator it(fs::path(directory), fs::directory_options::none, error);
    if (error) return contents;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) return {};
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // Kept apart from the caller's error, so one entry whose type cannot be read does not fail
        // the whole folder.
        std::error_code typeError;
        if (it->is_directory(typeError)) contents.subdirectories.push_back(name);
        else if (isPictureFileName(name) && !it->is_directory(typeError)) contents.pictures.push_back(name);
    }
    // An iterator that meets an error becomes equal to the end, so the loop stops and the error
    // shows up here. A half-read folder gives empty lists, not partial ones.
    if (error) return {};
    std::sort(contents.subdirectories.begin(), contents.subdirectories.end(), lessNoCase);
    std::sort(contents.pictures.begin(), contents.pictures.end(), lessNoCase);
    return contents;
}

ImageFolder::ImageFolder(std::vector<std::string> drives) : drives_(std::move(drives)) {
    // There is at least one drive from here on, which front() here and in driveOf relies on.
    if (drives_.empty()) drives_.push_back("/");
    drive_ = drives_.front();
}

void ImageFolder::setDrives(std::vector<std::string> drives) {
    drives_ = std::move(drives);
    if (drives_.empty()) drives_.push_back("/");
    // When the current drive is gone from the new list, the one holding the shown directory takes
    // its place.
    if (std::find(drives_.begin(), drives_.end(), drive_) == drives_.end())
        drive_ = driveOf(directory_.empty() ? drive_ : directory_);
}

void ImageFolder::selectFile(std::optional<std::size_t> index) {
    selectedFile_ = index && *index < files_.size() ? index : std::nullopt;
}

std::string ImageFolder::selectedFileName() const { return selectedFile_ ? files_[*selectedFile_] : std::string(); }

std::string ImageFolder::driveOf(const std::string& path) const {
    const std::string normal = normalDirectory(path);
    std::string best;
    for (const std::string& drive : drives_) {
        const std::string root = normalDirectory(drive);
        // The character after the root must be a slash, so a drive at /media/a does not claim
        // /media/ab. The root "/" ends in one itself and holds every absolute path.
        const bool holds =
            normal == root || (normal.starts_with(root) && (root.ends_with('/') || normal[root.size()] == '/'));
        // The longest root wins: with drives "/" and "/media/a", the path /media/a/pics belongs to
        // the second.
        if (holds && root.size() >= best.size()) best = drive;
    }
    return best.empty() ? drives_.front() : best;
}

std::optional<std::string_view> ImageFolder::load(const std::string& directory, const std::string& drive) {
    std::error_code error;
    // Read before any member changes, so a failure leaves the drive, lists and selection as they
    // were.
    FolderContents contents = readFolder(directory, error);
    if (error) return driveFailureMessage(error);
    drive_ = drive;
    directory_ = directory;
    directoryEntries_ = openPath(directory);
    // Subfolders sit one level below the open path: /home/pics fills depths 0 to 2, so they get 3.
    const int depth = static_cast<int>(directoryEntries_.size());
    for (std::string& name : contents.subdirectories) {
        // The path must be built before the name is moved into the entry.
        const std::string path = (fs::path(directory) / name).string();
        directoryEntries_.push_back({std::move(name), path, depth, false});
    }
    files_ = std::move(contents.pictures);
    // The old index referred to the previous file list.
    selectedFile_.reset();
    bool found = false;
    // Each drive keeps one directory, the last one loaded, for selectDrive to return to.
    for (auto& [drive, last] : lastDirectoryOnDrive_)
        if (drive == drive_) {
            last = directory_;
            found = true;
        }
    if (!found) lastDirectoryOnDrive_.emplace_back(drive_, directory_);
    return std::nullopt;
}

std::optional<std::string_view> ImageFolder::showStartDirectory(const std::string& directory) {
    const std::string normal = normalDirectory(directory);
    return load(normal, driveOf(normal));
}

std::optional<std::string_view> ImageFolder::selectDrive(const std::string& drive) {
    // A drive not visited yet opens at its own path; a visited one reopens its last directory. The
    // target is a copy, because load rewrites the remembered entry.
    std::string target = normalDirectory(drive);
    for (const auto& [known, last] : lastDirectoryOnDrive_)
        if (known == drive) target = last;
    const auto failure = load(target, drive);
    if (failure) drive_ = drive;  // the box shows the chosen drive; the lists stay where they were
    return failure;
}

std::optional<std::string_view> ImageFolder::selectDirectory(const std::string& directory) {
    const std::string normal = normalDirectory(directory);
    // The drive follows the directory, so entering a folder where another listed drive begins
    // switches to that drive.
    return load(normal, driveOf(normal));
}

}  // namespace quillon
