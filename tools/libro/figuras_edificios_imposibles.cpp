// Impossible buildings and tricks of the viewpoint in the fourth section: the portico (50), the
// elephant (51), Japanese perspective (61), two viewpoints (67), the lookout (68), the cover-up
// (71), the courtyard (72), the Ames room (77) and window (78), the shadow (81) and the
// impossible city (86).
#include <QPainter>
#include <QPainterPath>
#include <map>

#include "azar.h"
#include "barras.h"
#include "casa.h"
#include "facetas.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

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

void japonesa61(Diapositiva& d) {
  // A column rising at the back and a row coming forward; their ends meet on the paper.
  std::vector<std::array<int, 3>> v;
  for (int k = 3; k >= 0; --k) v.push_back({0, 0, k});
  for (int i = 1; i <= 4; ++i) v.push_back({i, 0, 0});
  for (int j = 1; j <= 4; ++j) v.push_back({4, j, 0});
  v.push_back({0, 0, 4});
  d.mapaDeBits(cubosParalelos(v, QSize(360, 300), QPointF(170, 110), 30), C(700, 1560, 4300, 2500),
               24);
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

void tapar71(Diapositiva& d) {
  const QColor tonos[3] = {QColor(0, 204, 153), QColor(0, 153, 153), QColor(0, 102, 102)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 10, 6, tonos);
  const Encaje e = encaje(f, C(1500, 1500, 2900, 2600));
  d.pluma(plumaNula);
  for (const Faceta& x : f) {
    std::vector<Punto> v;
    for (const QPointF& q : x.puntos) v.push_back(e(q));
    d.pincel({BS_SOLID, color(x.color)});
    d.poligono(v);
  }
  // Marbles along each beam, between its corners: red, black and blue.
  const std::vector<QPointF> esq = esquinasPenrose(QPointF(0, 0), 10, 6);
  const Color canicas[3] = {colores::rojo, colores::negro, colores::azul};
  for (int k = 0; k < 3; ++k) {
    d.pincel({BS_SOLID, canicas[k]});
    const QPointF p = esq[k] + QPointF(0, -10), r = esq[(k + 1) % 3] + QPointF(0, -10);
    for (int i = 2; i <= 7; ++i) {
      const Punto m = e(p + (r - p) * (i / 9.0));
      d.elipse(C(m.x - 48, m.y - 45, 96, 90));
    }
  }
  // The grey cards, drawn last, hide two corners.
  const Color grises[2] = {{221, 221, 221}, {234, 234, 234}};
  for (int k = 1; k < 3; ++k) {
    const Punto m = e(esq[k]);
    d.pincel({BS_SOLID, grises[k - 1]});
    d.rellenar(C(m.x - 380, m.y - 360, 760, 720));
  }
}

void patio72(Diapositiva& d) {
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, {204, 230, 255}});
  d.poligono({P(300, 1500), P(5500, 1500), P(5500, 2300), P(300, 2300)});
  d.pincel({BS_SOLID, {221, 221, 221}});
  d.poligono({P(300, 3600), P(5500, 3600), P(5500, 4200), P(300, 4200)});
  QImage fondo = lienzo(400, 180, QColor(240, 225, 190));
  {
    QPainter q(&fondo);
    q.setPen(QPen(QColor(120, 90, 60), 2));
    for (int i = 0; i < 6; ++i) q.drawRect(QRectF(20 + i * 64, 40, 20, 120));
    q.setBrush(QColor(90, 60, 40));
    q.drawRect(QRectF(180, 80, 40, 80));  // the door
  }
  d.mapaDeBits(fondo, C(300, 2300, 5200, 1300), 24);
  QImage arcos = lienzoTransparente(400, 180);
  {
    QPainter q(&arcos);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(QPen(QColor(160, 80, 40), 6));
    for (int i = 0; i < 6; ++i) q.drawArc(QRectF(30 + i * 64, 20, 64, 50), 0, 180 * 16);
  }
  d.mascara(arcos, C(300, 2300, 5200, 1300), 4);
  QImage paseante = lienzoTransparente(40, 80);
  {
    QPainter q(&paseante);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(200, 60, 40));
    q.drawRect(QRectF(12, 22, 16, 30));
    q.setBrush(QColor(40, 40, 80));
    q.drawRect(QRectF(12, 50, 7, 26));
    q.drawRect(QRectF(21, 50, 7, 26));
    q.setBrush(QColor(240, 200, 160));
    q.drawEllipse(QPointF(20, 12), 9, 9);
  }
  d.mascara(paseante, C(3600, 3000, 300, 700), 24);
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

