/*
 * Builds and paints the parts of a drawn face with QPainter. Outlines are smooth curves through a
 * few control points, made by curvaPor. Painters for the eye, brows, mouth, nose, ear and hair are
 * placed on a front view by pintarCaraFrontal. Each feature is defined in a small frame of its own
 * (fractions of a box or of a height, or a half-width unit) and mapped onto the page, mirrored in
 * x for the other side. The painters save and restore the painter and intersect any clip with
 * their own, so call order decides only what lies on top.
 */
#include "caras.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "azar.h"
#include "catmull_rom.h"

namespace quim::libro {

// Passes straight to curvaCatmullRom, so the curve runs through every point of p.
QPainterPath curvaPor(const QPolygonF& p, bool cerrada, double tension) {
  return curvaCatmullRom(p, cerrada, tension);
}

std::vector<QPolygonF> aplanar(const QPainterPath& camino, double tolerancia) {
  // Curves are cut into pieces by their size on the device: drawn larger, they are cut finer.
  const double s = 0.25 / std::max(tolerancia, 1e-3);
  std::vector<QPolygonF> v;
  // The inverse scale returns each polygon to the path's own units.
  const QTransform abajo = QTransform::fromScale(1 / s, 1 / s);
  for (const QPolygonF& p : camino.toSubpathPolygons(QTransform::fromScale(s, s)))
    v.push_back(abajo.map(p));
  return v;
}

std::vector<Punto> puntosDe(const QPolygonF& p) {
  std::vector<Punto> v;
  for (const QPointF& q : p) {
    // Coordinates are rounded to the nearest 16-bit integer.
    const Punto r{static_cast<int16_t>(std::lround(q.x())),
                  static_cast<int16_t>(std::lround(q.y()))};
    // A point that rounds onto the previous one is dropped, so (1.4, 2.6) then (1.2, 3.4) give one
    // point (1, 3). Only neighbours are compared, so a point repeated later stays.
    if (v.empty() || !(v.back() == r)) v.push_back(r);
  }
  return v;
}

QPolygonF puntosDePerfil(QPointF arriba, double alto, const Perfil& p) {
  // Points are fractions of alto measured from arriba, and the face looks towards -x. A larger
  // nariz moves the tip forward, and a larger ceja sets the bridge further back. With alto 200 the
  // hairline lies 10 px right of arriba.
  const double nasion = -0.01 + p.ceja, punta = -0.01 - p.nariz, labio = -0.04 - p.labios;
  const QPointF u[] = {{0.05, 0},                                // hairline
                       {0.02 - p.frente, 0.14},                  // forehead
                       {-0.01, 0.31},                            // brow ridge
                       {nasion, 0.37},                           // bridge of the nose
                       {(nasion + punta) / 2, 0.48},             // its back
                       {punta, 0.58 + p.caidaNariz},             // tip
                       {punta + 0.05, 0.64 + p.caidaNariz / 2},  // under the tip
                       {-0.03, 0.665},                           // base of the nose
                       {labio + p.labios * 0.4, 0.70},           // upper lip
                       {labio, 0.735},                           // its edge
                       {labio + p.labios * 0.55, 0.77},          // between the lips
                       {labio + p.labios * 0.15, 0.80},          // lower lip
                       {-0.015, 0.865},                          // fold under the lip
                       {-0.02 - p.barbilla, 0.94},               // chin
                       {0.05, 1.0},                              // under the chin
                       {0.2, 1.03},                              // under the jaw
                       {0.27, 1.03 + p.cuello / 2},              // throat
                       {0.29, 1.0 + p.cuello}};
  QPolygonF v;
  for (const QPointF& q : u) v << arriba + q * alto;
  return v;
}

QPainterPath lineaDePerfil(QPointF arriba, double alto, const Perfil& p) {
  // An open curve of the profile alone, from the hairline to the bottom of the neck.
  return curvaPor(puntosDePerfil(arriba, alto, p));
}

QPainterPath cabezaDePerfil(QPointF arriba, double alto, const Perfil& p) {
  QPolygonF v = puntosDePerfil(arriba, alto, p);
  // The back of the head is appended from the bottom of the neck, level with the last profile
  // point, up over the crown to behind the hairline; closing joins it to the first point.
  const QPointF atras[] = {{0.78, 1.0 + p.cuello}, {0.8, 0.95}, {0.9, 0.75}, {0.98, 0.42},
                           {0.86, 0.08},           {0.5, -0.1}, {0.2, -0.07}};
  for (const QPointF& q : atras) v << arriba + q * alto;
  return curvaPor(v, true);
}

namespace {

// The eye in its own frame: half-width 1, inner corner at +x.
QPolygonF parpadoSuperior(double a) {
  // Negative y is up, and `a` scales only the opening while the corners at x ±1 stay put. The
  // upper lid ends at (1, 0.06), where the lower starts, and the lower ends at (-1, 0), where the
  // upper starts, so joined they close.
  return {{-1, 0}, {-0.55, -0.5 * a}, {0.05, -0.62 * a}, {0.62, -0.42 * a}, {1, 0.06}};
}
QPolygonF parpadoInferior(double a) {
  return {{1, 0.06}, {0.55, 0.3 * a}, {-0.15, 0.36 * a}, {-0.7, 0.2 * a}, {-1, 0}};
}

// The frame unit is half the eye's width, so ancho 40 maps x ±1 to ±20 px. An eye with izquierdo
// false is mirrored in x, so the inner corner faces the middle of the face on both sides.
QTransform marcoDeOjo(QPointF c, double ancho, bool izquierdo) {
  QTransform m;
  m.translate(c.x(), c.y());
  m.scale(izquierdo ? ancho / 2 : -ancho / 2, ancho / 2);
  return m;
}

}  // namespace

QPainterPath almendra(QPointF c, double ancho, bool izquierdo, double abierto) {
  QPolygonF v = parpadoSuperior(abierto);
  QPolygonF w = parpadoInferior(abierto);
  // connectPath joins the upper lid's end to the lower lid's start. The outline is built in the
  // eye frame and mapped once.
  QPainterPath p = curvaPor(v);
  p.connectPath(curvaPor(w));
  p.closeSubpath();
  return marcoDeOjo(c, ancho, izquierdo).map(p);
}

void pintarOjo(QPainter& q, QPointF c, double ancho, const Ojo& o) {
  // r is the frame unit. Pen widths are set in r with a floor, so a small eye keeps visible lines.
  // For ancho 40, r is 20, the iris radius 8.8 and the pupil radius 3.6.
  const double r = ancho / 2;
  const QTransform m = marcoDeOjo(c, ancho, o.izquierdo);
  const QPainterPath blanco = almendra(c, ancho, o.izquierdo, o.abierto);
  q.save();
  // The crease of the upper lid.
  QColor pliegue = o.linea;
  pliegue.setAlpha(110);
  q.setBrush(Qt::NoBrush);
  q.setPen(QPen(pliegue, std::max(1.0, 0.06 * r), Qt::SolidLine, Qt::RoundCap));
  q.drawPath(m.map(curvaPor({{-0.8, -0.42 * o.abierto},
                             {-0.3, -0.86 * o.abierto},
                             {0.35, -0.86 * o.abierto},
                             {0.85, -0.45 * o.abierto}})));
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(246, 242, 236));
  q.drawPath(blanco);
  // IntersectClip keeps any clip set by the caller, and everything until the restore stays inside
  // the white.
  q.setClipPath(blanco, Qt::IntersectClip);
  // The iris, its rim darker, the pupil and a glint; the lid shades the top of the eyeball.
  const QPointF ci = c + QPointF(o.mirada * 0.3 * r, -0.04 * r);
  QRadialGradient g(ci, 0.44 * r);
  g.setColorAt(0, o.iris.lighter(135));
  g.setColorAt(0.7, o.iris);
  g.setColorAt(1, o.iris.darker(200));
  q.setBrush(g);
  q.drawEllipse(ci, 0.44 * r, 0.44 * r);
  q.setBrush(QColor(15, 12, 10));
  q.drawEllipse(ci, 0.18 * r, 0.18 * r);
  // The shadow fades from 0.62 r above the centre to just above it, darkening the top of the
  // eyeball and iris.
  QLinearGradient sombra(c + QPointF(0, -0.62 * r), c + QPointF(0, -0.05 * r));
  sombra.setColorAt(0, QColor(60, 35, 25, 120));
  sombra.setColorAt(1, QColor(60, 35, 25, 0));
  q.setBrush(sombra);
  q.drawPath(blanco);
  q.setBrush(QColor(255, 255, 255, 230));
  q.drawEllipse(ci + QPointF(-0.14 * r, -0.14 * r), 0.08 * r, 0.08 * r);
  // Restoring drops the clip, so the lid strokes below can cover the edge of the white.
  q.restore();
  q.save();
  // The lids: the upper one heavy with its lashes, the lower one light.
  q.setBrush(Qt::NoBrush);
  q.setPen(QPen(o.linea, std::max(1.2, 0.13 * r), Qt::SolidLine, Qt::RoundCap));
  q.drawPath(m.map(curvaPor(parpadoSuperior(o.abierto))));
  // The lashes thicken the outer half of the lid.
  q.setPen(QPen(o.linea, std::max(1.6, 0.22 * r), Qt::SolidLine, Qt::RoundCap));
  // Only the outer part of the upper lid, frame x from -1.02 to -0.35, gets the thicker stroke;
  // frame x -1 is the outer corner.
  q.drawPath(
      m.map(curvaPor({{-1.02, -0.04}, {-0.75, -0.36 * o.abierto}, {-0.35, -0.56 * o.abierto}})));
  QColor bajo = o.linea;
  bajo.setAlpha(140);
  q.setPen(QPen(bajo, std::max(0.8, 0.05 * r), Qt::SolidLine, Qt::RoundCap));
  q.drawPath(m.map(curvaPor(parpadoInferior(o.abierto))));
  q.restore();
}

