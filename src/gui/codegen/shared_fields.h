// Window pieces for the shared choice lists, Browse buttons and number checks.
#pragma once

#include <QStringList>

#include <span>
#include <string_view>

#include "core/codegen/browse.h"
#include "core/desktop/services.h"

class QLineEdit;
class QWidget;

namespace quillon::gui {

// The items of a shared list (ColorList, LoopList, FontList...) for a combo box.
QStringList listItems(std::span<const std::string_view> items);

// The Click of a "&Browse..." button: on a choice the field gets the file's bare, lower-case
// name; on cancel it keeps its text.
void browseInto(QLineEdit* field, std::string_view filter, DialogObject& dialog, DialogService& dialogs,
                RememberFile remember = RememberFile::Keep);

}  // namespace quillon::gui
