#include "support/gui_test.h"

#include <QAbstractButton>
#include <QElapsedTimer>

namespace quillon::testing {

void whenModal(const QString& objectName, std::function<void(QWidget*)> action) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [objectName, action, clock, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == objectName && modal->isVisible()) {
            action(modal);
            poll->operator=(nullptr);
            return;
        }
        if (clock->elapsed() > 5000) {
            ADD_FAILURE() << "window " << objectName.toStdString() << " did not come up modally";
            if (modal) modal->hide();
            poll->operator=(nullptr);
            return;
        }
        QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

void typeInto(QWidget* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, text);
}

void click(QWidget* button) {
    ASSERT_NE(button, nullptr);
    auto* clickable = qobject_cast<QAbstractButton*>(button);
    ASSERT_NE(clickable, nullptr);
    clickable->click();
}

}  // namespace quillon::testing
