// Helpers shared by the figures of the impossible section: colours for the writer, facets
// scaled into a box of the slide, facets outlined for the one-bit pairs, and cubes in parallel
// projection.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <array>
#include <vector>

#include "barras.h"
#include "casa.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

inline Color color(QColor c) {
  return {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())};
}

// Facets scaled into a box of the slide; a unit down is drawn `py` units long (kPasoY keeps
// their shape in the page box).
struct Encaje {
  QRectF b;
  double k = 1, ox = 0, oy = 0, py = 0.937;
  Punto operator()(QPointF q) const {
    return redondo(ox + (q.x() - b.left()) * k, oy + (q.y() - b.top()) * k * py);
  }
};

inline Encaje encaje(const std::vector<Faceta>& f, Caja c, double py = 0.937) {
  Encaje e;
  e.py = py;
  for (const Faceta& x : f)
    for (const QPointF& p : x.puntos)
      e.b = e.b.isNull() ? QRectF(p, QSizeF(0.001, 0.001))
                         : e.b.united(QRectF(p, QSizeF(0.001, 0.001)));
  e.k = std::min(c.ancho / e.b.width(), c.alto / e.b.height() / py);
  e.ox = c.x + (c.ancho - e.b.width() * e.k) / 2;
  e.oy = c.y + (c.alto - e.b.height() * e.k * py) / 2;
  return e;
}

inline QPolygonF poli(const Faceta& f) {
  return QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end()));
}

inline const QColor kBlancos[3] = {Qt::white, Qt::white, Qt::white};

// Facets outlined in black on white, transparent around, for the one-bit pairs.
inline QImage contornos(const std::vector<Faceta>& f, QSize s, double grosor = 2) {
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  q.setBrush(Qt::white);
  for (const Faceta& x : f) q.drawPolygon(poli(x));
  return img;
}

// Cubes in parallel projection: no cube is smaller with distance, so near and far join.
inline QImage cubosParalelos(const std::vector<std::array<int, 3>>& cubos, QSize s, QPointF o,
                             double lado) {
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 1.5));
  const double cx = 0.866 * lado, cy = 0.5 * lado;
  auto pr = [&](double x, double y, double z) {
    return o + QPointF((x - y) * cx, (x + y) * cy - z * lado);
  };
  const QColor t[3] = {QColor(250, 240, 200), QColor(230, 120, 60), QColor(120, 60, 40)};
  for (const auto& c : cubos) {
    const auto caras = carasCubo(pr, c[0], c[1], c[2]);
    for (int k = 0; k < 3; ++k) {
      q.setBrush(t[k]);
      q.drawPolygon(QPolygonF(QList<QPointF>(caras[k].begin(), caras[k].end())));
    }
  }
  return img;
}

}  // namespace quim::libro
