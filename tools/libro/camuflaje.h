// Hiding a shape in a texture: the shape is never drawn, it only steers the blotches or streaks
// laid over the field (how many, how big, how long, which way, which tone), so that the eye
// finds it by the change in the texture after a search and not at first glance.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "azar.h"
#include "geometria.h"

namespace quim::libro {

// Where a shape lies, as a lookup table, for looks that depend on how near the shape is: a
// point is inside when its pixel is black.
class Silueta {
 public:
  Silueta(const QPainterPath& p, QRect campo)
      : origen_(campo.topLeft()), img_(campo.size(), QImage::Format_Grayscale8) {
    img_.fill(255);
    QPainter q(&img_);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(Qt::NoPen);
    q.setBrush(Qt::black);
    q.translate(-origen_);
    q.drawPath(p);
  }
  Silueta(const QPainterPath& p, QSize s) : Silueta(p, QRect(QPoint(0, 0), s)) {}
  bool dentro(QPointF p) const {
    const int x = int(std::floor(p.x())) - origen_.x(), y = int(std::floor(p.y())) - origen_.y();
    return x >= 0 && y >= 0 && x < img_.width() && y < img_.height() &&
           img_.constScanLine(y)[x] < 128;
  }
  // How many of eight points at distance r round p are inside.
  int cerca(QPointF p, double r) const {
    int n = 0;
    for (int i = 0; i < 8; ++i)
      n += dentro(p + QPointF(std::cos(i * kPi / 4), std::sin(i * kPi / 4)) * r);
    return n;
  }

 private:
  QPoint origen_;
  QImage img_;
};

// The look of the texture at one place.
struct Textura {
  double densidad = 0;  // chance, 0 to 1, that a blotch tried here is kept
  double radio = 4;     // half the blotch's length, in pixels
  double alargado = 1;  // width over length: 1 a round blotch, 0.1 a streak
  double giro = 0;      // direction of the length, in radians (y down)
  QColor tono = Qt::black;
  double cruza = 0;        // chance that the blotch runs across the shape's edge uncut
  double irregular = 0.3;  // how far the outline wanders from an ellipse
};

// The look wanted at p, inside the shape or not.
using Aspecto = std::function<Textura(QPointF p, bool dentro)>;

inline double azarUnidad(Azar& a) {
  return a.siguiente() / 4294967296.0;
}

// An irregular blotch: an ellipse whose radius wanders, closed by smooth curves.
inline QPainterPath mancha(QPointF c, const Textura& t, Azar& a) {
  constexpr int n = 9;
  QPointF v[n];
  const double fase = azarUnidad(a) * 2 * kPi;
  const double g1 = azarUnidad(a) - 0.5, g2 = azarUnidad(a) - 0.5;
  const double cg = std::cos(t.giro), sg = std::sin(t.giro);
  for (int i = 0; i < n; ++i) {
    const double ang = 2 * kPi * i / n;
    const double k = 1 + t.irregular * (g1 * std::cos(2 * ang + fase) + g2 * std::sin(3 * ang) +
                                        0.6 * (azarUnidad(a) - 0.5));
    const double x = t.radio * k * std::cos(ang), y = t.radio * t.alargado * k * std::sin(ang);
    v[i] = c + QPointF(x * cg - y * sg, x * sg + y * cg);
  }
  // Through the midpoints, the corners as control points: a smooth closed outline.
  QPainterPath p;
  p.moveTo((v[n - 1] + v[0]) / 2);
  for (int i = 0; i < n; ++i) p.quadTo(v[i], (v[i] + v[(i + 1) % n]) / 2);
  p.closeSubpath();
  return p;
}

// Lays `intentos` tries of blotches over the field. A blotch takes the look of the side of the
// shape where its centre falls and, unless its `cruza` chance says otherwise, is cut at the
// shape's edge: the edge is made only of blotch ends, never of a line.
inline void esconder(QPainter& q, QRectF campo, const QPainterPath& figura, const Aspecto& aspecto,
                     Azar& a, int intentos) {
  const Silueta enFigura(figura, campo.toAlignedRect());
  q.save();
  q.setPen(Qt::NoPen);
  for (int i = 0; i < intentos; ++i) {
    const QPointF p(campo.left() + azarUnidad(a) * campo.width(),
                    campo.top() + azarUnidad(a) * campo.height());
    const bool dentro = enFigura.dentro(p);
    const Textura t = aspecto(p, dentro);
    if (azarUnidad(a) >= t.densidad) continue;
    const QPainterPath m = mancha(p, t, a);
    q.setBrush(t.tono);
    // Only a blotch that reaches the edge needs cutting; the others are drawn whole.
    const QRectF caja = m.boundingRect();
    const bool lejos = dentro ? figura.contains(caja) : !figura.intersects(caja);
    if (lejos || azarUnidad(a) < t.cruza) {
      q.drawPath(m);
      continue;
    }
    // Cut against only the piece of the shape under the blotch: a clip by a rectangle is
    // cheap, and the blotch against that small piece is far cheaper than against the shape.
    QPainterPath recuadro;
    recuadro.addRect(caja.adjusted(-1, -1, 1, 1));
    const QPainterPath pieza = figura.intersected(recuadro);
    q.drawPath(dentro ? m.intersected(pieza) : m.subtracted(pieza));
  }
  q.restore();
}

}  // namespace quim::libro
