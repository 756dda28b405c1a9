// Pictures of the third section that change when turned upside down: the two-way comic strip
// (30), bumps and hollows (32), the peaks (34), the peninsula south up (36) and the room upside
// down (37).
#include <QPainter>
#include <QPainterPath>

#include "azar.h"
#include "barras.h"
#include "caras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// A fish in profile, looking left, big fins like wings: turned over it is a bird in flight.
void pintarPez(QPainter& q, QPointF c, double largo, QColor color) {
  const double k = largo / 100;
  q.save();
  q.translate(c);
  q.scale(k, k);
  q.setPen(QPen(color.darker(180), 2.2 / k * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  q.setBrush(color.darker(125));
  q.drawPath(curvaPor({{-6, 10}, {16, 34}, {30, 40}, {22, 12}}, true, 0.6));  // the fin below
  q.drawPath(curvaPor({{50, 0}, {64, -24}, {70, -20}, {62, 2}}, true, 0.6));  // the tail
  q.drawPath(curvaPor({{50, 4}, {66, 26}, {72, 22}, {62, 4}}, true, 0.6));
  q.setBrush(color);
  q.drawPath(
      curvaPor({{-50, 2}, {-34, -12}, {0, -16}, {34, -8}, {54, 2}, {34, 12}, {0, 16}, {-34, 12}},
               true, 0.8));
  q.setBrush(color.darker(125));
  q.drawPath(curvaPor({{-12, -14}, {4, -36}, {24, -40}, {18, -10}}, true, 0.6));  // the fin above
  q.setBrush(Qt::white);
  q.drawEllipse(QPointF(-34, -3), 5, 5);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(-35, -3), 2.4, 2.4);
  q.restore();
}

// One panel: doña Rita rowing under her parasol in front of the setting sun. Turned over, the
// boat is don Ramón's bowler, the sun his face, her puffed sleeves his eyes, her head his nose,
// the parasol his moustache, the cloud his collar and the dusk his coat.
void pintarVineta(QPainter& q, const QRectF& r, bool pezCerca) {
  q.save();
  q.setClipRect(r);
  q.translate(r.topLeft());
  const double w = r.width(), h = r.height(), cx = w / 2;
  const QPen trazo(QColor(30, 26, 24), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QLinearGradient cielo(0, 0, 0, h * 0.65);
  cielo.setColorAt(0, QColor(44, 70, 130));
  cielo.setColorAt(0.35, QColor(150, 170, 210));
  cielo.setColorAt(1, QColor(250, 220, 190));
  q.fillRect(QRectF(0, 0, w, h), cielo);
  q.setPen(trazo);
  q.setBrush(QColor(252, 252, 250));  // the cloud, or his collar
  q.drawPath(curvaPor({{cx - 44, 0},
                       {cx - 36, 16},
                       {cx - 16, 24},
                       {cx, 30},
                       {cx + 16, 24},
                       {cx + 36, 16},
                       {cx + 44, 0}},
                      true, 0.8));
  QRadialGradient sol(QPointF(cx, h * 0.52), 58);
  sol.setColorAt(0, QColor(252, 214, 178));
  sol.setColorAt(1, QColor(236, 172, 132));
  q.setBrush(sol);
  q.drawEllipse(QPointF(cx, h * 0.5), 50, 56);
  // The lake.
  q.setPen(Qt::NoPen);
  QLinearGradient lago(0, h * 0.7, 0, h);
  lago.setColorAt(0, QColor(70, 120, 180));
  lago.setColorAt(1, QColor(30, 66, 120));
  q.setBrush(lago);
  q.drawRect(QRectF(0, h * 0.7, w, h * 0.3));
  q.setPen(QPen(QColor(170, 200, 230), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 7; ++i) {
    const double x = 14 + i * 40, y = h * 0.78 + (i % 3) * 10;
    q.drawLine(QPointF(x, y), QPointF(x + 18, y));
  }
  // The parasol, or the moustache.
  q.setPen(trazo);
  q.drawLine(QPointF(cx + 2, h * 0.26), QPointF(cx + 6, h * 0.52));
  QPolygonF tela = {{cx - 46, h * 0.3},
                    {cx - 30, h * 0.14},
                    {cx, h * 0.09},
                    {cx + 30, h * 0.14},
                    {cx + 46, h * 0.3}};
  for (int i = 0; i < 6; ++i)
    tela << QPointF(cx + 46 - (i + 0.5) * 92 / 6, h * ((i % 2) ? 0.3 : 0.26));
  q.setBrush(QColor(70, 46, 36));
  q.drawPath(curvaPor(tela, true, 0.6));
  // Doña Rita: skirt, dress, puffed sleeves with their buttons, head and bun.
  q.setBrush(QColor(250, 250, 246));
  q.drawPath(
      curvaPor({{cx - 26, h * 0.66}, {cx - 14, h * 0.52}, {cx + 14, h * 0.52}, {cx + 26, h * 0.66}},
               true, 0.6));
  q.setBrush(QColor(60, 90, 170));
  q.drawPath(
      curvaPor({{cx - 12, h * 0.56}, {cx - 10, h * 0.44}, {cx + 10, h * 0.44}, {cx + 12, h * 0.56}},
               true, 0.6));
  for (int s = -1; s <= 1; s += 2) {
    q.setBrush(QColor(250, 250, 246));
    q.drawEllipse(QPointF(cx + s * 17, h * 0.47), 9, 8);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(40, 50, 90));
    q.drawEllipse(QPointF(cx + s * 17, h * 0.47), 4, 4);
    q.setPen(trazo);
  }
  q.setBrush(QColor(244, 196, 170));
  q.drawEllipse(QPointF(cx, h * 0.38), 9, 10);
  q.setBrush(QColor(120, 70, 40));
  q.drawEllipse(QPointF(cx, h * 0.32), 6, 4);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(60, 40, 30));
  q.drawEllipse(QPointF(cx - 3, h * 0.39), 1.4, 1.4);
  q.drawEllipse(QPointF(cx + 3, h * 0.39), 1.4, 1.4);
  // The boat, or the bowler: the hull its crown, the gunwale its brim.
  q.setPen(trazo);
  QLinearGradient casco(0, h * 0.66, 0, h * 0.86);
  casco.setColorAt(0, QColor(120, 76, 44));
  casco.setColorAt(1, QColor(70, 42, 26));
  q.setBrush(casco);
  q.drawPath(curvaPor({{cx - 62, h * 0.66},
                       {cx - 48, h * 0.8},
                       {cx, h * 0.86},
                       {cx + 48, h * 0.8},
                       {cx + 62, h * 0.66}},
                      true, 0.6));
  q.setBrush(QColor(150, 100, 60));
  q.drawRoundedRect(QRectF(cx - 72, h * 0.63, 144, 9), 4, 4);
  q.setPen(QPen(QColor(90, 60, 36), 3, Qt::SolidLine, Qt::RoundCap));
  q.drawLine(QPointF(cx - 60, h * 0.64), QPointF(cx - 100, h * 0.74));  // the oars
  q.drawLine(QPointF(cx + 60, h * 0.64), QPointF(cx + 100, h * 0.74));
  if (pezCerca)
    pintarPez(q, QPointF(w - 68, h * 0.86), 76, QColor(230, 150, 60));
  else
    pintarPez(q, QPointF(w - 34, h * 0.9), 30, QColor(230, 150, 60));
  q.restore();
}

// Two panels; their upright captions are words of the slide above them, and the captions of
// the story read turned over are painted upside down below them, each under its own panel.
void historieta30(Diapositiva& d) {
  QImage img = lienzo(620, 252);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < 2; ++k) {
    const QRectF r(6 + k * 306, 28, 302, 196);
    pintarVineta(q, r, k == 1);
    q.setPen(QPen(Qt::black, 2.5));
    q.setBrush(Qt::NoBrush);
    q.drawRect(r);
  }
  QFont f("DejaVu Sans");
  f.setPixelSize(12);
  q.setFont(f);
  q.setPen(Qt::black);
  const char* vueltos[2] = {"4. El pájaro se va sin el sombrero.",
                            "3. Un pájaro gigante ataca a don Ramón."};
  for (int k = 0; k < 2; ++k) {
    q.save();
    const QRectF r(6 + k * 306, 226, 302, 24);
    q.translate(r.center());
    q.rotate(180);
    q.drawText(QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()), Qt::AlignCenter,
               QString::fromUtf8(vueltos[k]));
    q.restore();
  }
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(250, 1560, 5300, 2380)), 24);
}

