// More figures of the impossible section: disguised triangles (41), the frame (46), the
// trident's family (49), ants on the stairs (55), the tower of four stairs (56), the crate
// (58), the table (59), Japanese perspective (61), the stair of cubes (62), four more (63), the
// aqueduct (69) and the courtyard (72).
#include <QPainter>
#include <QPainterPath>

#include "azar.h"
#include "barras.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"

namespace quim::libro {

namespace {

// Drops the alpha channel and keeps only the 8-bit red, green and blue values, in the form the
// Diapositiva brushes take.
Color color(QColor c) {
  return {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())};
}

// Copies every point of the facet, so a facet with any number of corners becomes one closed
// polygon for QPainter.
QPolygonF poli(const Faceta& f) {
  return QPolygonF(QList<QPointF>(f.puntos.begin(), f.puntos.end()));
}

// Three identical whites are passed where a tribar wants one tone per face, so all its faces come
// out white and only the outlines tell them apart.
const QColor kBlancos[3] = {Qt::white, Qt::white, Qt::white};

// Facets outlined in black on white, transparent around, for the one-bit pairs.
QImage contornos(const std::vector<Faceta>& f, QSize s, double grosor = 2) {
  // The transparent ground means only the facets themselves cover what is under the mask;
  // antialiasing is off so edges stay hard black with no blended grey pixels.
  QImage img = lienzoTransparente(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  // Square caps and miter joins keep the facet corners sharp; later facets in the vector paint
  // over earlier ones, so the caller's order decides overlaps.
  q.setPen(QPen(Qt::black, grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  q.setBrush(Qt::white);
  for (const Faceta& x : f) q.drawPolygon(poli(x));
  return img;
}

void panel41(Diapositiva& d) {
  // A 60 by 40 flat tint stretched over the whole box gives figure 41 a plain panel; the table at
  // the end registers it as the first function of that entry, with Orden::TrasTexto and
  // disfraces41.
  d.mapaDeBits(lienzo(60, 40, QColor(236, 240, 246)), C(250, 1600, 5300, 2550), 24);
}

void disfraces41(Diapositiva& d) {
  // Round bars: the tribar drawn with round joins and thick strokes.
  QImage redondas = lienzoTransparente(200, 200);
  {
    QPainter q(&redondas);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    q.setBrush(Qt::white);
    // First pass fills and outlines every facet with round joins; the centre lines come in a
    // second pass so no later facet covers an earlier line.
    for (const Faceta& f : triangoloPenrose(QPointF(100, 30), 16, 6, kBlancos))
      q.drawPolygon(poli(f));
    q.setPen(QPen(Qt::black, 1));
    // Each line joins the midpoint of corners 0 and 2 to that of corners 1 and 3, so every facet
    // must have at least four points.
    for (const Faceta& f : triangoloPenrose(QPointF(100, 30), 16, 6, kBlancos))
      q.drawLine((f.puntos[0] + f.puntos[2]) / 2, (f.puntos[1] + f.puntos[3]) / 2);
  }
  d.mascara(redondas, C(450, 1700, 1500, 2100), 1);
  // With a hole: the same triangle with a window in every face.
  QImage agujero = contornos(triangoloPenrose(QPointF(100, 30), 16, 6, kBlancos), QSize(200, 200));
  {
    QPainter q(&agujero);
    q.setPen(QPen(Qt::black, 2));
    q.setBrush(Qt::black);
    // A black disc of radius 6 at each corner point that esquinasPenrose gives, drawn over the
    // outlined triangle from the same origin, size and count so the two line up.
    for (const QPointF& e : esquinasPenrose(QPointF(100, 30), 16, 6)) q.drawEllipse(e, 6, 6);
  }
  d.mascara(agujero, C(2200, 1700, 1500, 2100), 1);
  // Flat ribbons: thin bars.
  d.mascara(contornos(barrasImposibles(3, QPointF(100, 110), 80, 10, {Qt::white}), QSize(200, 200)),
            C(3950, 1700, 1500, 2100), 1);
}

void marco46(Diapositiva& d) {
  QImage img = lienzo(360, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(QColor(80, 50, 20), 1.5));
  const std::vector<QColor> madera = {QColor(200, 150, 90), QColor(170, 120, 60),
                                      QColor(140, 95, 50), QColor(220, 175, 110)};
  // Four bars, each facet carrying its own tone from the four wood colours; the fill is set per
  // facet so the faces keep their shading.
  for (const Faceta& f : barrasImposibles(4, QPointF(180, 150), 120, 44, madera)) {
    q.setBrush(f.color);
    q.drawPolygon(poli(f));
  }
  q.end();
  d.mapaDeBits(img, C(1300, 1560, 3200, 2500), 24);
}

// A fork drawn in lines: n round prongs on the left whose edges become m square bars on the
// right. `completas` are the lines that run the whole length.
QImage horquilla(int n, const std::vector<int>& completas,
                 const std::vector<std::pair<int, int>>& barras) {
  // Each prong takes 50 pixels of height plus 40 of margin: n = 2 gives a 140-pixel image, and the
  // lowest edge sits at 20 + 50 + 34 = 104.
  QImage img = lienzoTransparente(300, 40 + n * 50);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 2));
  std::vector<double> ys;
  // Two y values per prong, its top edge ys[2i] and bottom edge ys[2i+1]; every later index in
  // completas and barras refers to this list, so they must stay below 2n.
  for (int i = 0; i < n; ++i) {
    ys.push_back(20 + i * 50);
    ys.push_back(20 + i * 50 + 34);
  }
  q.setBrush(Qt::white);
  // The ellipse is centred 17 below the top edge with vertical radius 17, so it spans exactly from
  // ys[2i] to ys[2i+1].
  for (int i = 0; i < n; ++i) q.drawEllipse(QPointF(30, ys[2 * i] + 17), 8, 17);
  for (size_t i = 0; i < ys.size(); ++i) {
    const bool entera = std::find(completas.begin(), completas.end(), int(i)) != completas.end();
    // Lines listed in completas run on to x = 260 where the bars start; the others stop at 150,
    // halfway, which is what makes the fork read two ways.
    q.drawLine(QPointF(30, ys[i]), QPointF(entera ? 260 : 150, ys[i]));
  }
  // Each pair (a, b) closes a bar between edges a and b: a parallelogram 20 wide, its far side
  // raised 12 pixels.
  for (auto [a, b] : barras)
    q.drawPolygon(QPolygonF({QPointF(260, ys[a]), QPointF(280, ys[a] - 12),
                             QPointF(280, ys[b] - 12), QPointF(260, ys[b])}));
  return img;
}

void familia49(Diapositiva& d) {
  // Two prongs, whose outer edges 0 and 3 run full length and close one bar; the second call uses
  // four prongs (ys indices 0 to 7) closed into three bars.
  d.mascara(horquilla(2, {0, 3}, {{0, 3}}), C(300, 1800, 2500, 1200), 1);
  d.mascara(horquilla(4, {0, 2, 3, 5, 6, 7}, {{0, 2}, {3, 5}, {6, 7}}), C(3000, 1600, 2600, 2300),
            1);
}

// An endless stair as an engraving: a ring of steps round a square court.
QImage escaleraSinFin(int w, int h) {
  QImage img = lienzo(w, h);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 2));
  const double cx = w / 2.0, cy = h / 2.0 + 20;
  for (int i = 0; i < 16; ++i) {
    // Sixteen steps, four per side: lado picks the side of the court and k the place along it.
    const int lado = i / 4, k = i % 4;
    // t centres the four steps on each side: k = 0 gives -0.375, k = 3 gives 0.375.
    const double t = (k + 0.5) / 4.0 - 0.5;
    QPointF c;
    switch (lado) {
      case 0:
        c = QPointF(cx + t * 160 + 40, cy - 60 + t * 30);
        break;
      case 1:
        c = QPointF(cx + 120 - t * 30, cy + t * 80);
        break;
      case 2:
        c = QPointF(cx - t * 160 - 40, cy + 60 - t * 30);
        break;
      case 3:
        c = QPointF(cx - 120 + t * 30, cy - t * 80);
        break;
    }
    const double alto = 18 - (i % 16) * 0.0;
    q.setBrush(Qt::white);
    // Each step is lifted 2 pixels more than the one before, so step 15 stands 30 pixels above
    // step 0 although it sits next to it on the ring.
    q.drawRect(QRectF(c.x() - 20, c.y() - alto - i * 2.0 + 16, 40, alto));
    for (int y = 0; y < 3; ++y)
      q.drawLine(QPointF(c.x() - 18, c.y() - i * 2.0 + 16 - 4 - y * 5),
                 QPointF(c.x() + 18, c.y() - i * 2.0 + 16 - 4 - y * 5));
  }
  return img;
}

