/*
 * Turns an error code into its enumerator's spelling through cases generated from the header's
 * list.
 */
#include "core/params/model_error.h"

namespace mirelto {

const char* errorCodeName(ErrorCode code)
{
    switch (code) {
#define MIRELTO_ERROR_NAME(name)                                                                                       \
    case ErrorCode::name: return #name;
        MIRELTO_ERROR_CODES(MIRELTO_ERROR_NAME)
#undef MIRELTO_ERROR_NAME
    }
    // Reached only by a value outside the list.
    return "UnknownError";
}

} // namespace mirelto
