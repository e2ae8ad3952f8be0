#include "gui/animation/wizard_pages.h"

#include <QFont>

#include "gui/shell/qt_services.h"

namespace quillon::gui {

WizardHeading WizardHeading::make(QWidget* parent) {
    auto* title = new QLabel(parent);
    title->setObjectName("Label11");
    QFont font("Arial");
    font.setPointSize(12);
    font.setBold(true);
    title->setFont(font);
    auto* instruction = new QLabel(parent);
    instruction->setObjectName("Label5");
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest instruction so the pages do not move when it changes.
    instruction->setMinimumHeight(3 * instruction->fontMetrics().lineSpacing());
    return {title, instruction};
}

void WizardHeading::show(const WizardForm& form, QStackedWidget* pages) const {
    pages->setCurrentIndex(form.page() - 1);
    title->setText(qs(form.title()));
    instruction->setText(qs(form.instruction()));
}

QPushButton* makePageButton(const QString& caption, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setMinimumWidth(110);
    return button;
}

QLabel* makeSectionPicture(QStyle::StandardPixmap picture, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(parent->style()->standardIcon(picture).pixmap(32, 32));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    label->setFixedWidth(40);
    return label;
}

QLabel* makeCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace quillon::gui
