#include "pajaro.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>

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

// The silhouette in a 204 x 141 field, seen from below: a spindle body along x with long pointed
// wings. To the left a long thin neck ends in a small head; to the right a short neck ends in a
// round knob. Flying left it is a goose: long neck, small head, short round tail. Flying right
// the long neck becomes a long tail and the knob a round head on a short neck: a hawk, whose
// wings sweep back to sharp tips.
constexpr double kEje = 70.5;
constexpr double kRaizIz = 96, kRaizDe = 142;  // the wings' root along the body
constexpr double kPico = 15, kCola = 185.5;    // the bill's tip and the knob's end

double cuadrado(double v) {
  return v * v;
}

// Half the width of bill, head, neck, body and knob at x: the widest of the pieces there.
double semiancho(double x) {
  double h = 0;
  if (x >= kPico && x <= 22) h = 2.2 + (x - kPico) * 0.5;  // a short bill, then the head
  if (std::abs(x - 25) < 6.5) h = std::max(h, 6.5 * std::sqrt(1 - cuadrado((x - 25) / 6.5)));
  if (x >= 28 && x <= 90) h = std::max(h, 4.6 + 6.4 * std::pow((x - 28) / 62, 1.8));  // neck
  const double u = (x - 118) / 47;                                                    // body
  if (std::abs(u) < 1) h = std::max(h, 16.5 * std::pow(1 - u * u, 0.6));
  if (x >= 148 && x <= 175) h = std::max(h, 9 + 1.5 * (x - 148) / 27);  // the short neck
  if (std::abs(x - 175) < 10.5) h = std::max(h, 10.5 * std::sqrt(1 - cuadrado((x - 175) / 10.5)));
  return h;
}

// The upper wing's outline from its root on the long side over the sharp tip to its root on the
// short side: a nearly straight edge towards the long end, a full curve towards the short end.
QPainterPath alaArriba() {
  QPainterPath ala;
  ala.moveTo(kRaizIz, kEje - semiancho(kRaizIz) + 1);
  ala.cubicTo(97, 40, 98, 20, 99.5, 3);                                   // towards the long end
  ala.cubicTo(112, 10, 136, 30, kRaizDe, kEje - semiancho(kRaizDe) + 1);  // the swept front
  return ala;
}

QPainterPath espejo(const QPainterPath& p) {
  return QTransform(1, 0, 0, -1, 0, 2 * kEje).map(p);
}

