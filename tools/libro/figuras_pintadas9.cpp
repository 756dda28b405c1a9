// More figures: Mooney faces (19), the impossible ring (47), the portico (50), the elephant
// (51), the trident and the stairs step by step (65, 66), two viewpoints (67), the lookout (68)
// and the real endless stairs (75).
#include <QPainter>
#include <QPainterPath>

#include "azar.h"
#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// Three faces lit hard from one side and reduced to black and white patches.
void mooney19(Diapositiva& d) {
  QImage gris = lienzo(480, 220, QColor(200, 200, 200));
  QPainter q(&gris);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  auto cara = [&](QPointF c, double r, double luz, bool barba, bool sonrie, double giro) {
    q.save();
    q.translate(c);
    q.rotate(giro);
    QRadialGradient g(QPointF(luz * r * 0.5, -r * 0.4), r * 1.5);
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(20, 20, 20));
    q.setBrush(g);
    q.drawEllipse(QPointF(0, 0), r * 0.8, r);
    q.setBrush(QColor(30, 30, 30));
    q.drawEllipse(QPointF(-r * 0.3, -r * 0.15), r * 0.14, r * 0.09);  // eyes in shadow
    q.drawEllipse(QPointF(r * 0.3, -r * 0.15), r * 0.14, r * 0.09);
    q.drawPolygon(QPolygonF(
        {QPointF(0, -r * 0.05), QPointF(-luz * r * 0.18, r * 0.3), QPointF(0, r * 0.32)}));
    if (sonrie)
      q.drawChord(QRectF(-r * 0.35, r * 0.3, r * 0.7, r * 0.35), 180 * 16, 180 * 16);
    else
      q.drawRect(QRectF(-r * 0.25, r * 0.5, r * 0.5, r * 0.06));
    if (barba) {
      q.setBrush(QColor(40, 40, 40));
      q.drawChord(QRectF(-r * 0.8, r * 0.1, r * 1.6, r * 1.0), 180 * 16, 180 * 16);
    }
    q.setBrush(QColor(25, 25, 25));  // hair
    q.drawChord(QRectF(-r * 0.85, -r * 1.1, r * 1.7, r * 0.9), 0, 180 * 16);
    q.restore();
  };
  cara(QPointF(80, 110), 80, 1, false, false, 20);   // looking down
  cara(QPointF(240, 110), 70, -1, false, true, 0);   // laughing
  cara(QPointF(400, 110), 80, 1, true, false, -10);  // bearded
  q.end();
  QImage bn = lienzo(480, 220);
  for (int y = 0; y < 220; ++y)
    for (int x = 0; x < 480; ++x)
      bn.setPixel(x, y, qGray(gris.pixel(x, y)) < 110 ? 0xFF000000 : 0xFFFFFFFF);
  d.mapaDeBits(bn, C(300, 1600, 5200, 2400), 4);
}

// A ring whose top face turns, little by little, into its inner face.
void anillo47(Diapositiva& d) {
  const int n = 360;
  QImage img = lienzo(n, n);
  const double c = n / 2.0, re = 160, ri = 90;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
      if (r > re || r < ri) continue;
      const double a = std::atan2(dy, dx);                     // -pi..pi
      const double t = (a + kPi) / (2 * kPi);                  // 0..1 round the ring
      const double corte = ri + (re - ri) * (0.15 + 0.7 * t);  // the edge between faces moves
      const bool arriba = r > corte;
      const int luz = int(60 * std::cos(a - 1.0));
      img.setPixel(x, y,
                   arriba ? qRgb(std::clamp(200 + luz, 0, 255), std::clamp(140 + luz, 0, 255), 60)
                          : qRgb(std::clamp(110 + luz, 0, 255), 70, 30));
    }
  d.mapaDeBits(img, C(1800, 1560, 2300, 2500), 24);
}

