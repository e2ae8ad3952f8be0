/*
 * Carries out the core's message, dialog, clipboard, settings, launch and pointer requests with
 * Qt, turning UTF-8 text into QString on the way in and back on the way out. The file dialog is
 * the most involved: showFile parses the filter text into entries, a proxy model lists files by
 * the chosen entry, and the choice goes back into the DialogObject once the dialog is accepted.
 * The settings and clipboard classes keep no state here, as each call goes to QSettings or the
 * application's clipboard.
 */
#include "gui/desktop/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <system_error>

#include "core/desktop/file_dialog.h"
#include "core/text/text.h"

namespace quillon::gui {

namespace {

// An open modal dialog comes before the active window, so a box raised from it lies over it and
// blocks it. With neither, the result is null and the box has no parent.
QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// Lists what the chosen filter entry lists, by the program's own rule (any letter case, "*.*" for
// every file, the programs entry for the files the user may run). The file system model below it
// keeps every file and only marks those that miss Qt's reading of the patterns: they are enabled
// again here when the entry lists them.
class FilterEntryFiles : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Only the entry's address is kept; the vector holding it stays with showFile. The source
    // model does not change with the entry, so invalidateFilter is what makes the rows be tested
    // again.
    void setEntry(const FileFilterEntry* entry) {
        entry_ = entry;
        invalidateFilter();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags flags = QSortFilterProxyModel::flags(index);
        if (index.isValid()) flags |= Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return flags;
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!entry_ || !files) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Directories pass whatever the entry says, so the author can still walk to other folders.
        // A file is judged by its name and by whether the user may run it.
        return info.isDir() || filterListsFile(*entry_, utf8(info.fileName()), info.isExecutable());
    }

private:
    const FileFilterEntry* entry_ = nullptr;
};

// Keeps the remembered file name selected in a file dialog's name box until the author acts in the
// box, so that what the author types replaces it. The dialog writes the name again as its folder
// loads and its list selects the file, which leaves the caret after the name.
class KeepNameSelected : public QObject {
public:
    // The box is the parent and deletes this object with itself. textEdited comes from the
    // author's editing and not from setText, which tells typing apart from the dialog's own
    // writing of the name.
    explicit KeepNameSelected(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::selectionChanged, this, &KeepNameSelected::reselect);
        connect(box, &QLineEdit::cursorPositionChanged, this, &KeepNameSelected::reselect);
        connect(box, &QLineEdit::textEdited, this, [this] { touched_ = true; });
        reselect();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // The press is only noted here; the base class lets it through, so the box still handles
        // it.
        case QEvent::KeyPress: touched_ = true; break;
        case QEvent::FocusIn:
        case QEvent::Show: reselect(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Selecting waits for the event loop's next turn, when the dialog has finished the change that
    // raised the signal, and pending_ folds a burst of signals into one turn. selectAll raises the
    // same signals again; the turn after it finds the whole text selected and does nothing, which
    // ends the cycle.
    void reselect() {
        if (touched_ || pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            if (!touched_ && box_->selectedText() != box_->text()) box_->selectAll();
        });
    }

    QLineEdit* box_;
    bool touched_ = false;
    bool pending_ = false;
};

}  // namespace

void QtMessageBox::show(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, qs(ApplicationTitle), qs(text), QMessageBox::Ok, dialogParent());
    box.setObjectName("QuillonMessage");
    box.exec();
}

Answer QtMessageBox::ask(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, dialogParent());
    box.setObjectName("QuillonQuestion");
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Escape and the close box land here too, since Qt treats them as the Cancel button.
    default: return Answer::Cancel;
    }
}

namespace {

// The order of the entries is kept, because showFile finds an entry by its caption's position.
QStringList captionsOf(const std::vector<FileFilterEntry>& entries) {
    QStringList captions;
    for (const FileFilterEntry& entry : entries) captions << qs(entry.caption);
    return captions;
}

}  // namespace

QStringList QtDialogService::nameFilters(const std::string& filter) { return captionsOf(fileFilterEntries(filter)); }

