// The browser build's exp, sin, cos, log1p, log2, hypot, atan2 and pow against this machine's C library, bit for bit: the
// page gives the desktop's numbers only while these agree with it.
#include "glibc_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

namespace g = mirelto::web::glibc;

// The desktop's library picks its FMA forms on processors that have FMA and AVX2; these
// reproduce those forms only.
bool libraryTakesFmaForms()
{
#if defined(__x86_64__)
    return __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

struct Function {
    const char* name;
    double (*ours)(double);
    double (*library)(double);
};

const Function Functions[] = {
    {"exp", g::exp, [](double x) { return std::exp(x); }},
    {"sin", g::sin, [](double x) { return std::sin(x); }},
    {"cos", g::cos, [](double x) { return std::cos(x); }},
    {"log1p", g::log1p, [](double x) { return std::log1p(x); }},
    {"log2", g::log2, [](double x) { return std::log2(x); }},
};

struct Range {
    double from, to;
};

// Where the model's arguments lie, every branch of the reductions, the subnormal and
// overflowing results of exp.
const Range Ranges[] = {{-1e-8, 1e-8}, {-0.13, 0.13}, {-0.9, 0.9},   {-2.5, 2.5},    {-800, 800},
                        {-1e8, 1e8},   {-1e300, 1e300}, {-746, -700}, {700, 710}, {-1, 0},
                        {-1e-5, 1e-5}, {0.4, 0.42},     {-0.3, -0.29}, {0.95, 1.05},
                        {1e-310, 1e-300}, {0.01, 1000}};

void expectAgreement(const Function& f, double x)
{
    const double ours = f.ours(x), theirs = f.library(x);
    if (std::isnan(theirs))
        EXPECT_TRUE(std::isnan(ours)) << f.name << "(" << x << ")";
    else
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ours), std::bit_cast<std::uint64_t>(theirs))
            << f.name << "(" << std::hexfloat << x << ") = " << ours << ", the library gives " << theirs;
}

TEST(GlibcMath, AgreesWithTheLibraryBitForBit)
{
    if (!libraryTakesFmaForms())
        GTEST_SKIP() << "this processor's C library takes other forms of exp, sin and cos";
    std::mt19937_64 random(35);
    for (const Function& f : Functions) {
        for (const Range& r : Ranges) {
            std::uniform_real_distribution<double> in(r.from, r.to);
            for (int i = 0; i < 200000; ++i)
                expectAgreement(f, in(random));
        }
        // Any double at all, infinities and NaNs among them.
        for (int i = 0; i < 200000; ++i)
            expectAgreement(f, std::bit_cast<double>(random()));
        for (const double x : {0.0, -0.0, 0x1p-1074, 512.0, -745.2, 709.8, 105414350.0,
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max()})
            expectAgreement(f, x);
    }
}

// hypot takes no FMA form: the same everywhere on x86-64.
TEST(GlibcMath, HypotAgreesWithTheLibraryBitForBit)
{
#if !defined(__x86_64__)
    GTEST_SKIP() << "other processors' C libraries may fuse hypot's products";
#endif
    std::mt19937_64 random(35);
    const auto agree = [](double x, double y) {
        const double ours = g::hypot(x, y), theirs = std::hypot(x, y);
        if (std::isnan(theirs))
            EXPECT_TRUE(std::isnan(ours)) << x << ", " << y;
        else
            ASSERT_EQ(std::bit_cast<std::uint64_t>(ours), std::bit_cast<std::uint64_t>(theirs))
                << "hypot(" << std::hexfloat << x << ", " << y << ") = " << ours << ", the library gives " << theirs;
    };
    for (const Range& r : Ranges) {
        std::uniform_real_distribution<double> in(r.from, r.to);
        for (int i = 0; i < 200000; ++i)
            agree(in(random), in(random));
    }
    // Widely different magnitudes, the scaled ranges, and any doubles at all.
    std::uniform_real_distribution<double> exponent(-1074, 1023);
    for (int i = 0; i < 200000; ++i)
        agree(std::ldexp(1.5, int(exponent(random))), std::ldexp(1.25, int(exponent(random))));
    for (int i = 0; i < 200000; ++i)
        agree(std::bit_cast<double>(random()), std::bit_cast<double>(random()));
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {-0.0, 3.0}, {inf, nan}, {nan, -inf}, {nan, 1.0}, {3.0, 4.0},
                               {0x1p-1074, 0x1p-1074}, {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()}})
        agree(x, y);
}

using Binary = double (*)(double, double);

void expectAgreement2(const char* name, Binary ours, Binary library, double a, double b)
{
    const double o = ours(a, b), l = library(a, b);
    if (std::isnan(l))
        EXPECT_TRUE(std::isnan(o)) << name << "(" << a << ", " << b << ")";
    else
        ASSERT_EQ(std::bit_cast<std::uint64_t>(o), std::bit_cast<std::uint64_t>(l))
            << name << "(" << std::hexfloat << a << ", " << b << ") = " << o << ", the library gives " << l;
}

