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

namespace quim::libro {

// One piece of a drawing: a shape filled with a brush, outlined with a pen.
struct Pieza {
  QPainterPath forma;
  QBrush relleno = Qt::NoBrush;
  QPen borde = QPen(Qt::NoPen);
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

// The halo round a piece: its outline (or its line, for an edge) widened by `holgura` on each
// side, with its inside.
inline QPainterPath halo(const Pieza& p, double holgura) {
  QPainterPathStroker s;
  const double pluma = p.borde.style() == Qt::NoPen ? 0 : p.borde.widthF();
  s.setWidth(pluma + 2 * holgura);
  s.setCapStyle(p.relleno.style() == Qt::NoBrush ? p.borde.capStyle() : Qt::SquareCap);
  s.setJoinStyle(Qt::MiterJoin);
  QPainterPath h = s.createStroke(p.forma);
  if (p.relleno.style() != Qt::NoBrush) h = h.united(p.forma);
  return h.simplified();
}

inline void dibujar(QPainter& q, const Pieza& p) {
  q.save();
  q.setBrush(p.relleno);
  q.setPen(p.borde);
  q.drawPath(p.forma);
  q.restore();
}

// The piece with a halo of paper round it, over whatever is already painted.
inline void conHalo(QPainter& q, const Pieza& p, double holgura, const QBrush& papel) {
  if (holgura > 0) q.fillPath(halo(p, holgura), papel);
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
