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
  QImage img = lienzoTransparente(320, 410);
  QPainter q(&img);
  q.translate(10, 0);
  Rasgos r;
  r.rasgosDelReves = vuelta;
  r.gesto = 0.6;
  r.boca = 0.22;
  r.ojo.iris = QColor(80, 105, 140);
  // Her shoulders in a dark blouse, under the hair.
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(40, 60, 90));
  q.drawPath(curvaPor({QPointF(8, 402), QPointF(22, 362), QPointF(110, 340), QPointF(150, 372),
                       QPointF(190, 340), QPointF(278, 362), QPointF(292, 402)},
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
  QImage img = lienzoTransparente(560, 410);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.translate(0, 20);
  const QColor tinta(55, 38, 30), piel(250, 236, 222), sombra(228, 202, 184);
  const QPen trazo(tinta, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Her cheek, seen from behind: its edge is the old woman's brow, nose, lips and chin.
  const QPolygonF perfil = {{254, 112}, {246, 126}, {240, 142}, {238, 156}, {236, 166}, {231, 172},
                            {232, 184}, {228, 198}, {222, 210}, {212, 220}, {215, 226}, {208, 236},
                            {196, 245}, {184, 252}, {174, 258}, {170, 266}, {176, 273}, {188, 272},
                            {200, 266}, {207, 268}, {207, 284}, {206, 296}, {204, 312}, {196, 326},
                            {192, 338}, {202, 350}};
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
  q.setBrush(Qt::NoBrush);
  for (int i = 0; i < 7; ++i) {
    const QPointF b(237 - i * 0.8, 164 + i * 2.0);
    q.drawPath(curvaPor({b, b + QPointF(-8, -3 + i * 0.4), b + QPointF(-14, -8 + i * 1.2)}));
  }
  // The far brow, just showing.
  q.setPen(QPen(tinta, 3, Qt::SolidLine, Qt::RoundCap));
  q.drawPath(curvaPor({{242, 148}, {236, 146}, {231, 148}}));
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
  for (int i = 0; i <= 26; ++i) {
    const double t = i / 26.0;
    const QPointF b = curvaPor({{150, 380},
                                {172, 350},
                                {206, 336},
                                {260, 326},
                                {330, 322},
                                {420, 326},
                                {500, 346},
                                {546, 368}})
                          .pointAtPercent(t);
    borde << b + QPointF(0, (i % 2) ? 5 : -5);
  }
  QPainterPath abrigo = curvaPor(borde, false, 1.6);  // round puffs of fur
  abrigo.lineTo(548, 380);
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
  // A lady's hat tilted forward, wide and flat, a ribbon and bow round its low crown, and an
  // ostrich plume curling up and back.
  q.setPen(trazo);
  QLinearGradient gSombrero(0, 50, 0, 124);
  gSombrero.setColorAt(0, QColor(110, 80, 104));
  gSombrero.setColorAt(1, QColor(48, 32, 48));
  q.setBrush(gSombrero);
  q.drawPath(curvaPor({{200, 122},
                       {250, 100},
                       {330, 88},
                       {420, 86},
                       {446, 96},
                       {430, 106},
                       {340, 110},
                       {262, 120},
                       {214, 132}},
                      true, 0.8));
  q.drawPath(curvaPor({{266, 104}, {276, 70}, {318, 58}, {362, 66}, {380, 96}}, false));
  q.setBrush(QColor(214, 160, 170));
  q.drawPath(
      curvaPor({{268, 96}, {320, 88}, {378, 88}, {380, 98}, {320, 100}, {270, 106}}, true, 0.8));
  q.drawPath(curvaPor({{372, 94}, {392, 78}, {404, 92}, {392, 104}}, true, 0.8));
  q.drawPath(curvaPor({{372, 94}, {352, 80}, {346, 96}, {360, 104}}, true, 0.8));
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
  d.mascara(img, cajaDeImagen(img, C(250, 1740, 4500, 2500)), 24);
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
    132,
    112,
    {{4, 42},   {2, 32},   {8, 24},   {18, 10},  {22, 0},   {26, 8},    {30, 2},    {33, 11},
     {42, 18},  {54, 28},  {64, 38},  {92, 40},  {112, 38}, {120, 42},  {128, 54},  {131, 74},
     {125, 92}, {121, 72}, {118, 58}, {117, 70}, {112, 84}, {112, 100}, {115, 110}, {104, 110},
     {104, 96}, {101, 84}, {95, 72},  {80, 70},  {64, 70},  {58, 76},   {58, 100},  {60, 110},
     {49, 110}, {49, 98},  {47, 78},  {44, 62},  {34, 48},  {26, 42},   {18, 48},   {8, 48}},
    0.35};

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
  d.mapaDeBits(img, cajaDeImagen(img, C(250, 1740, 5300, 2190)), 24);
}

// A shaded round fruit, lit from the upper left.
void bola(QPainter& q, QPointF c, double rx, double ry, QColor color) {
  QRadialGradient g(c + QPointF(-rx * 0.35, -ry * 0.4), std::max(rx, ry) * 1.3);
  g.setColorAt(0, color.lighter(150));
  g.setColorAt(0.45, color);
  g.setColorAt(1, color.darker(170));
  q.setBrush(g);
  q.drawEllipse(c, rx, ry);
}

// A head in profile looking left, built of nine fruits in the manner of Arcimboldo: a pear for
// the nose on the edge of the face, a chestnut eye under a pea-pod brow, cherry lips, a fig
// chin, an apple cheek, a pomegranate ear, grapes for hair and a corn cob neck.
void frutas21(Diapositiva& d) {
  QImage img = lienzo(340, 380, QColor(46, 40, 30));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QPointF arriba(118, 96);
  const double alto = 214;
  auto en = [&](double x, double y) { return arriba + QPointF(x, y) * alto; };
  const QPen borde(QColor(30, 22, 14, 160), 1.2);
  // The corn cob, the neck, with its husk.
  q.setPen(borde);
  q.setBrush(QColor(120, 140, 60));
  q.drawPath(curvaPor({en(0.22, 0.95), en(0.1, 1.3), en(0.3, 1.32), en(0.36, 1.02)}, true, 0.7));
  q.drawPath(curvaPor({en(0.6, 0.9), en(0.66, 1.32), en(0.46, 1.32), en(0.44, 1.0)}, true, 0.7));
  QLinearGradient gm(en(0.25, 0), en(0.55, 0));
  gm.setColorAt(0, QColor(200, 150, 30));
  gm.setColorAt(0.4, QColor(250, 210, 70));
  gm.setColorAt(1, QColor(190, 130, 20));
  q.setBrush(gm);
  const QPainterPath mazorca = curvaPor(
      {en(0.26, 0.92), en(0.4, 0.86), en(0.54, 0.92), en(0.52, 1.32), en(0.28, 1.32)}, true, 0.7);
  q.drawPath(mazorca);
  q.save();
  q.setClipPath(mazorca);
  q.setPen(QPen(QColor(170, 120, 20), 1));
  for (int i = 0; i < 16; ++i) q.drawLine(en(0.2, 0.9 + i * 0.03), en(0.6, 0.88 + i * 0.03));
  for (int i = 0; i < 6; ++i) q.drawLine(en(0.28 + i * 0.05, 0.86), en(0.28 + i * 0.05, 1.34));
  q.restore();
  // Vine leaves behind the head, and the head itself filled with leaves, so that its outline
  // reads whole.
  auto hoja = [&](QPointF c, double r, double giro, QColor color) {
    q.save();
    q.translate(c);
    q.rotate(giro);
    q.setBrush(color);
    q.drawPath(curvaPor({{0, r},
                         {-r * 0.5, r * 0.4},
                         {-r, r * 0.3},
                         {-r * 0.7, -r * 0.1},
                         {-r * 0.9, -r * 0.6},
                         {-r * 0.35, -r * 0.5},
                         {0, -r},
                         {r * 0.35, -r * 0.5},
                         {r * 0.9, -r * 0.6},
                         {r * 0.7, -r * 0.1},
                         {r, r * 0.3},
                         {r * 0.5, r * 0.4}},
                        true, 0.7));
    q.setPen(QPen(color.darker(150), 1.2));
    q.drawLine(QPointF(0, r * 0.9), QPointF(0, -r * 0.8));
    q.setPen(borde);
    q.restore();
  };
  hoja(en(0.95, 0.3), 60, 70, QColor(80, 120, 50));
  hoja(en(0.85, 0.72), 50, 120, QColor(70, 110, 44));
  Perfil pf;
  pf.cuello = 0.05;
  q.setBrush(QColor(58, 86, 40));
  q.drawPath(cabezaDePerfil(arriba, alto, pf));
  hoja(en(0.1, 0.16), 40, -30, QColor(110, 150, 60));  // the forehead
  // The grapes: the hair, packed close.
  const QPainterPath melena =
      curvaPor({en(0.04, 0.06), en(0.3, -0.12), en(0.72, -0.08), en(0.98, 0.28), en(0.96, 0.72),
                en(0.8, 0.78), en(0.72, 0.42), en(0.46, 0.24), en(0.16, 0.18)},
               true);
  Azar a(21);
  for (int f = 0; f < 14; ++f)
    for (int c = 0; c < 16; ++c) {
      const QPointF p = en(-0.05, -0.14) + QPointF(c * 19 + (f % 2) * 9.5, f * 16.5) +
                        QPointF(a.entre(-3, 3), a.entre(-3, 3));
      if (!melena.contains(p)) continue;
      q.setPen(borde);
      bola(q, p, 10.5, 10.5, QColor(104 + a.entre(-10, 10), 46, 118));
    }
  // The apple: the cheek.
  bola(q, en(0.3, 0.62), 64, 60, QColor(200, 50, 40));
  q.setPen(QPen(QColor(90, 60, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
  q.drawLine(en(0.42, 0.4), en(0.46, 0.34));
  q.setPen(borde);
  // The pomegranate: the ear, with its crown.
  q.setPen(borde);
  bola(q, en(0.7, 0.5), 30, 29, QColor(190, 40, 50));
  q.setBrush(QColor(150, 30, 40));
  q.drawPath(curvaPor({en(0.76, 0.38), en(0.84, 0.34), en(0.83, 0.43)}, true, 0.5));
  // The pea pod: the brow.
  q.setPen(borde);
  q.setBrush(QColor(110, 170, 60));
  q.drawPath(
      curvaPor({en(-0.03, 0.32), en(0.12, 0.26), en(0.32, 0.29), en(0.16, 0.35)}, true, 0.8));
  for (int i = 0; i < 4; ++i) bola(q, en(0.05 + i * 0.065, 0.305), 5.5, 5.5, QColor(130, 190, 70));
  // The chestnut: the eye.
  bola(q, en(0.13, 0.42), 17, 12, QColor(120, 60, 30));
  q.setBrush(QColor(220, 190, 140));
  q.drawChord(QRectF(en(0.13, 0.42) + QPointF(-17, -12), QSizeF(34, 24)), 200 * 16, 140 * 16);
  // The pear: the nose, on the edge of the face.
  QLinearGradient gp(en(-0.2, 0.5), en(0.1, 0.5));
  gp.setColorAt(0, QColor(200, 200, 70));
  gp.setColorAt(0.6, QColor(230, 220, 100));
  gp.setColorAt(1, QColor(170, 160, 50));
  q.setBrush(gp);
  q.drawPath(curvaPor({en(0.02, 0.35), en(-0.04, 0.44), en(-0.14, 0.54), en(-0.2, 0.62),
                       en(-0.12, 0.7), en(0.02, 0.7), en(0.08, 0.58), en(0.06, 0.44)},
                      true, 0.9));
  q.setPen(QPen(QColor(90, 60, 30), 2, Qt::SolidLine, Qt::RoundCap));
  q.drawLine(en(0.03, 0.36), en(0.06, 0.32));
  // The cherries: the lips.
  q.setPen(borde);
  bola(q, en(-0.08, 0.75), 13, 10, QColor(200, 20, 40));
  bola(q, en(-0.06, 0.84), 12, 10, QColor(180, 16, 36));
  q.setPen(QPen(QColor(80, 100, 30), 1.5));
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor({en(-0.06, 0.7), en(0.0, 0.74), en(0.06, 0.76)}));
  // The fig: the chin.
  q.setPen(borde);
  QRadialGradient gf(en(-0.02, 0.9), 30);
  gf.setColorAt(0, QColor(150, 90, 130));
  gf.setColorAt(1, QColor(80, 40, 70));
  q.setBrush(gf);
  q.drawPath(curvaPor({en(0.14, 0.86), en(0.02, 0.88), en(-0.08, 0.95), en(0.0, 1.03),
                       en(0.14, 1.02), en(0.2, 0.94)},
                      true, 0.9));
  q.end();
  enmarcar(img, QColor(150, 110, 50), 5);
  d.mapaDeBits(img, cajaDeImagen(img, C(1500, 1740, 3000, 2400)), 24);
}

// A crescent along a circle about c, from angle a0 to a1 (degrees, y up as on a clock face
// turned: 90 is the top), thickest in its middle.
QPolygonF media_luna(QPointF c, double r, double a0, double a1, double grosor) {
  QPolygonF fuera, dentro;
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n, a = (a0 + (a1 - a0) * t) * kPi / 180;
    const double g = grosor * (0.35 + 0.65 * std::sin(kPi * t));
    fuera << c + QPointF(r * std::cos(a), -r * std::sin(a));
    dentro.prepend(c + QPointF((r - g) * std::cos(a), -(r - g) * std::sin(a)));
  }
  return fuera << dentro;
}

// A grumpy face in three flat colours: one broad pair of brows on a single arch and a frown,
// both crescents; turned round, the brows are a wide smile.
void cara27(Diapositiva& d) {
  QImage img = lienzo(240, 240);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 6));
  q.setBrush(QColor(255, 220, 0));
  q.drawEllipse(QPointF(120, 120), 110, 110);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(84, 120), 12, 12);  // eyes on the middle line
  q.drawEllipse(QPointF(156, 120), 12, 12);
  // The brows: two halves of one arch over the eyes, a narrow gap between them.
  q.drawPolygon(media_luna(QPointF(120, 196), 126, 56, 124, 20));
  q.setPen(QPen(QColor(255, 220, 0), 4));
  q.drawLine(QPointF(120, 60), QPointF(120, 100));
  q.setPen(Qt::NoPen);
  // The frown, the same arch lower down: turned round it is a pair of raised brows.
  q.drawPolygon(media_luna(QPointF(120, 236), 64, 48, 132, 14));
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(2500, 1600, 2400, 2500)), 4);
}

