// Figures of the fourth section with a frame of their own: the impossible pentagon of page 44
// and the glances over an impossible triangle of page 73.
#include <QPainter>
#include <QPainterPath>

#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"
#include "vigas.h"

namespace quim::libro {

namespace {

// Lit top, mid side, dark side.
const std::vector<QColor> kTonos = {QColor(250, 214, 120), QColor(204, 51, 0), QColor(51, 51, 153)};

// Five beams round a pentagon in banded tones, and a hexagon beside it, painted. The page's own
// frame is narrower for its height than a standard slide's.
void pentagono44(Diapositiva& d) {
  const double paso = pasoY(5219, 4023);
  const auto v =
      encajadas(vigasImposibles({.lados = 5, .ancho = 30}), QRectF(300, 1600, 3100, 2450), paso);
  dibujarVigas(d, enBandas(v, 7), kTonos, {PS_SOLID, 18, {40, 25, 20}}, aristasDe(v), 16);
  const Caja caja = C(3650, 2000, 1600, 1900);
  const QSize s(300, 300);
  QImage h = lienzo(s.width(), s.height());
  QPainter q(&h);
  q.setRenderHint(QPainter::Antialiasing);
  const std::vector<QBrush> tonos = {kTonos[0], kTonos[1], kTonos[2]};
  pintarVigas(
      q, encajadas(vigasImposibles({.lados = 6, .ancho = 26, .giro = 0}), QRectF(8, 8, 284, 284)),
      tonos, QPen(QColor(40, 25, 20), 2.5));
  q.end();
  d.mapaDeBits(h, cajaProporcionada(s, caja, paso), 24);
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
