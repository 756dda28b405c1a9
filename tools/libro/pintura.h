// Helpers for the bitmaps painted by code: an image to paint on, the faces to letter it with,
// and text drawn centred or turned.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

#include "tipos.h"

namespace quim::libro {

inline QImage lienzo(int w, int h, QColor fondo = Qt::white) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fondo);
  return img;
}

inline QImage lienzoTransparente(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// Installed faces that the build machines share.
inline QFont letraDePintor(int px, bool negrita = true, bool serif = false) {
  QFont f(serif ? "DejaVu Serif" : "DejaVu Sans");
  f.setPixelSize(px);
  f.setBold(negrita);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// Text as a shape centred on c, turned by giro degrees, so it can be filled, mirrored or turned.
inline QPainterPath rotulo(const QString& t, const QFont& f, QPointF c, double giro = 0) {
  QPainterPath p;
  p.addText(0, 0, f, t);
  const QRectF b = p.boundingRect();
  QTransform m;
  m.translate(c.x(), c.y());
  m.rotate(giro);
  m.translate(-b.center().x(), -b.center().y());
  return m.map(p);
}

// The largest box inside `dentro`, centred in it, that shows the image at its own proportions:
// the slide's units are a little taller on the page than they are wide.
inline Caja cajaDeImagen(const QImage& img, Caja dentro) {
  constexpr double ux = 5768.0 / 592, uy = 4328.0 / 416;  // units per pixel of the page box
  const double s = std::min(dentro.ancho / ux / img.width(), dentro.alto / uy / img.height());
  const int w = int(std::lround(s * img.width() * ux)), h = int(std::lround(s * img.height() * uy));
  return {static_cast<int16_t>(dentro.x + (dentro.ancho - w) / 2),
          static_cast<int16_t>(dentro.y + (dentro.alto - h) / 2), static_cast<int16_t>(w),
          static_cast<int16_t>(h)};
}

}  // namespace quim::libro