void hormigas55(Diapositiva& d) {
  // The ants go into a separate transparent image over the same box, so their pixel coordinates
  // match the stair drawn just before.
  d.mapaDeBits(escaleraSinFin(360, 260), C(900, 1560, 4000, 2500), 1);
  QImage h = lienzoTransparente(360, 260);
  QPainter q(&h);
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  for (int i = 0; i < 6; ++i) {
    // Six ants, every other one 8 pixels lower: body of three ellipses and a crumb ahead of the
    // head.
    const QPointF c(110 + i * 28, 92 + (i % 2) * 8);
    q.drawEllipse(c, 4, 3);
    q.drawEllipse(c + QPointF(6, 0), 3, 3);
    q.drawEllipse(c + QPointF(11, 0), 3.5, 3);
    q.setBrush(Qt::white);
    q.drawEllipse(c + QPointF(16, -4), 2, 2);  // the crumb
    // The brush is set back to black after the white crumb; otherwise the next ant's body would be
    // white.
    q.setBrush(Qt::black);
  }
  q.end();
  d.mascara(h, C(900, 1560, 4000, 2500), 1);
}

// The tower of four stairs, drawn after the mark and over it.
void torre56(Diapositiva& d) {
  QImage img = lienzoTransparente(240, 300);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 2));
  const QColor caras[3] = {QColor(255, 255, 0), QColor(255, 128, 0), QColor(128, 64, 0)};
  const double lado = 16, cx = 0.866 * lado, cy = 0.5 * lado;
  const QPointF o(120, 30);
  // Isometric projection with 16-pixel units; z is negative here, so the walls hang 14 units below
  // the top face.
  auto pr = [&](double x, double y, double z) {
    return o + QPointF((x - y) * cx, (x + y) * cy - z * lado);
  };
  q.setBrush(caras[1]);
  q.drawPolygon(QPolygonF({pr(5, 0, 0), pr(5, 5, 0), pr(5, 5, -14), pr(5, 0, -14)}));
  q.setBrush(caras[2]);
  q.drawPolygon(QPolygonF({pr(0, 5, 0), pr(5, 5, 0), pr(5, 5, -14), pr(0, 5, -14)}));
  // The top face goes on last so its outline covers the upper edges of the two walls.
  q.setBrush(caras[0]);
  q.drawPolygon(QPolygonF({pr(0, 0, 0), pr(5, 0, 0), pr(5, 5, 0), pr(0, 5, 0)}));
  // A stair climbing each visible wall.
  q.setBrush(Qt::white);
  for (int i = 0; i < 10; ++i) {
    // On the right wall step i sits at height -13 + i and half a unit further along y, climbing;
    // on the left wall each step falls 0.6 units.
    q.drawPolygon(QPolygonF({pr(5, i * 0.5, -13 + i), pr(5, i * 0.5 + 0.5, -13 + i),
                             pr(5, i * 0.5 + 0.5, -12.6 + i), pr(5, i * 0.5, -12.6 + i)}));
    q.drawPolygon(
        QPolygonF({pr(i * 0.5, 5, -6 - i * 0.6), pr(i * 0.5 + 0.5, 5, -6 - i * 0.6),
                   pr(i * 0.5 + 0.5, 5, -5.6 - i * 0.6), pr(i * 0.5, 5, -5.6 - i * 0.6)}));
  }
  q.setBrush(Qt::black);
  // The door is a 10 by 16 black block whose bottom edge rests at the projected point (0.5, 5,
  // -12) on the left wall.
  q.drawRect(QRectF(pr(0.5, 5, -12).x(), pr(0.5, 5, -12).y() - 16, 10, 16));  // the first door
  q.end();
  d.mascara(img, C(3900, 1500, 1800, 2760), 4);
}

