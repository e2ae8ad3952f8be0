#include "gui/live_view/live_view_attach.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

#include <unistd.h>

#include "core/shell/shell.h"
#include "gui/desktop/qt_services.h"

namespace quillon::gui {

namespace {

// Moves every item of a vertical box into a new column of its own, stretches kept, so that the
// box can become a row holding that column and the panel.
QVBoxLayout* takeColumn(QBoxLayout* outer) {
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(outer->spacing());
    while (outer->count() > 0) {
        const int stretch = outer->stretch(0);
        QLayoutItem* item = outer->takeAt(0);
        if (QWidget* widget = item->widget()) {
            column->addWidget(widget, stretch, item->alignment());
            delete item;
        } else if (QLayout* layout = item->layout()) {
            column->addLayout(layout, stretch);
        } else {
            column->addItem(item);
            column->setStretch(column->count() - 1, stretch);
        }
    }
    return column;
}

int spacingOf(const QBoxLayout* layout, const QWidget* window) {
    if (layout->spacing() >= 0) return layout->spacing();
    const int style = window->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    return style >= 0 ? style : 6;
}

// Returning to the window from a dialog (image properties, applet properties) may have changed
// what the form holds beyond its fields.
class ReturnWatch : public QObject {
public:
    ReturnWatch(LiveViewPanel* panel, QObject* parent) : QObject(parent), panel_(panel) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) panel_->changed();
        return false;
    }

private:
    LiveViewPanel* panel_;
};

// Every field, list, check box, option button and slider of the form tells the panel of a change.
void watchForm(QWidget* window, LiveViewPanel* panel) {
    const auto changed = [panel] { panel->changed(); };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget == panel || panel->isAncestorOf(widget)) continue;
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            QObject::connect(field, &QLineEdit::textChanged, panel, changed);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QObject::connect(combo, &QComboBox::currentTextChanged, panel, changed);
            QObject::connect(combo, &QComboBox::editTextChanged, panel, changed);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QObject::connect(button, &QAbstractButton::toggled, panel, changed);
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
            QObject::connect(slider, &QAbstractSlider::valueChanged, panel, changed);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            QObject::connect(box, &QPlainTextEdit::textChanged, panel, changed);
        } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
            QObject::connect(rich, &QTextEdit::textChanged, panel, changed);
        } else if (auto* list = qobject_cast<QAbstractItemView*>(widget); list && list->model()) {
            QAbstractItemModel* model = list->model();
            QObject::connect(model, &QAbstractItemModel::rowsInserted, panel, changed);
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, panel, changed);
            QObject::connect(model, &QAbstractItemModel::dataChanged, panel, changed);
            QObject::connect(model, &QAbstractItemModel::modelReset, panel, changed);
            QObject::connect(model, &QAbstractItemModel::layoutChanged, panel, changed);
        }
    }
    window->installEventFilter(new ReturnWatch(panel, panel));
}

// Grows the window by the panel's width, and follows the panel as it folds and unfolds.
void growFor(QWidget* window, LiveViewPanel* panel, int spacing) {
    const QSize form = window->minimumSize();
    const bool fixed = window->minimumSize() == window->maximumSize();
    auto fit = [window, panel, spacing, form, fixed](int before) {
        const int width = form.width() + spacing + panel->minimumWidth();
        // A low form gets room under it, so that the view shows a page, not a strip of one.
        const int height = panel->folded() ? form.height() : qMax(form.height(), LiveViewMinimumHeight);
        if (fixed) {
            window->setFixedSize(width, height);
            return;
        }
        window->setMinimumHeight(height);
        window->setMinimumWidth(width);
        const int grown = before < 0 ? window->width() : window->width() + panel->minimumWidth() - before;
        window->resize(qMax(width, grown), window->height());
    };
    fit(-1);
    auto width = std::make_shared<int>(panel->minimumWidth());
    QObject::connect(panel, &LiveViewPanel::foldChanged, window, [fit, panel, width] {
        fit(*width);
        *width = panel->minimumWidth();
    });
}

// The browser engine refuses to start for the superuser while its sandbox is on, and takes the
// whole program down with it: run as root, the program goes without the live view unless the
// sandbox was switched off on purpose (QTWEBENGINE_DISABLE_SANDBOX).
bool engineCanStart() { return ::geteuid() != 0 || qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") == 1; }

}  // namespace

bool liveViewWanted(Shell& shell) {
    const QVariant allowed = qApp->property("quillonLiveView");
    if (allowed.isValid() && !allowed.toBool()) return false;
    if (!engineCanStart()) return false;
    return LiveViewSettings(shell.services().settings).shown();
}

LiveViewPanel* attachLiveView(QWidget* window, Shell& shell, LiveViewPanel::Source source) {
    auto* outer = qobject_cast<QBoxLayout*>(window->layout());
    if (!outer) return nullptr;
    QVBoxLayout* form = takeColumn(outer);
    // Where the window grows taller than its form, the form keeps its own height at the top.
    form->addStretch();
    outer->setDirection(QBoxLayout::LeftToRight);
    outer->addLayout(form, 1);
    auto* panel = new LiveViewPanel(shell, std::move(source), window);
    outer->addWidget(panel);
    watchForm(window, panel);
    growFor(window, panel, spacingOf(outer, window));
    return panel;
}

LiveViewPanel* attachCodeLiveView(QWidget* window, Shell& shell, QPlainTextEdit* box,
                                  std::function<std::string()> folder) {
    auto* outer = qobject_cast<QBoxLayout*>(window->layout());
    const int index = outer ? outer->indexOf(box) : -1;
    if (index < 0) return nullptr;
    const int stretch = outer->stretch(index);
    delete outer->takeAt(index);

    LiveViewPanel::Source source;
    // Only the first part of the box is read: a long code is never copied whole for the view.
    source.update = [box](LiveViewState& state) {
        std::string code;
        bool more = false;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            if (block != box->document()->begin()) code += "\r\n";
            code += utf8(block.text().left(qsizetype(LiveViewCodeLimit)));
            if (code.size() > LiveViewCodeLimit) {
                more = true;
                break;
            }
        }
        const std::string_view part = liveViewCodePart(code);
        return state.showCode(part, more || part.size() < code.size());
    };
    source.folder = std::move(folder);
    auto* panel = new LiveViewPanel(shell, std::move(source), window);

    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(panel);
    outer->insertLayout(index, row, stretch);
    QObject::connect(box, &QPlainTextEdit::textChanged, panel, [panel] { panel->changed(); });
    growFor(window, panel, spacingOf(row, window));
    return panel;
}

}  // namespace quillon::gui
