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
#include "caras.h"
#include "casa.h"
#include "curvas.h"
#include "enmarcar.h"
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

// A man's head in profile with a top hat, facing left, about 80 x 106 from the origin: the
// book's profile with a strong nose and chin, the hat over the top of the skull.
QPainterPath perfilConSombrero() {
  Perfil rasgos;
  rasgos.nariz = 0.3;  // a puzzle-print face: every feature a little larger than life
  rasgos.labios = 0.1;
  rasgos.barbilla = 0.09;
  rasgos.frente = 0.06;
  QPainterPath p = cabezaDePerfil(QPointF(28, 34), 56, rasgos);
  p.setFillRule(Qt::WindingFill);
  p.addPath(contorno({{37, 31}, {35, 6}, {38, 2}, {72, 2}, {75, 6}, {73, 31}}));  // crown
  p.addPath(contorno(
      {{12, 31}, {18, 25}, {55, 24}, {92, 25}, {96, 31}, {92, 37}, {55, 36}, {18, 37}}));  // brim
  return p.simplified();
}

// A dog sitting, facing left and looking up, about 72 x 74 from the origin.
const std::vector<QPointF> kPerroSentado = {
    {0, 12},  {6, 6},   {14, 4},  {20, 0},  {28, 0},  {36, 6},  {40, 18}, {48, 34}, {56, 48},
    {62, 58}, {70, 56}, {74, 60}, {66, 66}, {62, 72}, {48, 74}, {40, 70}, {34, 74}, {18, 74},
    {18, 70}, {24, 68}, {22, 52}, {18, 36}, {15, 24}, {8, 18},  {2, 16}};

// The master in the tree: leaves everywhere in the crown except where his head is, and they are
// cut where they meet it; a few stray leaves and other gaps keep him from showing at once. He
// lies with the top of his hat to the right, so that he stands up when the head tilts right.
// Holes in the crown besides his: centre and radius, in twos for a ragged shape.
const double kHuecos13[][3] = {{66, 118, 22},  {80, 136, 16},  {334, 108, 20},
                               {320, 126, 14}, {205, 204, 16}, {60, 182, 14},
                               {345, 176, 15}, {112, 26, 13},  {292, 24, 14}};

