// Figures the eye completes, from the second section: Kanizsa's triangle (17), Mooney faces
// (19), the word in the gaps (22), the dots with a number (24) and the block portrait (25).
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

void kanizsa17(Diapositiva& d) {
  QImage img = lienzo(400, 360);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const QPointF c(200, 190);
  const double R = 130, r = 44;
  QPolygonF tri, inv;
  for (int k = 0; k < 3; ++k) {
    const double a = -kPi / 2 + k * 2 * kPi / 3;
    tri << c + QPointF(R * std::cos(a), R * std::sin(a));
    inv << c + QPointF(R * 0.9 * std::cos(a + kPi), R * 0.9 * std::sin(a + kPi));
  }
  // Three angles: the outline of a triangle pointing down, its sides' middles missing.
  q.setPen(QPen(Qt::black, 5));
  for (int k = 0; k < 3; ++k) {
    const QPointF p = inv[k], a = inv[(k + 1) % 3], b = inv[(k + 2) % 3];
    q.drawLine(p, p + (a - p) * 0.3);
    q.drawLine(p, p + (b - p) * 0.3);
  }
  // Three discs, each bitten by the corner of a white triangle.
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  for (const QPointF& p : tri) q.drawEllipse(p, r, r);
  q.setBrush(Qt::white);
  q.drawPolygon(tri);
  q.end();
  d.mapaDeBits(img, C(1500, 1600, 2900, 2500), 4);
}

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

void vista22(Diapositiva& d) {
  QImage img = lienzo(500, 180);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  Azar a(22);
  for (int i = 0; i < 170; ++i)
    q.drawEllipse(QPointF(a.entre(10, 490), a.entre(15, 165)), a.entre(8, 26), a.entre(6, 20));
  // The letters are white: they cut through the blots and leave only the gaps.
  q.setBrush(Qt::white);
  q.drawPath(rotulo("VISTA", letraDePintor(118), QPointF(250, 92)));
  q.end();
  d.mapaDeBits(img, C(350, 1750, 5000, 1900), 4);
}

void puntos24(Diapositiva& d) {
  const int n = 360;
  QImage img = lienzo(n, n);
  QImage cifra = lienzo(n, n);
  {
    QPainter q(&cifra);
    q.setPen(Qt::NoPen);
    q.setBrush(Qt::black);
    q.drawPath(rotulo("58", letraDePintor(200), QPointF(n / 2.0, n / 2.0 + 6)));
  }
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  Azar a(24);
  // Dots of equal lightness: orange-reds on the number, olives round it.
  const QColor rojos[3] = {QColor(214, 110, 70), QColor(226, 120, 86), QColor(200, 104, 60)};
  const QColor olivas[3] = {QColor(150, 150, 70), QColor(160, 160, 90), QColor(140, 146, 66)};
  for (int i = 0; i < 2600; ++i) {
    const double x = a.entre(8, n - 8), y = a.entre(8, n - 8);
    if (std::hypot(x - n / 2.0, y - n / 2.0) > n / 2.0 - 8) continue;
    const double r = a.entre(3, 7);
    const bool dentro = qRed(cifra.pixel(int(x), int(y))) < 128;
    q.setBrush(dentro ? rojos[i % 3] : olivas[i % 3]);
    q.drawEllipse(QPointF(x, y), r, r);
  }
  q.end();
  d.mapaDeBits(img, C(1800, 1500, 2250, 2500), 24);
}

// A cat's face painted smoothly, then averaged into 20 x 24 blocks of 16 greys.
void gato25(Diapositiva& d) {
  QImage fino = lienzo(200, 240, QColor(200, 200, 200));
  {
    QPainter q(&fino);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(90, 90, 90));
    q.drawPolygon(QPolygonF({QPointF(30, 30), QPointF(70, 80), QPointF(20, 110)}));
    q.drawPolygon(QPolygonF({QPointF(170, 30), QPointF(130, 80), QPointF(180, 110)}));
    q.drawEllipse(QPointF(100, 135), 82, 80);
    q.setBrush(QColor(235, 235, 235));
    q.drawEllipse(QPointF(100, 170), 40, 32);
    q.setBrush(QColor(240, 230, 120));
    q.drawEllipse(QPointF(68, 118), 17, 13);
    q.drawEllipse(QPointF(132, 118), 17, 13);
    q.setBrush(QColor(10, 10, 10));
    q.drawEllipse(QPointF(68, 118), 4, 12);
    q.drawEllipse(QPointF(132, 118), 4, 12);
    q.setBrush(QColor(40, 40, 40));
    q.drawPolygon(QPolygonF({QPointF(90, 150), QPointF(110, 150), QPointF(100, 162)}));
  }
  QImage bloques = lienzo(20, 24);
  for (int by = 0; by < 24; ++by)
    for (int bx = 0; bx < 20; ++bx) {
      long s = 0;
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) s += qGray(fino.pixel(bx * 10 + x, by * 10 + y));
      const int g = static_cast<int>(s / 100) / 17 * 17;  // 16 greys
      bloques.setPixel(bx, by, qRgb(g, g, g));
    }
  d.mapaDeBits(bloques.scaled(120, 144), C(2000, 1500, 1900, 2560), 4);
}

}  // namespace

std::vector<Figura> figurasCompletadas() {
  return {{17, kanizsa17}, {19, mooney19}, {22, vista22}, {24, puntos24}, {25, gato25}};
}

}  // namespace quim::libro
