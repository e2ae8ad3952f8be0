// The image picker's controls over the core's ImageList and ImageFolder: the drive box, directory
// list and file list with the add button, the image list (with any columns beside it) and the
// four picture buttons that cut, copy, paste and delete. The owning window places the three parts.
//
// The start folder is read once the picker is first shown, on a thread of its own under the
// hourglass, so that a folder of many files neither holds back the opening window nor its input;
// the lists fill when the reading is done. Moving to another drive or directory before then wins.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/codegen/image_picker.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace quillon::gui {

struct ImagePickerOptions {
    struct Column {
        const char* listName;   // "List3"
        const char* labelName;  // "Label21"
        QString caption;        // "Pause"
    };
    QString filesCaption = "GIF or JPEG Files:";
    const char* filesLabelName = "Label1";
    QString directoriesCaption = "Directories:";
    const char* directoriesLabelName = "Label2";
    QString addCaption = "<---  &Add to Image List";
    QString imageListCaption;  // over List1
    const char* imageListLabelName = "Label3";
    std::vector<Column> columns;  // beside List1, left to right
    std::string startDirectory;   // the directory shown first
    // The drive box's entries, the mounted volumes' root folders unless given; asked on the
    // picker's reading thread, since a volume that does not answer may take long.
    std::function<std::vector<std::string>()> drives;
};

class ImagePickerGroup : public QObject {
    Q_OBJECT
public:
    // The controls are made as children of `window`; `list` and `services` outlive them.
    ImagePickerGroup(ImageList& list, Services& services, const ImagePickerOptions& options, QWidget* window);
    // Waits for a reading of the start folder that is still going on.
    ~ImagePickerGroup() override;
    ImagePickerGroup(const ImagePickerGroup&) = delete;
    ImagePickerGroup& operator=(const ImagePickerGroup&) = delete;

    // The labelled drive box, directory list and file list, with the add button under them.
    QWidget* browserPart() const { return browser_; }
    // The image list and its columns side by side, each under its label.
    QWidget* listPart() const { return lists_; }
    // The cut, copy, paste and delete picture buttons in a row.
    QWidget* editButtons() const { return buttons_; }

    const ImageFolder& folder() const { return folder_; }
    // Until the start folder's lists are shown (or the author moved elsewhere first).
    bool startFolderPending() const { return !started_ || reading_; }
    // Shows the list again after the owner changed it.
    void refresh();

signals:
    // The image list or its selection changed through the picker.
    void edited();
    // An entry of the image list or of a column was double-clicked.
    void rowActivated(int row);
    // The start folder was read and its lists are shown.
    void startFolderShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The drive box, directory list and file list with the add button under them.
    void makeBrowser(const ImagePickerOptions& options, QWidget* window);
    // The image list and its columns, scrolling and selecting together.
    void makeLists(const ImagePickerOptions& options, QWidget* window);
    // The cut, copy, paste and delete picture buttons, each doing its edit.
    void makeEditButtons(QWidget* window);
    void connectBrowser();
    void readStartFolder();
    void showStartFolder(const std::shared_ptr<ImageFolder>& read);
    // The author moved to another folder: a reading still going on is not shown.
    void leaveStartFolder();
    // The pointer as it was, if the start folder's reading still showed the hourglass.
    void endHourglass();
    void showFolder();
    void showDrives();
    void chooseDrive(int index);
    void openDirectory(int index);
    void afterEdit();
    void listSelected(int row);
    // Brings list `index` (0 the image list, then the columns) in line with the entries.
    void showEntries(std::size_t index, const std::vector<std::string>& entries);

    ImageList& list_;
    Services& services_;
    ImageFolder folder_;
    QWidget* browser_;
    QWidget* lists_;
    QWidget* buttons_;
    QComboBox* drive_;
    QListWidget* directories_;
    QListWidget* files_;
    QPushButton* add_;
    std::vector<QListWidget*> listWidgets_;        // List1 first, then the columns
    std::vector<std::vector<std::string>> shown_;  // what each of them shows, row by row
    bool syncing_ = false;
    std::string startDirectory_;
    std::function<std::vector<std::string>()> readDrives_;
    bool started_ = false;  // the reading of the start folder began
    bool reading_ = false;  // it goes on, and its folder is still the one to show
    bool hourglass_ = false;
    std::thread reader_;
};

}  // namespace quillon::gui