void arbol13(Diapositiva& d) {
  const int w = 400, h = 300, k = 2;
  QImage img = lienzoTransparente(w * k, h * k);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);  // flat colours; the player smooths the shrink
  q.scale(k, k);
  q.translate(20, 27);  // the tree drawn a little smaller, clear of the frame
  q.scale(0.9, 0.9);
  q.setPen(Qt::NoPen);
  const QColor tronco(96, 66, 38), troncoOscuro(70, 46, 26);
  // Trunk and the boughs that the leaves will hide.
  q.setBrush(tronco);
  q.drawPath(contorno({{180, 292},
                       {184, 230},
                       {176, 196},
                       {150, 172},
                       {158, 166},
                       {190, 186},
                       {202, 168},
                       {210, 170},
                       {206, 192},
                       {240, 170},
                       {246, 176},
                       {214, 208},
                       {214, 292}}));
  q.setBrush(troncoOscuro);
  q.drawRect(QRectF(130, 290, 150, 4));
  // Twigs that show through the gaps.
  q.setPen(QPen(tronco, 2.2, Qt::SolidLine, Qt::RoundCap));
  q.setBrush(Qt::NoBrush);
  q.drawPath(contorno({{156, 168}, {140, 130}, {128, 96}, {120, 60}}, false));
  q.drawPath(contorno({{242, 172}, {270, 130}, {290, 100}, {300, 60}}, false));
  q.setPen(Qt::NoPen);
  QPainterPath copa;
  copa.setFillRule(Qt::WindingFill);
  const double lobulos[][3] = {{200, 105, 110}, {105, 115, 70}, {298, 112, 70},
                               {150, 50, 62},   {255, 48, 62},  {200, 30, 56},
                               {95, 170, 44},   {305, 170, 44}, {200, 178, 64}};
  for (const auto& l : lobulos) copa.addEllipse(QPointF(l[0], l[1]), l[2], l[2] * 0.86);
  const Silueta enCopa(copa, QRect(-30, -30, w + 60, h + 60));
  const QTransform t =
      QTransform::fromTranslate(204, 100).rotate(90).scale(1.6, 1.6).translate(-54, -54);
  const QPainterPath amo = t.map(perfilConSombrero());
  const Silueta enAmo(amo, QRect(-30, -30, w + 60, h + 60));
  const QColor hojas[3] = {QColor(44, 104, 46), QColor(64, 128, 56), QColor(30, 84, 40)};
  Azar a(13);
  const Aspecto aspecto = [&](QPointF p, bool dentro) {
    Textura x;
    if (!enCopa.dentro(p)) return x;
    x.densidad = 0.85;
    // The crown's edge is ragged, and other holes open in it, away from his, so that his is
    // one gap among several.
    if (enCopa.cerca(p, 10) < 8) x.densidad = 0.45;
    for (const auto& c : kHuecos13)
      if (std::hypot(p.x() - c[0], p.y() - c[1]) < c[2]) x.densidad = 0.03;
    if (dentro) x.densidad = 0.006;
    // Small leaves along his outline carve the nose, the lips and the brim sharply.
    x.radio = enAmo.cerca(p, 8) ? 3.4 : 5 + 1.2 * std::sin(p.x() * 1.7 + p.y());
    x.alargado = 0.5;
    x.giro = std::fmod(p.x() * 0.37 + p.y() * 0.91, 2 * kPi);
    x.irregular = 0.2;
    x.tono = hojas[int(std::abs(p.x() * 3 + p.y() * 7)) % 3];
    x.cruza = 0.08;
    return x;
  };
  esconder(q, QRectF(-20, -20, w + 40, h + 20), amo, aspecto, a, 38000);
  // The dog at the foot of the tree, looking up for his master.
  q.setPen(Qt::NoPen);
  const QTransform tp = QTransform::fromTranslate(250, 214).scale(1.05, 1.05);
  q.setBrush(QColor(168, 112, 58));
  q.drawPath(tp.map(curvaPor(kPerroSentado)));
  q.setBrush(QColor(92, 56, 28));
  q.drawPath(tp.map(contorno({{26, 2}, {34, 4}, {36, 16}, {32, 24}, {28, 14}})));  // the ear
  q.drawEllipse(tp.map(QPointF(1.5, 12)), 2.4, 2.2);                               // the nose
  q.setBrush(Qt::black);
  q.drawEllipse(tp.map(QPointF(16, 8)), 1.6, 1.6);  // the eye
  q.end();
  // A thin grey frame, its last column the picture's right edge.
  enmarcar(img, QColor(129, 129, 129), 2);
  d.mascara(img, C(1100, 1700, w * 26 / 3, h * 26 / 3), 8);
}

