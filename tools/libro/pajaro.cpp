#include "pajaro.h"

#include <QPainter>
#include <QPainterPath>

#include "casa.h"

namespace quim::libro {

namespace {

constexpr QRgb kPizarraOscura = qRgb(40, 56, 72);
constexpr QRgb kAmarilloPalido = qRgb(255, 255, 204);

// Sixteen colours, the bird's own slate among them.
const std::vector<uint32_t> kTabla16 = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
    0xFF008080, 0xFFC0C0C0, 0xFF808080, kPizarraOscura, kAmarilloPalido, 0xFFFFFF00,
    0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

// The silhouette in a 204 x 141 field, seen from below: body along x, wings spread up and down.
QPainterPath silueta() {
  QPainterPath p;
  // Neck and head to the left: a long thin neck ending in a small head with a short bill.
  QPainterPath cuello;
  cuello.moveTo(112, 63);
  cuello.cubicTo(80, 64, 50, 66, 26, 66);
  cuello.cubicTo(18, 63, 10, 64, 4, 70);  // bill
  cuello.cubicTo(10, 76, 18, 78, 26, 75);
  cuello.cubicTo(50, 75, 80, 77, 112, 79);
  cuello.closeSubpath();
  p.addPath(cuello);
  // Body, widest where the wings join.
  p.addEllipse(QRectF(80, 56, 88, 29));
  // Short tail to the right, fanned and squared off: the hawk's head when it flies right.
  QPainterPath cola;
  cola.moveTo(150, 60);
  cola.cubicTo(170, 58, 186, 56, 196, 60);
  cola.cubicTo(200, 66, 200, 75, 196, 81);
  cola.cubicTo(186, 85, 170, 83, 150, 81);
  cola.closeSubpath();
  p.addPath(cola);
  // Wings: broad at the root, pointed and slightly swept at the tips.
  for (int lado : {-1, 1}) {
    QPainterPath ala;
    const double y0 = 70.5;
    auto Y = [&](double d) { return y0 + lado * d; };
    ala.moveTo(104, Y(8));
    ala.cubicTo(112, Y(30), 118, Y(52), 126, Y(68));  // leading edge to the tip
    ala.cubicTo(134, Y(60), 142, Y(40), 150, Y(24));  // trailing edge, notched feathers
    ala.cubicTo(152, Y(16), 152, Y(10), 150, Y(8));
    ala.closeSubpath();
    p.addPath(ala);
  }
  return p.simplified();
}

}  // namespace

QImage imagenPajaro() {
  QImage img(204, 141, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(kPizarraOscura));
    q.drawPath(silueta());
  }
  // A pale fringe along the top of the silhouette, outside the mask: it tints what lies
  // beneath by AND, as a soft edge.
  const QImage forma = img.copy();
  int quedan = 61;
  for (int y = 1; y < img.height() && quedan > 0; ++y)
    for (int x = 0; x < img.width() && quedan > 0; ++x)
      if (forma.pixel(x, y) == kPizarraOscura && forma.pixel(x, y - 1) == 0xFFFFFFFF &&
          x % 2 == 0) {
        img.setPixel(x, y - 1, kAmarilloPalido);
        --quedan;
      }
  return img;
}

std::vector<uint8_t> lamPajaro() {
  const QImage img = imagenPajaro();
  // The mask shows the slate alone; the pale fringe stays outside it.
  QImage solo = img.copy();
  for (int y = 0; y < solo.height(); ++y)
    for (int x = 0; x < solo.width(); ++x)
      if (solo.pixel(x, y) != kPizarraOscura) solo.setPixel(x, y, 0xFFFFFFFF);
  Diapositiva d({2880, 2100, 2160, 1492, 5400, 3730});
  d.plumaNula();
  d.pincelNulo();
  d.mascara(mascaraDe(solo), dibDe(img, 4, kTabla16), 2880, 2100, 2160, 1492);
  return d.terminar();
}

void pajaroVectorial(Diapositiva& d) {
  // Upper right of the slide, right of the flight buttons and above the flights: the same
  // silhouette built of discs (neck, head, body, tail) and bars (wings), and carved by white.
  const int ox = 4380, oy = 420;  // the field's corner
  const double k = 5.6;          // slide units per pixel of the bitmap's field
  auto X = [&](double x) { return static_cast<int>(ox + x * k); };
  auto Yy = [&](double y) { return static_cast<int>(oy + y * k); };
  d.plumaNula();
  d.pincel(0, {0, 0, 0, 0});
  // 20 discs: head, neck, body and tail.
  struct Disco {
    double x, y, r;
  };
  const Disco discos[20] = {{12, 70.5, 6},  {20, 70.5, 5},   {30, 70.5, 5},  {40, 70.5, 5},
                            {50, 70.5, 5},  {60, 70.5, 5.5}, {70, 70.5, 6},  {80, 70.5, 7},
                            {92, 70.5, 10}, {104, 70.5, 13}, {116, 70.5, 14}, {128, 70.5, 14},
                            {140, 70.5, 13}, {152, 70.5, 11}, {162, 70.5, 11}, {172, 70.5, 11},
                            {182, 70.5, 10.5}, {190, 70.5, 10}, {6, 70.5, 3.5}, {196, 70.5, 8}};
  for (const Disco& c : discos) d.elipse(X(c.x - c.r), Yy(c.y - c.r), X(c.x + c.r), Yy(c.y + c.r));
  // 4 bars: the wings, root and outer part, above and below.
  d.patblt(X(104), Yy(2), X(152) - X(104), Yy(60) - Yy(2));
  d.patblt(X(104), Yy(81), X(152) - X(104), Yy(139) - Yy(81));
  d.patblt(X(98), Yy(56), X(158) - X(98), Yy(85) - Yy(56));
  d.patblt(X(193), Yy(60), X(199) - X(193), Yy(81) - Yy(60));
  // 8 white polygons carve the bars into swept, pointed wings and a squared tail.
  d.pincel(0, {255, 255, 255, 0});
  for (int lado : {-1, 1}) {
    auto P = [&](double x, double dy) { return QPoint(X(x), Yy(70.5 + lado * dy)); };
    d.poligono({P(100, 9), P(100, 70), P(125, 70), P(112, 30), P(104, 9)});   // ahead of the wing
    d.poligono({P(127, 70), P(156, 70), P(156, 20), P(150, 24), P(140, 45)}); // behind it
    d.poligono({P(150, 8), P(156, 8), P(156, 24), P(150, 24)});                // the root's edge
    d.poligono({P(199, 11), P(204, 11), P(204, 0), P(190, 0)});                // tail corner
  }
}

}  // namespace quim::libro
