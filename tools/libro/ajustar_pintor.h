// A drawing made in its own units, fitted into an image: the painter scaled evenly and moved so
// that the drawing's extent fills the image less a margin, centred. (encaje.h fits a bitmap
// into its box on the slide; this fits a drawing into the bitmap.)
#pragma once

#include <QPainter>
#include <QRectF>
#include <algorithm>

namespace quim::libro {

inline void encajar(QPainter& q, const QRectF& caja, QSizeF tam, double margen) {
  const double k = std::min((tam.width() - 2 * margen) / caja.width(),
                            (tam.height() - 2 * margen) / caja.height());
  q.translate(tam.width() / 2, tam.height() / 2);
  q.scale(k, k);
  q.translate(-caja.center());
}

}  // namespace quim::libro
