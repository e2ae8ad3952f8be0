/*
 * Builds the password form and reshapes it when one of the two schemes is chosen. The option
 * buttons lead to showScheme, which takes the current settings and shows what passwordFormView
 * returns for their scheme; onDone takes the settings again and hands them to the shell. The
 * window has one fixed size, measured in the constructor over all the examples, so a choice never
 * resizes it. WrappingOption measures and paints its own caption, since a plain radio button does
 * not wrap text.
 */
#include "gui/scripts/password_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "gui/codegen/field_binder.h"
#include "gui/desktop/pictures.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

// An option button whose long caption wraps onto as many lines as the width needs.
class WrappingOption : public QRadioButton {
public:
    WrappingOption(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    // Wraps the caption in the width right of the indicator; the 100000 leaves the height
    // practically unbounded, and qMax(1, ...) keeps the rectangle valid when the width is less
    // than the indent. A text 34 high beside an indicator of 16 gives 38; a text 14 high gives 20,
    // as the indicator then decides.
    int heightForWidth(int width) const override {
        const int textHeight =
            fontMetrics()
                .boundingRect(QRect(0, 0, qMax(1, width - textIndent()), 100000), Qt::TextWordWrap, text())
                .height();
        return qMax(textHeight, indicatorSize().height()) + 4;
    }
    // Each hint pairs a width with the height the caption needs at that width, so a change of one
    // number must be made in both places.
    QSize sizeHint() const override { return {360, heightForWidth(360)}; }
    QSize minimumSizeHint() const override { return {200, heightForWidth(200)}; }

protected:
    // Paints indicator, caption and focus frame separately instead of calling the base class. The
    // text rectangle must keep the indent and word wrap that heightForWidth measured with, or the
    // last lines could be cut off.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // Puts the indicator at the top, beside the first line, rather than in the middle of a
        // tall caption.
        option.rect = QRect(QPoint(0, 2), indicatorSize());
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
        const QRect textRect(textIndent(), 2, width() - textIndent(), height() - 2);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus frame follows the space the wrapped text really takes, one pixel wider on
            // either side, not the whole widget.
            focus.rect = painter.boundingRect(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text())
                             .adjusted(-1, 0, 1, 0);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
    // A click anywhere in the widget counts, including on the wrapped lines, whatever click area
    // the style has for a radio button.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QSize indicatorSize() const {
        return {style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this),
                style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this)};
    }
    // Shared by measuring and painting, so that both wrap at the same width.
    int textIndent() const {
        return indicatorSize().width() + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    }
};

}  // namespace

PasswordWindow::PasswordWindow(const EditorOf<PasswordSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    auto* frame = new QGroupBox("Password type", this);
    // The caption is passed with its length, because a string view need not end in a null
    // character.
    auto* single =
        named(new WrappingOption(
                  QString::fromUtf8(SinglePasswordCaption.data(), qsizetype(SinglePasswordCaption.size())), frame),
              "Option1");
    auto* perPage =
        named(new WrappingOption(
                  QString::fromUtf8(PagePerPasswordCaption.data(), qsizetype(PagePerPasswordCaption.size())), frame),
              "Option2");
    auto* options = new QVBoxLayout(frame);
    options->addWidget(single);
    options->addWidget(perPage);
    // Neither option is on when the window loads.
    single->setAutoExclusive(true);
    // Exclusiveness works among buttons with the same parent, here the frame, so turning one
    // option on turns the other off.
    perPage->setAutoExclusive(true);

    passwordLabel_ = named(new QLabel("Password:", this), "Label1");
    password_ = named(new QLineEdit(this), "Text1");
    passwordLabel_->setBuddy(password_);
    targetLabel_ = named(new QLabel(this), "Label2");
    target_ = named(new QLineEdit(this), "Text2");
    targetLabel_->setBuddy(target_);
    example_ = named(new QLabel(this), "Label3");
    example_->setWordWrap(true);
    example_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* picture = named(new QLabel(this), "Picture1");
    picture->setPixmap(editorIcon(WindowPassword).pixmap(40, 40));
    picture->setAlignment(Qt::AlignTop);

    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(passwordLabel_);
    passwordRow->addWidget(password_, 1);

    auto* exampleRow = new QHBoxLayout;
    exampleRow->addWidget(picture);
    exampleRow->addWidget(example_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(passwordRow);
    layout->addWidget(targetLabel_);
    layout->addWidget(target_);
    layout->addLayout(exampleRow);
    layout->addStretch(1);
    layout->addLayout(makeButtonRow(makeHelpButton(this), {.done = "Command2", .cancel = "Command1"}));

    // The password row keeps its place while hidden, so choosing an option moves nothing.
    for (QWidget* widget : {static_cast<QWidget*>(passwordLabel_), static_cast<QWidget*>(password_)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }

    // Switching options toggles both buttons, so showScheme runs once for each; it goes by the
    // settings, not by the button that sent the signal.
    connect(single, &QRadioButton::toggled, this, &PasswordWindow::showScheme);
    connect(perPage, &QRadioButton::toggled, this, &PasswordWindow::showScheme);
    // The window fits the longest example.
    constexpr int Width = 520;
    int height = 0;
    // The empty scheme stands for no choice yet. Each example is put in the label and the layout
    // brought up to date before it is measured, and the largest result wins: heights of 300, 340
    // and 320 give 340.
    for (std::string_view scheme : {std::string_view(), SinglePassword, PagePerPassword}) {
        const std::string_view example = passwordFormView(scheme).example;
        example_->setText(QString::fromUtf8(example.data(), qsizetype(example.size())));
        layout->activate();
        height = qMax(height, layout->totalHeightForWidth(Width));
    }
    // The loop leaves the last measured example in the label, so the form is set to the current
    // scheme before the size is fixed.
    showScheme();
    setFixedSize(Width, height);
}

void PasswordWindow::showScheme() {
    const PasswordFormView view = passwordFormView(settings().scheme);
    passwordLabel_->setVisible(view.passwordShown);
    password_->setVisible(view.passwordShown);
    targetLabel_->setText(QString::fromUtf8(view.targetCaption.data(), qsizetype(view.targetCaption.size())));
    example_->setText(QString::fromUtf8(view.example.data(), qsizetype(view.example.size())));
}

// The settings are copied before the address field is rewritten, so the shell receives the address
// as it was typed, while the field shows the form the page uses.
void PasswordWindow::onDone() {
    const PasswordSettings typed = settings();
    // The address loses a trailing "/" as the page is built, and the field shows it so.
    target_->setText(QString::fromStdString(buildPasswordPage(typed).targetUrl));
    shell_.finishEditor(definition_, typed);
}

}  // namespace quillon::gui
