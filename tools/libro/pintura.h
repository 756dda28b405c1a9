// Helpers for the bitmaps painted by code: an image to paint on, the faces to letter it with,
// and text drawn centred or turned.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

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

}  // namespace quim::libro
