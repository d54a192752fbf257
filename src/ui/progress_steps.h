#pragma once

class QProgressBar;

namespace mirelto {

// Moves bar to value for a loop that processes pending events after each step: the bar is
// painted with the step's other changes rather than in an immediate repaint and flush of
// its own. Where the style's drawing of a bar is known, only the part the new value
// changes is repainted (the chunk's end and the percentage); the pixels shown are the
// same as after a repaint of the whole bar.
void setProgressForNextPaint(QProgressBar* bar, int value);

} // namespace mirelto
