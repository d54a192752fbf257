#pragma once
// The comparison feature of a test's window, for the tests of Compare and of sessions.
#include "app_fixture.h"

#include "app/compare/comparison_feature.h"

namespace mirelto::testing {

inline ComparisonFeature* feature(const Window& w)
{
    auto* f = w.form->findChild<ComparisonFeature*>(QStringLiteral("ComparisonFeature"));
    if (!f)
        qFatal("no comparison feature");
    return f;
}

} // namespace mirelto::testing
