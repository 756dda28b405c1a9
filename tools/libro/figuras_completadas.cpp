// Figures the eye completes, from the second section: Kanizsa's triangle (17), Mooney faces
// (19), the word in the gaps (22), the dots with a number (24) and the block portrait (25).
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "azar.h"
#include "barras.h"
#include "camuflaje.h"
#include "casa.h"
#include "figuras.h"
#include "geometria.h"
#include "pintura.h"
#include "tonos.h"

namespace quim::libro {

namespace {

// Painted at twice its size in a few greys, so that its edges stay smooth when shrunk, and
// placed at its own proportions: the bites keep their 60º and the edges they imply run straight.
void kanizsa17(Diapositiva& d) {
  const int w = 400, h = 360, k = 2;
  QImage img = lienzo(w * k, h * k);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.scale(k, k);
  const QPointF c(200, 196);
  const double R = 128, r = 44;
  QPolygonF tri, inv;
  for (int i = 0; i < 3; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 3;
    tri << c + QPointF(R * std::cos(a), R * std::sin(a));
    inv << c + QPointF(R * 0.9 * std::cos(a + kPi), R * 0.9 * std::sin(a + kPi));
  }
  // Three angles: the outline of a triangle pointing down, its sides' middles missing.
  q.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  for (int i = 0; i < 3; ++i) {
    const QPointF p = inv[i], a = inv[(i + 1) % 3], b = inv[(i + 2) % 3];
    q.drawPolyline(QPolygonF({p + (a - p) * 0.3, p, p + (b - p) * 0.3}));
  }
  // Three discs, each bitten by the corner of a white triangle.
  q.setPen(Qt::NoPen);
  q.setBrush(Qt::black);
  for (const QPointF& p : tri) q.drawEllipse(p, r, r);
  q.setBrush(Qt::white);
  q.drawPolygon(tri);
  q.end();
  d.mapaDeBits(grises(img, 16), C(1680, 1760, w * 6, h * 6), 4);
}

// Three faces lit hard from one side and reduced to black and white patches.
// A head modelled as a smooth blend of ellipsoids, to be lit hard from one side and cut into
// black and white: what remains is a Mooney face.
struct V3 {
  double x, y, z;
  V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  V3 operator*(double k) const { return {x * k, y * k, z * k}; }
  double punto(V3 o) const { return x * o.x + y * o.y + z * o.z; }
  V3 unidad() const { return *this * (1 / std::sqrt(punto(*this))); }
};

struct Cabeza {
  enum Tipo { Anciana, Nino, Barbudo } tipo;
  double guinada, cabeceo;  // turn about the vertical axis, nod about the horizontal one
  double corre = 0;         // how far the frame looks right of the head's centre, in head units
  double aire = 1;          // how much more of the scene the frame takes in
};

double elipsoide(V3 p, V3 c, V3 r) {  // an approximate distance, good enough to march
  const V3 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y, (p.z - c.z) / r.z};
  const double k = std::sqrt(q.punto(q));
  return (k - 1) * std::min({r.x, r.y, r.z});
}

double une(double a, double b, double k) {  // smooth union
  const double h = std::clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
  return b + (a - b) * h - k * h * (1 - h);
}

double quita(double a, double b, double k) {  // smooth subtraction of b from a
  return -une(-a, b, k);
}

double cabeza(const Cabeza& c, V3 p) {
  // Into the head's own frame: y down, z towards the viewer.
  const double cg = std::cos(c.guinada), sg = std::sin(c.guinada), cc = std::cos(c.cabeceo),
               sc = std::sin(c.cabeceo);
  p = {cg * p.x - sg * p.z, p.y, sg * p.x + cg * p.z};
  p = {p.x, cc * p.y + sc * p.z, -sc * p.y + cc * p.z};
  double d = elipsoide(p, {0, 0, 0}, {0.74, 1.0, 0.86});
  d = une(d, elipsoide(p, {0, -0.3, 0.66}, {0.56, 0.1, 0.14}), 0.1);   // brow
  d = une(d, elipsoide(p, {0, 0.08, 0.86}, {0.11, 0.3, 0.16}), 0.06);  // nose
  d = une(d, elipsoide(p, {0, 0.86, 0.5}, {0.3, 0.2, 0.26}), 0.12);    // chin
  for (double s : {-1.0, 1.0}) {
    d = quita(d, elipsoide(p, {s * 0.3, -0.14, 0.86}, {0.18, 0.12, 0.16}), 0.06);  // sockets
    d = une(d, elipsoide(p, {s * 0.36, 0.22, 0.56}, {0.26, 0.2, 0.24}), 0.12);     // cheeks
    d = une(d, elipsoide(p, {s * 0.74, 0, 0}, {0.1, 0.22, 0.14}), 0.04);           // ears
  }
  if (c.tipo == Cabeza::Nino) {
    d = une(d, elipsoide(p, {0, 0.56, 0.7}, {0.3, 0.14, 0.14}), 0.08);
    d = quita(d, elipsoide(p, {0, 0.56, 0.86}, {0.26, 0.1, 0.2}), 0.03);  // the laugh
  } else {
    d = une(d, elipsoide(p, {0, 0.56, 0.74}, {0.24, 0.07, 0.1}), 0.06);  // lips
  }
  if (c.tipo == Cabeza::Barbudo)
    d = une(d, elipsoide(p, {0, 0.78, 0.42}, {0.66, 0.5, 0.5}), 0.1);  // the beard
  if (c.tipo == Cabeza::Anciana)
    d = une(d, elipsoide(p, {0, -0.45, -0.1}, {0.86, 0.7, 0.9}), 0.15);  // a scarf over the hair
  return d;
}

// How dark the surface is by itself: hair, beard and the scarf's shadowed fold.
double tono(const Cabeza& c, V3 p) {
  const double cg = std::cos(c.guinada), sg = std::sin(c.guinada), cc = std::cos(c.cabeceo),
               sc = std::sin(c.cabeceo);
  p = {cg * p.x - sg * p.z, p.y, sg * p.x + cg * p.z};
  p = {p.x, cc * p.y + sc * p.z, -sc * p.y + cc * p.z};
  if (c.tipo != Cabeza::Anciana && p.y < -0.5 + 0.15 * std::abs(p.x)) return 0.15;  // hair
  if (c.tipo == Cabeza::Barbudo && p.y > 0.42 && !(p.y < 0.66 && std::abs(p.x) < 0.2 && p.z > 0.6))
    return 0.2;
  return 1;
}

// Lit and marched at w x h, then grown k times on the smooth light before the cut into black and
// white, so that the patches' edges come out smooth at k times the size for the cost of one.
QImage caraMooney(const Cabeza& c, int w, int h, V3 luz, Azar& azar, int k) {
  QImage img(w, h, QImage::Format_Grayscale8);
  auto campo = [&](V3 p) { return cabeza(c, p); };
  auto normal = [&](V3 p) {
    const double e = 1e-3;
    return V3{campo(p + V3{e, 0, 0}) - campo(p - V3{e, 0, 0}),
              campo(p + V3{0, e, 0}) - campo(p - V3{0, e, 0}),
              campo(p + V3{0, 0, e}) - campo(p - V3{0, 0, e})}
        .unidad();
  };
  luz = luz.unidad();
  // Background: soft blots of shadow, so that the head's dark side melts into them.
  std::vector<std::pair<QPointF, double>> manchas;
  for (int i = 0; i < 5; ++i)
    manchas.push_back(
        {QPointF(azar.entre(0, w), azar.entre(0, h)), azar.entre(10, 24) / 100.0 * w});
  const double escala = 2.5 * c.aire / h;
  // Every pixel is marched on its own, so the rows are shared out among threads; they write
  // straight into the image's memory, taken once here.
  uchar* const pixeles = img.bits();
  const qsizetype linea = img.bytesPerLine();
  auto filas = [&](int y0, int paso) {
    for (int y = y0; y < h; y += paso)
      for (int x = 0; x < w; ++x) {
        const double px = (x - w / 2.0) * escala + c.corre, py = (y - h / 2.0) * escala;
        V3 p{px, py, 3};
        double t = 0;
        bool toca = false;
        for (int i = 0; i < 90 && t < 6; ++i) {
          const double d = campo(p);
          if (d < 1e-3) {
            toca = true;
            break;
          }
          p = p + V3{0, 0, -1} * d;
          t += d;
        }
        double brillo;
        if (toca) {
          brillo = std::max(0.0, normal(p).punto(luz)) * tono(c, p);
          // Cast shadow: march towards the light.
          V3 q = p + normal(p) * 0.02;
          for (double s = 0.02; s < 2.5;) {
            const double d = campo(q + luz * s);
            if (d < 1e-3) {
              brillo = 0;
              break;
            }
            s += std::max(d, 0.01);
          }
        } else {
          brillo = 1;
          for (const auto& [m, r] : manchas)
            if (std::hypot(x - m.x(), y - m.y()) < r) brillo = 0;
        }
        pixeles[y * linea + x] =
            static_cast<uchar>(std::lround(std::clamp(brillo, 0.0, 1.0) * 255));
      }
  };
  {
    const int n = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::jthread> hilos;
    for (int i = 0; i < n; ++i) hilos.emplace_back(filas, i, n);
  }
  const QImage grande = img.scaled(w * k, h * k, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage bn = lienzo(w * k, h * k);
  for (int y = 0; y < h * k; ++y)
    for (int x = 0; x < w * k; ++x)
      if (grande.constScanLine(y)[x] <= 107) bn.setPixel(x, y, 0xFF000000);  // 0.42 of full light
  return bn;
}

void mooney19(Diapositiva& d) {
  // Three heads, each lit hard from its own side and cut into black and white, each in a frame
  // of its own with white gutters between.
  Azar azar(19);
  const Cabeza cabezas[3] = {{Cabeza::Anciana, 0.35, 0.55},  // an old woman looking down
                             {Cabeza::Nino, -0.2, -0.1},     // a laughing child
                             // A bearded man in profile: his nose juts out to the right, so
                             // the frame is moved towards it and takes in a little more.
                             {Cabeza::Barbudo, 1.45, 0.05, 0.2, 1.12}};
  const V3 luces[3] = {{-0.8, -0.7, 0.45}, {0.9, -0.5, 0.5}, {0.5, -0.8, 0.6}};
  // Painted at twice the size it shows, so that the player's shrink keeps the patches smooth.
  const int k = 2, pw = 150 * k, ph = 206 * k, hueco = 20 * k, marco = 3 * k;
  const int margen = 2 * k;  // white all round, so that the frames stand clear of the edge
  QImage bn = lienzo(3 * pw + 2 * hueco + 2 * marco + 2 * margen, ph + 2 * marco + 2 * margen);
  QPainter q(&bn);
  q.translate(margen, margen);
  for (int i = 0; i < 3; ++i) {
    const int x = marco + i * (pw + hueco);
    q.fillRect(QRect(x - marco, 0, pw + 2 * marco, ph + 2 * marco), Qt::black);
    q.fillRect(QRect(x - k, marco - k, pw + 2 * k, ph + 2 * k), Qt::white);
    q.drawImage(x, marco, caraMooney(cabezas[i], pw / k, ph / k, luces[i], azar, k));
  }
  q.end();
  d.mapaDeBits(bn, C(250, 1640, bn.width() * 5, bn.height() * 5), 4);
}

// The word is white on white: only the shade it casts down and to the right is there, and only
// in pieces, with a few stray blotches round about. The eye has to close the letters itself.
void vista22(Diapositiva& d) {
  const int w = 560, h = 220, k = 2;
  QImage img = lienzo(w * k, h * k);
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing, false);  // two colours; the player smooths the shrink
  q.scale(k, k);
  const QPainterPath letras =
      rotulo("VISTA", letraDePintor(150), QPointF(w / 2.0 - 6, h / 2.0 - 6));
  const QPainterPath sombra = QTransform::fromTranslate(13, 11).map(letras).subtracted(letras);
  const Silueta enLetras(letras, QSize(w, h)), sombraEn(sombra, QSize(w, h));
  Azar a(22);
  const Aspecto aspecto = [&](QPointF p, bool dentro) {
    Textura t;
    t.radio = 5 + 2 * std::sin(p.x() / 23);
    t.irregular = 0.5;
    t.giro = 0.7;
    t.alargado = 0.7;
    if (dentro) return t;  // nothing falls on the letters
    const double trozos =
        std::sin(p.x() / 17 + 2 * std::cos(p.y() / 21)) + 0.3 * std::sin(p.y() / 9);
    // Stray blotches keep clear of the letters rather than being cut by them, so that only
    // the shade gives their edges away.
    const bool enSombra = sombraEn.dentro(p);
    if (!enSombra && enLetras.cerca(p, t.radio + 3)) return t;
    const double borde = (std::min({p.x(), w - p.x(), p.y(), h - p.y()}) - 18) / 30;
    if (borde < 0) return t;  // nothing reaches the edge
    t.densidad = enSombra ? (trozos > 0.5 ? 0.9 : 0.0) : 0.045 * std::min(borde, 1.0);
    if (!enSombra) t.radio += 2;
    return t;
  };
  esconder(q, QRectF(0, 0, w, h), letras, aspecto, a, 26000);
  q.end();
  d.mapaDeBits(img, C(640, 1640, w * 8, h * 8), 4);
}

void puntos24(Diapositiva& d) {
  const int n = 360;
  QImage img = lienzo(n, n);
  QImage cifra = lienzo(n, n);
  {
    QPainter q(&cifra);
    q.setPen(Qt::NoPen);
    q.setBrush(Qt::black);
    q.drawPath(rotulo("58", letraDePintor(200), QPointF(n / 2.0, n / 2.0 + 6)));
  }
  QPainter q(&img);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(Qt::NoPen);
  Azar a(24);
  // Dots of equal lightness: orange-reds on the number, olives round it.
  const QColor rojos[3] = {QColor(214, 110, 70), QColor(226, 120, 86), QColor(200, 104, 60)};
  const QColor olivas[3] = {QColor(150, 150, 70), QColor(160, 160, 90), QColor(140, 146, 66)};
  for (int i = 0; i < 2600; ++i) {
    const double x = a.entre(8, n - 8), y = a.entre(8, n - 8);
    if (std::hypot(x - n / 2.0, y - n / 2.0) > n / 2.0 - 8) continue;
    const double r = a.entre(3, 7);
    const bool dentro = qRed(cifra.pixel(int(x), int(y))) < 128;
    q.setBrush(dentro ? rojos[i % 3] : olivas[i % 3]);
    q.drawEllipse(QPointF(x, y), r, r);
  }
  q.end();
  d.mapaDeBits(img, C(1900, 1780, 2100, 2100), 24);
  // The answer, small and upside down under the plate, as puzzle books print it.
  QFont f("DejaVu Sans");
  f.setPixelSize(100);
  const QPainterPath t = rotulo("solución: 58", f, QPointF(0, 0), 180);
  const QRectF b = t.boundingRect();
  const QTransform m =
      QTransform::fromTranslate(2950, 4030).scale(600 / b.width(), 600 / b.width());
  std::vector<std::vector<Punto>> trazos;
  for (const QPolygonF& p : m.map(t).toSubpathPolygons()) {
    std::vector<Punto> v;
    for (const QPointF& x : p) v.push_back(redondo(x.x(), x.y()));
    trazos.push_back(v);
  }
  d.pluma(plumaNula);
  d.pincel({BS_SOLID, {0, 0, 0}});
  d.polipoligono(trazos);
}

// A cat's face, shaded, then averaged into 10 x 12 blocks of 16 greys: up close only squares,
// from afar or through narrowed eyes a cat.
void gato25(Diapositiva& d) {
  QImage fino = lienzo(200, 240, QColor(240, 240, 240));
  {
    QPainter q(&fino);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(Qt::NoPen);
    QRadialGradient piel(QPointF(86, 110), 110);
    piel.setColorAt(0, QColor(120, 120, 120));
    piel.setColorAt(1, QColor(40, 40, 40));
    q.setBrush(piel);
    q.drawPolygon(QPolygonF({QPointF(24, 20), QPointF(84, 74), QPointF(22, 120)}));  // ears
    q.drawPolygon(QPolygonF({QPointF(176, 20), QPointF(116, 74), QPointF(178, 120)}));
    q.drawEllipse(QPointF(100, 136), 84, 82);
    q.setBrush(QColor(235, 235, 235));  // the white muzzle and chin
    q.drawEllipse(QPointF(100, 180), 44, 36);
    q.setBrush(QColor(250, 250, 250));
    q.drawEllipse(QPointF(62, 112), 26, 18);  // eyes
    q.drawEllipse(QPointF(138, 112), 26, 18);
    q.setBrush(QColor(10, 10, 10));
    q.drawEllipse(QPointF(62, 112), 3, 9);
    q.drawEllipse(QPointF(138, 112), 3, 9);
    q.drawPolygon(QPolygonF({QPointF(88, 150), QPointF(112, 150), QPointF(100, 166)}));  // nose
  }
  const int bx = 10, by = 12, lado = 20;
  QImage bloques = lienzo(bx, by);
  for (int j = 0; j < by; ++j)
    for (int i = 0; i < bx; ++i) {
      long s = 0;
      for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) s += qGray(fino.pixel(i * lado + x, j * lado + y));
      const int g = static_cast<int>(s / (lado * lado)) / 17 * 17;  // 16 greys
      bloques.setPixel(i, j, qRgb(g, g, g));
    }
  d.mapaDeBits(bloques.scaled(bx * 12, by * 12), C(1950, 1640, 2100, 2520), 4);
}

}  // namespace

std::vector<Figura> figurasCompletadas() {
  return {{17, kanizsa17}, {19, mooney19}, {22, vista22}, {24, puntos24}, {25, gato25}};
}

}  // namespace quim::libro
