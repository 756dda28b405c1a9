// Helpers for the bitmaps painted by code: an image to paint on, the faces to letter it with,
// text drawn centred or turned, and a bitmap placed in its box at its own proportions.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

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

// A painting brought down to at most 256 colours, for a bitmap of eight bits: its 256 most
// common colours stay, every other pixel takes the nearest of them.
inline QImage enPaleta(const QImage& original) {
  QImage img = original.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> cuenta;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* f = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) ++cuenta[f[x]];
  }
  if (cuenta.size() <= 256) return img;
  std::vector<std::pair<int, QRgb>> orden;
  for (auto i = cuenta.cbegin(); i != cuenta.cend(); ++i) orden.push_back({-i.value(), i.key()});
  std::sort(orden.begin(), orden.end());
  orden.resize(256);
  QHash<QRgb, QRgb> cerca;
  for (int y = 0; y < img.height(); ++y) {
    QRgb* f = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      auto i = cerca.find(f[x]);
      if (i == cerca.end()) {
        QRgb mejor = orden[0].second;
        int d = 1 << 30;
        for (const auto& [n, c] : orden) {
          const int dr = qRed(c) - qRed(f[x]), dg = qGreen(c) - qGreen(f[x]),
                    db = qBlue(c) - qBlue(f[x]), e = dr * dr + dg * dg + db * db;
          if (e < d) d = e, mejor = c;
        }
        i = cerca.insert(f[x], mejor);
      }
      f[x] = i.value();
    }
  }
  return img;
}

// The page box stretches a slide's frame to its own shape, each axis by its own factor: on a
// standard slide (5768 x 4328 units in a box of 592 x 416) a unit down is shorter than a unit
// across. A shape keeps its proportions when its height in units is kPasoY times its width.
inline double pasoY(int extensionX, int extensionY) {
  return (extensionY / 416.0) / (extensionX / 592.0);
}
inline const double kPasoY = pasoY(5768, 4328);

// The part of box c that a bitmap of size s fills at its own proportions: as large as fits,
// centred. Circles painted in it stay round.
inline Caja cajaProporcionada(QSize s, Caja c, double paso = kPasoY) {
  const double k = std::min(c.ancho / double(s.width()), c.alto / (s.height() * paso));
  const double w = s.width() * k, h = s.height() * k * paso;
  return {static_cast<int16_t>(std::lround(c.x + (c.ancho - w) / 2)),
          static_cast<int16_t>(std::lround(c.y + (c.alto - h) / 2)),
          static_cast<int16_t>(std::lround(w)), static_cast<int16_t>(std::lround(h))};
}

// The pixel size of a bitmap `ancho` pixels wide that fills box c at its own proportions, for
// content painted to the ratio of a box that is fixed.
inline QSize tamanoParaCaja(Caja c, int ancho, double paso = kPasoY) {
  return {ancho, static_cast<int>(std::lround(ancho * c.alto / (c.ancho * paso)))};
}

// The same for an image painted by code: its box inside `dentro`.
inline Caja cajaDeImagen(const QImage& img, Caja dentro) {
  return cajaProporcionada(img.size(), dentro);
}

// A frame of one colour round the edge of a picture that fills its bitmap, so that the scene
// ends at a line and not where the bitmap happens to stop.
inline void enmarcar(QImage& img, QColor color = QColor(60, 60, 60), int grosor = 3) {
  QPainter q(&img);
  q.setCompositionMode(QPainter::CompositionMode_Source);
  q.setPen(Qt::NoPen);
  q.setBrush(color);
  const int w = img.width(), h = img.height();
  q.drawRect(0, 0, w, grosor);
  q.drawRect(0, h - grosor, w, grosor);
  q.drawRect(0, 0, grosor, h);
  q.drawRect(w - grosor, 0, grosor, h);
}

}  // namespace quim::libro