QPainterPath ceja(QPointF c, double ancho, bool izquierda, double arco, double grosor) {
  // Sampled along its length: thick and low by the nose, thin and arched towards the temple.
  QPolygonF arriba, abajo;
  // There are 17 samples, from t -1 at the temple to 1 at the nose. y follows a parabola peaking
  // at t -0.2 with height arco, plus a small drop past t 0.6. Thickness grows from 0.3 grosor to
  // grosor, so at t 1, y is 0.04 and the thickness is grosor.
  const int n = 16;
  for (int i = 0; i <= n; ++i) {
    const double t = -1 + 2.0 * i / n;  // -1 temple, 1 nose
    const double y = -arco * (1 - (t + 0.2) * (t + 0.2) / 1.44) + (t > 0.6 ? 0.1 * (t - 0.6) : 0);
    const double g = grosor * (0.3 + 0.7 * (t + 1) / 2);
    arriba << QPointF(t, y - g / 2);
    // Prepending makes the lower edge run back from nose to temple, so appended after the upper
    // edge it closes the outline in one loop.
    abajo.prepend(QPointF(t, y + g / 2));
  }
  QPolygonF v = arriba;
  v << abajo;
  QPainterPath p;
  p.addPolygon(v);
  p.closeSubpath();
  QTransform m;
  m.translate(c.x(), c.y());
  // Uses the same half-width frame and mirroring as the eye.
  m.scale(izquierda ? ancho / 2 : -ancho / 2, ancho / 2);
  return m.map(p);
}

