// Faces for the figures painted by code: smooth curves through a few points, a profile facing
// left (forehead, brow, nose, lips, chin), eyes with lids and pupils, brows, lips, ears, noses,
// hair masses, and frontal faces built from the same parts. Everything is a QPainterPath or is
// painted anti-aliased on a QPainter the caller has set up; the vector figures take the same
// curves as points, flattened finely.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <vector>

#include "tipos.h"

namespace quim::libro {

// A smooth curve through the points (Catmull-Rom turned into cubic pieces). `tension` 0 gives
// straight pieces, 1 full roundness; a closed curve joins the last point to the first.
QPainterPath curvaPor(const QPolygonF& puntos, bool cerrada = false, double tension = 1);

// The path as polygons whose straight pieces stray at most about `tolerancia` from the curve
// (in the path's own units), one polygon per subpath.
std::vector<QPolygonF> aplanar(const QPainterPath& camino, double tolerancia);
// The same as slide points, for the vector figures.
std::vector<Punto> puntosDe(const QPolygonF& p);

// Proportions of a profile, as fractions of the height from hairline to chin.
struct Perfil {
  double frente = 0.04;    // how far the forehead bulges
  double ceja = 0.02;      // how far the brow ridge stands out of the bridge of the nose
  double nariz = 0.17;     // how far the tip of the nose stands out of the brow
  double caidaNariz = 0;   // the tip lower (positive) or turned up (negative)
  double labios = 0.07;    // how far the lips stand out of the base of the nose
  double barbilla = 0.05;  // how far the chin stands out of the fold under the lips
  double cuello = 0.3;     // how far the throat goes on below the chin
};

// The profile line of a head looking left: from the hairline at `arriba` down the forehead,
// brow, nose, lips and chin to the throat, `alto` from hairline to chin. An open path.
QPainterPath lineaDePerfil(QPointF arriba, double alto, const Perfil& p = {});
// The points the profile line passes through, in the same frame, to join other curves to it.
QPolygonF puntosDePerfil(QPointF arriba, double alto, const Perfil& p = {});
// A whole head looking left: the profile line closed round the skull and down the nape.
QPainterPath cabezaDePerfil(QPointF arriba, double alto, const Perfil& p = {});

// An eye seen from the front, `ancho` from corner to corner, centred on c. The viewer's left
// eye (`izquierdo`) has its inner corner, by the nose, on the right; `mirada` moves the iris
// (-1..1, towards the viewer's right); `abierto` scales the opening.
struct Ojo {
  bool izquierdo = false;
  double mirada = 0;
  double abierto = 1;
  QColor iris = QColor(90, 110, 70);
  QColor linea = QColor(40, 28, 22);
};
void pintarOjo(QPainter& q, QPointF c, double ancho, const Ojo& o = {});
// The almond of the eye alone, to fill or clip with.
QPainterPath almendra(QPointF c, double ancho, bool izquierdo, double abierto = 1);

// A brow over an eye, thick by the nose and thin at the temple; `arco` lifts its middle.
QPainterPath ceja(QPointF c, double ancho, bool izquierda, double arco = 0.18,
                  double grosor = 0.16);

// Lips `ancho` wide centred on the mouth line at c; `gesto` from -1 (sad) to 1 (smile);
// `abierta` parts the lips (as a fraction of the half-width) to show the upper teeth.
void pintarBoca(QPainter& q, QPointF c, double ancho, double gesto = 0.3,
                QColor labio = QColor(190, 90, 90), double abierta = 0);

// A nose seen from the front: the shadow down one side of the bridge, the wings and nostrils,
// `alto` from between the eyes to the base, c at its base.
void pintarNariz(QPainter& q, QPointF base, double alto, QColor sombra);

// An ear seen from the front, `alto` tall, on the right side of the head unless `izquierda`.
QPainterPath oreja(QPointF c, double alto, bool izquierda);

// A hair mass: the shape filled with a lit-from-above gradient and strands that follow it.
void pintarPelo(QPainter& q, const QPainterPath& masa, QColor color, int mechones = 40,
                unsigned semilla = 7);

// A frontal face in the box from the top of the skull to the chin.
struct Rasgos {
  QColor piel = QColor(238, 200, 172);
  QColor pelo = QColor(100, 62, 34);
  QColor labio = QColor(196, 92, 92);
  Ojo ojo = {};
  double gesto = 0.35;
  double boca = 0;              // how far the lips part
  bool melena = true;           // long hair falling past the cheeks
  bool calvo = false;           // no hair at all
  bool orejas = true;           // ears showing
  bool rasgosDelReves = false;  // eyes and mouth turned over in place
};
void pintarCaraFrontal(QPainter& q, const QRectF& caja, const Rasgos& r = {});
// The outline of the face alone (jaw, cheeks, temples), in the same box.
QPainterPath ovaloCara(const QRectF& caja);

}  // namespace quim::libro