// Gottschaldt's drawings, each a set of lines in a field 80 wide and 100 tall that holds the house
// at the same place. None of the house's five edges stops at its corners: each runs on as part
// of a longer line, and other lines cut across it, so that it has to be searched for.
struct Trazo {
  double x1, y1, x2, y2;
};
// The roof's two slopes carried to the field's edges, and their parallels through the feet of
// the walls.
constexpr double kFaldon = 28.0 / 30.0;
const std::vector<Trazo> kGottschaldt[4] = {
    // A: every edge carried on, a frame and the line of the eaves.
    {{0, 0, 80, 0},
     {80, 0, 80, 100},
     {80, 100, 0, 100},
     {0, 100, 0, 0},
     {10, 0, 10, 100},
     {70, 0, 70, 100},
     {0, 86, 80, 86},
     {0, 40, 80, 40},
     {0, 40 + 10 * kFaldon, 40 + 12 / kFaldon, 0},
     {40 - 12 / kFaldon, 0, 80, 40 + 10 * kFaldon}},
    // B: a diamond on the roof's slopes, a post through the middle, a floor that runs on.
    {{0, 40 + 10 * kFaldon, 40 + 12 / kFaldon, 0},
     {40 - 12 / kFaldon, 0, 80, 40 + 10 * kFaldon},
     {10, 40, 40, 68},
     {70, 40, 40, 68},
     {40, 68, 40, 100},
     {0, 86, 80, 86},
     {10, 24, 10, 100},
     {70, 24, 70, 100},
     {0, 24, 80, 24},
     {0, 100, 80, 100}},
    // C: the slopes and their parallels, crossing the body in a lattice of triangles.
    {{0, 40 + 10 * kFaldon, 40 + 12 / kFaldon, 0},
     {40 - 12 / kFaldon, 0, 80, 40 + 10 * kFaldon},
     {0, 86 + 10 * kFaldon, 80, 86 - 70 * kFaldon},
     {0, 86 - 70 * kFaldon, 80, 86 + 10 * kFaldon},
     {0, 40, 80, 40},
     {0, 86, 80, 86},
     {10, 14, 10, 100},
     {70, 14, 70, 100}},
    // D: the edges carried to a frame, a cross through the middle.
    {{0, 0, 80, 0},
     {80, 0, 80, 100},
     {80, 100, 0, 100},
     {0, 100, 0, 0},
     {10, 0, 10, 100},
     {70, 0, 70, 100},
     {0, 86, 80, 86},
     {40, 0, 40, 100},
     {0, 63, 80, 63},
     {0, 40 + 10 * kFaldon, 40 + 12 / kFaldon, 0},
     {40 - 12 / kFaldon, 0, 80, 40 + 10 * kFaldon}},
};

void gottschaldt15(Diapositiva& d) {
  const int w = 530, h = 150, k = 2;
  const double e = 1.2;  // field units to pixels
  QImage img = lienzo(w * k, h * k);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);  // two colours; the player smooths the shrink
  q.scale(k, k);
  q.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  q.setBrush(Qt::NoBrush);
  q.drawPolygon(casita(QPointF(4, 14), e));
  const double sitios[4] = {107, 213, 319, 425};
  for (int i = 0; i < 4; ++i) {
    const QPointF o(sitios[i], 14);
    for (const Trazo& t : kGottschaldt[i])
      q.drawLine(o + QPointF(t.x1, t.y1) * e, o + QPointF(t.x2, t.y2) * e);
    // The house's own edges, each lying along one of the lines above.
    q.drawPolygon(casita(o, e));
  }
  q.end();
  d.mapaDeBits(img, C(250, 2100, w * 10, h * 10), 4);
}

// A peppered moth at rest, wings spread flat, head up, about 64 x 36 round the origin.
const std::vector<QPointF> kPolilla = {{0, -22},  {7, -19}, {20, -7},  {32, 5},  {30, 10},
                                       {19, 12},  {9, 15},  {0, 11},   {-9, 15}, {-19, 12},
                                       {-30, 10}, {-32, 5}, {-20, -7}, {-7, -19}};

