// Impossible polygons and stars of square beams, built as Penrose built his triangle: round the
// figure three parallel lines run along every side (outer edge, the fold between the two faces a
// beam shows, inner edge). At every corner the outer face of the beam that arrives turns, with a
// mitre, into the inner face of the beam that leaves; the leaving beam's outer face runs out to
// the corner's tip, and the arriving beam's inner face ends against the turned face. Each corner
// is a correct corner of two square beams; round the figure the outer face has become the inner
// one, which no solid can do: one depth contradiction, spread round the loop as in the tribar.
// A star's beams also cross one another; there each beam passes in front of all the beams that
// come after it along the loop, so that the crossings agree with one another and only the join
// of the last beam to the first is wrong.
#pragma once

#include <QBrush>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cmath>
#include <vector>

#include "diapositiva.h"
#include "geometria.h"

namespace quim::libro {

// One piece of a beam's face, in drawing order: filled in its tone, then the edges marked in
// `trazos` stroked (edge i runs from puntos[i] to the next point). A mitre is not stroked.
struct PiezaViga {
  std::vector<QPointF> puntos;
  int tono = 0;  // 0 lit, 1 mid, 2 dark
  int viga = 0;  // which beam it lies on
  std::vector<bool> trazos;
  QLineF eje;     // the beam's side, corner to corner
  int banda = 0;  // after enBandas: which band along the beam
};

struct FormaVigas {
  int lados = 4;  // beams
  int salto = 1;  // 1 a polygon, 2 a star (with five beams, a pentagram)
  QPointF centro{0, 0};
  double radio = 100;           // of the polygon the outer edges lie on
  double ancho = 24;            // of a beam on the drawing, both faces together
  double giro = -kPi / 2;       // where the first corner lies
  bool horario = true;          // the sense the loop runs in
  double pliegue = 0.5;         // the outer face's share of the beam's width
  std::vector<int> tonos = {};  // each beam's outer face's tone; empty: three, in turn
};

inline QPointF corte(QLineF a, QLineF b) {
  QPointF p;
  a.intersects(b, &p);
  return p;
}

// The tone of each beam's outer face: no beam shows two faces in one tone.
inline std::vector<int> tonosDeCaras(int n) {
  std::vector<int> t(n);
  for (int k = 0; k < n; ++k) t[k] = k % 3;
  if (n % 3 == 1) t[n - 1] = 1;
  return t;
}

inline std::vector<PiezaViga> vigasImposibles(const FormaVigas& f) {
  const int n = f.lados;
  std::vector<QPointF> w(n);  // the corners along the loop
  for (int k = 0; k < n; ++k) {
    const int i = (k * f.salto) % n;
    const double a = f.giro + (f.horario ? 1 : -1) * 2 * kPi * i / n;
    w[k] = f.centro + QPointF(f.radio * std::cos(a), f.radio * std::sin(a));
  }
  // l[k][j]: side k from w[k] to w[k+1], moved inwards by j half widths.
  std::vector<std::array<QLineF, 3>> l(n);
  std::vector<QPointF> dir(n);
  for (int k = 0; k < n; ++k) {
    const QPointF a = w[k], b = w[(k + 1) % n];
    const QPointF d = (b - a) / QLineF(a, b).length();
    QPointF u(-d.y(), d.x());
    if (QPointF::dotProduct(f.centro - a, u) < 0) u = -u;
    dir[k] = d;
    for (int j = 0; j < 3; ++j)
      l[k][j] = QLineF(a + u * (j * f.ancho / 2), b + u * (j * f.ancho / 2));
  }
  // At corner k, where side k-1 arrives and side k leaves.
  std::vector<QPointF> P(n), Q(n), I(n), C(n);
  for (int k = 0; k < n; ++k) {
    const int a = (k + n - 1) % n;
    P[k] = corte(l[a][0], l[k][1]);  // outer corner of the mitre
    Q[k] = corte(l[a][1], l[k][2]);  // inner corner of the mitre
    I[k] = corte(l[a][2], l[k][2]);  // corner of the hole
    // The tip is cut square to the corner's bisector, through the mitre's outer corner.
    const QPointF e = dir[a] + dir[k];
    C[k] = corte(QLineF(P[k], P[k] + e), l[k][0]);
  }
  const std::vector<int> tono = f.tonos.empty() ? tonosDeCaras(n) : f.tonos;
  std::vector<PiezaViga> v;
  // The beams from the last to the first, so that where a star's beams cross, each lies over
  // the ones after it.
  for (int k = n; k-- > 0;) {
    const int s = (k + 1) % n, p = (k + n - 1) % n;
    // Its outer face, from the cut tip to the mitre where it turns into the next beam.
    const QLineF eje(w[k], w[s]);
    v.push_back({{C[k], P[s], Q[s], P[k]}, tono[k], k, {true, false, true, true}, eje});
    // Its inner face: the previous beam's outer face, turned, ending against the next beam.
    v.push_back({{P[k], Q[s], I[s], Q[k]}, tono[p], k, {true, true, true, false}, eje});
  }
  return v;
}

// The pieces moved: for a box of the page or of a bitmap.
inline std::vector<PiezaViga> transformadas(std::vector<PiezaViga> v, const QTransform& m) {
  for (PiezaViga& p : v) {
    for (QPointF& q : p.puntos) q = m.map(q);
    p.eje = m.map(p.eje);
  }
  return v;
}

inline QRectF marcoDe(const std::vector<PiezaViga>& v) {
  QPolygonF t;
  for (const PiezaViga& p : v)
    for (const QPointF& q : p.puntos) t << q;
  return t.boundingRect();
}

// Scaled evenly and centred in a box; `pasoY` stretches the height for a slide's units.
inline std::vector<PiezaViga> encajadas(const std::vector<PiezaViga>& v, const QRectF& caja,
                                        double pasoY = 1) {
  const QRectF b = marcoDe(v);
  const double k = std::min(caja.width() / b.width(), caja.height() / (b.height() * pasoY));
  QTransform m;
  m.translate(caja.center().x(), caja.center().y());
  m.scale(k, k * pasoY);
  m.translate(-b.center().x(), -b.center().y());
  return transformadas(v, m);
}

// The stroked edges of the pieces, each once, for a drawing that strokes after filling.
inline std::vector<QLineF> aristasDe(const std::vector<PiezaViga>& v) {
  std::vector<QLineF> a;
  for (const PiezaViga& p : v)
    for (size_t i = 0; i < p.puntos.size(); ++i)
      if (p.trazos[i]) a.push_back({p.puntos[i], p.puntos[(i + 1) % p.puntos.size()]});
  return a;
}

// Every piece cut across its beam into `bandas` bands from corner to corner (and as many more
// past the corners as it reaches), aligned on both faces; no edge of a band is stroked.
inline std::vector<PiezaViga> enBandas(const std::vector<PiezaViga>& v, int bandas) {
  std::vector<PiezaViga> r;
  for (const PiezaViga& p : v) {
    const QPointF o = p.eje.p1();
    const QPointF d = (p.eje.p2() - o) / p.eje.length(), n(-d.y(), d.x());
    const double l = p.eje.length() / bandas, m = 1e4;
    double t0 = 1e9, t1 = -1e9;
    for (const QPointF& q : p.puntos) {
      t0 = std::min(t0, QPointF::dotProduct(q - o, d));
      t1 = std::max(t1, QPointF::dotProduct(q - o, d));
    }
    const QPolygonF pieza(QList<QPointF>(p.puntos.begin(), p.puntos.end()));
    for (int b = int(std::floor(t0 / l)); b * l < t1; ++b) {
      const double a = b * l, e = a + l;
      const QPolygonF franja(
          {o + d * a - n * m, o + d * e - n * m, o + d * e + n * m, o + d * a + n * m});
      QPolygonF t = pieza.intersected(franja);
      if (t.size() > 1 && t.first() == t.last()) t.removeLast();
      if (t.size() < 3) continue;
      r.push_back({{t.begin(), t.end()},
                   p.tono,
                   p.viga,
                   std::vector<bool>(t.size(), false),
                   p.eje,
                   (b % 2 + 2) % 2});
    }
  }
  return r;
}

// The three tones of a one-bit picture, as an engraver cuts them: white, hatched, black.
inline std::vector<QBrush> tonosGrabados(int paso = 4) {
  QImage rayas(paso * 8, paso * 8, QImage::Format_RGB32);
  rayas.fill(Qt::white);
  for (int y = 0; y < rayas.height(); ++y)
    for (int x = 0; x < rayas.width(); ++x)
      if ((x + y) % paso == 0) rayas.setPixel(x, y, qRgb(0, 0, 0));
  return {QBrush(Qt::white), QBrush(rayas), QBrush(Qt::black)};
}

// Painted on a bitmap: each piece filled with the brush of its tone, then its edges stroked.
// A solid tone also rims its piece, so that no seam shows along a mitre.
inline void pintarVigas(QPainter& q, const std::vector<PiezaViga>& v,
                        const std::vector<QBrush>& tonos, const QPen& pluma) {
  q.save();
  for (const PiezaViga& p : v) {
    const QBrush& b = tonos[p.tono];
    q.setPen(b.style() == Qt::SolidPattern ? QPen(b.color(), 1) : QPen(Qt::NoPen));
    q.setBrush(b);
    q.drawPolygon(QPolygonF(QList<QPointF>(p.puntos.begin(), p.puntos.end())));
    q.setPen(pluma);
    for (size_t i = 0; i < p.puntos.size(); ++i)
      if (p.trazos[i]) q.drawLine(p.puntos[i], p.puntos[(i + 1) % p.puntos.size()]);
  }
  q.restore();
}

}  // namespace quim::libro

namespace quim::libro {

// Drawn in vector records on a slide, points already in its units: the pieces filled in the
// colour of their tone (every other band `claros` per cent lighter), then
// the edges stroked with the pen, unless it is null. `winding` fills under the nonzero rule.
inline void dibujarVigas(Diapositiva& d, const std::vector<PiezaViga>& v,
                         const std::vector<QColor>& tonos, const Lapiz& pluma,
                         const std::vector<QLineF>& aristas = {}, int claros = 0,
                         bool winding = false) {
  auto punto = [](QPointF p) { return redondo(p.x(), p.y()); };
  d.pluma(plumaNula);
  for (const PiezaViga& p : v) {
    QColor c = tonos[p.tono];
    if (p.banda % 2 == 1) c = c.lighter(100 + claros);
    d.pincel({BS_SOLID, {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())}});
    std::vector<Punto> t;
    for (const QPointF& q : p.puntos) t.push_back(punto(q));
    d.poligono(t, winding);
  }
  if (pluma.estilo == PS_NULL) return;
  d.pluma(pluma);
  for (const QLineF& l : aristas.empty() ? aristasDe(v) : aristas)
    d.polilinea({punto(l.p1()), punto(l.p2())});
}

}  // namespace quim::libro
