#pragma once
// exp, sin, cos, log1p, log2, hypot, atan2 and pow computed as the desktop's C library computes them: the GNU C Library
// 2.36's algorithms in the form x86-64 processors with FMA run (the multiply-adds its
// compiler fuses, fused here by std::fma). The browser's own library rounds a few
// arguments in a hundred the other way, enough to change the last digits of a PSTH; the
// browser build puts these in its place so that the page gives the desktop's numbers.
//
// Ported from the GNU C Library (Debian's glibc-source), free software under the GNU
// Lesser General Public License, version 2.1 or later: sysdeps/ieee754/dbl-64/e_exp.c
// (contributed by Arm), s_sin.c and branred.c (IBM Accurate Mathematical Library),
// s_log1p.c (fdlibm), e_log2.c with e_log2_data.c (Arm), e_hypot.c, e_atan2.c with
// uatan.tbl (IBM) and e_pow.c with e_pow_log_data.c (Arm).
// Copyright (C) 2001-2022 Free Software Foundation, Inc.
//
// log and exp2 agree already. The browser's atan2 (another algorithm) differs in about
// one argument in six, its pow (the same algorithm without fused multiply-adds) in about
// one in 1500: the harmonics of a response in time take atan2, the number form pow.

namespace mirelto::web::glibc {

double exp(double x);
double sin(double x);
double cos(double x);
double log1p(double x); // the spike trains' intervals
double hypot(double x, double y); // the orientation summary
double log2(double x); // the tuning summaries' octaves
double atan2(double y, double x); // the harmonics' phases
double pow(double x, double y); // the number form's rounding

} // namespace mirelto::web::glibc
