// More painted figures: Thiéry's blocks (page 9), the peninsula south up (36), the room upside
// down (37), the water that climbs (70), the real triangle (74), the Ames room (77), the paper
// triangle (82), the Klein bottle (84) and the impossible city (86).
#include <QPainter>
#include <QPainterPath>

#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

Color color(QColor c) {
  return {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())};
}

// An isometric box: its top, left and right faces in three greys.
void caja(QPainter& q, QPointF o, double lado, double a, double b, double c, const QColor (&t)[3]) {
  const double cx = 0.8660254 * lado, cy = 0.5 * lado;
  auto pr = [&](double x, double y, double z) {
    return o + QPointF((x - y) * cx, (x + y) * cy - z * lado);
  };
  q.setBrush(t[0]);
  q.drawPolygon(QPolygonF({pr(0, 0, c), pr(a, 0, c), pr(a, b, c), pr(0, b, c)}));
  q.setBrush(t[1]);
  q.drawPolygon(QPolygonF({pr(a, 0, 0), pr(a, b, 0), pr(a, b, c), pr(a, 0, c)}));
  q.setBrush(t[2]);
  q.drawPolygon(QPolygonF({pr(0, b, 0), pr(a, b, 0), pr(a, b, c), pr(0, b, c)}));
}

void thiery9(Diapositiva& d) {
  QImage img = lienzo(480, 280);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 2));
  const QColor t[3] = {QColor(230, 230, 230), QColor(160, 160, 160), QColor(100, 100, 100)};
  // Two blocks joined by a slab: from above two bumps, from below two hollows.
  caja(q, QPointF(150, 60), 22, 2, 6, 3, t);
  caja(q, QPointF(150 + 4 * 0.866 * 22, 60 + 4 * 0.5 * 22), 22, 2, 6, 3, t);
  caja(q, QPointF(150, 60 + 3 * 22), 22, 6, 6, 0.5, t);
  // A small copy with a cast shadow that decides it.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(60, 60, 60));
  q.drawPolygon(
      QPolygonF({QPointF(390, 230), QPointF(450, 200), QPointF(470, 215), QPointF(410, 245)}));
  q.setPen(QPen(Qt::black, 1));
  caja(q, QPointF(380, 170), 9, 2, 6, 3, t);
  caja(q, QPointF(380 + 4 * 0.866 * 9, 170 + 4 * 0.5 * 9), 9, 2, 6, 3, t);
  q.end();
  d.mapaDeBits(img, C(700, 1720, 4500, 2350), 4);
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

// Escher's kind of waterfall: an engraved tribar of channels, and the water as two blue polygons.
void agua70(Diapositiva& d) {
  QImage img = lienzo(360, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 2));
  const QColor blancos[3] = {Qt::white, Qt::white, Qt::white};
  for (const Faceta& f : triangoloPenrose(QPointF(180, 40), 28, 6, blancos)) {
    q.setBrush(Qt::white);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  // The fall: hatched lines from the upper corner down to the wheel.
  for (int x = 0; x < 6; ++x) q.drawLine(QPointF(120 + x * 4, 60), QPointF(120 + x * 4, 280));
  q.drawEllipse(QPointF(132, 270), 24, 24);
  q.end();
  const Caja c = C(1300, 1560, 3200, 2500);
  d.mapaDeBits(img, c, 1);
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, {51, 102, 255}});
  auto en = [&](double x, double y) {
    return P(c.x + int(x / 360 * c.ancho), c.y + int(y / 300 * c.alto));
  };
  d.poligono({en(118, 56), en(146, 56), en(146, 270), en(118, 270)});
  d.poligono({en(150, 52), en(290, 130), en(290, 142), en(150, 64)});
}

