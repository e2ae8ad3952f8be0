#include "gui/codegen/image_list_sight.h"

#include <QListWidget>

#include "gui/codegen/image_picker_widget.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

void keepRowsInSight(ImagePickerGroup* picker, const ImageList& list) {
    const QList<QListWidget*> lists = picker->listPart()->findChildren<QListWidget*>();
    for (QListWidget* box : lists) showCutOffTextAsToolTip(box);
    if (lists.isEmpty()) return;
    // Every list is scrolled, not only the image list whose scroll the others follow: a list lays
    // out a new row only when asked, and until then it cannot scroll as far as the row.
    QObject::connect(picker, &ImagePickerGroup::edited, lists.front(), [lists, &list] {
        if (const auto row = list.addedRow())
            for (QListWidget* box : lists) box->scrollToItem(box->item(static_cast<int>(*row)));
    });
}

}  // namespace quillon::gui
