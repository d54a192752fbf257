#pragma once
#include <QChar>
#include <QString>

class QKeyEvent;

namespace mirelto {

enum class KeyAction { Pass, Discard, Apply };

// Decides what a key pressed in a parameter text box does, by the key's meaning:
// editing and caret keys pass, Return/Enter applies the text, digits pass, the locale's
// decimal separator passes once (decimal editors only), everything else is discarded,
// and nothing but editing keys is taken once the text holds more than 61 characters.
// Tab/Backtab and the standard clipboard, select-all and undo shortcuts always pass so
// that the box never traps the keyboard.
// In an editor whose range holds negative values (signedEditor) the minus key passes too,
// but only where it makes the first character and leaves no second minus: the typed key
// replaces the text from replaceFrom to replaceTo (the selection, or the caret's place).
KeyAction filterEditorKey(const QKeyEvent& event, const QString& text, bool integerEditor, QChar separator,
                          bool signedEditor = false, int replaceFrom = 0, int replaceTo = 0);

} // namespace mirelto