void pintarBoca(QPainter& q, QPointF c, double ancho, double gesto, QColor labio, double abierta) {
  const double r = ancho / 2;
  // Corners lifted by a smile, lowered by a frown; the lips part most in the middle.
  auto P = [&](double x, double y, double abre = 0) {
    // gesto lifts each corner by 0.2 gesto r (y grows down) and leaves the middle. abre times
    // abierta opens a lip line most at x 0 and not at all at the corners. With r 20 and gesto 1,
    // the corners rise 4 px.
    return c + QPointF(x * r, (y - 0.2 * gesto * x * x + abre * abierta * (1 - x * x)) * r);
  };
  // linea(abre) is where the lips meet, shifted by abre. -0.5 is the upper lip's lower edge and
  // 0.5 the lower lip's upper edge, and the two coincide when abierta is 0.
  auto linea = [&](double abre) {
    return QPolygonF{P(-1, 0), P(-0.5, 0.03, abre), P(0, 0.05, abre), P(0.5, 0.03, abre), P(1, 0)};
  };
  // The upper outline runs right to left, opposite to linea, so connecting them goes round the
  // lip. Its points at x ±0.22 rise above the middle one, and the whole outline lifts as abierta
  // grows.
  const QPolygonF arriba = {P(1, 0),          P(0.6, -0.15, -0.5),   P(0.22, -0.27, -0.5),
                            P(0, -0.2, -0.5), P(-0.22, -0.27, -0.5), P(-0.6, -0.15, -0.5),
                            P(-1, 0)};
  const QPolygonF abajo = {P(1, 0), P(0.6, 0.22, 0.5), P(0, 0.34, 0.5), P(-0.6, 0.22, 0.5),
                           P(-1, 0)};
  QPainterPath sup = curvaPor(linea(-0.5));
  sup.connectPath(curvaPor(arriba, false, 0.8));
  sup.closeSubpath();
  QPainterPath inf = curvaPor(linea(0.5));
  inf.connectPath(curvaPor(abajo));
  inf.closeSubpath();
  q.save();
  q.setPen(Qt::NoPen);
  if (abierta > 0) {
    // The gap between the two lip edges is filled dark; reversing the lower edge keeps the outline
    // going one way round.
    QPainterPath hueco = curvaPor(linea(-0.5));
    hueco.connectPath(curvaPor(linea(0.5)).toReversed());
    hueco.closeSubpath();
    q.setBrush(QColor(70, 20, 25));
    q.drawPath(hueco);
    q.save();
    q.setClipPath(hueco, Qt::IntersectClip);
    // The teeth are a band from just above the upper lip's edge to a little below the middle,
    // clipped to the gap and split by four lines.
    QPainterPath dientes = curvaPor(linea(-0.6));
    dientes.connectPath(curvaPor(linea(0.1)).toReversed());
    dientes.closeSubpath();
    q.setBrush(QColor(250, 248, 240));
    q.drawPath(dientes);
    q.setPen(QPen(QColor(190, 180, 170), std::max(0.7, 0.025 * r)));
    for (double x : {-0.45, -0.15, 0.15, 0.45}) q.drawLine(P(x, -0.1, -0.5), P(x, 0.1, 0.1));
    q.restore();
  }
  // The lips are painted after the gap, so their edges cover it.
  q.setBrush(labio.darker(118));
  q.drawPath(sup);
  // The gradient reaches further down as the mouth opens, following the lower lip.
  QLinearGradient g(c, c + QPointF(0, (0.34 + abierta / 2) * r));
  g.setColorAt(0, labio.darker(105));
  g.setColorAt(0.45, labio.lighter(118));
  g.setColorAt(1, labio);
  q.setBrush(g);
  q.drawPath(inf);
  q.setBrush(Qt::NoBrush);
  q.setPen(QPen(labio.darker(230), std::max(1.0, 0.05 * r), Qt::SolidLine, Qt::RoundCap));
  // The line between the lips is drawn only when the mouth is closed.
  if (abierta <= 0) q.drawPath(curvaPor(linea(0)));
  q.restore();
}

