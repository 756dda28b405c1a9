// What a round pen covers, as polygons for the scanline filler: each piece turned the same way,
// so that the pieces filled together under the nonzero rule cover their union.
#pragma once

#include <QPointF>
#include <QRectF>
#include <span>
#include <vector>

#include "barrido.h"

namespace quim {

// A path `ancho` device pixels wide with round ends and joins. Edges of no length are skipped; a
// path with no length at all covers nothing.
void anadirTrazo(Figura& f, std::span<const QPointF> puntos, bool cerrado, double ancho);

// The points a stroke really passes through, into `p`: non-finite points and repeats dropped,
// and a closed stroke's last point dropped when it repeats the first.
void puntosDeTrazo(std::span<const QPointF> puntos, bool cerrado, std::vector<QPointF>& p);

// The outline, `ancho` pixels wide, of the ellipse inscribed in `caja`.
void anadirAnilloElipse(Figura& f, const QRectF& caja, double ancho);

// Points on the ellipse inscribed in `caja`, close enough that no facet shows.
void puntosElipse(const QRectF& caja, std::vector<QPointF>& puntos);

}  // namespace quim