// A three-bar object seen from its one right spot (vector, left) and from the side (right).
void real74(Diapositiva& d) {
  const QColor tonos[3] = {QColor(255, 153, 102), QColor(204, 51, 0), QColor(153, 51, 0)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 10, 6, tonos);
  QRectF b;
  for (const Faceta& x : f)
    for (const QPointF& p : x.puntos)
      b = b.isNull() ? QRectF(p, QSizeF(0.01, 0.01)) : b.united(QRectF(p, QSizeF(0.01, 0.01)));
  const double k = 2200 / b.height();
  auto M = [&](QPointF p) {
    return redondo(500 + (p.x() - b.left()) * k, 1600 + (p.y() - b.top()) * k * 0.937);
  };
  d.pluma({PS_SOLID, 18, colores::pardoRojizo});
  for (const Faceta& x : f) {
    std::vector<Punto> v;
    for (const QPointF& p : x.puntos) v.push_back(M(p));
    d.pincel({BS_SOLID, color(x.color)});
    d.poligono(v, true);
  }
  // From the side the chain is open: the last beam stops short of the first, well behind it.
  QImage lado = lienzo(300, 300);
  QPainter q(&lado);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(120, 30, 0), 2));
  q.setBrush(QColor(204, 51, 0));
  q.drawRect(QRectF(40, 230, 200, 30));  // first beam, along the ground
  q.drawRect(QRectF(210, 60, 30, 200));  // second, upright at the far end
  q.setBrush(QColor(255, 153, 102));
  q.drawPolygon(QPolygonF(
      {QPointF(240, 60), QPointF(120, 120), QPointF(120, 145), QPointF(240, 85)}));  // third
  q.setPen(QPen(QColor(60, 60, 60), 2, Qt::DashLine));
  q.drawLine(QPointF(120, 130), QPointF(40, 230));
  q.end();
  QImage blanca = lienzo(300, 300, Qt::white);
  d.mascara(blanca, lado, C(3700, 1700, 1700, 2000), 24);
}

void ames77(Diapositiva& d) {
  QImage img = lienzoTransparente(480, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(Qt::black, 2));
  // The back wall slopes away to the left; from the peephole it looks square.
  q.setBrush(QColor(240, 220, 180));
  q.drawPolygon(
      QPolygonF({QPointF(60, 60), QPointF(420, 20), QPointF(420, 280), QPointF(60, 240)}));
  q.setBrush(QColor(170, 200, 230));
  q.drawRect(QRectF(200, 90, 80, 70));
  // A checked floor band.
  for (int i = 0; i < 8; ++i) {
    q.setBrush(i % 2 ? QColor(60, 60, 60) : QColor(230, 230, 230));
    const double x0 = 60 + i * 45, x1 = x0 + 45;
    const double y0 = 240 + (x0 - 60) / 360 * 40, y1 = 240 + (x1 - 60) / 360 * 40;
    q.drawPolygon(QPolygonF({QPointF(x0, 240 - (x0 - 60) / 9), QPointF(x1, 240 - (x1 - 60) / 9),
                             QPointF(x1, y1 + 16), QPointF(x0, y0 + 16)}));
  }
  auto persona = [&](QPointF pie, double alto, QColor ropa) {
    q.setPen(Qt::NoPen);
    q.setBrush(ropa);
    q.drawRect(QRectF(pie.x() - alto * 0.13, pie.y() - alto * 0.8, alto * 0.26, alto * 0.45));
    q.drawRect(QRectF(pie.x() - alto * 0.1, pie.y() - alto * 0.36, alto * 0.2, alto * 0.36));
    q.setBrush(QColor(240, 200, 160));
    q.drawEllipse(QPointF(pie.x(), pie.y() - alto * 0.9), alto * 0.1, alto * 0.1);
  };
  persona(QPointF(120, 250), 200, QColor(220, 60, 40));  // the child, near the short corner
  persona(QPointF(370, 265), 80, QColor(40, 80, 160));   // the father, far away
  q.end();
  d.mascara(img, C(600, 1560, 3300, 2500), 24);
  QImage plano = lienzo(120, 100);
  QPainter p(&plano);
  p.setPen(QPen(Qt::black, 2));
  p.drawPolygon(QPolygonF({QPointF(10, 90), QPointF(110, 90), QPointF(110, 10), QPointF(10, 50)}));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(60, 95), 3, 3);
  p.end();
  d.mapaDeBits(plano, C(4200, 2000, 1200, 1100), 8);
}

