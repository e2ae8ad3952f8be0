#include "gui/live_view/live_view_page.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QTimer>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "core/shell/live_view.h"
#include "core/shell/player.h"
#include "core/shell/shell.h"
#include "gui/desktop/qt_services.h"

namespace quillon::gui {

namespace {

QByteArray latin(std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); }

// Answers the player's address with the script the program carries.
class PlayerSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        if (job->requestUrl() != QUrl(qs(LiveViewPlayerAddress))) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* script = new QBuffer(job);
        script->setData(QByteArray::fromRawData(playerScript().data(), qsizetype(playerScript().size())));
        script->open(QIODevice::ReadOnly);
        job->reply("text/javascript", script);
    }
};

// Lets through what the page may load (see liveViewRequest) and blocks the rest.
class FolderInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    FolderInterceptor(const std::string& folder, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), folder_(folder) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        const std::string scheme = utf8(url.scheme().toLower());
        const std::string path = url.isLocalFile() ? utf8(url.toLocalFile()) : std::string();
        switch (liveViewRequest(scheme, path, folder_)) {
        case LiveViewRequest::Allow: return;
        case LiveViewRequest::Player: info.redirect(QUrl(qs(LiveViewPlayerAddress))); return;
        case LiveViewRequest::Block: info.block(true); return;
        }
    }

private:
    const std::string& folder_;
};

}  // namespace

QWebEngineProfile* liveViewProfile() {
    // The profile belongs to the application, so it outlives every page and ends with the program.
    static constexpr const char* Name = "quillonLiveViewProfile";
    if (auto* made = qApp->findChild<QWebEngineProfile*>(Name, Qt::FindDirectChildrenOnly)) return made;

    // The player's address must be known before the engine starts.
    QWebEngineUrlScheme scheme(latin(LiveViewScheme));
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);

    // A profile without a storage name keeps everything in memory and nothing after it.
    auto* profile = new QWebEngineProfile(qApp);
    profile->setObjectName(Name);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);
    profile->installUrlSchemeHandler(latin(LiveViewScheme), new PlayerSchemeHandler(profile));

    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    settings->setAttribute(QWebEngineSettings::WebGLEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    return profile;
}

LiveViewPage::LiveViewPage(std::function<void(const QUrl&)> openLink, QObject* parent)
    : QWebEnginePage(liveViewProfile(), parent), openLink_(std::move(openLink)) {
    setUrlRequestInterceptor(new FolderInterceptor(folder_, this));
    // A link with a target asks for a new window: the author's browser opens it, no window here.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        if (request.isUserInitiated()) linkClicked(request.requestedUrl());
    });
    // Nothing the page asks for (camera, location, notifications...) is granted.
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
            });
}

void LiveViewPage::showPage(const QString& html, const std::string& folder) {
    folder_ = folder;
    ownLoad_ = true;
    QString base = qs(folder);
    if (!base.endsWith('/')) base += '/';
    setHtml(html, QUrl::fromLocalFile(base));
}

bool LiveViewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (type == NavigationTypeLinkClicked) {
        linkClicked(url);
        return false;
    }
    if (!isMainFrame) return type != NavigationTypeFormSubmitted;
    // The main frame shows only the pages this program gives it.
    if (ownLoad_ && url.scheme() == "data") {
        ownLoad_ = false;
        return true;
    }
    return false;
}

QWebEnginePage* LiveViewPage::createWindow(WebWindowType) { return nullptr; }

void LiveViewPage::linkClicked(const QUrl& url) {
    if (liveViewLink(utf8(url.toString(QUrl::FullyEncoded))) != LiveViewLink::OpenInBrowser) return;
    // The browser starts once the engine's own handling of the click is over.
    QTimer::singleShot(0, this, [this, url] {
        if (openLink_) openLink_(url);
    });
}

}  // namespace quillon::gui
