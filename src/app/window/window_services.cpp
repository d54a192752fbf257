/*
 * Reads, writes and formats an editor's value through a pointer to a real or integer member of
 * ModelParameters, so callers can handle both kinds as double.
 */
#include "app/window/window_services.h"

#include "io/text/number_form.h"
#include "core/params/parameter_keys.h"

#include "core/chain/neuron_model.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace mirelto {

double EditorDescriptor::value(const ModelParameters& p) const
{
    return real ? p.*real : static_cast<double>(p.*integer);
}

void EditorDescriptor::setValue(ModelParameters& p, double v) const
{
    // An integer member loses the fraction towards zero: 2.9 is stored as 2 and -2.9 as -2, while
    // 3e9 is held at 2147483647.
    if (real)
        p.*real = v;
    else
        p.*integer = static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

QString EditorDescriptor::text(double v) const
{
    return integer ? numberform::formatInt(static_cast<std::int64_t>(v)) : numberform::formatReal(v);
}

QString EditorDescriptor::caption() const { return label ? label->text() : QString(); }

bool WindowServices::fieldHidden() const { return model().P.FieldHidden; }

} // namespace mirelto
