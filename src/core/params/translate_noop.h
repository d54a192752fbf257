#pragma once

// The core holds some texts meant for people (captions, names of measures) but
// links no Qt. This macro marks such a text so that lupdate collects it under
// its context (lupdate is run with
// -tr-function-alias QT_TRANSLATE_NOOP+=MIRELTO_TRANSLATE_NOOP); the text itself
// stays the English literal, and the Qt side shows it through
// QCoreApplication::translate(context, text) with the same context.
#define MIRELTO_TRANSLATE_NOOP(context, text) text
