#pragma once
// The model's four pictures: the receptive field, the stimulus over it, the PSTH chart and
// the experiment's chart. The model holds only numbers; these are drawn from them.
#include "core/chain/neuron_model.h"
#include "core/picture/field_pixels.h"

#include <QImage>
#include <memory>

namespace mirelto {

// Pictures are 500 x 500, QImage::Format_BGR888 (memory order blue, green, red), white
// until drawn. A copy shares the pictures (as QImage does) but not what the renderer keeps
// to redraw them fast, so that a copy handed to another thread draws on its own.
struct Pictures {
    Pictures();
    Pictures(const Pictures& other);
    Pictures& operator=(const Pictures& other);
    Pictures(Pictures&&) noexcept = default;
    Pictures& operator=(Pictures&&) noexcept = default;
    ~Pictures();

    QImage ReceptiveFieldImage, StimulusImage, PSTHImage, ExperimentImage;
    // The colours the field and the stimulus over it are drawn in (the field's own unless
    // the user chose the colour-blind-safe ones).
    pixels::FieldPalette palette = pixels::StandardPalette;

    struct Cache;
    std::unique_ptr<Cache> cache;
};

// A picture that is not 500 x 500 BGR888 (replaced from outside) is made a white one.
void ensurePicture(QImage& image);

// The receptive field of m's last field computation (in p.palette: green ON, red OFF,
// black outside, blue ring unless chosen otherwise) into ReceptiveFieldImage, drawn as P.GraphicsEngine asks (2: per-pixel
// setPixelColor, else direct scan-line writes; both give the same bytes). The picture of a
// field already drawn is reused, and put back if it was changed since. Throws ModelError,
// changing nothing, when m holds no computed field.
void drawReceptiveField(const NeuronModel& m, Pictures& p);

// StimulusImage: a copy of ReceptiveFieldImage with the pixels StimulusMap lights
// brightened by 200 per channel, capped at 255, drawn as P.GraphicsEngine asks; a spot
// (m.CurrentStimulus) row by row. Throws ModelError, changing nothing,
// for a ReceptiveFieldImage that is not a 500 x 500 BGR888 picture.
void drawStimulus(const NeuronModel& m, Pictures& p);

// A white PSTHImage.
void clearPSTHPicture(Pictures& p);

// The PSTH bar chart of m.PSTHSeries into PSTHImage (labels in the general number form).
// Lines and text are aliased; text is placed by its top-left corner. Throws ModelError,
// changing nothing, when PSTHSeries holds a value that is not finite. Without a
// QGuiApplication the labels are left out.
void drawPSTHChart(const NeuronModel& m, const PSTHTiming& t, QChar decimalSeparator, Pictures& p);

// The average-rate-against-radius curve of m.ExperimentSeries into ExperimentImage,
// scaled by P.RadiusOfReceptiveField. Throws ModelError, changing nothing, when the
// series or the radius holds a value that is not finite.
void drawExperimentChart(const NeuronModel& m, QChar decimalSeparator, Pictures& p);

} // namespace mirelto
