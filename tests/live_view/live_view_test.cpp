// The live view in real windows with the real browser engine: it follows the form, says what Done
// refuses while keeping the last picture, hands links to the author's browser, follows hand edits
// in the code preview, and starts no engine when switched off or folded.
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWebEngineView>

#include "core/animation/animation.h"
#include "core/applets/swirly.h"
#include "core/applets/typewriter.h"
#include "core/codegen/applet_tag.h"
#include "core/codegen/notices.h"
#include "core/scripts/status_bar.h"
#include "core/shell/editor_registry.h"
#include "core/shell/live_view.h"
#include "core/shell/program_settings.h"
#include "gui/desktop/qt_services.h"
#include "gui/live_view/live_view_panel.h"
#include "support/editor_filler.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

using gui::LiveViewPanel;

// Spins the event loop until `ready` holds or the time is up; returns whether it held.
bool waitUntil(const std::function<bool()>& ready, int timeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(20);
    }
    return true;
}

LiveViewPanel* panelOf(QWidget* window) { return window->findChild<LiveViewPanel*>("LiveViewPanel"); }

// The result of a script in the view's page, as text ("" when it gave nothing).
QString evaluate(QWebEngineView* view, const QString& script) {
    QString result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value.toString();
        done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return done; })) << script.toStdString();
    return result;
}

// Waits until the script's result in the view is `expected`.
bool viewShows(LiveViewPanel* panel, const QString& script, const QString& expected) {
    return waitUntil([&] { return panel->view() && evaluate(panel->view(), script) == expected; });
}

// The VALUE of the first parameter of that name in the page, as the player reads it.
QString paramScript(const char* name) {
    return QString(
               "(function(){var p=[].find.call(document.querySelectorAll('param'),function(e){"
               "return e.getAttribute('name').toUpperCase()==='%1'});return p?p.getAttribute('value'):''})()")
        .arg(name);
}

const QString PlayerKinds = "QuillonPlayer.players().map(function(e){return e.quillonState.kind}).join(',')";

// Steps of a test act in the window and end it themselves: they wait for the view inside, and a
// step of their own after them would run while they wait.

// A point inside the first player, in the view's coordinates.
QPoint firstPlayerCentre(QWebEngineView* view) {
    const QStringList box = evaluate(view,
                                     "(function(){var r=QuillonPlayer.players()[0].getBoundingClientRect();"
                                     "return Math.round(r.left+r.width/2)+','+Math.round(r.top+r.height/2)})()")
                                .split(',');
    return box.size() == 2 ? QPoint(box[0].toInt(), box[1].toInt()) : QPoint();
}

