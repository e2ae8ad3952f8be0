/*
 * Carries out the shell's message boxes, file and colour dialogs, clipboard, settings, program
 * launching and busy cursor with Qt. Text crosses the border through qs on the way in and utf8 on
 * the way out. The dialogs run modally and write their result into the caller's DialogObject only
 * when accepted, so a cancelled dialog leaves it as it was. For files, a filter string becomes a
 * Qt filter list whose order must match the string's pairs, because the chosen place goes back to
 * the caller as a 1-based number.
 */
#include "gui/shell/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>

#include <cerrno>
#include <system_error>

#include "core/text/text.h"

namespace quillon::gui {

namespace {

// A modal window is preferred, so a box raised from within a dialog belongs to that dialog and not
// to the window beneath it. With no active window the result is null and the new dialog has no
// parent.
QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// "*.gif" -> "*.[gG][iI][fF]"; "*.*" -> "*" (every file, with or without an extension).
QString caseFreePattern(const QString& pattern) {
    if (pattern == "*.*") return "*";
    QString result;
    for (const QChar c : pattern) {
        // Only letters that have two cases become a bracket pair; digits, dots and stars pass
        // through, so "*.mp3" gives "*.[mM][pP]3".
        if (c.isLetter() && c.toLower() != c.toUpper()) result += QString("[%1%2]").arg(c.toLower()).arg(c.toUpper());
        else result += c;
    }
    return result;
}

// The 0-based place of a filter the dialog reports, which it gives without its patterns while it
// hides them; -1 when none matches.
int filterIndex(const QStringList& filters, const QString& reported) {
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString& filter = filters[i];
        // "Images (*.[gG][iI][fF])" matches both in full and as "Images". A filter without " (" is
        // compared whole, since left(-1) returns the entire string. Of two filters with the same
        // description the first wins.
        if (filter == reported || filter.left(filter.lastIndexOf(" (")) == reported) return static_cast<int>(i);
    }
    return -1;
}

// While the "Programs" filter is chosen, a file dialog lists folders and the files the user may
// run, whatever their names.
class ProgramsOnly : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setActive(bool active) {
        if (active == active_) return;
        active_ = active;
        invalidateFilter();
    }

protected:
    // Without the active filter, or over a source model that is not a QFileSystemModel, rows pass
    // unfiltered. Folders are kept while it is active so that the user can still walk to a program
    // elsewhere.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!active_ || !files) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }

private:
    bool active_ = false;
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
    // Closing the box or pressing Escape counts as Cancel, which the default branch returns.
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

// Reads "description|patterns" pairs: "Images (*.gif)|*.gif;*.jpg" becomes "Images (*.[gG][iI][fF]
// *.[jJ][pP][gG])". One filter comes out per pair, which keeps list places and the caller's
// filterIndex in step.
QStringList QtDialogService::nameFilters(const std::string& filter) {
    const QStringList parts = qs(filter).split('|');
    QStringList filters;
    // Stopping at i + 1 drops a last description that has no patterns; an empty string splits into
    // one part and so gives no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // A pattern list at the end of the description is cut off, as the real patterns are
        // appended below.
        description.remove(QRegularExpression(R"(\s*\([^()]*\)\s*$)"));
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << caseFreePattern(pattern.trimmed());
        // Only a lone "*.exe", in either case, turns into the programs filter, and its own
        // description is then dropped; "*.exe;*.com" stays an ordinary filter.
        if (parts[i + 1].trimmed().compare("*.exe", Qt::CaseInsensitive) == 0) filters << ProgramsFilter;
        else filters << QString("%1 (%2)").arg(description, patterns.join(' '));
    }
    return filters;
}

