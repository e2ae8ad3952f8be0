// Scratch: screenshots of the wizard pages (not part of the suite).
#include <QComboBox>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>

#include "gui/animation/anim_wizard_window.h"
#include "gui/animation/bb_wizard_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

// Pending events run first, so that layout and repainting caused by the last click are in the
// picture. The folder /tmp/shots must exist beforehand, as saving does not create it.
void shoot(QWidget* w, const QString& name) {
    QApplication::processEvents();
    w->grab().save("/tmp/shots/" + name + ".png");
}

TEST(Shots, Wizards) {
    GuiProgram program;
    // Opening for writing is enough to create each file, and the contents stay empty. The files
    // and the folder are made before the wizards, so lists filled at opening can include them.
    for (const char* name : {"logo.gif", "banner1.gif", "banner2.jpg", "notes.txt"}) {
        QFile f(program.programDirectory.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
    }
    QDir(program.programDirectory.path()).mkdir("pictures");
    {
        gui::AnimWizardWindow w(program.app.shell());
        w.show();
        auto* files = w.findChild<QListWidget*>("File1");
        files->setCurrentRow(0);
        click(w.findChild<QWidget*>("Command1"));
        files->setCurrentRow(1);
        click(w.findChild<QWidget*>("Command1"));
        files->setCurrentRow(2);
        click(w.findChild<QWidget*>("Command1"));
        // List1 is printed, not checked: each entry comes with the current row and the focused
        // widget, to be read beside the pictures.
        for (auto i = 0; i < w.findChild<QListWidget*>("List1")->count(); ++i) qWarning() << w.findChild<QListWidget*>("List1")->item(i)->text() << w.findChild<QListWidget*>("List1")->currentRow() << QApplication::focusWidget();
        shoot(&w, "anim1");
        click(w.findChild<QWidget*>("Command7"));
        shoot(&w, "anim2");
        click(w.findChild<QWidget*>("Command6"));
        shoot(&w, "anim3");
        w.hide();
    }
    {
        // The first wizard is destroyed at the end of its block, before this one is built on the
        // same shell.
        gui::BBWizardWindow w(program.app.shell());
        w.show();
        auto* files = w.findChild<QListWidget*>("File1");
        files->setCurrentRow(0);
        click(w.findChild<QWidget*>("Command1"));
        files->setCurrentRow(2);
        click(w.findChild<QWidget*>("Command1"));
        shoot(&w, "bb1");
        click(w.findChild<QWidget*>("Command7"));
        w.findChild<QComboBox*>("Combo1")->setCurrentIndex(0);
        shoot(&w, "bb2");
        click(w.findChild<QWidget*>("Command6"));
        shoot(&w, "bb2b");
        // Two clicks with no picture between them: bb2b shows the state after one Command6 click,
        // bb3 after three.
        click(w.findChild<QWidget*>("Command6"));
        click(w.findChild<QWidget*>("Command6"));
        shoot(&w, "bb3");
        w.hide();
    }
}

}  // namespace
}  // namespace quillon::testing