void clickInView(QWebEngineView* view, QPoint at) {
    QWidget* target = view->focusProxy() ? view->focusProxy() : view;
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

TEST(LiveView, TypewriterFollowsTypingAndShowsRefusals) {
    GuiProgram program;
    ProgramSettings(program.desktop.settings).setBrowser("/usr/bin/firefox");

    WindowSteps steps;
    steps.on("Typer", [&](QWidget* typer) {
        LiveViewPanel* panel = panelOf(typer);
        ASSERT_NE(panel, nullptr);
        auto* note = typer->findChild<QLabel*>("LiveViewNote");
        auto* dim = typer->findChild<QWidget*>("LiveViewDim");

        // The empty form: Done refuses, and the panel says why in one line, with nothing to dim.
        ASSERT_TRUE(waitUntil([&] { return panel->view() != nullptr && note->isVisible(); }));
        EXPECT_EQ(note->text().toStdString(), refusalLine(SizesRequiredMessage));
        EXPECT_FALSE(dim->isVisible());

        typeInto(typer->findChild<QWidget*>("Text13"), "300");
        typeInto(typer->findChild<QWidget*>("Text12"), "40");
        typeInto(typer->findChild<QWidget*>("Text16"), "Hello");
        ASSERT_TRUE(viewShows(panel, paramScript("TEXT"), "Hello"));
        EXPECT_EQ(evaluate(panel->view(), PlayerKinds), "typewriter");
        EXPECT_FALSE(note->isVisible());

        typeInto(typer->findChild<QWidget*>("Text16"), " world");
        ASSERT_TRUE(viewShows(panel, paramScript("TEXT"), "Hello world"));

        // Emptying the width: the refusal line, and the last picture stays, dimmed, not reloaded.
        evaluate(panel->view(), "window.keptPicture = 'yes'");
        typer->findChild<QLineEdit*>("Text13")->clear();
        ASSERT_TRUE(waitUntil([&] { return note->isVisible(); }));
        EXPECT_EQ(note->text().toStdString(), refusalLine(SizesRequiredMessage));
        EXPECT_TRUE(dim->isVisible());
        QTest::qWait(2 * LiveViewDelayMs);
        EXPECT_EQ(evaluate(panel->view(), "window.keptPicture"), "yes");
        EXPECT_EQ(evaluate(panel->view(), paramScript("TEXT")), "Hello world");

        typeInto(typer->findChild<QWidget*>("Text13"), "320");
        ASSERT_TRUE(viewShows(panel, "document.querySelector('applet').getAttribute('width')", "320"));
        EXPECT_FALSE(note->isVisible());
        EXPECT_FALSE(dim->isVisible());

        // The typewriter's own placeholder address is no link: a click opens nothing, the view stays.
        evaluate(panel->view(), "window.keptPicture = 'still'");
        const QUrl before = panel->view()->page()->url();
        clickInView(panel->view(), firstPlayerCentre(panel->view()));
        QTest::qWait(500);
        EXPECT_TRUE(program.desktop.launcher.launches.empty());
        EXPECT_EQ(evaluate(panel->view(), "window.keptPicture"), "still");
        EXPECT_EQ(panel->view()->page()->url(), before);
        click(typer->findChild<QWidget*>("Command2"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowTyper); });
    ASSERT_TRUE(steps.done());
}

TEST(LiveView, AnimationShowsImagesFromThePickersFolderAndKeepsTheLastPictureWhenEmptied) {
    GuiProgram program;
    QTemporaryDir pictures;
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(pictures.path() + "/a.gif", "PNG"));  // browsers read the content, not the name
    makeFiles(pictures.path(), {"empty.gif"});                   // no picture in it: the placeholder
    QTemporaryDir elsewhere;
    ASSERT_TRUE(image.save(elsewhere.path() + "/b.gif", "PNG"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(pictures.path());

    WindowSteps steps;
    steps.on("Anim", [&](QWidget* anim) {
        LiveViewPanel* panel = panelOf(anim);
        ASSERT_NE(panel, nullptr);
        auto* note = anim->findChild<QLabel*>("LiveViewNote");
        waitForStartFolders(anim);
        ASSERT_TRUE(waitUntil([&] { return panel->view() != nullptr && note->isVisible(); }));
        EXPECT_EQ(note->text().toStdString(), refusalLine(NoImagesMessage));

        addImage(anim, "a.gif");
        addImage(anim, "empty.gif");
        typeInto(anim->findChild<QWidget*>("Text20"), "120");
        typeInto(anim->findChild<QWidget*>("Text21"), "80");
        ASSERT_TRUE(viewShows(panel, PlayerKinds, "animation"));
        EXPECT_FALSE(note->isVisible());
        EXPECT_EQ(evaluate(panel->view(), "QuillonPlayer.players()[0].quillonState.image"), "a.gif");
        // Names resolve in the picker's folder; a picture outside it is never read.
        evaluate(panel->view(),
                 QString("window.probe = {};"
                         "function loadProbe(key, src) { var i = new Image();"
                         "  i.onload = function () { probe[key] = i.naturalWidth + 'x' + i.naturalHeight; };"
                         "  i.onerror = function () { probe[key] = 'not loaded'; }; i.src = src; }"
                         "loadProbe('inside', 'a.gif'); loadProbe('outside', '%1');")
                     .arg(QUrl::fromLocalFile(elsewhere.path() + "/b.gif").toString()));
        EXPECT_TRUE(viewShows(panel, "probe.inside", "24x16"));
        EXPECT_TRUE(viewShows(panel, "probe.outside", "not loaded"));
        EXPECT_EQ(evaluate(panel->view(), "QuillonPlayer.players()[0].quillonState.frames"), "2");

        // Emptying the list: Done refuses; the two-image picture stays, dimmed.
        auto* list = anim->findChild<QListWidget*>("List1");
        while (list->count() > 0) {
            list->setCurrentRow(0);
            click(anim->findChild<QWidget*>("SSCommand4"));
        }
        ASSERT_TRUE(waitUntil([&] { return note->isVisible(); }));
        EXPECT_EQ(note->text().toStdString(), refusalLine(NoImagesMessage));
        EXPECT_TRUE(anim->findChild<QWidget*>("LiveViewDim")->isVisible());
        EXPECT_EQ(evaluate(panel->view(), "QuillonPlayer.players()[0].quillonState.frames"), "2");
        click(anim->findChild<QWidget*>("Command4"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowAnim); });
    QDir::setCurrent(previous);
    ASSERT_TRUE(steps.done());
}

TEST(LiveView, StatusBarPageShowsItsScrollingTextAsTyped) {
    GuiProgram program;
    WindowSteps steps;
    steps.on("StatusBar", [&](QWidget* window) {
        LiveViewPanel* panel = panelOf(window);
        ASSERT_NE(panel, nullptr);
        typeInto(window->findChild<QWidget*>("Text1"), "Welcome home");
        const QString written = "(QuillonPlayer.pages().status||{}).written||''";
        ASSERT_TRUE(
            waitUntil([&] { return panel->view() && evaluate(panel->view(), written).contains("Welcome home"); }));
        typeInto(window->findChild<QWidget*>("Text1"), " again");
        ASSERT_TRUE(waitUntil([&] { return evaluate(panel->view(), written).contains("Welcome home again"); }));
        click(window->findChild<QWidget*>("Command2"));
    });
    steps.run([&] { program.app.shell().openWindow(WindowStatusBar); });
    ASSERT_TRUE(steps.done());
}

TEST(LiveView, CodePreviewFollowsHandEditsAndSendsLinksToTheBrowser) {
    GuiProgram program;
    ProgramSettings(program.desktop.settings).setBrowser("/usr/bin/firefox");
    WindowSteps steps;
    steps.on("Typer", [&](QWidget* typer) {
        typeInto(typer->findChild<QWidget*>("Text13"), "300");
        typeInto(typer->findChild<QWidget*>("Text12"), "40");
        typeInto(typer->findChild<QWidget*>("Text16"), "First");
        click(typer->findChild<QWidget*>("Command1"));  // Done
    });
    steps.on("Preview", [&](QWidget* preview) {
        LiveViewPanel* panel = panelOf(preview);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(viewShows(panel, paramScript("TEXT"), "First"));
        auto* box = preview->findChild<QPlainTextEdit*>("Text1");
        QString code = box->toPlainText();
        code.replace("VALUE=\"First\"", "VALUE=\"Edited by hand\"");
        code.replace(QString::fromUtf8(HomePageAddress.data(), int(HomePageAddress.size())),
                     "https://example.org/page");
        box->setPlainText(code);
        ASSERT_TRUE(viewShows(panel, paramScript("TEXT"), "Edited by hand"));

        // A link written by hand is followed in the author's browser, never in the view.
        evaluate(panel->view(), "window.keptPicture = 'still'");
        const QUrl before = panel->view()->page()->url();
        clickInView(panel->view(), firstPlayerCentre(panel->view()));
        ASSERT_TRUE(waitUntil([&] { return !program.desktop.launcher.launches.empty(); }, 5000));
        EXPECT_EQ(program.desktop.launcher.launches[0].program, "/usr/bin/firefox");
        EXPECT_EQ(program.desktop.launcher.launches[0].arguments, std::vector<std::string>{"https://example.org/page"});
        QTest::qWait(300);
        EXPECT_EQ(evaluate(panel->view(), "window.keptPicture"), "still");
        EXPECT_EQ(panel->view()->page()->url(), before);
        EXPECT_EQ(program.desktop.launcher.launches.size(), 1u);
        click(preview->findChild<QWidget*>("Command2"));  // Return to Main menu
    });
    steps.run([&] { program.app.shell().openWindow(WindowTyper); });
    ASSERT_TRUE(steps.done());
}

TEST(LiveView, SwitchedOffOrFoldedNoBrowserViewIsMade) {
    GuiProgram program;
    LiveViewSettings settings(program.desktop.settings);
    settings.setShown(false);
    WindowSteps off;
    off.on("Swirly", [&](QWidget* swirly) {
        QTest::qWait(300);
        EXPECT_EQ(panelOf(swirly), nullptr);
        EXPECT_TRUE(swirly->findChildren<QWebEngineView*>().isEmpty());
        click(swirly->findChild<QWidget*>("Command2"));
    });
    off.run([&] { program.app.shell().openWindow(WindowSwirly); });
    ASSERT_TRUE(off.done());

    // Shown, then folded with its toggle: the view goes, and the window remembers the fold.
    settings.setShown(true);
    int widthUnfolded = 0;
    WindowSteps fold;
    fold.on("Swirly", [&](QWidget* swirly) {
        LiveViewPanel* panel = panelOf(swirly);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(waitUntil([&] { return panel->view() != nullptr; }));
        widthUnfolded = swirly->width();
        click(swirly->findChild<QToolButton*>("LiveViewFold"));
        EXPECT_TRUE(swirly->findChildren<QWebEngineView*>().isEmpty());
        EXPECT_LT(swirly->width(), widthUnfolded);
        click(swirly->findChild<QWidget*>("Command2"));
    });
    fold.run([&] { program.app.shell().openWindow(WindowSwirly); });
    ASSERT_TRUE(fold.done());
    EXPECT_TRUE(settings.folded());

    WindowSteps folded;
    folded.on("Swirly", [&](QWidget* swirly) {
        QTest::qWait(300);
        ASSERT_NE(panelOf(swirly), nullptr);
        EXPECT_TRUE(panelOf(swirly)->folded());
        EXPECT_TRUE(swirly->findChildren<QWebEngineView*>().isEmpty());
        click(swirly->findChild<QToolButton*>("LiveViewFold"));  // unfolded again: the view comes
        EXPECT_TRUE(waitUntil([&] { return panelOf(swirly)->view() != nullptr; }));
        EXPECT_EQ(swirly->width(), widthUnfolded);
        click(swirly->findChild<QWidget*>("Command2"));
    });
    folded.run([&] { program.app.shell().openWindow(WindowSwirly); });
    ASSERT_TRUE(folded.done());
    EXPECT_FALSE(settings.folded());
}

// What the view shows of the page: "played" when every applet has its player, "status" or "fade"
// when the page hook plays the whole page (the fade: once it played its colours), "page" for a
// page's own text, else what is wrong.
const QString ShownEffect =
    "(function(){var applets=document.querySelectorAll('applet').length;"
    "var players=QuillonPlayer.players().filter(function(e){return e.quillonState&&e.quillonState.kind});"
    "var pages=QuillonPlayer.pages();"
    "if(applets)return players.length===applets?'played':applets+' applets, '+players.length+' players';"
    "if(pages.status&&pages.status.visible&&pages.status.written)return 'status';"
    "if(pages.fade&&pages.fade.colours.length)return 'fade';"
    "return document.body&&document.body.innerText.trim()?'page':'blank'})()";

// Every editor, filled in as its Done takes it: the panel shows its effect. With
// QUILLON_SCREENSHOTS set to a folder, each window is saved there as live-view-<name>.png.
TEST(LiveView, EveryEditorShowsWhatItsFormMakes) {
    const QByteArray shots = qgetenv("QUILLON_SCREENSHOTS");
    int editors = 0;
    for (const EditorKind* editor : editorKinds()) {
        const EditorFiller* filler = editorFiller(*editor);
        if (!filler) continue;
        ++editors;
        const QString name = gui::qs(editor->windowName);
        SCOPED_TRACE(name.toStdString());
        GuiProgram program;
        WindowSteps steps;
        steps.on(name, [&](QWidget* window) {
            // Cancel ends the editor's modal run whatever the checks found.
            struct CancelAtEnd {
                GuiProgram& program;
                const EditorFiller& filler;
                QWidget* window;
                ~CancelAtEnd() { filler.cancel(program, window); }
            } cancel{program, *filler, window};
            LiveViewPanel* panel = panelOf(window);
            ASSERT_NE(panel, nullptr);
            filler->fill(program, window);
            auto* note = window->findChild<QLabel*>("LiveViewNote");
            ASSERT_TRUE(waitUntil([&] { return panel->view() && panel->state().hasPage() && !note->isVisible(); }))
                << note->text().toStdString();
            QString shown;
            EXPECT_TRUE(waitUntil([&] {
                shown = evaluate(panel->view(), ShownEffect);
                return shown == "played" || shown == "status" || shown == "fade" || shown == "page";
            })) << shown.toStdString();
            // Nothing the page asks (the password page's prompt) comes up over the form.
            for (QWidget* top : QApplication::topLevelWidgets())
                EXPECT_FALSE(top != window && top->isVisible() && qobject_cast<QDialog*>(top))
                    << top->metaObject()->className() << " " << top->windowTitle().toStdString();

            if (!shots.isEmpty()) {
                QTest::qWait(1500);  // the effect moves on a little
                window->grab().save(QString::fromUtf8(shots) + "/live-view-" + name.toLower() + ".png");
            }

            // The panel stays out of the form's tab order, the browser view included.
            QApplication::setActiveWindow(window);
            for (int i = 0; i < 80; ++i) {
                QWidget* focused = QApplication::focusWidget();
                if (!focused) break;
                EXPECT_FALSE(panel->isAncestorOf(focused)) << focused->metaObject()->className();
                QTest::keyClick(focused, Qt::Key_Tab);
            }
        });
        steps.run([&] { program.app.shell().openWindow(editor->window); });
        EXPECT_TRUE(steps.done());
    }
    EXPECT_EQ(editors, int(editorKinds().size()));
}

}  // namespace
}  // namespace quillon::testing
