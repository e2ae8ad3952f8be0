// The desktop services of the core, done with Qt.
#pragma once

#include <QString>

#include "core/desktop/services.h"

namespace quillon::gui {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

class QtMessageBox : public MessageBox {
public:
    void show(std::string_view text) override;
    Answer ask(std::string_view title, std::string_view text) override;
};

// Qt's own (non-native) file and colour dialogs, so they behave alike on every desktop.
class QtDialogService : public DialogService {
public:
    bool showOpen(DialogObject& dialog) override;
    bool showSave(DialogObject& dialog) override;
    bool showColor(DialogObject& dialog) override;

    // The filter entries' captions as the filter text writes them ("GIF Files (*.gif)"); the "*.exe"
    // entry is "Programs". Which files each lists is the program's rule, not Qt's reading of them.
    static QStringList nameFilters(const std::string& filter);

private:
    bool showFile(DialogObject& dialog, bool save);
};

class QtClipboard : public Clipboard {
public:
    void clear() override;
    void setText(std::string_view text) override;
    std::optional<std::string> text() const override;
};

// QSettings for organisation and application "Quillon"; the section is the group.
class QtSettingsStore : public SettingsStore {
public:
    std::string read(std::string_view section, std::string_view key, std::string_view fallback) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;
};

// Starts programs detached; one that cannot start is reported with the system's reason.
class QtLauncher : public Launcher {
public:
    Result<> launch(const std::string& program, const std::vector<std::string>& arguments) override;
};

// The application-wide override cursor.
class QtMousePointer : public MousePointer {
public:
    void showHourglass() override;
    void restore() override;
};

// No desktop here speaks DDE: every conversation finds no application, so every browser route
// ends by starting the browser with the page.
class NoDdeBrowserLink : public BrowserLink {
public:
    LinkResult initiate(std::string_view, std::string_view) override { return LinkResult::NoAnswer; }
    LinkResult request(std::string_view, int) override { return LinkResult::Failed; }
    void terminate() override {}
};

// The folder holding the executable when it is writable, else the per-user data folder.
QString programDirectory();

}  // namespace quillon::gui
