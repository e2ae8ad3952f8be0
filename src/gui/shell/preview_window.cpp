#include "gui/shell/preview_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/shell/widgets.h"

namespace quillon::gui {

PreviewWindow::PreviewWindow(Shell& shell, QWidget* parent)
    : ShellDialog(WindowId::Preview, shell, "Code Preview Box", parent) {
    auto* editApplet = named(new QPushButton("&Edit applet", this), "Command3");
    auto* returnToMenu = named(new QPushButton("Return to &Main menu", this), "Command2");
    connect(editApplet, &QPushButton::clicked, this, [this] { shell_.editApplet(); });
    connect(returnToMenu, &QPushButton::clicked, this, [this] { shell_.returnToMainMenu(); });

    text_ = named(new QPlainTextEdit(this), "Text1");
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    setFieldText(text_, shell.state().GeneratedCode);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(editApplet);
    buttons->addWidget(returnToMenu);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(named(new QLabel("The text in the box below is the HTML code that controls the applet.  It "
                                       "must be inserted into your HTML document.", this), "Label6"));
    layout->addWidget(text_);
    resize(640, 420);
}

std::string PreviewWindow::codeText() const { return fieldText(text_); }

}  // namespace quillon::gui
