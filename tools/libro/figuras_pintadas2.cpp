// Painted figures of the second and third sections: Gottschaldt's hidden house (page 15),
// Kanizsa's triangle (17), the word in the gaps (22), the dots with a number (24), the block
// portrait (25), the grumpy face (27), bumps and hollows (32) and the peaks (34).
#include <QPainter>
#include <QPainterPath>

#include "azar.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// The little house that hides in the drawings of page 15, in a 100 x 100 field.
QPolygonF casita(QPointF o, double k) {
  return QPolygonF({o + QPointF(10, 40) * k, o + QPointF(40, 12) * k, o + QPointF(70, 40) * k,
                    o + QPointF(70, 86) * k, o + QPointF(10, 86) * k});
}

void gottschaldt15(Diapositiva& d) {
  QImage img = lienzo(500, 140);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);  // two colours for a 16-colour bitmap
  q.setPen(QPen(Qt::black, 2.2));
  q.setBrush(Qt::NoBrush);
  q.drawPolygon(casita(QPointF(10, 20), 1.0));
  // Four drawings, each holding the house at the same size and turn, among new lines.
  const QPointF sitios[4] = {{110, 20}, {210, 20}, {310, 20}, {410, 20}};
  for (int i = 0; i < 4; ++i) {
    const QPointF o = sitios[i] + QPointF(i * 2, 0);
    q.drawPolygon(casita(o, 1.0));
    const QPointF a = o + QPointF(10, 40), b = o + QPointF(40, 12), c = o + QPointF(70, 40),
                  e = o + QPointF(70, 86), f = o + QPointF(10, 86);
    switch (i) {
      case 0:  // a frame round it, joined at the corners
        q.drawRect(QRectF(o + QPointF(0, 2), o + QPointF(80, 100)));
        q.drawLine(a, o + QPointF(0, 40));
        q.drawLine(c, o + QPointF(80, 40));
        break;
      case 1:  // a star through it
        q.drawLine(b, o + QPointF(40, 110));
        q.drawLine(o + QPointF(-5, 60), o + QPointF(85, 60));
        q.drawLine(a, e);
        q.drawLine(c, f);
        break;
      case 2:  // a second roof and a chimney
        q.drawPolyline(QPolygonF({o + QPointF(0, 58), b, o + QPointF(80, 58)}));
        q.drawRect(QRectF(o + QPointF(52, 0), o + QPointF(62, 24)));
        q.drawLine(f, o + QPointF(0, 100));
        q.drawLine(e, o + QPointF(80, 100));
        q.drawLine(o + QPointF(0, 100), o + QPointF(80, 100));
        break;
      case 3:  // lines that carry its edges on
        q.drawLine(b, o + QPointF(68, -8));
        q.drawLine(b, o + QPointF(12, -8));
        q.drawLine(e, o + QPointF(85, 86));
        q.drawLine(f, o + QPointF(-5, 86));
        q.drawLine(a, o + QPointF(10, 105));
        q.drawLine(c, o + QPointF(70, 105));
        q.drawLine(o + QPointF(-5, 64), o + QPointF(85, 64));
        break;
    }
  }
  q.end();
  d.mapaDeBits(img, C(250, 2100, 5300, 1600), 4);
}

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

void cara27(Diapositiva& d) {
  QImage img = lienzo(240, 240);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 6));
  q.setBrush(QColor(255, 220, 0));
  q.drawEllipse(QPointF(120, 120), 110, 110);
  q.setBrush(Qt::black);
  q.setPen(Qt::NoPen);
  q.drawEllipse(QPointF(82, 120), 12, 12);  // eyes on the middle line
  q.drawEllipse(QPointF(158, 120), 12, 12);
  q.setPen(QPen(Qt::black, 9, Qt::SolidLine, Qt::RoundCap));
  q.setBrush(Qt::NoBrush);
  // Brows arched like a smile turned over; the mouth a frown: turned round, each is the other.
  q.drawArc(QRectF(56, 70, 52, 34), 20 * 16, 140 * 16);
  q.drawArc(QRectF(132, 70, 52, 34), 20 * 16, 140 * 16);
  q.drawArc(QRectF(70, 160, 100, 50), 25 * 16, 130 * 16);
  q.end();
  d.mapaDeBits(img, C(2500, 1600, 2400, 2500), 4);
}

// Discs shaded as if lit from above (bumps) or from below (hollows), on mid grey.
void bultos32(Diapositiva& d) {
  QImage img = lienzo(480, 300, QColor(128, 128, 128));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 4; ++c) {
      const bool arriba = (f + c) % 3 != 1;
      const QPointF m(60 + c * 120, 55 + f * 95);
      QLinearGradient g(m + QPointF(0, -34), m + QPointF(0, 34));
      g.setColorAt(0, arriba ? QColor(235, 235, 235) : QColor(30, 30, 30));
      g.setColorAt(1, arriba ? QColor(30, 30, 30) : QColor(235, 235, 235));
      q.setBrush(g);
      q.drawEllipse(m, 36, 36);
    }
  q.end();
  d.mapaDeBits(img, C(1500, 1500, 3900, 2500), 24);
}

void picos34(Diapositiva& d) {
  QImage img = lienzo(500, 300, QColor(20, 24, 60));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  Azar a(34);
  q.setBrush(QColor(250, 250, 220));
  for (int i = 0; i < 70; ++i) q.drawEllipse(QPointF(a.entre(0, 500), a.entre(0, 150)), 1.4, 1.4);
  const double picos[][3] = {
      {40, 90, 110}, {140, 60, 140}, {250, 110, 100}, {350, 50, 120}, {460, 100, 110}};
  for (const auto& p : picos) {
    const double x = p[0], y = p[1], w = p[2];
    q.setBrush(QColor(70, 80, 110));
    q.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + w, 300), QPointF(x - w, 300)}));
    q.setBrush(QColor(240, 245, 255));
    q.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + w * 0.3, y + 0.3 * (300 - y) * 0.55),
                             QPointF(x + w * 0.1, y + 0.3 * (300 - y) * 0.4),
                             QPointF(x - w * 0.1, y + 0.3 * (300 - y) * 0.6),
                             QPointF(x - w * 0.3, y + 0.3 * (300 - y) * 0.5)}));
  }
  q.end();
  d.mapaDeBits(img, C(600, 1560, 4600, 2500), 24);
}

}  // namespace

std::vector<Figura> figurasPintadas2() {
  return {{15, gottschaldt15}, {17, kanizsa17}, {22, vista22},  {24, puntos24},
          {25, gato25},        {27, cara27},    {32, bultos32}, {34, picos34}};
}

}  // namespace quim::libro
