// Small pieces every window shares: the "Select" colour label, the value beside a slider, the
// tooltip of a cut-off list entry, the help picture button, and the reading and writing of field
// texts.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/codegen/color_picker.h"
#include "core/shell/shell.h"

class QAbstractItemView;
class QSlider;

namespace quillon::gui {

// A bordered, centred "Select" label that becomes a swatch of the colour picked with it. It takes
// the focus with Tab and is clicked with Space or Enter, as a button is.
class SelectLabel : public QLabel {
    Q_OBJECT
public:
    explicit SelectLabel(const QString& objectName, QWidget* parent = nullptr);
    // The label's Click: picks a colour with the dialog object, becomes its swatch, and returns the
    // colour text that the field beside it receives.
    QString pick(DialogObject& dialog, DialogService& dialogs);
    void showSwatch(const PickedColor& color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The focus rectangle inside the border while the label has the focus.
    void paintEvent(QPaintEvent* event) override;
};

// A label beside the slider that shows its value as a whole number: it follows the slider's moves
// and range changes and shows and hides with it. Named after the slider with "Value" after it;
// the caller lays it out.
QLabel* makeSliderValue(QSlider* slider);

// An entry of the view that its column's width cuts off shows its whole text as a tooltip.
void showCutOffTextAsToolTip(QAbstractItemView* view);

// The small square help button: sends F1 to its window.
QToolButton* makeHelpButton(QWidget* window, const QString& objectName = "SSCommand1");

// Multi-line boxes hold "\n"; the code and the settings use CR LF.
std::string fieldText(const QPlainTextEdit* box);
// The box's text exactly as it holds it, lines joined by "\n".
QString boxText(const QPlainTextEdit* box);
void setFieldText(QPlainTextEdit* box, const std::string& text);
std::string fieldText(const QLineEdit* field);
std::string fieldText(const QComboBox* field);

// A CR LF text as a box holds it (lines joined by "\n"), and back; each in one pass over the text.
QString toBoxText(std::string_view text);
std::string fromBoxText(QStringView text);

// A line edit, combo box, label or button named with its control name.
template <class Widget>
Widget* named(Widget* widget, const char* objectName) {
    widget->setObjectName(objectName);
    return widget;
}

// Tab moves through the widgets in the order given; a pair with a missing (null) widget is left out.
void setTabChain(std::span<QWidget* const> widgets);
inline void setTabChain(std::initializer_list<QWidget*> widgets) { setTabChain({widgets.begin(), widgets.size()}); }
// The same for the window's controls of the given object names, for a window whose parts are
// built apart from one another.
void setTabChain(QWidget* window, std::initializer_list<const char*> objectNames);

// Every one-line box of the window (editable lists included) drops the line breaks of pasted or
// dropped text, as a web browser's one-line input does: a line break would reach the code as it
// stands. Typed text never holds one.
void removePastedLineBreaks(QWidget* window);

// An editable combo box with the given items, none selected and an empty text.
QComboBox* makeEditableList(const char* objectName, const QStringList& items, QWidget* parent = nullptr);

}  // namespace quillon::gui