bool QtDialogService::showFile(DialogObject& dialog, bool save) {
    QFileDialog fileDialog(dialogParent(), qs(dialog.title));
    fileDialog.setObjectName("QuillonFileDialog");
    // Set before the proxy model below, which works only with the dialog Qt draws itself.
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    fileDialog.setOption(QFileDialog::HideNameFilterDetails);
    fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fileDialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(dialog.filter);
    ProgramsOnly* programsOnly = nullptr;
    if (filters.contains(ProgramsFilter)) {
        // The dialog owns the proxy, so both go when this function returns.
        programsOnly = new ProgramsOnly(&fileDialog);
        fileDialog.setProxyModel(programsOnly);
        // Compares places rather than texts because the reported filter may lack its patterns. An
        // unknown filter gives -1, which never equals the place found here, so the proxy is
        // switched off.
        QObject::connect(&fileDialog, &QFileDialog::filterSelected, programsOnly,
                         [programsOnly, filters](const QString& chosen) {
                             programsOnly->setActive(filterIndex(filters, chosen) == filters.indexOf(ProgramsFilter));
                         });
    }
    if (!filters.isEmpty()) {
        fileDialog.setNameFilters(filters);
        // DialogObject counts filters from 1: 2 selects filters[1]. Zero or a number past the end
        // leaves the dialog's own first choice.
        const int index = dialog.filterIndex - 1;
        if (index >= 0 && index < filters.size()) fileDialog.selectNameFilter(filters[index]);
        // filterSelected follows the user's choice, not selectNameFilter, so the starting state is
        // set by hand.
        if (programsOnly)
            programsOnly->setActive(filterIndex(filters, fileDialog.selectedNameFilter()) ==
                                    filters.indexOf(ProgramsFilter));
    }
    if (!dialog.fileName.empty()) {
        const QFileInfo last(qs(dialog.fileName));
        // If the remembered folder is gone, the dialog keeps its default folder but still offers
        // the file name.
        if (last.dir().exists()) fileDialog.setDirectory(last.dir());
        fileDialog.selectFile(last.fileName());
    }
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return false;
    dialog.fileName = utf8(QDir::toNativeSeparators(fileDialog.selectedFiles().first()));
    const int chosenFilter = filterIndex(filters, fileDialog.selectedNameFilter());
    if (chosenFilter >= 0) dialog.filterIndex = chosenFilter + 1;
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
    if (colorDialog.exec() != QDialog::Accepted) return false;
    const QColor chosen = colorDialog.selectedColor();
    dialog.color = Rgb{chosen.red(), chosen.green(), chosen.blue()}.packed();
    return true;
}

void QtClipboard::clear() { QApplication::clipboard()->clear(); }

void QtClipboard::setText(std::string_view text) { QApplication::clipboard()->setText(qs(text)); }

std::optional<std::string> QtClipboard::text() const {
    // No text on the clipboard gives nullopt, which differs from text that is present but empty.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return utf8(data->text());
}

// The fallback serves only a key that is not stored; a stored empty value comes back empty.
// Organisation, application and group must match those in write, or the value is not found.
std::string QtSettingsStore::read(std::string_view section, std::string_view key, std::string_view fallback) const {
    QSettings settings("Quillon", "Quillon");
    settings.beginGroup(qs(section));
    return utf8(settings.value(qs(key), qs(fallback)).toString());
}

void QtSettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
    QSettings settings("Quillon", "Quillon");
    settings.beginGroup(qs(section));
    settings.setValue(qs(key), qs(value));
}

LaunchResult QtLauncher::launch(const std::string& program, const std::vector<std::string>& arguments) {
    // The common reasons are told in the system's own words before trying; a bare name is looked
    // up on the search path, as starting it would.
    QString path = qs(program);
    // Only a name without a separator is searched for; an empty one skips the search and ends as
    // ENOENT below.
    if (!path.isEmpty() && !path.contains(QDir::separator()) && !path.contains('/')) {
        const QString found = QStandardPaths::findExecutable(path);
        if (!found.isEmpty()) path = found;
    }
    const QFileInfo info(path);
    const auto systemReason = [](int error) { return LaunchResult::failure(std::generic_category().message(error)); };
    if (path.isEmpty() || !info.exists()) return systemReason(ENOENT);
    // Asked before the execute check, because folders usually carry the execute permission and
    // would pass it.
    if (info.isDir()) return systemReason(EISDIR);
    if (!info.isExecutable()) return systemReason(EACCES);

    QStringList list;
    for (const auto& argument : arguments) list << qs(argument);
    QProcess process;
    process.setProgram(path);
    process.setArguments(list);
    // The program runs on independently of this one, so success means only that it started; its
    // exit code is not seen.
    if (process.startDetached()) return {};
    const QString reason = process.errorString();
    return LaunchResult::failure(reason.isEmpty() ? "The program did not start" : utf8(reason));
}

// Qt stacks override cursors, so each call needs one matching restore before the normal pointer
// returns.
void QtMousePointer::showHourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtMousePointer::restore() { QApplication::restoreOverrideCursor(); }

// The program's own folder is used while it is writable; otherwise the user's application data
// folder is, created on demand.
QString programDirectory() {
    const QString beside = QCoreApplication::applicationDirPath();
    const QFileInfo info(beside);
    if (info.isDir() && info.isWritable()) return QDir::toNativeSeparators(beside);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return QDir::toNativeSeparators(data);
}

}  // namespace quillon::gui