// Discs shaded as if lit from above (bumps) or from below (hollows), on mid grey; under them
// a strip of lunar ground whose craters are lit from above, so that turned they are domes.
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
  d.mapaDeBits(img, cajaDeImagen(img, C(1500, 1580, 3900, 1800)), 24);
  // The craters: a bowl is dark on the side the light comes from and bright on the far side,
  // with a lit rim outside towards the light and a shadow cast beyond it.
  QImage luna = lienzo(640, 120, QColor(120, 118, 112));
  QPainter l(&luna);
  l.setRenderHint(QPainter::Antialiasing);
  l.setPen(Qt::NoPen);
  Azar a(32);
  for (int i = 0; i < 260; ++i) {  // grain of the ground
    const int v = 110 + a.entre(-14, 14);
    l.setBrush(QColor(v, v - 2, v - 6));
    l.drawEllipse(QPointF(a.entre(0, 640), a.entre(0, 120)), a.entre(2, 6), a.entre(1, 3));
  }
  const double crateres[][3] = {{60, 62, 40},  {170, 40, 22},  {240, 80, 30},
                                {340, 54, 46}, {440, 88, 20},  {500, 44, 28},
                                {590, 74, 36}, {120, 100, 14}, {400, 26, 14}};
  for (const auto& k : crateres) {
    const QPointF c(k[0], k[1]);
    const double r = k[2];
    QLinearGradient borde(c + QPointF(0, -r * 1.15), c + QPointF(0, r * 1.15));
    borde.setColorAt(0, QColor(200, 198, 190));
    borde.setColorAt(0.5, QColor(130, 128, 122));
    borde.setColorAt(1, QColor(60, 58, 56));
    l.setBrush(borde);
    l.drawEllipse(c, r * 1.15, r * 1.0);
    QLinearGradient fondo(c + QPointF(0, -r * 0.85), c + QPointF(0, r * 0.85));
    fondo.setColorAt(0, QColor(40, 38, 36));
    fondo.setColorAt(0.55, QColor(118, 116, 110));
    fondo.setColorAt(1, QColor(214, 212, 204));
    l.setBrush(fondo);
    l.drawEllipse(c, r * 0.9, r * 0.78);
  }
  l.end();
  d.mapaDeBits(luna, cajaDeImagen(luna, C(1500, 3440, 3900, 720)), 24);
}

