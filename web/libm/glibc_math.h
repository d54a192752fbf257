#pragma once
// exp, sin, cos, log1p, log2 and hypot computed as the desktop's C library computes them: the GNU C Library
// 2.36's algorithms in the form x86-64 processors with FMA run (the multiply-adds its
// compiler fuses, fused here by std::fma). The browser's own library rounds a few
// arguments in a hundred the other way, enough to change the last digits of a PSTH; the
// browser build puts these in its place so that the page gives the desktop's numbers.
//
// Ported from the GNU C Library (Debian's glibc-source), free software under the GNU
// Lesser General Public License, version 2.1 or later: sysdeps/ieee754/dbl-64/e_exp.c
// (contributed by Arm), s_sin.c and branred.c (IBM Accurate Mathematical Library),
// s_log1p.c (fdlibm), e_log2.c with e_log2_data.c (Arm) and e_hypot.c.
// Copyright (C) 2001-2022 Free Software Foundation, Inc.
//
// log, exp2 and pow(10, whole number) agree already; atan2 and pow at other arguments
// differ, but only the response in time and the chart labels take them, not the page.

namespace mirelto::web::glibc {

double exp(double x);
double sin(double x);
double cos(double x);
double log1p(double x); // the spike trains' intervals
double hypot(double x, double y); // the orientation summary
double log2(double x); // the tuning summaries' octaves

} // namespace mirelto::web::glibc
