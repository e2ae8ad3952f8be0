// The program's own pictures, SVG files in the resources (every file of icons/): the editor
// buttons, the clipboard buttons, the application's quill and the logo.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "core/shell/windows.h"

namespace quillon::gui {

// The picture of the main window's button for an editor.
QIcon editorIcon(WindowId editor);

QIcon cutIcon();
QIcon copyIcon();
QIcon pasteIcon();
QIcon deleteIcon();

// The main window's own icon: the swirly text picture.
QIcon mainWindowIcon();

// The quill alone, the program's icon on the desktop.
QIcon applicationIcon();

// The quill and the program's name, for the splash and the About box.
QPixmap logoPicture(const QSize& size);

}  // namespace quillon::gui
