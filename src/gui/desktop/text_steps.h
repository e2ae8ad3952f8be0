// Long texts put into a text box in steps: between steps the window keeps painting, and once the
// work has taken half a second a progress box shows it with a Cancel. A box that takes pasted text
// this way, for editors whose fields may receive whole documents.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace quillon::gui {

struct TextSteps {
    // Characters put in per step; a text no longer than one step goes in at once, as before.
    qsizetype stepSize = qsizetype(1) << 18;
    // How long the work runs before the progress box shows, in milliseconds.
    int progressDelay = 500;
};

// The sizes every box uses; tests make them small.
TextSteps& textSteps();

// Puts the text in place of the box's selection, in steps (one undo step for the whole). Returns
// false when the author cancelled or the box went away: the box then holds what it held before, its
// cursor and selection too. `label` is what the progress box says.
bool insertInSteps(QPlainTextEdit* box, const QString& text, const QString& label);

// A plain text box whose paste (and drop) of a long text goes in steps, as insertInSteps.
class PasteBox : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace quillon::gui
