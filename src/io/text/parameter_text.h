#pragma once
// The parameters' names and ranges as the windows and files hold them, in QString.
#include "core/params/parameter_keys.h"
#include "core/params/parameter_ranges.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace mirelto {

// findParameterKey and parameterRange for a name as typed or read from a file: letter
// case is compared by Unicode case folding, as Qt compares.
const ParameterKey* findParameterKey(QStringView name);
const ParameterRange* parameterRange(QStringView key);

// The values a range accepts as every message naming it writes them: "0 to 0.5"; whole
// numbers when the scale is 1.
QString rangeText(const ParameterRange& r, QChar decimalSeparator);
// "Please enter value from <lowest> to <highest>": what every text box says of a value it
// does not take.
QString rangeMessage(const QString& lowest, const QString& highest);
QString rangeMessage(const ParameterRange& r, QChar decimalSeparator);

} // namespace mirelto
