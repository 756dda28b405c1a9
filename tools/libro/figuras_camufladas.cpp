// Figures hidden in a scene, from the second section: the master in the tree (13), Gottschaldt's
// house (15), moths on birch bark (16), the spotted dog (18), faces in the street (20) and the
// giant in the landscape (26).
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "azar.h"
#include "camuflaje.h"
#include "casa.h"
#include "curvas.h"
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

// A man's head in profile with a top hat, facing left, about 100 x 100 from the origin.
const std::vector<QPointF> kPerfilConSombrero = {
    {36, 0},  {70, 0},  {71, 20}, {90, 22},  {90, 27},  {76, 28}, {82, 40}, {84, 56},
    {80, 70}, {72, 80}, {70, 90}, {70, 100}, {44, 100}, {43, 92}, {36, 88}, {29, 85},
    {27, 80}, {29, 76}, {26, 73}, {28, 69},  {25, 65},  {22, 62}, {14, 58}, {15, 55},
    {24, 46}, {27, 38}, {26, 34}, {30, 28},  {18, 27},  {18, 22}, {35, 20}};

// A dog sitting, facing left and looking up, about 72 x 74 from the origin.
const std::vector<QPointF> kPerroSentado = {
    {0, 12},  {6, 6},   {14, 4},  {20, 0},  {28, 0},  {36, 6},  {40, 18}, {48, 34}, {56, 48},
    {62, 58}, {70, 56}, {74, 60}, {66, 66}, {62, 72}, {48, 74}, {40, 70}, {34, 74}, {18, 74},
    {18, 70}, {24, 68}, {22, 52}, {18, 36}, {15, 24}, {8, 18},  {2, 16}};

// The master in the tree: leaves everywhere in the crown except where his head is, and they are
// cut where they meet it; a few stray leaves and other gaps keep him from showing at once. He
// lies with the top of his hat to the right, so that he stands up when the head tilts right.
void arbol13(Diapositiva& d) {
  const int w = 400, h = 300, k = 2;
  QImage img = lienzoTransparente(w * k, h * k);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);  // flat colours; the player smooths the shrink
  q.scale(k, k);
  q.setPen(Qt::NoPen);
  const QColor tronco(96, 66, 38), troncoOscuro(70, 46, 26);
  // Trunk and the boughs that the leaves will hide.
  q.setBrush(tronco);
  q.drawPath(curvaPor({{182, 290},
                       {186, 220},
                       {178, 180},
                       {156, 150},
                       {164, 146},
                       {192, 170},
                       {204, 150},
                       {212, 152},
                       {206, 178},
                       {242, 150},
                       {248, 156},
                       {214, 196},
                       {212, 290}}));
  q.setBrush(troncoOscuro);
  q.drawRect(QRectF(150, 288, 110, 4));
  QPainterPath copa;
  copa.setFillRule(Qt::WindingFill);
  for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{{200, 110, 92},
                                                                               {120, 120, 62},
                                                                               {285, 118, 66},
                                                                               {160, 60, 60},
                                                                               {250, 58, 58},
                                                                               {205, 40, 48},
                                                                               {110, 165, 40},
                                                                               {300, 165, 40},
                                                                               {200, 170, 60}})
    copa.addEllipse(QPointF(x, y), r, r * 0.86);
  copa = copa.simplified();
  const QTransform t =
      QTransform::fromTranslate(212, 104).rotate(90).scale(1.45, 1.45).translate(-52, -50);
  const QPainterPath amo = t.map(curvaPor(kPerfilConSombrero));
  const QColor hojas[3] = {QColor(44, 104, 46), QColor(64, 128, 56), QColor(30, 84, 40)};
  Azar a(13);
  const Aspecto aspecto = [&](QPointF p, bool dentro) {
    Textura x;
    if (!copa.contains(p)) return x;
    // Other holes in the leaves, ragged, so that his is one gap among several.
    bool hueco = false;
    for (const auto& [hx, hy, hr] : std::vector<std::tuple<double, double, double>>{{94, 112, 18},
                                                                                    {306, 84, 15},
                                                                                    {150, 192, 13},
                                                                                    {282, 178, 19},
                                                                                    {236, 200, 11},
                                                                                    {110, 54, 8},
                                                                                    {330, 130, 9}})
      hueco |= std::hypot(p.x() - hx, p.y() - hy) < hr;
    x.densidad = dentro ? 0.004 : hueco ? 0.04 : 0.85;
    x.radio = 5 + 1.2 * std::sin(p.x() * 1.7 + p.y());
    x.alargado = 0.5;
    x.giro = std::fmod(p.x() * 0.37 + p.y() * 0.91, 2 * kPi);
    x.irregular = 0.2;
    x.tono = hojas[int(std::abs(p.x() * 3 + p.y() * 7)) % 3];
    x.cruza = 0.1;
    return x;
  };
  esconder(q, QRectF(0, 0, w, h), amo, aspecto, a, 26000);
  // The dog at the foot of the tree, looking up for his master.
  q.setPen(Qt::NoPen);
  const QTransform tp = QTransform::fromTranslate(244, 218);
  q.setBrush(QColor(168, 112, 58));
  q.drawPath(tp.map(curvaPor(kPerroSentado)));
  q.setBrush(QColor(92, 56, 28));
  q.drawPath(tp.map(curvaPor({{26, 2}, {34, 4}, {36, 16}, {32, 24}, {28, 14}})));  // the ear
  q.drawEllipse(tp.map(QPointF(1.5, 12)), 2.4, 2.2);                               // the nose
  q.setBrush(Qt::black);
  q.drawEllipse(tp.map(QPointF(16, 8)), 1.6, 1.6);  // the eye
  q.end();
  // A thin grey line closes the right edge.
  for (int y = 0; y < h * k; ++y) img.setPixel(w * k - 1, y, qRgb(129, 129, 129));
  d.mascara(img, C(1300, 1850, w * 8, h * 8), 8);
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

