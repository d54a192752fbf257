#pragma once
// The tuning kinds' texts (captions, axis titles, "Vary" labels, summary titles) are
// English source strings in the core; shown, they go through one translation context.
#include <QCoreApplication>
#include <QString>

namespace mirelto {

inline QString kindText(const char* source) { return QCoreApplication::translate("TuningKind", source); }

} // namespace mirelto
