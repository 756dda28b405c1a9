// More painted figures: the duck-rabbit (pages 2 and 12), Mach's card (4), the Thatcher faces
// (33), the notebook of page 40, Reutersvärd's nine cubes (42), the Möbius strip (83), the
// poison bottle (101) and the ambigram how-to (102).
#include <QPainter>
#include <QPainterPath>

#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// The duck-rabbit, facing right: two long lobes to the left are the duck's bill or the
// rabbit's ears; a notch on the right is the back of the duck's head or the rabbit's mouth.
// pato and conejo, from 0 to 1, add the cues that tip it one way.
void patoConejo(QPainter& q, QRectF r, double pato, double conejo, QColor tinta) {
  const double w = r.width(), h = r.height();
  auto P = [&](double x, double y) { return QPointF(r.left() + x * w, r.top() + y * h); };
  QPainterPath cabeza;
  cabeza.moveTo(P(0.42, 0.30));
  cabeza.cubicTo(P(0.30, 0.20), P(0.10, 0.18), P(0.02, 0.26));  // upper lobe
  cabeza.cubicTo(P(0.12, 0.34), P(0.28, 0.38), P(0.40, 0.40));
  cabeza.cubicTo(P(0.28, 0.42), P(0.10, 0.46), P(0.04, 0.54));  // lower lobe
  cabeza.cubicTo(P(0.16, 0.60), P(0.34, 0.56), P(0.44, 0.52));
  cabeza.cubicTo(P(0.46, 0.80), P(0.70, 0.92), P(0.86, 0.80));  // jaw and neck
  cabeza.cubicTo(P(0.90, 0.72), P(0.86, 0.66), P(0.92, 0.62));  // the notch
  cabeza.cubicTo(P(0.98, 0.40), P(0.86, 0.14), P(0.62, 0.16));
  cabeza.cubicTo(P(0.52, 0.16), P(0.46, 0.22), P(0.42, 0.30));
  q.setPen(QPen(tinta, std::max(2.0, w / 60)));
  q.setBrush(Qt::white);
  q.drawPath(cabeza);
  q.setPen(Qt::NoPen);
  q.setBrush(tinta);
  q.drawEllipse(P(0.56, 0.36), w * 0.035, w * 0.035);
  q.setPen(QPen(tinta, std::max(1.5, w / 90)));
  if (pato > 0) {  // a line of water under the duck and a nostril
    q.setOpacity(pato);
    q.drawLine(P(0.0, 0.96), P(1.0, 0.96));
    q.drawLine(P(0.14, 0.38), P(0.20, 0.38));
    q.setOpacity(1);
  }
  if (conejo > 0) {  // whiskers and a nose at the notch
    q.setOpacity(conejo);
    for (int i = -1; i <= 1; ++i) q.drawLine(P(0.90, 0.66), P(1.0, 0.62 + i * 0.08));
    q.setBrush(tinta);
    q.drawEllipse(P(0.93, 0.63), w * 0.018, w * 0.018);
    q.setOpacity(1);
  }
}

void pato2(Diapositiva& d) {
  QImage img = lienzoTransparente(139, 120);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  patoConejo(q, QRectF(2, 2, 135, 116), 0, 0, Qt::black);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(230, 200, 120));  // a buff ring round the eye
  q.drawEllipse(QPointF(2 + 0.56 * 135, 2 + 0.36 * 116), 2, 2);
  q.end();
  d.mascara(img, C(2100, 1700, 2600, 2280), 4);
}

void tira12(Diapositiva& d) {
  QImage img = lienzo(800, 110);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 8; ++i) {
    const double pato = i < 3 ? 1.0 - i * 0.3 : 0, conejo = i > 4 ? (i - 4) * 0.33 : 0;
    patoConejo(q, QRectF(8 + i * 100, 8, 84, 84), pato, conejo, QColor(30, 30, 30));
  }
  q.end();
  d.mapaDeBits(img, C(600, 2200, 5000, 700), 24);
}

