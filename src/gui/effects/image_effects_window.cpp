/*
 * Builds the form for picking and tuning an image effect, around one shared panel whose controls
 * are shown, hidden and captioned to suit the effect. form_ holds the record and decides what is
 * seen: showForm copies it to the widgets, and readFields copies the widgets back. A handler that
 * changes the form therefore reads first, then changes it, then shows it, or text typed since the
 * last reading would be lost. The constructor builds the panels before the tab chain and the
 * measuring of the window, which use their widgets.
 */
#include "gui/effects/image_effects_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "core/codegen/choice_lists.h"
#include "gui/codegen/field_binder.h"
#include "gui/codegen/shared_fields.h"
#include "gui/desktop/qt_services.h"
#include "gui/desktop/widgets.h"

namespace quillon::gui {

namespace {

QSlider* makeSlider(const char* objectName, QWidget* parent) {
    auto* slider = named(new QSlider(Qt::Horizontal, parent), objectName);
    slider->setSingleStep(SliderArrowStep);
    slider->setPageStep(SliderPageStep);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

// The range goes in before the value because QSlider clamps a value to the range it has: 150 set
// while the range is still Qt's default of 0 to 99 would become 99.
void setUp(QSlider* slider, const SliderSetup& setup, int value) {
    slider->setRange(setup.minimum, setup.maximum);
    slider->setTickInterval(setup.tickSpacing);
    slider->setValue(value);
}

QPushButton* makeBrowseButton(const char* objectName, QWidget* parent) {
    auto* button = named(new QPushButton("&Browse...", parent), objectName);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

ImageEffectsWindow::ImageEffectsWindow(const EditorOf<ImageEffectSettings>& editor, Shell& shell, QWidget* parent)
    : EditorWindowOf(editor, shell, parent) {
    QHBoxLayout* pickRow = makePickRow();
    QGroupBox* descriptionFrame = makeDescriptionFrame();
    QGroupBox* panel = makeEffectPanel();
    QGroupBox* rotationPanel = makeRotationPanel();

    // Both panels keep their place while hidden, so the window does not jump between effects.
    for (QWidget* reserved : {static_cast<QWidget*>(panel), static_cast<QWidget*>(rotationPanel)}) {
        QSizePolicy policy = reserved->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        reserved->setSizePolicy(policy);
    }

    auto* panels = new QHBoxLayout;
    // The rotation panel is fixed at its hint plus 60, so 240 becomes 300, and the effect panel's
    // stretch of 1 takes the rest.
    rotationPanel->setFixedWidth(rotationPanel->sizeHint().width() + 60);
    panels->addWidget(panel, 1);
    panels->addWidget(rotationPanel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // This editor has no help button; F1 opens its help.
    auto* done = makeDoneButton();
    auto* cancel = makeCancelButton();
    buttons->addWidget(done);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pickRow);
    layout->addWidget(descriptionFrame);
    layout->addLayout(panels, 1);
    layout->addLayout(buttons);

    // The Browse buttons are looked up by name because makeEffectPanel keeps no member for them.
    // Tab passes over hidden widgets, so one chain serves whichever controls an effect shows.
    QWidget* const readingOrder[] = {effect_,
                                     width_,
                                     height_,
                                     firstImage_,
                                     findChild<QWidget*>("Command12"),
                                     secondText_,
                                     findChild<QWidget*>("Command3"),
                                     select_,
                                     numberText_,
                                     frameTarget_,
                                     effectSlider_,
                                     rotation_[0],
                                     rotation_[1],
                                     rotation_[2],
                                     done,
                                     cancel};
    setTabChain(readingOrder);
    effect_->setFocus();

    // Comes last because it measures the finished layout and calls showForm, which needs the
    // widgets made above.
    sizeForFullestEffect();
}

QHBoxLayout* ImageEffectsWindow::makePickRow() {
    auto* pickLabel = named(new QLabel("Pick an effect:", this), "Label1");
    QFont bold = pickLabel->font();
    bold.setBold(true);
    pickLabel->setFont(bold);
    effect_ = makeEditableList("Combo1", listItems(ImageEffectNames), this);
    // activated comes from the user's choice, not from values set by code, so showForm can fill
    // the box without calling effectPicked again.
    connect(effect_, &QComboBox::activated, this, &ImageEffectsWindow::effectPicked);
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(pickLabel);
    pickRow->addWidget(effect_, 1);
    return pickRow;
}

QGroupBox* ImageEffectsWindow::makeDescriptionFrame() {
    auto* descriptionFrame = named(new QGroupBox("Description", this), "Frame1");
    description_ = named(new QLabel(descriptionFrame), "Label2");
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setMinimumHeight(3 * fontMetrics().lineSpacing());
    auto* descriptionLayout = new QVBoxLayout(descriptionFrame);
    descriptionLayout->addWidget(description_);
    return descriptionFrame;
}

QGroupBox* ImageEffectsWindow::makeEffectPanel() {
    // The shared panel: its labels are captioned by the form for the effect shown.
    auto* panel = named(new QGroupBox(this), "Frame2");
    // Set before the controls are made: they take panel_ as parent, and showForm looks them up by
    // name beneath it.
    panel_ = panel;
    width_ = named(new QLineEdit(panel_), "Text5");
    height_ = named(new QLineEdit(panel_), "Text6");
    firstImage_ = named(new QLineEdit(panel_), "Text1");
    secondText_ = named(new QLineEdit(panel_), "Text2");
    numberText_ = named(new QLineEdit(panel_), "Text4");
    frameTarget_ = makeEditableList("Combo2", listItems(TargetList), panel_);
    effectSlider_ = makeSlider("Slider2", panel_);
    auto* browseFirst = makeBrowseButton("Command12", panel_);
    auto* browseSecond = makeBrowseButton("Command3", panel_);
    select_ = new SelectLabel("Label8", panel_);
    auto label = [this](const char* objectName) { return named(new QLabel(panel_), objectName); };
    auto* unit = label("Label10");

    connect(browseFirst, &QPushButton::clicked, this,
            [this] { browseInto(firstImage_, ImageFilter, shell_.commonDialog(), shell_.services().dialogs); });
    connect(browseSecond, &QPushButton::clicked, this,
            [this] { browseInto(secondText_, ImageFilter, shell_.commonDialog(), shell_.services().dialogs); });
    connect(select_, &SelectLabel::clicked, this, &ImageEffectsWindow::pickBackgroundColor);

    auto* sizes = new QHBoxLayout;
    sizes->addWidget(label("Label7"));
    sizes->addWidget(width_);
    sizes->addSpacing(16);
    sizes->addWidget(label("Label9"));
    sizes->addWidget(height_);
    sizes->addStretch();
    width_->setMaximumWidth(90);
    height_->setMaximumWidth(90);

    auto* numberRow = new QHBoxLayout;
    numberText_->setFixedWidth(90);
    numberRow->addWidget(numberText_);
    numberRow->addWidget(unit);
    numberRow->addWidget(frameTarget_, 1);  // in the number box's place when the number row has no box
    numberRow->addStretch();

    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(label("Label13"));
    sliderRow->addWidget(effectSlider_, 1);
    sliderRow->addWidget(label("Label14"));
    // The value label shows and hides with the slider by itself. It takes its name from the
    // slider, which must therefore be named first, as makeSlider does.
    sliderRow->addWidget(makeSliderValue(effectSlider_));

    auto* grid = new QGridLayout(panel_);
    grid->addLayout(sizes, 0, 0, 1, 3);
    grid->addWidget(label("Label3"), 1, 0);
    grid->addWidget(firstImage_, 1, 1);
    grid->addWidget(browseFirst, 1, 2);
    grid->addWidget(label("Label4"), 2, 0);
    grid->addWidget(secondText_, 2, 1);
    grid->addWidget(browseSecond, 2, 2);
    grid->addWidget(select_, 2, 2);  // the same place as the Browse button
    grid->addWidget(label("Label5"), 3, 0);
    grid->addLayout(numberRow, 3, 1, 1, 2);
    grid->addWidget(label("Label15"), 4, 0);
    grid->addLayout(sliderRow, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    // Row 5 is empty and takes the spare height, which keeps rows 0 to 4 together at the top.
    grid->setRowStretch(5, 1);
    return panel;
}

QGroupBox* ImageEffectsWindow::makeRotationPanel() {
    // The cube's rotation sliders, set up once and kept across picks.
    rotationPanel_ = named(new QGroupBox(this), "Frame3");
    auto* rotationLayout = new QGridLayout(rotationPanel_);
    const char* const captions[] = {"X-axis Rotation speed :", "Y-axis Rotation speed:", "Z-axis Rotation speed:"};
    const char* const names[] = {"Slider1(0)", "Slider1(1)", "Slider1(2)"};
    const ImageEffectSettings atLoad;
    const int startValues[] = {atLoad.rotationX, atLoad.rotationY, atLoad.rotationZ};
    // Each axis takes two grid rows, the caption above its slider: axis 2 uses rows 4 and 5, which
    // leaves row 6 free to take the spare height.
    for (int axis = 0; axis < 3; ++axis) {
        rotation_[axis] = makeSlider(names[axis], rotationPanel_);
        setUp(rotation_[axis], RotationSlider, startValues[axis]);
        rotationLayout->addWidget(new QLabel(captions[axis], rotationPanel_), axis * 2, 0, 1, 3);
        rotationLayout->addWidget(new QLabel("Slow", rotationPanel_), axis * 2 + 1, 0);
        rotationLayout->addWidget(rotation_[axis], axis * 2 + 1, 1);
        rotationLayout->addWidget(new QLabel("Fast", rotationPanel_), axis * 2 + 1, 2);
        rotationLayout->addWidget(makeSliderValue(rotation_[axis]), axis * 2 + 1, 3);
    }
    rotationLayout->setColumnStretch(1, 1);
    rotationLayout->setRowStretch(6, 1);
    return rotationPanel_;
}

// Tries each effect on the form and keeps the largest width and the largest height separately:
// hints of 780 by 400 and 700 by 450 give 780 by 450.
void ImageEffectsWindow::sizeForFullestEffect() {
    // Size the window for the widest and tallest of the effects' panels beside the rotation panel.
    QSize fullest;
    for (const EffectLayout& shape : EffectLayouts) {
        form_.chooseEffect(shape.effect);
        showForm();
        rotationPanel_->setVisible(true);
        // The window is not shown yet: bring the nested rows' sizes up to date before measuring.
        panel_->layout()->activate();
        layout()->activate();
        fullest = fullest.expandedTo(sizeHint());
    }
    // A fresh form drops what the trial effects left in form_, and showForm brings the widgets
    // back in line with it.
    form_ = ImageEffectsForm();
    showForm();
    // 760 is a least width; the zero height leaves the measured height as it is.
    setFixedSize(fullest.expandedTo(QSize(760, 0)));
}

void ImageEffectsWindow::readFields() { readFieldsInto(form_.fields()); }

// Takes its target as an argument so that settings, a const method, can fill a copy while
// readFields fills form_ itself.
void ImageEffectsWindow::readFieldsInto(ImageEffectSettings& f) const {
    // Qualified because the member readFields hides the free function of the same name.
    quillon::gui::readFields(this, definition_.fields(), f);
    // The effect slider holds a value only once an effect has set it up.
    if (form_.effectSlider()) f.effectSlider = effectSlider_->value();
}

void ImageEffectsWindow::showRecord(const ImageEffectSettings& settings) {
    form_.fields() = settings;
    showForm();
}

void ImageEffectsWindow::showForm() {
    const ImageEffectSettings& f = form_.fields();
    showFields(this, definition_.fields(), f);
    // A record without a slider value begins at the effect's own start: with a start of 20, no
    // value gives 20 and a stored 35 gives 35. Without a slider setup the old range and value stay
    // on the widget, and readFieldsInto ignores them.
    if (const auto slider = form_.effectSlider()) setUp(effectSlider_, *slider, f.effectSlider.value_or(slider->start));

    description_->setText(qs(form_.description()));
    for (const PanelElement& element : form_.panelElements()) {
        auto* control = panel_->findChild<QWidget*>(qs(element.control));
        Q_ASSERT_X(control, "ImageEffectsWindow", "a control of the panel table is missing");
        // Q_ASSERT_X does nothing in a release build, so a missing control is skipped there
        // instead of being used as a null pointer.
        if (!control) continue;
        control->setVisible(element.visible);
        // A SelectLabel is a QLabel too, so the cast below would succeed and put the table's
        // caption over the swatch.
        if (control == select_) continue;  // its caption follows the swatch
        if (auto* caption = qobject_cast<QLabel*>(control)) caption->setText(qs(element.caption));
    }
    panel_->setVisible(form_.panelShown());
    rotationPanel_->setVisible(form_.rotationShown());
    if (!form_.swatch()) {  // back to the "Select" caption
        select_->setText("Select");
        select_->setStyleSheet(QString());
    }
    secondText_->setReadOnly(form_.colorBoxReadOnly());
}

void ImageEffectsWindow::effectPicked(int index) {
    if (index < 0) return;
    // Saves the typed values into the form before the effect changes, since showForm writes over
    // the controls. The form is given the box's text, not the index, and when chooseEffect returns
    // false the controls stay as they are.
    readFields();
    if (!form_.chooseEffect(fieldText(effect_))) return;
    showForm();
    // After the list has closed, so the focus stays in the width box.
    QTimer::singleShot(0, this, [this] { width_->setFocus(); });
}

void ImageEffectsWindow::pickBackgroundColor() {
    const PickedColor picked = pickColor(shell_.commonDialog(), shell_.services().dialogs);
    select_->showSwatch(picked);
    // Reading comes before colorPicked; the other way round, the old content of the boxes could
    // replace what the form has just taken from the colour.
    readFields();
    form_.colorPicked(picked.rgb(), picked.text);
    showForm();
}

// Works on a copy of the form, so that the live view or a comparison with the initial record can
// ask for the settings without changing form_.
ImageEffectSettings ImageEffectsWindow::settings() const {
    ImageEffectsForm form = form_;
    readFieldsInto(form.fields());
    return form.doneSettings();
}

// Unlike settings, this reads into form_ itself, so the form matches the controls when its record
// goes to the shell.
void ImageEffectsWindow::onDone() {
    readFields();
    shell_.finishEditor(definition_, form_.doneSettings());
}

}  // namespace quillon::gui