// Birch bark: pale, with dark streaks across it and a knot. The two moths are the same bark:
// their streaks carry on those of the trunk, only a shade greyer and fanned a little along the
// wings, so that they show only to a searching eye.
void polillas16(Diapositiva& d) {
  // Painted at one and a half times the field: smooth when shown, yet the lighter file next
  // to page 23's stereogram, the book's largest.
  const int w = 600, h = 282;
  const double k = 1.5;
  const QTransform sitios[2] = {QTransform::fromTranslate(236, 112).rotate(8).scale(1.3, 1.3),
                                QTransform::fromTranslate(470, 196).rotate(184).scale(1.3, 1.3)};
  QPainterPath polillas;
  for (const QTransform& t : sitios) polillas.addPath(t.map(curvaPor(kPolilla)));
  QImage img = lienzo(int(w * k), int(h * k), QColor(218, 212, 200));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.scale(k, k);
  q.setPen(Qt::NoPen);
  // Soft grey bands across the trunk and the dark knot.
  Azar a(16);
  for (int i = 0; i < 14; ++i) {
    q.setBrush(QColor(200, 194, 182, 150));
    q.drawRect(QRectF(0, a.entre(0, h), w, a.entre(4, 14)));
  }
  q.setBrush(QColor(204, 198, 186));
  q.drawPath(polillas);
  // The moths' marks are the bark's own dashes, at the same angle, size and tone, only
  // thicker on the wings: the eye finds a moth by a patch of denser dashes with a wing's edge.
  const Aspecto aspecto = [&](QPointF p, bool dentro) {
    Textura t;
    t.densidad = dentro ? 0.42 : 0.13;
    if (p.x() < 150 && p.y() > 252) t.densidad = 0.01;  // a pale patch under the label
    t.radio = 4 + 10 * std::abs(std::sin(p.x() * 0.13 + p.y() * 0.71));
    t.alargado = 0.14;
    t.irregular = 0.35;
    const int n = int(std::abs(p.x() * 7 + p.y() * 13)) % 3;
    t.tono = QColor(38 + 14 * n, 32 + 10 * n, 28 + 8 * n);
    t.giro = 0.06 * std::sin(p.x() / 37);
    if (dentro) t.radio = 3 + 0.7 * t.radio;  // the wings are small: a little shorter dashes
    t.cruza = 0.3;
    return t;
  };
  esconder(q, QRectF(0, 0, w, h), polillas, aspecto, a, 9000);
  q.setBrush(QColor(46, 38, 32));
  q.drawPath(contorno({{122, 156},
                       {150, 138},
                       {180, 126},
                       {212, 138},
                       {236, 154},
                       {228, 160},
                       {200, 148},
                       {180, 142},
                       {158, 150},
                       {130, 162}}));
  q.end();
  const int x0 = 500, y0 = 1680, u = 8;  // slide units per field pixel
  enmarcar(img, QColor(120, 112, 100), 2);
  d.mapaDeBits(img, C(x0, y0, w * u, h * u), 24);
  // The moths again, each as a picture with its own outline, over the same spot of the bark.
  for (const QTransform& s : sitios) {
    // On even field pixels, so that the piece cut from the bark starts on a whole pixel.
    QRect r = s.map(curvaPor(kPolilla)).boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    r = QRect(r.x() & ~1, r.y() & ~1, (r.width() + 3) & ~1, (r.height() + 3) & ~1);
    // The colour bitmap is the bark itself over the whole piece, not only inside the moth:
    // where the shrunk mask turns grey along the outline, bark over the same bark stays bark.
    const QImage color =
        img.copy(QRect(int(r.x() * k), int(r.y() * k), int(r.width() * k), int(r.height() * k)));
    QImage forma(color.size(), QImage::Format_RGB32);
    forma.fill(Qt::black);
    QPainter p(&forma);
    p.scale(k, k);
    p.translate(-r.topLeft());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(s.map(curvaPor(kPolilla)));
    p.end();
    d.mascara(forma, color, C(x0 + r.x() * u, y0 + r.y() * u, r.width() * u, r.height() * u), 24);
  }
}

// A Dalmatian sniffing the ground, facing left, in the 625 x 297 field of page 18: the neck
// slopes down to a head whose muzzle touches the ground left of centre, four legs stand under
// the body and a tail hangs at the back.
QPainterPath dalmata() {
  return contorno({{128, 280}, {126, 268}, {138, 254}, {158, 238}, {178, 224}, {200, 190},
                   {222, 156}, {250, 128}, {285, 112}, {330, 106}, {380, 106}, {430, 108},
                   {470, 112}, {492, 126}, {502, 146}, {512, 172}, {520, 206}, {512, 208},
                   {502, 180}, {496, 172}, {494, 192}, {488, 216}, {486, 252}, {490, 284},
                   {474, 286}, {470, 252}, {468, 222}, {462, 204}, {456, 222}, {452, 254},
                   {454, 286}, {438, 288}, {436, 254}, {436, 218}, {426, 198}, {390, 188},
                   {350, 188}, {320, 192}, {312, 214}, {310, 254}, {314, 286}, {298, 288},
                   {296, 254}, {294, 216}, {288, 202}, {280, 220}, {276, 256}, {278, 288},
                   {262, 288}, {260, 254}, {262, 216}, {256, 198}, {246, 188}, {232, 204},
                   {214, 230}, {198, 254}, {182, 270}, {166, 280}, {148, 286}});
}

