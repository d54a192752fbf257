#include "io/text/parameter_text.h"

#include "io/text/number_form.h"

#include <QList>

namespace mirelto {

namespace {
// The name with each character folded one to one, as Qt's case-insensitive comparison
// folds: one that folds into ASCII (the Kelvin sign into "k") matches as it would there;
// any other becomes a byte no key holds.
std::string folded(QStringView name)
{
    std::string out;
    for (const char32_t c : name.toUcs4()) {
        const char32_t f = QChar::toCaseFolded(c);
        out.push_back(f < 128 ? static_cast<char>(f) : '\x80');
    }
    return out;
}
} // namespace

const ParameterKey* findParameterKey(QStringView name) { return findParameterKey(std::string_view(folded(name))); }

const ParameterRange* parameterRange(QStringView key) { return parameterRange(std::string_view(folded(key))); }

QString rangeText(const ParameterRange& r, QChar decimalSeparator)
{
    const auto bound = [&](int v) {
        return r.scale == 1 ? numberform::formatInt(v) : numberform::formatReal(v / double(r.scale), decimalSeparator);
    };
    return bound(r.min) + QStringLiteral(" to ") + bound(r.max);
}

QString rangeMessage(const QString& lowest, const QString& highest)
{
    return QStringLiteral("Please enter value from ") + lowest + QStringLiteral(" to ") + highest;
}

QString rangeMessage(const ParameterRange& r, QChar decimalSeparator)
{
    return QStringLiteral("Please enter value from ") + rangeText(r, decimalSeparator);
}

} // namespace mirelto