// A dark bowl heaped with vegetables that, turned round, is a helmeted gardener: the bowl his
// helmet, the two olives on its rim his eyes, the mushroom his nose, the onions his cheeks, a
// slice of pepper his mouth and the lettuce his beard.
void cuenco28(Diapositiva& d) {
  QImage img = lienzo(340, 340);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.translate(10, 12);
  const QPen borde(QColor(30, 30, 20, 170), 1.4);
  // The lettuce, heaped: leaves with ruffled edges and pale ribs.
  Azar a(28);
  for (int i = 0; i < 24; ++i) {
    const double t = (i % 16) / 15.0;
    const QPointF c =
        i < 16
            ? QPointF(52 + 216 * t + a.entre(-8, 8), 112 - 70 * std::sin(kPi * t) + a.entre(-8, 8))
            : QPointF(96 + (i - 16) * 18.0 + a.entre(-6, 6), (i % 2 ? 96 : 130) + a.entre(-6, 6));
    QPolygonF v;
    for (int k = 0; k < 18; ++k) {
      const double ang = 2 * kPi * k / 18, r = (k % 2 ? 34 : 28) + a.entre(-3, 3);
      v << c + QPointF(r * std::cos(ang), r * 1.1 * std::sin(ang));
    }
    QRadialGradient g(c + QPointF(0, 10), 40);
    g.setColorAt(0, QColor(190, 226, 120));
    g.setColorAt(1, QColor(70, 140, 50));
    q.setPen(borde);
    q.setBrush(g);
    q.drawPath(curvaPor(v, true, 0.7));
    q.setPen(QPen(QColor(220, 240, 180), 1.6));
    q.drawLine(c + QPointF(0, 24), c + QPointF(a.entre(-8, 8), -16));
  }
  // The pepper slice (the mouth), the onions (the cheeks), the mushroom (the nose).
  q.setPen(borde);
  q.setBrush(QColor(210, 40, 30));
  q.drawPath(curvaPor({{126, 150}, {160, 126}, {194, 150}, {184, 152}, {160, 138}, {136, 152}},
                      true, 0.8));
  for (int s = -1; s <= 1; s += 2) {
    const QPointF c(160 + s * 62, 150);
    QRadialGradient g(c + QPointF(-8, -8), 40);
    g.setColorAt(0, QColor(252, 236, 210));
    g.setColorAt(1, QColor(206, 160, 110));
    q.setBrush(g);
    q.drawPath(curvaPor({c + QPointF(0, -36), c + QPointF(24, -8), c + QPointF(22, 16),
                         c + QPointF(0, 24), c + QPointF(-22, 16), c + QPointF(-24, -8)},
                        true));
    q.setPen(QPen(QColor(180, 130, 90), 1.2));
    q.setBrush(Qt::NoBrush);
    q.drawPath(curvaPor({c + QPointF(0, -34), c + QPointF(10, -6), c + QPointF(0, 22)}));
    q.drawPath(curvaPor({c + QPointF(0, -34), c + QPointF(-10, -6), c + QPointF(0, 22)}));
    q.setPen(borde);
  }
  q.setBrush(QColor(236, 226, 206));
  q.drawPath(curvaPor({{150, 196}, {152, 172}, {168, 172}, {170, 196}}, true, 0.6));
  QRadialGradient gs(QPointF(150, 150), 40);
  gs.setColorAt(0, QColor(190, 130, 80));
  gs.setColorAt(1, QColor(120, 70, 36));
  q.setBrush(gs);
  q.drawPath(curvaPor({{126, 176}, {130, 154}, {160, 142}, {190, 154}, {194, 176}, {160, 170}},
                      true, 0.8));
  // The bowl, dark glaze with a sheen, and its rim.
  QLinearGradient gb(40, 0, 280, 0);
  gb.setColorAt(0, QColor(40, 34, 44));
  gb.setColorAt(0.3, QColor(96, 86, 100));
  gb.setColorAt(1, QColor(30, 26, 34));
  q.setBrush(gb);
  q.drawPath(
      curvaPor({{30, 196}, {48, 262}, {110, 304}, {210, 304}, {272, 262}, {290, 196}}, true, 0.7));
  q.setBrush(QColor(110, 100, 112));
  q.drawRoundedRect(QRectF(24, 190, 272, 14), 7, 7);
  // The two olives resting on the rim: the eyes.
  for (int s = -1; s <= 1; s += 2) {
    const QPointF c(160 + s * 40, 186);
    QRadialGradient g(c + QPointF(-4, -3), 14);
    g.setColorAt(0, QColor(110, 120, 70));
    g.setColorAt(1, QColor(30, 36, 16));
    q.setBrush(g);
    q.drawEllipse(c, 15, 10);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(220, 60, 40));
    q.drawEllipse(c, 5, 4);
    q.setBrush(QColor(255, 255, 255, 200));
    q.drawEllipse(c + QPointF(-7, -4), 2.5, 2);
    q.setPen(borde);
  }
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(1600, 1740, 2600, 2380)), 24);
}

