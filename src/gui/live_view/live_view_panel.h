// The "Live view" panel: a caption with a fold toggle, the note line (what Done refuses, or that
// the code was cut) and the browser view of the page. The core decides when to build and what to
// show (core/shell/live_view.h); the panel asks its source for the form's state and shows it.
//
// The browser engine starts only when the panel is first shown unfolded, a moment after its
// window painted, so the form takes input at once; changes made meanwhile are shown when the
// view is ready.
#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <QWebEngineView>

#include <functional>
#include <string>

#include "core/shell/live_view.h"

class QLabel;
class QToolButton;

namespace quillon::gui {

class LiveViewPage;

class LiveViewPanel : public QFrame {
    Q_OBJECT
public:
    struct Source {
        // Shows the form's present state in the core's state; returns whether the page changed.
        std::function<bool(LiveViewState&)> update;
        // The folder relative names resolve against.
        std::function<std::string()> folder;
    };

    LiveViewPanel(Shell& shell, Source source, QWidget* parent);

    // The form changed: the view follows after the delay.
    void changed();
    bool folded() const { return folded_; }
    void setFolded(bool folded);
    // The browser view, once made.
    QWebEngineView* view() const { return view_; }
    const LiveViewState& state() const { return state_; }

signals:
    // The panel was folded or unfolded: its width changed.
    void foldChanged(bool folded);
    // The view finished loading a page (for whoever waits for a picture).
    void pageShown();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::int64_t now() const { return clock_.elapsed(); }
    // Arms the timer for the schedule's next build.
    void wake();
    void build();
    void makeView();
    void keepOutOfTabOrder();
    void showNote();

    Shell& shell_;
    Source source_;
    LiveViewState state_;
    LiveViewSchedule schedule_;
    QElapsedTimer clock_;
    QTimer timer_;
    QToolButton* fold_;
    QLabel* note_;
    QWidget* area_;  // holds the view and the dimming over it
    QWidget* dim_;
    QPointer<QWebEngineView> view_;
    LiveViewPage* page_ = nullptr;
    std::string shownFolder_;
    bool folded_ = false;
};

// The panel's width beside a form, and the least height of a window that shows it.
inline constexpr int LiveViewPanelWidth = 420;
inline constexpr int LiveViewMinimumHeight = 340;

}  // namespace quillon::gui
