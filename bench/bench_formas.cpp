// Paints pictures heavy in shapes into a slide box of 592 × 416 pixels and prints how long a
// paint takes (median of many). Run: build/bench_formas [directory], which also writes each
// picture there, as a metafile and as the PNG of its paint, to look at and to compare.
//
//   anillos    542 thin circles round 9 centres, each drawn two to four times
//   poligonos  300 polygons, self-crossing ones filled under WINDING, many with thick outlines
//   rayos      13 sunbursts of 12 thin lines, outlined discs and double frames
//   muestrario every shape kind once, with a thin pen at the box's scale
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "constantes.h"
#include "escritor.h"
#include "lectura.h"
#include "pintar.h"

using namespace quim;
using enum Funcion;

namespace {

// Rounds to the nearest integer and keeps its low 16 bits, so a negative value becomes its
// two's-complement word: -0.6 rounds to -1 and gives 0xFFFF.
uint16_t u(double v) {
  return static_cast<uint16_t>(static_cast<int>(std::lround(v)));
}

// Builds one picture through its Escritor and remembers the pen and brush it last created, so that
// each new one replaces the old.
class Dibujo {
 public:
  Dibujo() {
    e.registro(META_SETWINDOWORG, {0, 0});
    // Window words are height then width, so the window is 5768 wide and 4328 high; the Escritor's
    // 14420 × 10820 is 2.5 times that.
    e.registro(META_SETWINDOWEXT, {4328, 5768});
    e.registro(META_SETROP2, {R2_COPYPEN});
    // Creating a null brush and pen here fills both tracked slots before any shape, so every later
    // pluma or pincel call deletes an earlier object.
    pincel(BS_NULL, 0, 0, 0);
    pluma(PS_NULL, 0, 0, 0, 0);
    e.registro(META_RECTANGLE, {4321, 5761, 0, 0});  // the whole slide, drawing nothing
  }
  void pluma(uint16_t estilo, int ancho, int r, int g, int b, int cuarto = 0) {
    // Words are the style, the pen width, a zero word, then the colour as r|g<<8 and b|cuarto<<8;
    // some callers pass cuarto 2.
    const uint16_t p[] = {estilo, u(ancho), 0, u(r | g << 8), u(b | cuarto << 8), 34};
    cambiar(pluma_, e.crearObjeto(META_CREATEPENINDIRECT, p));
  }
  void pincel(uint16_t estilo, int r, int g, int b) {
    const uint16_t p[] = {estilo, u(r | g << 8), u(b), 0};
    cambiar(pincel_, e.crearObjeto(META_CREATEBRUSHINDIRECT, p));
  }
  // Writes the point count, then x and y for each point, each passed through u.
  void puntos(Funcion f, const std::vector<QPointF>& pts) {
    std::vector<uint16_t> w = {u(double(pts.size()))};
    for (QPointF q : pts) w.insert(w.end(), {u(q.x()), u(q.y())});
    e.registro(f, w);
  }
  void caja(Funcion f, double l, double t, double r, double b) {
    // Words go bottom, right, top, left, the reverse of the argument order.
    e.registro(f, {u(b), u(r), u(t), u(l)});
  }
  Escritor e{14420, 10820};