// A peppered moth at rest, wings spread flat, head up, about 64 x 36 round the origin.
const std::vector<QPointF> kPolilla = {{0, -22},  {7, -19}, {20, -7},  {32, 5},  {30, 10},
                                       {19, 12},  {9, 15},  {0, 11},   {-9, 15}, {-19, 12},
                                       {-30, 10}, {-32, 5}, {-20, -7}, {-7, -19}};

// Birch bark: pale, with dark streaks across it and a knot. The two moths are the same bark:
// their streaks carry on those of the trunk, only a shade greyer and fanned a little along the
// wings, so that they show only to a searching eye.
void polillas16(Diapositiva& d) {
  const int w = 600, h = 282, k = 2;
  const QTransform sitios[2] = {QTransform::fromTranslate(236, 112).rotate(8).scale(1.3, 1.3),
                                QTransform::fromTranslate(470, 196).rotate(184).scale(1.3, 1.3)};
  QPainterPath polillas;
  for (const QTransform& t : sitios) polillas.addPath(t.map(curvaPor(kPolilla)));
  QImage img = lienzo(w * k, h * k, QColor(234, 230, 220));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.scale(k, k);
  q.setPen(Qt::NoPen);
  // Soft grey bands across the trunk and the dark knot.
  Azar a(16);
  for (int i = 0; i < 14; ++i) {
    q.setBrush(QColor(214, 208, 198, 150));
    q.drawRect(QRectF(0, a.entre(0, h), w, a.entre(4, 14)));
  }
  q.setBrush(QColor(222, 217, 208));
  q.drawPath(polillas);
  const Aspecto aspecto = [&](QPointF p, bool dentro) {
    Textura t;
    t.densidad = dentro ? 0.5 : 0.13;
    if (p.x() < 150 && p.y() > 252) t.densidad = 0.01;  // a pale patch under the label
    t.radio = 4 + 10 * std::abs(std::sin(p.x() * 0.13 + p.y() * 0.71));
    t.alargado = dentro ? 0.3 : 0.14;
    t.irregular = 0.35;
    const int n = int(std::abs(p.x() * 7 + p.y() * 13)) % 3;
    t.tono = dentro ? QColor(44 + 14 * n, 38 + 10 * n, 33 + 8 * n)
                    : QColor(38 + 14 * n, 32 + 10 * n, 28 + 8 * n);
    t.giro = 0.06 * std::sin(p.x() / 37);
    if (dentro) {
      for (const QTransform& s : sitios) {
        const QPointF c = s.map(QPointF(0, 0));
        if (std::hypot(p.x() - c.x(), p.y() - c.y()) < 46)
          t.giro = 0.3 * std::atan2(p.y() - c.y(), std::abs(p.x() - c.x()) + 1);
      }
      t.radio = 2.5 + 0.5 * t.radio;
    }
    t.cruza = 0.3;
    return t;
  };
  esconder(q, QRectF(0, 0, w, h), polillas, aspecto, a, 9000);
  q.setBrush(QColor(46, 38, 32));
  q.drawPath(curvaPor({{150, 142}, {180, 124}, {216, 138}, {188, 148}, {180, 164}, {172, 148}}));
  // Each moth's body down the middle of its wings.
  for (const QTransform& s : sitios) {
    q.setBrush(QColor(104, 96, 86));
    q.drawPath(s.map(curvaPor({{0, -21}, {2, -14}, {1.5, 6}, {0, 8}, {-1.5, 6}, {-2, -14}})));
  }
  q.end();
  const int x0 = 500, y0 = 1680, u = 8;  // slide units per field pixel
  d.mapaDeBits(img, C(x0, y0, w * u, h * u), 24);
  // The moths again, each as a picture with its own outline, over the same spot of the bark.
  for (const QTransform& s : sitios) {
    const QRect r = s.map(curvaPor(kPolilla)).boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage m =
        img.copy(QRect(r.topLeft() * k, r.size() * k)).convertToFormat(QImage::Format_ARGB32);
    QImage forma(m.size(), QImage::Format_ARGB32);
    forma.fill(Qt::transparent);
    QPainter p(&forma);
    p.scale(k, k);
    p.translate(-r.topLeft());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(s.map(curvaPor(kPolilla)));
    p.end();
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width(); ++x)
        if (qAlpha(forma.pixel(x, y)) < 128) m.setPixel(x, y, qRgba(255, 255, 255, 0));
    d.mascara(m, C(x0 + r.x() * u, y0 + r.y() * u, r.width() * u, r.height() * u), 24);
  }
}

