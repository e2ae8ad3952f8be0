/*
 * Reads and writes a window's controls through their object names, so that the field table
 * templates need no knowledge of the widgets. The accessors go through one lookup, which yields
 * null for an unnamed or absent control; reads then give an empty value and writes do nothing.
 * Number checks are attached as child objects of their line edits and run on each text change.
 */
#include "gui/codegen/field_binder.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/codegen/number_check.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

template <class Widget>
Widget* control(const QWidget* window, std::string_view name) {
    // An empty name stands for no control, so it returns before the assertion can fire.
    if (name.empty()) return nullptr;
    auto* found = window->findChild<Widget*>(qs(name));
    Q_ASSERT_X(found, "field binder", "a control of the field table is missing from its window");
    return found;
}

// Lives as a child of its field, so the check goes when the window is unloaded.
class NumberCheckWatcher : public QObject {
public:
    // Each field gets its own runner. When the runner uses the callback to clear a field with text
    // in it, textChanged fires again and the runner is entered a second time with an empty text.
    NumberCheckWatcher(QLineEdit* field, const NumberRule& rule, MessageBox& messages)
        : QObject(field), runner_(rule, messages) {
        connect(field, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { runner_.textChanged(utf8(text), [field] { field->clear(); }); });
    }

private:
    NumberCheckRunner runner_;
};

}  // namespace

std::string controlText(const QWidget* window, std::string_view name) {
    QWidget* widget = control<QWidget>(window, name);
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return fieldText(line);
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) return fieldText(box);
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) return fieldText(list);
    return {};
}

void setControlText(QWidget* window, std::string_view name, const std::string& text) {
    QWidget* widget = control<QWidget>(window, name);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(qs(text));
    else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) setFieldText(box, text);
    else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // A pick-only list can show only its own items: findText gives -1 for a text it lacks, and
        // that leaves nothing chosen.
        if (list->isEditable()) list->setEditText(qs(text));
        else list->setCurrentIndex(list->findText(qs(text)));
    }
}

bool controlChecked(const QWidget* window, std::string_view name) {
    const auto* button = control<QAbstractButton>(window, name);
    return button && button->isChecked();
}

void setControlChecked(QWidget* window, std::string_view name, bool checked) {
    if (auto* button = control<QAbstractButton>(window, name)) button->setChecked(checked);
}

// The first checked option in table order wins.
std::string chosenOption(const QWidget* window, std::span<const FieldChoice> options) {
    for (const FieldChoice& option : options)
        if (controlChecked(window, option.control)) return std::string(option.value);
    return {};
}

void chooseOption(QWidget* window, std::span<const FieldChoice> options, std::string_view value) {
    for (const FieldChoice& option : options) {
        auto* button = control<QAbstractButton>(window, option.control);
        if (!button) continue;
        // Exclusive buttons cannot all be off unless exclusivity is lifted for the change.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        // A value that matches no option turns them all off: with values "a" and "b", showing "c"
        // leaves both unchecked, and chosenOption then returns "".
        button->setChecked(option.value == value);
        button->setAutoExclusive(exclusive);
    }
}

int sliderValue(const QWidget* window, std::string_view name) {
    const auto* slider = control<QAbstractSlider>(window, name);
    return slider ? slider->value() : 0;
}

// The slider itself limits the value to its range, so reading it back may give a different number.
void setSliderValue(QWidget* window, std::string_view name, int value) {
    if (auto* slider = control<QAbstractSlider>(window, name)) slider->setValue(value);
}

std::vector<std::string> listTexts(const QWidget* window, std::string_view name) {
    std::vector<std::string> texts;
    if (const auto* list = control<QListWidget>(window, name))
        for (int row = 0; row < list->count(); ++row) texts.push_back(utf8(list->item(row)->text()));
    return texts;
}

void setListTexts(QWidget* window, std::string_view name, const std::vector<std::string>& texts) {
    auto* list = control<QListWidget>(window, name);
    if (!list) return;
    // Emptied first, so that showing a record twice replaces the rows instead of doubling them.
    list->clear();
    for (const std::string& text : texts) list->addItem(qs(text));
}

void wireNumberCheck(QWidget* window, std::string_view name, const NumberRule& rule, MessageBox& messages) {
    // Not a leak: the watcher's constructor makes the field its parent.
    if (auto* field = control<QLineEdit>(window, name)) new NumberCheckWatcher(field, rule, messages);
}

}  // namespace quillon::gui