double fromHex(std::uint64_t bits) { return std::bit_cast<double>(bits); }

// atan2 takes the library's FMA form (its exact products and fused polynomials), pow its
// FMA branches; the browser's own atan2 and pow give other last bits for the first
// arguments of each table (found by running both over the same sample).
TEST(GlibcMath, Atan2AndPowAgreeWithTheLibraryBitForBit)
{
    if (!libraryTakesFmaForms())
        GTEST_SKIP() << "this processor's C library takes other forms of atan2 and pow";
    const Binary atan2Library = [](double y, double x) { return std::atan2(y, x); };
    const Binary powLibrary = [](double x, double y) { return std::pow(x, y); };
    const std::pair<std::uint64_t, std::uint64_t> BrowserAtan2Differs[] = {
        {0xbff7501553489640, 0x3ff4eb4006f146ac}, {0x3ff04252c731a3b4, 0xbff5268b46e2f1ca},
        {0xc00363ac2ec51227, 0x3ffbcbc4df6f1018}, {0xbfe72a3224ac3d50, 0x400217083f699ba0},
        {0xbff94deb972ce4b9, 0xbfdb0866c683f1c8}, {0x4006d98639a4a264, 0xbff5c02fc23929c9}};
    const std::pair<std::uint64_t, std::uint64_t> BrowserPowDiffers[] = {
        {0x403f3d49781c05ba, 0xc022ab74a628e5cc}, {0x4051787a259f3344, 0x402e4a530e880360},
        {0x4054b427f8f5f2b7, 0xc02714f901181410}, {0x404dbe4fa4d7866f, 0x4032eea94d89433e},
        {0x403e63cd6ef907b7, 0x40294c27b4989c0c}, {0x40413bc48433255c, 0x4031494991768fc8}};
    for (const auto& [a, b] : BrowserAtan2Differs)
        expectAgreement2("atan2", g::atan2, atan2Library, fromHex(a), fromHex(b));
    for (const auto& [a, b] : BrowserPowDiffers)
        expectAgreement2("pow", g::pow, powLibrary, fromHex(a), fromHex(b));

    std::mt19937_64 random(35);
    // atan2: every quadrant and branch (ratios under 1/16 and over 16, the table between),
    // magnitudes far apart, the scaled ones, and any doubles at all.
    for (const Range& r : Ranges) {
        std::uniform_real_distribution<double> in(r.from, r.to);
        for (int i = 0; i < 200000; ++i)
            expectAgreement2("atan2", g::atan2, atan2Library, in(random), in(random));
    }
    std::uniform_real_distribution<double> exponent(-1074, 1023), unit(-2, 2);
    for (int i = 0; i < 200000; ++i) {
        expectAgreement2("atan2", g::atan2, atan2Library, std::ldexp(unit(random), int(exponent(random))),
                         std::ldexp(unit(random), int(exponent(random))));
        expectAgreement2("atan2", g::atan2, atan2Library, std::bit_cast<double>(random()), std::bit_cast<double>(random()));
    }
    // pow: bases near 1 and far from it, exponents whole and not, negative bases with whole
    // exponents, results that overflow or fall into the subnormals, and any doubles.
    std::uniform_real_distribution<double> base(0.01, 1000), power(-60, 60), nearOne(0.999, 1.001), wide(-1100, 1100);
    for (int i = 0; i < 400000; ++i) {
        expectAgreement2("pow", g::pow, powLibrary, base(random), power(random));
        expectAgreement2("pow", g::pow, powLibrary, nearOne(random), wide(random) * 1000);
        expectAgreement2("pow", g::pow, powLibrary, 2 + unit(random), wide(random));
        expectAgreement2("pow", g::pow, powLibrary, -base(random), std::round(power(random)));
        expectAgreement2("pow", g::pow, powLibrary, std::ldexp(1 + unit(random) / 4, int(exponent(random))), unit(random));
        expectAgreement2("pow", g::pow, powLibrary, std::bit_cast<double>(random()), std::bit_cast<double>(random()));
    }
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (const double a : {0.0, -0.0, 1.0, -1.0, 0.5, -2.0, 10.0, 0x1p-1074, inf, -inf, nan})
        for (const double b : {0.0, -0.0, 1.0, -1.0, 0.5, 3.0, -3.0, -15.0, 1e300, 0x1p-70, inf, -inf, nan}) {
            expectAgreement2("atan2", g::atan2, atan2Library, a, b);
            expectAgreement2("pow", g::pow, powLibrary, a, b);
        }
}

} // namespace
