/*
 * Builds the fixed-size form for a page's fade-in and fade-out: an introduction, two frames of the
 * same shape and a button row. The constructor calls makeFade for each frame, and makeFade calls
 * colorRow for each of its two colours. The class keeps no pointers to its widgets, so the names
 * given to them here are what tells the fields and sliders apart later.
 */
#include "gui/scripts/fade_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "gui/codegen/color_field.h"
#include "gui/codegen/field_binder.h"
#include "gui/desktop/pictures.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

FadeWindow::FadeWindow(const EditorOf<FadeSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    auto* picture = named(new QLabel(this), "Picture1");
    picture->setPixmap(editorIcon(WindowFade).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    auto* intro = named(new QLabel("This Javascript applet creates a fade-in effect when opening your Web page and a "
                                   "fade-out effect when you close your Web page.",
                                   this),
                        "Label6");
    intro->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(intro, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The number is that of the frame's first field: 1 gives Text1 and Text2, and 3 in the next
    // call gives Text3 and Text4, so the four names stay distinct.
    layout->addWidget(makeFade("Fade-in", "Fade into this color:", 1, "Label5", "Label7", "Slider1"));
    layout->addWidget(makeFade("Fade-out", "Fade out to this color:", 3, "Label8", "Label9", "Slider2"));
    layout->addLayout(makeButtonRow(makeHelpButton(this)));
    // The height comes from the layout's hint and the width is at least 460, so this has to follow
    // the last item added.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
}

// The field spans columns 1 to 3, which the speed row of the same grid splits into "Fast", the
// slider and "Slow". The widgets start as children of the window; adding them to the grid moves
// them into its frame.
QLineEdit* FadeWindow::colorRow(QGridLayout* grid, int row, const char* caption, const char* fieldName,
                                const char* selectName) {
    auto* field = named(new QLineEdit(this), fieldName);
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    auto* select = new SelectLabel(selectName, this);
    // Every "Select" of this window picks with the main window's dialog.
    wireColorSelect(select, field, shell_.commonDialog(), shell_.services().dialogs);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1, 1, 3);
    grid->addWidget(select, row, 4);
    return field;
}

QGroupBox* FadeWindow::makeFade(const char* title, const char* toCaption, int firstField, const char* fromSelect,
                                const char* toSelect, const char* sliderName) {
    auto* frame = new QGroupBox(title, this);
    auto* grid = new QGridLayout(frame);
    // Kept as named locals because constData() points into them and must stay valid during the
    // colorRow calls.
    const QByteArray from = "Text" + QByteArray::number(firstField);
    const QByteArray to = "Text" + QByteArray::number(firstField + 1);
    colorRow(grid, 0, "Fade from this color:", from.constData(), fromSelect);
    colorRow(grid, 1, toCaption, to.constData(), toSelect);

    auto* slider = named(new QSlider(Qt::Horizontal, this), sliderName);
    // The range comes before the value, since a slider clamps its value to the range it has at
    // that moment.
    slider->setRange(FadeSpeedMinimum, FadeSpeedMaximum);
    slider->setValue(FadeSpeedStart);
    slider->setTickInterval(FadeSpeedTicks);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    auto* speed = new QLabel("Speed of fade:", this);
    speed->setBuddy(slider);
    grid->addWidget(speed, 2, 0);
    grid->addWidget(new QLabel("Fast", this), 2, 1);
    grid->addWidget(slider, 2, 2);
    grid->addWidget(new QLabel("Slow", this), 2, 3);
    grid->addWidget(makeSliderValue(slider), 2, 4);
    grid->setColumnStretch(2, 1);
    // Both frames line their fields and sliders up under each other.
    int captionWidth = 0;
    // The list holds the captions of both frames, not just this one's, so each call arrives at the
    // same width. A caption changed in the constructor or above must be changed here too.
    for (const char* caption :
         {"Fade from this color:", "Fade into this color:", "Fade out to this color:", "Speed of fade:"})
        captionWidth = qMax(captionWidth, fontMetrics().horizontalAdvance(QString::fromLatin1(caption)));
    grid->setColumnMinimumWidth(0, captionWidth + 6);
    return frame;
}

}  // namespace quillon::gui