// A Dalmatian sniffing the ground, facing left, in the 625 x 297 field of page 18.
QPainterPath dalmata() {
  // Drawn at a smaller size, then grown about the spot between his paws.
  const QTransform t = QTransform::fromTranslate(320, 268).scale(1.3, 1.3).translate(-320, -268);
  return t.map(
      curvaPor({{176, 256}, {186, 240}, {200, 228}, {213, 220}, {228, 221}, {244, 202}, {266, 172},
                {292, 152}, {330, 146}, {370, 146}, {410, 148}, {432, 154}, {452, 172}, {462, 194},
                {466, 216}, {458, 214}, {450, 192}, {436, 176}, {440, 198}, {446, 222}, {447, 262},
                {432, 267}, {434, 238}, {427, 216}, {420, 232}, {419, 262}, {405, 266}, {408, 230},
                {400, 198}, {360, 192}, {320, 194}, {300, 198}, {303, 232}, {301, 262}, {286, 266},
                {289, 230}, {282, 212}, {272, 242}, {264, 262}, {250, 266}, {258, 238}, {264, 206},
                {256, 198}, {240, 220}, {224, 242}, {198, 258}, {182, 262}}));
}

// The dog is white with small round spots; round him, the dappled shade of a tree lies in
// bigger ragged blotches, thicker in some patches than in others. Blotches are cut where they
// meet his body, and the eye builds his outline only from where the two textures change.
void dalmata18(Diapositiva& d) {
  const int w = 625, h = 297, k = 2;  // painted at twice the size, shrunk by the player
  QImage img = lienzo(w * k, h * k);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.scale(k, k);
  Azar a(18);
  const QPainterPath perro = dalmata();
  const Aspecto aspecto = [&](QPointF p, bool dentro) {
    Textura t;
    if (dentro) {
      t.densidad = 0.26;
      t.radio = 3.4;
      t.alargado = 0.85;
      t.irregular = 0.2;
      return t;
    }
    // The shade: thick under the crown at the top left, in slow patches elsewhere.
    const double copa =
        std::exp(-std::pow((p.x() - 90) / 150, 2) - std::pow((p.y() + 10) / 110, 2));
    const double parches = 0.5 + 0.25 * std::sin(p.x() / 41 + 1.3) * std::cos(p.y() / 33 - 0.4) +
                           0.15 * std::sin((p.x() + 2 * p.y()) / 57);
    // Close to the dog the shade thickens, except along part of his back, where his edge is
    // lost in the light.
    int cerca = 0;
    for (int i = 0; i < 8; ++i)
      cerca += perro.contains(p + QPointF(std::cos(i * kPi / 4), std::sin(i * kPi / 4)) * 13);
    const bool perdido = p.x() > 340 && p.x() < 430 && p.y() < 130;
    t.densidad = std::clamp(0.16 + 0.42 * parches + 0.5 * copa, 0.0, 0.95);
    if (cerca && !perdido) t.densidad = std::max(t.densidad, 0.75);
    t.radio = 4 + 5 * parches + 6 * copa;
    t.alargado = 0.6 + 0.3 * parches;
    t.giro = std::sin(p.x() / 70) * 0.8;
    t.irregular = 0.5;
    t.cruza = 0.06;
    return t;
  };
  esconder(q, QRectF(0, 0, w, h), perro, aspecto, a, 5200);
  // His black nose and a dark ear hanging at the back of his head.
  q.setClipPath(perro);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(138, 265), 6, 5);
  q.drawPath(curvaPor({{206, 206}, {222, 212}, {226, 236}, {214, 246}, {206, 226}}));
  q.end();
  d.mapaDeBits(img, C(380, 1580, w * 8, h * 8), 8);
}

