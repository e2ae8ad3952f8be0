#include "gui/desktop/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gui/desktop/qt_services.h"

namespace quillon::gui {

SelectLabel::SelectLabel(const QString& objectName, QWidget* parent) : QLabel("Select", parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(56);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    setToolTip("Pick a colour");
    setFocusPolicy(Qt::StrongFocus);
}

QString SelectLabel::pick(DialogObject& dialog, DialogService& dialogs) {
    const PickedColor picked = pickColor(dialog, dialogs);
    showSwatch(picked);
    return qs(picked.text);
}

void SelectLabel::showSwatch(const PickedColor& color) {
    setText(QString());
    const Rgb rgb = color.rgb();
    setStyleSheet(QString("background-color: rgb(%1,%2,%3);").arg(rgb.red).arg(rgb.green).arg(rgb.blue));
}

void SelectLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void SelectLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if ((event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) break;
        event->accept();
        emit clicked();
        return;
    default: break;
    }
    QLabel::keyPressEvent(event);
}

void SelectLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

namespace {

// Keeps a slider's value label in step with the slider.
class SliderValueFollower : public QObject {
public:
    SliderValueFollower(QSlider* slider, QLabel* label) : QObject(label), slider_(slider), label_(label) {
        slider->installEventFilter(this);
        connect(slider, &QSlider::valueChanged, this, &SliderValueFollower::showValue);
        connect(slider, &QSlider::rangeChanged, this, &SliderValueFollower::showValue);
        showValue();
        label->setVisible(!slider->isHidden());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == slider_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            label_->setVisible(event->type() == QEvent::ShowToParent);
        return QObject::eventFilter(watched, event);
    }

private:
    void showValue() {
        label_->setText(QString::number(slider_->value()));
        // Room for the widest value of the range, so the row does not move as the value changes.
        const QFontMetrics metrics = label_->fontMetrics();
        const int widest = std::max(metrics.horizontalAdvance(QString::number(slider_->minimum())),
                                    metrics.horizontalAdvance(QString::number(slider_->maximum())));
        label_->setMinimumWidth(std::max(label_->minimumWidth(), widest + 4));
    }

    QSlider* slider_;
    QLabel* label_;
};

// Shows the whole text of an entry the view cuts off as the tooltip of the place under the pointer.
class CutOffTextTips : public QObject {
public:
    explicit CutOffTextTips(QAbstractItemView* view) : QObject(view), view_(view), viewport_(view->viewport()) {
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The viewport still sends events while the view is being destroyed around it: the view is
        // only asked once the event is known to be a tooltip of a live viewport.
        if (event->type() != QEvent::ToolTip || watched != viewport_) return QObject::eventFilter(watched, event);
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect place = view_->visualRect(index);
        // The text stands between the entry's focus-frame margins.
        const int margins = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1);
        const int room = std::min(place.right(), viewport_->rect().right()) - place.left() + 1;
        if (index.isValid() && !text.isEmpty() && view_->fontMetrics().horizontalAdvance(text) + margins > room)
            QToolTip::showText(help->globalPos(), text, viewport_, place);
        else QToolTip::hideText();
        return true;
    }

private:
    QAbstractItemView* view_;
    QWidget* viewport_;
};

}  // namespace

QLabel* makeSliderValue(QSlider* slider) {
    auto* label = new QLabel(slider->parentWidget());
    label->setObjectName(slider->objectName() + "Value");
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    new SliderValueFollower(slider, label);
    return label;
}

void showCutOffTextAsToolTip(QAbstractItemView* view) { new CutOffTextTips(view); }

namespace {

QIcon helpIcon() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x1f, 0x5f, 0xbf));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 18, 18);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, "?");
    return QIcon(pixmap);
}

}  // namespace

QToolButton* makeHelpButton(QWidget* window, const QString& objectName) {
    auto* button = new QToolButton(window);
    button->setObjectName(objectName);
    button->setIcon(helpIcon());
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    button->setToolTip("Help (F1)");
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, window, [window] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(window, &press);
    });
    return button;
}

QString toBoxText(std::string_view text) {
    // One pass over the text: every CR that stands before an LF is left out.
    QString box = qs(text);
    QChar* const data = box.data();
    const qsizetype size = box.size();
    qsizetype kept = 0;
    for (qsizetype at = 0; at < size; ++at)
        if (data[at] != u'\r' || at + 1 == size || data[at + 1] != u'\n') data[kept++] = data[at];
    box.truncate(kept);
    return box;
}

std::string fromBoxText(QStringView text) {
    // The UTF-8 bytes, then one pass that writes each line with CR LF after it into a text of
    // exactly the final size.
    const QByteArray bytes = text.toUtf8();
    std::string lines;
    lines.reserve(static_cast<std::size_t>(bytes.size() + text.count(u'\n')));
    const char* from = bytes.constData();
    const char* const end = from + bytes.size();
    while (const auto* lineFeed =
               static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)))) {
        lines.append(from, static_cast<std::size_t>(lineFeed - from));
        lines.append("\r\n", 2);
        from = lineFeed + 1;
    }
    lines.append(from, static_cast<std::size_t>(end - from));
    return lines;
}

QString boxText(const QPlainTextEdit* box) {
    // The raw text keeps what the author typed (toPlainText would turn no-break spaces into
    // spaces); blocks are joined by paragraph separators.
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

std::string fieldText(const QPlainTextEdit* box) { return fromBoxText(boxText(box)); }
void setFieldText(QPlainTextEdit* box, const std::string& text) { box->setPlainText(toBoxText(text)); }
std::string fieldText(const QLineEdit* field) { return utf8(field->text()); }
std::string fieldText(const QComboBox* field) { return utf8(field->currentText()); }

namespace {

// A combo box makes a completer over its list for a line edit that comes without one, a proxy
// model and its connections each time, only for the box to drop it at once. A line edit that
// brings this one is left as it is; the box lets go of it again straight after.
QCompleter* placeholderCompleter() {
    static QPointer<QCompleter> placeholder;
    if (!placeholder) placeholder = new QCompleter(qApp);
    return placeholder;
}

}  // namespace

QComboBox* makeEditableList(const char* objectName, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    // Editable through its own line edit: setEditable would first build the drop-down list of a
    // pick-only box and then drop it; the list is built, for an editable box, when it first opens.
    auto* line = new QLineEdit(box);
    line->setCompleter(placeholderCompleter());
    box->setLineEdit(line);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // the text stays as typed: no inline completion to a list item
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

void setTabChain(std::span<QWidget* const> widgets) {
    for (std::size_t i = 1; i < widgets.size(); ++i)
        if (widgets[i - 1] && widgets[i]) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void setTabChain(QWidget* window, std::initializer_list<const char*> objectNames) {
    std::vector<QWidget*> widgets;
    widgets.reserve(objectNames.size());
    for (const char* name : objectNames) {
        auto* widget = window->findChild<QWidget*>(name);
        Q_ASSERT_X(widget, "setTabChain", "a control of the tab chain is missing");
        widgets.push_back(widget);
    }
    setTabChain(widgets);
}

namespace {

// Takes every text as it is, less its carriage returns and line feeds.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override {
        if (input.contains(u'\r') || input.contains(u'\n')) {
            const qsizetype before = input.left(position).count(u'\r') + input.left(position).count(u'\n');
            input.remove(u'\r');
            input.remove(u'\n');
            position -= static_cast<int>(before);
        }
        return Acceptable;
    }
};

}  // namespace

void removePastedLineBreaks(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (!box->validator()) box->setValidator(new OneLineValidator(box));
}

}  // namespace quillon::gui