void portico50(Diapositiva& d) {
  // The drawing: a lintel, three round columns that become four gaps in the green base.
  d.pluma({PS_SOLID, 6, colores::negro});
  d.pincel({BS_SOLID, {230, 230, 230}});
  d.poligono({P(400, 1800), P(2400, 1800), P(2400, 1960), P(400, 1960)});
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::verdeOscuro});
  d.poligono({P(400, 3300), P(2400, 3300), P(2400, 3420), P(400, 3420)});
  d.poligono({P(400, 3420), P(2400, 3420), P(2300, 3500), P(500, 3500)});
  for (int i = 0; i < 4; ++i) d.rellenar(C(400 + i * 560, 3060, 120, 240));  // the base's teeth
  d.pluma({PS_SOLID, 6, colores::negro});
  for (int i = 0; i < 3; ++i) {
    const int x = 640 + i * 560;
    d.polilinea({P(x, 1960), P(x, 3060)});
    d.polilinea({P(x + 200, 1960), P(x + 200, 3060)});
  }
  d.polilinea({P(400, 1960), P(400, 3300)});
  d.polilinea({P(2400, 1960), P(2400, 3300)});
  d.polilinea({P(640, 2300), P(640, 2300)});  // points that draw nothing
  d.polilinea({P(1200, 2300), P(1200, 2300)});
  // The same with light and shade.
  QImage img = lienzo(300, 310, QColor(235, 240, 245));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.fillRect(QRectF(20, 30, 260, 30), QColor(210, 205, 195));
  for (int i = 0; i < 3; ++i) {
    QLinearGradient g(50 + i * 80, 0, 80 + i * 80, 0);
    g.setColorAt(0, QColor(140, 135, 125));
    g.setColorAt(0.4, QColor(245, 240, 230));
    g.setColorAt(1, QColor(120, 115, 105));
    q.fillRect(QRectF(50 + i * 80, 60, 30, 170), g);
  }
  q.fillRect(QRectF(20, 230, 260, 50), QColor(40, 130, 60));
  for (int i = 0; i < 4; ++i) q.fillRect(QRectF(24 + i * 78, 190, 24, 40), QColor(30, 100, 45));
  q.end();
  d.mapaDeBits(img, C(3300, 1700, 1800, 2000), 24);
  QImage paloma = lienzoTransparente(60, 40);
  QPainter p(&paloma);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(128, 128, 128));
  p.drawEllipse(QPointF(30, 24), 18, 10);
  p.drawEllipse(QPointF(46, 14), 7, 7);
  p.setBrush(QColor(255, 128, 0));
  p.drawPolygon(QPolygonF({QPointF(52, 14), QPointF(58, 16), QPointF(52, 17)}));
  p.end();
  d.mascara(paloma, C(4000, 1450, 360, 240), 4);
}

// Shepard's kind of elephant: four feet below, and between the knees the gaps have become legs.
void elefante51(Diapositiva& d) {
  const Color gris{128, 128, 128}, oscuro{90, 90, 90};
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, gris});
  d.poligono(
      {P(1500, 2300), P(3900, 2300), P(4100, 2600), P(4000, 3000), P(1500, 3000), P(1350, 2650)},
      true);
  d.poligono({P(3800, 2000), P(4500, 1900), P(4700, 2300), P(4500, 2700), P(4000, 2700)},
             true);  // head
  d.poligono({P(4550, 2500), P(4700, 2600), P(4800, 3300), P(4700, 3700), P(4620, 3680),
              P(4650, 3300), P(4500, 2700)},
             true);  // trunk
  // Upper legs: five, where the gaps between the feet will be.
  for (int i = 0; i < 5; ++i) {
    const int x = 1500 + i * 600;
    d.poligono({P(x, 3000), P(x + 200, 3000), P(x + 200, 3300), P(x, 3300)}, true);
  }
  // Feet: four, under the gaps of the upper legs.
  d.pincel({BS_SOLID, oscuro});
  for (int i = 0; i < 4; ++i) {
    const int x = 1700 + i * 600;
    d.poligono({P(x + 40, 3450), P(x + 360, 3450), P(x + 400, 3900), P(x, 3900)}, true);
  }
  QImage oreja = lienzoTransparente(100, 100);
  QPainter q(&oreja);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(QColor(64, 64, 64), 3));
  q.setBrush(QColor(160, 160, 160));
  q.drawEllipse(QPointF(50, 50), 40, 46);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(90, 30), 6, 6);
  q.end();
  d.mascara(oreja, C(3700, 1950, 700, 700), 4);
}

// The trident drawn in four steps.
QImage tridentePaso(int paso) {
  QImage img = lienzo(260, 180);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(30, 30, 30), 3));
  const double ys[6] = {30, 60, 75, 105, 120, 150};
  for (int i = 0; i < 3; ++i) q.drawEllipse(QPointF(40, (ys[2 * i] + ys[2 * i + 1]) / 2), 8, 15);
  const double fin = paso >= 2 ? 220 : 80;
  for (int i = 0; i < 6; ++i)
    q.drawLine(QPointF(40, ys[i]),
               QPointF(i == 1 || i == 4 ? (paso >= 4 ? 130 : fin) : fin, ys[i]));
  if (paso >= 3)
    for (auto [a, b] : {std::pair{ys[0], ys[2]}, std::pair{ys[3], ys[5]}})
      q.drawPolygon(QPolygonF(
          {QPointF(220, a), QPointF(236, a - 10), QPointF(236, b - 10), QPointF(220, b)}));
  return img;
}

void tridente65(Diapositiva& d) {
  for (int i = 0; i < 4; ++i)
    d.mapaDeBits(tridentePaso(i + 1), C(300 + (i % 2) * 2700, 1900 + (i / 2) * 1150, 2500, 1050),
                 24);
}

