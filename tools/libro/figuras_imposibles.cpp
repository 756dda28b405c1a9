// Figures of the fourth section with a frame of their own: the impossible pentagon of page 44
// and the glances over an impossible triangle of page 73.
#include <QPainter>
#include <QPainterPath>

#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"
#include "tribar.h"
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
      encajadas(vigasImposibles({.lados = 5, .ancho = 28}), QRectF(300, 1600, 3100, 2330), paso);
  dibujarVigas(d, enBandas(v, 12), kTonos, {PS_SOLID, 18, {40, 25, 20}}, aristasDe(v), 16);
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
// right by itself. Painted to the shape its box has on this page's own frame.
void vistazos73(Diapositiva& d) {
  const Caja caja = C(400, 1720, 4800, 2200);
  const QSize s = tamanoParaCaja(caja, 1000, pasoY(5158, 3764));
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QRectF sitio(s.width() * 0.45, 66, s.width() * 0.46, s.height() - 132);
  const Tribarra base = tribarra(5);
  const QTransform m = base.encaje(sitio);
  // The eye.
  const double ex = s.width() * 0.13, ey = s.height() * 0.5, er = s.width() * 0.1;
  QPainterPath ojo;
  ojo.moveTo(ex - er, ey);
  ojo.quadTo(ex, ey - er * 1.1, ex + er, ey);
  ojo.quadTo(ex, ey + er * 1.1, ex - er, ey);
  q.setBrush(QColor(250, 250, 250));
  q.setPen(QPen(QColor(40, 40, 40), 6));
  q.drawPath(ojo);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(60, 110, 170));
  q.drawEllipse(QPointF(ex + er * 0.25, ey), er * 0.42, er * 0.42);
  q.setBrush(Qt::black);
  q.drawEllipse(QPointF(ex + er * 0.33, ey), er * 0.18, er * 0.18);
  // Three glances to the three corners, passing behind the near bars; each corner circled.
  const double r = 58;
  q.setPen(QPen(QColor(230, 120, 0), 5, Qt::DashLine, Qt::RoundCap));
  for (const QPointF& e : esquinasTribarra(5)) {
    const QPointF esquina = m.map(e), desde(ex + er * 0.75, ey);
    const QLineF mirada(desde, esquina);
    q.drawLine(QLineF(desde, mirada.pointAt(1 - r / mirada.length())));
  }
  const QColor tonos[3] = {QColor(232, 232, 232), QColor(204, 51, 0), QColor(0, 128, 0)};
  pintarTribarra(q, base.transformada(m), tonos, QPen(QColor(40, 40, 40), 3));
  q.setBrush(Qt::NoBrush);
  q.setPen(QPen(QColor(230, 120, 0), 5));
  for (const QPointF& e : esquinasTribarra(5)) q.drawEllipse(m.map(e), r, r);
  q.end();
  d.mapaDeBits(img, caja, 24);
}

}  // namespace

std::vector<Figura> figurasImposibles() {
  return {{44, pentagono44}, {73, vistazos73}};
}

}  // namespace quim::libro
