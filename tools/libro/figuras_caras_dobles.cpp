// Faces that change with the way they are read or turned: the young and the old woman (7), rat
// or man (10), the fruit head (21), the grumpy face (27), the bowl and the gardener (28), the top
// hat (29), the sage and the jester (31), the Thatcher faces (33) and the horse that is a frog
// (35).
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

// A woman's face painted as a portrait, shown upside down; with `vuelta` her eyes and mouth
// are turned over in place, which the eye hardly notices until the face is upright.
QImage dama(bool vuelta) {
  QImage img = lienzoTransparente(300, 410);
  QPainter q(&img);
  Rasgos r;
  r.rasgosDelReves = vuelta;
  r.gesto = 0.6;
  r.boca = 0.22;
  r.ojo.iris = QColor(80, 105, 140);
  // Her shoulders in a dark blouse, under the hair.
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(40, 60, 90));
  q.drawPath(curvaPor({QPointF(2, 410), QPointF(20, 362), QPointF(110, 340), QPointF(150, 372),
                       QPointF(190, 340), QPointF(280, 362), QPointF(298, 410)},
                      true, 0.6));
  pintarCaraFrontal(q, QRectF(40, 32, 220, 300), r);
  q.end();
  return img.transformed(QTransform().rotate(180));
}

// The old woman's profile, facing left, is the young woman's cheek and jaw seen from behind:
// the old nose is the young chin, the old eye the young ear, the old mouth the young necklace.
void mujer7(Diapositiva& d) {
  QImage img = lienzoTransparente(280, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(30, 30, 30));  // the fur coat and hair mass
  q.drawRect(QRectF(120, 60, 160, 260));
  q.drawPolygon(
      QPolygonF({QPointF(60, 320), QPointF(120, 230), QPointF(280, 230), QPointF(280, 320)}));
  // The face: bounded on the left by the old woman's profile.
  QPainterPath cara;
  cara.moveTo(150, 60);
  cara.cubicTo(120, 70, 110, 100, 112, 120);   // forehead
  cara.lineTo(104, 134);                       // old eye socket / young cheek
  cara.cubicTo(80, 150, 50, 190, 44, 200);     // the big nose, the young chin
  cara.cubicTo(70, 205, 96, 200, 104, 206);    // under the nose
  cara.lineTo(106, 218);                       // the mouth: a gap, the necklace
  cara.cubicTo(100, 240, 120, 260, 140, 262);  // chin, young neck
  cara.lineTo(170, 262);
  cara.lineTo(170, 60);
  cara.closeSubpath();
  q.setBrush(QColor(240, 228, 215));
  q.drawPath(cara);
  q.setBrush(QColor(30, 30, 30));
  q.drawRect(QRectF(104, 212, 70, 7));  // the necklace / the old mouth
  q.setPen(QPen(QColor(60, 40, 30), 2));
  q.setBrush(Qt::NoBrush);
  q.drawEllipse(QPointF(150, 140), 7, 10);  // the young ear / the old eye
  // The hat with its feather.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(60, 50, 60));
  q.drawEllipse(QPointF(170, 56), 70, 20);
  q.setBrush(QColor(220, 220, 210));
  QPainterPath pluma;
  pluma.moveTo(160, 50);
  pluma.cubicTo(120, 10, 60, 20, 40, 50);
  pluma.cubicTo(80, 36, 120, 40, 160, 58);
  q.drawPath(pluma);
  q.end();
  d.mascara(img, C(600, 1560, 2000, 2500), 24);
}

// Rat or man: a small head with round glasses, or a rat whose tail is the man's ear.
void rata10(Diapositiva& d) {
  QImage img = lienzo(520, 280);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(Qt::black, 3));
  q.setBrush(Qt::NoBrush);
  // Animals on the left: a cat, a bird, a fish.
  q.drawEllipse(QPointF(50, 60), 24, 20);
  q.drawLine(QPointF(34, 46), QPointF(30, 30));
  q.drawLine(QPointF(66, 46), QPointF(70, 30));
  q.drawEllipse(QPointF(50, 140), 22, 14);
  q.drawLine(QPointF(72, 140), QPointF(84, 134));
  q.drawEllipse(QPointF(50, 220), 26, 12);
  q.drawLine(QPointF(24, 220), QPointF(10, 210));
  q.drawLine(QPointF(24, 220), QPointF(10, 230));
  // Faces on the right.
  for (int i = 0; i < 3; ++i) {
    const QPointF c(470, 60 + i * 80);
    q.drawEllipse(c, 24, 28);
    q.drawPoint(c + QPointF(-8, -6));
    q.drawPoint(c + QPointF(8, -6));
    q.drawArc(QRectF(c.x() - 10, c.y() + 2, 20, 12), 200 * 16, 140 * 16);
  }
  // The figure: the man's bald head is the rat's body, his glasses its eye and ear, his ear
  // its tail.
  QPainterPath f;
  f.moveTo(200, 220);
  f.cubicTo(180, 120, 220, 50, 290, 50);
  f.cubicTo(350, 50, 380, 110, 370, 160);
  f.cubicTo(365, 200, 330, 230, 300, 232);
  f.lineTo(200, 220);
  q.setPen(QPen(Qt::black, 5));
  q.drawPath(f);
  q.drawEllipse(QPointF(240, 130), 16, 14);  // glasses: the rat's eye
  q.drawEllipse(QPointF(290, 130), 16, 14);  // and its ear
  q.drawLine(QPointF(256, 130), QPointF(274, 130));
  q.drawLine(QPointF(230, 180), QPointF(260, 186));  // mouth: the rat's front leg
  QPainterPath cola;
  cola.moveTo(370, 150);
  cola.cubicTo(400, 150, 410, 200, 380, 240);  // the ear, or the tail
  q.drawPath(cola);
  q.end();
  d.mapaDeBits(img, C(500, 1560, 4800, 2500), 24);
}