// The crate: twelve slats of a cube, one front slat passing behind a back one.
void caja58(Diapositiva& d) {
  const double lado = 1000, cx = 0.866, cy = 0.5;
  const QPointF o(2600, 2650);
  auto pr = [&](double x, double y, double z) {
    // Projects straight into slide units: one cube edge is 1000 units and the vertical is scaled
    // by 0.937.
    return QPointF(o.x() + (x - y) * cx * lado, o.y() + ((x + y) * cy - z) * lado * 0.937);
  };
  struct Arista {
    double x0, y0, z0, x1, y1, z1;
  };
  auto liston = [&](const Arista& a, QColor c) {
    const QPointF p = pr(a.x0, a.y0, a.z0), r = pr(a.x1, a.y1, a.z1);
    // dir is the unit vector along the slat and n its normal; a zero-length edge would divide by
    // zero.
    const QPointF dir = (r - p) / std::hypot(r.x() - p.x(), r.y() - p.y()), n(-dir.y(), dir.x());
    // The slat is built as a quadrilateral reaching g = 55 to each side of the edge, so every slat
    // is 110 units wide.
    const double g = 55;
    d.pincel({BS_SOLID, color(c)});
    d.poligono(
        {redondo((p + n * g).x(), (p + n * g).y()), redondo((r + n * g).x(), (r + n * g).y()),
         redondo((r - n * g).x(), (r - n * g).y()), redondo((p - n * g).x(), (p - n * g).y())});
  };
  d.pluma({PS_SOLID, 6, colores::negro});
  const QColor atras(180, 130, 70), delante(222, 170, 100);
  const Arista traseras[] = {{0, 0, 0, 0, 1, 0}, {0, 1, 0, 1, 1, 0}, {0, 1, 0, 0, 1, 1},
                             {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 1}, {1, 0, 0, 1, 1, 0}};
  const Arista delanteras[] = {{1, 1, 0, 1, 1, 1}, {1, 0, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1},
                               {1, 0, 0, 1, 0, 1}, {0, 0, 1, 1, 0, 1}, {0, 0, 1, 0, 1, 1}};
  // Back slats go first and front ones over them; the painting order alone decides what is in
  // front.
  for (const Arista& a : traseras) liston(a, atras);
  for (const Arista& a : delanteras) liston(a, delante);
  // The trick: a back slat drawn again over the front upright, as if it passed in front.
  liston({0, 1, 0, 1, 1, 0}, atras);
  // Eighteen polygons in all: six more short pieces that nail the corners.
  for (const Arista& a : delanteras) liston({a.x1, a.y1, a.z1, a.x1 - 0.001, a.y1, a.z1}, delante);
  QImage gato = lienzoTransparente(120, 90);
  QPainter q(&gato);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(Qt::NoPen);
  q.setBrush(QColor(40, 40, 40));
  q.drawEllipse(QPointF(60, 55), 36, 30);
  q.drawPolygon(QPolygonF({QPointF(30, 40), QPointF(34, 8), QPointF(52, 30)}));
  q.drawPolygon(QPolygonF({QPointF(90, 40), QPointF(86, 8), QPointF(68, 30)}));
  q.setBrush(QColor(250, 220, 60));
  q.drawEllipse(QPointF(46, 50), 7, 6);
  q.drawEllipse(QPointF(74, 50), 7, 6);
  q.end();
  const QPointF c = pr(0.5, 0.5, 0.5);
  // The cat is centred near the projected middle of the cube, its 1000 by 760 box shifted 500 left
  // and 300 up from that point.
  d.mascara(gato, C(int(c.x()) - 500, int(c.y()) - 300, 1000, 760), 4);
}

