// Figures of the sixth section: the introduction of page 90, "oso" with a bear cub and the
// dashed arrow of the half turn round them.
#include <QPainter>
#include <QPainterPath>

#include "casa.h"
#include "figuras.h"
#include "geometria.h"

namespace quim::libro {

namespace {

// "oso" in letters that read the same turned round, and a bear cub sitting under them.
QImage oso() {
  QImage img(360, 300, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(Qt::NoPen);
  // The word: round o's and a symmetric s, drawn as shapes so that they turn exactly.
  const QColor tinta(30, 30, 120);
  auto o = [&](double cx) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, 70), 44, 44);
    p.addEllipse(QPointF(cx, 70), 24, 26);
    q.setBrush(tinta);
    q.drawPath(p);
  };
  o(70);
  o(290);
  QPainterPath s;  // an s turned half round is itself: two arcs about the centre
  s.setFillRule(Qt::WindingFill);
  const QPointF c(180, 70);
  // The upper bowl from its open end round over the top to the middle; the lower bowl is the
  // same stroke turned half round about the letter's centre.
  for (int lado : {-1, 1}) {
    const QPointF m = c + QPointF(0, lado * 21);
    const QRectF caja(m.x() - 34, m.y() - 21, 68, 42);
    QPainterPath arco;
    const double inicio = lado < 0 ? 30 : 210;
    arco.arcMoveTo(caja, inicio);
    arco.arcTo(caja, inicio, 240);
    QPainterPathStroker st;
    st.setWidth(18);
    st.setCapStyle(Qt::FlatCap);
    s.addPath(st.createStroke(arco));
  }
  q.drawPath(s);
  // The cub: body, head, ears, muzzle, eyes.
  const QColor pardo(150, 90, 40), claro(210, 160, 100), negro(20, 20, 20);
  q.setBrush(pardo);
  q.drawEllipse(QPointF(180, 235), 70, 58);
  q.drawEllipse(QPointF(180, 160), 46, 40);
  q.drawEllipse(QPointF(144, 126), 16, 16);
  q.drawEllipse(QPointF(216, 126), 16, 16);
  q.setBrush(claro);
  q.drawEllipse(QPointF(180, 176), 20, 15);
  q.drawEllipse(QPointF(180, 244), 38, 36);
  q.setBrush(negro);
  q.drawEllipse(QPointF(164, 152), 5, 5);
  q.drawEllipse(QPointF(196, 152), 5, 5);
  q.drawEllipse(QPointF(180, 170), 7, 5);
  return img;
}

void pagina90(Diapositiva& d) {
  d.mascara(oso(), C(2200, 1880, 1300, 1160), 8);
  // A dashed arrow over the top, from left to right: the half turn.
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::azulPizarra});
  const double cx = 2850, cy = 2450, r = 860, g = 64;
  const int guiones = 17;
  const double a0 = kPi * 1.05, a1 = kPi * 1.9, paso = (a1 - a0) / guiones;
  for (int i = 0; i < guiones; ++i) {
    const double b0 = a0 + i * paso, b1 = b0 + paso * 0.6;
    std::vector<Punto> v = arco(cx, cy, r + g / 2, (r + g / 2) * 0.937, b0, b1, 4);
    const std::vector<Punto> dentro = arco(cx, cy, r - g / 2, (r - g / 2) * 0.937, b1, b0, 4);
    v.insert(v.end(), dentro.begin(), dentro.end());
    d.poligono(v, true);
  }
  const double b = a1 + paso * 0.1;
  const Punto base = redondo(cx + r * std::cos(b), cy + 0.937 * r * std::sin(b));
  const Punto fuera =
      redondo(cx + (r + 2.2 * g) * std::cos(b), cy + 0.937 * (r + 2.2 * g) * std::sin(b));
  const Punto dentro =
      redondo(cx + (r - 2.2 * g) * std::cos(b), cy + 0.937 * (r - 2.2 * g) * std::sin(b));
  const double t = b + 0.2;
  const Punto punta = redondo(cx + r * std::cos(t), cy + 0.937 * r * std::sin(t));
  (void)base;
  d.poligono({fuera, punta, dentro});
}

}  // namespace

std::vector<Figura> figurasAmbigramas() {
  return {{90, pagina90}};
}

}  // namespace quim::libro