// A head in profile built of nine fruits.
void frutas21(Diapositiva& d) {
  QImage img = lienzo(360, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(60, 40, 20), 1.5));
  Azar a(21);
  q.setBrush(QColor(120, 40, 140));  // grapes: the hair
  for (int i = 0; i < 26; ++i)
    q.drawEllipse(QPointF(150 + a.entre(0, 110), 40 + a.entre(0, 60)), 12, 12);
  q.setBrush(QColor(230, 60, 50));  // apple: the cheek
  q.drawEllipse(QPointF(170, 170), 56, 52);
  q.setBrush(QColor(200, 200, 80));  // pear: the nose
  QPainterPath pera;
  pera.moveTo(120, 110);
  pera.cubicTo(90, 130, 70, 170, 90, 190);
  pera.cubicTo(110, 200, 130, 170, 128, 120);
  q.drawPath(pera);
  q.setBrush(QColor(130, 80, 40));  // chestnut: the eye
  q.drawEllipse(QPointF(140, 118), 12, 9);
  q.setBrush(QColor(200, 20, 40));  // cherries: the lips
  q.drawEllipse(QPointF(104, 214), 9, 9);
  q.drawEllipse(QPointF(114, 226), 9, 9);
  q.setBrush(QColor(240, 200, 40));  // corn cob: the neck
  q.drawRoundedRect(QRectF(170, 230, 50, 90), 20, 20);
  q.setBrush(QColor(110, 60, 90));  // fig: the chin
  q.drawEllipse(QPointF(140, 250), 24, 20);
  q.setBrush(QColor(180, 40, 60));  // pomegranate: the ear
  q.drawEllipse(QPointF(250, 150), 28, 28);
  q.setBrush(QColor(90, 150, 60));  // pod: the brow
  q.drawRoundedRect(QRectF(110, 92, 70, 12), 6, 6);
  q.end();
  d.mapaDeBits(img, C(1500, 1560, 3000, 2500), 24);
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

// A bowl of vegetables that, turned round, is a helmeted face.
void cuenco28(Diapositiva& d) {
  QImage img = lienzo(320, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(60, 50, 60));  // the bowl: the helmet
  q.drawChord(QRectF(40, 120, 240, 180), 180 * 16, 180 * 16);
  q.setBrush(QColor(80, 160, 60));  // lettuce: the beard
  for (int i = 0; i < 9; ++i) q.drawEllipse(QPointF(70 + i * 22, 120 + (i % 2) * 16), 26, 40);
  q.setBrush(QColor(230, 200, 160));  // onions: the cheeks
  q.drawEllipse(QPointF(100, 190), 30, 28);
  q.drawEllipse(QPointF(220, 190), 30, 28);
  q.setBrush(QColor(170, 110, 60));  // the mushroom: the nose
  q.drawChord(QRectF(135, 170, 50, 40), 0, 180 * 16);
  q.setBrush(QColor(240, 230, 210));
  q.drawRect(QRectF(152, 188, 16, 30));
  q.setBrush(QColor(20, 20, 20));  // two olives: the eyes
  q.drawEllipse(QPointF(130, 236), 9, 7);
  q.drawEllipse(QPointF(190, 236), 9, 7);
  q.end();
  d.mapaDeBits(img, C(1600, 1560, 2600, 2500), 24);
}