// A gentleman in a top hat and a high collar; turned round, the hat is a woodcutter's square
// beard (its curled brim his moustache), the collar and cravat his cap, the gentleman's
// moustache his brows. Eyes, nose and ears sit on the middle line and read both ways.
void chistera29(Diapositiva& d) {
  QImage img = lienzo(240, 340);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QColor tinta(40, 30, 24), piel(238, 198, 162), pelo(58, 44, 36);
  const QPen trazo(tinta, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const double m = 182;  // the middle line of the face
  // The ears, the face.
  q.setPen(trazo);
  q.setBrush(piel.darker(108));
  for (int s = -1; s <= 1; s += 2)
    q.drawPath(curvaPor({{120 + s * 56.0, m - 20},
                         {120 + s * 68.0, m - 14},
                         {120 + s * 70.0, m},
                         {120 + s * 68.0, m + 14},
                         {120 + s * 56.0, m + 20}}));
  QRadialGradient gp(QPointF(110, m - 10), 80);
  gp.setColorAt(0, piel.lighter(106));
  gp.setColorAt(1, piel.darker(112));
  q.setBrush(gp);
  q.drawPath(curvaPor(
      {{120, 120}, {172, 128}, {182, m}, {172, 236}, {120, 244}, {68, 236}, {58, m}, {68, 128}},
      true, 0.9));
  // The top hat: crown with its sheen and streaks of hair, band, curled brim.
  // Its top a little shaggy: the tip of the beard when turned.
  QPolygonF borde = {{72, 126}, {67, 90}, {63, 50}, {60, 14}};
  for (int i = 1; i < 12; ++i) borde << QPointF(60 + i * 10, (i % 2) ? 6 : 12);
  borde << QPointF(180, 14) << QPointF(175, 50) << QPointF(172, 90) << QPointF(168, 126);
  QPainterPath copa = curvaPor(borde, false, 0.5);
  copa.closeSubpath();
  QLinearGradient gc(60, 0, 180, 0);
  gc.setColorAt(0, QColor(30, 24, 20));
  gc.setColorAt(0.35, QColor(92, 78, 66));
  gc.setColorAt(0.5, QColor(54, 44, 36));
  gc.setColorAt(1, QColor(26, 20, 16));
  q.setBrush(gc);
  q.drawPath(copa);
  q.save();
  q.setClipPath(copa);
  Azar a(29);
  for (int i = 0; i < 46; ++i) {
    const double x = 60 + i * 2.7 + a.entre(-2, 2);
    q.setPen(QPen(i % 3 ? QColor(20, 16, 12, 140) : QColor(130, 112, 96, 120), 1.3));
    q.drawPath(curvaPor({{x, 8}, {x + a.entre(-3, 3), 60}, {x + a.entre(-4, 4), 130}}));
  }
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(18, 14, 12));
  q.drawRect(QRectF(60, 100, 120, 18));  // the band: the woodcutter's mouth
  q.restore();
  q.setPen(trazo);
  q.setBrush(pelo.darker(130));
  q.drawPath(curvaPor({{30, 110},
                       {44, 122},
                       {80, 128},
                       {120, 130},
                       {160, 128},
                       {196, 122},
                       {210, 110},
                       {206, 128},
                       {180, 138},
                       {120, 142},
                       {60, 138},
                       {34, 128}},
                      true, 0.8));
  // Eyes and nose, the same either way up.
  for (int s = -1; s <= 1; s += 2) {
    q.setPen(trazo);
    q.setBrush(QColor(248, 244, 236));
    q.drawEllipse(QPointF(120 + s * 26.0, m - 4), 11, 9);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(50, 70, 90));
    q.drawEllipse(QPointF(120 + s * 26.0, m - 4), 5.5, 5.5);
    q.setBrush(Qt::white);
    q.drawEllipse(QPointF(118 + s * 26.0, m - 6), 1.6, 1.6);
  }
  q.setPen(trazo);
  q.setBrush(piel.darker(112));
  q.drawPath(curvaPor(
      {{120, m - 18}, {130, m - 2}, {132, m + 12}, {120, m + 18}, {108, m + 12}, {110, m - 2}},
      true));
  // The moustache, curled up at its ends: the woodcutter's brows.
  q.setBrush(pelo);
  for (int s = -1; s <= 1; s += 2)
    q.drawPath(curvaPor({{120, m + 24},
                         {120 + s * 22.0, m + 22},
                         {120 + s * 40.0, m + 30},
                         {120 + s * 50.0, m + 18},
                         {120 + s * 44.0, m + 34},
                         {120 + s * 22.0, m + 38},
                         {120, m + 34}},
                        true, 0.7));
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor({{106, m + 46}, {120, m + 48}, {134, m + 46}}));
  // The high collar and the cravat: the woodcutter's cap and its bobble.
  q.setBrush(QColor(244, 242, 236));
  q.drawPath(curvaPor({{66, 234}, {118, 252}, {96, 290}, {50, 286}, {40, 260}}, true, 0.7));
  q.drawPath(curvaPor({{174, 234}, {122, 252}, {144, 290}, {190, 286}, {200, 260}}, true, 0.7));
  QRadialGradient gk(QPointF(116, 290), 60);
  gk.setColorAt(0, QColor(196, 46, 46));
  gk.setColorAt(1, QColor(120, 20, 24));
  q.setBrush(gk);
  q.drawPath(
      curvaPor({{120, 256}, {150, 282}, {166, 322}, {120, 334}, {74, 322}, {90, 282}}, true, 0.8));
  q.drawEllipse(QPointF(120, 268), 14, 12);
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(1800, 1560, 2400, 2500)), 24);
}

