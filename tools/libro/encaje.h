// A bitmap placed in its box at its own proportions. The slide's logical units are not square
// on screen (the slide, 5761 by 4321 units, shows 592 by 416 pixels), so a box is fitted in
// screen proportions: the bitmap fills it one way and is centred the other way.
#pragma once

#include <QSize>
#include <algorithm>
#include <cmath>

#include "casa.h"

namespace quim::libro {

// Logical units a screen pixel spans, across and down.
inline constexpr double kUnidadX = 5761.0 / 592, kUnidadY = 4321.0 / 416;

inline Caja encajar(Caja caja, QSize bitmap) {
  const double w = caja.ancho / kUnidadX, h = caja.alto / kUnidadY;
  const double k = std::min(w / bitmap.width(), h / bitmap.height());
  const int ancho = static_cast<int>(std::lround(bitmap.width() * k * kUnidadX));
  const int alto = static_cast<int>(std::lround(bitmap.height() * k * kUnidadY));
  return C(caja.x + (caja.ancho - ancho) / 2, caja.y + (caja.alto - alto) / 2, ancho, alto);
}

}  // namespace quim::libro
