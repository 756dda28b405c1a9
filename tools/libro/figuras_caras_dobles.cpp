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

// Silhouettes looking left, as points in a box of their own (x to the right, y down).
struct Silueta {
  double ancho, alto;
  std::vector<QPointF> puntos;
  double tension = 0.7;
};

// The animals that prime the rat: a cat sitting, a dog, a mouse and a horse.
const Silueta kGato = {100,
                       100,
                       {{22, 2},
                        {30, 16},
                        {40, 16},
                        {48, 2},
                        {52, 20},
                        {54, 32},
                        {68, 46},
                        {80, 64},
                        {86, 82},
                        {84, 98},
                        {34, 98},
                        {30, 70},
                        {24, 46},
                        {16, 40},
                        {14, 30},
                        {18, 20}},
                       0.45};
const Silueta kPerro = {
    120,
    84,
    {{2, 30},   {6, 22},   {22, 18},  {30, 10},  {38, 6},   {46, 10},  {46, 24},
     {52, 30},  {96, 30},  {110, 24}, {118, 10}, {120, 14}, {112, 32}, {110, 44},
     {108, 82}, {100, 82}, {98, 54},  {60, 54},  {58, 82},  {50, 82},  {48, 50},
     {40, 42},  {34, 34},  {20, 36},  {8, 36}},
    0.4};
const Silueta kRaton = {140,
                        60,
                        {{2, 42},
                         {14, 34},
                         {26, 28},
                         {26, 14},
                         {36, 6},
                         {46, 12},
                         {46, 24},
                         {60, 20},
                         {80, 24},
                         {92, 36},
                         {96, 52},
                         {86, 58},
                         {70, 58},
                         {40, 58},
                         {20, 54},
                         {6, 48}},
                        0.6};
const Silueta kCaballo = {
    130,
    110,
    {{4, 40},   {8, 30},   {16, 14},   {18, 4},    {24, 10},  {28, 8},   {30, 16},
     {44, 26},  {58, 40},  {100, 40},  {116, 42},  {126, 54}, {128, 82}, {122, 84},
     {118, 64}, {116, 66}, {114, 106}, {108, 106}, {102, 72}, {70, 72},  {58, 106},
     {52, 106}, {48, 64},  {38, 54},   {24, 40},   {14, 46},  {6, 46}},
    0.4};

// A silhouette fitted in its box, and its tail as a stroke that thins.
void pintarSilueta(QPainter& q, const Silueta& s, const QRectF& caja, QColor color,
                   const QPolygonF& cola = {}, double grosorCola = 0) {
  const double k = std::min(caja.width() / s.ancho, caja.height() / s.alto);
  const QPointF o = caja.center() - QPointF(s.ancho, s.alto) * (k / 2);
  QPolygonF v;
  for (const QPointF& p : s.puntos) v << o + p * k;
  q.setPen(Qt::NoPen);
  q.setBrush(color);
  q.drawPath(curvaPor(v, true, s.tension));
  if (cola.isEmpty()) return;
  QPolygonF c;
  for (const QPointF& p : cola) c << o + p * k;
  const QPainterPath camino = curvaPor(c);
  for (int i = 0; i < 12; ++i) {
    q.setPen(QPen(color, grosorCola * k * (1 - i / 14.0), Qt::SolidLine, Qt::RoundCap));
    QPainterPath tramo;
    tramo.moveTo(camino.pointAtPercent(i / 12.0));
    tramo.lineTo(camino.pointAtPercent((i + 1) / 12.0));
    q.drawPath(tramo);
  }
}