// b is the base of the nose and h its height; every stroke is placed in units of h from b.
void pintarNariz(QPainter& q, QPointF b, double h, QColor sombra) {
  q.save();
  q.setBrush(Qt::NoBrush);
  QColor s = sombra;
  s.setAlpha(150);
  // The bridge's shadow on the side away from the light.
  q.setPen(QPen(s, std::max(1.0, 0.05 * h), Qt::SolidLine, Qt::RoundCap));
  q.drawPath(curvaPor({b + QPointF(0.1 * h, -0.95 * h), b + QPointF(0.13 * h, -0.55 * h),
                       b + QPointF(0.16 * h, -0.25 * h)}));
  // The wings and the base.
  QColor ala = sombra;
  ala.setAlpha(170);
  q.setPen(QPen(ala, std::max(1.0, 0.035 * h), Qt::SolidLine, Qt::RoundCap));
  // Each loop runs once per side, with `lado` mirroring x.
  for (int lado : {-1, 1})
    q.drawPath(
        curvaPor({b + QPointF(lado * 0.14 * h, -0.26 * h), b + QPointF(lado * 0.25 * h, -0.12 * h),
                  b + QPointF(lado * 0.2 * h, -0.01 * h), b + QPointF(lado * 0.1 * h, 0.0 * h)}));
  q.setPen(Qt::NoPen);
  q.setBrush(sombra.darker(140));
  // The nostrils are flat dark ellipses just above the base.
  for (int lado : {-1, 1})
    q.drawEllipse(b + QPointF(lado * 0.09 * h, -0.03 * h), 0.05 * h, 0.025 * h);
  q.restore();
}

QPainterPath oreja(QPointF c, double h, bool izquierda) {
  // s mirrors x for the left ear, so each ear reaches outwards from its side; points are in units
  // of h around c.
  const double s = izquierda ? -1 : 1;
  QPolygonF v;
  const QPointF u[] = {{-0.15, -0.45}, {0.12, -0.52}, {0.3, -0.3}, {0.26, 0.05},
                       {0.14, 0.32},   {0.02, 0.5},   {-0.15, 0.4}};
  for (const QPointF& q : u) v << c + QPointF(s * q.x() * h, q.y() * h);
  return curvaPor(v, true);
}