bool QtDialogService::showFile(DialogObject& dialog, bool save) {
    QFileDialog fileDialog(dialogParent(), qs(dialog.title));
    fileDialog.setObjectName("QuillonFileDialog");
    // The proxy model and the findChild lookups below need Qt's own dialog; a native one has no
    // such model or name box to reach.
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fileDialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (auto* files = fileDialog.findChild<QFileSystemModel*>()) files->setNameFilterDisables(true);
    auto* listed = new FilterEntryFiles(&fileDialog);
    fileDialog.setProxyModel(listed);

    const std::vector<FileFilterEntry> entries = fileFilterEntries(dialog.filter);
    const QStringList captions = captionsOf(entries);
    // Captions and entries run in step, so a caption's index finds its rule. A caption not in the
    // list gives a null entry, which lists every file and clears the suffix. When saving, the
    // suffix follows the entry, so a name typed without an extension gets the one that fits.
    const auto useEntry = [&fileDialog, listed, &entries, captions, save](const QString& caption) {
        const qsizetype index = captions.indexOf(caption);
        const FileFilterEntry* entry = index >= 0 ? &entries[static_cast<std::size_t>(index)] : nullptr;
        listed->setEntry(entry);
        if (save) fileDialog.setDefaultSuffix(entry ? qs(defaultExtension(*entry)) : QString());
    };
    QObject::connect(&fileDialog, &QFileDialog::filterSelected, listed, useEntry);
    if (!captions.isEmpty()) {
        fileDialog.setNameFilters(captions);
        // filterIndex counts from 1: a 2 selects captions[1], while 0 or a number past the end
        // leaves the first entry selected.
        const int index = dialog.filterIndex - 1;
        if (index >= 0 && index < captions.size()) fileDialog.selectNameFilter(captions[index]);
        // Selecting a filter from code does not emit filterSelected, so the first entry has to be
        // applied by hand.
        useEntry(fileDialog.selectedNameFilter());
    }

    const FileDialogStart start = fileDialogStart(dialog);
    // A remembered folder that is gone or is no directory is passed over, and the dialog opens
    // where Qt would start it.
    if (!start.folder.empty() && QFileInfo(qs(start.folder)).isDir()) fileDialog.setDirectory(qs(start.folder));
    if (!start.name.empty()) {
        fileDialog.selectFile(qs(start.name));
        if (auto* name = fileDialog.findChild<QLineEdit*>("fileNameEdit")) new KeepNameSelected(name);
    }
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return false;
    rememberChosenFile(dialog, utf8(QDir::toNativeSeparators(fileDialog.selectedFiles().first())));
    const qsizetype chosenFilter = captions.indexOf(fileDialog.selectedNameFilter());
    // Back to counting from 1: the third caption has index 2 and is stored as 3, which the next
    // showing turns into 2 again.
    if (chosenFilter >= 0) dialog.filterIndex = static_cast<int>(chosenFilter) + 1;
    return true;
}

bool QtDialogService::showOpen(DialogObject& dialog) { return showFile(dialog, false); }
bool QtDialogService::showSave(DialogObject& dialog) { return showFile(dialog, true); }

bool QtDialogService::showColor(DialogObject& dialog) {
    const Rgb last = Rgb::fromPacked(dialog.color);
    const QColor remembered(last.red, last.green, last.blue);
    QColorDialog colorDialog(remembered, dialogParent());
    colorDialog.setObjectName("QuillonColorDialog");
    colorDialog.setOption(QColorDialog::DontUseNativeDialog);
    // On cancel the packed colour stays as it was.
    if (colorDialog.exec() != QDialog::Accepted) return false;
    const QColor chosen = colorDialog.selectedColor();
    dialog.color = Rgb{chosen.red(), chosen.green(), chosen.blue()}.packed();
    return true;
}

void QtClipboard::clear() { QApplication::clipboard()->clear(); }

void QtClipboard::setText(std::string_view text) { QApplication::clipboard()->setText(qs(text)); }

// No value means that the clipboard holds no text, which a caller can tell apart from text that is
// empty.
std::optional<std::string> QtClipboard::text() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return utf8(data->text());
}

// The fallback stands in for a missing key only; a key stored with empty text reads back empty.
std::string QtSettingsStore::read(std::string_view section, std::string_view key, std::string_view fallback) const {
    QSettings settings("Quillon", "Quillon");
    settings.beginGroup(qs(section));
    return utf8(settings.value(qs(key), qs(fallback)).toString());
}

// QSettings objects for the same store share their values within the process, so a later read sees
// this value even before it reaches the disk.
void QtSettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
    QSettings settings("Quillon", "Quillon");
    settings.beginGroup(qs(section));
    settings.setValue(qs(key), qs(value));
}

Result<> QtLauncher::launch(const std::string& program, const std::vector<std::string>& arguments) {
    // The common reasons are told in the system's own words before trying; a bare name is looked
    // up on the search path, as starting it would.
    QString path = qs(program);
    if (!path.isEmpty() && !path.contains(QDir::separator()) && !path.contains('/')) {
        const QString found = QStandardPaths::findExecutable(path);
        if (!found.isEmpty()) path = found;
    }
    const QFileInfo info(path);
    const auto systemReason = [](int error) { return fail(std::generic_category().message(error)); };
    if (path.isEmpty() || !info.exists()) return systemReason(ENOENT);
    // A directory needs its own test, as its execute permission, which allows entering it, would
    // let it pass the next one.
    if (info.isDir()) return systemReason(EISDIR);
    if (!info.isExecutable()) return systemReason(EACCES);

    QStringList list;
    for (const auto& argument : arguments) list << qs(argument);
    QProcess process;
    process.setProgram(path);
    process.setArguments(list);
    // The program runs on after `process` is destroyed. Arguments go over as a list, so one with
    // spaces stays one argument.
    if (process.startDetached()) return {};
    const QString reason = process.errorString();
    return fail(reason.isEmpty() ? "The program did not start" : utf8(reason));
}

// Override cursors stack, so each showHourglass needs its own restore: after two shows and one
// restore the hourglass is still up.
void QtMousePointer::showHourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtMousePointer::restore() { QApplication::restoreOverrideCursor(); }

// Needs the application object to exist, since applicationDirPath takes the folder from it.
QString programDirectory() {
    const QString beside = QCoreApplication::applicationDirPath();
    const QFileInfo info(beside);
    if (info.isDir() && info.isWritable()) return QDir::toNativeSeparators(beside);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The data folder may not exist on a first run; mkpath makes it with its parents and leaves an
    // existing one alone.
    QDir().mkpath(data);
    return QDir::toNativeSeparators(data);
}

}  // namespace quillon::gui
