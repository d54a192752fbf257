#pragma once
// Private to src/render: what a Pictures keeps between drawings. Nothing here is part of
// a picture; every picture a cached path gives is the one a fresh drawing gives.
#include "render/pictures.h"

#include <QImage>
#include <QLine>
#include <QVector>
#include <cstdint>
#include <vector>

namespace mirelto {

struct Pictures::Cache {
    Cache();

    // ---- The receptive field last drawn: the field's generation and the engine it was
    // drawn with, its colour per n (blue, green, red) and the picture itself, shared with
    // ReceptiveFieldImage. Any write to that picture detaches it from this one and changes
    // its cache key, so an equal key means the picture is still the one drawn, and this one
    // holds its bytes to put back otherwise; neither needs a pass over the pixels.
    bool fieldValid = false;
    std::uint64_t fieldGeneration = 0;
    std::int32_t fieldEngine = 0;
    pixels::FieldPalette fieldPalette = pixels::StandardPalette;
    std::vector<unsigned char> colourN;
    QImage fieldPicture;

    // ---- Charts are painted here and then copied into their BGR888 picture: the
    // painter's 32-bit path is many times faster than its 24-bit one.
    QImage chartCanvas;
    QVector<QLine> chartLines;
};

Pictures::Cache& pictureCache(Pictures& p);

// Painting code (the toolkit's raster and font code) can leave the upper halves of the
// AVX registers in use; the plain SSE code of the model then runs several times slower on
// some processors until they are cleared. Every drawing clears them when it is done.
inline void clearVectorStateAfterPainting()
{
#if defined(__x86_64__)
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper");
#endif
}

} // namespace mirelto
