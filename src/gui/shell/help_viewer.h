// The help book viewer, and the F1 key that opens it at the section of the window in front.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include "core/shell/shell.h"

class QTextBrowser;

namespace quillon::gui {

// A window of its own that takes input whatever modal window is up, as a help book beside the
// program should: it can be read, scrolled and closed while a dialog waits for an answer.
//
// Qt blocks every window that an application-modal window does not own, and the program's editors,
// the preview and the message boxes are application-modal. A window is not blocked by a modal window
// that is its (transient) parent, so the help window takes the newest modal window as its transient
// parent whenever a modal window comes or goes. Its window type stays a plain window: the window
// manager keeps it as a free top-level window, not stacked over the dialog.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& bookPath);
    ~HelpWindow() override;
    void showTopic(const QString& topic);
    QString currentTopic() const { return topic_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Takes the newest modal window as the transient parent (none when no modal window is up, or
    // when that window is the help window's own).
    void followModalWindow(QWindow* modal);

    QTextBrowser* browser_;
    QString bookPath_;
    QString topic_;
    QPointer<QWindow> followed_;
};

class QtHelpViewer : public HelpViewer {
public:
    // The help book: an HTML file with one section (anchor) per window.
    explicit QtHelpViewer(QString bookPath) : bookPath_(std::move(bookPath)) {}
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;
    void showTopic(std::string_view topic) override;
    HelpWindow* window() const { return window_; }

private:
    QString bookPath_;
    QPointer<HelpWindow> window_;
};

// Catches F1 anywhere and opens the help at the topic of the window that has the focus.
class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(Shell& shell, QObject* parent = nullptr) : QObject(parent), shell_(shell) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Shell& shell_;
};

// The help book: beside the program (help/ in the build tree), else in the installed data folder
// (../share/quillon/help from the program, then share/quillon/help in the system's data folders).
// When none holds it, the path beside the program, so that a message names where it belongs.
QString helpBookPath();
QString helpBookPathFor(const QString& programDirectory);

}  // namespace quillon::gui