void mesa59(Diapositiva& d) {
  QImage img = lienzoTransparente(300, 220);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 3));
  q.setBrush(Qt::white);
  const QPointF a(40, 60), b(200, 60), c(260, 110), e(100, 110);  // the top: back a-b, front e-c
  q.drawPolygon(QPolygonF({a, b, c, e}));
  // The front legs reach up to the back edge, the back legs to the front edge.
  q.drawLine(QPointF(60, 60), QPointF(110, 200));
  q.drawLine(QPointF(72, 60), QPointF(122, 200));
  q.drawLine(QPointF(190, 60), QPointF(240, 200));
  q.drawLine(QPointF(178, 60), QPointF(228, 200));
  // These two lines start on the front edge e-c at y = 110 and slope back, while the four above
  // start on the back edge a-b.
  q.drawLine(QPointF(110, 110), QPointF(60, 170));
  q.drawLine(QPointF(250, 110), QPointF(200, 170));
  q.end();
  d.mascara(img, C(1200, 1500, 3400, 2600), 1);
}

// Cubes in parallel projection: no cube is smaller with distance, so near and far join.
QImage cubosParalelos(const std::vector<std::array<int, 3>>& cubos, QSize s, QPointF o,
                      double lado) {
  QImage img = lienzo(s.width(), s.height());
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);
  q.setPen(QPen(Qt::black, 1.5));
  const double cx = 0.866 * lado, cy = 0.5 * lado;
  // No scaling with depth: a cube one unit further away is only shifted, never shrunk.
  auto pr = [&](double x, double y, double z) {
    return o + QPointF((x - y) * cx, (x + y) * cy - z * lado);
  };
  const QColor t[3] = {QColor(250, 240, 200), QColor(230, 120, 60), QColor(120, 60, 40)};
  // Cubes are painted in the given order with no depth sort, so each caller must order them back
  // to front; faces go top, then x + 1 side, then y + 1 side.
  for (const auto& c : cubos) {
    const double x = c[0], y = c[1], z = c[2];
    q.setBrush(t[0]);
    q.drawPolygon(QPolygonF(
        {pr(x, y, z + 1), pr(x + 1, y, z + 1), pr(x + 1, y + 1, z + 1), pr(x, y + 1, z + 1)}));
    q.setBrush(t[1]);
    q.drawPolygon(QPolygonF(
        {pr(x + 1, y, z), pr(x + 1, y + 1, z), pr(x + 1, y + 1, z + 1), pr(x + 1, y, z + 1)}));
    q.setBrush(t[2]);
    q.drawPolygon(QPolygonF(
        {pr(x, y + 1, z), pr(x + 1, y + 1, z), pr(x + 1, y + 1, z + 1), pr(x, y + 1, z + 1)}));
  }
  return img;
}

