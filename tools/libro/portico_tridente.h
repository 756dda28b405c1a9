// The trident as a portico: six upright lines that are, at the top, the edges of three round
// columns under a lintel and, at the bottom, the edges of two square gaps in a green base. In
// the middle the lines run plain, so the eye cannot catch where one reading turns into the
// other.
#pragma once

#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <array>

namespace quim::libro {

// The six lines across a box: three columns a gap apart, with a margin of base on each side.
inline std::array<double, 6> lineasPortico(const QRectF& r) {
  const double m = r.width() * 0.08, ancho = (r.width() - 2 * m) / 5;
  std::array<double, 6> x{};
  for (int i = 0; i < 6; ++i) x[i] = r.left() + m + i * ancho;
  return x;
}

// Painted antialiased into r: lintel, columns, plain middle, base with its two gaps.
inline void porticoTridente(QPainter& q, const QRectF& r, QColor papel, double grosor = 2) {
  const std::array<double, 6> x = lineasPortico(r);
  const double H = r.height(), ancho = x[1] - x[0];
  const double dintel = r.top() + H * 0.12, finColumnas = r.top() + H * 0.5,
               base = r.top() + H * 0.66, suelo = r.bottom();
  const double fondo = ancho * 0.35;  // how far the top faces show, up and to the right
  const QPen pluma(QColor(40, 40, 40), grosor, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  q.save();
  q.setRenderHint(QPainter::Antialiasing);
  // The lintel: its top face and its front.
  q.setPen(pluma);
  q.setBrush(QColor(236, 232, 222));
  q.drawPolygon(
      QPolygonF({QPointF(r.left(), r.top() + fondo * 0.6), QPointF(r.left() + fondo, r.top()),
                 QPointF(r.right(), r.top()), QPointF(r.right() - fondo, r.top() + fondo * 0.6)}));
  q.setBrush(QColor(205, 200, 188));
  q.drawRect(QRectF(QPointF(r.left(), r.top() + fondo * 0.6), QPointF(r.right() - fondo, dintel)));
  // Three round columns, shaded as cylinders, fading to paper where the lines run plain.
  for (int i = 0; i < 3; ++i) {
    const double a = x[2 * i], b = x[2 * i + 1];
    QLinearGradient g(a, 0, b, 0);
    g.setColorAt(0, QColor(150, 145, 135));
    g.setColorAt(0.35, QColor(250, 248, 242));
    g.setColorAt(1, QColor(120, 115, 105));
    q.fillRect(QRectF(QPointF(a, dintel), QPointF(b, finColumnas)), g);
    QLinearGradient v(0, finColumnas - H * 0.12, 0, finColumnas);
    QColor transparente = papel;
    transparente.setAlpha(0);
    v.setColorAt(0, transparente);
    v.setColorAt(1, papel);
    q.fillRect(QRectF(QPointF(a, finColumnas - H * 0.12), QPointF(b, finColumnas)), v);
  }
  // The base: green front with two square gaps, each showing its back in shade and its inner
  // side wall; the gaps are open at the top, where they become the columns' lines.
  const QColor verde(50, 140, 70), verdeClaro(110, 185, 120);
  q.setPen(Qt::NoPen);
  QLinearGradient sube(0, base - H * 0.08, 0, base);
  QColor transparente = papel;
  transparente.setAlpha(0);
  sube.setColorAt(0, transparente);
  sube.setColorAt(1, papel);
  auto frente = [&](double a, double b) {
    q.setBrush(verde);
    q.drawRect(QRectF(QPointF(a, base), QPointF(b, suelo)));
  };
  frente(r.left(), x[0]);
  frente(x[2], x[3]);
  frente(x[5], r.right() - fondo);
  for (int k = 0; k < 2; ++k) {
    const double a = x[3 * k], m = x[3 * k + 1], b = x[3 * k + 2];
    q.setBrush(papel.darker(112));
    q.drawRect(QRectF(QPointF(a, base), QPointF(m, suelo)));  // through the gap, the air
    q.setBrush(QColor(40, 110, 55));
    q.drawPolygon(QPolygonF({QPointF(m, base), QPointF(b, base), QPointF(b, suelo),
                             QPointF(m, suelo - fondo * 0.3)}));  // its inner side wall
  }
  for (auto [a, b] : {std::pair{r.left(), x[0]}, std::pair{x[5], r.right() - fondo}}) {
    q.setBrush(verdeClaro);  // the base's top face beside the lines
    q.drawPolygon(QPolygonF({QPointF(a, base), QPointF(a + fondo, base - fondo * 0.6),
                             QPointF(b + fondo, base - fondo * 0.6), QPointF(b, base)}));
  }
  q.setBrush(QColor(30, 100, 50));  // the base's right side
  q.drawPolygon(
      QPolygonF({QPointF(r.right() - fondo, base), QPointF(r.right(), base - fondo * 0.6),
                 QPointF(r.right(), suelo - fondo * 0.6), QPointF(r.right() - fondo, suelo)}));
  // The plain middle, fading in over the base's top.
  q.fillRect(QRectF(QPointF(x[0], base - H * 0.08), QPointF(x[5], base)), sube);
  // The six lines, top to bottom, and the base's outline.
  q.setPen(pluma);
  q.setBrush(Qt::NoBrush);
  for (double xi : x) q.drawLine(QPointF(xi, dintel), QPointF(xi, suelo));
  q.drawPolyline(QPolygonF({QPointF(x[0], base), QPointF(r.left(), base), QPointF(r.left(), suelo),
                            QPointF(r.right() - fondo, suelo), QPointF(r.right() - fondo, base),
                            QPointF(x[5], base)}));
  q.drawPolyline(
      QPolygonF({QPointF(r.right() - fondo, base), QPointF(r.right(), base - fondo * 0.6),
                 QPointF(r.right(), suelo - fondo * 0.6), QPointF(r.right() - fondo, suelo)}));
  q.drawLine(QPointF(r.left(), base), QPointF(r.left() + fondo, base - fondo * 0.6));
  q.drawLine(QPointF(r.left() + fondo, base - fondo * 0.6),
             QPointF(x[0] + fondo, base - fondo * 0.6));
  q.drawLine(QPointF(x[5] + fondo, base - fondo * 0.6), QPointF(r.right(), base - fondo * 0.6));
  q.restore();
}

}  // namespace quim::libro
