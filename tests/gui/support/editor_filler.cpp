/*
 * Fills in the editor windows with sample values and then finishes or cancels them, by typing and
 * clicking in their controls. A map keyed by window id holds one set of actions per editor; it is
 * built on the first lookup and shared from then on, and an editor without an entry fails the test
 * that asks for it. Windows that take images get them from a temporary folder of two drawn
 * pictures, so their image picker is first walked to that folder, one directory at a time.
 */
#include "support/editor_filler.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>

#include <filesystem>
#include <map>

#include "core/animation/anim_wizard.h"
#include "core/animation/animation.h"
#include "core/animation/billboard_wizard.h"
#include "core/applets/clock.h"
#include "core/applets/dynamic_button.h"
#include "core/applets/swirly.h"
#include "core/applets/typewriter.h"
#include "core/effects/image_effects.h"
#include "core/scripts/fade_page.h"
#include "core/scripts/password_page.h"
#include "core/scripts/status_bar.h"
#include "gui/codegen/image_picker_widget.h"

namespace quillon::testing {

namespace {

QWidget* control(QWidget* window, const char* name) {
    QWidget* found = window->findChild<QWidget*>(name);
    EXPECT_NE(found, nullptr) << name << " in " << window->objectName().toStdString();
    return found;
}

void type(QWidget* window, const char* name, const QString& text) { typeInto(control(window, name), text); }

void press(QWidget* window, const char* name) { click(control(window, name)); }

// Chooses a list's entry as the author does, the list's own handlers included.
void choose(QWidget* window, const char* name, const QString& entry) {
    auto* list = qobject_cast<QComboBox*>(control(window, name));
    ASSERT_NE(list, nullptr) << name;
    const int index = list->findText(entry);
    // findText gives -1 for an entry the box does not have, and setting that index would clear the
    // choice instead of failing.
    ASSERT_GE(index, 0) << entry.toStdString();
    list->setCurrentIndex(index);
    // Qt emits activated only when the user picks an entry, so after setting the index in code the
    // signal is sent by hand.
    emit list->activated(index);
}

void addPictures(QWidget* window, std::initializer_list<const char*> names) {
    // The names carry no folder, so the picker has to stand in the pictures' folder before the
    // first one is added.
    openPickerFolder(window, fillerPictures());
    for (const char* name : names) addImage(window, name);
}

std::string normalPath(const QString& path) {
    // Works on the text alone: "/tmp/a/../b" becomes "/tmp/b" without a look at the disk. Symbolic
    // links stay unresolved, and both sides of a comparison must go through here.
    return std::filesystem::path(path.toStdString()).lexically_normal().string();
}

// Whether `inside` is `folder` or lies under it.
bool holds(const std::string& folder, const std::string& inside) {
    // A shared prefix is not enough: "/tmp/ab" starts with "/tmp/a", but its character at index 6
    // is 'b' and not a slash, so it lies outside. The root already ends with a slash and needs no
    // such check. Equality is tested first, which leaves `inside` longer than `folder` whenever
    // the index is read.
    return inside == folder || (inside.starts_with(folder) && (folder.ends_with('/') || inside[folder.size()] == '/'));
}

// Done or Cancel: the button of that name.
const auto button = [](const char* name) { return [name](GuiProgram&, QWidget* window) { press(window, name); }; };
// The wizards are cancelled by closing their window, not with a button.
const auto closeBox = [](GuiProgram&, QWidget* window) { window->close(); };

// Walks a wizard on with Next until its last page, where the applet's width is asked.
void nextToAppletPage(QWidget* wizard) {
    // Visibility is checked before each press, so a wizard already on its last page is not pushed
    // further. The limit of ten presses keeps a page that refuses to move on from looping forever;
    // the assertion then reports it.
    for (int page = 0; page < 10 && !control(wizard, "Text20")->isVisible(); ++page) press(wizard, "Command6");
    ASSERT_TRUE(control(wizard, "Text20")->isVisible()) << "the wizard's last page did not come";
}

std::map<WindowId, EditorFiller> makeFillers() {
    // Each entry gives three actions in this order: fill in the window, finish it with Done,
    // cancel it.
    std::map<WindowId, EditorFiller> fillers;
    fillers[WindowAnim] = {[](GuiProgram&, QWidget* anim) {
                               addPictures(anim, {"a.gif", "b.gif"});
                               type(anim, "Text20", "200");
                               type(anim, "Text21", "120");
                           },
                           // Done asks whether to save the animation as a project first.
                           [](GuiProgram& program, QWidget* anim) {
                               // The answer is queued before the click because the question comes
                               // up while Done is handled, and at the front so that it goes ahead
                               // of answers already waiting.
                               program.desktop.messages.answers.push_front(Answer::No);
                               press(anim, "Command2");
                           },
                           button("Command4")};
    fillers[WindowAnimWizard] = {[](GuiProgram&, QWidget* wizard) {
                                     addPictures(wizard, {"a.gif", "b.gif"});
                                     press(wizard, "Command7");  // Next: the animation's properties
                                     // Fields are filled in on the page that shows them, so the
                                     // typing and the moves between pages have to keep this order.
                                     type(wizard, "Text1", "700");
                                     nextToAppletPage(wizard);
                                     type(wizard, "Text20", "200");
                                     type(wizard, "Text21", "120");
                                 },
                                 button("Command2"), closeBox};
    fillers[WindowBBWizard] = {[](GuiProgram&, QWidget* wizard) {
                                   addPictures(wizard, {"a.gif", "b.gif"});
                                   press(wizard, "Command7");  // Next: the first image's properties
                                   choose(wizard, "Combo1", "From left to right");
                                   nextToAppletPage(wizard);
                                   type(wizard, "Text20", "200");
                                   type(wizard, "Text21", "120");
                                   // Unlike in the animation wizard, Text1 is filled in here after
                                   // the move to the last page.
                                   type(wizard, "Text1", "1");
                               },
                               button("Command2"), closeBox};
    fillers[WindowClock] = {[](GuiProgram&, QWidget* clock) {
                                type(clock, "Text1", "220");
                                type(clock, "Text2", "40");
                                type(clock, "Text19", "20");
                                type(clock, "Combo4", "0,0,96");
                                press(clock, "Option1");  // 24 hours
                                press(clock, "Check1");   // seconds
                                press(clock, "Option4");  // the reader's time
                            },
                            button("Command1"), button("Command2")};
    fillers[WindowDynaBut] = {[](GuiProgram&, QWidget* dyna) {
                                  type(dyna, "Text5", "Press me");
                                  type(dyna, "Text22", "Go on");
                                  type(dyna, "Text24", "Off we go");
                                  type(dyna, "Text27", "https://example.com/");
                                  // Done needs the applet's size from the applet properties dialog.
                                  WindowSteps props;
                                  // The dialog's steps must be in place before the click inside
                                  // run opens it.
                                  props.on("AppletProps", [](QWidget* dialog) {
                                      type(dialog, "Text26", "160");
                                      type(dialog, "Text25", "40");
                                      press(dialog, "Command1");  // OK
                                  });
                                  props.run([&] { press(dyna, "Command6"); });
                                  EXPECT_TRUE(props.done());
                              },
                              button("Command18"), button("Command1")};
    // Both fades: a page whose colours are all empty fades nothing.
    fillers[WindowFade] = {[](GuiProgram&, QWidget* fade) {
                               type(fade, "Text1", "0,0,64");
                               type(fade, "Text2", "255,248,220");
                               type(fade, "Text3", "255,248,220");
                               type(fade, "Text4", "0,0,0");
                           },
                           button("Command1"), button("Command2")};
    fillers[WindowImageEffects] = {
        [](GuiProgram& program, QWidget* effects) {
            // The effect is chosen first because the pick decides which controls the window shows.
            choose(effects, "Combo1", "Image Ripple");
            type(effects, "Text5", "200");
            type(effects, "Text6", "120");
            // The file dialog takes its answer from this queue, so the path has to be there before
            // Browse is pressed.
            program.desktop.dialogs.fileChoices.push_back((fillerPictures() + "/a.gif").toStdString());
            press(effects, "Command12");  // Browse... for the image
        },
        button("Command1"), button("Command2")};
    fillers[WindowPassword] = {[](GuiProgram&, QWidget* password) {
                                   press(password, "Option1");
                                   type(password, "Text1", "open sesame");
                                   type(password, "Text2", "welcome.html");
                               },
                               button("Command2"), button("Command1")};
    fillers[WindowStatusBar] = {[](GuiProgram&, QWidget* status) { type(status, "Text1", "Welcome to my page!"); },
                                button("Command1"), button("Command2")};
    fillers[WindowSwirly] = {[](GuiProgram&, QWidget* swirly) {
                                 type(swirly, "Text7", "Quillon");
                                 type(swirly, "Text10", "300");
                                 type(swirly, "Text11", "60");
                                 type(swirly, "Text9", "32");
                             },
                             button("Command1"), button("Command2")};
    fillers[WindowTyper] = {[](GuiProgram&, QWidget* typer) {
                                type(typer, "Text16", "Hello from Quillon");
                                type(typer, "Text13", "300");
                                type(typer, "Text12", "60");
                                type(typer, "Text19", "20");
                                type(typer, "Combo4", "0,0,128");
                                type(typer, "Combo6", "255,255,0");
                            },
                            button("Command1"), button("Command2")};
    return fillers;
}

}  // namespace

const EditorFiller* editorFiller(const EditorKind& editor) {
    // Built on the first call and never changed afterwards, so the returned pointers stay valid
    // for later calls.
    static const std::map<WindowId, EditorFiller> fillers = makeFillers();
    const auto found = fillers.find(editor.window);
    if (found != fillers.end()) return &found->second;
    // A missing entry is recorded as a failure without ending the test, so the caller gets null
    // and has to check for it.
    ADD_FAILURE() << "no filler for the editor " << editor.windowName << " (" << editor.cliName
                  << "): add one to tests/gui/support/editor_filler.cpp";
    return nullptr;
}

QString fillerPictures() {
    // Static, so the folder outlasts a single test and is removed with its pictures when the
    // program ends.
    static QTemporaryDir folder;
    // The drawing runs once. Later calls reuse its result, and a failed write is reported again by
    // each of them.
    static const bool made = [] {
        const std::pair<const char*, QColor> pictures[] = {{"a.gif", QColor(0, 110, 140)},
                                                           {"b.gif", QColor(150, 40, 110)}};
        for (const auto& [name, colour] : pictures) {
            QImage image(200, 120, QImage::Format_RGB32);
            QPainter painter(&image);
            // The gradient runs down the full height of 120, from a lighter shade at the top to
            // the colour itself at the bottom.
            QLinearGradient sky(0, 0, 0, 120);
            sky.setColorAt(0, colour.lighter(170));
            sky.setColorAt(1, colour);
            painter.fillRect(image.rect(), sky);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(255, 210, 60));
            painter.setPen(Qt::NoPen);
            // Centre (150, 38) and radius 22 place the circle between x 128 and 172 and between y
            // 16 and 60, inside the 200 by 120 image.
            painter.drawEllipse(QPoint(150, 38), 22, 22);
            painter.setBrush(colour.darker(160));
            painter.drawPolygon(QPolygon({QPoint(0, 120), QPoint(70, 50), QPoint(130, 120)}));
            painter.end();
            // PNG is named outright because Qt would otherwise take the format from the .gif
            // suffix, and it cannot write GIF.
            if (!image.save(folder.path() + "/" + name, "PNG")) return false;
        }
        return true;
    }();
    EXPECT_TRUE(made) << "the pictures could not be written in " << folder.path().toStdString();
    return folder.path();
}

