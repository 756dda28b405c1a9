// Surfaces and knots of the fourth section: the Möbius strip (83), the Klein bottle (84) and the
// Borromean rings (85).
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>

#include "barras.h"
#include "casa.h"
#include "cruces.h"
#include "encaje.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// A Möbius strip, painted quad by quad from the back to the front, with an ant on it.
void mobius83(Diapositiva& d) {
  QImage img = lienzo(480, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  struct Quad {
    QPolygonF p;
    double z;
    QColor c;
  };
  std::vector<Quad> quads;
  const int N = 120;
  auto punto = [](double u, double v) {
    const double R = 1.0;
    const double x = (R + v * std::cos(u / 2)) * std::cos(u),
                 y = (R + v * std::cos(u / 2)) * std::sin(u), z = v * std::sin(u / 2);
    // A view from slightly above.
    const double yy = y * 0.45 - z * 0.85, zz = y * 0.85 + z * 0.45;
    return std::array<double, 3>{x, yy, zz};
  };
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < 4; ++j) {
      const double u0 = 2 * kPi * i / N, u1 = 2 * kPi * (i + 1) / N, v0 = -0.35 + 0.175 * j,
                   v1 = v0 + 0.175;
      QPolygonF p;
      double z = 0;
      for (auto [u, v] :
           {std::pair{u0, v0}, std::pair{u1, v0}, std::pair{u1, v1}, std::pair{u0, v1}}) {
        const auto a = punto(u, v);
        p << QPointF(240 + a[0] * 150, 150 + a[1] * 150);
        z += a[2];
      }
      const int tono = 150 + int(80 * std::cos(u0 / 2 + j * 0.2));
      quads.push_back({p, z, QColor(tono, int(tono * 0.75), 60)});
    }
  std::sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.z < b.z; });
  q.setPen(Qt::NoPen);
  for (const Quad& x : quads) {
    q.setBrush(x.c);
    q.drawPolygon(x.p);
  }
  q.setBrush(Qt::black);  // the ant
  q.drawEllipse(QPointF(392, 150), 5, 4);
  q.drawEllipse(QPointF(400, 150), 4, 3);
  q.drawEllipse(QPointF(406, 150), 3, 3);
  q.end();
  d.mapaDeBits(img, C(600, 1600, 4600, 2500), 24);
}

