#pragma once
// Whether the hand-written SSE2 loops of the model are compiled. Each has a plain loop
// beside it that gives the same bits, for other processors (arm64) and for builds made
// with -DMIRELTO_SIMD=OFF, which test the plain loops on x86 too.
#ifndef MIRELTO_SIMD
#define MIRELTO_SIMD 1
#endif

#if MIRELTO_SIMD && defined(__SSE2__)
#define MIRELTO_SSE2 1
#include <emmintrin.h>
#else
#define MIRELTO_SSE2 0
#endif