void ventana78(Diapositiva& d) {
  QImage v = lienzo(300, 200);
  {
    QPainter q(&v);
    q.setPen(QPen(Qt::black, 3));
    q.setBrush(Qt::white);
    const QPolygonF marco({QPointF(30, 30), QPointF(270, 60), QPointF(270, 140), QPointF(30, 170)});
    q.drawPolygon(marco);
    for (int i = 1; i < 4; ++i) {
      const double t = i / 4.0;
      q.drawLine(QPointF(30 + 240 * t, 30 + 30 * t), QPointF(30 + 240 * t, 170 - 30 * t));
    }
    q.drawLine(QPointF(30, 100), QPointF(270, 100));
    // Shading on the long side, as painted by Ames on both faces.
    q.setPen(QPen(Qt::black, 1));
    for (int x = 34; x < 90; x += 5) q.drawLine(QPointF(x, 36), QPointF(x, 164));
  }
  d.mapaDeBits(v, C(900, 1700, 3900, 2200), 1);
  QImage varilla = lienzoTransparente(300, 200);
  {
    QPainter q(&varilla);
    q.setPen(QPen(Qt::black, 7));
    q.drawLine(QPointF(10, 110), QPointF(290, 80));
  }
  d.mascara(varilla, C(900, 1700, 3900, 2200), 1);
}

void sombra81(Diapositiva& d) {
  d.subrayado(250,
              static_cast<int16_t>(
                  250 + d.ancho("La luz delata a los objetos imposibles.", letras::explicacion)),
              830, {204, 204, 255});
  QImage img = lienzo(520, 300, QColor(225, 225, 215));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.fillRect(QRectF(0, 240, 520, 60), QColor(170, 150, 120));
  // On the wall, the shadow of three bars that do not touch.
  q.setBrush(QColor(150, 150, 145));
  q.drawPolygon(
      QPolygonF({QPointF(300, 40), QPointF(320, 40), QPointF(420, 200), QPointF(400, 200)}));
  q.drawPolygon(
      QPolygonF({QPointF(290, 70), QPointF(308, 80), QPointF(240, 200), QPointF(222, 190)}));
  q.drawPolygon(
      QPolygonF({QPointF(250, 215), QPointF(440, 215), QPointF(440, 232), QPointF(250, 232)}));
  // The object that looks closed, and the lamp that sees it from elsewhere.
  const QColor tonos[3] = {QColor(234, 234, 234), QColor(204, 51, 0), QColor(0, 128, 0)};
  for (const Faceta& f : triangoloPenrose(QPointF(120, 110), 14, 5, tonos)) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  q.setBrush(QColor(250, 220, 60));
  q.drawEllipse(QPointF(30, 40), 18, 18);
  q.setPen(QPen(QColor(250, 200, 40), 2));
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    q.drawLine(QPointF(30 + 24 * std::cos(a), 40 + 24 * std::sin(a)),
               QPointF(30 + 34 * std::cos(a), 40 + 34 * std::sin(a)));
  }
  q.end();
  d.mapaDeBits(img, C(900, 1450, 4200, 2606), 24);  // its lower edge crosses the mark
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

std::vector<Figura> figurasEdificiosImposibles() {
  return {{50, portico50},  {51, elefante51},
          {61, japonesa61}, {67, pabellon67},
          {68, mirador68},  {71, tapar71},
          {72, patio72},    {77, ames77},
          {78, ventana78},  {81, sombra81, Orden::TrasMarca},
          {86, ciudad86}};
}

}  // namespace quim::libro