void calle20(Diapositiva& d) {
  QImage img = lienzo(520, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.fillRect(QRectF(0, 0, 520, 300), QColor(190, 220, 245));
  q.setBrush(Qt::white);  // a cloud with two holes and a smile
  q.drawEllipse(QPointF(420, 40), 50, 24);
  q.drawEllipse(QPointF(390, 46), 30, 20);
  q.setBrush(QColor(190, 220, 245));
  q.drawEllipse(QPointF(405, 36), 5, 5);
  q.drawEllipse(QPointF(435, 36), 5, 5);
  q.drawChord(QRectF(405, 44, 30, 14), 180 * 16, 180 * 16);
  auto fachada = [&](double x, QColor c) {  // two windows and a door: eyes and mouth
    q.setBrush(c);
    q.drawRect(QRectF(x, 80, 120, 170));
    q.setBrush(QColor(60, 80, 110));
    q.drawRect(QRectF(x + 20, 110, 26, 34));
    q.drawRect(QRectF(x + 74, 110, 26, 34));
    q.setBrush(QColor(110, 60, 40));
    q.drawRect(QRectF(x + 36, 190, 48, 60));
  };
  fachada(20, QColor(230, 190, 150));
  fachada(160, QColor(210, 160, 160));
  q.fillRect(QRectF(0, 250, 520, 50), QColor(120, 120, 120));
  // A car seen from the front: lamps for eyes, grille for a mouth.
  q.setBrush(QColor(200, 40, 40));
  q.drawRoundedRect(QRectF(320, 200, 100, 60), 12, 12);
  q.setBrush(QColor(255, 240, 150));
  q.drawEllipse(QPointF(340, 222), 9, 9);
  q.drawEllipse(QPointF(400, 222), 9, 9);
  q.setBrush(QColor(60, 60, 60));
  q.drawRoundedRect(QRectF(350, 238, 40, 12), 4, 4);
  // A plug socket on the wall, a tap and a mailbox.
  q.setBrush(Qt::white);
  q.drawEllipse(QPointF(300, 120), 16, 16);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(294, 118), 3, 3);
  q.drawEllipse(QPointF(306, 118), 3, 3);
  q.setBrush(QColor(160, 160, 170));
  q.drawRect(QRectF(290, 160, 26, 10));
  q.drawRect(QRectF(308, 170, 8, 12));
  q.setBrush(QColor(250, 200, 0));
  q.drawRoundedRect(QRectF(450, 180, 40, 60), 8, 8);
  q.setBrush(Qt::black);
  q.drawRect(QRectF(458, 196, 24, 4));
  q.end();
  d.mapaDeBits(img, C(500, 1560, 4800, 2500), 24);
}

// A hillside that is a giant lying face up: the crest his brow, the lake his eye, the crag his
// nose, the forest his beard.
void gigante26(Diapositiva& d) {
  QImage img = lienzo(520, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cielo(0, 0, 0, 200);
  cielo.setColorAt(0, QColor(150, 190, 230));
  cielo.setColorAt(1, QColor(240, 230, 210));
  q.fillRect(img.rect(), cielo);
  QPainterPath monte;
  monte.moveTo(0, 300);
  monte.lineTo(0, 200);
  monte.cubicTo(40, 150, 90, 130, 130, 140);    // forehead
  monte.cubicTo(150, 130, 170, 150, 180, 150);  // brow
  monte.lineTo(220, 90);                        // the crag: his nose
  monte.lineTo(240, 150);
  monte.cubicTo(260, 150, 270, 140, 290, 150);  // lips
  monte.cubicTo(320, 165, 340, 150, 360, 160);  // chin
  monte.cubicTo(420, 180, 480, 200, 520, 220);
  monte.lineTo(520, 300);
  monte.closeSubpath();
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(120, 140, 90));
  q.drawPath(monte);
  q.setBrush(QColor(70, 120, 180));
  q.drawEllipse(QPointF(160, 168), 16, 6);  // the lake: his eye
  q.setBrush(QColor(40, 80, 40));
  Azar a(26);
  for (int i = 0; i < 80; ++i)
    q.drawEllipse(QPointF(a.entre(290, 380), a.entre(165, 215)), 5, 8);  // beard
  q.end();
  d.mapaDeBits(img, C(500, 1560, 4800, 2500), 24);
}

}  // namespace

std::vector<Figura> figurasCamufladas() {
  return {{13, arbol13},   {15, gottschaldt15}, {16, polillas16},
          {18, dalmata18}, {20, calle20},       {26, gigante26}};
}

}  // namespace quim::libro
