#pragma once
// The sentences of the model's failures, in the user's language: the core names a
// failure by its code and arguments, and every window, the batch runner and the Python
// module show it through here.
#include "core/params/model_error.h"

#include <QString>
#include <exception>

namespace mirelto {

// A text the core gives in its English source form (a summary's title, a kind's label),
// in the user's language.
QString translatedText(const char* source);

// The sentence of one failure, each argument written in the program's number form.
QString errorMessage(const ModelError& error);
// The sentence of any failure: errorMessage for a ModelError, the text a file or usage
// error already carries otherwise.
QString errorText(const std::exception& error);

} // namespace mirelto
