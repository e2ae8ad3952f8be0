#include "gui/desktop/text_steps.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace quillon::gui {

TextSteps& textSteps() {
    static TextSteps steps;
    return steps;
}

namespace {

// The end of the step that starts at `from`: a surrogate pair and a CR LF stay in one step, as
// the box turns CR LF into one line break only when it sees both.
qsizetype stepEnd(const QString& text, qsizetype from, qsizetype stepSize) {
    qsizetype end = std::min(text.size(), from + std::max<qsizetype>(stepSize, 1));
    if (end < text.size() && (text[end - 1].isHighSurrogate() || (text[end - 1] == u'\r' && text[end] == u'\n'))) ++end;
    return end;
}

}  // namespace

bool insertInSteps(QPlainTextEdit* box, const QString& text, const QString& label) {
    const TextSteps steps = textSteps();
    QPointer<QPlainTextEdit> alive(box);
    QTextDocument* document = box->document();
    QTextCursor cursor = box->textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    const int start = cursor.selectionStart();
    // Only needed to put a selection back where the box keeps no undo steps.
    QString replaced;
    if (!document->isUndoRedoEnabled()) replaced = cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');

    const qsizetype stepCount = (text.size() + steps.stepSize - 1) / std::max<qsizetype>(steps.stepSize, 1);
    QProgressDialog progress(label, "Cancel", 0, static_cast<int>(std::min<qsizetype>(stepCount, 1 << 30)),
                             box->window());
    progress.setObjectName("TextSteps");
    progress.setWindowTitle(box->window()->windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(steps.progressDelay);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);

    bool cancelled = false;
    cursor.beginEditBlock();
    int done = 0;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = stepEnd(text, from, steps.stepSize);
        cursor.insertText(text.sliced(from, end - from));
        from = end;
        // Once shown, the progress box is modal over the window and answers its Cancel as it
        // moves; until then the window only paints.
        progress.setValue(++done);
        if (!progress.isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!alive) return false;
        if (progress.wasCanceled()) {
            cancelled = true;
            break;
        }
    }
    if (cancelled && !document->isUndoRedoEnabled()) {
        // What went in so far stands from the selection's start to the cursor.
        const int insertedEnd = cursor.position();
        cursor.setPosition(start);
        cursor.setPosition(insertedEnd, QTextCursor::KeepAnchor);
        if (replaced.isEmpty()) cursor.removeSelectedText();
        else cursor.insertText(replaced);
    }
    cursor.endEditBlock();
    progress.hide();
    if (!cancelled) {
        box->setTextCursor(cursor);
        return true;
    }
    if (document->isUndoRedoEnabled()) {
        document->undo();
        document->clearUndoRedoStacks(QTextDocument::RedoStack);
    }
    QTextCursor was(document);
    was.setPosition(anchor);
    was.setPosition(position, QTextCursor::KeepAnchor);
    box->setTextCursor(was);
    return false;
}

void PasteBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    const QString text = source->text();
    if (text.size() <= textSteps().stepSize) return QPlainTextEdit::insertFromMimeData(source);
    insertInSteps(this, text, "Pasting the text...");
}

}  // namespace quillon::gui