// Snowy peaks against a dark night, with no stars: turned, the dark is the depth of a cave and
// the peaks hang from its roof. Each mountain a lit face and a shaded face, its snow cap laid
// on the same two slopes from the summit down, with a ragged lower edge.
void picos34(Diapositiva& d) {
  QImage img = lienzo(500, 300, QColor(20, 24, 60));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  QLinearGradient cielo(0, 0, 0, 300);
  cielo.setColorAt(0, QColor(10, 14, 44));
  cielo.setColorAt(1, QColor(40, 50, 96));
  q.fillRect(QRectF(0, 0, 500, 300), cielo);
  // Far range first, then near; x of the summit, its height, half-widths of the base left and
  // right.
  const double picos[][4] = {{70, 110, 120, 100},  {200, 70, 110, 130}, {330, 100, 120, 90},
                             {440, 60, 110, 120},  {20, 170, 80, 90},   {140, 150, 90, 100},
                             {270, 160, 100, 110}, {400, 170, 90, 110}};
  int n = 0;
  for (const auto& p : picos) {
    const bool cerca = n++ >= 4;
    const QPointF cima(p[0], p[1]), izq(p[0] - p[2], 300), der(p[0] + p[3], 300);
    const QColor luz = cerca ? QColor(96, 106, 140) : QColor(80, 90, 128);
    const QColor sombra = cerca ? QColor(50, 56, 86) : QColor(46, 52, 84);
    const QPointF pie(p[0] + (p[3] - p[2]) * 0.3, 300);  // where the ridge meets the ground
    q.setBrush(luz);
    q.drawPolygon(QPolygonF({cima, izq, pie}));
    q.setBrush(sombra);
    q.drawPolygon(QPolygonF({cima, pie, der}));
    // The snow: a fraction of the way down each slope, the ragged edge in between.
    const double f = 0.26;
    auto en = [&](QPointF b, double t) { return cima + (b - cima) * t; };
    QPolygonF nieveLuz = {cima, en(izq, f)}, nieveSombra = {cima};
    for (int i = 1; i < 6; ++i) {
      const double t = f * (i % 2 ? 0.7 : 1.05);
      const QPointF b = izq + (pie - izq) * (i / 6.0);
      nieveLuz << en(b, t);
    }
    nieveLuz << en(pie, f * 1.1);
    nieveSombra << en(pie, f * 1.1);
    for (int i = 1; i < 5; ++i) {
      const double t = f * (i % 2 ? 0.75 : 1.0);
      nieveSombra << en(pie + (der - pie) * (i / 5.0), t);
    }
    nieveSombra << en(der, f);
    q.setBrush(QColor(246, 248, 255));
    q.drawPolygon(nieveLuz);
    q.setBrush(QColor(186, 196, 226));
    q.drawPolygon(nieveSombra);
  }
  q.end();
  enmarcar(img, QColor(10, 12, 30));
  d.mapaDeBits(img, cajaDeImagen(img, C(700, 1560, 4100, 2500)), 24);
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

// A room painted upside down: floor above, the lamp standing on the ceiling below; beside it,
// the lens tube Stratton wore over one eye, strapped to his head.
void cuarto37(Diapositiva& d) {
  QImage img = lienzo(480, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QPen trazo(QColor(60, 44, 30), 1.6);
  q.setPen(Qt::NoPen);
  q.fillRect(QRectF(0, 0, 480, 300), QColor(240, 230, 204));
  for (int x = 12; x < 480; x += 24) q.fillRect(QRectF(x, 0, 8, 220), QColor(232, 220, 192));
  // The floor, in planks, and the skirting board.
  QLinearGradient suelo(0, 220, 0, 300);
  suelo.setColorAt(0, QColor(150, 100, 60));
  suelo.setColorAt(1, QColor(110, 70, 40));
  q.fillRect(QRectF(0, 220, 480, 80), suelo);
  q.setPen(QPen(QColor(90, 58, 34), 1.2));
  for (int i = -6; i < 14; ++i) q.drawLine(QPointF(240 + i * 36, 222), QPointF(240 + i * 52, 300));
  q.fillRect(QRectF(0, 212, 480, 10), QColor(250, 246, 236));
  // The window: a painted frame, the glass, its bars inside the frame.
  q.setPen(trazo);
  q.setBrush(QColor(250, 248, 240));
  q.drawRect(QRectF(46, 44, 148, 120));
  const QRectF vidrio(56, 54, 128, 100);
  QLinearGradient azul(0, 54, 0, 154);
  azul.setColorAt(0, QColor(110, 170, 230));
  azul.setColorAt(1, QColor(190, 222, 246));
  q.setBrush(azul);
  q.drawRect(vidrio);
  q.save();
  q.setClipRect(vidrio);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::white);
  q.drawEllipse(QPointF(90, 80), 20, 9);
  q.drawEllipse(QPointF(106, 76), 14, 9);
  q.setBrush(QColor(250, 248, 240));
  q.drawRect(QRectF(vidrio.center().x() - 3, vidrio.top(), 6, vidrio.height()));
  q.drawRect(QRectF(vidrio.left(), vidrio.center().y() - 3, vidrio.width(), 6));
  q.restore();
  q.setBrush(QColor(250, 248, 240));
  q.drawRect(QRectF(40, 162, 160, 8));  // the sill
  // A picture on the wall.
  q.setBrush(QColor(170, 120, 50));
  q.drawRect(QRectF(236, 60, 74, 54));
  q.setBrush(QColor(150, 190, 120));
  q.drawRect(QRectF(244, 68, 58, 38));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(90, 130, 80));
  q.drawPolygon(QPolygonF({QPointF(244, 106), QPointF(268, 80), QPointF(290, 106)}));
  // The table, a vase of flowers and a ball on it.
  q.setPen(trazo);
  q.setBrush(QColor(130, 80, 44));
  q.drawRect(QRectF(270, 164, 170, 10));
  q.drawRect(QRectF(282, 174, 10, 46));
  q.drawRect(QRectF(418, 174, 10, 46));
  q.setBrush(QColor(70, 110, 170));
  q.drawPath(curvaPor({{300, 164}, {294, 146}, {302, 128}, {318, 128}, {326, 146}, {320, 164}},
                      true, 0.8));
  for (int i = 0; i < 3; ++i) {
    const QPointF f(298 + i * 12, 108 + (i % 2) * 8);
    q.drawLine(QPointF(310, 130), f);
    q.setBrush(i == 1 ? QColor(240, 200, 40) : QColor(220, 60, 80));
    q.drawEllipse(f, 7, 7);
  }
  q.setBrush(QColor(230, 80, 60));
  q.drawEllipse(QPointF(390, 150), 14, 14);
  // The lamp hanging from the ceiling.
  q.setPen(QPen(QColor(50, 50, 50), 2.5));
  q.drawLine(QPointF(360, 0), QPointF(360, 40));
  q.setPen(trazo);
  q.setBrush(QColor(250, 220, 80));
  q.drawPath(curvaPor({{340, 56}, {350, 38}, {370, 38}, {380, 56}}, true, 0.3));
  q.end();
  enmarcar(img, QColor(90, 60, 36));
  d.mapaDeBits(img.transformed(QTransform().rotate(180)),
               cajaDeImagen(img, C(250, 1560, 3900, 2420)), 24);
  // The lens tube, upright and larger than life, strapped over the right eye.
  QImage tubo = lienzo(280, 220);
  QPainter t(&tubo);
  t.setRenderHint(QPainter::Antialiasing);
  Perfil pf;
  pf.cuello = 0.2;
  t.setPen(trazo);
  t.setBrush(QColor(240, 206, 176));
  t.drawPath(cabezaDePerfil(QPointF(130, 30), 140, pf));
  pintarPelo(
      t,
      curvaPor(
          {{130, 28}, {177, 11}, {235, 30}, {254, 86}, {235, 123}, {205, 91}, {168, 58}, {140, 49}},
          true),
      QColor(90, 60, 40), 20, 3);
  t.setPen(trazo);
  t.setBrush(QColor(70, 60, 50));
  t.drawRect(QRectF(140, 80, 118, 9));  // the strap
  QLinearGradient metal(0, 74, 0, 104);
  metal.setColorAt(0, QColor(200, 200, 206));
  metal.setColorAt(0.4, QColor(150, 150, 160));
  metal.setColorAt(1, QColor(80, 80, 90));
  t.setBrush(metal);
  t.drawRect(QRectF(24, 72, 124, 34));
  t.setBrush(QColor(170, 210, 240));
  t.drawEllipse(QPointF(24, 89), 7, 17);  // the lenses at each end
  t.drawEllipse(QPointF(90, 89), 5, 15);
  t.end();
  d.mapaDeBits(tubo, cajaDeImagen(tubo, C(4250, 1600, 1400, 1500)), 24);
}

}  // namespace

std::vector<Figura> figurasDelReves() {
  return {{30, historieta30}, {32, bultos32}, {34, picos34}, {36, peninsula36}, {37, cuarto37}};
}

}  // namespace quim::libro
