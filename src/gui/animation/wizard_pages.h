// Window pieces both wizards share: the title and instruction above the pages, the stack of
// pages, the decorative pictures and the page buttons.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "core/animation/wizard_form.h"
#include "core/codegen/image_picker.h"

namespace quillon {
class Shell;
}

namespace quillon::gui {

class ImagePickerGroup;
class SelectLabel;

// The title (Label11, Arial 12 bold) and the instruction (Label5) above the pages.
struct WizardHeading {
    QLabel* title;
    QLabel* instruction;

    static WizardHeading make(QWidget* parent);
    // Shows the form's page with its title and instruction.
    void show(const WizardForm& form, QStackedWidget* pages) const;
};

// Lays the window out: the heading above the stack of the pages, which it returns.
QStackedWidget* layOutWizard(QWidget* window, const WizardHeading& heading, std::initializer_list<QWidget*> pages);

// A page button ("&Next >>", "<< &Previous", "&Done") that Enter does not press by itself.
QPushButton* makePageButton(const QString& caption, const char* objectName, QWidget* parent);

// A small picture beside a section of a page.
QLabel* makeSectionPicture(QStyle::StandardPixmap picture, QWidget* parent);

// A word-wrapped caption over a field.
QLabel* makeCaption(const QString& text, QWidget* parent);

// The page buttons at the bottom right of a page.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

// A field with its unit after it.
QHBoxLayout* withUnit(QLineEdit* field, const QString& unit, QWidget* parent);

// The first page of both wizards: the image list (with `listCaption`) and its buttons on the
// left, the folders on the right and Next ("Command7") below, Tab going through them in that
// order. The page and the picker belong to `window`.
struct WizardImagesPage {
    QWidget* page;
    ImagePickerGroup* picker;
    QPushButton* next;
};
WizardImagesPage makeWizardImagesPage(ImageList& images, Shell& shell, const QString& listCaption, QWidget* window);

// The top of both wizards' applet page: the width and height fields (Text20, Text21) under their
// captions, the background colour box (Combo4) with its Select label, and the alignment box,
// beside the page's picture. The page adds its own rows to `fields`.
struct WizardAppletCaptions {
    QString width;
    QString height;
    QStringList colours;     // the colour box's items
    const char* selectName;  // the Select label's control name
    const char* alignmentName;
};
struct WizardAppletFields {
    QLineEdit* width;
    QLineEdit* height;
    QComboBox* backgroundColor;
    SelectLabel* backgroundColorSelect;
    QComboBox* alignment;
    QVBoxLayout* fields;
    QHBoxLayout* section;  // the picture and the fields
};
WizardAppletFields makeWizardAppletFields(const WizardAppletCaptions& captions, QWidget* page);

// The "URL" frame of both wizards' middle page: the link field (Text2, starting at `url`) under
// `caption`, and the frame-target box (`targetName`).
struct WizardUrlFrame {
    QGroupBox* frame;
    QLineEdit* url;
    QComboBox* target;
};
WizardUrlFrame makeWizardUrlFrame(const QString& caption, const QString& url, const char* targetName, QWidget* page);

}  // namespace quillon::gui
