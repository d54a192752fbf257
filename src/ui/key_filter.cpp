/*
 * Decides whether a key press reaches a number editor, applies its value or is dropped. The first
 * rule that fits wins, so editing keys and shortcuts still work when the text is full.
 */
#include "key_filter.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace mirelto {

KeyAction filterEditorKey(const QKeyEvent& event, const QString& text, bool integerEditor, QChar separator,
                          bool signedEditor, int replaceFrom, int replaceTo)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyAction::Pass;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAction::Apply;
    default:
        break;
    }
    for (auto standard : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                          QKeySequence::Undo, QKeySequence::Redo}) {
        if (event.matches(standard))
            return KeyAction::Pass;
    }
    // A text of 61 characters can still grow to 62; from there on, typed characters are dropped.
    if (text.size() > 61)
        return KeyAction::Discard;
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key == Qt::Key_Period || key == Qt::Key_Comma) {
        // The keypad's decimal key is not a separator key here.
        if (integerEditor || keypad)
            return KeyAction::Discard;
        const QChar typed = key == Qt::Key_Period ? QChar('.') : QChar(',');
        if (typed != separator || text.contains(separator))
            return KeyAction::Discard;
        return KeyAction::Pass;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return KeyAction::Pass;
    // A minus may only go in at the start, and not before another one. For "-5", it passes with
    // everything selected (0 to 2), as nothing remains, but not with the cursor merely at 0.
    if (key == Qt::Key_Minus && signedEditor && replaceFrom == 0 && replaceTo >= 0 && replaceTo <= text.size() &&
        !text.mid(replaceTo).startsWith(QChar('-')))
        return KeyAction::Pass;
    return KeyAction::Discard;
}

} // namespace mirelto
