// Figures hidden in a scene, from the second section: the master in the tree (13), Gottschaldt's
// house (15), moths on birch bark (16), the spotted dog (18), faces in the street (20) and the
// giant in the landscape (26).
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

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

// A man's head in profile with a hat, facing left, in a 100 x 100 field.
QPainterPath perfilConSombrero(QPointF o, double k) {
  QPainterPath p;
  auto P = [&](double x, double y) { return o + QPointF(x, y) * k; };
  p.moveTo(P(30, 30));
  p.lineTo(P(20, 30));
  p.lineTo(P(20, 24));
  p.lineTo(P(34, 22));
  p.lineTo(P(36, 0));
  p.lineTo(P(70, 0));
  p.lineTo(P(72, 22));
  p.lineTo(P(86, 24));
  p.lineTo(P(86, 30));
  p.lineTo(P(76, 30));
  p.cubicTo(P(80, 50), P(78, 70), P(70, 86));  // back of the head and neck
  p.lineTo(P(70, 100));
  p.lineTo(P(40, 100));
  p.lineTo(P(40, 88));
  p.cubicTo(P(34, 86), P(30, 82), P(30, 76));  // chin
  p.lineTo(P(26, 70));                         // mouth
  p.lineTo(P(28, 64));
  p.lineTo(P(18, 58));  // nose tip
  p.lineTo(P(28, 44));
  p.closeSubpath();
  return p;
}

// Bark: white with dark horizontal streaks and a knot.
void corteza(QPainter& q, QRectF r, Azar& a) {
  q.fillRect(r, QColor(236, 232, 222));
  for (int i = 0; i < 140; ++i) {
    const double y = r.top() + a.entre(0, int(r.height())),
                 x = r.left() + a.entre(0, int(r.width()));
    q.setBrush(QColor(40 + a.entre(0, 40), 36, 30));
    q.drawEllipse(QPointF(x, y), a.entre(4, 22), a.entre(1, 3));
  }
}

void arbol13(Diapositiva& d) {
  QImage img = lienzoTransparente(360, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(90, 60, 30));
  q.drawRect(QRectF(160, 170, 30, 110));  // trunk
  q.setBrush(QColor(40, 110, 40));
  Azar a(13);
  for (int i = 0; i < 90; ++i)
    q.drawEllipse(QPointF(a.entre(60, 300), a.entre(20, 190)), a.entre(12, 26), a.entre(10, 20));
  // The master: a profile cut out of the leaves, the head tilted to lie along the branches.
  q.setCompositionMode(QPainter::CompositionMode_Clear);
  QTransform t;
  t.translate(175, 100);
  t.rotate(-90);
  t.translate(-50, -60);
  q.drawPath(t.map(perfilConSombrero(QPointF(0, 0), 1.1)));
  q.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The dog at the foot of the tree.
  q.setBrush(QColor(150, 100, 50));
  q.drawEllipse(QPointF(250, 262), 30, 14);
  q.drawEllipse(QPointF(282, 246), 12, 10);
  q.drawRect(QRectF(228, 266, 6, 20));
  q.drawRect(QRectF(266, 266, 6, 20));
  q.setBrush(QColor(129, 129, 129));
  q.drawRect(QRectF(358, 0, 2, 300));  // a thin grey line closes the right edge
  q.end();
  d.mascara(img, C(1300, 1720, 3300, 2400), 8);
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

void polillas16(Diapositiva& d) {
  QImage fondo = lienzo(480, 300);
  QPainter q(&fondo);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  Azar a(16);
  corteza(q, QRectF(0, 0, 480, 300), a);
  q.setBrush(QColor(50, 40, 30));
  q.drawEllipse(QPointF(140, 150), 24, 14);  // the dark knot
  q.end();
  d.mapaDeBits(fondo, C(500, 1560, 4800, 2500), 24);
  // Two moths whose wings carry on the bark's streaks, one beside the knot, one head down.
  for (int k = 0; k < 2; ++k) {
    QImage m = lienzoTransparente(80, 60);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath alas;
    alas.moveTo(40, 8);
    alas.cubicTo(70, 14, 78, 40, 74, 54);
    alas.lineTo(40, 44);
    alas.lineTo(6, 54);
    alas.cubicTo(2, 40, 10, 14, 40, 8);
    p.setClipPath(alas);
    p.setPen(Qt::NoPen);
    Azar b(160 + k);
    corteza(p, QRectF(0, 0, 80, 60), b);
    p.setClipping(false);
    p.setPen(QPen(QColor(120, 110, 100), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(alas);
    p.end();
    if (k == 1) m = m.transformed(QTransform().rotate(180));
    d.mascara(m, k == 0 ? C(1900, 2400, 800, 560) : C(3900, 3000, 640, 450), 24);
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
