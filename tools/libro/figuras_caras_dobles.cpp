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

// The young woman turns away to the left; the line of her cheek and jaw is the old woman's
// profile looking left: the young chin is the old hooked nose, the tip of the young nose a wart
// on it, the young ear the old eye, the black ribbon round the young neck the old mouth, and the
// neck below it the old chin sunk in the fur.
void mujer7(Diapositiva& d) {
  QImage img = lienzoTransparente(560, 380);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QColor tinta(55, 38, 30), piel(250, 236, 222), sombra(228, 202, 184);
  const QPen trazo(tinta, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Her cheek, seen from behind: its edge is the old woman's brow, nose, lips and chin.
  const QPolygonF perfil = {{254, 112}, {246, 126}, {240, 142}, {238, 156}, {236, 166},
                            {231, 172}, {232, 182}, {228, 194}, {222, 201}, {226, 208},
                            {218, 222}, {200, 238}, {180, 250}, {166, 258}, {162, 266},
                            {170, 272}, {186, 270}, {200, 264}, {207, 268}, {207, 284},
                            {206, 296}, {204, 312}, {196, 326}, {192, 338}, {202, 350}};
  QPainterPath cara = curvaPor(perfil, false, 0.9);
  cara.lineTo(304, 352);
  cara.cubicTo(300, 300, 296, 240, 290, 190);
  cara.cubicTo(284, 150, 276, 122, 262, 106);
  cara.closeSubpath();
  QLinearGradient gCara(150, 0, 300, 0);
  gCara.setColorAt(0, piel);
  gCara.setColorAt(0.6, piel);
  gCara.setColorAt(1, sombra);
  q.setPen(Qt::NoPen);
  q.setBrush(gCara);
  q.drawPath(cara);
  q.save();
  q.setClipPath(cara);
  // The shadow under her jaw, and the black velvet ribbon round her neck (the old mouth).
  q.setBrush(sombra);
  q.drawPath(
      curvaPor({{160, 268}, {214, 262}, {270, 236}, {300, 246}, {302, 278}, {240, 284}, {206, 284}},
               true, 0.8));
  q.setPen(QPen(QColor(22, 18, 18), 12, Qt::SolidLine, Qt::FlatCap));
  q.drawPath(curvaPor({{190, 302}, {240, 304}, {280, 300}, {310, 294}}));
  // The cheek turning away: a light on the cheekbone, a shade along the jaw.
  QRadialGradient brillo(QPointF(246, 190), 40);
  brillo.setColorAt(0, QColor(255, 250, 244));
  brillo.setColorAt(1, QColor(255, 250, 244, 0));
  q.setPen(Qt::NoPen);
  q.setBrush(brillo);
  q.drawEllipse(QPointF(246, 190), 40, 40);
  q.setPen(QPen(QColor(sombra.red(), sombra.green(), sombra.blue(), 150), 9, Qt::SolidLine,
                Qt::RoundCap));
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor({{220, 214}, {196, 236}, {172, 254}, {166, 266}}));
  q.restore();
  q.setPen(trazo);
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor(perfil, false, 0.9));
  // The hair, swept up at the back under the hat.
  pintarPelo(q,
             curvaPor({{252, 108},
                       {330, 92},
                       {384, 118},
                       {396, 180},
                       {386, 250},
                       {370, 310},
                       {340, 350},
                       {306, 340},
                       {296, 280},
                       {290, 226},
                       {286, 186},
                       {272, 166},
                       {260, 150},
                       {256, 128}},
                      true),
             QColor(40, 28, 24), 40, 9);
  // The knot of hair at the back.
  pintarPelo(
      q, curvaPor({{350, 130}, {392, 112}, {420, 140}, {412, 186}, {384, 200}, {360, 186}}, true),
      QColor(44, 30, 26), 14, 4);
  // Her eyelashes just showing beyond the cheek: the old woman's brow.
  q.setPen(QPen(tinta, 1.8, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i)
    q.drawLine(QPointF(236 - i * 0.9, 166 + i * 2.2), QPointF(224 - i * 1.6, 160 + i * 2.6));
  // The ear, which is also the old woman's eye: the rim, the fold inside, the hollow.
  q.setPen(trazo);
  q.setBrush(sombra.lighter(104));
  q.drawPath(curvaPor(
      {{256, 182}, {270, 174}, {282, 186}, {280, 210}, {270, 226}, {260, 222}, {256, 206}}, true));
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor({{262, 188}, {271, 184}, {276, 196}, {270, 210}}));
  q.setPen(Qt::NoPen);
  q.setBrush(tinta);
  q.drawEllipse(QPointF(268, 199), 3.4, 4.4);
  // The coat and its fur collar: a scalloped edge and tufts in three tones.
  QPolygonF borde;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    const QPointF b = curvaPor({{150, 380},
                                {172, 350},
                                {206, 336},
                                {260, 326},
                                {330, 322},
                                {420, 326},
                                {500, 346},
                                {560, 372}})
                          .pointAtPercent(t);
    borde << b + QPointF(0, (i % 2) ? 5 : -4);
  }
  QPainterPath abrigo = curvaPor(borde, false, 0.8);
  abrigo.lineTo(560, 380);
  abrigo.lineTo(150, 380);
  abrigo.closeSubpath();
  QLinearGradient gAbrigo(0, 320, 0, 380);
  gAbrigo.setColorAt(0, QColor(132, 112, 98));
  gAbrigo.setColorAt(1, QColor(70, 58, 50));
  q.setBrush(gAbrigo);
  q.drawPath(abrigo);
  q.save();
  q.setClipPath(abrigo);
  Azar a(7);
  for (int i = 0; i < 320; ++i) {
    const QPointF p(a.entre(150, 560), a.entre(320, 380));
    const double l = a.entre(5, 11);
    const QColor c = (i % 3 == 0) ? QColor(180, 160, 142) : QColor(60, 48, 42);
    q.setPen(QPen(c, 1.4, Qt::SolidLine, Qt::RoundCap));
    q.setBrush(Qt::NoBrush);
    q.drawPath(curvaPor({p, p + QPointF(l * 0.4, l * 0.5), p + QPointF(l * 0.2, l)}));
  }
  q.restore();
  // The hat tilted forward, and an ostrich plume curling up and back.
  q.setPen(trazo);
  QLinearGradient gSombrero(0, 40, 0, 116);
  gSombrero.setColorAt(0, QColor(92, 82, 96));
  gSombrero.setColorAt(1, QColor(36, 30, 40));
  q.setBrush(gSombrero);
  q.drawPath(curvaPor({{258, 104}, {270, 58}, {316, 46}, {360, 62}, {372, 100}}, false));
  q.drawPath(curvaPor(
      {{222, 118}, {270, 98}, {340, 90}, {410, 98}, {414, 110}, {340, 108}, {272, 114}, {230, 126}},
      true));
  const QPainterPath canon = curvaPor({{340, 64}, {380, 30}, {440, 14}, {500, 26}, {530, 66}});
  QPolygonF izq, der;
  for (int i = 0; i <= 36; ++i) {
    const double t = i / 36.0;
    const QPointF c = canon.pointAtPercent(t);
    const double ang = canon.angleAtPercent(t) * kPi / 180;
    const QPointF n(-std::sin(ang), -std::cos(ang));  // the normal, y down
    const double w = (6 + 20 * std::sin(kPi * std::min(1.0, t * 1.2))) * ((i % 2) ? 1 : 0.8);
    izq << c + n * w;
    der.prepend(c - n * w * 0.8);
  }
  QPolygonF contorno = izq;
  contorno << der;
  const QPainterPath pluma = curvaPor(contorno, true, 0.8);
  q.setPen(QPen(QColor(150, 140, 120), 1.4));
  q.setBrush(QColor(246, 242, 230));
  q.drawPath(pluma);
  q.setPen(QPen(QColor(200, 190, 170), 1.1, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i < 36; ++i) {
    const QPointF c = canon.pointAtPercent(i / 36.0);
    q.drawLine(c, izq[i] * 0.85 + c * 0.15);
    q.drawLine(c, der[36 - i] * 0.85 + c * 0.15);
  }
  q.setPen(QPen(QColor(170, 160, 140), 1.6));
  q.setBrush(Qt::NoBrush);
  q.drawPath(canon);
  q.end();
  d.mascara(img, cajaDeImagen(img, C(250, 1700, 4500, 2620)), 24);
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
