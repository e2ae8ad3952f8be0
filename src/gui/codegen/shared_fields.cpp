/*
 * Turns the core's UTF-8 item lists into Qt strings and puts a browsed file's name into a line
 * edit, which stays untouched when browseForFile returns nothing.
 */
#include "gui/codegen/shared_fields.h"

#include <QLineEdit>

#include "gui/desktop/qt_services.h"

namespace quillon::gui {

QStringList listItems(std::span<const std::string_view> items) {
    QStringList list;
    for (std::string_view item : items) list << qs(item);
    return list;
}

void browseInto(QLineEdit* field, std::string_view filter, DialogObject& dialog, DialogService& dialogs,
                RememberFile remember) {
    if (const auto name = browseForFile(filter, dialog, dialogs, remember)) field->setText(qs(*name));
}

}  // namespace quillon::gui
