// Window pieces both wizards share: the title and instruction above the pages, the stack of
// pages, the decorative pictures and the page buttons.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>

#include "core/animation/wizard_form.h"

namespace quillon::gui {

// The title (Label11, Arial 12 bold) and the instruction (Label5) above the pages.
struct WizardHeading {
    QLabel* title;
    QLabel* instruction;

    static WizardHeading make(QWidget* parent);
    // Shows the form's page with its title and instruction.
    void show(const WizardForm& form, QStackedWidget* pages) const;
};

// A page button ("&Next >>", "<< &Previous", "&Done") that Enter does not press by itself.
QPushButton* makePageButton(const QString& caption, const char* objectName, QWidget* parent);

// A small picture beside a section of a page.
QLabel* makeSectionPicture(QStyle::StandardPixmap picture, QWidget* parent);

// A word-wrapped caption over a field.
QLabel* makeCaption(const QString& text, QWidget* parent);

}  // namespace quillon::gui