// A bronze medal: a sage in a pleated cap with a long beard in three locks. Turned round, the
// beard is a jester's three-pointed cap, the sage's moustache his raised brows, the pleated
// cap his ruff; eyes, nose and ears are the same either way up.
void medalla31(Diapositiva& d) {
  QImage img = lienzo(300, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QColor claro(236, 190, 116), medio(190, 134, 66), oscuro(100, 62, 28);
  QRadialGradient campo(QPointF(120, 110), 190);
  campo.setColorAt(0, QColor(200, 150, 84));
  campo.setColorAt(1, QColor(130, 84, 38));
  q.setPen(QPen(oscuro, 5));
  q.setBrush(campo);
  q.drawEllipse(QPointF(150, 150), 142, 142);
  q.setPen(Qt::NoPen);
  q.setBrush(claro);
  for (int i = 0; i < 60; ++i) {  // the beaded rim
    const double a = 2 * kPi * i / 60;
    q.drawEllipse(QPointF(150 + 130 * std::cos(a), 150 + 130 * std::sin(a)), 2.6, 2.6);
  }
  const QPen linea(oscuro, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  auto relieve = [&](QPointF luz, double r) {
    QRadialGradient g(luz, r);
    g.setColorAt(0, claro.lighter(108));
    g.setColorAt(1, medio);
    return g;
  };
  // The cap: a soft crown over a pleated band.
  q.setPen(linea);
  q.setBrush(relieve(QPointF(130, 50), 90));
  q.drawPath(curvaPor({{82, 108}, {74, 70}, {104, 36}, {150, 28}, {196, 36}, {226, 70}, {218, 108}},
                      false, 0.8));
  QPolygonF pliegues;
  for (int i = 0; i <= 12; ++i) pliegues << QPointF(80 + i * 11.7, i % 2 ? 98 : 92);
  for (int i = 12; i >= 0; --i) pliegues << QPointF(80 + i * 11.7, i % 2 ? 116 : 110);
  q.setBrush(medio);
  q.drawPath(curvaPor(pliegues, true, 0.5));
  for (int i = 1; i < 12; ++i) q.drawLine(QPointF(80 + i * 11.7, 97), QPointF(80 + i * 11.7, 111));
  // Ears and face.
  q.setBrush(relieve(QPointF(120, 140), 90));
  for (int s = -1; s <= 1; s += 2)
    q.drawPath(curvaPor({{150 + s * 48.0, 136},
                         {150 + s * 60.0, 140},
                         {150 + s * 62.0, 150},
                         {150 + s * 60.0, 160},
                         {150 + s * 48.0, 164}}));
  q.drawPath(curvaPor({{150, 114},
                       {194, 120},
                       {200, 150},
                       {194, 180},
                       {150, 188},
                       {106, 180},
                       {100, 150},
                       {106, 120}},
                      true, 0.9));
  // The beard in three locks, combed.
  const QPainterPath barba = curvaPor({{104, 172},
                                       {150, 196},
                                       {196, 172},
                                       {206, 206},
                                       {204, 240},
                                       {212, 280},
                                       {180, 244},
                                       {170, 236},
                                       {150, 292},
                                       {130, 236},
                                       {120, 244},
                                       {88, 280},
                                       {96, 240},
                                       {94, 206}},
                                      true, 0.5);
  q.setBrush(relieve(QPointF(140, 200), 100));
  q.drawPath(barba);
  q.save();
  q.setClipPath(barba);
  q.setPen(QPen(oscuro, 1.3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 17; ++i) {  // each strand runs to the tip of its lock
    const double x = 98 + i * 6.5;
    const double punta = x < 128 ? 88 : x > 172 ? 212 : 150;
    const double fondo = x < 128 || x > 172 ? 280 : 292;
    q.drawPath(curvaPor({{x, 180}, {x + (punta - x) * 0.2, 220}, {punta, fondo}}));
  }
  q.restore();
  // Eyes, lids above and below, so either way up they are eyes.
  for (int s = -1; s <= 1; s += 2) {
    const QPointF c(150 + s * 22, 148);
    q.setPen(linea);
    q.setBrush(claro.lighter(112));
    q.drawPath(
        curvaPor({c + QPointF(-13, 0), c + QPointF(0, -7), c + QPointF(13, 0), c + QPointF(0, 7)},
                 true, 0.9));
    q.setBrush(oscuro);
    q.drawEllipse(c, 4.5, 4.5);
  }
  // The nose, even at both ends; the brows above the eyes.
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor({{146, 136}, {142, 154}, {146, 166}, {154, 166}, {158, 154}, {154, 136}}));
  q.setBrush(medio);
  for (int s = -1; s <= 1; s += 2)
    q.drawPath(curvaPor(
        {{150 + s * 8.0, 134}, {150 + s * 22.0, 126}, {150 + s * 38.0, 132}, {150 + s * 22.0, 131}},
        true, 0.8));
  // The moustache drooping over the beard: turned, the jester's raised brows.
  for (int s = -1; s <= 1; s += 2)
    q.drawPath(curvaPor({{150, 174},
                         {150 + s * 20.0, 170},
                         {150 + s * 40.0, 184},
                         {150 + s * 42.0, 196},
                         {150 + s * 22.0, 182},
                         {150, 182}},
                        true, 0.8));
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(1800, 1560, 2400, 2560)), 24);
}