// One texture for dog and ground: ragged blotches of the same sizes everywhere. On the dog they
// are only a few spots; round him the dappled shade of a tree is thick, and blotches are cut
// where they meet him, so his outline is made only of where the thick blotches stop. Patches of
// light elsewhere in the shade keep him from showing at first glance.
void dalmata18(Diapositiva& d) {
  const int w = 625, h = 297, k = 2;  // painted at twice the size, shrunk by the player
  QImage img = lienzo(w * k, h * k);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.scale(k, k);
  Azar a(18);
  const QPainterPath perro = dalmata();
  const Silueta enPerro(perro, QRect(0, 0, w, h));
  const Aspecto aspecto = [&](QPointF p, bool dentro) {
    Textura t;
    const double parches = 0.5 + 0.25 * std::sin(p.x() / 41 + 1.3) * std::cos(p.y() / 33 - 0.4) +
                           0.15 * std::sin((p.x() + 2 * p.y()) / 57);
    t.radio = 4.5 + 4 * parches;
    t.alargado = 0.6 + 0.3 * parches;
    t.giro = std::sin(p.x() / 70) * 0.8;
    t.irregular = 0.5;
    if (dentro) {  // his spots: as big as the shade's blotches, only fewer
      // Fewer on the head and legs, which are narrow: a spot there would cut them in two.
      t.densidad = p.x() < 200 || p.y() > 196 ? 0.06 : 0.2;
      return t;
    }
    // The shade: thick under the crown at the top left, in slow patches elsewhere, with a few
    // pools of light as big as the dog's parts.
    const double copa =
        std::exp(-std::pow((p.x() - 90) / 150, 2) - std::pow((p.y() + 10) / 110, 2));
    double luz = 0;
    for (const auto& [x, y, r] : {std::tuple{560.0, 60.0, 40.0}, std::tuple{600.0, 250.0, 30.0},
                                  std::tuple{360.0, 30.0, 34.0}, std::tuple{230.0, 70.0, 30.0},
                                  std::tuple{470.0, 40.0, 30.0}})
      luz = std::max(luz,
                     std::exp(-std::pow(
                         std::hypot(p.x() - x, p.y() - y) /
                             (r * (1 + 0.2 * std::sin(3 * std::atan2(p.y() - y, p.x() - x) + x))),
                         2)));
    t.densidad = std::clamp(0.05 + 0.7 * parches + 0.5 * copa - 0.9 * luz, 0.0, 0.95);
    // Close to the dog the shade thickens, and under his belly lies his own shadow; only along
    // part of his back is his edge lost in the light.
    const int cerca = enPerro.cerca(p, 9);
    const bool perdido =
        (p.x() > 350 && p.x() < 420 && p.y() < 112) || (p.x() > 496 && p.y() < 150);
    if (cerca && !perdido) t.densidad = std::max(t.densidad, 0.7);
    // The lowered head and neck are the key to him: their outline is the thickest.
    if (p.x() < 262 && enPerro.cerca(p, 18)) t.densidad = std::max(t.densidad, 0.95);
    if (p.x() > 250 && p.x() < 500 && p.y() > 184) t.densidad = std::max(t.densidad, 0.75);
    t.radio += 3 * copa;
    t.cruza = 0.03;
    // The trunk of the tree, at the left, in long dark streaks of bark.
    const double eje = 58 + (170 - p.y()) * 0.08;
    if (p.y() < 178 && std::abs(p.x() - eje) < 18 + 0.05 * p.y()) {
      t.densidad = 0.95;
      t.radio = 8;
      t.alargado = 0.35;
      t.giro = kPi / 2;
    }
    return t;
  };
  esconder(q, QRectF(0, 0, w, h), perro, aspecto, a, 7000);
  // His black nose and a dark ear hanging at the back of his head.
  q.setClipPath(perro);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(130, 274), 6, 5);
  q.drawPath(contorno({{180, 226}, {194, 230}, {196, 252}, {186, 262}, {178, 244}}));
  q.end();
  enmarcar(img, Qt::black, 3);
  d.mapaDeBits(img, C(380, 1580, w * 8, h * 8), 8);
}

