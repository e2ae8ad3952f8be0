/*
 * Lets the user browse folders for image files and edit a list of images with any columns beside
 * it. Two models drive the widgets: folder_ holds the drives, directories and files, and list_
 * holds the entries and the selected row. Handlers change a model first and then redraw from it,
 * through showFolder or refresh. The start folder is read on a thread when the browser is first
 * shown and handed back through the event loop, so widgets are touched only on their own thread.
 * The flags reading_, hourglass_ and syncing_ keep late results, pointer restores and selection
 * signals in order.
 */
#include "gui/codegen/image_picker_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/desktop/pictures.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

// The mounted volumes' root folders, "/" first; the kernel's own file systems are left out.
std::vector<std::string> mountedDrives() {
    // "/" is put in first and the sort starts after it, so it stays in front. Volumes "/mnt/b",
    // "/" and "/home" give "/", "/home", "/mnt/b"; the search below drops the second "/".
    std::vector<std::string> drives{"/"};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid()) continue;
        const QString root = volume.rootPath();
        if (root.startsWith("/proc") || root.startsWith("/sys") || root.startsWith("/dev") || root.startsWith("/run") ||
            root.startsWith("/snap"))
            continue;
        const std::string path = utf8(root);
        if (std::find(drives.begin(), drives.end(), path) == drives.end()) drives.push_back(path);
    }
    std::sort(drives.begin() + 1, drives.end());
    return drives;
}

QLabel* label(const QString& caption, const char* objectName, QWidget* parent) {
    auto* result = new QLabel(caption, parent);
    result->setObjectName(objectName);
    return result;
}

QToolButton* pictureButton(const char* objectName, const QIcon& icon, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(30, 28);
    button->setToolTip(tip);
    // The button shows only an icon, so the tip also serves as its name for screen readers.
    button->setAccessibleName(tip);
    return button;
}

}  // namespace

ImagePickerGroup::ImagePickerGroup(ImageList& list, Services& services, const ImagePickerOptions& options,
                                   QWidget* window)
    : QObject(window),
      list_(list),
      services_(services),
      startDirectory_(options.startDirectory.empty() ? utf8(QDir::currentPath()) : options.startDirectory),
      readDrives_(options.drives ? options.drives : mountedDrives) {
    // refresh reads column i - 1 of the list for box i, so the boxes and the columns must match in
    // number.
    Q_ASSERT_X(options.columns.size() == list.columnCount(), "ImagePickerGroup", "one list per column");
    makeBrowser(options, window);
    makeLists(options, window);
    makeEditButtons(window);
    connectBrowser();
    // Shows what folder_ knows before anything is read; showStartFolder brings in the real drives
    // later.
    showDrives();
    browser_->installEventFilter(this);  // the start folder is read when the picker is first shown
    refresh();
}

ImagePickerGroup::~ImagePickerGroup() {
    // The thread uses this object to post its result, so it must end before the object does. A
    // result still waiting in the event queue is dropped along with the object.
    if (reader_.joinable()) reader_.join();
    endHourglass();
}

