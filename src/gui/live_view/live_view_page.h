// The browser engine behind the live view, kept to the author's own page: one off-the-record
// profile for the program (no cookies or storage kept), the program's copy of the player answering
// the page's script line, every other request outside the images' folder blocked, links handed to
// the author's browser instead of followed, and no new windows or message boxes.
#pragma once

#include <QString>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>
#include <string>

class QWebEngineProfile;

namespace quillon::gui {

// The program's one profile for live views, made (with the browser engine) on first use.
QWebEngineProfile* liveViewProfile();

class LiveViewPage : public QWebEnginePage {
    Q_OBJECT
public:
    // `openLink` gets the links the author clicks that may open in the browser.
    explicit LiveViewPage(std::function<void(const QUrl&)> openLink, QObject* parent = nullptr);

    // Shows the page text; its relative names lead into `folder`, the one folder it may read.
    void showPage(const QString& html, const std::string& folder);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
    // The page's message boxes would come up over the form at every change (the password page
    // asks as it opens): none is shown, as though the author had cancelled it.
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }

private:
    void linkClicked(const QUrl& url);

    std::string folder_;  // shared with the request interceptor, which runs on this thread
    std::function<void(const QUrl&)> openLink_;
    bool ownLoad_ = false;  // the next main-frame navigation is the page this program gave
};

}  // namespace quillon::gui
