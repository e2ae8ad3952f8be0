/*
 * Edits the preferences in a form of its own and stores them only on OK. form_ is built from the
 * shell before the widgets, which take their first values from it. From then on a change in a
 * widget goes straight into form_, while a Browse button works the other way, changing form_ first
 * and then the field. Cancel unloads the window without calling store().
 */
#include "gui/shell/options_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

OptionsWindow::OptionsWindow(Shell& shell, QWidget* parent)
    : ShellDialog(WindowId::Options, shell, "Preferences", parent), form_(shell) {
    browser_ = named(new QLineEdit(qs(form_.browser), this), "Text4");
    htmlEditor_ = named(new QLineEdit(qs(form_.htmlEditor), this), "Text1");
    auto* browseBrowser = named(new QPushButton("&Browse...", this), "Command2");
    auto* browseEditor = named(new QPushButton("&Browse...", this), "Command4");
    player_ = named(new QCheckBox("&Show effects with the Quillon player in the preview", this), "Check1");
    player_->setChecked(form_.previewPlayer);
#ifdef QUILLON_LIVE_VIEW
    // In a program built without the live view this block is left out and liveView_ stays null,
    // which is why the tab chain and the grid test it before use.
    liveView_ = named(new QCheckBox("Show the &live view beside the editors", this), "Check2");
    liveView_->setChecked(form_.liveView);
    connect(liveView_, &QCheckBox::toggled, this, [this](bool on) { form_.liveView = on; });
#endif
    auto* ok = named(new QPushButton("&OK", this), "Command1");
    auto* cancel = named(new QPushButton("&Cancel", this), "Command3");
    ok->setDefault(true);
    // Tab goes row by row: each field, then its Browse button.
    if (liveView_) setTabChain({browser_, browseBrowser, htmlEditor_, browseEditor, player_, liveView_, ok, cancel});
    else setTabChain({browser_, browseBrowser, htmlEditor_, browseEditor, player_, ok, cancel});
    // A push button in a dialog is auto-default and would take Enter for itself while it has the
    // focus. With that turned off here, Enter goes to OK from these buttons too.
    for (QPushButton* button : {browseBrowser, browseEditor, cancel}) button->setAutoDefault(false);

    // Connected only after the fields have their first values, so filling them does not write back
    // into form_. textChanged also reports text set by the program, not just typing.
    connect(browser_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.browser = utf8(text); });
    connect(htmlEditor_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.htmlEditor = utf8(text); });
    connect(player_, &QCheckBox::toggled, this, [this](bool on) { form_.previewPlayer = on; });
    // setText() fires textChanged, which writes the same path into form_.browser once more and
    // does no harm. If the path has not changed, no signal is sent.
    connect(browseBrowser, &QPushButton::clicked, this, [this] {
        form_.browseForBrowser();
        browser_->setText(qs(form_.browser));
    });
    connect(browseEditor, &QPushButton::clicked, this, [this] {
        form_.browseForHtmlEditor();
        htmlEditor_->setText(qs(form_.htmlEditor));
    });
    connect(ok, &QPushButton::clicked, this, &OptionsWindow::storeAndClose);
    connect(cancel, &QPushButton::clicked, this, [this] { unload(); });

    auto* fields = new QGridLayout;
    auto* browserLabel = named(new QLabel("Browser:", this), "Label4");
    auto* editorLabel = named(new QLabel("HTML Editor:", this), "Label1");
    browserLabel->setBuddy(browser_);
    editorLabel->setBuddy(htmlEditor_);
    fields->addWidget(browserLabel, 0, 0);
    fields->addWidget(browser_, 0, 1);
    fields->addWidget(browseBrowser, 0, 2);
    fields->addWidget(editorLabel, 1, 0);
    fields->addWidget(htmlEditor_, 1, 1);
    fields->addWidget(browseEditor, 1, 2);
    fields->addWidget(player_, 2, 1, 1, 2);
    if (liveView_) fields->addWidget(liveView_, 3, 1, 1, 2);
    // Keeps the path fields at least 300 pixels wide; the fixed window size below is worked out
    // from this.
    fields->setColumnMinimumWidth(1, 300);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

// Stores first, because form_ is a member of the window that unload() takes away.
void OptionsWindow::storeAndClose() {
    form_.store();
    unload();
}

}  // namespace quillon::gui