void ImagePickerGroup::makeBrowser(const ImagePickerOptions& options, QWidget* window) {
    // Files on the left with the add button, directories and drives on the right.
    browser_ = new QWidget(window);
    files_ = new QListWidget(browser_);
    files_->setObjectName("File1");
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one row for all of them, which matters in folders with many files.
    files_->setUniformItemSizes(true);
    directories_ = new QListWidget(browser_);
    directories_->setObjectName("Dir1");
    drive_ = new QComboBox(browser_);
    drive_->setObjectName("Drive1");
    // Keeps a long mount path from widening the whole browser: the box asks for room for eight
    // characters whatever it holds.
    drive_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drive_->setMinimumContentsLength(8);
    files_->setMinimumWidth(150);
    directories_->setMinimumWidth(150);
    add_ = new QPushButton(options.addCaption, browser_);
    add_->setObjectName("Command1");
    add_->setAutoDefault(false);

    auto* filesLabel = label(options.filesCaption, options.filesLabelName, browser_);
    filesLabel->setBuddy(files_);
    auto* directoriesLabel = label(options.directoriesCaption, options.directoriesLabelName, browser_);
    directoriesLabel->setBuddy(directories_);

    auto* fileColumn = new QVBoxLayout;
    fileColumn->addWidget(filesLabel);
    fileColumn->addWidget(files_, 1);
    auto* directoryColumn = new QVBoxLayout;
    directoryColumn->addWidget(directoriesLabel);
    directoryColumn->addWidget(directories_, 1);
    directoryColumn->addWidget(drive_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(fileColumn, 1);
    columns->addLayout(directoryColumn, 1);
    auto* browserLayout = new QVBoxLayout(browser_);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    browserLayout->addLayout(columns, 1);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(add_);
    addRow->addStretch();
    browserLayout->addLayout(addRow);
    setTabChain({files_, directories_, drive_, add_});
}

void ImagePickerGroup::makeLists(const ImagePickerOptions& options, QWidget* window) {
    lists_ = new QWidget(window);
    auto* listLayout = new QHBoxLayout(lists_);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(2);
    // Each entry is a caption, a list's object name and its label's object name. The image list
    // comes first, so box 0 shows the images and box i shows column i - 1.
    std::vector<std::pair<QString, std::pair<const char*, const char*>>> shown{
        {options.imageListCaption, {"List1", options.imageListLabelName}}};
    for (const auto& column : options.columns) shown.push_back({column.caption, {column.listName, column.labelName}});
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto* box = new QListWidget(lists_);
        box->setObjectName(shown[i].second.first);
        box->setSelectionMode(QAbstractItemView::SingleSelection);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Side by side, only the last list shows the scroll bar that moves them all.
        const bool single = shown.size() == 1;
        const bool last = i + 1 == shown.size();
        box->setVerticalScrollBarPolicy(single ? Qt::ScrollBarAsNeeded
                                        : last ? Qt::ScrollBarAlwaysOn
                                               : Qt::ScrollBarAlwaysOff);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        auto* caption = label(shown[i].first, shown[i].second.second, lists_);
        caption->setBuddy(box);
        column->addWidget(caption);
        column->addWidget(box, 1);
        // The image list gets three parts of the width and each column two: with two columns that
        // is 3/7, 2/7 and 2/7.
        listLayout->addLayout(column, i == 0 ? 3 : 2);
        listWidgets_.push_back(box);
    }
    // shown_ holds the texts each box displays now, for showEntries to compare with. It needs one
    // entry per box before the first refresh.
    shown_.resize(listWidgets_.size());
    // A second loop, because each box is connected to all the others and they must exist first.
    for (QListWidget* box : listWidgets_) {
        // The selection, not the current row: Tab into a list with nothing selected makes its
        // first row current without selecting it, and must not choose where the next image goes.
        connect(box, &QListWidget::itemSelectionChanged, this, [this, box] {
            const auto selected = box->selectedItems();
            listSelected(selected.isEmpty() ? -1 : box->row(selected.front()));
        });
        connect(box, &QListWidget::itemActivated, this,
                [this, box](QListWidgetItem* item) { emit rowActivated(box->row(item)); });
        // Every scroll bar drives every other one. This does not run in circles, because setValue
        // emits valueChanged only when the value really changes.
        for (QListWidget* other : listWidgets_)
            if (other != box)
                connect(box->verticalScrollBar(), &QScrollBar::valueChanged, other->verticalScrollBar(),
                        &QScrollBar::setValue);
    }
    setTabChain(std::vector<QWidget*>(listWidgets_.begin(), listWidgets_.end()));
}

void ImagePickerGroup::makeEditButtons(QWidget* window) {
    // Left to right: cut, copy, paste, delete.
    buttons_ = new QWidget(window);
    auto* buttonRow = new QHBoxLayout(buttons_);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* cut = pictureButton("SSCommand1", cutIcon(), "Cut", buttons_);
    auto* copy = pictureButton("SSCommand2", copyIcon(), "Copy", buttons_);
    auto* paste = pictureButton("SSCommand3", pasteIcon(), "Paste", buttons_);
    auto* remove = pictureButton("SSCommand4", deleteIcon(), "Delete", buttons_);
    for (QToolButton* button : {cut, copy, paste, remove}) buttonRow->addWidget(button);
    buttonRow->addStretch();

    connect(cut, &QToolButton::clicked, this, [this] {
        list_.cutEntry(services_.clipboard);
        afterEdit();
    });
    // Copying leaves the list as it was, so there is no refresh and no edited signal.
    connect(copy, &QToolButton::clicked, this, [this] { list_.copyEntry(services_.clipboard); });
    connect(paste, &QToolButton::clicked, this, [this] {
        list_.pasteEntry(services_.clipboard);
        afterEdit();
    });
    connect(remove, &QToolButton::clicked, this, [this] {
        list_.deleteEntry();
        afterEdit();
    });
}

