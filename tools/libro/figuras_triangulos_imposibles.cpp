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
  const Encaje e = encaje(f, c);
  std::vector<std::vector<Punto>> v;
  for (const Faceta& x : f) {
    std::vector<Punto> p;
    for (const QPointF& q : x.puntos) p.push_back(e(q));
    v.push_back(p);
  }
  return v;
}

// Line drawings as black on white, for the one-bit masked pairs.
QImage dibujoDeLineas(int w, int h, const std::vector<Faceta>& f) {
  QImage img = lienzoTransparente(w, h);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 3));
  for (const Faceta& x : f) {
    q.setBrush(x.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(x.puntos.begin(), x.puntos.end())));
  }
  return img;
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

// The trident drawn in four steps.
QImage tridentePaso(int paso) {
  QImage img = lienzo(260, 180);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(30, 30, 30), 3));
  const double ys[6] = {30, 60, 75, 105, 120, 150};
  for (int i = 0; i < 3; ++i) q.drawEllipse(QPointF(40, (ys[2 * i] + ys[2 * i + 1]) / 2), 8, 15);
  const double fin = paso >= 2 ? 220 : 80;
  for (int i = 0; i < 6; ++i)
    q.drawLine(QPointF(40, ys[i]),
               QPointF(i == 1 || i == 4 ? (paso >= 4 ? 130 : fin) : fin, ys[i]));
  if (paso >= 3)
    for (auto [a, b] : {std::pair{ys[0], ys[2]}, std::pair{ys[3], ys[5]}})
      q.drawPolygon(QPolygonF(
          {QPointF(220, a), QPointF(236, a - 10), QPointF(236, b - 10), QPointF(220, b)}));
  return img;
}

void tribarra39(Diapositiva& d) {
  const QColor tonos[3] = {QColor(234, 234, 234), QColor(204, 51, 0), QColor(0, 128, 0)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 10, 6, tonos);
  const auto v = encajar(f, C(1500, 1500, 2900, 2600));
  d.pluma(plumaNula);
  for (size_t i = 0; i < f.size(); ++i) {
    d.pincel({BS_SOLID, color(f[i].color)});
    d.poligono(v[i]);
  }
}

void panel41(Diapositiva& d) {
  d.mapaDeBits(lienzo(60, 40, QColor(236, 240, 246)), C(250, 1560, 5300, 2420), 24);
}

const QPen kTrazo41(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);

// One tribar for a box of the panel, as beams, on a one-bit bitmap.
std::vector<PiezaViga> tribarra41(QSize s, double pliegue = 0.5) {
  return encajadas(vigasImposibles({.lados = 3, .ancho = 32, .giro = 0, .pliegue = pliegue}),
                   QRectF(4, 4, s.width() - 8, s.height() - 8));
}

// Round bars: each beam a tube, shaded by lines along it, darker towards its two edges.
QImage redondas41(QSize s) {
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const auto v = tribarra41(s);
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    QPainterPath tubo;
    for (size_t j = i; j < i + 2; ++j) {
      QPainterPath p;
      p.addPolygon(QPolygonF(QList<QPointF>(v[j].puntos.begin(), v[j].puntos.end())));
      p.closeSubpath();
      tubo = tubo.united(p);
    }
    tubo = tubo.simplified();
    q.setPen(Qt::NoPen);
    q.setBrush(Qt::white);
    q.drawPath(tubo);
    q.save();
    q.setClipPath(tubo);
    const QLineF eje = v[i].eje;
    const QPointF d = (eje.p2() - eje.p1()) / eje.length();
    // The beam's width, from the outer edge in: the inner face's last corner lies on its edge.
    const QPointF n = v[i + 1].puntos[2] - v[i + 1].puntos[1];
    const QPointF u(-d.y(), d.x());
    const double ancho = std::abs(QPointF::dotProduct(v[i + 1].puntos[2] - eje.p1(), u));
    const QPointF dentro = QPointF::dotProduct(n, u) > 0 ? u : -u;
    q.setPen(QPen(Qt::black, 1));
    for (double t : {0.06, 0.62, 0.72, 0.8, 0.86, 0.91, 0.95}) {
      const QPointF o = eje.p1() + dentro * (t * ancho);
      q.drawLine(o - d * 1000, o + d * 1000);
    }
    q.restore();
    q.setPen(kTrazo41);
    q.setBrush(Qt::NoBrush);
    q.drawPath(tubo);
  }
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
  pintarVigas(q, tribarra41(s, 0.88), tonosGrabados(), kTrazo41);
  return img;
}

