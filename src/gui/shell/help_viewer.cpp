/*
 * Finds the help book, shows it in a window of its own and turns F1 into the topic of the window
 * where it was pressed. HelpKeyFilter finds that window and asks the shell for its help;
 * QtHelpViewer creates the HelpWindow when it has none and brings it to the front. HelpWindow
 * watches the whole application's events so that it stays usable while a modal dialog is open.
 */
#include "gui/shell/help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/desktop/qt_services.h"

namespace quillon::gui {

// The first candidate that is a regular file wins: beside the program, then the share folder one
// level up, then the standard data folders. With none found it still returns the first path, which
// the help window can name in its message.
QString helpBookPathFor(const QString& programDirectory) {
    const QDir program(programDirectory);
    const QString beside = program.filePath("help/quillon.html");
    QStringList candidates{beside, QDir::cleanPath(program.filePath("../share/quillon/help/quillon.html"))};
    candidates += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "quillon/help/quillon.html");
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile()) return candidate;
    return beside;
}

QString helpBookPath() { return helpBookPathFor(QCoreApplication::applicationDirPath()); }

HelpWindow::HelpWindow(const QString& bookPath) : QDialog(nullptr), bookPath_(bookPath) {
    setObjectName("HelpWindow");
    setWindowTitle("Quillon Help");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    // Closing destroys the window, and its destructor then takes the event filter off the
    // application.
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenExternalLinks(true);
    auto* close = new QPushButton("&Close", this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(640, 560);
    qApp->installEventFilter(this);
}

HelpWindow::~HelpWindow() { qApp->removeEventFilter(this); }

// Installed on the application, so it sees the events of every object; it only observes and passes
// each one on. When a nested dialog hides, the help window goes back to the modal window still
// open, or to none.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched != this && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // A window's Show comes before Qt counts it as modal, its Hide after Qt has let it go.
        if (window->isWindow()) {
            if (type == QEvent::Show && window->isModal()) followModalWindow(window->windowHandle());
            else if (type == QEvent::Hide) followModalWindow(QGuiApplication::modalWindow());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HelpWindow::showEvent(QShowEvent* event) {
    // Before Qt shows the window and decides whether a modal window blocks it.
    followModalWindow(QGuiApplication::modalWindow());
    QDialog::showEvent(event);
}

// Qt does not block a window that is a transient child of the modal one, so the help window is
// attached to it; null detaches it. Before the native window exists there is nothing to attach,
// and showEvent catches up.
void HelpWindow::followModalWindow(QWindow* modal) {
    QWindow* own = windowHandle();
    if (!own) return;
    // A dialog of the help window's own blocks it, as it should.
    if (modal && (modal == own || own->isAncestorOf(modal, QWindow::IncludeTransients))) modal = nullptr;
    if (followed_ == modal && own->transientParent() == modal) return;
    // Drops the link to the window followed before, whose destruction would otherwise still call
    // this method.
    if (followed_) disconnect(followed_, nullptr, this, nullptr);
    followed_ = modal;
    if (modal) connect(modal, &QObject::destroyed, this, [this] { followModalWindow(QGuiApplication::modalWindow()); });
    own->setTransientParent(modal);
}

void HelpWindow::showTopic(const QString& topic) {
    topic_ = topic;
    QUrl url = QUrl::fromLocalFile(bookPath_);
    url.setFragment(topic);
    if (QFileInfo::exists(bookPath_)) {
        browser_->setSource(url);
        browser_->scrollToAnchor(topic);
    } else {
        // The path is escaped because it goes into HTML, where a "&" or "<" in a folder name would
        // be read as markup.
        browser_->setHtml(QString("<p>The help book was not found at <b>%1</b>.</p>").arg(bookPath_.toHtmlEscaped()));
    }
}

QtHelpViewer::~QtHelpViewer() { delete window_.data(); }

void QtHelpViewer::showTopic(std::string_view topic) {
    if (!window_) window_ = new HelpWindow(bookPath_);
    window_->showTopic(qs(topic));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// Acts on F1 alone. Receivers that are not widgets are let through, since Qt delivers a key to the
// native window before the focused widget.
bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return QObject::eventFilter(watched, event);
    // Climbs from window to parent window until a name is known, so F1 in an unnamed dialog over
    // the options window opens the help of the options.
    for (QWidget* window = widget->window(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        // F1 inside the help window is swallowed, so the topic being read stays.
        if (qobject_cast<HelpWindow*>(window)) return true;
        if (const auto id = windowByName(utf8(window->objectName()))) {
            shell_.showHelp(*id);
            return true;
        }
    }
    // No window on the way up had a known name, so the main window's topic is shown.
    shell_.showHelp(WindowId::QLMain);
    return true;
}

}  // namespace quillon::gui