// The whole silhouette as one closed outline per piece: body and both wings.
std::vector<QPainterPath> silueta() {
  QPolygonF cuerpo;
  for (double x = kPico; x <= kCola; x += 0.25) cuerpo << QPointF(x, kEje - semiancho(x));
  for (double x = kCola; x >= kPico; x -= 0.25) cuerpo << QPointF(x, kEje + semiancho(x));
  QPainterPath c;
  c.addPolygon(cuerpo);
  c.closeSubpath();
  QPainterPath ala = alaArriba();
  ala.closeSubpath();
  return {c, ala, espejo(ala)};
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
  // beneath by AND, as a soft edge. 61 pixels, spread evenly over the columns.
  std::vector<QPoint> borde;
  for (int x = 0; x < img.width(); ++x)
    for (int y = 1; y < img.height(); ++y)
      if (img.pixel(x, y) == kPizarraOscura) {
        borde.push_back({x, y - 1});
        break;
      }
  constexpr int kFleco = 61;
  for (int i = 0; i < kFleco; ++i)
    img.setPixelColor(borde[i * (borde.size() - 1) / (kFleco - 1)], QColor(kAmarilloPalido));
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
  // silhouette built of discs along its axis (bill, head, neck, body) and bars (both wings, the
  // neck's core, the tail's fan), then carved by white polygons: the wings' curved edges, the
  // bill's flanks and the tail's flanks.
  const int ox = 4420, oy = 520;  // the field's corner
  const double k = 5.4;           // slide units per pixel of the bitmap's field
  auto X = [&](double x) { return static_cast<int>(std::lround(ox + x * k)); };
  auto Y = [&](double y) { return static_cast<int>(std::lround(oy + y * k)); };
  auto caja = [&](double x0, double y0, double x1, double y1) {
    return C(X(x0), Y(y0), X(x1) - X(x0), Y(y1) - Y(y0));
  };
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, colores::negro});
  // The bill and the head, then eighteen discs as wide as the body, root of the neck to tail.
  d.elipse(caja(kPico, kEje - 4, kPico + 8, kEje + 4));
  d.elipse(caja(31 - 6.6, kEje - 6.6, 31 + 6.6, kEje + 6.6));
  for (int i = 0; i < 18; ++i) {
    const double x = 80 + i * (164 - 80) / 17.0, r = semiancho(x);
    d.elipse(caja(x - r, kEje - r, x + r, kEje + r));
  }
  const QRectF ala = alaArriba().boundingRect();
  d.rellenar(caja(ala.left(), ala.top(), ala.right(), kEje));             // wing above
  d.rellenar(caja(ala.left(), kEje, ala.right(), 2 * kEje - ala.top()));  // wing below
  d.rellenar(caja(kPico, kEje - 14, 100, kEje + 14));                     // neck
  d.rellenar(caja(158, kEje - 17, kCola, kEje + 17));                     // tail
  d.pincel({BS_SOLID, colores::blanco});
  // The wing's outline from root to root; its ends are moved onto the body's edge so that the
  // carving leaves the body whole.
  QPolygonF borde = alaArriba().toFillPolygon();
  while (borde.size() > 1 && borde.back().x() < borde[borde.size() - 2].x()) borde.pop_back();
  borde.front().setY(kEje - semiancho(kRaizIz) - 0.5);
  borde.back().setY(kEje - semiancho(kRaizDe) - 0.5);
  const auto punta = std::min_element(borde.begin(), borde.end(),
                                      [](QPointF a, QPointF b) { return a.y() < b.y(); });
  for (int lado : {-1, 1}) {
    auto Q = [&](double x, double y) { return P(X(x), Y(kEje + lado * (kEje - y))); };
    auto Qp = [&](QPointF p) { return Q(p.x(), p.y()); };
    // Ahead of the wing's leading edge and behind its trailing edge, up to the bar's corners.
    std::vector<Punto> ante, tras;
    std::transform(borde.begin(), punta + 1, std::back_inserter(ante), Qp);
    ante.push_back(Q(ala.left() - 1, ala.top() - 1));
    ante.push_back(Q(ala.left() - 1, kEje - semiancho(ala.left() - 1) - 0.5));
    std::transform(punta, borde.end(), std::back_inserter(tras), Qp);
    tras.push_back(Q(ala.right() + 1, kEje - semiancho(ala.right() + 1) - 0.5));
    tras.push_back(Q(ala.right() + 1, ala.top() - 1));
    d.poligono(ante);
    d.poligono(tras);
    // The neck's flanks, tapering from the body to a small head and a short bill.
    std::vector<Punto> cuello = {Q(kPico - 1, kEje - 15), Q(kPico - 1, kEje)};
    for (double x = kPico; x <= kRaizIz; x += 1) cuello.push_back(Q(x, kEje - semiancho(x)));
    cuello.push_back(Q(kRaizIz, kEje - 15));
    d.poligono(cuello);
    // The tail's flanks: narrow at its root, wide at its end.
    std::vector<Punto> cola = {Q(158, kEje - 18)};
    for (double x = 158; x < kCola; x += 1) cola.push_back(Q(x, kEje - semiancho(x)));
    cola.push_back(Q(kCola + 1, kEje));
    cola.push_back(Q(kCola + 1, kEje - 18));
    d.poligono(cola);
  }
}

}  // namespace quim::libro