void escalera66(Diapositiva& d) {
  for (int paso = 1; paso <= 4; ++paso) {
    QImage img = lienzo(260, 160);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(QColor(40, 40, 40), 2));
    const QPointF a(30, 80), b(130, 30), c(230, 80), e(130, 130);
    q.setBrush(paso >= 4 ? QColor(200, 210, 180) : Qt::white);
    q.drawPolygon(QPolygonF({a, b, c, e}));
    if (paso >= 2)
      for (int k = 1; k < 4; ++k)
        for (auto [p, r] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, e}, std::pair{e, a}}) {
          const QPointF m = p + (r - p) * (k / 4.0);
          q.drawLine(m, m + QPointF(0, -8));
        }
    if (paso >= 3) {
      for (int k = 0; k < 16; ++k) {
        const int lado = k / 4;
        const QPointF ps[4] = {a, b, c, e};
        const QPointF p = ps[lado], r = ps[(lado + 1) % 4];
        const QPointF m = p + (r - p) * ((k % 4) / 4.0);
        q.setBrush(paso >= 4 ? QColor::fromHsv(30, 90, 250 - k * 6) : Qt::white);
        q.drawRect(QRectF(m.x() - 8, m.y() - 10 - k * 1.5, 16, 10 + k * 1.5));
      }
    }
    q.end();
    d.mapaDeBits(img, C(300 + ((paso - 1) % 2) * 2700, 1900 + ((paso - 1) / 2) * 1150, 2500, 1050),
                 24);
  }
}

// A pavilion: the ground floor seen from above, the upper floor from below, pillars crossing.
void pabellon67(Diapositiva& d) {
  QImage img = lienzo(360, 300, QColor(220, 235, 250));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(60, 40, 20), 2));
  q.setBrush(QColor(200, 170, 120));
  q.drawPolygon(QPolygonF({QPointF(60, 220), QPointF(220, 220), QPointF(300, 260),
                           QPointF(140, 260)}));  // floor, from above
  q.drawPolygon(QPolygonF({QPointF(60, 60), QPointF(220, 60), QPointF(300, 20),
                           QPointF(140, 20)}));  // roof, from below
  q.setPen(QPen(QColor(120, 80, 40), 8));
  q.drawLine(QPointF(70, 222), QPointF(150, 22));   // a front pillar that reaches the back
  q.drawLine(QPointF(290, 258), QPointF(210, 62));  // and a back one that reaches the front
  q.drawLine(QPointF(140, 258), QPointF(140, 22));
  q.drawLine(QPointF(220, 222), QPointF(220, 62));
  q.end();
  d.mapaDeBits(img, C(1300, 1560, 3300, 2500), 24);
}

void mirador68(Diapositiva& d) {
  QImage img = lienzo(300, 320, QColor(225, 240, 250));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(60, 40, 20), 3));
  q.setBrush(QColor(210, 180, 130));
  q.drawPolygon(QPolygonF(
      {QPointF(80, 60), QPointF(200, 60), QPointF(240, 40), QPointF(120, 40)}));  // lookout floor
  q.drawLine(QPointF(80, 60), QPointF(80, 300));
  q.drawLine(QPointF(200, 60), QPointF(200, 300));
  q.drawLine(QPointF(240, 40), QPointF(240, 280));
  // The ladder: its top inside the lookout, its foot outside it.
  q.setPen(QPen(QColor(150, 60, 30), 4));
  q.drawLine(QPointF(150, 55), QPointF(250, 310));
  q.drawLine(QPointF(175, 55), QPointF(275, 310));
  for (int k = 1; k < 10; ++k) {
    const double t = k / 10.0;
    q.drawLine(QPointF(150 + 100 * t, 55 + 255 * t), QPointF(175 + 100 * t, 55 + 255 * t));
  }
  q.end();
  d.mapaDeBits(img, C(1600, 1520, 2700, 2550), 24);
}

void escalera75(Diapositiva& d) {
  d.pluma(plumaNula);
  // From the right spot: a closed ring of steps.
  for (int i = 0; i < 12; ++i) {
    const double a = i * 2 * kPi / 12;
    const int x = int(1500 + 800 * std::cos(a)), y = int(2900 + 500 * std::sin(a));
    d.pincel({BS_SOLID, {uint8_t(200 - i * 8), uint8_t(150 - i * 6), 100}});
    d.poligono({P(x - 160, y - 60 - i * 10), P(x + 160, y - 60 - i * 10), P(x + 160, y + 60),
                P(x - 160, y + 60)},
               true);
  }
  // From above: the same steps, the last far higher than the first, a gap between them.
  for (int i = 0; i < 12; ++i) {
    const double a = i * 2 * kPi / 12;
    const int x = int(4300 + 700 * std::cos(a)), y = int(2900 + 700 * 0.937 * std::sin(a));
    d.pincel({BS_SOLID, {uint8_t(200 - i * 8), uint8_t(150 - i * 6), 100}});
    d.poligono({P(x - 130, y - 120), P(x + 130, y - 120), P(x + 130, y + 120), P(x - 130, y + 120)},
               true);
  }
}

}  // namespace

std::vector<Figura> figurasPintadas9() {
  return {{19, mooney19},   {47, anillo47},   {50, portico50}, {51, elefante51}, {65, tridente65},
          {66, escalera66}, {67, pabellon67}, {68, mirador68}, {75, escalera75}};
}

}  // namespace quim::libro
