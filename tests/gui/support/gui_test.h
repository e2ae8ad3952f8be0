// Helpers for window tests: a program with fake dialogs and messages, and a way to act inside a
// modal window once it is up.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "fakes/fake_desktop.h"
#include "gui/shell/application.h"

namespace quillon::testing {

// The real windows over fake message boxes, dialogs, settings, launcher, link, help and pointer,
// with a program directory of its own.
struct GuiProgram {
    QTemporaryDir programDirectory;
    FakeDesktop desktop;
    gui::Application app{programDirectory.path(),
                         gui::ServiceOverrides{&desktop.messages, &desktop.dialogs, &desktop.clipboard,
                                               &desktop.settings, &desktop.launcher, &desktop.link, &desktop.help,
                                               &desktop.pointer}};

    template <class Widget = QWidget>
    Widget* control(WindowId window, const char* name) {
        QWidget* host = app.windows().widget(window);
        return host ? host->findChild<Widget*>(name) : nullptr;
    }
};

// Runs `action` as soon as the window named `objectName` is the active modal window; fails the
// test if it does not come up within a few seconds.
void whenModal(const QString& objectName, std::function<void(QWidget*)> action);

void typeInto(QWidget* field, const QString& text);
void click(QWidget* button);

}  // namespace quillon::testing
