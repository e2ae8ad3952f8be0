// Scratch: screenshots of the wizard pages (not part of the suite).
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "gui/animation/anim_wizard_window.h"
#include "gui/animation/bb_wizard_window.h"
#include "support/gui_test.h"

namespace quillon::testing {
namespace {

void shoot(QWidget* w, const QString& name) {
    QApplication::processEvents();
    w->grab().save("/tmp/shots/" + name + ".png");
}

TEST(Shots, Wizards) {
    GuiProgram program;
    {
        gui::AnimWizardWindow w(program.app.shell());
        w.show();
        shoot(&w, "anim1");
        click(w.findChild<QWidget*>("Command7"));
        shoot(&w, "anim2");
        click(w.findChild<QWidget*>("Command6"));
        shoot(&w, "anim3");
        w.hide();
    }
    {
        gui::BBWizardWindow w(program.app.shell());
        w.show();
        shoot(&w, "bb1");
        click(w.findChild<QWidget*>("Command7"));
        w.findChild<QComboBox*>("Combo1")->setCurrentIndex(0);
        shoot(&w, "bb2");
        click(w.findChild<QWidget*>("Command6"));
        shoot(&w, "bb3");
        w.hide();
    }
}

}  // namespace
}  // namespace quillon::testing
