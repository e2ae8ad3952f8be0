/*
 * Connects a "Select" label's click to the pick of a colour and, where there is a box, writes the
 * result into it. The lambdas hold the dialog and the service by reference, so both must outlive
 * the connection, which ends when the label or the box is destroyed.
 */
#include "gui/codegen/color_field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include "gui/desktop/widgets.h"

namespace quillon::gui {

void wireColorSelect(SelectLabel* select, QLineEdit* box, DialogObject& dialog, DialogService& dialogs) {
    QObject::connect(select, &SelectLabel::clicked, box,
                     [select, box, &dialog, &dialogs] { box->setText(select->pick(dialog, dialogs)); });
}

void wireColorSelect(SelectLabel* select, QComboBox* box, DialogObject& dialog, DialogService& dialogs) {
    // setEditText works only on an editable combo box; the colour need not be in its list.
    QObject::connect(select, &SelectLabel::clicked, box,
                     [select, box, &dialog, &dialogs] { box->setEditText(select->pick(dialog, dialogs)); });
}

void wireColorSelect(SelectLabel* select, DialogObject& dialog, DialogService& dialogs) {
    QObject::connect(select, &SelectLabel::clicked, select,
                     [select, &dialog, &dialogs] { select->pick(dialog, dialogs); });
}

QHBoxLayout* colorRow(QWidget* box, SelectLabel* select) {
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(select);
    return row;
}

}  // namespace quillon::gui
