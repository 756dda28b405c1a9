// Painted figures of the hidden figures section: the master in the tree (13), moths on birch
// bark (16), the spotted dog (18), faces in the street (20), the giant in the landscape (26),
// and the two-way comic strip (30).
#include <QPainter>
#include <QPainterPath>

#include "azar.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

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

}  // namespace

std::vector<Figura> figurasPintadas10() {
  return {{13, arbol13}, {16, polillas16}, {18, dalmata18},
          {20, calle20}, {26, gigante26},  {30, historieta30}};
}

}  // namespace quim::libro
