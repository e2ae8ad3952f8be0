#include "gui/desktop/window_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>

#include "core/shell/windows.h"
#include "gui/desktop/qt_services.h"

namespace quillon::gui {

void centreOnScreen(QWidget* window) {
    window->adjustSize();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void QtWindowHost::registerWindow(WindowId window, Factory factory) { factories_[window] = std::move(factory); }

bool QtWindowHost::canOpen(WindowId window) const { return factories_.contains(window); }

QWidget* QtWindowHost::widget(WindowId window) const {
    if (window == WindowId::QLMain) return mainWindow_;
    const auto found = loaded_.find(window);
    return found == loaded_.end() ? nullptr : found->second.data();
}

QDialog* QtWindowHost::load(WindowId window) {
    if (auto found = loaded_.find(window); found != loaded_.end() && found->second) return found->second;
    const auto factory = factories_.find(window);
    if (factory == factories_.end()) return nullptr;
    QDialog* dialog = factory->second();
    dialog->setObjectName(qs(windowName(window)));
    loaded_[window] = dialog;
    return dialog;
}

namespace {

// Ends a modal run when its window is hidden by any means (Done's hand-off, Cancel, the close box,
// a return to the main menu) or destroyed.
class ModalRunEnd : public QObject {
public:
    ModalRunEnd(QWidget* window, QEventLoop& loop) : window_(window), loop_(loop) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isVisible()) loop_.quit();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop& loop_;
};

// Sets the modality of a hidden window; Qt would keep a stale modal state for a shown one.
void setModality(QWidget* window, Qt::WindowModality modality) {
    if (window->windowModality() != modality) window->setWindowModality(modality);
}

}  // namespace

void QtWindowHost::showModal(WindowId window) {
    QDialog* dialog = load(window);
    if (!dialog) return;
    if (dialog->isVisible()) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    setModality(dialog, Qt::ApplicationModal);
    QEventLoop loop;
    ModalRunEnd end(dialog, loop);
    dialog->show();
    // The run may end only after runs opened above it have ended, and by then the window may have
    // been shown again without modality (Edit applet): so nothing of the window is touched here.
    if (dialog->isVisible()) loop.exec(QEventLoop::DialogExec);
}

void QtWindowHost::show(WindowId window) {
    QWidget* target = window == WindowId::QLMain ? mainWindow_.data() : load(window);
    if (!target) return;
    if (!target->isVisible() && window != WindowId::QLMain) setModality(target, Qt::NonModal);
    target->show();
    target->raise();
    target->activateWindow();
}

void QtWindowHost::hide(WindowId window) {
    if (QWidget* target = widget(window)) target->hide();
}

void QtWindowHost::unload(WindowId window) {
    const auto found = loaded_.find(window);
    if (found == loaded_.end()) return;
    QPointer<QDialog> dialog = found->second;
    loaded_.erase(found);
    if (!dialog) return;
    dialog->hide();  // ends a modal loop the window may be running
    dialog->deleteLater();
}

void QtWindowHost::bringToFront(WindowId window) {
    if (QWidget* target = widget(window)) {
        target->raise();
        target->activateWindow();
    }
}

void QtWindowHost::focus(WindowId window, std::string_view control) {
    QWidget* target = widget(window);
    if (!target) return;
    if (control.empty()) {
        target->setFocus();
        return;
    }
    if (auto* child = target->findChild<QWidget*>(qs(control))) child->setFocus();
}

EditorState QtWindowHost::state(WindowId window) const {
    const QWidget* target = widget(window);
    if (!target) return EditorState::NotLoaded;
    return target->isVisible() ? EditorState::Shown : EditorState::Hidden;
}

}  // namespace quillon::gui
