// Figures hidden in a scene, from the second section: the master in the tree (13), Gottschaldt's
// house (15), moths on birch bark (16), the spotted dog (18), faces in the street (20) and the
// giant in the landscape (26).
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

// The dog: blots everywhere; on its body they keep inside its outline, so that its edge shows.
void dalmata18(Diapositiva& d) {
  QImage perro = lienzo(480, 300);
  {
    QPainter q(&perro);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(Qt::NoPen);
    q.setBrush(Qt::black);
    q.drawEllipse(QPointF(260, 190), 80, 36);  // body
    q.drawEllipse(QPointF(170, 230), 22, 16);  // head, down to the ground on the left
    q.drawPolygon(
        QPolygonF({QPointF(190, 180), QPointF(200, 200), QPointF(170, 232), QPointF(160, 222)}));
    for (double x : {200.0, 230.0, 300.0, 330.0}) q.drawRect(QRectF(x, 200, 10, 60));
  }
  QImage img = lienzo(480, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  Azar a(18);
  auto dentro = [&](double x, double y) {
    return x >= 0 && y >= 0 && x < 480 && y < 300 && qRed(perro.pixel(int(x), int(y))) < 128;
  };
  for (int i = 0; i < 520; ++i) {
    const double x = a.entre(0, 479), y = a.entre(0, 299), r = a.entre(3, 8);
    // No blot crosses the dog's outline: that edge, found by the eye, is the whole figure.
    int n = 0;
    for (int k = 0; k < 8; ++k)
      n += dentro(x + (r + 2) * std::cos(k * kPi / 4), y + (r + 2) * std::sin(k * kPi / 4));
    if (n != 0 && n != 8) continue;
    if (n == 8 && a.entre(0, 2) == 0) continue;  // the coat is a little sparser
    q.drawEllipse(QPointF(x, y), r, r * 0.8);
  }
  // The tree's shadow at the top.
  q.setBrush(Qt::black);
  for (int i = 0; i < 60; ++i)
    q.drawEllipse(QPointF(a.entre(300, 470), a.entre(0, 70)), a.entre(6, 14), a.entre(4, 10));
  q.end();
  d.mapaDeBits(img, C(500, 1560, 4800, 2500), 8);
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
