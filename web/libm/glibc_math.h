#pragma once
// exp, sin and cos computed as the desktop's C library computes them: the GNU C Library
// 2.36's algorithms in the form x86-64 processors with FMA run (the multiply-adds its
// compiler fuses, fused here by std::fma). The browser's own library rounds a few
// arguments in a hundred the other way, enough to change the last digits of a PSTH; the
// browser build puts these in its place so that the page gives the desktop's numbers.
//
// Ported from the GNU C Library (Debian's glibc-source), free software under the GNU
// Lesser General Public License, version 2.1 or later: sysdeps/ieee754/dbl-64/e_exp.c
// (contributed by Arm), s_sin.c and branred.c (IBM Accurate Mathematical Library).
// Copyright (C) 2001-2022 Free Software Foundation, Inc.

namespace mirelto::web::glibc {

double exp(double x);
double sin(double x);
double cos(double x);
double log1p(double x);

} // namespace mirelto::web::glibc
