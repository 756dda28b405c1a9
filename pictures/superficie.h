// The surface under the records: a true-colour image with a clip. Drawing replaces pixels,
// never blends them, so a shape drawn twice leaves the picture as it was.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <span>
#include <vector>

#include "constantes.h"

namespace quim {

using Poligono = std::vector<QPointF>;  // device coordinates

// Coordinates come from the pictures through the mapping: any finite value, far outside the clip
// too, so each operation clips before it turns coordinates into whole pixels.
class Superficie {
 public:
  virtual ~Superficie() = default;

  // The device pixels that drawing may change.
  virtual QRect recorte() const = 0;

  // Fills the polygons as one figure, each closed by itself: the pixels whose centres lie
  // inside under the even-odd (ALTERNATE) or nonzero (WINDING) rule.
  virtual void rellenarPoligonos(std::span<const Poligono> poligonos, PolyFillMode regla,
                                 QRgb color) = 0;

  // Strokes a path with round ends and joins, `ancho` device pixels wide (at least one).
  virtual void trazar(std::span<const QPointF> puntos, bool cerrado, double ancho, QRgb color) = 0;

  // Fills the pixels whose centres lie inside the rectangle: left <= x < right, top <= y < bottom.
  virtual void rellenarRectangulo(const QRectF& r, QRgb color) = 0;

  // The ellipse inscribed in a box: its fill, and its outline `ancho` pixels wide.
  virtual void rellenarElipse(const QRectF& caja, QRgb color) = 0;
  virtual void trazarElipse(const QRectF& caja, double ancho, QRgb color) = 0;

  // Glyphs of a font, each at its own origin on the baseline; nothing else is painted.
  virtual void dibujarGlifos(const QFont& fuente, const QString& texto,
                             std::span<const QPointF> origenes, QRgb color) = 0;

  // Raw pixels (QImage::Format_RGB32) for bitmap records, which write the clipped part of their
  // destination themselves.
  virtual QImage& imagen() = 0;
};

}  // namespace quim
