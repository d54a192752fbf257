#pragma once
// Parameter files and mystery cells as the desktop and the batch runner read them
// (io/settings.h, io/mystery_file.h, io/run/run_input.h), for the page: the same keys,
// fallbacks, refusals and sentences, from the file's bytes. The native tests hold the two
// readers to each other over a table of files.
#include "core/params/parameters.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirelto::web {

// What a mystery cell keeps from its student: the teacher's hidden values, and the
// password only as its salted PBKDF2 hash.
struct MysteryCellData {
    std::string hint; // UTF-8 as written, not yet cleaned for showing
    bool stimulusHidden = false;
    ModelParameters teacher;
    std::string passwordSalt, passwordHash; // raw bytes
    int iterations = 0;
};

struct LoadedParameters {
    ModelParameters params; // a mystery cell's with FieldHidden set
    std::optional<MysteryCellData> mystery;
};

// The file `name` (as the messages name it) from its bytes, numbers with `separator` as
// the decimal separator. Throws with the desktop's sentence when the file is refused.
LoadedParameters readParameterBytes(std::string_view bytes, const std::string& name, char separator);

// The teacher's neuron in full once the password is given: `shown` with the field and,
// where it was hidden, the stimulus of the teacher.
ModelParameters revealedParameters(const MysteryCellData& cell, const ModelParameters& shown);

} // namespace mirelto::web
