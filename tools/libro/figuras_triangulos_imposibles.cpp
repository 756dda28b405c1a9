// Impossible bars of the fourth section: the tribar (39), disguised triangles (41), the
// impossible square (43), the star (45), the frame (46), the ring (47), the trident (48) and its
// family (49), the tribar and the trident step by step (64, 65), the real triangle (74), the
// giant triangle (80) and the paper triangle (82).
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <map>

#include "azar.h"
#include "barras.h"
#include "casa.h"
#include "facetas.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"
#include "tribar.h"
#include "vigas.h"

namespace quim::libro {

namespace {

std::vector<std::vector<Punto>> encajar(const std::vector<Faceta>& f, Caja c) {
  const Encaje e = encaje(f, c, kPasoY);
  std::vector<std::vector<Punto>> v;
  for (const Faceta& x : f) {
    std::vector<Punto> p;
    for (const QPointF& q : x.puntos) p.push_back(e(q));
    v.push_back(p);
  }
  return v;
}

// A fork drawn in lines, `p` apart: on the left, round prongs (two lines each) or loops (four);
// on the right, square bars, each from one line to another, or a U that joins them. Lines in
// `cortas` stop half way; the others run the whole length.
struct Horquilla {
  int lineas;
  std::vector<int> cortas;
  std::vector<std::pair<int, int>> barras;
  bool lazos = false;
  bool base = false;
};

// The end of a cylinder, lit from the upper left.
QBrush sombraDeElipse() {
  QLinearGradient g(0, 0, 1, 1);
  g.setCoordinateMode(QGradient::ObjectBoundingMode);
  g.setColorAt(0, QColor(246, 246, 250));
  g.setColorAt(1, QColor(160, 160, 180));
  return g;
}

void dibujarHorquilla(QPainter& q, const Horquilla& h, QPointF o, double p, double largo,
                      const QBrush& lado) {
  auto y = [&](int i) { return o.y() + i * p; };
  const double x1 = o.x() + largo, dx = p * 0.9, dy = p * 0.55;
  const double corta = o.x() + largo * 0.5;
  for (int i = 0; i < h.lineas; ++i) {
    const bool esCorta = std::find(h.cortas.begin(), h.cortas.end(), i) != h.cortas.end();
    q.drawLine(QPointF(o.x(), y(i)), QPointF(esCorta ? corta : x1, y(i)));
  }
  if (h.lazos) {
    for (int j = 0; j + 3 < h.lineas; j += 4) {
      const double c = (y(j) + y(j + 3)) / 2;
      q.drawArc(QRectF(o.x() - 1.5 * p, c - 1.5 * p, 3 * p, 3 * p), 90 * 16, 180 * 16);
      q.drawArc(QRectF(o.x() - 0.5 * p, c - 0.5 * p, p, p), 90 * 16, 180 * 16);
    }
  } else {
    for (int j = 0; j + 1 < h.lineas; j += 2)
      q.drawEllipse(QPointF(o.x(), (y(j) + y(j + 1)) / 2), p * 0.3, p / 2);
  }
  if (!h.base) {
    for (auto [a, b] : h.barras) {
      q.save();
      q.setBrush(lado);
      q.drawPolygon(QPolygonF({QPointF(x1, y(a)), QPointF(x1 + dx, y(a) - dy),
                               QPointF(x1 + dx, y(b) - dy), QPointF(x1, y(b))}));
      q.restore();
    }
    return;
  }
  // The U: a cross piece as thick as a bar joins the bars' ends, seen from the front, the top
  // and its right side.
  const double t = (h.barras[0].second - h.barras[0].first) * p;
  const double arriba = y(h.barras.front().first), abajo = y(h.barras.back().second);
  for (size_t i = 0; i + 1 < h.barras.size(); ++i)
    q.drawLine(QPointF(x1, y(h.barras[i].second)), QPointF(x1, y(h.barras[i + 1].first)));
  q.drawLine(QPointF(x1, arriba), QPointF(x1 + t, arriba));
  q.drawLine(QPointF(x1, abajo), QPointF(x1 + t, abajo));
  q.save();
  q.setBrush(lado);
  q.drawPolygon(QPolygonF({QPointF(x1 + t, arriba), QPointF(x1 + t + dx, arriba - dy),
                           QPointF(x1 + t + dx, abajo - dy), QPointF(x1 + t, abajo)}));
  q.restore();
  q.drawPolygon(QPolygonF({QPointF(corta, arriba), QPointF(corta + dx, arriba - dy),
                           QPointF(x1 + t + dx, arriba - dy), QPointF(x1 + t, arriba)}));
}

// One fork on a bitmap of its own size.
QImage horquilla(const Horquilla& h, double p, double largo, QColor tinta, const QBrush& lado,
                 int bits, double grosor) {
  const double alto = (h.lineas - 1) * p, margen = 1.7 * p;
  const QSize s(int(largo + 2 * margen + p * 2), int(alto + 2 * margen));
  QImage img =
      bits == 1 ? lienzoTransparente(s.width(), s.height()) : lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, bits != 1);
  q.setPen(QPen(tinta, grosor, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  q.setBrush(bits == 1 ? QBrush(Qt::white) : QBrush(QColor(236, 236, 244)));
  dibujarHorquilla(q, h, QPointF(margen, margen), p, largo, lado);
  return img;
}

// The trident drawn in four steps: short cylinders, their lines carried on, the two bars closed,
// the middle lines cut short.
QImage tridentePaso(int paso, QSize s) {
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const double p = s.height() / 8.6;
  q.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  q.setBrush(sombraDeElipse());
  const std::vector<std::pair<int, int>> barras = {{0, 2}, {3, 5}};
  const Horquilla h{6,
                    paso == 1   ? std::vector<int>{0, 1, 2, 3, 4, 5}
                    : paso == 4 ? std::vector<int>{1, 4}
                                : std::vector<int>{},
                    paso >= 3 ? barras : std::vector<std::pair<int, int>>{}};
  dibujarHorquilla(q, h, QPointF(1.5 * p, 2 * p), p, s.width() - 4.2 * p, QColor(170, 170, 186));
  return img;
}

void tribarra39(Diapositiva& d) {
  const QColor tonos[3] = {QColor(234, 234, 234), QColor(204, 51, 0), QColor(0, 128, 0)};
  const std::vector<Faceta> f = facetasTribarra(QPointF(0, 0), 10, 6, tonos);
  const Caja caja = C(1400, 1580, 3000, 2400);
  const auto v = encajar(f, caja);
  d.pluma(plumaNula);
  for (size_t i = 0; i < f.size(); ++i) {
    d.pincel({BS_SOLID, color(f[i].color)});
    d.poligono(v[i]);
  }
  // Its edges, so that the light top stands out from the page.
  const Encaje e = encaje(f, caja, kPasoY);
  d.pluma({PS_SOLID, 14, {40, 40, 40}});
  for (const QLineF& l : tribarra(6).aristas) d.polilinea({e(l.p1() * 10), e(l.p2() * 10)});
}

void panel41(Diapositiva& d) {
  const Caja caja = C(250, 1560, 5300, 2420);
  const QSize s = tamanoParaCaja(caja, 60);
  d.mapaDeBits(lienzo(s.width(), s.height(), QColor(236, 240, 246)), caja, 24);
}

const QPen kTrazo41(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);

// One tribar for a box of the panel, as beams, on a one-bit bitmap; the box reaches down over
// its label, which the bitmap leaves clear.
std::vector<PiezaViga> tribarra41(QSize s, double pliegue = 0.5, double ancho = 32,
                                  double margen = 4) {
  return encajadas(vigasImposibles({.lados = 3, .ancho = ancho, .giro = 0, .pliegue = pliegue}),
                   QRectF(margen, margen, s.width() - 2 * margen, s.height() * 0.9 - 2 * margen));
}

// Round bars: no fold between the two faces a beam shows; each beam shaded across as a
// cylinder lit from the upper left (dark under its rim, a bright streak near its top), in
// dots of an ordered screen since the bitmap has one bit, and each elbow rounded.
QImage redondas41(QSize s) {
  QImage img = lienzoTransparente(s.width(), s.height());
  auto v = tribarra41(s, 0.5, 32, 14);
  // The light, across the page and towards the eye.
  const double lx = -0.45, ly = -0.6, lz = 0.66;
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (size_t i = 0; i < v.size(); ++i) {
    PiezaViga& p = v[i];
    const bool fuera = i % 2 == 0;
    // Round the outer tip of the corner into an elbow: its cut becomes a half ellipse.
    if (fuera) {
      const QPointF c = p.puntos[0], e = p.puntos[3];
      const QPointF m = (c + e) / 2, d = c - e;
      QPointF n(-d.y(), d.x());
      const QPointF medio = (p.puntos[1] + p.puntos[2]) / 2;
      if (QPointF::dotProduct(medio - m, n) > 0) n = -n;
      std::vector<QPointF> r = {p.puntos[0], p.puntos[1], p.puntos[2], p.puntos[3]};
      for (int k = 1; k < 12; ++k) {
        const double t = kPi * k / 12;
        r.push_back(m + d / 2 * -std::cos(t) + n * (0.5 * std::sin(t)));
      }
      p.puntos = r;
      p.trazos = std::vector<bool>(r.size(), true);
      p.trazos[1] = p.trazos[2] = false;
    } else {
      p.trazos = {false, true, true, false};
    }
    // Across the beam: from its outer edge (0) to its inner edge (1).
    const QLineF borde = p.eje;
    const QPointF d = (borde.p2() - borde.p1()) / borde.length();
    QPointF n(-d.y(), d.x());
    const QPointF hacia = v[fuera ? i + 1 : i].puntos[2];  // on the inner edge
    if (QPointF::dotProduct(hacia - borde.p1(), n) < 0) n = -n;
    const double ancho = QPointF::dotProduct(hacia - borde.p1(), n);
    const QPolygonF forma(QList<QPointF>(p.puntos.begin(), p.puntos.end()));
    const QRect r = forma.boundingRect().toAlignedRect() & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QPointF c(x + 0.5, y + 0.5);
        if (!forma.containsPoint(c, Qt::OddEvenFill)) continue;
        const double u = std::clamp(QPointF::dotProduct(c - borde.p1(), n) / ancho, 0.0, 1.0);
        const double t = (u - 0.5) * kPi;  // the surface's slope: outwards at the rim
        const double luz =
            std::max(0.0, (n.x() * lx + n.y() * ly) * std::sin(t) + lz * std::cos(t));
        const double brillo = std::min(1.0, 0.12 + 0.95 * luz);
        img.setPixel(x, y,
                     brillo * 16 > bayer[y % 4][x % 4] + 0.5 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
      }
  }
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(kTrazo41);
  for (const QLineF& l : aristasDe(v)) q.drawLine(l);
  return img;
}

// With a hole: square beams with a slot through the middle of each outer face.
QImage agujero41(QSize s) {
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const auto v = tribarra41(s);
  pintarVigas(q, v, tonosGrabados(), kTrazo41);
  for (size_t i = 0; i < v.size(); i += 2) {
    const PiezaViga& p = v[i];
    const QLineF borde((p.puntos[0] + p.puntos[3]) / 2, (p.puntos[1] + p.puntos[2]) / 2);
    const QPointF c = borde.pointAt(0.5), h = (p.puntos[3] - p.puntos[0]) * 0.36;
    const QPointF l = (p.puntos[1] - p.puntos[0]) / QLineF(p.puntos[0], p.puntos[1]).length() *
                      QLineF(QPointF(), h).length();
    // A round hole: its rim, its dark inner wall, and the page seen through it.
    auto elipse = [&](QPointF o, double k) {
      QPolygonF e;
      for (int i = 0; i < 40; ++i) {
        const double t = 2 * kPi * i / 40;
        e << o + l * (k * std::cos(t)) + h * (k * std::sin(t));
      }
      return e;
    };
    q.setPen(kTrazo41);
    q.setBrush(Qt::black);
    q.drawPolygon(elipse(c, 1));
    q.setPen(Qt::NoPen);
    q.setBrush(Qt::white);
    q.drawPolygon(elipse(c + h * 0.3, 0.75));
  }
  return img;
}

// Of flat ribbon: a beam that is nearly all face and little edge, so that at every corner a wide
// face turns into a thin edge.
QImage cinta41(QSize s) {
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  pintarVigas(q, tribarra41(s, 0.84, 19), tonosGrabados(), kTrazo41);
  return img;
}

void disfraces41(Diapositiva& d) {
  const Caja cajas[3] = {C(350, 1640, 1600, 2330), C(2150, 1640, 1600, 2330),
                         C(3950, 1640, 1500, 2330)};
  QImage (*dibujos[3])(QSize) = {redondas41, agujero41, cinta41};
  for (int i = 0; i < 3; ++i) {
    const QSize s = tamanoParaCaja(cajas[i], 160);
    d.mascara(dibujos[i](s), cajas[i], 1);
  }
}

// Four beams round a square, each corner a true corner, the loop impossible; engraved in
// white, hatching and black for the one-bit pair.
void cuadrado43(Diapositiva& d) {
  const Caja caja = C(1400, 1540, 3000, 2480);
  const QSize s = tamanoParaCaja(caja, 300);
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const auto v = encajadas(vigasImposibles({.lados = 4, .ancho = 28, .giro = -3 * kPi / 4}),
                           QRectF(3, 3, s.width() - 6, s.height() - 6));
  pintarVigas(q, v, tonosGrabados(),
              QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  q.end();
  d.mascara(img, caja, 1);
}

// A star of five beams: every point a true corner, every crossing a beam in front of the ones
// after it; following the loop, the last beam ends in front of the first.
void estrella45(Diapositiva& d) {
  const std::vector<QColor> tonos = {QColor(190, 245, 225), QColor(0, 170, 128), QColor(0, 90, 70)};
  const auto v = encajadas(vigasImposibles({.lados = 5, .salto = 2, .ancho = 16}),
                           QRectF(1300, 1720, 3200, 2380), kPasoY);
  d.pluma(plumaNula);
  for (const PiezaViga& p : v)
    dibujarVigas(d, {p}, tonos, {PS_SOLID, 14, {0, 50, 40}}, {}, 0, true);
  // An ant on one beam, walking along it: head, thorax and abdomen, six legs, two feelers.
  QImage hormiga = lienzoTransparente(120, 80);
  QPainter q(&hormiga);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (int i = -1; i <= 1; ++i)
    for (int lado : {-1, 1})
      q.drawPolyline(QPolygonF({QPointF(60 + i * 5, 40), QPointF(60 + i * 14, 40 + lado * 16),
                                QPointF(60 + i * 22, 40 + lado * 30)}));
  q.drawPolyline(QPolygonF({QPointF(92, 36), QPointF(104, 22), QPointF(112, 20)}));
  q.drawPolyline(QPolygonF({QPointF(92, 44), QPointF(104, 58), QPointF(112, 60)}));
  q.setPen(QPen(Qt::black, 1));
  q.setBrush(QColor(110, 30, 10));
  q.drawEllipse(QPointF(32, 40), 20, 13);  // abdomen
  q.drawEllipse(QPointF(60, 40), 11, 7);   // thorax
  q.drawEllipse(QPointF(86, 40), 9, 8);    // head
  q.end();
  // On the last beam's outer face, walking up towards the point where it meets the first.
  const PiezaViga& viga = v[0];
  const QPointF m =
      QLineF((viga.puntos[0] + viga.puntos[3]) / 2, (viga.puntos[1] + viga.puntos[2]) / 2)
          .pointAt(0.84);
  QTransform giro;
  giro.rotate(std::atan2(viga.eje.dy() / kPasoY, viga.eje.dx()) * 180 / kPi);
  const QImage girada = hormiga.transformed(giro, Qt::FastTransformation);
  const Caja caja = C(int(m.x() - 260), int(m.y() - 260), 520, 520);
  d.mascara(girada, cajaProporcionada(girada.size(), caja), 4);
}

// A picture frame of four bevelled pieces, each a true piece of moulding: the top seen from the
// front, the right on its outer edge, the bottom from the back, the left on its bevel. At
// every corner one face turns into the next piece's inner face, so the inner bevel, followed
// round, comes out as the outer face.
void marco46(Diapositiva& d) {
  const Caja caja = C(1400, 1560, 3000, 2520);
  const QSize s = tamanoParaCaja(caja, 640);
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  // Front, outer edge, back, bevel.
  const std::vector<QColor> madera = {QColor(204, 142, 78), QColor(158, 100, 52),
                                      QColor(96, 70, 50), QColor(238, 204, 96)};
  const auto v = encajadas(
      vigasImposibles(
          {.lados = 4, .ancho = 30, .giro = -3 * kPi / 4, .pliegue = 0.6, .tonos = {0, 1, 2, 3}}),
      QRectF(10, 10, s.width() - 20, s.height() - 20));
  // The picture in the frame: sky, hills and a sun, behind the pieces.
  QPolygonF hueco;
  for (const PiezaViga& p : v)
    if (p.puntos.size() == 4 && p.trazos[2] && !p.trazos[3]) hueco << p.puntos[2];
  QPainterPath cuadro;
  cuadro.addPolygon(hueco);
  q.save();
  q.setClipPath(cuadro);
  const QRectF r = hueco.boundingRect().adjusted(-4, -4, 4, 4);
  QLinearGradient cielo(r.topLeft(), r.bottomLeft());
  cielo.setColorAt(0, QColor(120, 170, 230));
  cielo.setColorAt(1, QColor(230, 240, 250));
  q.fillRect(r, cielo);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(255, 220, 90));
  q.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3), r.width() * 0.08,
                r.width() * 0.08);
  QPainterPath colinas;
  colinas.moveTo(r.bottomLeft());
  colinas.lineTo(r.left(), r.top() + r.height() * 0.62);
  colinas.cubicTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.45,
                  r.left() + r.width() * 0.5, r.top() + r.height() * 0.75, r.right(),
                  r.top() + r.height() * 0.55);
  colinas.lineTo(r.bottomRight());
  q.setBrush(QColor(90, 150, 70));
  q.drawPath(colinas);
  q.restore();
  const std::vector<QBrush> tonos(madera.begin(), madera.end());
  pintarVigas(q, v, tonos,
              QPen(QColor(60, 35, 15), 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  // Grain along the front and the back, mouldings along the outer edge.
  for (const PiezaViga& p : v) {
    if (p.tono == 3) continue;
    QPainterPath forma;
    forma.addPolygon(QPolygonF(QList<QPointF>(p.puntos.begin(), p.puntos.end())));
    q.save();
    q.setClipPath(forma);
    const QPointF d = (p.eje.p2() - p.eje.p1()) / p.eje.length(), n(-d.y(), d.x());
    const double paso[3] = {9, 7, 5};
    q.setPen(QPen(madera[p.tono].darker(p.tono == 1 ? 135 : 112), p.tono == 1 ? 2 : 1));
    for (int i = -30; i <= 30; ++i) {
      const QPointF o = p.eje.p1() + n * (i * paso[p.tono]);
      q.drawLine(o - d * 2000, o + d * 2000);
    }
    q.restore();
  }
  q.setPen(QPen(QColor(60, 35, 15), 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  for (const QLineF& l : aristasDe(v)) q.drawLine(l);
  q.end();
  d.mascara(img, caja, 24);
}

// A ring whose top face turns, little by little, into its inner face.
void anillo47(Diapositiva& d) {
  // Penrose's triangle with its corners rounded away. Its three faces become three strips, and
  // the edge between two of them no longer turns at a corner: it drifts steadily from the
  // inside of the ring to the outside. So each face starts as the inner wall, widens into the
  // top and ends as the outer wall, a third of a turn later, and nowhere is there a seam.
  const QColor tonos[3] = {QColor(246, 214, 150), QColor(200, 110, 52), QColor(104, 54, 36)};
  QImage img = lienzo(400, 400);
  const QPointF c(200, 200);
  const double ri = 104, re = 190;
  auto punto = [&](double r, double t) { return c + QPointF(r * std::cos(t), r * std::sin(t)); };
  auto arista = [&](double t) {  // the edge's radius: inside to outside in each third of a turn
    const double u = std::fmod(3 * t / (2 * kPi), 1.0);
    return ri + (re - ri) * u;
  };
  // A face lies flat where it is wide and stands up as a wall where it is narrow; standing, it
  // takes the light (from the upper left) by the way it faces, in or out, so each strip
  // brightens and darkens along the ring. Across the ring the light falls off a little
  // outwards, the same for every face, so no seam shows where one third meets the next.
  const QPointF luz(-0.7071, -0.7071);
  auto tono = [&](QColor base, double alzado, QPointF normal, double r) {
    const double k = 1 + alzado * (0.45 * QPointF::dotProduct(normal, luz) - 0.12) + 0.05 -
                     0.11 * (r - ri) / (re - ri);
    auto canal = [&](int v) { return std::clamp(int(std::lround(v * k)), 0, 255); };
    return QColor(canal(base.red()), canal(base.green()), canal(base.blue()));
  };
  const int n = 720;
  QPainter q(&img);
  q.setPen(Qt::NoPen);
  for (int i = 0; i < n; ++i) {
    const double t0 = 2 * kPi * i / n, t1 = 2 * kPi * (i + 1) / n, tm = (t0 + t1) / 2;
    const int k = 3 * i / n;  // which third
    const double a0 = arista(t0), a1 = i % (n / 3) == n / 3 - 1 ? re : arista(t1);
    const double am = (a0 + a1) / 2, ancho = re - ri;
    const QPointF fuera(std::cos(tm), std::sin(tm));
    // The inner strip: the face that is growing, standing as the inner wall while narrow.
    QLinearGradient g(punto(ri, tm), punto(am, tm));
    const QColor dentro = tonos[(k + 1) % 3];
    const double alzadoDentro = 1 - (am - ri) / ancho;
    g.setColorAt(0, tono(dentro, alzadoDentro, -fuera, ri));
    g.setColorAt(1, tono(dentro, alzadoDentro, -fuera, am));
    q.setBrush(g);
    q.drawPolygon(QPolygonF({punto(ri, t0), punto(a0, t0), punto(a1, t1), punto(ri, t1)}));
    // The outer strip: the face that is going, turning down into the outer wall.
    QLinearGradient h(punto(am, tm), punto(re, tm));
    const double alzadoFuera = 1 - (re - am) / ancho;
    h.setColorAt(0, tono(tonos[k], alzadoFuera, fuera, am));
    h.setColorAt(1, tono(tonos[k], alzadoFuera, fuera, re));
    q.setBrush(h);
    q.drawPolygon(QPolygonF({punto(a0, t0), punto(re, t0), punto(re, t1), punto(a1, t1)}));
  }
  q.setRenderHint(QPainter::Antialiasing);
  q.setBrush(Qt::NoBrush);
  q.setPen(QPen(QColor(40, 25, 15), 2.5));
  q.drawEllipse(c, re, re);
  q.drawEllipse(c, ri, ri);
  for (int k = 0; k < 3; ++k) {
    QPolygonF linea;
    for (int i = 0; i <= n / 3; ++i) {
      const double t = 2 * kPi * (k * n / 3 + i) / n;
      linea << punto(i == n / 3 ? re : arista(t), t);
    }
    q.drawPolyline(linea);
  }
  q.end();
  d.mapaDeBits(img, cajaProporcionada(img.size(), C(1600, 1560, 2700, 2440)), 24);
}

// The trident: three round prongs on the left whose six edges end, on the right, as two
// square bars joined by a U.
void tridente48(Diapositiva& d) {
  const Caja caja = C(450, 1580, 5000, 2495);
  const QSize s = tamanoParaCaja(caja, 960);
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const double p = s.height() / 8.6, largo = s.width() - 6.4 * p;
  q.setPen(QPen(QColor(30, 30, 30), 5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  q.setBrush(sombraDeElipse());
  dibujarHorquilla(q, {6, {1, 4}, {{0, 2}, {3, 5}}, false, true}, QPointF(1.5 * p, 1.8 * p), p,
                   largo, QColor(160, 160, 178));
  q.end();
  d.mapaDeBits(enPaleta(img), caja, 8);
}

// Two prongs become one bar, four become three, two loops become three bars: all as thick as a
// prong, each bar on the right where, on the left, there is a gap.
void familia49(Diapositiva& d) {
  const QBrush lado = tonosGrabados()[1];
  const Horquilla formas[3] = {{4, {0, 3}, {{1, 2}}},
                               {8, {2, 5}, {{0, 1}, {3, 4}, {6, 7}}},
                               {8, {2, 5}, {{0, 1}, {3, 4}, {6, 7}}, true}};
  const Caja cajas[3] = {C(250, 1420, 2700, 1000), C(3000, 1700, 2700, 1700),
                         C(250, 2480, 2700, 1640)};
  for (int i = 0; i < 3; ++i) {
    const QImage img = horquilla(formas[i], 15, 190, Qt::black, lado, 1, 2);
    d.mascara(img, cajaProporcionada(img.size(), cajas[i]), 1);
  }
}

// The tribar in four steps: guide triangles, the bands carried on, the hidden lines gone, shaded.
// A step's number on a yellow tag, its top left corner at (x, y), beside the step's drawing.
void etiquetaDePaso(Diapositiva& d, int x, int y, int n) {
  d.pluma({PS_SOLID, 6, colores::negro});
  d.pincel({BS_SOLID, {255, 204, 0}});
  d.poligono({P(x, y), P(x + 170, y), P(x + 170, y + 180), P(x, y + 180)});
  const std::string t = std::to_string(n);
  d.texto(P(x + 85 - d.ancho(t, letras::etiqueta) / 2, y + 140), t, letras::etiqueta,
          colores::negro);
}

void pasos64(Diapositiva& d) {
  const QColor tonos[3] = {QColor(234, 234, 234), QColor(204, 51, 0), QColor(0, 128, 0)};
  const std::vector<Faceta> f = facetasTribarra(QPointF(0, 0), 1, 5, tonos);
  const Tribarra vista = tribarra(5);
  // The guides: the outline's hole is the inner triangle; the outer one is the same triangle
  // grown about its centre to the outline's long sides, and the middle one lies half way.
  QPainterPath todo;
  for (const QPainterPath& c : vista.caras) todo = todo.united(c);
  const QList<QPolygonF> contornos = todo.simplified().toSubpathPolygons();
  auto area = [](const QPolygonF& p) {
    double a = 0;
    for (int i = 0; i + 1 < p.size(); ++i) a += p[i].x() * p[i + 1].y() - p[i + 1].x() * p[i].y();
    return std::abs(a) / 2;
  };
  const auto [menor, mayor] = std::minmax_element(
      contornos.begin(), contornos.end(),
      [&](const QPolygonF& x, const QPolygonF& y) { return area(x) < area(y); });
  std::vector<QPointF> dentro;  // the hole's three corners
  for (int i = 0; i + 1 < menor->size(); ++i) {
    const QPointF a = (*menor)[(i + menor->size() - 2) % (menor->size() - 1)], p = (*menor)[i],
                  c = (*menor)[i + 1];
    const QPointF u = p - a, w = c - p;
    if (std::abs(u.x() * w.y() - u.y() * w.x()) >
        1e-3 * std::hypot(u.x(), u.y()) * std::hypot(w.x(), w.y()))
      dentro.push_back(p);
  }
  const QPointF centro = (dentro[0] + dentro[1] + dentro[2]) / 3;
  auto distancia = [&](QPointF a, QPointF b) {  // from the centre to the line a-b
    const QPointF u = b - a, w = centro - a;
    return std::abs(u.x() * w.y() - u.y() * w.x()) / std::hypot(u.x(), u.y());
  };
  int largo = 0;  // the outline's longest side is one of the outer triangle's
  for (int i = 0; i + 1 < mayor->size(); ++i)
    if (QLineF((*mayor)[i], (*mayor)[i + 1]).length() >
        QLineF((*mayor)[largo], (*mayor)[largo + 1]).length())
      largo = i;
  const double lejos = distancia((*mayor)[largo], (*mayor)[largo + 1]);
  const double crece = lejos / distancia(dentro[0], dentro[1]);
  std::vector<std::array<QPointF, 3>> guias;  // outer, middle, inner triangle
  for (double s : {crece, (crece + 1) / 2, 1.0})
    guias.push_back({centro + (dentro[0] - centro) * s, centro + (dentro[1] - centro) * s,
                     centro + (dentro[2] - centro) * s});
  QRectF b;
  for (const auto& t : guias)
    for (const QPointF& p : t) b |= QRectF(p, QSizeF(0.01, 0.01));
  const double k = 1250 / std::max(b.width(), b.height() * kPasoY);
  for (int paso = 0; paso < 4; ++paso) {
    const double ox = 420 + paso * 1330, oy = 2060;
    auto M = [&](QPointF p) {
      return redondo(ox + (p.x() - b.left()) * k, oy + (p.y() - b.top()) * k * kPasoY);
    };
    if (paso <= 1) {
      d.pluma({PS_SOLID, 2, colores::negro});
      for (const auto& t : guias)
        for (int i = 0; i < 3; ++i) d.polilinea({M(t[i]), M(t[(i + 1) % 3])});
    }
    if (paso == 1) {
      // How a band goes on past a corner: the middle triangle's sides run on to the outer one.
      for (int i = 0; i < 3; ++i) {
        const QPointF v = guias[1][i];
        for (QPointF desde : {guias[1][(i + 1) % 3], guias[1][(i + 2) % 3]}) {
          const QPointF u = v - desde;
          double hasta = 1e9;
          for (int j = 0; j < 3; ++j) {
            const QPointF p = guias[0][j], e = guias[0][(j + 1) % 3] - p, w = p - v;
            const double det = u.x() * e.y() - u.y() * e.x();
            if (std::abs(det) < 1e-9) continue;
            const double t = (w.x() * e.y() - w.y() * e.x()) / det,
                         s = (w.x() * u.y() - w.y() * u.x()) / det;
            if (t > 1e-6 && s >= 0 && s <= 1) hasta = std::min(hasta, t);
          }
          d.polilinea({M(v), M(v + u * hasta)});
        }
      }
    }
    if (paso == 1 || paso == 2) {
      d.pluma({PS_SOLID, 6, colores::negro});
      for (const QLineF& l : vista.aristas) d.polilinea({M(l.p1()), M(l.p2())});
    }
    if (paso == 3) {
      // A card under the painted triangle, the faces, then its outline.
      d.pluma(plumaNula);
      d.pincel({BS_SOLID, {255, 250, 230}});
      d.poligono({M(b.topLeft()), M(b.topRight()), M(b.bottomRight()), M(b.bottomLeft())});
      for (const Faceta& x : f) {
        std::vector<Punto> t;
        for (const QPointF& p : x.puntos) t.push_back(M(p));
        d.pincel({BS_SOLID, color(x.color)});
        d.poligono(t);
      }
      d.pluma({PS_SOLID, 6, colores::negro});
      d.pincel(pincelNulo);
      for (const QPolygonF& pol : todo.simplified().toSubpathPolygons()) {
        std::vector<Punto> t;
        for (const QPointF& p : pol) t.push_back(M(p));
        d.poligono(t);
      }
    }
    etiquetaDePaso(d, static_cast<int>(ox) - 230, static_cast<int>(oy), paso + 1);
  }
}

void tridente65(Diapositiva& d) {
  for (int i = 0; i < 4; ++i) {
    const Caja caja = C(520 + (i % 2) * 2700, 1720 + (i / 2) * 1160, 2300, 1060);
    d.mapaDeBits(tridentePaso(i + 1, tamanoParaCaja(caja, 480)), caja, 24);
    etiquetaDePaso(d, caja.x - 230, caja.y + 60, i + 1);
  }
}

// The chain of cubes of Penrose's triangle (along x, then y, then z) seen from any side: turned
// by `giro` about the upright and looked at from `altura` above the horizon. Cubes are painted
// from the farthest; a face against a neighbour is left out. The top is light, the faces across
// x mid, the faces across y dark.
std::vector<Faceta> cadenaDesde(int L, double lado, double giro, double altura,
                                const QColor (&tonos)[3]) {
  struct Cubo {
    int x, y, z;
  };
  std::vector<Cubo> v;
  for (int i = 0; i < L; ++i) v.push_back({i, 0, 0});
  for (int j = 1; j < L; ++j) v.push_back({L - 1, j, 0});
  for (int k = 1; k < L; ++k) v.push_back({L - 1, L - 1, k});
  const double cg = std::cos(giro), sg = std::sin(giro), ca = std::cos(altura),
               sa = std::sin(altura);
  auto pr = [&](double x, double y, double z) {
    const double xr = x * cg - y * sg, yr = x * sg + y * cg;
    return QPointF(xr * lado, -(z * ca - yr * sa) * lado);
  };
  auto fondo = [&](const Cubo& c) {
    const double x = c.x + 0.5, y = c.y + 0.5, z = c.z + 0.5;
    return (x * sg + y * cg) * ca + z * sa;  // larger is farther
  };
  std::sort(v.begin(), v.end(), [&](const Cubo& a, const Cubo& b) { return fondo(a) > fondo(b); });
  auto hay = [&](int x, int y, int z) {
    return std::any_of(v.begin(), v.end(),
                       [&](const Cubo& c) { return c.x == x && c.y == y && c.z == z; });
  };
  // The viewer's direction, in the cubes' measure: towards -y' and up.
  const double vx = -sg * -ca, vy = -cg * -ca, vz = sa;
  std::vector<Faceta> f;
  for (const Cubo& c : v) {
    const double x = c.x, y = c.y, z = c.z;
    struct Cara {
      int nx, ny, nz, tono;
      std::vector<QPointF> p;
    };
    const Cara caras[6] = {
        {0,
         0,
         1,
         0,
         {pr(x, y, z + 1), pr(x + 1, y, z + 1), pr(x + 1, y + 1, z + 1), pr(x, y + 1, z + 1)}},
        {0, 0, -1, 0, {pr(x, y, z), pr(x + 1, y, z), pr(x + 1, y + 1, z), pr(x, y + 1, z)}},
        {1,
         0,
         0,
         1,
         {pr(x + 1, y, z), pr(x + 1, y + 1, z), pr(x + 1, y + 1, z + 1), pr(x + 1, y, z + 1)}},
        {-1, 0, 0, 1, {pr(x, y, z), pr(x, y + 1, z), pr(x, y + 1, z + 1), pr(x, y, z + 1)}},
        {0,
         1,
         0,
         2,
         {pr(x, y + 1, z), pr(x + 1, y + 1, z), pr(x + 1, y + 1, z + 1), pr(x, y + 1, z + 1)}},
        {0, -1, 0, 2, {pr(x, y, z), pr(x + 1, y, z), pr(x + 1, y, z + 1), pr(x, y, z + 1)}}};
    for (const Cara& k : caras) {
      if (k.nx * vx + k.ny * vy + k.nz * vz <= 1e-9) continue;
      if (hay(c.x + k.nx, c.y + k.ny, c.z + k.nz)) continue;
      f.push_back({k.p, tonos[k.tono]});
    }
  }
  return f;
}

// A three-bar object seen from its one right spot (vector, left) and the same bars from the
// side (right), where the last bar ends far behind the first.
void real74(Diapositiva& d) {
  const QColor tonos[3] = {QColor(255, 153, 102), QColor(204, 51, 0), QColor(153, 51, 0)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 10, 6, tonos);
  QRectF b;
  for (const Faceta& x : f)
    for (const QPointF& p : x.puntos)
      b = b.isNull() ? QRectF(p, QSizeF(0.01, 0.01)) : b.united(QRectF(p, QSizeF(0.01, 0.01)));
  const double k = 2040 / (b.height() * kPasoY);
  auto M = [&](QPointF p) {
    return redondo(450 + (p.x() - b.left()) * k, 1720 + (p.y() - b.top()) * k * kPasoY);
  };
  d.pluma({PS_SOLID, 18, colores::pardoRojizo});
  for (const Faceta& x : f) {
    std::vector<Punto> v;
    for (const QPointF& p : x.puntos) v.push_back(M(p));
    d.pincel({BS_SOLID, color(x.color)});
    d.poligono(v, true);
  }
  // From the side: the same cubes, turned a quarter of the way round and seen from lower down.
  const Caja caja = C(2900, 1700, 2500, 2120);
  const QSize s = tamanoParaCaja(caja, 500);
  QImage lado = lienzo(s.width(), s.height());
  QPainter q(&lado);
  q.setRenderHint(QPainter::Antialiasing);
  std::vector<Faceta> g = cadenaDesde(6, 1, -0.25, 0.42, tonos);
  QRectF bg;
  for (const Faceta& x : g)
    for (const QPointF& p : x.puntos) bg |= QRectF(p, QSizeF(1e-3, 1e-3));
  const double kg = std::min((s.width() - 40) / bg.width(), (s.height() - 40) / bg.height());
  QTransform m;
  m.translate(s.width() / 2.0, s.height() / 2.0);
  m.scale(kg, kg);
  m.translate(-bg.center().x(), -bg.center().y());
  q.setPen(QPen(QColor(204, 51, 0).darker(150), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const Faceta& x : g) {
    q.setBrush(x.color);
    q.drawPolygon(m.map(poli(x)));
  }
  q.end();
  QImage blanca = lienzo(s.width(), s.height(), Qt::white);
  d.mascara(blanca, lado, caja, 24);
}

// A person seen from the front, feet at `pie`, `alto` tall.
void persona(QPainter& q, QPointF pie, double alto, QColor ropa) {
  const double u = alto / 8;
  q.save();
  q.setPen(QPen(QColor(40, 35, 30), u * 0.9, Qt::SolidLine, Qt::RoundCap));
  q.drawLine(pie + QPointF(-u * 0.6, 0), pie + QPointF(-u * 0.3, -u * 3.6));  // legs
  q.drawLine(pie + QPointF(u * 0.6, 0), pie + QPointF(u * 0.3, -u * 3.6));
  q.setPen(QPen(ropa.darker(130), u * 0.7, Qt::SolidLine, Qt::RoundCap));
  q.drawLine(pie + QPointF(-u, -u * 6.2), pie + QPointF(-u * 1.3, -u * 3.8));  // arms
  q.drawLine(pie + QPointF(u, -u * 6.2), pie + QPointF(u * 1.3, -u * 3.8));
  q.setPen(Qt::NoPen);
  q.setBrush(ropa);
  q.drawRoundedRect(QRectF(pie.x() - u, pie.y() - u * 6.6, 2 * u, u * 3.2), u * 0.5, u * 0.5);
  q.setBrush(QColor(224, 180, 140));
  q.drawEllipse(QPointF(pie.x(), pie.y() - u * 7.3), u * 0.7, u * 0.8);
  q.restore();
}

// The sculpture in its park, seen from the one corner where it closes: aluminium beams in three
// tones, standing on a low plinth on the lawn, people at its foot for its size.
void gigante80(Diapositiva& d) {
  const Caja caja = C(800, 1540, 3900, 2420);
  const QSize s = tamanoParaCaja(caja, 800);
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const double suelo = s.height() * 0.78;
  QLinearGradient cielo(0, 0, 0, suelo);
  cielo.setColorAt(0, QColor(150, 196, 236));
  cielo.setColorAt(1, QColor(226, 238, 248));
  q.fillRect(QRectF(0, 0, s.width(), suelo), cielo);
  QLinearGradient cesped(0, suelo, 0, s.height());
  cesped.setColorAt(0, QColor(120, 170, 80));
  cesped.setColorAt(1, QColor(80, 140, 50));
  q.fillRect(QRectF(0, suelo, s.width(), s.height() - suelo), cesped);
  // Trees far off along the edge of the lawn.
  q.setPen(Qt::NoPen);
  for (int i = 0; i < 8; ++i) {
    const double x = 46 + i * 96 + (i % 3) * 12, r = 26 + (i * 7) % 15;
    q.setBrush(QColor(70, 90, 60));
    q.drawRect(QRectF(x - 3, suelo - r * 0.9, 6, r * 0.9));
    q.setBrush(QColor(60 + (i % 3) * 12, 120 + (i % 2) * 15, 60));
    q.drawEllipse(QPointF(x, suelo - r * 1.3), r * 0.8, r);
  }
  // The sculpture: its lowest corner on a plinth on the lawn.
  const Tribarra t = tribarra(6);
  const QRectF marco = t.marco();
  const double alto = suelo - 30 - 24, k = alto / marco.height();
  QTransform m;
  m.translate(s.width() * 0.5 - marco.center().x() * k, suelo - 24 - marco.bottom() * k);
  m.scale(k, k);
  const Tribarra e = t.transformada(m);
  const QRectF pie = e.marco();
  q.setBrush(QColor(60, 90, 40, 120));
  q.drawEllipse(QPointF(pie.left() + pie.width() * 0.35, suelo + 10), pie.width() * 0.45, 14);
  q.setBrush(QColor(180, 176, 168));
  q.setPen(QPen(QColor(70, 70, 70), 2));
  q.drawRect(QRectF(pie.left() - 10, suelo - 24, pie.width() * 0.22, 30));
  const QColor aluminio[3] = {QColor(246, 248, 250), QColor(150, 160, 176), QColor(70, 80, 98)};
  pintarTribarra(q, e, aluminio, QPen(QColor(30, 34, 44), 2.5));
  // People at its foot.
  persona(q, QPointF(pie.left() + pie.width() * 0.5, suelo + 38), 66, QColor(200, 60, 50));
  persona(q, QPointF(pie.left() + pie.width() * 0.58, suelo + 34), 60, QColor(50, 90, 170));
  persona(q, QPointF(pie.right() + 40, suelo + 30), 62, QColor(230, 170, 40));
  q.end();
  d.mascara(img, caja, 24);
}

// The net of one square bar `largo` panels long, upright: four panels side by side (top, side,
// bottom, side) with a glue tab down the last, and a square end at each end of the first, each
// with its tabs. Cut along the solid lines, fold along the dotted ones.
void redBarra(QPainter& q, QPointF o, double w, int largo, const QColor (&tonos)[3], int numero) {
  const double l = largo * w;
  const QPen corte(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
  const QPen pliegue(Qt::black, 2, Qt::DashLine);
  const QColor caras[4] = {tonos[0], tonos[1], Qt::white, tonos[2]};
  const QColor solapa(214, 214, 214);
  q.setPen(corte);
  // Tabs first, so the panels' edges lie over them.
  q.setBrush(solapa);
  const double t = w * 0.35;
  q.drawPolygon(QPolygonF({o + QPointF(4 * w, 0), o + QPointF(4 * w + t, t),
                           o + QPointF(4 * w + t, l - t), o + QPointF(4 * w, l)}));
  for (double y : {-w, l + w}) {  // the ends' side tabs
    const double s = y < 0 ? -1 : 1;
    for (double x : {0.0, w}) {
      const double dx = x == 0 ? -t : t;
      q.drawPolygon(QPolygonF({o + QPointF(x, y - s * w), o + QPointF(x + dx, y - s * w + s * t),
                               o + QPointF(x + dx, y - s * t), o + QPointF(x, y)}));
    }
    q.drawPolygon(QPolygonF({o + QPointF(0, y), o + QPointF(t, y + s * t),
                             o + QPointF(w - t, y + s * t), o + QPointF(w, y)}));
  }
  for (int i = 0; i < 4; ++i) {
    q.setBrush(caras[i]);
    q.setPen(Qt::NoPen);
    q.drawRect(QRectF(o + QPointF(i * w, 0), QSizeF(w, l)));
  }
  q.setBrush(tonos[1]);
  q.drawRect(QRectF(o + QPointF(0, -w), QSizeF(w, w)));
  q.drawRect(QRectF(o + QPointF(0, l), QSizeF(w, w)));
  q.setBrush(Qt::NoBrush);
  q.setPen(corte);
  q.drawPolygon(QPolygonF({o + QPointF(0, -w), o + QPointF(w, -w), o + QPointF(w, 0),
                           o + QPointF(4 * w, 0), o + QPointF(4 * w, l), o + QPointF(w, l),
                           o + QPointF(w, l + w), o + QPointF(0, l + w)}));
  q.setPen(pliegue);
  for (int i = 1; i <= 4; ++i) q.drawLine(o + QPointF(i * w, 0), o + QPointF(i * w, l));
  q.drawLine(o + QPointF(0, 0), o + QPointF(w, 0));
  q.drawLine(o + QPointF(0, l), o + QPointF(w, l));
  q.setPen(Qt::black);
  q.setFont(letraDePintor(int(w * 0.7)));
  q.drawText(QRectF(o + QPointF(0, l / 2 - w / 2), QSizeF(w, w)), Qt::AlignCenter,
             QString::number(numero));
}

// A paper model: the nets of its three bars, the bars glued at right angles, from the side, and
// below them the triangle one eye sees from the right spot.
void papel82(Diapositiva& d) {
  const Caja caja = C(300, 1540, 5300, 2420);
  const QSize s = tamanoParaCaja(caja, 1080);
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  const QColor tonos[3] = {QColor(255, 214, 130), QColor(228, 128, 70), QColor(150, 74, 44)};
  const double w = (s.height() - 16) / 8.8;
  const int largos[3] = {6, 5, 5};
  for (int i = 0; i < 3; ++i)
    redBarra(q, QPointF(20 + w * 0.4 + i * w * 5.1, 8 + w * 1.4), w, largos[i], tonos, i + 1);
  std::vector<Faceta> g = cadenaDesde(6, 1, -0.25, 0.42, tonos);
  const double x0 = w * 15.8, ancho = s.width() - x0 - 10;
  // The model above; below, what one eye sees from the right spot: the bars closed.
  const QRectF sitio(x0, 14, ancho, s.height() * 0.56);
  const std::vector<Faceta> cerrado = facetasTribarra(QPointF(0, 0), 1, 6, tonos);
  const QRectF abajo(x0 + ancho * 0.42, s.height() * 0.62, ancho * 0.56, s.height() * 0.36);
  // Card has no seams: each face in its tone, its rim in the same tone.
  auto pintar = [&](const std::vector<Faceta>& f, const QRectF& r) {
    QRectF b;
    for (const Faceta& x : f)
      for (const QPointF& p : x.puntos) b |= QRectF(p, QSizeF(1e-3, 1e-3));
    const double k = std::min(r.width() / b.width(), r.height() / b.height());
    QTransform m;
    m.translate(r.center().x(), r.center().y());
    m.scale(k, k);
    m.translate(-b.center().x(), -b.center().y());
    for (const Faceta& x : f) {
      q.setPen(QPen(x.color, 1.5));
      q.setBrush(x.color);
      q.drawPolygon(m.map(poli(x)));
    }
  };
  pintar(g, sitio);
  pintar(cerrado, abajo);
  // One eye looking at it, along a dotted line of sight.
  const QPointF ojo(x0 + ancho * 0.14, abajo.center().y());
  const double r = ancho * 0.075;
  QPainterPath almendra;
  almendra.moveTo(ojo + QPointF(-r * 1.6, 0));
  almendra.quadTo(ojo + QPointF(0, -r * 1.5), ojo + QPointF(r * 1.6, 0));
  almendra.quadTo(ojo + QPointF(0, r * 1.5), ojo + QPointF(-r * 1.6, 0));
  q.setPen(QPen(QColor(60, 40, 30), 2));
  q.setBrush(Qt::white);
  q.drawPath(almendra);
  q.setBrush(QColor(70, 110, 160));
  q.setPen(Qt::NoPen);
  q.drawEllipse(ojo + QPointF(r * 0.5, 0), r * 0.7, r * 0.7);
  q.setBrush(Qt::black);
  q.drawEllipse(ojo + QPointF(r * 0.6, 0), r * 0.32, r * 0.32);
  q.setPen(QPen(QColor(60, 40, 30), 2, Qt::DotLine));
  q.drawLine(ojo + QPointF(r * 2.1, 0), QPointF(abajo.left() + abajo.width() * 0.12, ojo.y()));
  q.end();
  d.mapaDeBits(enPaleta(img), caja, 8);
}

}  // namespace

std::vector<Figura> figurasTriangulosImposibles() {
  return {{39, tribarra39},
          {41, panel41, Orden::TrasTexto, disfraces41},
          {43, cuadrado43},
          {45, estrella45},
          {46, marco46},
          {47, anillo47},
          {48, tridente48, Orden::TrasMarca},
          {49, familia49},
          {64, pasos64},
          {65, tridente65},
          {74, real74},
          {80, gigante80},
          {82, papel82}};
}

}  // namespace quim::libro
