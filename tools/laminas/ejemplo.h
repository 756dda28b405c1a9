// One slide in the full house style, for authors to read in wmfdump and for the writer's tests:
// title, explanation lines in three colours and styles, a line longer than one run, a label,
// shapes with their pens and brushes, an underline, a bitmap, a masked pair and the mark.
#pragma once

#include "diapositiva.h"

namespace quim {

void dibujarEjemplo(Diapositiva& d);

}  // namespace quim