void japonesa61(Diapositiva& d) {
  // A column rising at the back and a row coming forward; their ends meet on the paper.
  std::vector<std::array<int, 3>> v;
  // The column is pushed from k = 3 down to 0, then the row runs out along x and along y; the cube
  // at height 4 is pushed last so it is painted over all the others.
  for (int k = 3; k >= 0; --k) v.push_back({0, 0, k});
  for (int i = 1; i <= 4; ++i) v.push_back({i, 0, 0});
  for (int j = 1; j <= 4; ++j) v.push_back({4, j, 0});
  v.push_back({0, 0, 4});
  d.mapaDeBits(cubosParalelos(v, QSize(360, 300), QPointF(170, 110), 30), C(700, 1560, 4300, 2500),
               24);
}

void escalera62(Diapositiva& d) {
  // Cubes stepping down to the right and forward; the last step lands beside the first.
  std::vector<std::array<int, 3>> v;
  // -i / 2 is integer division: steps 0 and 1 stay at 0, 2 and 3 drop to -1, 4 and 5 to -2.
  for (int i = 0; i < 6; ++i) v.push_back({i, 0, -i / 2});
  for (int j = 1; j < 6; ++j) v.push_back({5, j, -3 + 0});
  for (int k = 1; k < 4; ++k) v.push_back({5, 5, -3 + k});
  // Sorting by x + y + z paints lower sums first, so (0, 0, 0) with sum 0 is under (5, 5, 0) with
  // sum 10; stable_sort keeps the push order among equal sums.
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
    return a[0] + a[1] + a[2] < b[0] + b[1] + b[2];
  });
  d.mapaDeBits(cubosParalelos(v, QSize(360, 300), QPointF(180, 80), 24), C(900, 1560, 4000, 2500),
               24);
}

