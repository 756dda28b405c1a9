// A round pen's stroke rasterised as one region: the pixels whose centres lie within half the
// pen's width of the path. Row by row, each edge of the path covers one span (the row across the
// edge's capsule, a rectangle with a round cap at each end), and the row is the union of those
// spans, each pixel written once. So the cost is that of the rows and of the edges that reach
// them, never of one shape per edge and join filled through a scanline of every piece.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <span>

namespace quim {

// Strokes the path `ancho` device pixels wide with round ends and joins within `recorte`.
// Edges of no length are skipped; a path with no length at all covers nothing.
void trazarRedondo(QImage& imagen, const QRect& recorte, std::span<const QPointF> puntos,
                   bool cerrado, double ancho, QRgb color);

}  // namespace quim
