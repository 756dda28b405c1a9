// Surfaces and knots of the fourth section: the Möbius strip (83), the Klein bottle (84) and the
// Borromean rings (85).
#include <QPainter>
#include <QPainterPath>

#include "barras.h"
#include "casa.h"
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

void borromeo85(Diapositiva& d) {
  QImage img = lienzo(520, 260);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QColor col[3] = {QColor(220, 50, 40), QColor(40, 140, 60), QColor(40, 80, 200)};
  auto anillos = [&](QPointF o, double r, double grosor, bool goma) {
    const QPointF c[3] = {o + QPointF(0, -r * 0.55), o + QPointF(-r * 0.6, r * 0.45),
                          o + QPointF(r * 0.6, r * 0.45)};
    auto aro = [&](int k, double a0, double a1) {
      QPainterPath p;
      p.arcMoveTo(QRectF(c[k].x() - r, c[k].y() - r, 2 * r, 2 * r), a0);
      p.arcTo(QRectF(c[k].x() - r, c[k].y() - r, 2 * r, 2 * r), a0, a1 - a0);
      q.setPen(QPen(QColor(30, 30, 30), grosor + 4, Qt::SolidLine, Qt::FlatCap));
      q.drawPath(p);
      q.setPen(QPen(col[k], grosor, Qt::SolidLine, Qt::FlatCap));
      q.drawPath(p);
    };
    for (int k = 2; k >= 0; --k) aro(k, 0, 360);
    // Each ring over the next at both of their crossings, the third over the first.
    aro(2, goma ? 100 : 110, goma ? 170 : 160);
    aro(2, goma ? 190 : 200, goma ? 260 : 250);
  };
  anillos(QPointF(130, 135), 70, 12, false);
  anillos(QPointF(390, 135), 70, 7, true);
  q.end();
  d.mapaDeBits(img, C(300, 1600, 5100, 2450), 24);
}

}  // namespace

std::vector<Figura> figurasTopologia() {
  return {{83, mobius83}, {84, klein84}, {85, borromeo85}};
}

}  // namespace quim::libro
