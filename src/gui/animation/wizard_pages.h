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

#include <array>
#include <functional>
#include <initializer_list>

#include "core/animation/wizard_form.h"
#include "core/codegen/image_picker.h"
#include "core/desktop/services.h"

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

// What both wizard windows hold and wire alike: the heading over the three pages, page 1 with the
// image list, page 3 with the applet's fields (its "Select" label picking into the colour box),
// the first control of each page, and the window's own dialog object.
class WizardPages {
public:
    // The heading goes into `window` at once; the pages when layOut is given them.
    WizardPages(QWidget* window, Shell& shell);

    ImageList& images() { return images_; }
    const ImageList& images() const { return images_; }
    // The window's own dialog object for its "Select" label and its Browse buttons.
    DialogObject& dialog() { return dialog_; }

    // Page 1: the image list (with `listCaption`) and its folders; Next runs `next`.
    QWidget* makeImagesPage(const QString& listCaption, std::function<void()> next);
    // Page 1's folders, where the images are picked from (null before makeImagesPage).
    const ImagePickerGroup* picker() const { return picker_; }
    // Page 3: the applet's fields, then what `addOwn` adds to them or below them on the page
    // (it returns its control, which follows the alignment box in the tab order), then Previous
    // ("Command4") and Done ("Command2").
    using OwnFields = std::function<QWidget*(const WizardAppletFields& applet, QWidget* page, QVBoxLayout* layout)>;
    QWidget* makeAppletPage(const WizardAppletCaptions& captions, const OwnFields& addOwn,
                            std::function<void()> previous, std::function<void()> done);
    // The first control of a page (1 to 3): where its tab order starts and the focus goes.
    void setFirstControl(int page, QWidget* control) { firstControls_[page - 1] = control; }
    QWidget* firstControl(int page) const { return firstControls_[page - 1]; }

    // Lays the window out: the heading above the stack of the pages.
    void layOut(std::initializer_list<QWidget*> pages);
    // Shows the form's page with its title and instruction.
    void show(const WizardForm& form) const { heading_.show(form, pages_); }

private:
    QWidget* window_;
    Shell& shell_;
    WizardHeading heading_;
    QStackedWidget* pages_ = nullptr;
    std::array<QWidget*, 3> firstControls_{};
    ImagePickerGroup* picker_ = nullptr;
    ImageList images_;
    DialogObject dialog_;
};

}  // namespace quillon::gui
