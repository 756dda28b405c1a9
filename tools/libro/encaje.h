// A bitmap placed in its box at its own proportions, as the figures of the impossible cubes
// call it.
#pragma once

#include <QSize>

#include "casa.h"
#include "pintura.h"

namespace quim::libro {

// Logical units a pixel of the page box spans, across and down.
inline constexpr double kUnidadX = 5761.0 / 592, kUnidadY = 4321.0 / 416;

inline Caja encajar(Caja caja, QSize bitmap) {
  return cajaProporcionada(bitmap, caja);
}

}  // namespace quim::libro
