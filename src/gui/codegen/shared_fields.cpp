#include "gui/codegen/shared_fields.h"

#include <QLineEdit>

#include "core/codegen/number_check.h"
#include "gui/shell/qt_services.h"

namespace quillon::gui {

QStringList listItems(std::span<const std::string_view> items) {
    QStringList list;
    for (std::string_view item : items) list << qs(item);
    return list;
}

namespace {

// Lives as a child of its field, so the check goes when the window is unloaded.
class NumberCheckWatcher : public QObject {
public:
    NumberCheckWatcher(QLineEdit* field, const NumberCheck& check, MessageBox& messages)
        : QObject(field), runner_(check, messages) {
        connect(field, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            runner_.textChanged(utf8(text), [field] { field->clear(); });
        });
    }

private:
    NumberCheckRunner runner_;
};

}  // namespace

int wireNumberChecks(QWidget* host, WindowId window, MessageBox& messages) {
    int wired = 0;
    for (const NumberCheck* check : numberChecksOf(window)) {
        auto* field = host->findChild<QLineEdit*>(qs(check->field));
        Q_ASSERT_X(field, "wireNumberChecks", "a checked field is missing from its window");
        if (!field) continue;
        new NumberCheckWatcher(field, *check, messages);
        ++wired;
    }
    return wired;
}

void browseInto(QLineEdit* field, std::string_view filter, DialogObject& dialog, DialogService& dialogs,
                RememberFile remember) {
    if (const auto name = browseForFile(filter, dialog, dialogs, remember)) field->setText(qs(*name));
}

}  // namespace quillon::gui