void tarjeta4(Diapositiva& d) {
  QImage img = lienzo(500, 300, QColor(240, 236, 226));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.fillRect(QRectF(0, 150, 500, 150), QColor(170, 130, 90));  // the table
  // The folded card standing like an open book: two flat panels meeting at the fold.
  const QPointF arriba(250, 60), abajo(250, 230);
  q.setBrush(QColor(250, 250, 250));
  q.drawPolygon(QPolygonF({arriba, abajo, QPointF(120, 200), QPointF(120, 40)}));
  q.setBrush(QColor(210, 210, 215));
  q.drawPolygon(QPolygonF({arriba, abajo, QPointF(380, 200), QPointF(380, 40)}));
  q.setPen(QPen(QColor(60, 60, 60), 2));
  q.drawLine(arriba, abajo);
  // One eye above it.
  q.setPen(QPen(QColor(40, 40, 40), 3));
  q.setBrush(Qt::white);
  q.drawEllipse(QPointF(430, 40), 26, 14);
  q.setBrush(QColor(40, 90, 150));
  q.drawEllipse(QPointF(430, 40), 9, 9);
  q.end();
  d.mapaDeBits(img, C(700, 1800, 4400, 2300), 24);
}

// A cartoon lady; with `vuelta` her eyes and mouth are turned over within the face.
QImage dama(bool vuelta) {
  QImage img = lienzoTransparente(200, 240);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(120, 70, 30));
  q.drawEllipse(QPointF(100, 110), 92, 105);  // hair
  q.setBrush(QColor(245, 205, 170));
  q.drawEllipse(QPointF(100, 125), 70, 90);
  auto rasgo = [&](QPointF c, auto pintar) {
    q.save();
    q.translate(c);
    if (vuelta) q.rotate(180);
    pintar();
    q.restore();
  };
  for (double x : {72.0, 128.0})
    rasgo(QPointF(x, 108), [&] {
      q.setBrush(Qt::white);
      q.drawEllipse(QPointF(0, 0), 16, 9);
      q.setBrush(QColor(60, 100, 60));
      q.drawEllipse(QPointF(0, 1), 6, 6);
      q.setPen(QPen(QColor(80, 50, 20), 3));
      q.drawArc(QRectF(-18, -22, 36, 16), 20 * 16, 140 * 16);  // brow
      q.setPen(Qt::NoPen);
    });
  rasgo(QPointF(100, 172), [&] {
    q.setBrush(QColor(200, 40, 60));
    QPainterPath boca;
    boca.moveTo(-26, -4);
    boca.quadTo(0, 18, 26, -4);
    boca.quadTo(0, 4, -26, -4);
    q.drawPath(boca);
  });
  q.setPen(QPen(QColor(200, 150, 120), 3));
  q.drawLine(QPointF(100, 120), QPointF(94, 146));
  return img.transformed(QTransform().rotate(180));
}

void thatcher33(Diapositiva& d) {
  d.mascara(dama(false), C(1000, 1600, 1700, 2400), 24);
  d.mascara(dama(true), C(3200, 1600, 1700, 2400), 24);
}

void cuaderno40(Diapositiva& d) {
  QImage img = lienzoTransparente(300, 260);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);  // few colours, for 8 bits
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(250, 248, 230));
  q.drawRect(QRectF(10, 10, 280, 240));
  q.setPen(QPen(QColor(180, 200, 230), 1));
  for (int y = 30; y < 250; y += 14) q.drawLine(10, y, 290, y);
  q.setPen(Qt::NoPen);
  const QColor tonos[3] = {QColor(250, 250, 250), QColor(120, 120, 130), QColor(60, 60, 70)};
  for (const Faceta& f : triangoloPenrose(QPointF(150, 40), 18, 5, tonos)) {
    q.setBrush(f.color);
    q.setPen(QPen(QColor(30, 30, 30), 1));
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  q.end();
  d.mascara(img, C(4100, 1700, 1500, 1500), 8);
}

