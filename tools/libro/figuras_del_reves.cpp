// Pictures of the third section that change when turned upside down: the two-way comic strip
// (30), bumps and hollows (32), the peaks (34), the peninsula south up (36) and the room upside
// down (37).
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

// Two panels whose captions read one way, and two more painted upside down under them.
void historieta30(Diapositiva& d) {
  QImage img = lienzo(520, 240);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < 2; ++k) {
    const QRectF r(10 + k * 255, 10, 245, 170);
    q.setPen(QPen(Qt::black, 3));
    q.setBrush(QColor(200, 225, 245));
    q.drawRect(r);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(40, 100, 170));
    q.drawRect(QRectF(r.left(), r.top() + 110, r.width(), 60));  // the lake
    // The boat (turned over: the hat) with Rita (turned over: the moustache).
    q.setBrush(QColor(140, 80, 40));
    q.drawChord(QRectF(r.left() + 60, r.top() + 80, 120, 60), 180 * 16, 180 * 16);
    q.setBrush(QColor(230, 60, 60));
    q.drawEllipse(QPointF(r.left() + 120, r.top() + 95), 10, 14);
    if (k == 1) {
      q.setBrush(QColor(240, 160, 40));
      q.drawEllipse(QPointF(r.left() + 200, r.top() + 140), 20, 10);  // the big fish
    }
  }
  // The captions of the other two panels, upside down.
  q.translate(520, 240);
  q.rotate(180);
  q.setPen(Qt::black);
  q.setFont(letraDePintor(11, false));
  q.drawText(QRectF(265, 10, 245, 40), Qt::AlignCenter,
             QString::fromUtf8("3. Don Ramón ve llegar un pájaro gigante."));
  q.drawText(QRectF(10, 10, 245, 40), Qt::AlignCenter,
             QString::fromUtf8("4. El pájaro quiere su sombrero."));
  q.end();
  d.mapaDeBits(img, C(300, 1980, 5300, 2300), 24);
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

// The Iberian Peninsula and the Balearic Islands, south up: coast and rivers by longitude and
// latitude, the whole turned half round.
void peninsula36(Diapositiva& d) {
  const double costa[][2] = {{3.3, 42.3},  {2.2, 41.4},  {0.9, 40.7},  {-0.3, 39.5}, {0.2, 38.7},
                             {-1.0, 37.6}, {-2.2, 36.7}, {-4.4, 36.7}, {-5.4, 36.1}, {-6.3, 36.5},
                             {-7.0, 37.2}, {-9.0, 37.0}, {-8.8, 38.0}, {-9.5, 38.7}, {-8.9, 40.2},
                             {-8.7, 41.2}, {-9.3, 42.9}, {-8.2, 43.5}, {-7.7, 43.8}, {-5.7, 43.6},
                             {-3.8, 43.5}, {-2.0, 43.3}, {-1.0, 43.0}, {1.0, 42.7},  {3.2, 42.4}};
  const double rios[4][4][2] = {
      {{-4.0, 43.0}, {-2.0, 42.3}, {-0.5, 41.6}, {0.8, 40.7}},    // Ebro
      {{-2.0, 40.5}, {-4.0, 39.9}, {-6.5, 39.6}, {-9.2, 38.7}},   // Tajo
      {{-3.0, 41.8}, {-5.0, 41.5}, {-7.0, 41.0}, {-8.6, 41.1}},   // Duero
      {{-3.0, 38.0}, {-4.5, 37.9}, {-5.8, 37.4}, {-6.3, 36.8}}};  // Guadalquivir
  const double k = 33, cosLat = 0.766;
  auto P = [&](double lon, double lat) {
    return QPointF(30 + (lon + 10) * k * cosLat, 20 + (44.5 - lat) * k);
  };
  QImage img = lienzoTransparente(420, 340);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.translate(420, 340);
  q.rotate(180);  // south up
  QPolygonF p;
  for (const auto& c : costa) p << P(c[0], c[1]);
  q.setPen(QPen(QColor(150, 110, 50), 2));
  q.setBrush(QColor(214, 170, 90));
  q.drawPolygon(p);
  q.drawEllipse(P(2.9, 39.6), 0.6 * k * cosLat, 0.3 * k);     // Mallorca
  q.drawEllipse(P(4.1, 39.95), 0.3 * k * cosLat, 0.15 * k);   // Menorca
  q.drawEllipse(P(1.4, 38.95), 0.25 * k * cosLat, 0.15 * k);  // Ibiza
  q.setPen(QPen(QColor(40, 90, 200), 3));
  q.setBrush(Qt::NoBrush);
  for (const auto& r : rios)
    q.drawPolyline(QPolygonF(
        {P(r[0][0], r[0][1]), P(r[1][0], r[1][1]), P(r[2][0], r[2][1]), P(r[3][0], r[3][1])}));
  q.end();
  d.mascara(img, C(1400, 1560, 3200, 2500), 8);
}

// A room painted upside down: floor above, lamp standing on the ceiling below.
void cuarto37(Diapositiva& d) {
  QImage img = lienzo(480, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.fillRect(QRectF(0, 0, 480, 300), QColor(240, 230, 200));
  q.fillRect(QRectF(0, 220, 480, 80), QColor(150, 100, 60));  // the floor
  q.setBrush(QColor(140, 190, 230));
  q.drawRect(QRectF(60, 50, 120, 100));  // a window
  q.setPen(QPen(Qt::white, 6));
  q.drawLine(QPointF(120, 50), QPointF(120, 150));
  q.drawLine(QPointF(60, 100), QPointF(180, 100));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(120, 70, 40));
  q.drawRect(QRectF(260, 160, 160, 16));  // a table
  q.drawRect(QRectF(270, 176, 12, 46));
  q.drawRect(QRectF(398, 176, 12, 46));
  q.setBrush(QColor(230, 80, 60));
  q.drawEllipse(QPointF(320, 140), 20, 20);  // a ball on it
  q.setPen(QPen(QColor(50, 50, 50), 3));
  q.drawLine(QPointF(360, 0), QPointF(360, 40));  // the lamp
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(250, 220, 80));
  q.drawPie(QRectF(330, 30, 60, 40), 0, 180 * 16);
  q.end();
  d.mapaDeBits(img.transformed(QTransform().rotate(180)), C(800, 1560, 4200, 2450), 24);
  // The lens tube, small and upright.
  QImage tubo = lienzo(120, 60);
  QPainter t(&tubo);
  t.setRenderHint(QPainter::Antialiasing);
  t.setPen(QPen(Qt::black, 2));
  t.setBrush(QColor(200, 200, 210));
  t.drawRect(QRectF(20, 20, 80, 20));
  t.setBrush(QColor(160, 200, 240));
  t.drawEllipse(QPointF(20, 30), 6, 14);
  t.drawEllipse(QPointF(100, 30), 6, 14);
  t.end();
  d.mapaDeBits(tubo, C(5100, 1700, 560, 300), 24);
}

}  // namespace

std::vector<Figura> figurasDelReves() {
  return {{30, historieta30}, {32, bultos32}, {34, picos34}, {36, peninsula36}, {37, cuarto37}};
}

}  // namespace quim::libro
