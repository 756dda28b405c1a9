// The page box shows the slide's logical units a little flatter than they are wide (592 x 416
// pixels for 5768 x 4328 units), so a bitmap keeps its shape only in a box made to it.
#pragma once

#include <QSize>
#include <cmath>

#include "casa.h"

namespace quim::libro {

// How much taller a logical unit is drawn than wide, relative: 416 / 4328 over 592 / 5768.
inline constexpr double kAltoDeUnidad = (416.0 / 4328.0) / (592.0 / 5768.0);

// The pixel size of a bitmap `ancho` pixels wide that fills the box without stretching.
inline QSize lienzoDeCaja(Caja c, int ancho) {
  return {ancho, int(std::lround(ancho * c.alto * kAltoDeUnidad / c.ancho))};
}

}  // namespace quim::libro
