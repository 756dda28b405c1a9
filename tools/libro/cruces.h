// Over and under: one bar or edge passing in front of another where they cross, shown by a halo
// of paper colour round the one in front that opens a gap in the one behind. An impossible figure
// needs this locally, against the order it is painted in, so the piece in front can be painted
// again over everything, but only inside the zone of one crossing.
//
// The same calls serve line drawings (a piece with a pen and no brush) and shaded beams (a piece
// with a brush and an outline); for figures written as vector records, `trozoDelante` gives the
// part of the piece in front that is to be drawn last, as polygons.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPolygonF>
#include <initializer_list>
#include <vector>

namespace quim::libro {

// One piece of a drawing: a shape filled with a brush, outlined with a pen; over the outline,
// narrower pens along the same path make a line into a band with dark edges and a light core.
struct Pieza {
  QPainterPath forma;
  QBrush relleno = Qt::NoBrush;
  QPen borde = QPen(Qt::NoPen);
  std::vector<QPen> encima = {};
};

// A straight or broken edge drawn with a pen.
inline Pieza arista(std::initializer_list<QPointF> puntos, const QPen& pluma) {
  Pieza p;
  p.forma.addPolygon(QPolygonF(puntos));
  p.borde = pluma;
  return p;
}

// A closed face, filled and outlined.
inline Pieza cara(const QPolygonF& puntos, const QBrush& relleno, const QPen& borde) {
  Pieza p;
  p.forma.addPolygon(puntos);
  p.forma.closeSubpath();
  p.relleno = relleno;
  p.borde = borde;
  return p;
}

// A square beam seen side on from `a` to `b`, `ancho` wide: a band with flat ends.
inline QPainterPath banda(QPointF a, QPointF b, double ancho) {
  QPainterPath p;
  p.moveTo(a);
  p.lineTo(b);
  QPainterPathStroker s;
  s.setWidth(ancho);
  s.setCapStyle(Qt::FlatCap);
  return s.createStroke(p).simplified();
}

inline void dibujar(QPainter& q, const Pieza& p) {
  q.save();
  q.setBrush(p.relleno);
  q.setPen(p.borde);
  q.drawPath(p.forma);
  q.setBrush(Qt::NoBrush);
  for (const QPen& pluma : p.encima) {
    q.setPen(pluma);
    q.drawPath(p.forma);
  }
  q.restore();
}

// The piece with a halo of paper round it, over whatever is already painted.
// The halo is the piece painted in paper first with its outline widened by `holgura` on each
// side, which needs no boolean operations on paths (slow on long curves).
inline void conHalo(QPainter& q, const Pieza& p, double holgura, const QBrush& papel) {
  if (holgura > 0) {
    q.save();
    const double pluma = p.borde.style() == Qt::NoPen ? 0 : p.borde.widthF();
    q.setPen(QPen(papel, pluma + 2 * holgura, Qt::SolidLine,
                  p.relleno.style() == Qt::NoBrush ? p.borde.capStyle() : Qt::SquareCap,
                  Qt::MiterJoin));
    q.setBrush(p.relleno.style() == Qt::NoBrush ? QBrush(Qt::NoBrush) : papel);
    q.drawPath(p.forma);
    q.restore();
  }
  dibujar(q, p);
}

// The crossing: inside `zona` the piece in front is painted again with its halo, so that there
// it passes over the other, whatever was painted last.
inline void porDelanteEn(QPainter& q, const Pieza& delante, const QPainterPath& zona,
                         double holgura, const QBrush& papel) {
  q.save();
  q.setClipPath(zona, Qt::IntersectClip);
  conHalo(q, delante, holgura, papel);
  q.restore();
}

// A round zone about a crossing point.
inline QPainterPath zonaCircular(QPointF centro, double radio) {
  QPainterPath z;
  z.addEllipse(centro, radio, radio);
  return z;
}

// For vector records: the part of a filled piece in front that lies inside the crossing's
// zone, as closed polygons to draw after everything else.
inline QList<QPolygonF> trozoDelante(const QPainterPath& delante, const QPainterPath& zona) {
  return delante.intersected(zona).simplified().toFillPolygons();
}

// For vector records: the piece behind with a gap cut round the piece in front, as polygons.
inline QList<QPolygonF> conHueco(const QPainterPath& detras, const QPainterPath& delante,
                                 double holgura) {
  QPainterPathStroker s;
  s.setWidth(2 * holgura);
  s.setJoinStyle(Qt::MiterJoin);
  const QPainterPath hueco = s.createStroke(delante).united(delante);
  return detras.subtracted(hueco).simplified().toFillPolygons();
}

}  // namespace quim::libro