// A face whose top hat, turned round, is a square beard, and whose collar is a cap.
void chistera29(Diapositiva& d) {
  QImage img = lienzo(240, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(30, 30, 30));
  q.drawRect(QRectF(70, 10, 100, 90));  // the hat
  q.drawRect(QRectF(40, 96, 160, 14));  // its brim
  q.setBrush(QColor(240, 205, 170));
  q.drawRect(QRectF(70, 110, 100, 100));  // the face
  q.setBrush(QColor(30, 30, 30));
  q.drawEllipse(QPointF(100, 150), 7, 7);  // eyes on the middle line
  q.drawEllipse(QPointF(140, 150), 7, 7);
  q.drawRect(QRectF(116, 160, 8, 16));  // nose
  q.drawRect(QRectF(100, 186, 40, 5));  // mouth
  q.setBrush(QColor(225, 225, 225));
  q.setPen(QPen(Qt::black, 2));
  q.drawPolygon(QPolygonF(
      {QPointF(50, 210), QPointF(190, 210), QPointF(170, 250), QPointF(70, 250)}));  // collar
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(40, 60, 120));
  q.drawRect(QRectF(50, 250, 140, 60));
  q.end();
  d.mapaDeBits(img, C(2000, 1560, 1800, 2500), 8);
}

// A bronze medal: a sage in a cap, whose beard turned round is a jester's cap with bells.
void medalla31(Diapositiva& d) {
  QImage img = lienzo(300, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  QRadialGradient bronce(QPointF(120, 110), 180);
  bronce.setColorAt(0, QColor(230, 180, 100));
  bronce.setColorAt(1, QColor(140, 90, 40));
  q.setPen(QPen(QColor(110, 70, 30), 6));
  q.setBrush(bronce);
  q.drawEllipse(QPointF(150, 150), 140, 140);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(120, 75, 35));
  q.drawChord(QRectF(90, 40, 120, 90), 0, 180 * 16);  // the sage's cap
  q.setBrush(QColor(200, 150, 80));
  q.drawEllipse(QPointF(150, 130), 45, 40);  // the face
  q.setBrush(QColor(100, 60, 25));
  q.drawEllipse(QPointF(134, 124), 5, 4);
  q.drawEllipse(QPointF(166, 124), 5, 4);
  // The beard: three points with a bell at each, a jester's cap when turned.
  q.drawPolygon(
      QPolygonF({QPointF(105, 150), QPointF(195, 150), QPointF(215, 250), QPointF(175, 190),
                 QPointF(150, 262), QPointF(125, 190), QPointF(85, 250)}));
  q.setBrush(QColor(240, 200, 110));
  for (QPointF p : {QPointF(215, 254), QPointF(150, 266), QPointF(85, 254)}) q.drawEllipse(p, 9, 9);
  q.end();
  d.mapaDeBits(img, C(1800, 1500, 2400, 2560), 24);
}

void thatcher33(Diapositiva& d) {
  // Turned upright, the face on the right is the one with its eyes and mouth turned over.
  const QImage a = dama(true), b = dama(false);
  d.mascara(a, cajaDeImagen(a, C(800, 1580, 2000, 2420)), 24);
  d.mascara(b, cajaDeImagen(b, C(2900, 1580, 2000, 2420)), 24);
}

// A horse's head that, given a quarter turn clockwise, is a frog: the mane is its back.
void caballo35(Diapositiva& d) {
  QImage img = lienzo(300, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(40, 60, 30), 3));
  q.setBrush(QColor(110, 160, 80));
  QPainterPath cabeza;
  cabeza.moveTo(200, 40);
  cabeza.cubicTo(150, 40, 120, 90, 90, 150);   // forehead down to the muzzle
  cabeza.cubicTo(70, 190, 80, 230, 110, 240);  // muzzle: the frog's hind leg
  cabeza.cubicTo(150, 250, 170, 220, 190, 200);
  cabeza.cubicTo(230, 170, 250, 200, 260, 260);  // the neck: the frog's front leg
  cabeza.lineTo(290, 260);
  cabeza.cubicTo(290, 160, 260, 60, 200, 40);
  q.drawPath(cabeza);
  q.setBrush(QColor(30, 30, 30));
  q.drawEllipse(QPointF(160, 100), 10, 8);  // the eye, both animals'
  q.drawEllipse(QPointF(100, 210), 5, 4);   // the nostril
  q.setPen(QPen(QColor(60, 40, 20), 8, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i)
    q.drawLine(QPointF(215 + i * 10, 50 + i * 22), QPointF(240 + i * 10, 44 + i * 22));  // the mane
  q.end();
  d.mapaDeBits(img, C(1800, 1500, 2400, 2560), 24);
}

}  // namespace

std::vector<Figura> figurasCarasDobles() {
  return {{7, mujer7},      {10, rata10},    {21, frutas21},   {27, cara27},   {28, cuenco28},
          {29, chistera29}, {31, medalla31}, {33, thatcher33}, {35, caballo35}};
}

}  // namespace quim::libro
