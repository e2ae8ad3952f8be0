/*
 * Builds a foldable panel that renders a page from its source in an embedded browser and renders
 * it again as the form changes. The browser view exists only while the panel is unfolded, and is
 * created once the panel is visible. Changes go to a schedule, whose answer sets one single-shot
 * timer; when that fires, the source updates the state, and the page is loaded again if needed.
 * The end of a load goes back to the schedule, which may set the timer again.
 */
#include "gui/live_view/live_view_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "core/shell/browser_preview.h"
#include "gui/live_view/live_view_page.h"
#include "core/shell/shell.h"
#include "gui/desktop/qt_services.h"

namespace quillon::gui {

namespace {

// How long after its window is shown the view starts the browser engine: the form paints and
// takes input first.
constexpr int ViewStartDelayMs = 50;

}  // namespace

LiveViewPanel::LiveViewPanel(Shell& shell, Source source, QWidget* parent)
    : QFrame(parent), shell_(shell), source_(std::move(source)) {
    setObjectName("LiveViewPanel");
    setFrameShape(QFrame::StyledPanel);
    clock_.start();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &LiveViewPanel::build);

    fold_ = new QToolButton(this);
    fold_->setObjectName("LiveViewFold");
    fold_->setText(qs(LiveViewCaption));
    fold_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fold_->setAutoRaise(true);
    // Out of the tab order, so the form's own order stays as it is.
    fold_->setFocusPolicy(Qt::NoFocus);
    // Only a click stores the fold; the constructor's own setFolded call reads the stored value
    // and writes nothing.
    connect(fold_, &QToolButton::clicked, this, [this] {
        setFolded(!folded_);
        LiveViewSettings(shell_.services().settings).setFolded(folded_);
    });

    note_ = new QLabel(this);
    note_->setObjectName("LiveViewNote");
    note_->setWordWrap(true);
    note_->setStyleSheet("color: #a00000;");
    note_->setVisible(false);

    area_ = new QWidget(this);
    area_->setObjectName("LiveViewArea");
    auto* areaLayout = new QGridLayout(area_);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    dim_ = new QWidget(area_);
    dim_->setObjectName("LiveViewDim");
    // The veil lies over the page in the same grid cell, so mouse events have to pass through it
    // to reach the page.
    dim_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dim_->setAutoFillBackground(true);
    QPalette veil = dim_->palette();
    veil.setColor(QPalette::Window, QColor(255, 255, 255, 160));
    dim_->setPalette(veil);
    dim_->setVisible(false);
    areaLayout->addWidget(dim_, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* header = new QHBoxLayout;
    header->addWidget(fold_);
    header->addStretch();
    layout->addLayout(header);
    layout->addWidget(note_);
    layout->addWidget(area_, 1);

    setFolded(LiveViewSettings(shell_.services().settings).folded());
}

void LiveViewPanel::setFolded(bool folded) {
    const bool changedState = folded != folded_;
    folded_ = folded;
    fold_->setArrowType(folded ? Qt::LeftArrow : Qt::RightArrow);
    fold_->setToolTip(folded ? "Show the live view" : "Fold the live view away");
    area_->setVisible(!folded);
    if (folded) {
        note_->setVisible(false);
        // A folded panel starts nothing and keeps nothing running.
        timer_.stop();
        // The page is a child of the view and goes with it. State, schedule and folder start
        // afresh, so unfolding builds from nothing.
        delete view_.data();
        page_ = nullptr;
        shownFolder_.clear();
        state_ = LiveViewState();
        schedule_ = LiveViewSchedule();
        // The 8 covers the layout's left and right margins of 4 each: a button hint of 90 gives a
        // width of 98.
        setFixedWidth(fold_->sizeHint().width() + 8);
    } else {
        setFixedWidth(LiveViewPanelWidth);
        if (isVisible()) makeView();
    }
    // Comes last because growFor's handler reads folded() and the new minimum width.
    if (changedState) emit foldChanged(folded);
}

void LiveViewPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (!folded_ && !view_) QTimer::singleShot(ViewStartDelayMs, this, &LiveViewPanel::makeView);
}

void LiveViewPanel::makeView() {
    // The delayed call may arrive after a fold, a hide or an earlier call that already made the
    // view.
    if (view_ || folded_ || !isVisible()) return;
    page_ =
        new LiveViewPage([this](const QUrl& url) { openInBrowser(shell_, utf8(url.toString(QUrl::FullyEncoded))); });
    view_ = new QWebEngineView(area_);
    view_->setObjectName("LiveView");
    page_->setParent(view_);
    view_->setPage(page_);
    // The view is a picture beside the form: the form keeps the focus and its tab order.
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setMinimumHeight(120);
    static_cast<QGridLayout*>(area_->layout())->addWidget(view_, 0, 0);
    // The view was added after the veil and would otherwise cover it.
    dim_->raise();
    connect(page_, &QWebEnginePage::loadFinished, this, [this] {
        keepOutOfTabOrder();
        schedule_.loadFinished();
        emit pageShown();
        wake();
    });
    // A renderer that dies counts as the end of its load, so the schedule isn't left with one
    // open.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        schedule_.loadFinished();
        wake();
    });
    view_->installEventFilter(this);
    view_->show();
    schedule_.buildNow();
    wake();
}

bool LiveViewPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && (event->type() == QEvent::ChildPolished || event->type() == QEvent::ChildAdded))
        keepOutOfTabOrder();
    return QFrame::eventFilter(watched, event);
}

void LiveViewPanel::keepOutOfTabOrder() {
    // The engine makes the widget that draws the page once it shows one; it would take the focus.
    for (QWidget* part : view_->findChildren<QWidget*>()) {
        part->setFocusPolicy(Qt::NoFocus);
        if (part->hasFocus()) part->clearFocus();
    }
}

void LiveViewPanel::changed() {
    // Recorded even without a view; the timer waits until makeView calls wake.
    schedule_.changed(now());
    if (view_) wake();
}

void LiveViewPanel::wake() {
    if (const auto wait = schedule_.wait(now())) timer_.start(int(*wait));
    else timer_.stop();
}

void LiveViewPanel::build() {
    if (!view_) return;
    if (!schedule_.take(now())) {
        wake();
        return;
    }
    bool load = source_.update(state_);
    const std::string folder = source_.folder();
    // Relative names resolve against the folder, so a new folder reloads even unchanged text,
    // provided there is a page. shownFolder_ moves only with a load, so a folder skipped for want
    // of a page still counts as new at the next build.
    if (folder != shownFolder_) load = state_.hasPage();
    showNote();
    if (load) {
        shownFolder_ = folder;
        // Told before showPage, so the start is on record when loadFinished arrives.
        schedule_.loadStarted();
        page_->showPage(qs(state_.page()), folder);
    }
    wake();
}

void LiveViewPanel::showNote() {
    note_->setText(qs(state_.note()));
    note_->setVisible(!state_.note().empty());
    dim_->setVisible(state_.dimmed());
}

}  // namespace quillon::gui
