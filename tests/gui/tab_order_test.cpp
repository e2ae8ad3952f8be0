// Tab follows the visual order in every window the program can open: top to bottom, and left to
// right within a row. The test presses Tab through each window and compares the controls it
// visits with where they stand.
#include <QMainWindow>

#include <algorithm>
#include <sstream>

#include "gui/shell/main_window.h"
#include "gui/desktop/qt_services.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// The control a focused widget belongs to: itself, or the named widget that holds it (an editable
// combo box holds its line edit). Qt's own parts are named "qt_...".
QWidget* controlOf(QWidget* widget, QWidget* window) {
    for (QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_")) return w;
    }
    return widget;
}

// The widgets directly below `ancestor` on the way to `widget` (or `widget` itself).
QWidget* childOnTheWay(QWidget* ancestor, QWidget* widget) {
    QWidget* w = widget;
    while (w->parentWidget() && w->parentWidget() != ancestor) w = w->parentWidget();
    return w;
}

QWidget* commonAncestor(QWidget* a, QWidget* b) {
    for (QWidget* w = a->parentWidget(); w; w = w->parentWidget())
        if (w->isAncestorOf(b)) return w;
    return nullptr;
}

// Whether `next` stands after `control`: compared as the two parts of their closest common holder
// that contain them (so a frame's controls count as one block where the frame stands). Within a
// row (one's middle lies within the other's height) left to right; otherwise top to bottom.
bool standsAfter(QWidget* control, QWidget* next) {
    QWidget* holder = commonAncestor(control, next);
    if (!holder) return false;
    const QRect a = childOnTheWay(holder, control)->geometry();
    const QRect b = childOnTheWay(holder, next)->geometry();
    const bool sameRow = (b.center().y() >= a.top() && b.center().y() <= a.bottom()) ||
                         (a.center().y() >= b.top() && a.center().y() <= b.bottom());
    return sameRow ? b.center().x() > a.center().x() : b.center().y() > a.center().y();
}

std::string describe(const std::vector<QWidget*>& controls, QWidget* window) {
    std::ostringstream out;
    for (QWidget* control : controls) {
        const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
        out << " " << control->objectName().toStdString() << "@(" << r.x() << "," << r.y() << ")";
    }
    return out.str();
}

// Presses Tab from the window's first focus until the focus comes back, and checks the round.
void checkTabOrder(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    QApplication::setActiveWindow(window);
    QWidget* start = window->focusWidget();
    if (!start) {
        window->setFocus();
        QTest::keyClick(window, Qt::Key_Tab);
        start = window->focusWidget();
    }
    ASSERT_NE(start, nullptr) << "nothing in the window takes the focus";

    std::vector<QWidget*> round;
    QWidget* focused = start;
    do {
        QWidget* control = controlOf(focused, window);
        if (round.empty() || round.back() != control) round.push_back(control);
        QTest::keyClick(focused, Qt::Key_Tab);
        if (window->focusWidget() == focused) break;  // the only control: Tab stays (checked below)
        focused = window->focusWidget();
        ASSERT_NE(focused, nullptr);
    } while (focused != start && round.size() < 200);
    if (round.size() > 1 && round.front() == round.back()) round.pop_back();

    // Every control that Tab can reach is in the round once.
    std::vector<QWidget*> reachable;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget->focusProxy() || widget->isWindow())
            continue;
        QWidget* control = controlOf(widget, window);
        if (std::find(reachable.begin(), reachable.end(), control) == reachable.end()) reachable.push_back(control);
    }
    for (QWidget* control : reachable)
        EXPECT_EQ(std::count(round.begin(), round.end(), control), 1)
            << control->objectName().toStdString() << " in the round:" << describe(round, window);

    // Read as a circle, the round goes back only once: from the last control to the first.
    int backwards = 0;
    for (std::size_t i = 0; i < round.size() && round.size() > 1; ++i)
        if (!standsAfter(round[i], round[(i + 1) % round.size()])) ++backwards;
    EXPECT_LE(backwards, 1) << "Tab goes:" << describe(round, window);
}

TEST(TabOrder, FollowsTheVisualOrderInEveryWindow) {
    GuiProgram program;
    program.app.start(false);
    gui::MainWindow* main = program.app.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    checkTabOrder(main);

    int windows = 1;
    for (const WindowId window : allWindows()) {
        if (window == WindowId::QLMain || !program.app.windows().canOpen(window)) continue;
        ++windows;
        WindowSteps steps;
        steps.on(gui::qs(windowName(window)), [](QWidget* shown) {
            checkTabOrder(shown);
            shown->close();
        });
        steps.run([&] { program.app.shell().openWindow(window); });
        EXPECT_TRUE(steps.done()) << windowName(window);
    }
    EXPECT_GE(windows, 5);
}

}  // namespace
}  // namespace quillon::testing
