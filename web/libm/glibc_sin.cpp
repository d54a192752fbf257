// sin and cos of the GNU C Library 2.36, sysdeps/ieee754/dbl-64/s_sin.c and branred.c
// (IBM Accurate Mathematical Library). Copyright (C) 2001-2022 Free Software Foundation,
// Inc.; LGPL 2.1 or later. The desktop runs s_sin.c built with fused multiply-adds and
// branred.c without them; so do these.
#include "glibc_math.h"

#include "glibc_tables.h"

#include <cmath>
#include <cstdint>

namespace mirelto::web::glibc {

namespace {

// Computes sine and cosine by bringing the argument close to zero and then evaluating a table
// entry with short polynomials. The high word of x picks the route: tiny and small arguments go
// straight to doSin or doCos, middle ones are reflected about pi/2, larger ones are reduced by
// reduceSinCos and the largest by branred. Both reductions return a remainder in two parts and a
// quadrant, which doSinCos turns into the right function and sign. Several constants work by
// forcing a rounding at a chosen bit, so sums with them must not be regrouped.
constexpr double s1 = -0x1.5555555555555p-3;
constexpr double s2 = 0x1.1111111110ECEp-7;
constexpr double s3 = -0x1.A01A019DB08B8p-13;
constexpr double s4 = 0x1.71DE27B9A7ED9p-19;
constexpr double s5 = -0x1.ADDFFC2FCDF59p-26;
// 1.5 * 2^45, where neighbouring doubles are 1/128 apart: adding it rounds |x| to a multiple of
// 1/128 and leaves the multiple in the low word.
constexpr double big = 0x1.8000000000000p45;
constexpr double hp0 = 0x1.921FB54442D18p0;
constexpr double hp1 = 0x1.1A62633145C07p-54;
// mp1 + mp2 + pp3 + pp4 is pi/2 in four parts, subtracted one after another in reduceSinCos.
constexpr double mp1 = 0x1.921FB58000000p0;
constexpr double mp2 = -0x1.DDE973C000000p-27;
constexpr double pp3 = -0x1.CB3B398000000p-55;
constexpr double pp4 = -0x1.d747f23e32ed7p-83;
constexpr double hpinv = 0x1.45F306DC9C883p-1;
constexpr double toint = 0x1.8000000000000p52;

constexpr double sn3 = -1.66666666666664880952546298448555E-01;
constexpr double sn5 = 8.33333214285722277379541354343671E-03;
constexpr double cs2 = 4.99999999999999999999950396842453E-01;
constexpr double cs4 = -4.16666666666664434524222570944589E-02;
constexpr double cs6 = 1.38888874007937613028114285595617E-03;

std::int32_t highWord(double x) { return static_cast<std::int32_t>(bitsOf(x) >> 32); }
std::int32_t lowWord(double x) { return static_cast<std::int32_t>(bitsOf(x) & 0xffffffffu); }

struct TableRow {
    double sn, ssn, cs, ccs;
};

// u is big plus |x|, so its low word is the row number. For |x| = 0.5 the row is 64 and its four
// doubles start at index 256.
TableRow lookUp(double u)
{
    const auto k = static_cast<std::size_t>(lowWord(u)) << 2;
    return {fromBits(SinCosTable[k]), fromBits(SinCosTable[k + 1]),
            fromBits(SinCosTable[k + 2]), fromBits(SinCosTable[k + 3])};
}

// sin(x + dx) for small x: the terms dx and -0.5 * dx * xx are dx * cos(x) to second order.
double taylorSin(double xx, double x, double dx)
{
    const double poly = std::fma(std::fma(std::fma(std::fma(s5, xx, s4), xx, s3), xx, s2), xx, s1);
    const double t = std::fma(std::fma(poly, x, -(0.5 * dx)), xx, dx);
    return x + t;
}

double doCos(double x, double dx)
{
    // Cosine is even, so x and its correction change sign together.
    if (x < 0)
        dx = -dx;
    const double u = big + std::fabs(x);
    // The distance from the table point, at most 1/256 before dx is added.
    x = std::fabs(x) - (u - big) + dx;
    const double xx = x * x;
    const double s = std::fma(x * xx, std::fma(xx, sn5, sn3), x);
    const double c = xx * std::fma(xx, std::fma(xx, cs6, cs4), cs2);
    const TableRow t = lookUp(u);
    // cos(t + x) = cs - cs * (1 - cos x) - sn * sin x, with c holding 1 - cos x. The small terms
    // are gathered first and cs is added last.
    const double cor = std::fma(-t.sn, s, std::fma(-t.cs, c, std::fma(-s, t.ssn, t.ccs)));
    return t.cs + cor;
}

double doSin(double x, double dx)
{
    const double xold = x;
    if (std::fabs(x) < 0.126)
        return taylorSin(x * x, x, dx);
    if (x <= 0)
        dx = -dx;
    const double u = big + std::fabs(x);
    x = std::fabs(x) - (u - big);
    const double xx = x * x;
    const double s = x + std::fma(x * xx, std::fma(xx, sn5, sn3), dx);
    const double c = std::fma(x, dx, xx * std::fma(xx, std::fma(xx, cs6, cs4), cs2));
    const TableRow t = lookUp(u);
    const double cor = std::fma(t.cs, s, std::fma(-t.sn, c, std::fma(s, t.ccs, t.ssn)));
    // The work was done on |x|, so the sign comes back from the argument.
    return std::copysign(t.sn + cor, xold);
}

int reduceSinCos(double x, double& a, double& da)
{
    // Rounds x * 2/pi to a whole number, whose last two bits give the quadrant. x = 3 gives 1.91,
    // so n = 2 and a = 3 - pi, about -0.1416, and sin(3) = -sin(a).
    const double t = std::fma(x, hpinv, toint);
    const double xn = t - toint;
    const double y = std::fma(-xn, mp2, std::fma(-xn, mp1, x));
    const int n = lowWord(t) & 3;
    const double t2 = std::fma(-xn, pp3, y);
    // Each subtraction of a further part of pi/2 is followed by the recovery of its rounding
    // error, and db collects them.
    double db = std::fma(-xn, pp3, y - t2);
    const double b = std::fma(-xn, pp4, t2);
    db += std::fma(-xn, pp4, t2 - b);
    a = b;
    da = db;
    return n;
}

// Odd n swaps sine for cosine and bit 1 changes the sign. Only these two bits count, so callers
// may pass n + 1 = 4.
double doSinCos(double a, double da, int n)
{
    const double r = (n & 1) ? doCos(a, da) : doSin(a, da);
    return (n & 2) ? -r : r;
}

// x = n pi/2 + (a + aa) with |a + aa| < pi/4, for |x| from 105414350 on; returns n mod 4.
// Exact splittings throughout: nothing here may be fused.
constexpr double toverp[75] = {
    10680707.0, 7228996.0,  1387004.0,  2578385.0,  16069853.0, 12639074.0, 9804092.0,  4427841.0,
    16666979.0, 11263675.0, 12935607.0, 2387514.0,  4345298.0,  14681673.0, 3074569.0,  13734428.0,
    16653803.0, 1880361.0,  10960616.0, 8533493.0,  3062596.0,  8710556.0,  7349940.0,  6258241.0,
    3772886.0,  3769171.0,  3798172.0,  8675211.0,  12450088.0, 3874808.0,  9961438.0,  366607.0,
    15675153.0, 9132554.0,  7151469.0,  3571407.0,  2607881.0,  12013382.0, 4155038.0,  6285869.0,
    7677882.0,  13102053.0, 15825725.0, 473591.0,   9065106.0,  15363067.0, 6271263.0,  9264392.0,
    5636912.0,  4652155.0,  7056368.0,  13614112.0, 10155062.0, 1944035.0,  9527646.0,  15080200.0,
    6658437.0,  6231200.0,  6832269.0,  16767104.0, 5075751.0,  3212806.0,  1398474.0,  7579849.0,
    6349435.0,  12618859.0, 4703257.0,  12806093.0, 14477321.0, 2786137.0,  12875403.0, 9837734.0,
    14528324.0, 13719321.0, 343717.0};
constexpr double split = 134217729.0; // 2^27 + 1
constexpr double t576 = 0x1p576;
constexpr double tm600 = 0x1p-600;
constexpr double tm24 = 0x1p-24;
constexpr double bigR = 0x1.8p52;
constexpr double big1 = 0x1.8p54;
constexpr double rmp1 = 0x1.921FB58000000p0;
constexpr double rmp2 = -0x1.DDE9740000000p-27;

// One half of the reduction: the sum of whole quarters, and b + bb.
void reducePart(double xi, double& sumOut, double& bOut, double& bbOut)
{
    int k = (highWord(xi) >> 20) & 2047;
    // Skips the leading 24-bit digits of 2/pi whose products with xi are multiples of 4 quarters
    // and cannot affect the result.
    k = (k - 450) / 24;
    if (k < 0)
        k = 0;
    double gor = fromBits(bitsOf(t576) - (static_cast<std::uint64_t>(k * 24) << 52));
    double r[6];
    for (int i = 0; i < 6; ++i) {
        // xi has about half a double's bits and each digit 24, so these products are exact.
        r[i] = xi * toverp[k + i] * gor;
        gor *= tm24;
    }
    double sum = 0, s;
    for (int i = 0; i < 3; ++i) {
        s = (r[i] + bigR) - bigR;
        sum += s;
        r[i] -= s;
    }
    double t = 0;
    for (int i = 0; i < 6; ++i)
        t += r[5 - i];
    double bb = (((((r[0] - t) + r[1]) + r[2]) + r[3]) + r[4]) + r[5];
    s = (t + bigR) - bigR;
    sum += s;
    t -= s;
    const double b = t + bb;
    bb = (t - b) + bb;
    // Doubles near big1 are 4 apart, so this takes away whole turns and keeps sum small.
    s = (sum + big1) - big1;
    sum -= s;
    sumOut = sum;
    bOut = b;
    bbOut = bb;
}

int branred(double x, double& a, double& aa)
{
    // Scaled down so that the multiplication by split cannot overflow; t576 in reducePart makes up
    // for it.
    x *= tm600;
    double t = x * split;
    const double x1 = t - (t - x);
    const double x2 = x - x1;
    double sum1, b1, bb1, sum2, b2, bb2;
    reducePart(x1, sum1, b1, bb1);
    reducePart(x2, sum2, b2, bb2);
    double sum = sum1 + sum2;
    double b = b1 + b2;
    double bb = (std::fabs(b1) > std::fabs(b2)) ? (b1 - b) + b2 : (b2 - b) + b1;
    // Keeps the fraction within half a quarter turn, moving the excess into sum.
    if (b > 0.5) {
        b -= 1.0;
        sum += 1.0;
    } else if (b < -0.5) {
        b += 1.0;
        sum -= 1.0;
    }
    double s = b + (bb + bb1 + bb2);
    t = ((b - s) + bb) + (bb1 + bb2);
    b = s * split;
    const double t1 = b - (b - s);
    const double t2 = s - t1;
    b = s * hp0;
    // Multiplies the two-part fraction by pi/2. t1 and t2 are the halves of s, so their products
    // with rmp1 and rmp2 give the rounding error of s * hp0.
    bb = (((t1 * rmp1 - b) + t1 * rmp2) + t2 * rmp1) + (t2 * rmp2 + s * hp1 + t * hp0);
    s = b + bb;
    t = (b - s) + bb;
    a = s;
    aa = t;
    return static_cast<int>(sum) & 3;
}

} // namespace

double sin(double x)
{
    const std::int32_t k = 0x7fffffff & highWord(x);
    double a, da;
    // Below 2^-26 the term x^3/6 is under half a unit in the last place of x.
    if (k < 0x3e500000)
        return x;
    if (k < 0x3feb6000)
        return doSin(x, 0);
    // sin|x| = cos(pi/2 - |x|), with hp1 as the low part of pi/2.
    if (k < 0x400368fd)
        return std::copysign(doCos(hp0 - std::fabs(x), hp1), x);
    if (k < 0x419921FB) {
        const int n = reduceSinCos(x, a, da);
        return doSinCos(a, da, n);
    }
    if (k < 0x7ff00000) {
        const int n = branred(x, a, da);
        return doSinCos(a, da, n);
    }
    // Gives a NaN for an infinity and passes a NaN on.
    return x / x;
}

double cos(double x)
{
    const std::int32_t k = 0x7fffffff & highWord(x);
    double a, da;
    if (k < 0x3e400000)
        return 1.0;
    if (k < 0x3feb6000)
        return doCos(x, 0);
    if (k < 0x400368fd) {
        const double y = hp0 - std::fabs(x);
        // Splits pi/2 - |x| into a rounded value and its remainder, since doSin needs the lost
        // bits where the cosine is near zero.
        a = y + hp1;
        da = (y - a) + hp1;
        return doSin(a, da);
    }
    if (k < 0x419921FB) {
        const int n = reduceSinCos(x, a, da);
        // cos(t) = sin(t + pi/2), hence one quadrant further on.
        return doSinCos(a, da, n + 1);
    }
    if (k < 0x7ff00000) {
        const int n = branred(x, a, da);
        return doSinCos(a, da, n + 1);
    }
    return x / x;
}

} // namespace mirelto::web::glibc
