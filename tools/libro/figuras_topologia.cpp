// Surfaces and knots of the fourth section: the Möbius strip (83), the Klein bottle (84) and the
// Borromean rings (85).
#include <QPainter>
#include <QPainterPath>
#include <QVector3D>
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

// A Möbius strip, painted quad by quad from the back to the front, each lit by the way it
// faces and drawn with its own colour round it so that no seam shows; its one edge in a dark
// line. An ant walks along it.
void mobius83(Diapositiva& d) {
  const QSize s(960, 520);
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  struct Quad {
    QPolygonF p;
    double z;
    QColor c;
    int borde;  // -1 none, 0 the edge at v0, 1 the edge at v1
  };
  std::vector<Quad> quads;
  const int N = 240, M = 12;
  const double ancho = 0.36;
  auto punto = [](double u, double v) {
    const double x = (1 + v * std::cos(u / 2)) * std::cos(u),
                 y = (1 + v * std::cos(u / 2)) * std::sin(u), z = v * std::sin(u / 2);
    // A view from a little above.
    return QVector3D(float(x), float(y * 0.42 - z * 0.9), float(y * 0.9 + z * 0.42));
  };
  const QVector3D luz = QVector3D(-0.4f, -0.7f, -0.6f).normalized();
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < M; ++j) {
      const double u0 = 2 * kPi * i / N, u1 = 2 * kPi * (i + 1) / N,
                   v0 = -ancho + 2 * ancho * j / M, v1 = v0 + 2 * ancho / M;
      const QVector3D a = punto(u0, v0), b = punto(u1, v0), c = punto(u1, v1), e = punto(u0, v1);
      QPolygonF p;
      for (const QVector3D& x : {a, b, c, e})
        p << QPointF(s.width() / 2.0 + x.x() * 330, s.height() / 2.0 + x.y() * 330);
      const QVector3D n = QVector3D::crossProduct(b - a, e - a).normalized();
      const double l = 0.35 + 0.65 * std::abs(QVector3D::dotProduct(n, luz));
      quads.push_back({p, (a.z() + b.z() + c.z() + e.z()) / 4,
                       QColor::fromRgbF(float(0.98 * l), float(0.72 * l), float(0.25 * l)),
                       j == 0       ? 0
                       : j == M - 1 ? 1
                                    : -1});
    }
  std::sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.z > b.z; });
  const QPen borde(QColor(90, 50, 10), 3, Qt::SolidLine, Qt::RoundCap);
  for (const Quad& x : quads) {
    q.setPen(QPen(x.c, 1.5));
    q.setBrush(x.c);
    q.drawPolygon(x.p);
    if (x.borde >= 0) {
      q.setPen(borde);
      q.drawLine(x.borde == 0 ? QLineF(x.p[0], x.p[1]) : QLineF(x.p[2], x.p[3]));
    }
  }
  // The ant, on the front of the strip, walking to the right.
  const QVector3D h = punto(kPi / 2, 0);
  const QPointF m(s.width() / 2.0 + h.x() * 330, s.height() / 2.0 + h.y() * 330);
  q.setPen(QPen(Qt::black, 2.5));
  for (int k = -1; k <= 1; ++k) {
    q.drawLine(m + QPointF(k * 11, 0), m + QPointF(k * 11 - 9, 16));
    q.drawLine(m + QPointF(k * 11, 0), m + QPointF(k * 11 + 7, -15));
  }
  q.drawLine(m + QPointF(18, -4), m + QPointF(30, -16));
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  q.drawEllipse(m + QPointF(-18, 0), 12, 8);
  q.drawEllipse(m, 7, 6);
  q.drawEllipse(m + QPointF(15, 0), 7, 7);
  q.end();
  d.mapaDeBits(img, encajar(C(500, 1720, 4800, 2300), s), 24);
}

// A glass Klein bottle: a round body whose neck rises, bends over and comes down through the
// body's own wall, runs on inside it (seen through the glass) and opens out into its bottom.
void klein84(Diapositiva& d) {
  const QSize s(700, 540);
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QColor vidrio(120, 190, 220, 80), borde(30, 95, 130), tenue(30, 95, 130, 120);
  // The body: a round flask narrowing at the top into the neck; its outline open at the top,
  // where the neck goes on.
  QPainterPath pared;
  pared.moveTo(276, 150);
  pared.cubicTo(276, 230, 100, 230, 100, 370);
  pared.cubicTo(100, 470, 200, 505, 300, 505);
  pared.cubicTo(400, 505, 500, 470, 500, 370);
  pared.cubicTo(500, 230, 324, 230, 324, 150);
  QPainterPath cuerpo = pared;
  cuerpo.closeSubpath();
  // The neck's middle line: up from the body, over to the right, down through the right wall,
  // and inside down to the bottom. Outside, it is drawn up to a point inside the body; inside,
  // from a point outside it, so that the tube's flat ends are always clipped away.
  QPainterPath arriba, dentro;
  arriba.moveTo(300, 170);
  arriba.cubicTo(300, 40, 600, 20, 610, 200);
  arriba.cubicTo(616, 300, 520, 320, 440, 350);
  dentro.moveTo(610, 200);
  dentro.cubicTo(616, 300, 520, 320, 440, 350);
  dentro.cubicTo(360, 380, 300, 390, 300, 440);
  QPainterPathStroker tubo;
  tubo.setWidth(48);
  tubo.setCapStyle(Qt::FlatCap);
  tubo.setJoinStyle(Qt::RoundJoin);
  QPainterPath fuera;
  fuera.addRect(QRectF(QPointF(0, 0), QSizeF(s)));
  fuera = fuera.subtracted(cuerpo);
  // The neck inside the body, seen through the glass: fainter, its edges dashed.
  q.save();
  q.setClipPath(cuerpo);
  q.setPen(QPen(tenue, 2.5, Qt::DashLine));
  q.setBrush(QColor(120, 190, 220, 50));
  q.drawPath(tubo.createStroke(dentro).simplified());
  // Where it opens out into the bottom: a funnel to a ring on the floor of the body.
  QPainterPath embudo;
  embudo.moveTo(276, 430);
  embudo.cubicTo(276, 470, 220, 480, 210, 492);
  embudo.moveTo(324, 430);
  embudo.cubicTo(324, 470, 380, 480, 390, 492);
  q.setBrush(Qt::NoBrush);
  q.drawPath(embudo);
  q.restore();
  // The body's glass over it.
  q.setPen(Qt::NoPen);
  q.setBrush(vidrio);
  q.drawPath(cuerpo);
  q.setPen(QPen(borde, 3.5));
  q.setBrush(Qt::NoBrush);
  q.drawPath(pared);
  // The neck outside the body.
  q.save();
  q.setClipPath(fuera);
  q.setBrush(QColor(120, 190, 220, 110));
  q.drawPath(tubo.createStroke(arriba).simplified());
  q.restore();
  // Where the neck passes through the wall: the hole's rim.
  q.setBrush(Qt::NoBrush);
  q.setPen(QPen(borde, 3));
  q.drawEllipse(QPointF(487, 318), 12, 25);
  q.drawEllipse(QPointF(300, 494), 92, 11);
  // Highlights on the glass.
  q.setPen(QPen(QColor(255, 255, 255, 220), 8, Qt::SolidLine, Qt::RoundCap));
  q.drawArc(QRectF(130, 260, 180, 220), 120 * 16, 60 * 16);
  q.drawArc(QRectF(300, 50, 260, 220), 70 * 16, 50 * 16);
  q.end();
  d.mapaDeBits(img, encajar(C(1000, 1380, 3800, 2620), s), 24);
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
