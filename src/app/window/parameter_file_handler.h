#pragma once
// How a feature takes over parameter files of another kind. A handler gets the path the
// user chose (for saving with ".txt" already forced) and returns none to leave the file to
// the window, or whether it has loaded or saved it (having shown any error itself).
#include <QString>
#include <functional>
#include <optional>

namespace mirelto {

using ParameterFileHandler = std::function<std::optional<bool>(const QString& path)>;

} // namespace mirelto
