// The splash window shown at start and the About box.
#pragma once

#include <QWidget>

#include "gui/desktop/shell_dialog.h"

class QTimer;

namespace quillon::gui {

// Intro: borderless, white, centred; Timer1 fires once after 3000 ms.
class IntroWindow : public QWidget {
    Q_OBJECT
public:
    explicit IntroWindow(QWidget* parent = nullptr);

signals:
    // Timer1 fired: the splash is done.
    void finished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTimer* timer_;
};

// About: logo, copyright, version, the maker's addresses and where the Quillon directory is.
class AboutWindow : public ShellDialog {
    Q_OBJECT
public:
    AboutWindow(Shell& shell, QWidget* parent = nullptr);
};

// Ends the program once the first window has painted: for timing start-up from outside, when the
// environment variable QUILLON_QUIT_AFTER_FIRST_PAINT is set.
void quitAfterFirstPaint();

}  // namespace quillon::gui