// Rat or man: a bald man with glasses looking left, or a rat looking left. His skull is the
// rat's back, the far lens its eye and the near one its ear, his nose its snout, his mouth a
// front leg, his ear and the nape its tail, his jaw the ground line.
void rata10(Diapositiva& d) {
  QImage img = lienzo(600, 250);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  // The animals on the left, the faces on the right, in the same dark grey.
  const QColor gris(70, 66, 62);
  pintarSilueta(q, kGato, QRectF(10, 4, 100, 56), gris,
                {{84, 94}, {98, 90}, {104, 72}, {98, 56}, {92, 50}}, 9);
  pintarSilueta(q, kPerro, QRectF(4, 66, 112, 54), gris);
  pintarSilueta(q, kRaton, QRectF(8, 134, 104, 40), gris,
                {{92, 50}, {106, 56}, {118, 48}, {128, 40}, {140, 44}}, 4);
  pintarSilueta(q, kCaballo, QRectF(6, 184, 108, 62), gris);
  const Perfil perfiles[4] = {{0.04, 0.02, 0.17, 0, 0.07, 0.05, 0.3},
                              {0.05, 0.01, 0.13, -0.02, 0.08, 0.04, 0.3},
                              {0.03, 0.03, 0.2, 0.02, 0.05, 0.06, 0.3},
                              {0.05, 0.015, 0.12, -0.01, 0.06, 0.03, 0.3}};
  for (int i = 0; i < 4; ++i) {
    const double y = 4 + i * 61, alto = 42;
    q.setPen(Qt::NoPen);
    q.setBrush(gris);
    q.drawPath(cabezaDePerfil(QPointF(522, y + 6), alto, perfiles[i]));
    // Hair: short, a bun, a cap of curls, a pony tail.
    q.setBrush(QColor(40, 36, 34));
    const QPointF a(522, y + 6);
    if (i == 0)
      q.drawPath(curvaPor({a + QPointF(0, 2), a + QPointF(10, -6), a + QPointF(34, -4),
                           a + QPointF(38, 12), a + QPointF(30, 16), a + QPointF(14, 4)},
                          true));
    if (i == 1) q.drawEllipse(a + QPointF(38, 4), 9, 9);
    if (i == 3)
      q.drawPath(curvaPor({a + QPointF(30, 8), a + QPointF(46, 14), a + QPointF(50, 34),
                           a + QPointF(40, 30), a + QPointF(32, 18)},
                          true));
  }
  // The figure, in one line weight.
  q.setPen(QPen(QColor(25, 22, 20), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor({{218, 212},
                       {196, 208},
                       {188, 196},
                       {194, 184},
                       {184, 172},
                       {164, 158},
                       {150, 150},
                       {172, 138},
                       {186, 118},
                       {196, 76},
                       {240, 34},
                       {300, 24},
                       {360, 42},
                       {396, 92},
                       {402, 150},
                       {392, 196}},
                      false, 0.8));
  // The jaw, the rat's belly on the ground.
  q.drawPath(curvaPor({{210, 214}, {250, 222}, {330, 222}, {372, 214}}, false));
  // Ear and nape, or tail.
  const QPainterPath cola = curvaPor({{384, 120},
                                      {404, 112},
                                      {420, 128},
                                      {416, 158},
                                      {398, 178},
                                      {392, 200},
                                      {404, 228},
                                      {440, 240},
                                      {480, 236}});
  for (int i = 0; i < 30; ++i) {  // thinning towards the tip
    const double t = i / 30.0;
    q.setPen(QPen(QColor(25, 22, 20), t < 0.5 ? 4.5 : 4.5 - 5.4 * (t - 0.5), Qt::SolidLine,
                  Qt::RoundCap));
    QPainterPath tramo;
    tramo.moveTo(cola.pointAtPercent(t));
    tramo.lineTo(cola.pointAtPercent(t + 1 / 30.0));
    q.drawPath(tramo);
  }
  q.setPen(QPen(QColor(25, 22, 20), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The glasses: a far lens (the rat's eye) and a near one (its ear), with the pupils.
  q.drawEllipse(QPointF(207, 124), 11, 14);
  q.drawEllipse(QPointF(262, 112), 24, 26);
  q.drawPath(curvaPor({{218, 120}, {228, 114}, {238, 112}}));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(25, 22, 20));
  q.drawEllipse(QPointF(205, 126), 4.5, 4.5);
  // The mouth, or a front leg.
  q.setPen(QPen(QColor(25, 22, 20), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor({{196, 170}, {212, 176}, {222, 192}}));
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(250, 1690, 5300, 2230)), 24);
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

// A horse's head looking left that, seen with the head tilted to the right (the picture a
// quarter turn anticlockwise), is a frog sitting on the left: the laid-back ear is the bump of
// the frog's eye, the mane its back, the round jowl its folded thigh, the muzzle its foot.
void caballo35(Diapositiva& d) {
  QImage img = lienzo(320, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  // Drawn as the frog sitting up with its head raised, then stood up a quarter turn clockwise
  // as the horse: the frog's slope from chin to foot is the horse's face.
  q.translate(310, 10);
  q.rotate(90);
  const QColor tinta(50, 45, 30);
  const QPen trazo(tinta, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QPainterPath cuerpo =
      curvaPor({{10, 124},  {24, 102},  {52, 82},   {68, 66},   {88, 64},   {104, 80},  {140, 76},
                {184, 50},  {230, 22},  {268, 16},  {292, 44},  {298, 100}, {292, 150}, {278, 200},
                {266, 236}, {262, 262}, {240, 278}, {206, 290}, {192, 282}, {204, 268}, {214, 254},
                {180, 244}, {140, 226}, {100, 206}, {60, 186},  {32, 164},  {16, 146}},
               true, 0.8);
  QLinearGradient g(0, 40, 0, 280);
  g.setColorAt(0, QColor(140, 142, 84));
  g.setColorAt(1, QColor(206, 198, 146));
  q.setPen(trazo);
  q.setBrush(g);
  q.drawPath(cuerpo);
  // The dark ridge of the back: the mane.
  q.save();
  q.setClipPath(cuerpo);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(96, 88, 52));
  q.drawPath(curvaPor(
      {{104, 60}, {140, 58}, {184, 32}, {230, 4}, {268, -2}, {310, 40}, {310, -20}, {100, -20}},
      true, 0.6));
  q.restore();
  q.setPen(QPen(QColor(80, 70, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    const double t = (i + 0.5) / 8.0;
    const QPointF a =
        curvaPor({{110, 88}, {150, 80}, {190, 58}, {232, 32}, {272, 28}}).pointAtPercent(t);
    q.drawLine(a, a + QPointF(-6, 12));
  }
  // The folded hind leg (the jowl), the front leg (the line of the cheek), the mouth.
  q.setPen(trazo);
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor({{236, 52}, {262, 110}, {250, 180}, {214, 222}, {170, 226}}));
  q.drawPath(curvaPor({{246, 200}, {236, 230}, {214, 254}}));
  q.drawPath(curvaPor({{112, 150}, {104, 180}, {92, 200}}));
  q.drawPath(curvaPor({{14, 130}, {40, 140}, {80, 140}}));
  // Toes on the ground, or the lips; the nostril.
  q.drawPath(curvaPor({{226, 282}, {218, 270}, {230, 262}}));
  q.drawPath(curvaPor({{22, 112}, {26, 106}, {32, 110}}));
  // The eye, big and round.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(236, 210, 120));
  q.drawEllipse(QPointF(84, 84), 13, 13);
  q.setBrush(QColor(25, 22, 16));
  q.drawEllipse(QPointF(84, 84), 6, 9);
  q.setPen(trazo);
  q.setBrush(Qt::NoBrush);
  q.drawEllipse(QPointF(84, 84), 13, 13);
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(1200, 1420, 3400, 2600)), 24);
}

}  // namespace

std::vector<Figura> figurasCarasDobles() {
  return {{7, mujer7},      {10, rata10},    {21, frutas21},   {27, cara27},   {28, cuenco28},
          {29, chistera29}, {31, medalla31}, {33, thatcher33}, {35, caballo35}};
}

}  // namespace quim::libro