void disfraces41(Diapositiva& d) {
  const Caja cajas[3] = {C(350, 1640, 1600, 2100), C(2150, 1640, 1600, 2100),
                         C(3950, 1640, 1500, 2100)};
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
  const auto v = encajadas(vigasImposibles({.lados = 4, .ancho = 34, .giro = -3 * kPi / 4}),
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
                           QRectF(1300, 1560, 3200, 2500), kPasoY);
  d.pluma(plumaNula);
  for (const PiezaViga& p : v) dibujarVigas(d, {p}, tonos, {PS_SOLID, 14, {0, 50, 40}});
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
  const int n = 720;
  QPainter q(&img);
  q.setPen(Qt::NoPen);
  for (int i = 0; i < n; ++i) {
    const double t0 = 2 * kPi * i / n, t1 = 2 * kPi * (i + 1) / n;
    const int k = 3 * i / n;  // which third
    const double a0 = arista(t0), a1 = i % (n / 3) == n / 3 - 1 ? re : arista(t1);
    q.setBrush(tonos[(k + 1) % 3]);  // the inner strip: the face that is growing
    q.drawPolygon(QPolygonF({punto(ri, t0), punto(a0, t0), punto(a1, t1), punto(ri, t1)}));
    q.setBrush(tonos[k]);  // the outer strip: the face that is going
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
  d.mapaDeBits(img, C(1700, 1560, 2500, 2600), 24);
}

// The trident: three round prongs on the left that end as two square bars on the right.
void tridente48(Diapositiva& d) {
  QImage img = lienzo(520, 280);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
  const double ys[6] = {40, 100, 120, 180, 200, 260};
  q.setBrush(QColor(220, 220, 230));
  for (int i = 0; i < 3; ++i) q.drawEllipse(QPointF(60, (ys[2 * i] + ys[2 * i + 1]) / 2), 12, 30);
  for (double y : {ys[0], ys[2], ys[3], ys[5]}) q.drawLine(QPointF(60, y), QPointF(440, y));
  q.drawLine(QPointF(60, ys[1]), QPointF(250, ys[1]));
  q.drawLine(QPointF(60, ys[4]), QPointF(250, ys[4]));
  // The square ends of the two bars.
  for (auto [a, b] : {std::pair{ys[0], ys[2]}, std::pair{ys[3], ys[5]}}) {
    q.setBrush(QColor(180, 180, 195));
    q.drawPolygon(
        QPolygonF({QPointF(440, a), QPointF(470, a - 18), QPointF(470, b - 18), QPointF(440, b)}));
  }
  q.end();
  d.mapaDeBits(img, C(600, 1750, 4700, 2325), 8);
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
void pasos64(Diapositiva& d) {
  const QColor tonos[3] = {QColor(234, 234, 234), QColor(204, 51, 0), QColor(0, 128, 0)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 1, 5, tonos);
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
  const double k = 1080 / std::max(b.width(), b.height() * kPasoY);
  for (int paso = 0; paso < 4; ++paso) {
    const double ox = 320 + paso * 1300, oy = 2330;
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
    // The step's number on a tag.
    const int cx = static_cast<int>(ox + b.width() * k / 2);
    d.pluma({PS_SOLID, 6, colores::negro});
    d.pincel({BS_SOLID, {255, 204, 0}});
    d.poligono({P(cx - 70, 3700), P(cx + 70, 3700), P(cx + 70, 3850), P(cx - 70, 3850)});
    const std::string n = std::to_string(paso + 1);
    d.texto(P(cx - d.ancho(n, letras::etiqueta) / 2, 3812), n, letras::etiqueta, colores::negro);
  }
}

void tridente65(Diapositiva& d) {
  for (int i = 0; i < 4; ++i)
    d.mapaDeBits(tridentePaso(i + 1), C(300 + (i % 2) * 2700, 1900 + (i / 2) * 1150, 2500, 1050),
                 24);
}

// A three-bar object seen from its one right spot (vector, left) and from the side (right).
void real74(Diapositiva& d) {
  const QColor tonos[3] = {QColor(255, 153, 102), QColor(204, 51, 0), QColor(153, 51, 0)};
  const std::vector<Faceta> f = triangoloPenrose(QPointF(0, 0), 10, 6, tonos);
  QRectF b;
  for (const Faceta& x : f)
    for (const QPointF& p : x.puntos)
      b = b.isNull() ? QRectF(p, QSizeF(0.01, 0.01)) : b.united(QRectF(p, QSizeF(0.01, 0.01)));
  const double k = 2200 / b.height();
  auto M = [&](QPointF p) {
    return redondo(500 + (p.x() - b.left()) * k, 1600 + (p.y() - b.top()) * k * 0.937);
  };
  d.pluma({PS_SOLID, 18, colores::pardoRojizo});
  for (const Faceta& x : f) {
    std::vector<Punto> v;
    for (const QPointF& p : x.puntos) v.push_back(M(p));
    d.pincel({BS_SOLID, color(x.color)});
    d.poligono(v, true);
  }
  // From the side the chain is open: the last beam stops short of the first, well behind it.
  QImage lado = lienzo(300, 300);
  QPainter q(&lado);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(120, 30, 0), 2));
  q.setBrush(QColor(204, 51, 0));
  q.drawRect(QRectF(40, 230, 200, 30));  // first beam, along the ground
  q.drawRect(QRectF(210, 60, 30, 200));  // second, upright at the far end
  q.setBrush(QColor(255, 153, 102));
  q.drawPolygon(QPolygonF(
      {QPointF(240, 60), QPointF(120, 120), QPointF(120, 145), QPointF(240, 85)}));  // third
  q.setPen(QPen(QColor(60, 60, 60), 2, Qt::DashLine));
  q.drawLine(QPointF(120, 130), QPointF(40, 230));
  q.end();
  QImage blanca = lienzo(300, 300, Qt::white);
  d.mascara(blanca, lado, C(3700, 1700, 1700, 2000), 24);
}

