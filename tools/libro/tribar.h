// The one outline tribar: Penrose's triangle as the eye takes it in, its three faces as regions
// (light top, mid side, dark side) and its edges as whole lines, with no hidden edge. Line
// drawings stroke the edges alone; shaded drawings fill the faces and stroke the same edges, so
// every page draws the same object.
#pragma once

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "barras.h"
#include "diapositiva.h"
#include "geometria.h"

namespace quim::libro {

struct Tribarra {
  std::array<QPainterPath, 3> caras;  // light, mid and dark face
  std::vector<QLineF> aristas;        // every visible edge once, as a whole line

  // The outer edge and the hole's edge, as one path.
  QPainterPath contorno() const {
    QPainterPath t;
    for (const QPainterPath& c : caras) t = t.united(c);
    return t.simplified();
  }
  QRectF marco() const {
    QRectF b;
    for (const QLineF& l : aristas) b |= QRectF(l.p1(), l.p2()).normalized();
    return b;
  }
  Tribarra transformada(const QTransform& m) const {
    Tribarra t;
    for (int i = 0; i < 3; ++i) t.caras[i] = m.map(caras[i]);
    for (const QLineF& l : aristas) t.aristas.push_back(m.map(l));
    return t;
  }
  // Scaled evenly and centred in a box. `pasoY` stretches the height, for a page whose units
  // down are shorter than its units across (kPasoY on a slide; 1 on a bitmap).
  QTransform encaje(const QRectF& caja, double pasoY = 1) const {
    const QRectF b = marco();
    const double k = std::min(caja.width() / b.width(), caja.height() / (b.height() * pasoY));
    QTransform m;
    m.translate(caja.center().x(), caja.center().y());
    m.scale(k, k * pasoY);
    m.translate(-b.center().x(), -b.center().y());
    return m;
  }
  Tribarra encajada(const QRectF& caja, double pasoY = 1) const {
    return transformada(encaje(caja, pasoY));
  }
};

// Penrose's triangle from a chain of cubes, painted from the farthest, every corner a true one.
inline std::vector<Faceta> facetasTribarra(QPointF origen, double lado, int cubos,
                                           const QColor (&tonos)[3]) {
  return triangoloPenrose(origen, lado, cubos, tonos);
}

// That triangle gathered into its faces and edges. Its arms are `cubos` bar widths long; it points
// right, with one upright bar.
inline Tribarra tribarra(int cubos = 5) {
  const QColor tonos[3] = {QColor(1, 0, 0), QColor(2, 0, 0), QColor(3, 0, 0)};
  const std::vector<Faceta> f = facetasTribarra(QPointF(0, 0), 1, cubos, tonos);
  Tribarra v;
  // What the later cubes leave of each facet, gathered by tone.
  QPainterPath encima;
  for (size_t i = f.size(); i-- > 0;) {
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(f[i].puntos.begin(), f[i].puntos.end())));
    p.closeSubpath();
    const int tono = f[i].color.red() - 1;
    v.caras[tono] = v.caras[tono].united(p.subtracted(encima));
    encima = encima.united(p);
  }
  auto redondear = [](QPointF p) {
    return QPointF(std::round(p.x() * 1e4) / 1e4, std::round(p.y() * 1e4) / 1e4);
  };
  auto igual = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-3; };
  std::vector<QLineF> trozos;
  for (QPainterPath& c : v.caras) {
    c = c.simplified();
    for (const QPolygonF& pol : c.toFillPolygons())
      for (int i = 0; i + 1 < pol.size(); ++i) {
        const QPointF a = redondear(pol[i]), b = redondear(pol[i + 1]);
        if (igual(a, b)) continue;
        bool ya = false;
        for (const QLineF& l : trozos)
          ya |= (igual(l.p1(), a) && igual(l.p2(), b)) || (igual(l.p1(), b) && igual(l.p2(), a));
        if (!ya) trozos.push_back({a, b});
      }
  }
  // Pieces of one line that touch or overlap become the whole line.
  auto sobreRecta = [](QPointF p, QLineF l) {
    const QPointF u = l.p2() - l.p1(), w = p - l.p1();
    return std::abs(u.x() * w.y() - u.y() * w.x()) < 1e-3 * l.length();
  };
  for (bool unido = true; unido;) {
    unido = false;
    for (size_t i = 0; i < trozos.size() && !unido; ++i)
      for (size_t j = i + 1; j < trozos.size() && !unido; ++j) {
        const QLineF a = trozos[i], c = trozos[j];
        if (!sobreRecta(c.p1(), a) || !sobreRecta(c.p2(), a)) continue;
        const QPointF u = (a.p2() - a.p1()) / a.length();
        auto t = [&](QPointF p) { return QPointF::dotProduct(p - a.p1(), u); };
        const double t0 = std::min(t(c.p1()), t(c.p2())), t1 = std::max(t(c.p1()), t(c.p2()));
        if (t0 > a.length() + 1e-3 || t1 < -1e-3) continue;
        trozos[i] = {a.p1() + u * std::min(0.0, t0), a.p1() + u * std::max(a.length(), t1)};
        trozos.erase(trozos.begin() + j);
        unido = true;
      }
  }
  v.aristas = trozos;
  return v;
}

// The centres of its three corners, where the arms meet, in the same measure as tribarra().
inline std::array<QPointF, 3> esquinasTribarra(int cubos = 5) {
  const auto e = esquinasPenrose(QPointF(0, 0), 1, cubos);
  return {e[0], e[1], e[2]};
}

// The tribar painted: faces in three tones (none: left unpainted), then its edges.
inline void pintarTribarra(QPainter& q, const Tribarra& t, const QColor* tonos, const QPen& pluma) {
  q.save();
  if (tonos) {
    q.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
      q.setBrush(tonos[i]);
      q.drawPath(t.caras[i]);
    }
  }
  q.setPen(pluma);
  q.setBrush(Qt::NoBrush);
  for (const QLineF& l : t.aristas) q.drawLine(l);
  q.restore();
}

// The tribar in vector records on a slide, already in its units (see encajada with kPasoY):
// the faces filled in three tones (none: not filled), then the edges in the pen.
inline void dibujarTribarra(Diapositiva& d, const Tribarra& t, const QColor* tonos,
                            const Lapiz& pluma) {
  auto punto = [](QPointF p) { return redondo(p.x(), p.y()); };
  if (tonos) {
    d.pluma(plumaNula);
    for (int i = 0; i < 3; ++i) {
      d.pincel({BS_SOLID,
                {uint8_t(tonos[i].red()), uint8_t(tonos[i].green()), uint8_t(tonos[i].blue())}});
      for (const QPolygonF& p : t.caras[i].toFillPolygons()) {
        std::vector<Punto> v;
        for (const QPointF& q : p) v.push_back(punto(q));
        d.poligono(v);
      }
    }
  }
  d.pluma(pluma);
  for (const QLineF& l : t.aristas) d.polilinea({punto(l.p1()), punto(l.p2())});
}

}  // namespace quim::libro
