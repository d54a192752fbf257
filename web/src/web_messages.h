#pragma once
// The sentences of the model's failures for the page, in English: the desktop's own
// sentences (io/text/messages.cpp), taken from it at build time and written without Qt,
// each argument in the program's number form. The native tests hold every code's
// sentence to the desktop's.
#include "core/params/model_error.h"

#include <exception>
#include <string>

namespace mirelto::web {

std::string errorMessage(const ModelError& error);
// errorMessage for a ModelError; the text any other failure carries.
std::string errorText(const std::exception& error);

} // namespace mirelto::web