void gigante80(Diapositiva& d) {
  QImage img = lienzoTransparente(400, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(110, 170, 80));
  q.drawEllipse(QPointF(200, 300), 200, 40);
  const QColor tonos[3] = {QColor(250, 250, 250), QColor(190, 190, 200), QColor(120, 120, 135)};
  for (const Faceta& f : triangoloPenrose(QPointF(200, 40), 26, 6, tonos)) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  // People for scale.
  for (int i = 0; i < 3; ++i) {
    const double x = 70 + i * 18;
    q.setBrush(QColor(40, 40, 40));
    q.drawEllipse(QPointF(x, 262), 3, 3);
    q.drawRect(QRectF(x - 3, 265, 6, 14));
  }
  q.end();
  d.mascara(img, C(1100, 1500, 3600, 2600), 24);
}

void papel82(Diapositiva& d) {
  QImage img = lienzo(480, 280);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  const QColor tonos[3] = {QColor(255, 220, 120), QColor(140, 200, 240), QColor(190, 230, 150)};
  for (int k = 0; k < 3; ++k) {
    const QPointF o(20 + k * 110, 30);
    q.setPen(QPen(Qt::black, 2));
    q.setBrush(tonos[k]);
    q.drawPolygon(QPolygonF({o, o + QPointF(30, 0), o + QPointF(30, 150), o + QPointF(90, 150),
                             o + QPointF(90, 180), o + QPointF(0, 180)}));
    q.setBrush(Qt::white);  // the tabs
    q.drawPolygon(QPolygonF({o, o + QPointF(30, 0), o + QPointF(24, -14), o + QPointF(6, -14)}));
    q.drawPolygon(QPolygonF({o + QPointF(90, 150), o + QPointF(104, 156), o + QPointF(104, 174),
                             o + QPointF(90, 180)}));
    q.setPen(QPen(Qt::black, 1, Qt::DashLine));  // the folds
    q.drawLine(o + QPointF(15, 0), o + QPointF(15, 165));
    q.drawLine(o + QPointF(15, 165), o + QPointF(90, 165));
  }
  q.setPen(Qt::NoPen);
  for (const Faceta& f : triangoloPenrose(QPointF(410, 60), 13, 5, tonos)) {
    q.setBrush(f.color);
    q.drawPolygon(QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end())));
  }
  q.end();
  d.mapaDeBits(img, C(500, 1560, 4800, 2500), 8);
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