void ImagePickerGroup::connectBrowser() {
    connect(add_, &QPushButton::clicked, this, [this] {
        // The file comes from folder_, not from the widget; the selection handler below keeps the
        // two in step.
        list_.addSelectedFile(folder_.selectedFileName());
        afterEdit();
    });
    connect(files_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The activated row is selected in folder_ first, so the name added is that of this row.
        folder_.selectFile(files_->row(item));
        list_.addSelectedFile(folder_.selectedFileName());
        afterEdit();
    });
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto selected = files_->selectedItems();
        folder_.selectFile(selected.isEmpty() ? std::nullopt
                                              : std::optional<std::size_t>(files_->row(selected.front())));
    });
    // activated fires only when the user chooses an item, so showDrives can set the index without
    // starting a drive change.
    connect(drive_, &QComboBox::activated, this, &ImagePickerGroup::chooseDrive);
    connect(directories_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openDirectory(directories_->row(item)); });
}

bool ImagePickerGroup::eventFilter(QObject* watched, QEvent* event) {
    // started_ limits the read to the first show; hiding and showing the browser again keeps the
    // folder reached by then.
    if (watched == browser_ && event->type() == QEvent::Show && !started_) readStartFolder();
    return QObject::eventFilter(watched, event);
}

void ImagePickerGroup::readStartFolder() {
    started_ = true;
    // reading_ means that the start folder is still wanted, hourglass_ that the pointer must still
    // be restored. They are separate because opening another folder ends both while the thread
    // goes on running.
    reading_ = true;
    hourglass_ = true;
    services_.pointer.showHourglass();
    // The thread reads the volumes and the start folder into a folder of its own; the picker
    // waits for it before it goes.
    auto read = std::make_shared<ImageFolder>();
    // The drive reader and the start path are copied into the thread, so it reads none of the
    // picker's members; it uses the picker only as the target of the posted call.
    reader_ = std::thread([this, read, readDrives = readDrives_, start = startDirectory_] {
        *read = ImageFolder(readDrives());
        if (read->showStartDirectory(start)) read->showStartDirectory("/");
        // The queued call runs showStartFolder on the picker's own thread. The shared pointer
        // keeps the folder alive after the thread's function has returned.
        QMetaObject::invokeMethod(
            this, [this, read] { showStartFolder(read); }, Qt::QueuedConnection);
    });
}

void ImagePickerGroup::showStartFolder(const std::shared_ptr<ImageFolder>& read) {
    // Posting the result was the thread's last step, so this wait is short. It also leaves reader_
    // no longer joinable, which the destructor checks.
    reader_.join();
    if (reading_) {
        reading_ = false;
        folder_ = std::move(*read);
        showFolder();
    } else {
        // The author went elsewhere first: that folder stays, with the drives now known.
        folder_.setDrives(read->drives());
        showDrives();
    }
    endHourglass();
    emit startFolderShown();
}

void ImagePickerGroup::leaveStartFolder() {
    reading_ = false;
    endHourglass();
}

void ImagePickerGroup::endHourglass() {
    // Several paths lead here: another folder opened, the result arriving, the picker going. The
    // flag makes sure that one showHourglass is matched by one restore.
    if (!hourglass_) return;
    hourglass_ = false;
    services_.pointer.restore();
}

void ImagePickerGroup::showDrives() {
    QStringList drives, shown;
    for (const std::string& drive : folder_.drives()) drives.append(qs(drive));
    for (int i = 0; i < drive_->count(); ++i) shown.append(drive_->itemText(i));
    // Refilling the box would otherwise send its index signals as if the choice had changed.
    const QSignalBlocker quiet(drive_);
    if (shown != drives) {
        drive_->clear();
        drive_->addItems(drives);
    }
    // A drive that is not in the box gives -1, which leaves the box without a choice.
    drive_->setCurrentIndex(drive_->findText(qs(folder_.drive())));
}

void ImagePickerGroup::showFolder() {
    showDrives();
    directories_->clear();
    const QIcon open = directories_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = directories_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    int current = 0;
    for (const DirectoryEntry& entry : folder_.directoryEntries()) {
        // Three spaces per level show the tree: an entry of depth 2 is indented by six. The open
        // entries lie along the path, and the last one becomes the current row.
        auto* item = new QListWidgetItem(entry.open ? open : closed,
                                         QString(entry.depth * 3, QChar(' ')) + qs(entry.name), directories_);
        item->setToolTip(qs(entry.path));
        if (entry.open) current = directories_->row(item);
    }
    directories_->setCurrentRow(current);
    files_->clear();
    // One insertion for the whole folder, not one per file.
    QStringList names;
    names.reserve(static_cast<qsizetype>(folder_.files().size()));
    for (const std::string& name : folder_.files()) names.append(qs(name));
    files_->addItems(names);
    // No file is chosen in a newly shown folder, so the add button does not start out on its first
    // file.
    files_->setCurrentRow(-1);
    files_->clearSelection();
}