// A street with seven faces that nobody drew: each is only an arrangement of windows and a door,
// lamps and a grille, holes, knobs or bolts, where the eye insists on two eyes over a mouth.
void calle20(Diapositiva& d) {
  const int w = 656, h = 275;
  const double k = 1.5;  // larger than it shows, lighter than page 23's stereogram
  QImage img = lienzo(int(w * k), int(h * k));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.scale(k, k);
  q.setPen(Qt::NoPen);
  QLinearGradient cielo(0, 0, 0, 200);
  cielo.setColorAt(0, QColor(150, 196, 236));
  cielo.setColorAt(1, QColor(214, 232, 246));
  q.fillRect(QRectF(0, 0, w, h), cielo);
  // A cloud with three holes in it.
  QPainterPath nube;
  nube.setFillRule(Qt::WindingFill);
  for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{
           {560, 46, 30}, {600, 40, 26}, {530, 56, 20}, {630, 54, 18}, {585, 62, 20}})
    nube.addEllipse(QPointF(x, y), r * 1.2, r);
  QPainterPath huecos;
  huecos.addEllipse(QPointF(568, 40), 5, 6);
  huecos.addEllipse(QPointF(596, 40), 5, 6);
  huecos.addEllipse(QPointF(584, 62), 9, 5);
  q.setBrush(QColor(252, 252, 252));
  q.drawPath(nube.simplified().subtracted(huecos));
  // Two house fronts: two windows over a door.
  auto fachada = [&](double x, double y, double ancho, QColor pared, QColor tejado, bool arcos) {
    q.setBrush(tejado);
    q.drawRect(QRectF(x - 6, y - 12, ancho + 12, 14));
    q.setBrush(pared);
    q.drawRect(QRectF(x, y, ancho, 240 - y));
    q.setBrush(pared.darker(112));  // shade down the right side
    q.drawRect(QRectF(x + ancho - 8, y, 8, 240 - y));
    const double cx = x + ancho / 2, ojo = ancho * 0.26;
    for (double s : {-1.0, 1.0}) {
      QRectF v(cx + s * ojo - 16, y + 30, 32, 42);
      q.setBrush(QColor(236, 236, 228));
      q.drawRect(v.adjusted(-4, -4, 4, 4));
      q.setBrush(QColor(58, 80, 112));
      if (arcos) {
        QPainterPath p;
        p.moveTo(v.bottomLeft());
        p.lineTo(v.left(), v.top() + 16);
        p.arcTo(QRectF(v.left(), v.top(), 32, 32), 180, -180);
        p.lineTo(v.bottomRight());
        p.closeSubpath();
        q.drawPath(p);
      } else {
        q.drawRect(v);
      }
    }
    q.setBrush(QColor(104, 62, 40));  // the door, wide and low
    q.drawRoundedRect(QRectF(cx - 30, 176, 60, 64), 6, 6);
    q.setBrush(QColor(210, 170, 60));
    q.drawEllipse(QPointF(cx, 150), 4, 4);  // a lamp between the windows and the door
  };
  fachada(20, 70, 150, QColor(232, 200, 156), QColor(150, 70, 50), false);
  fachada(190, 52, 140, QColor(214, 166, 162), QColor(120, 60, 50), true);
  // A garden wall, and on it a socket, a tap and a mailbox.
  q.setBrush(QColor(196, 182, 160));
  q.drawRect(QRectF(336, 140, w - 336, 100));
  q.setBrush(QColor(176, 162, 140));
  q.drawRect(QRectF(336, 134, w - 336, 8));
  q.setPen(QPen(QColor(170, 156, 136), 1));
  for (int y = 162; y < 240; y += 22) q.drawLine(QPointF(336, y), QPointF(w, y));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(246, 246, 242));  // the socket: two holes and a screw below
  q.drawRoundedRect(QRectF(350, 160, 40, 40), 6, 6);
  q.setBrush(QColor(222, 222, 218));
  q.drawEllipse(QPointF(370, 178), 13, 13);
  q.setBrush(QColor(30, 30, 30));
  q.drawEllipse(QPointF(364, 176), 2.6, 2.6);
  q.drawEllipse(QPointF(376, 176), 2.6, 2.6);
  q.setBrush(QColor(150, 150, 150));
  q.drawEllipse(QPointF(370, 194), 2.2, 2.2);
  q.setBrush(QColor(170, 172, 180));  // the tap: two knobs over a spout
  q.drawRect(QRectF(556, 184, 44, 8));
  q.drawEllipse(QPointF(562, 178), 7, 7);
  q.drawEllipse(QPointF(594, 178), 7, 7);
  q.drawRect(QRectF(573, 190, 10, 18));
  q.setBrush(QColor(120, 122, 130));
  q.drawEllipse(QPointF(578, 210), 6, 4);
  q.setBrush(QColor(232, 188, 20));  // the mailbox: two bolts over the slot
  q.drawRoundedRect(QRectF(608, 150, 40, 64), 8, 8);
  q.setBrush(QColor(90, 70, 10));
  q.drawEllipse(QPointF(620, 166), 3, 3);
  q.drawEllipse(QPointF(636, 166), 3, 3);
  q.drawRoundedRect(QRectF(614, 186, 28, 6), 3, 3);
  // Pavement and road.
  q.setBrush(QColor(170, 170, 166));
  q.drawRect(QRectF(0, 240, w, 12));
  q.setBrush(QColor(110, 110, 112));
  q.drawRect(QRectF(0, 252, w, h - 252));
  // A car seen from the front: lamps, grille, and the dark windscreen above.
  q.setBrush(QColor(30, 30, 30));
  q.drawRoundedRect(QRectF(424, 244, 16, 22), 4, 4);
  q.drawRoundedRect(QRectF(520, 244, 16, 22), 4, 4);
  q.setBrush(QColor(196, 40, 36));
  q.drawRoundedRect(QRectF(440, 164, 80, 40), 14, 14);
  q.drawRoundedRect(QRectF(418, 196, 124, 56), 14, 14);
  q.setBrush(QColor(70, 90, 110));
  q.drawRoundedRect(QRectF(450, 172, 60, 26), 6, 6);
  q.setBrush(QColor(255, 244, 170));
  q.drawEllipse(QPointF(440, 216), 11, 10);
  q.drawEllipse(QPointF(520, 216), 11, 10);
  q.setBrush(QColor(50, 50, 54));
  q.drawRoundedRect(QRectF(458, 226, 44, 14), 5, 5);
  q.end();
  enmarcar(img, QColor(90, 90, 96), 3);
  d.mapaDeBits(img, C(250, 1760, w * 8, h * 8), 24);
}

