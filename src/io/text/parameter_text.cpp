#include "io/text/parameter_text.h"

#include "io/text/number_form.h"

#include <QCoreApplication>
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

namespace {

class Text {
    Q_DECLARE_TR_FUNCTIONS(ParameterText)
};

QString bound(const ParameterRange& r, int v, QChar decimalSeparator)
{
    return r.scale == 1 ? numberform::formatInt(v) : numberform::formatReal(v / double(r.scale), decimalSeparator);
}

} // namespace

QString rangeText(const ParameterRange& r, QChar decimalSeparator)
{
    return Text::tr("%1 to %2").arg(bound(r, r.min, decimalSeparator), bound(r, r.max, decimalSeparator));
}

QString rangeMessage(const QString& lowest, const QString& highest)
{
    return Text::tr("Please enter value from %1 to %2").arg(lowest, highest);
}

QString rangeMessage(const ParameterRange& r, QChar decimalSeparator)
{
    return rangeMessage(bound(r, r.min, decimalSeparator), bound(r, r.max, decimalSeparator));
}

} // namespace mirelto