void pintarPelo(QPainter& q, const QPainterPath& masa, QColor color, int mechones,
                unsigned semilla) {
  const QRectF b = masa.boundingRect();
  q.save();
  q.setPen(Qt::NoPen);
  // The gradient spans the mass's bounding box, light at the top and dark at the bottom.
  QLinearGradient g(b.topLeft(), b.bottomLeft());
  g.setColorAt(0, color.lighter(125));
  g.setColorAt(0.5, color);
  g.setColorAt(1, color.darker(140));
  q.setBrush(g);
  q.drawPath(masa);
  q.setClipPath(masa, Qt::IntersectClip);
  // Seeded from `semilla`, so the same call draws the same strands.
  Azar a(semilla);
  q.setBrush(Qt::NoBrush);
  // Strands fanning out from the crown and falling.
  const QPointF corona(b.center().x(), b.top());
  for (int i = 0; i < mechones; ++i) {
    // Strands are spaced evenly across the width: with 50 strands, the first sits at t 0.01. d
    // runs from -1 at the left edge to 1 at the right, and sets how far each control point leans
    // off the strand's column.
    const double t = (i + 0.5) / mechones;
    const double x = b.left() + t * b.width();
    const double d = (x - corona.x()) / (b.width() / 2);
    // Every third strand is lighter and the rest darker, all at partial opacity.
    QColor c = (i % 3 == 0) ? color.lighter(150) : color.darker(150);
    c.setAlpha(110);
    q.setPen(QPen(c, std::max(0.8, b.width() / 260.0)));
    // A random sway of up to a tenth of the width either way, applied in different amounts to the
    // lower points.
    const double w = a.entre(-10, 10) / 100.0 * b.width();
    q.drawPath(curvaPor({corona + QPointF(d * 0.1 * b.width(), 0),
                         QPointF(x - d * 0.15 * b.width() + w * 0.3, b.top() + 0.3 * b.height()),
                         QPointF(x + d * 0.05 * b.width() - w * 0.2, b.top() + 0.65 * b.height()),
                         QPointF(x + w * 0.4, b.bottom())}));
  }
  q.restore();
}

QPainterPath ovaloCara(const QRectF& k) {
  // Twelve points as fractions of the box, with the top of the head at (0.5, 0) and the chin at
  // (0.5, 1), closed into a smooth oval.
  const QPointF u[] = {{0.5, 0.0},  {0.85, 0.07}, {0.97, 0.3}, {0.97, 0.52},
                       {0.9, 0.72}, {0.74, 0.9},  {0.5, 1.0},  {0.26, 0.9},
                       {0.1, 0.72}, {0.03, 0.52}, {0.03, 0.3}, {0.15, 0.07}};
  QPolygonF v;
  for (const QPointF& q : u)
    v << QPointF(k.left() + q.x() * k.width(), k.top() + q.y() * k.height());
  return curvaPor(v, true);
}