 private:
  // The new object is selected before the old one is deleted, so the deleted object is no longer
  // selected; the first call, with actual -1, deletes nothing.
  void cambiar(int& actual, uint16_t nueva) {
    e.seleccionar(nueva);
    if (actual >= 0) e.borrar(static_cast<uint16_t>(actual));
    actual = nueva;
  }
  int pluma_ = -1, pincel_ = -1;
};

std::vector<QPointF> estrella(QPointF c, double radio, int puntas, double giro = 0) {
  std::vector<QPointF> p;
  for (int i = 0; i < puntas; ++i) {
    // Steps two vertices at a time: with 5 points the order is 0, 2, 4, 1, 3, a pentagram, and
    // with 7 it is 0, 2, 4, 6, 1, 3, 5, so both outlines cross themselves.
    const double t = giro + (i * 2 % puntas) * 2 * std::numbers::pi / puntas;
    p.push_back(c + radio * QPointF(std::cos(t), std::sin(t)));
  }
  return p;
}

Dibujo anillos() {
  Dibujo d;
  const QPointF centros[] = {{2880, 2160}, {1200, 1100}, {1248, 1100}, {4400, 1100}, {4544, 1100},
                             {1200, 3200}, {1440, 3200}, {4200, 3200}, {4632, 3200}};
  int n = 0;
  // n counts skipped slots too, because ++n still runs on continue: the first pass draws all 144
  // rings (9 centres × 16), and the passes stop 110 slots into the fourth, at 542.
  for (int vuelta = 0; n < 542; ++vuelta) {
    for (QPointF c : centros) {
      for (int k = 0; k < 16 && n < 542; ++k, ++n) {
        // Diameters run 97, 193, … up to 1537 for k = 15.
        const double r = (97 + 96 * k) / 2.0;
        // Later passes skip every third size, shifted each pass: pass 1 skips k = 2, 5, 8, 11, 14.
        if (vuelta > 0 && (k + vuelta) % 3 == 0) continue;
        // A fresh pen for each ring, so each ring also writes a create, a select and a delete.
        d.pluma(PS_SOLID, 6, 255, 102, 0, 2);
        d.caja(META_ELLIPSE, c.x() - r, c.y() - r, c.x() + r + 1, c.y() + r + 1);
      }
    }
  }
  return d;
}

Dibujo poligonos() {
  Dibujo d;
  for (int i = 0; i < 300; ++i) {
    // A grid of 20 columns by 15 rows, 270 by 250 units apart.
    const QPointF c(300 + (i % 20) * 270, 300 + (i / 20) * 250);
    const bool cruza = i % 3 == 0;
    d.pincel(BS_SOLID, (i * 37) % 256, 128, (i * 91) % 256);
    // Every fourth polygon gets an 18-unit outline; the rest have a null pen.
    if (i % 4 == 0) {
      d.pluma(PS_SOLID, 18, 204, 51, 0);
    } else {
      d.pluma(PS_NULL, 0, 0, 0, 0);
    }
    // Every third polygon is a heptagram under WINDING, which fills its centre; the mode returns
    // to ALTERNATE afterwards, so the rotated pentagrams in between leave their centre unfilled.
    if (cruza) d.e.registro(META_SETPOLYFILLMODE, {WINDING});
    d.puntos(META_POLYGON, cruza ? estrella(c, 120, 7) : estrella(c, 120, 5, 0.3 * i));
    if (cruza) d.e.registro(META_SETPOLYFILLMODE, {ALTERNATE});
  }
  return d;
}

Dibujo rayos() {
  Dibujo d;
  for (int s = 0; s < 13; ++s) {
    const QPointF c(500 + (s % 5) * 1100, 700 + (s / 5) * 1400);
    d.pluma(PS_SOLID, 2, 255, 102, 0);
    // Twelve lines through the centre at 15° steps, each 900 units long, make 24 rays.
    for (int i = 0; i < 12; ++i) {
      const double t = i * std::numbers::pi / 12;
      const QPointF v(std::cos(t), std::sin(t));
      d.puntos(META_POLYLINE, {c - 450 * v, c + 450 * v});
    }
    d.pincel(BS_SOLID, 255, 102, 0);
    d.pluma(PS_SOLID, 2, 255, 102, 0, 2);
    d.caja(META_ELLIPSE, c.x() - 120, c.y() - 120, c.x() + 120, c.y() + 120);
  }
  // Both frames are drawn under a null brush, so only their 8- and 16-unit outlines show.
  d.pincel(BS_NULL, 0, 0, 0);
  d.pluma(PS_SOLID, 8, 128, 0, 128);
  d.caja(META_RECTANGLE, 100, 100, 5668, 4228);
  d.pluma(PS_SOLID, 16, 128, 0, 128);
  d.caja(META_RECTANGLE, 200, 200, 5568, 4128);
  return d;
}

Dibujo muestrario() {
  Dibujo d;
  d.pincel(BS_SOLID, 0, 128, 0);
  d.pluma(PS_SOLID, 18, 0, 0, 0);
  // The same star under WINDING and then under ALTERNATE: the first has its centre filled, the
  // second does not.
  d.e.registro(META_SETPOLYFILLMODE, {WINDING});
  d.puntos(META_POLYGON, estrella({900, 900}, 700, 5, -std::numbers::pi / 2));
  d.e.registro(META_SETPOLYFILLMODE, {ALTERNATE});
  d.puntos(META_POLYGON, estrella({2600, 900}, 700, 5, -std::numbers::pi / 2));
  // Two crossing triangular rings as one poly-polygon under WINDING.
  std::vector<uint16_t> w = {2, 8, 8};
  // Each ring is an outer triangle of radius 700 closed on its fourth point, then an inner one of
  // radius 450, eight points in all as the header words 2, 8, 8 state; the second ring sits 500
  // units right so the two cross.
  for (double dx : {0.0, 500.0}) {
    const QPointF c(4000 + dx, 1000);
    std::vector<QPointF> pts;
    for (double r : {700.0, 450.0}) {
      for (int i = 0; i <= 3; ++i) {
        // Reversing k traces the inner triangle the other way, so under WINDING its inside cancels
        // the outer triangle and stays empty.
        const int k = r > 500 ? i : 3 - i;
        const double t = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 3;
        pts.push_back(c + r * QPointF(std::cos(t), std::sin(t)));
      }
    }
    for (QPointF q : pts) w.insert(w.end(), {u(q.x()), u(q.y())});
  }
  d.pincel(BS_SOLID, 51, 51, 204);
  d.pluma(PS_NULL, 0, 0, 0, 0);
  d.e.registro(META_SETPOLYFILLMODE, {WINDING});
  d.e.registro(META_POLYPOLYGON, w);
  d.e.registro(META_SETPOLYFILLMODE, {ALTERNATE});
  d.pincel(BS_SOLID, 204, 51, 0);
  d.pluma(PS_SOLID, 6, 0, 0, 0);
  d.caja(META_RECTANGLE, 300, 2000, 1700, 3000);
  d.pincel(BS_SOLID, 255, 255, 0);
  d.caja(META_ELLIPSE, 2000, 2000, 3400, 3000);
  d.pincel(BS_NULL, 0, 0, 0);
  d.pluma(PS_SOLID, 6, 255, 102, 0, 2);
  d.caja(META_ELLIPSE, 3700, 1900, 5500, 3100);
  d.pluma(PS_SOLID, 2, 0, 0, 255);
  std::vector<QPointF> curva;
  for (int i = 0; i < 49; ++i) curva.push_back({300 + i * 110.0, 3700 + 300 * std::sin(i / 4.0)});
  d.puntos(META_POLYLINE, curva);
  d.pincel(BS_SOLID, 0, 204, 153);
  // Raster operation 0x00F00021 (PATCOPY) as low then high word, then height 300, width 1200, y
  // 3900 and x 4300: a 1200 × 300 box filled with the current brush.
  d.e.registro(META_PATBLT, {0x0021, 0x00F0, 300, 1200, 3900, 4300});
  d.pincel(BS_SOLID, 0, 0, 0);
  d.pluma(PS_NULL, 0, 0, 0, 0);
  // With a null pen only the black fill is drawn: a 1700 × 90 bar.
  d.caja(META_RECTANGLE, 300, 4150, 2000, 4240);
  d.pluma(PS_INSIDEFRAME, 1, 0, 0, 0, 2);
  // Point words are y then x: a line at y 4120 from x 300 to 2000, drawn with a pen of width 1.
  d.e.registro(META_MOVETO, {4120, 300});
  d.e.registro(META_LINETO, {4120, 2000});
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  struct Caso {
    const char* nombre;
    Dibujo dibujo;
  };
  Caso casos[] = {{"anillos", anillos()},
                  {"poligonos", poligonos()},
                  {"rayos", rayos()},
                  {"muestrario", muestrario()}};
  std::printf("%-12s %8s %10s %10s\n", "lámina", "bytes", "mediana ms", "mínimo ms");
  for (const Caso& c : casos) {
    // Each picture is read back through leerMetarchivo before painting; a refusal prints its
    // message and ends the run with status 1.
    const Lectura l = leerMetarchivo(c.nombre, c.dibujo.e.bytes());
    if (!l) {
      std::fprintf(stderr, "%s\n", l.error->texto().c_str());
      return 1;
    }
    QImage im(592, 416, QImage::Format_RGB32);
    std::vector<double> tiempos;
    // Fifty paints into the same image; after sorting, index 25 is printed as the median and the
    // first entry as the minimum.
    for (int i = 0; i < 50; ++i) {
      QElapsedTimer reloj;
      reloj.start();
      pintarLamina(*l.metarchivo, im, im.rect(), im.rect(), Qt::white);
      tiempos.push_back(reloj.nsecsElapsed() / 1e6);
    }
    std::sort(tiempos.begin(), tiempos.end());
    std::printf("%-12s %8zu %10.3f %10.3f\n", c.nombre, l.metarchivo->bytes.size(),
                tiempos[tiempos.size() / 2], tiempos.front());
    // With a directory given, the last paint is saved as PNG and the written bytes as a .wmf
    // beside it.
    if (!carpeta.isEmpty()) {
      const QDir d(carpeta);
      im.save(d.filePath(QString(c.nombre) + ".png"));
      c.dibujo.e.guardar(d.filePath(QString(c.nombre) + ".wmf").toStdString());
    }
  }
  return 0;
}
