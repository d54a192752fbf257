// hypot of the GNU C Library 2.36, sysdeps/ieee754/dbl-64/e_hypot.c (after Carlos F.
// Borges's "An Improved Algorithm for hypot(a,b)"), in the form its x86-64 build takes:
// without FMA, the correction step rounded as written.
// Copyright (C) 2021-2022 Free Software Foundation, Inc.; LGPL 2.1 or later.
#include "glibc_math.h"

#include <cmath>
#include <limits>

namespace mirelto::web::glibc {

namespace {

constexpr double Scale = 0x1p-600;
constexpr double LargeVal = 0x1p+511;
constexpr double TinyVal = 0x1p-459;
constexpr double Eps = 0x1p-54;

// sqrt(ax^2 + ay^2) for ax >= ay, neither huge nor tiny.
double kernel(double ax, double ay)
{
    double h = std::sqrt(ax * ax + ay * ay);
    double t1, t2;
    if (h <= 2.0 * ay) {
        const double delta = h - ay;
        t1 = ax * (2.0 * delta - ax);
        t2 = (delta - 2.0 * (ax - ay)) * delta;
    } else {
        const double delta = h - ax;
        t1 = 2.0 * delta * (ax - 2.0 * ay);
        t2 = (4.0 * delta - ay) * ay + delta * delta;
    }
    h -= (t1 + t2) / (2.0 * h);
    return h;
}

} // namespace

double hypot(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        if (std::isinf(x) || std::isinf(y))
            return std::numeric_limits<double>::infinity();
        return x + y;
    }
    x = std::fabs(x);
    y = std::fabs(y);
    double ax = x < y ? y : x;
    const double ay = x < y ? x : y;
    if (ax > LargeVal) { // huge: both scaled down
        if (ay <= ax * Eps)
            return ax + ay;
        return kernel(ax * Scale, ay * Scale) / Scale;
    }
    if (ay < TinyVal) { // tiny: both scaled up
        if (ax >= ay / Eps)
            return ax + ay;
        ax = kernel(ax / Scale, ay / Scale) * Scale;
        return ax;
    }
    if (ay <= ax * Eps)
        return ax + ay;
    return kernel(ax, ay);
}

} // namespace mirelto::web::glibc
