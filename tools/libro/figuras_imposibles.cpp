// Figures of the fourth section with a frame of their own: the impossible pentagon of page 44
// and the glances over an impossible triangle of page 73.
#include <QPainter>
#include <QPainterPath>

#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"

namespace quim::libro {

namespace {

const std::vector<QColor> kTonos = {QColor(204, 51, 0), QColor(51, 153, 51), QColor(51, 51, 204)};

void pentagono44(Diapositiva& d) {
  d.pluma(plumaNula);
  for (const Faceta& f : barrasImposibles(5, QPointF(1900, 2800), 1000, 270, kTonos)) {
    std::vector<Punto> v;
    for (const QPointF& q : f.puntos)
      v.push_back(redondo(q.x(), 2800 + (q.y() - 2800) * 0.94));  // round in the box
    d.pincel(
        {BS_SOLID, {uint8_t(f.color.red()), uint8_t(f.color.green()), uint8_t(f.color.blue())}});
    d.poligono(v);
  }
  // A small impossible hexagon, painted.
  QImage h(300, 280, QImage::Format_RGB32);
  h.fill(Qt::white);
  QPainter q(&h);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  for (const Faceta& f : barrasImposibles(6, QPointF(150, 140), 118, 34, kTonos)) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  q.end();
  d.mapaDeBits(h, C(3800, 2200, 1400, 1400), 24);
}

// An eye looking at an impossible triangle: three glances, each landing on a corner that is
// right by itself.
QImage vistazos() {
  QImage img(560, 360, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  const QPointF c(380, 190);
  const QColor tonos[3] = {QColor(230, 230, 230), QColor(204, 51, 0), QColor(0, 128, 0)};
  const std::vector<Faceta> tri = triangoloPenrose(c + QPointF(0, -150), 36, 5, tonos);
  q.setRenderHint(QPainter::Antialiasing, false);  // faces of neighbouring cubes join seamlessly
  for (const Faceta& f : tri) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  q.setRenderHint(QPainter::Antialiasing);
  // The eye.
  QPainterPath ojo;
  ojo.moveTo(30, 190);
  ojo.quadTo(85, 130, 140, 190);
  ojo.quadTo(85, 250, 30, 190);
  q.setBrush(QColor(250, 250, 250));
  q.setPen(QPen(QColor(40, 40, 40), 4));
  q.drawPath(ojo);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(60, 110, 170));
  q.drawEllipse(QPointF(100, 190), 24, 24);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(106, 190), 10, 10);
  // Three glances to the three corners, each circled.
  for (const QPointF& esquina : esquinasPenrose(c + QPointF(0, -150), 36, 5)) {
    q.setPen(QPen(QColor(230, 120, 0), 3, Qt::DashLine));
    q.drawLine(QPointF(124, 190), esquina);
    q.setBrush(Qt::NoBrush);
    q.drawEllipse(esquina, 40, 40);
  }
  return img;
}

void vistazos73(Diapositiva& d) {
  d.mapaDeBits(vistazos(), C(600, 1750, 4400, 2100), 24);
}

}  // namespace

std::vector<Figura> figurasImposibles() {
  return {{44, pentagono44}, {73, vistazos73}};
}

}  // namespace quim::libro