// The ridge of page 26, left to right: the crown of the head, forehead, brow, the dip of the
// eye, the nose rising to the crag, lips, chin and throat, then the hills of the chest.
const std::vector<QPointF> kCresta = {
    {-10, 215}, {20, 190},  {50, 160},  {90, 135},  {130, 120}, {150, 112}, {168, 102}, {182, 104},
    {190, 116}, {198, 130}, {212, 134}, {224, 124}, {240, 106}, {258, 86},  {270, 72},  {278, 66},
    {284, 72},  {286, 90},  {290, 104}, {298, 112}, {304, 106}, {312, 101}, {318, 106}, {322, 115},
    {328, 106}, {336, 101}, {344, 107}, {352, 119}, {362, 108}, {376, 101}, {390, 107}, {398, 124},
    {410, 148}, {426, 172}, {450, 186}, {500, 176}, {570, 182}};

// A hillside that is a giant lying face up: only the line of the ridge against the sky makes
// the face; the lake lies in the socket of his eye and a forest grows under his chin.
void gigante26(Diapositiva& d) {
  const int w = 560, h = 280;
  const double k = 1.5;  // larger than it shows, lighter than page 23's stereogram
  QImage img = lienzo(int(w * k), int(h * k));
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.scale(k, k);
  QLinearGradient cielo(0, 0, 0, 200);
  cielo.setColorAt(0, QColor(150, 190, 230));
  cielo.setColorAt(1, QColor(240, 232, 212));
  q.fillRect(QRectF(0, 0, w, h), cielo);
  q.setPen(Qt::NoPen);
  // Far hills, pale, low behind him.
  q.setBrush(QColor(190, 200, 196));
  q.drawPath(contorno({{-10, 210},
                       {80, 186},
                       {200, 196},
                       {330, 178},
                       {460, 192},
                       {570, 180},
                       {570, 290},
                       {-10, 290}},
                      true));
  QPainterPath monte = curvaPor(kCresta, false);
  monte.lineTo(570, 290);
  monte.lineTo(-10, 290);
  monte.closeSubpath();
  QLinearGradient hierba(0, 60, 0, 280);
  hierba.setColorAt(0, QColor(150, 160, 100));
  hierba.setColorAt(1, QColor(84, 108, 62));
  q.setBrush(hierba);
  q.drawPath(monte);
  q.save();
  q.setClipPath(monte);
  // The crag: bare rock on the nose, its shaded side to the right.
  q.setBrush(QColor(150, 144, 136));
  q.drawPath(
      contorno({{234, 140}, {250, 104}, {270, 72}, {278, 64}, {288, 76}, {292, 104}, {288, 140}}));
  q.setBrush(QColor(112, 106, 100));
  q.drawPath(contorno({{278, 64}, {288, 76}, {292, 104}, {288, 140}, {276, 140}, {280, 100}}));
  // The lake in the socket of the eye.
  q.setBrush(QColor(70, 120, 180));
  q.drawEllipse(QPointF(206, 139), 11, 3.6);
  // The forest under the chin and down the throat: his beard.
  const Silueta enMonte(monte, QSize(w, h));
  Azar a(26);
  for (int i = 0; i < 1400; ++i) {
    const QPointF p(a.entre(350, 470), a.entre(100, 240));
    if (!enMonte.dentro(p - QPointF(0, 7)) || enMonte.dentro(p - QPointF(0, 50))) continue;
    if (p.x() < 392 && !enMonte.dentro(p - QPointF(0, 20))) continue;  // not on the lips
    q.setBrush(i % 3 == 0   ? QColor(52, 88, 50)
               : i % 3 == 1 ? QColor(40, 76, 44)
                            : QColor(28, 60, 36));
    q.drawPolygon(QPolygonF({p + QPointF(0, -10), p + QPointF(4.5, 4), p + QPointF(-4.5, 4)}));
  }
  q.restore();
  q.end();
  enmarcar(img, QColor(80, 90, 70), 3);
  d.mapaDeBits(img, C(360, 1770, w * 9, h * 9), 24);
}

}  // namespace

std::vector<Figura> figurasCamufladas() {
  return {{13, arbol13},   {15, gottschaldt15}, {16, polillas16},
          {18, dalmata18}, {20, calle20},       {26, gigante26}};
}

}  // namespace quim::libro
