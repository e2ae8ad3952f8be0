// The help book viewer, and the F1 key that opens it at the section of the window in front.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include "core/shell/shell.h"

class QTextBrowser;

namespace quillon::gui {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const QString& bookPath, QWidget* parent);
    void showTopic(const QString& topic);
    QString currentTopic() const { return topic_; }

private:
    QTextBrowser* browser_;
    QString bookPath_;
    QString topic_;
};

class QtHelpViewer : public HelpViewer {
public:
    // The help book: an HTML file with one section (anchor) per window.
    explicit QtHelpViewer(QString bookPath) : bookPath_(std::move(bookPath)) {}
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