void papel82(Diapositiva& d) {
  QImage img = lienzo(480, 280);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const QColor tonos[3] = {QColor(255, 220, 120), QColor(140, 200, 240), QColor(190, 230, 150)};
  for (int k = 0; k < 3; ++k) {
    const QPointF o(20 + k * 110, 30);
    q.setPen(QPen(Qt::black, 2));
    q.setBrush(tonos[k]);
    q.drawPolygon(QPolygonF({o, o + QPointF(30, 0), o + QPointF(30, 150), o + QPointF(90, 150),
                             o + QPointF(90, 180), o + QPointF(0, 180)}));
    q.setBrush(Qt::white);  // the tabs
    q.drawPolygon(QPolygonF({o, o + QPointF(30, 0), o + QPointF(24, -14), o + QPointF(6, -14)}));
    q.drawPolygon(QPolygonF({o + QPointF(90, 150), o + QPointF(104, 156), o + QPointF(104, 174),
                             o + QPointF(90, 180)}));
    q.setPen(QPen(Qt::black, 1, Qt::DashLine));  // the folds
    q.drawLine(o + QPointF(15, 0), o + QPointF(15, 165));
    q.drawLine(o + QPointF(15, 165), o + QPointF(90, 165));
  }
  q.setPen(Qt::NoPen);
  for (const Faceta& f : triangoloPenrose(QPointF(410, 60), 13, 5, tonos)) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  q.end();
  d.mapaDeBits(img, C(500, 1560, 4800, 2500), 8);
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

// The impossible city: a wide panorama, the largest bitmap of the book.
void ciudad86(Diapositiva& d) {
  QImage img = lienzo(1030, 576);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cielo(0, 0, 0, 400);
  cielo.setColorAt(0, QColor(110, 160, 220));
  cielo.setColorAt(1, QColor(230, 220, 200));
  q.fillRect(img.rect(), cielo);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(120, 150, 90));
  q.drawRect(QRectF(0, 430, 1030, 146));
  // The canal that climbs, the bridge of Penrose and the tower of the impossible cube.
  const QColor piedra[3] = {QColor(235, 225, 205), QColor(190, 160, 120), QColor(140, 110, 80)};
  for (const Faceta& f : triangoloPenrose(QPointF(210, 150), 30, 6, piedra)) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  q.setBrush(QColor(70, 120, 220));
  q.drawRect(QRectF(196, 150, 10, 280));
  const QColor ladrillo[3] = {QColor(230, 170, 150), QColor(200, 90, 60), QColor(150, 60, 40)};
  for (const Faceta& f : triangoloPenrose(QPointF(560, 230), 22, 7, ladrillo)) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  // The endless stairs: a ring of steps round a courtyard.
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * kPi / 16;
    q.setBrush(QColor::fromHsv(30, 60, 200 + (i % 4) * 12));
    q.drawRect(QRectF(820 + 110 * std::cos(a) - 18, 330 + 50 * std::sin(a) - 18 - i * 3, 36, 24));
  }
  // The portico of the trident: three round columns above, four gaps below.
  q.setBrush(QColor(220, 220, 215));
  q.drawRect(QRectF(380, 330, 170, 20));
  for (int i = 0; i < 3; ++i) q.drawRect(QRectF(392 + i * 55, 350, 28, 70));
  q.setBrush(QColor(60, 140, 70));
  q.drawRect(QRectF(380, 420, 170, 16));
  q.end();
  d.mapaDeBits(img, C(250, 1480, 5300, 2600), 24);
}

}  // namespace

std::vector<Figura> figurasPintadas7() {
  return {{9, thiery9}, {36, peninsula36}, {37, cuarto37}, {70, agua70},  {74, real74},
          {77, ames77}, {82, papel82},     {84, klein84},  {86, ciudad86}};
}

}  // namespace quim::libro
