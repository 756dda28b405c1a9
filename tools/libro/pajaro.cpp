#include "pajaro.h"

#include <QPainter>
#include <QPainterPath>

#include "casa.h"

namespace quim::libro {

namespace {

constexpr QRgb kPizarraOscura = qRgb(40, 56, 72);
constexpr QRgb kAmarilloPalido = qRgb(255, 255, 204);

// Sixteen colours, the bird's own slate among them.
const std::vector<uint32_t> kTabla16 = {0xFF000000, 0xFF800000,     0xFF008000,      0xFF808000,
                                        0xFF000080, 0xFF800080,     0xFF008080,      0xFFC0C0C0,
                                        0xFF808080, kPizarraOscura, kAmarilloPalido, 0xFFFFFF00,
                                        0xFF0000FF, 0xFFFF00FF,     0xFF00FFFF,      0xFFFFFFFF};

// The silhouette in a 204 x 141 field, seen from below: body along x, wings spread up and
// down. The long end (neck and head) is to the left, the short fanned end to the right, and the
// wings stand a little right of the middle, so that either end can lead.
constexpr double kEje = 70.5;
const QPointF kAla[4] = {{92, 62}, {112, 3}, {128, 3}, {160, 62}};  // wing root and tip

// Each piece is a closed outline of its own; they are painted one over another.
std::vector<QPainterPath> silueta() {
  std::vector<QPainterPath> piezas;
  auto poligono = [&](std::initializer_list<QPointF> q) {
    QPainterPath p;
    p.addPolygon(QPolygonF(q));
    p.closeSubpath();
    piezas.push_back(p);
  };
  auto elipse = [&](QPointF c, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    piezas.push_back(p);
  };
  elipse({18, kEje}, 13, 8.5);                                                         // head
  poligono({{2, kEje}, {10, kEje - 4.5}, {10, kEje + 4.5}});                           // bill
  poligono({{18, kEje - 5.5}, {88, kEje - 9}, {88, kEje + 9}, {18, kEje + 5.5}});      // neck
  elipse({120, kEje}, 44, 16);                                                         // body
  poligono({{148, kEje - 11}, {186, kEje - 15}, {186, kEje + 15}, {148, kEje + 11}});  // tail
  elipse({186, kEje}, 9, 15);
  for (int lado : {-1, 1}) {
    auto P = [&](double x, double y) { return QPointF(x, kEje + lado * (kEje - y)); };
    QPainterPath ala;
    ala.moveTo(P(92, 62));
    ala.cubicTo(P(100, 40), P(106, 16), P(112, 4));   // leading edge, bowed forward
    ala.cubicTo(P(115, 0), P(124, 0), P(128, 3));     // rounded tip
    ala.cubicTo(P(134, 22), P(150, 44), P(160, 62));  // trailing edge
    ala.closeSubpath();
    piezas.push_back(ala);
  }
  return piezas;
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
    for (const QPainterPath& p : silueta()) q.drawPath(p);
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

QImage mascaraPajaro() {
  // The mask shows the slate alone; the pale fringe stays outside it.
  const QImage img = imagenPajaro();
  QImage m(img.size(), QImage::Format_RGB32);
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x)
      m.setPixel(x, y, img.pixel(x, y) == kPizarraOscura ? 0xFFFFFFFF : 0xFF000000);
  return m;
}

std::vector<uint8_t> lamPajaro() {
  Marco m;
  m.origen = {2880, 2100};
  m.extension = {2160, 1492};
  m.rectanguloNulo = false;
  Diapositiva d(m);
  d.mascara(mascaraPajaro(), imagenPajaro(), {2880, 2100, 2160, 1492}, 4);
  return d.bytes();
}

void pajaroVectorial(Diapositiva& d) {
  // Upper right of the slide, right of the flight buttons and above the flights: the same
  // silhouette built of discs (head, neck, body, tail) and bars (wings, neck, tail), then
  // carved by white polygons into pointed wings, a bill and a rounded tail.
  const int ox = 4420, oy = 520;  // the field's corner
  const double k = 5.4;           // slide units per pixel of the bitmap's field
  auto X = [&](double x) { return static_cast<int>(ox + x * k); };
  auto Y = [&](double y) { return static_cast<int>(oy + y * k); };
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::negro});
  struct Disco {
    double x, r;
  };
  const Disco discos[20] = {{17, 8},     {11, 6},     {26, 5.6},   {36, 5.9}, {46, 6.2},
                            {56, 6.6},   {66, 7},     {76, 7.6},   {86, 8.6}, {96, 12},
                            {108, 14},   {120, 14.5}, {132, 14},   {142, 13}, {152, 11.5},
                            {162, 11.5}, {172, 12},   {182, 12.5}, {190, 13}, {2 + 4, 3}};
  for (const Disco& c : discos)
    d.elipse(
        C(X(c.x - c.r), Y(kEje - c.r), X(c.x + c.r) - X(c.x - c.r), Y(kEje + c.r) - Y(kEje - c.r)));
  const double alaIz = kAla[0].x(), alaDe = kAla[3].x(), punta = kAla[1].y();
  d.rellenar(C(X(alaIz), Y(punta), X(alaDe) - X(alaIz), Y(kEje) - Y(punta)));  // wing above
  d.rellenar(
      C(X(alaIz), Y(kEje), X(alaDe) - X(alaIz), Y(2 * kEje - punta) - Y(kEje)));      // wing below
  d.rellenar(C(X(20), Y(kEje - 5.5), X(90) - X(20), Y(kEje + 5.5) - Y(kEje - 5.5)));  // neck
  d.rellenar(C(X(150), Y(kEje - 11), X(190) - X(150), Y(kEje + 11) - Y(kEje - 11)));  // tail
  d.pincel({BS_SOLID, colores::blanco});
  for (int lado : {-1, 1}) {
    auto Q = [&](double x, double y) { return P(X(x), Y(kEje + lado * (kEje - y))); };
    // Ahead of and behind each wing: the bar's corners cut away down to the body.
    d.poligono({Q(alaIz - 1, punta - 1), Q(kAla[1].x(), punta - 1), Q(alaIz, kAla[0].y()),
                Q(alaIz - 1, kAla[0].y())});
    d.poligono({Q(kAla[2].x(), punta - 1), Q(alaDe + 1, punta - 1), Q(alaDe + 1, kAla[3].y()),
                Q(alaDe, kAla[3].y())});
    // The bill's flanks, and the tail's corners rounded off.
    d.poligono(
        {Q(0, kEje - 9), Q(11, kEje - 9), Q(10, kEje - 4), Q(2, kEje - 0.8), Q(0, kEje - 0.8)});
    d.poligono({Q(196, kEje - 14), Q(204, kEje - 14), Q(204, kEje - 4), Q(199, kEje - 4)});
  }
}

}  // namespace quim::libro