void cuatro63(Diapositiva& d) {
  // A 2 by 2 grid: k % 2 picks the column and k / 2 the row, so k = 3 lands at (2900, 2850).
  for (int k = 0; k < 4; ++k)
    d.mapaDeBits(lienzo(40, 30, QColor(240, 236, 226)),
                 C(300 + (k % 2) * 2600, 1700 + (k / 2) * 1150, 2500, 1080), 24);
  const std::vector<QColor> b = {Qt::white};
  std::vector<Faceta> figuras[4] = {triangoloPenrose(QPointF(100, 10), 12, 4, kBlancos),
                                    barrasImposibles(4, QPointF(100, 60), 45, 14, b),
                                    barrasImposibles(6, QPointF(100, 60), 45, 12, b),
                                    barrasImposibles(5, QPointF(100, 60), 45, 12, b)};
  // The outlines use the same grid as the panels, shifted 400 right and 20 down, each masked over
  // its own tinted panel.
  for (int k = 0; k < 4; ++k)
    d.mascara(contornos(figuras[k], QSize(200, 120)),
              C(700 + (k % 2) * 2600, 1720 + (k / 2) * 1150, 1900, 1040), 1);
}

void acueducto69(Diapositiva& d) {
  auto arcos = [](int w, int h, bool detalle) {
    QImage img = lienzo(w, h);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(QPen(Qt::black, 2));
    // paso divides the width minus 40 pixels of margin: 400 wide with five arches gives 72, 160
    // wide with two gives 60.
    const int n = detalle ? 2 : 5;
    const double paso = (w - 40.0) / n, dx = paso * 0.3, dy = -h * 0.12;
    // The back row, shifted by 0.3 paso right and 12% of the height up, is drawn first so the
    // front row covers it.
    for (int fila = 1; fila >= 0; --fila) {
      const QPointF off = fila ? QPointF(dx, dy) : QPointF(0, 0);
      for (int i = 0; i < n; ++i) {
        const double x = 20 + i * paso;
        q.setBrush(Qt::white);
        QPainterPath arco;
        arco.moveTo(QPointF(x, h - 20) + off);
        arco.lineTo(QPointF(x, h * 0.45) + off);
        // The arc's box starts at 0.3h and is 0.3h tall, so its centre lies at 0.45h where the
        // straight side ends; sweeping -180 degrees from 180 draws the half over the top.
        arco.arcTo(QRectF(x, h * 0.3, paso, h * 0.3).translated(off), 180, -180);
        arco.lineTo(QPointF(x + paso, h - 20) + off);
        q.drawPath(arco);
        // Short hatch strokes every 7 pixels down the left of each pier, stopping 24 above the
        // bottom.
        for (int y = int(h * 0.5); y < h - 24; y += 7)
          q.drawLine(QPointF(x + 3, y) + off, QPointF(x + 10, y) + off);
      }
      q.drawLine(QPointF(20, h * 0.3) + off, QPointF(w - 20, h * 0.3) + off);
    }
    // The front arches rest on the back piers: a pier drawn in front where it should be behind.
    q.setBrush(Qt::white);
    // Drawn after both rows, this pier of the back row at its third arch covers the front arches;
    // with w = 400 it starts at x = 179.6.
    q.drawRect(QRectF(20 + 2 * paso + dx - 6, h * 0.3 + dy, 12, h * 0.7 - 20));
    return img;
  };
  d.mapaDeBits(arcos(400, 240, false), C(300, 1560, 3500, 2400), 1);
  d.mapaDeBits(arcos(160, 200, true), C(4000, 1760, 1500, 2000), 1);
}