void ImagePickerGroup::chooseDrive(int index) {
    if (index < 0 || index >= static_cast<int>(folder_.drives().size())) return;
    // On failure leaveStartFolder is not called, so a start folder still being read will be shown
    // when it arrives.
    if (const auto failure = folder_.selectDrive(folder_.drives()[static_cast<std::size_t>(index)])) {
        QApplication::beep();
        services_.messages.show(*failure);
        drive_->setCurrentIndex(index);  // the box keeps the chosen drive; the lists stay
        return;
    }
    leaveStartFolder();
    showFolder();
}

void ImagePickerGroup::openDirectory(int index) {
    if (index < 0 || index >= static_cast<int>(folder_.directoryEntries().size())) return;
    // A copy, not a reference into the entries, because selectDirectory works on the same folder_
    // that holds them.
    const std::string path = folder_.directoryEntries()[static_cast<std::size_t>(index)].path;
    if (const auto failure = folder_.selectDirectory(path)) {
        QApplication::beep();
        services_.messages.show(*failure);
        return;
    }
    leaveStartFolder();
    showFolder();
}

void ImagePickerGroup::afterEdit() {
    // The boxes are brought up to date before the signal: keepRowsInSight answers it by scrolling
    // to the added row, which must already be there.
    refresh();
    emit edited();
}

void ImagePickerGroup::listSelected(int row) {
    // refresh sets the current rows, and that fires the same selection signal as a click. Without
    // this check it would call refresh again from inside itself.
    if (syncing_) return;
    list_.select(row < 0 ? std::nullopt : std::optional<std::size_t>(row));
    refresh();
    emit edited();
}

void ImagePickerGroup::refresh() {
    syncing_ = true;
    // Changing rows can move the scroll bars, so the position is taken first and put back once all
    // boxes hold their new rows.
    const int scroll = listWidgets_.front()->verticalScrollBar()->value();
    for (std::size_t i = 0; i < listWidgets_.size(); ++i) {
        showEntries(i, i == 0 ? list_.images() : list_.column(i - 1));
        QListWidget* box = listWidgets_[i];
        const auto selected = list_.selected();
        box->setCurrentRow(selected ? static_cast<int>(*selected) : -1);
        // The model has no selected row, so nothing may stay highlighted either.
        if (!selected) box->clearSelection();
    }
    for (QListWidget* box : listWidgets_) box->verticalScrollBar()->setValue(scroll);
    // Runs after the position is restored, so the view moves only as far as the selected row
    // needs. The other boxes follow through their connected scroll bars.
    if (const auto selected = list_.selected())
        listWidgets_.front()->scrollToItem(listWidgets_.front()->item(static_cast<int>(*selected)));
    syncing_ = false;
}

// Going from a, b, c to a, x, b, c gives start 1 and end 2, so removed is 0 and added is 1: one
// insertion at row 1.
void ImagePickerGroup::showEntries(std::size_t index, const std::vector<std::string>& entries) {
    // Only the rows between the unchanged start and the unchanged end are replaced: an add, paste,
    // cut or delete touches one row however long the list is.
    QListWidget* box = listWidgets_[index];
    std::vector<std::string>& shown = shown_[index];
    const std::size_t shorter = std::min(shown.size(), entries.size());
    std::size_t start = 0;
    while (start < shorter && shown[start] == entries[start]) ++start;
    // The end may not run into the start already matched. From a, a to a, start is 1 and end stays
    // 0, so one row is removed; counting the same a twice would make added wrap below zero.
    std::size_t end = 0;
    while (end < shorter - start && shown[shown.size() - 1 - end] == entries[entries.size() - 1 - end]) ++end;
    const std::size_t removed = shown.size() - start - end;
    const std::size_t added = entries.size() - start - end;
    // Rows that have both an old and a new text keep their item and only change its text; the rest
    // are removed or inserted after them.
    const std::size_t changed = std::min(removed, added);
    for (std::size_t row = start; row < start + changed; ++row)
        box->item(static_cast<int>(row))->setText(qs(entries[row]));
    // takeItem hands over ownership, hence the delete. The row number stays the same because the
    // rows below move up each time.
    for (std::size_t n = changed; n < removed; ++n) delete box->takeItem(static_cast<int>(start + changed));
    for (std::size_t row = start + changed; row < start + added; ++row)
        box->insertItem(static_cast<int>(row), qs(entries[row]));
    // The record is changed just as the box was. It must end up equal to entries, or the next
    // comparison would edit the wrong rows.
    shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(start),
                shown.begin() + static_cast<std::ptrdiff_t>(start + removed));
    shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(start),
                 entries.begin() + static_cast<std::ptrdiff_t>(start),
                 entries.begin() + static_cast<std::ptrdiff_t>(start + added));
}

}  // namespace quillon::gui
