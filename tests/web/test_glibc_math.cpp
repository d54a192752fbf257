// The browser build's exp, sin, cos, log1p, log2 and hypot against this machine's C library, bit for bit: the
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

} // namespace