void klein84(Diapositiva& d) {
  QImage img = lienzo(360, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QColor vidrio(170, 220, 238), borde(40, 110, 140);
  // The neck: a tube that rises from the body, bends over and comes down through its side.
  QPainterPath cuello;
  cuello.moveTo(150, 120);
  cuello.cubicTo(150, 20, 300, 10, 300, 110);
  cuello.cubicTo(300, 170, 230, 160, 190, 200);
  QPainterPathStroker tubo;
  tubo.setWidth(34);
  tubo.setCapStyle(Qt::FlatCap);
  const QPainterPath t = tubo.createStroke(cuello);
  q.setPen(QPen(borde, 4));
  q.setBrush(vidrio);
  q.drawPath(t);
  // The body, a round flask, drawn over the start of the neck and under its end.
  q.drawEllipse(QPointF(140, 200), 95, 80);
  q.setBrush(Qt::NoBrush);
  q.drawEllipse(QPointF(190, 204), 16, 20);  // where the neck passes through the wall
  q.drawEllipse(QPointF(150, 268), 34, 10);  // the mouth, opening inside at the bottom
  q.setPen(QPen(Qt::white, 6));
  q.drawArc(QRectF(70, 140, 90, 110), 110 * 16, 70 * 16);
  q.end();
  d.mapaDeBits(img, C(1300, 1560, 3300, 2500), 24);
}

// Where two closed lines cross, with the angle between them there (radians, 0 to pi/2).
struct Cruce {
  QPointF punto;
  double angulo;
};

std::vector<Cruce> cruces(const QPolygonF& a, const QPolygonF& b) {
  std::vector<Cruce> v;
  for (qsizetype i = 0; i < a.size(); ++i)
    for (qsizetype j = 0; j < b.size(); ++j) {
      const QLineF p(a[i], a[(i + 1) % a.size()]), r(b[j], b[(j + 1) % b.size()]);
      QPointF x;
      if (p.intersects(r, &x) != QLineF::BoundedIntersection) continue;
      const double t = std::abs(std::remainder(qDegreesToRadians(p.angleTo(r)), kPi));
      v.push_back({x, std::min(t, kPi - t)});
    }
  return v;
}

// Three rings, each over the next at both of their crossings and under the one before: cut one
// and the other two come apart.
void borromeos(QPainter& q, const std::array<QPolygonF, 3>& aros, double grosor) {
  const QColor col[3] = {QColor(215, 45, 40), QColor(35, 140, 65), QColor(40, 85, 200)};
  // Each ring a band: dark edges, its colour, and a light core that makes it read as a rim.
  auto pieza = [&](int k) {
    QPainterPath c;
    c.addPolygon(aros[k]);
    c.closeSubpath();
    return Pieza{c,
                 Qt::NoBrush,
                 QPen(QColor(25, 25, 30), grosor + 4.4),
                 {QPen(col[k], grosor), QPen(col[k].lighter(150), grosor * 0.22)}};
  };
  for (int k = 0; k < 3; ++k) dibujar(q, pieza(k));
  for (int k = 0; k < 3; ++k) {
    const int debajo = (k + 1) % 3;
    for (const Cruce& c : cruces(aros[k], aros[debajo])) {
      const QPainterPath zona =
          zonaCircular(c.punto, grosor * (0.75 / std::max(std::sin(c.angulo), 0.3) + 0.6));
      porDelanteEn(q, pieza(k), zona, 2.5, Qt::white);
    }
  }
}

// A closed line: an ellipse turned by `giro`, its radius swelling and shrinking `onda` times
// round it by the fraction `hondo`.
QPolygonF aro(QPointF c, double rx, double ry, double giro, int onda = 0, double hondo = 0,
              double fase = 0) {
  QPolygonF p;
  const int n = 480;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * kPi * i / n, f = 1 + hondo * std::sin(onda * t + fase);
    const QPointF e(rx * f * std::cos(t), ry * f * std::sin(t));
    p << c + QPointF(e.x() * std::cos(giro) - e.y() * std::sin(giro),
                     e.x() * std::sin(giro) + e.y() * std::cos(giro));
  }
  return p;
}

void borromeo85(Diapositiva& d) {
  const QSize s(1000, 436);
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  // Left: round flat rings, as the diagram always draws them, which no real rings can do.
  const double r = 118, h = s.height() / 2.0 + 8;
  const QPointF o(250, h);
  borromeos(q,
            {aro(o + QPointF(0, -r * 0.58), r, r, 0), aro(o + QPointF(-r * 0.62, r * 0.5), r, r, 0),
             aro(o + QPointF(r * 0.62, r * 0.5), r, r, 0)},
            26);
  // Right: rubber bands, each stretched out from the middle and dented, which can.
  const QPointF g(760, h + 24);
  std::array<QPolygonF, 3> gomas;
  for (int k = 0; k < 3; ++k) {
    const double a = -kPi / 2 + 2 * kPi * k / 3;
    gomas[k] = aro(g + QPointF(std::cos(a), std::sin(a)) * r * 0.62, r * 1.1, r * 0.62, a, 3, 0.06,
                   0.8 + k);
  }
  borromeos(q, gomas, 12);
  q.end();
  d.mapaDeBits(img, encajar(C(300, 1560, 5150, 2400), s), 24);
}

}  // namespace

std::vector<Figura> figurasTopologia() {
  return {{83, mobius83}, {84, klein84}, {85, borromeo85}};
}

}  // namespace quim::libro