void openPickerFolder(QWidget* window, const QString& folder) {
    waitForStartFolders(window);
    auto* picker = window->findChild<gui::ImagePickerGroup*>();
    ASSERT_NE(picker, nullptr) << "no image picker in " << window->objectName().toStdString();
    auto* directories = window->findChild<QListWidget*>("Dir1");
    ASSERT_NE(directories, nullptr);
    const std::string target = normalPath(folder);
    // The directory is read afresh before each step, and both paths are normalised so that two
    // spellings of one folder match. The limit of 64 steps ends a walk that makes no progress.
    for (int step = 0; step < 64 && normalPath(QString::fromStdString(picker->folder().directory())) != target;
         ++step) {
        // The directory nearest the target on the way there: an open one above it, or a subfolder.
        const auto& entries = picker->folder().directoryEntries();
        int best = -1;
        std::size_t bestLength = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string path = normalPath(QString::fromStdString(entries[i].path));
            // The longest path that holds the target wins, and the current directory is left out
            // so that a step leads somewhere else. From "/tmp" to "/tmp/x/y", with the entries
            // "/", "/tmp" and "/tmp/x", the root is taken first, "/tmp" is skipped and "/tmp/x"
            // replaces the root. From an unrelated branch only a shared parent such as "/"
            // qualifies, so the walk goes up before it goes down.
            if (holds(path, target) && path.size() >= bestLength &&
                path != normalPath(QString::fromStdString(picker->folder().directory()))) {
                best = int(i);
                bestLength = path.size();
            }
        }
        ASSERT_GE(best, 0) << "no way from " << picker->folder().directory() << " to " << target;
        directories->setFocus();
        // The entry's index serves as the list's row, so the list has to show the entries in the
        // order the picker holds them.
        directories->setCurrentRow(best);
        QTest::keyClick(directories, Qt::Key_Return);
    }
    // The loop also ends when its steps run out, so arrival is checked once more.
    ASSERT_EQ(normalPath(QString::fromStdString(picker->folder().directory())), target);
}

}  // namespace quillon::testing