void thatcher33(Diapositiva& d) {
  // Turned upright, the face on the right is the one with its eyes and mouth turned over.
  const QImage a = dama(true), b = dama(false);
  d.mascara(a, cajaDeImagen(a, C(800, 1580, 2000, 2420)), 24);
  d.mascara(b, cajaDeImagen(b, C(2900, 1580, 2000, 2420)), 24);
}

// A horse's head looking left that, seen with the head tilted to the left (the picture a
// quarter turn clockwise), is a frog looking left: the muzzle is the frog's head, the nostril
// its eye, the lips its mouth, the line of the face its back, the ears its hind feet and the
// end of the neck a front foot.
void caballo35(Diapositiva& d) {
  QImage img = lienzo(320, 320);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.translate(10, 10);
  const QColor tinta(50, 42, 28);
  const QPen trazo(tinta, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QPainterPath cuerpo =
      curvaPor({{200, 36},  {170, 50},  {135, 82},  {100, 126}, {74, 170},  {56, 204},  {42, 228},
                {38, 250},  {46, 268},  {60, 274},  {76, 282},  {96, 282},  {112, 272}, {140, 262},
                {170, 254}, {186, 262}, {196, 282}, {200, 300}, {230, 296}, {260, 300}, {292, 296},
                {294, 250}, {282, 180}, {264, 120}, {242, 78},  {232, 56},  {244, 6},   {222, 30},
                {214, 30},  {212, 2},   {196, 34}},
               true, 0.75);
  QLinearGradient g(0, 0, 300, 300);
  g.setColorAt(0, QColor(200, 186, 128));
  g.setColorAt(1, QColor(140, 126, 78));
  q.setPen(trazo);
  q.setBrush(g);
  q.drawPath(cuerpo);
  // The mane: a dark band down the back of the neck.
  q.save();
  q.setClipPath(cuerpo);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(96, 76, 46));
  q.drawPath(curvaPor(
      {{226, 40}, {250, 90}, {268, 150}, {280, 220}, {282, 310}, {320, 310}, {320, 0}, {230, 0}},
      true, 0.6));
  q.restore();
  // Dapples on the coat, or the frog's spots.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(120, 104, 62, 110));
  for (const QPointF& c : {QPointF(210, 140), QPointF(236, 200), QPointF(196, 230),
                           QPointF(246, 256), QPointF(150, 170)})
    q.drawEllipse(c, 10, 8);
  // The jowl, or the frog's arm; the line of the crest, or its thigh.
  q.setPen(trazo);
  q.setBrush(Qt::NoBrush);
  q.drawPath(curvaPor({{118, 254}, {128, 214}, {160, 186}, {196, 196}, {206, 226}, {192, 256}}));
  q.drawPath(curvaPor({{226, 60}, {214, 110}, {224, 160}}));
  // The mouth: the frog's mouth too.
  q.drawPath(curvaPor({{52, 270}, {74, 262}, {100, 246}, {112, 236}}));
  // The nostril under its flare: the frog's eye under its brow.
  q.setBrush(QColor(40, 32, 22));
  q.drawEllipse(QPointF(64, 234), 6, 8);
  q.setBrush(Qt::NoBrush);
  q.drawArc(QRectF(46, 214, 36, 36), 50 * 16, 170 * 16);
  // The frog's front leg: a fold of the horse's throat.
  q.drawPath(curvaPor({{150, 232}, {190, 240}, {222, 246}}));
  // The horse's eye.
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(30, 24, 18));
  q.drawEllipse(QPointF(170, 98), 8, 6);
  q.setBrush(Qt::white);
  q.drawEllipse(QPointF(167, 96), 2, 2);
  q.setPen(trazo);
  q.setBrush(Qt::NoBrush);
  q.drawArc(QRectF(156, 86, 28, 20), 20 * 16, 140 * 16);
  // The forelock between the ears: with them, the three toes of the frog's hind foot.
  q.setBrush(QColor(96, 76, 46));
  q.drawPath(curvaPor({{202, 40}, {190, 26}, {176, 14}, {196, 20}, {212, 34}}, true, 0.7));
  q.setBrush(Qt::NoBrush);
  // The ears' hollows, or the toes.
  q.drawLine(QPointF(236, 20), QPointF(230, 40));
  q.drawLine(QPointF(212, 14), QPointF(208, 34));
  q.end();
  d.mapaDeBits(img, cajaDeImagen(img, C(1200, 1580, 3400, 2480)), 24);
}

}  // namespace

std::vector<Figura> figurasCarasDobles() {
  return {{7, mujer7},      {10, rata10},    {21, frutas21},   {27, cara27},   {28, cuenco28},
          {29, chistera29}, {31, medalla31}, {33, thatcher33}, {35, caballo35}};
}

}  // namespace quim::libro
