#pragma once
// The sentences of the model's failures, in the user's language: the core names a
// failure by its code and arguments, and every window, the batch runner and the Python
// module show it through here.
#include "core/params/model_error.h"

#include <QString>
#include <exception>

namespace mirelto {

// A text the core gives in its English source form (a tuning kind's caption, axis title,
// vary label, unit or summary title), in the user's language. All of them share one
// translation context, TuningKind, wherever they are shown: in a window, a table or
// inside a failure's sentence.
QString translatedText(const char* source);

// The registered kinds' batch names as the refusals of an unknown one list them: "size,
// spatial-frequency, position or orientation".
QString tuningVariableNameList();

// The sentence of one failure, each argument written in the program's number form.
QString errorMessage(const ModelError& error);
// The sentence of any failure: errorMessage for a ModelError, the text a file or usage
// error already carries otherwise.
QString errorText(const std::exception& error);

} // namespace mirelto