void patio72(Diapositiva& d) {
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, {204, 230, 255}});
  // Sky and ground bands are slide polygons; the bitmap between them fills exactly the gap from
  // 2300 to 3600.
  d.poligono({P(300, 1500), P(5500, 1500), P(5500, 2300), P(300, 2300)});
  d.pincel({BS_SOLID, {221, 221, 221}});
  d.poligono({P(300, 3600), P(5500, 3600), P(5500, 4200), P(300, 4200)});
  QImage fondo = lienzo(400, 180, QColor(240, 225, 190));
  {
    QPainter q(&fondo);
    q.setPen(QPen(QColor(120, 90, 60), 2));
    for (int i = 0; i < 6; ++i) q.drawRect(QRectF(20 + i * 64, 40, 20, 120));
    q.setBrush(QColor(90, 60, 40));
    q.drawRect(QRectF(180, 80, 40, 80));  // the door
  }
  d.mapaDeBits(fondo, C(300, 2300, 5200, 1300), 24);
  QImage arcos = lienzoTransparente(400, 180);
  {
    QPainter q(&arcos);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(QPen(QColor(160, 80, 40), 6));
    for (int i = 0; i < 6; ++i) q.drawArc(QRectF(30 + i * 64, 20, 64, 50), 0, 180 * 16);
  }
  // The arches are masked over the same box as the wall, so pixel columns match: arch i starts at
  // 30 + 64i, the pillars at 20 + 64i.
  d.mascara(arcos, C(300, 2300, 5200, 1300), 4);
  QImage paseante = lienzoTransparente(40, 80);
  {
    QPainter q(&paseante);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(200, 60, 40));
    q.drawRect(QRectF(12, 22, 16, 30));
    q.setBrush(QColor(40, 40, 80));
    q.drawRect(QRectF(12, 50, 7, 26));
    q.drawRect(QRectF(21, 50, 7, 26));
    q.setBrush(QColor(240, 200, 160));
    q.drawEllipse(QPointF(20, 12), 9, 9);
  }
  d.mascara(paseante, C(3600, 3000, 300, 700), 24);
}

}  // namespace

// Maps each page number to its painter; the entries for 41 and 56 also give an Orden, and 41 a
// second function.
std::vector<Figura> figurasPintadas8() {
  return {{41, panel41, Orden::TrasTexto, disfraces41},
          {46, marco46},
          {49, familia49},
          {55, hormigas55},
          {56, torre56, Orden::TrasMarca},
          {58, caja58},
          {59, mesa59},
          {61, japonesa61},
          {62, escalera62},
          {63, cuatro63},
          {69, acueducto69},
          {72, patio72}};
}

}  // namespace quim::libro