void pintarCaraFrontal(QPainter& q, const QRectF& k, const Rasgos& r) {
  // P maps fractions of the face box to the page, so every feature scales with k.
  auto P = [&](double x, double y) {
    return QPointF(k.left() + x * k.width(), k.top() + y * k.height());
  };
  const double w = k.width(), h = k.height();
  const QColor sombra = r.piel.darker(135);
  q.save();
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  // Paint order sets what covers what: long hair behind the head, then neck, ears, face, cheeks,
  // top hair, brows, eyes, nose and mouth.
  if (!r.calvo && r.melena) {
    QPolygonF v;
    for (const QPointF& u :
         {QPointF(0.5, -0.07), QPointF(0.9, 0.0), QPointF(1.08, 0.25), QPointF(1.1, 0.6),
          QPointF(1.16, 0.95), QPointF(1.1, 1.12), QPointF(1.0, 1.05), QPointF(0.92, 1.13),
          QPointF(0.8, 1.0), QPointF(0.5, 0.9), QPointF(0.2, 1.0), QPointF(0.08, 1.13),
          QPointF(0.0, 1.05), QPointF(-0.1, 1.12), QPointF(-0.16, 0.95), QPointF(-0.1, 0.6),
          QPointF(-0.08, 0.25), QPointF(0.1, 0.0)})
      v << P(u.x(), u.y());
    // Fixed seeds keep the hair identical on every painting.
    pintarPelo(q, curvaPor(v, true), r.pelo.darker(115), 50, 3);
  }
  // The neck, in shadow under the jaw.
  QLinearGradient cuello(P(0, 0.85), P(0, 1.1));
  cuello.setColorAt(0, sombra);
  cuello.setColorAt(1, r.piel.darker(110));
  q.setBrush(cuello);
  q.drawPath(
      curvaPor({P(0.33, 0.8), P(0.34, 1.0), P(0.3, 1.18), P(0.7, 1.18), P(0.66, 1.0), P(0.67, 0.8)},
               true, 0.3));
  if (r.orejas)
    for (bool izq : {true, false}) {
      // The ear straddles the edge of the oval, and a smaller, slightly shifted copy of its
      // outline is stroked as the inner fold.
      const QPainterPath o = oreja(P(izq ? 0.04 : 0.96, 0.54), 0.2 * h, izq);
      q.setBrush(r.piel.darker(108));
      q.drawPath(o);
      q.setBrush(Qt::NoBrush);
      q.setPen(QPen(sombra, std::max(1.0, 0.012 * w)));
      q.drawPath(oreja(P(izq ? 0.035 : 0.965, 0.545), 0.12 * h, izq));
      q.setPen(Qt::NoPen);
    }
  // The face, lit from the upper left.
  const QPainterPath ovalo = ovaloCara(k);
  // The light's centre is up and left of the middle, and the oval darkens to sombra 0.62 h away
  // from it.
  QRadialGradient luz(P(0.42, 0.42), 0.62 * h);
  luz.setColorAt(0, r.piel.lighter(106));
  luz.setColorAt(0.65, r.piel);
  luz.setColorAt(1, sombra);
  q.setBrush(luz);
  q.drawPath(ovalo);
  for (double x : {0.26, 0.74}) {  // cheeks
    QRadialGradient g(P(x, 0.66), 0.12 * w);
    g.setColorAt(0, QColor(225, 120, 110, 70));
    g.setColorAt(1, QColor(225, 120, 110, 0));
    q.setBrush(g);
    q.drawEllipse(P(x, 0.66), 0.12 * w, 0.12 * w);
  }
  // The top hair is painted after the face, so it covers the forehead.
  if (!r.calvo) {
    QPolygonF v;
    for (const QPointF& u :
         {QPointF(-0.02, 0.46), QPointF(-0.02, 0.2), QPointF(0.2, -0.03), QPointF(0.5, -0.06),
          QPointF(0.8, -0.03), QPointF(1.02, 0.2), QPointF(1.02, 0.46), QPointF(0.93, 0.4),
          QPointF(0.86, 0.22), QPointF(0.64, 0.16), QPointF(0.44, 0.21), QPointF(0.24, 0.17),
          QPointF(0.1, 0.26), QPointF(0.06, 0.4)})
      v << P(u.x(), u.y());
    pintarPelo(q, curvaPor(v, true), r.pelo, 60, 5);
  }
  // Brows stay; eyes and mouth may be turned over in place.
  q.setBrush(r.pelo.darker(120));
  q.drawPath(ceja(P(0.3, 0.425), 0.27 * w, true));
  q.drawPath(ceja(P(0.7, 0.425), 0.27 * w, false));
  // With rasgosDelReves the feature is turned 180 degrees about its own centre, so it sits in
  // place upside down. Brows and nose never go through it.
  auto enSuSitio = [&](QPointF c, auto pintar) {
    q.save();
    if (r.rasgosDelReves) {
      q.translate(c);
      q.rotate(180);
      q.translate(-c);
    }
    pintar();
    q.restore();
  };
  for (bool izq : {true, false}) {
    const QPointF c = P(izq ? 0.3 : 0.7, 0.5);
    // Each eye copies the shared Ojo and sets only its side.
    Ojo o = r.ojo;
    o.izquierdo = izq;
    enSuSitio(c, [&] { pintarOjo(q, c, 0.21 * w, o); });
  }
  pintarNariz(q, P(0.5, 0.69), 0.2 * h, sombra);
  enSuSitio(P(0.5, 0.8), [&] { pintarBoca(q, P(0.5, 0.8), 0.36 * w, r.gesto, r.labio, r.boca); });
  q.restore();
}

}  // namespace quim::libro