// Reutersvärd's nine cubes: a chain of cubes round a triangle, each set apart from the next.
void cubos42(Diapositiva& d) {
  QImage papel = lienzo(300, 240, QColor(252, 252, 245));
  {
    QPainter q(&papel);
    q.setPen(QPen(QColor(170, 200, 230), 1));
    for (int x = 0; x < 300; x += 12) q.drawLine(x, 0, x, 240);
    for (int y = 0; y < 240; y += 12) q.drawLine(0, y, 300, y);
  }
  d.mapaDeBits(papel, C(900, 1500, 4000, 2600), 24);
  QImage img = lienzoTransparente(340, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const double lado = 30, cx = 0.8660254 * lado, cy = 0.5 * lado;
  const QPointF o(158, 48);
  auto pr = [&](double x, double y, double z) {
    return o + QPointF((x - y) * cx, (x + y) * cy - z * lado);
  };
  struct Cubo {
    int x, y, z;
  };
  // Cubes two apart along x, then y, then z; the last falls on the first and is left out.
  std::vector<Cubo> v = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {6, 2, 0},
                         {6, 4, 0}, {6, 6, 0}, {6, 6, 2}, {6, 6, 4}};
  std::stable_sort(v.begin(), v.end(),
                   [](const Cubo& a, const Cubo& b) { return a.x + a.y + a.z < b.x + b.y + b.z; });
  // The first cube is drawn last, in front of the column that reaches it.
  std::stable_partition(v.begin(), v.end(), [](const Cubo& c) { return c.x + c.y + c.z != 0; });
  const QColor tonos[3] = {QColor(255, 230, 0), QColor(230, 60, 40), QColor(40, 90, 200)};
  q.setPen(QPen(Qt::black, 1));
  for (const Cubo& c : v) {
    const double x = c.x, y = c.y, z = c.z;
    q.setBrush(tonos[0]);
    q.drawPolygon(QPolygonF(
        {pr(x, y, z + 1), pr(x + 1, y, z + 1), pr(x + 1, y + 1, z + 1), pr(x, y + 1, z + 1)}));
    q.setBrush(tonos[1]);
    q.drawPolygon(QPolygonF(
        {pr(x + 1, y, z), pr(x + 1, y + 1, z), pr(x + 1, y + 1, z + 1), pr(x + 1, y, z + 1)}));
    q.setBrush(tonos[2]);
    q.drawPolygon(QPolygonF(
        {pr(x, y + 1, z), pr(x + 1, y + 1, z), pr(x + 1, y + 1, z + 1), pr(x, y + 1, z + 1)}));
  }
  q.end();
  d.mascara(img, C(1300, 1560, 3200, 2500), 4);
}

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

void frasco101(Diapositiva& d) {
  QImage img = lienzo(300, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(30, 60, 40), 3));
  q.setBrush(QColor(60, 130, 90));
  QPainterPath frasco;
  frasco.addRoundedRect(QRectF(60, 100, 180, 200), 30, 30);
  frasco.addRect(QRectF(115, 40, 70, 70));
  q.drawPath(frasco.simplified());
  q.setBrush(QColor(120, 80, 40));
  q.drawRect(QRectF(108, 18, 84, 30));
  // The label: "letal" with its t as a cross; the whole reads the same turned round.
  q.setBrush(QColor(250, 245, 225));
  q.drawRect(QRectF(80, 150, 140, 90));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(150, 20, 20));
  const QPainterPath l = rotulo("le", letraDePintor(46, true, true), QPointF(122, 196));
  q.drawPath(l);
  q.drawPath(QTransform(-1, 0, 0, -1, 300, 392).map(l));
  q.drawRect(QRectF(146, 172, 8, 48));
  q.drawRect(QRectF(136, 192, 28, 8));
  q.end();
  d.mapaDeBits(img, C(1900, 1600, 2200, 2450), 24);
}

void leal102(Diapositiva& d) {
  QImage img = lienzo(600, 180);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QFont f = letraDePintor(40, false, true);
  for (int i = 0; i < 4; ++i) {
    const QRectF r(8 + i * 148, 8, 136, 164);
    q.setPen(QPen(QColor(120, 120, 120), 2));
    q.setBrush(QColor(250, 250, 245));
    q.drawRect(r);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(30, 30, 30));
    q.drawPath(rotulo(QString::number(i + 1), letraDePintor(18), r.topLeft() + QPointF(14, 16)));
    q.setBrush(QColor(30, 40, 140));
    const QPointF c = r.center();
    if (i < 2) {
      q.drawPath(rotulo("leal", f, c + QPointF(0, -30)));
      q.drawPath(rotulo("leal", f, c + QPointF(0, 34), 180));
    }
    if (i == 1) {
      q.setPen(QPen(QColor(220, 60, 40), 2, Qt::DashLine));
      for (int k = 0; k < 4; ++k)
        q.drawLine(c + QPointF(-36 + k * 24, -14), c + QPointF(-36 + k * 24, 18));
      q.setPen(Qt::NoPen);
    }
    if (i >= 2) {
      const QPainterPath p = rotulo("leal", f, c);
      q.drawPath(p);
      if (i == 3) q.drawPath(QTransform(-1, 0, 0, -1, 2 * c.x(), 2 * c.y()).map(p));
    }
  }
  q.end();
  d.mapaDeBits(img, C(250, 2150, 5300, 1600), 24);
}

}  // namespace

std::vector<Figura> figurasPintadas4() {
  return {{2, pato2},    {4, tarjeta4},  {12, tira12},     {33, thatcher33}, {40, cuaderno40},
          {42, cubos42}, {83, mobius83}, {101, frasco101}, {102, leal102}};
}

}  // namespace quim::libro
