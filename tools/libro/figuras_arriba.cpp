// Figures of the third section: the lying Moon of page 38.
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "casa.h"
#include "figuras.h"
#include "geometria.h"

namespace quim::libro {

namespace {

// The lit part of a Moon of radius r: fraccion from -1 (new, waning side) to 1; positive lights
// the right half first (waxing, a "D"), negative the left (waning, a "C").
std::vector<Punto> luz(double cx, double cy, double r, double fase, bool derecha) {
  // The limb is a half circle; the terminator a half ellipse of semi-axis r * |cos|.
  const double t = r * std::cos(fase * kPi);  // > 0: crescent, < 0: gibbous
  std::vector<Punto> v = derecha ? arco(cx, cy, r, r, -kPi / 2, kPi / 2, 24)
                                 : arco(cx, cy, r, r, kPi / 2, 3 * kPi / 2, 24);
  const std::vector<Punto> term = derecha ? arco(cx, cy, -t, r, kPi / 2, 3 * kPi / 2, 24)
                                          : arco(cx, cy, t, r, 3 * kPi / 2, kPi / 2, 24);
  // A thin crescent's terminator comes close to the limb: the outline doubles back there.
  v.insert(v.end(), term.begin() + 1, term.end() - 1);
  return v;
}

// A "C" or a "D" drawn as a closed thin outline, to be stroked with a thick pen.
std::vector<Punto> letra(double x, double y, double alto, bool d) {
  const double r = alto / 2;
  if (!d) {
    // Out along the stroke and back a hair inside it, so that the outline reads as one stroke.
    std::vector<Punto> v = arco(x + r, y + r, r * 0.8, r, kPi * 0.28, kPi * 1.72, 20);
    const std::vector<Punto> vuelta =
        arco(x + r, y + r, r * 0.8 - 2, r - 2, kPi * 1.72, kPi * 0.28, 20);
    v.insert(v.end(), vuelta.begin(), vuelta.end());
    return v;
  }
  std::vector<Punto> v = arco(x + r * 0.2, y + r, r * 0.8, r, -kPi / 2, kPi / 2, 20);
  v.push_back(redondo(x + r * 0.2, y + alto));
  v.push_back(redondo(x + r * 0.2, y));
  return v;
}

void lunas(Diapositiva& d) {
  // Six phases in the space left of the Earth: the three waxing ones (lit right, a "D") above,
  // the three waning ones (a "C") below, each with its letter under it.
  const double r = 270;
  const struct {
    double fase;
    bool derecha;
  } fases[6] = {{0.25, true},  {0.5, true},  {0.78, true},
                {0.78, false}, {0.5, false}, {0.25, false}};
  auto centro = [](int i) { return QPointF(600 + (i % 3) * 860, i < 3 ? 1880 : 3140); };
  for (int i = 0; i < 6; ++i) {
    const QPointF c = centro(i);
    d.pluma({PS_SOLID, 6, {40, 40, 60}});
    d.pincel({BS_SOLID, {40, 40, 60}});
    d.poligono(arco(c.x(), c.y(), r, r, 0, 2 * kPi, 48), true);
    d.pincel({BS_SOLID, {255, 240, 150}});
    d.poligono(luz(c.x(), c.y(), r, fases[i].fase, fases[i].derecha), true);
  }
  d.pincel(pincelNulo);
  d.pluma({PS_SOLID, 18, {255, 51, 0}});
  for (int i = 0; i < 6; ++i) {
    const QPointF c = centro(i);
    d.poligono(letra(c.x() - 100, c.y() + r + 90, 250, fases[i].derecha));
  }
}

// The Earth seen from space with Spain on top and Argentina below, a little person standing on
// each, both looking at the same Moon, which the one in the south sees turned over.
QImage tierra(bool mascara) {
  const int w = 583, h = 638;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(mascara ? Qt::black : Qt::white);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, !mascara);
  q.setPen(Qt::NoPen);
  const QPointF c(w / 2.0, h / 2.0);
  const double R = 230;
  auto pinta = [&](QColor color) { return mascara ? QColor(Qt::white) : color; };
  QRadialGradient mar(c - QPointF(70, 80), R * 1.3);
  mar.setColorAt(0, QColor(110, 170, 240));
  mar.setColorAt(1, QColor(20, 60, 150));
  if (mascara)
    q.setBrush(Qt::white);
  else
    q.setBrush(mar);
  q.drawEllipse(c, R, R);
  if (!mascara) {
    // Land: Europe and Africa down the middle, South America to the lower left.
    q.setBrush(QColor(120, 160, 80));
    QPolygonF europa({{250, 100},
                      {300, 92},
                      {350, 110},
                      {362, 140},
                      {330, 160},
                      {300, 150},
                      {262, 160},
                      {246, 130}});
    QPolygonF africa({{262, 176},
                      {330, 170},
                      {380, 200},
                      {395, 260},
                      {370, 330},
                      {340, 400},
                      {318, 430},
                      {300, 380},
                      {290, 310},
                      {250, 260},
                      {240, 210}});
    QPolygonF america({{150, 330},
                       {200, 350},
                       {230, 390},
                       {215, 450},
                       {190, 500},
                       {170, 540},
                       {160, 500},
                       {150, 440},
                       {135, 380}});
    q.drawPolygon(europa);
    q.setBrush(QColor(200, 170, 90));
    q.drawPolygon(africa);
    q.setBrush(QColor(110, 150, 70));
    q.drawPolygon(america);
    q.setBrush(QColor(255, 255, 255, 60));
    q.drawEllipse(c - QPointF(80, 90), 70, 50);
  }
  // A little person on the surface, head pointing away from the centre.
  auto persona = [&](QPointF pie, double giro) {
    q.save();
    q.translate(pie);
    q.rotate(giro);
    q.setPen(QPen(pinta(QColor(20, 20, 20)), 6, Qt::SolidLine, Qt::RoundCap));
    q.drawLine(QPointF(-8, 0), QPointF(0, -24));
    q.drawLine(QPointF(8, 0), QPointF(0, -24));
    q.drawLine(QPointF(0, -24), QPointF(0, -52));
    q.drawLine(QPointF(-12, -36), QPointF(12, -44));
    q.setPen(Qt::NoPen);
    q.setBrush(pinta(QColor(230, 60, 30)));
    q.drawEllipse(QPointF(0, -62), 9, 9);
    q.restore();
  };
  persona(QPointF(282, c.y() - R + 4), 0);     // Spain, upright
  persona(QPointF(176, c.y() + R - 26), 205);  // Argentina, upside down
  // The Moon they both see, off to the right, lit on its right: a "D" from Spain.
  const QPointF luna(500, 320);
  q.setBrush(pinta(QColor(60, 60, 70)));
  q.drawEllipse(luna, 44, 44);
  if (!mascara) {
    QPainterPath lit;
    lit.moveTo(luna + QPointF(0, -44));
    lit.arcTo(QRectF(luna.x() - 44, luna.y() - 44, 88, 88), 90, -180);
    lit.arcTo(QRectF(luna.x() - 16, luna.y() - 44, 32, 88), 270, 180);
    q.setBrush(QColor(255, 240, 150));
    q.drawPath(lit);
    // Dotted sight lines from each observer.
    q.setPen(QPen(QColor(200, 30, 30), 3, Qt::DashLine));
    q.drawLine(QPointF(282, c.y() - R - 60), luna + QPointF(-40, -10));
    q.drawLine(QPointF(150, c.y() + R + 40), luna + QPointF(-30, 36));
  }
  return img;
}

void pagina38(Diapositiva& d) {
  lunas(d);
  d.mascaraAnidada(tierra(true), tierra(false));
}

}  // namespace

std::vector<Figura> figurasArribaAbajo() {
  return {{38, pagina38}};
}

}  // namespace quim::libro
