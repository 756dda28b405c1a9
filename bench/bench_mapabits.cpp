// Time to draw the largest kind of bitmap record of the book (24 bits, 1030 × 576, drawn under
// HALFTONE) into a page box, into a slide at its stored size, and one to one. Prints the median
// and the worst of many paints. Run: build/bench_mapabits [repeticiones]
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "../tests/test_mapabits_registros.h"

using namespace quim;
using namespace quim::prueba;

namespace {

struct Medida {
  double mediana = 0, peor = 0;
};

Medida medir(const Metarchivo& m, QSize tamano, int repeticiones) {
  QImage img = lienzo(tamano.width(), tamano.height(), qRgb(255, 255, 255));
  std::vector<double> ms;
  for (int i = 0; i < repeticiones; ++i) {
    QElapsedTimer t;
    t.start();
    SuperficieImagen s(img, img.rect());
    reproducir(m, s, QRectF(img.rect()));
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const int repeticiones = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  Dib dib;
  dib.ancho = 1030;
  dib.alto = 576;
  dib.bits = 24;
  dib.pixel = [](int x, int y) { return qRgb((x * 7) ^ y, (y * 3 + x) & 0xFF, (x * y) >> 4); };

  // In the slide's frame of 5768 × 4328 units, as the largest bitmap of the book spreads.
  const Bytes enDiapositiva = metarchivo(
      5768, 4328, {modo(HALFTONE), stretchDIB(SRCCOPY, dib, {172, 96, 5424, 3864}), modo(1)});
  const Bytes unoAUno =
      metarchivo(1030, 576, {modo(HALFTONE), stretchDIB(SRCCOPY, dib, {0, 0, 1030, 576}), modo(1)});
  const Lectura diapositiva = leerMetarchivo("diapositiva.wmf", enDiapositiva);
  const Lectura entero = leerMetarchivo("entero.wmf", unoAUno);
  if (!diapositiva || !entero) return 1;

  struct Caso {
    const char* nombre;
    const Metarchivo& m;
    QSize tamano;
  };
  const Caso casos[] = {
      {"caja de página 592 × 416 (encoge ~1,8 × 1,5)", *diapositiva.metarchivo, {592, 416}},
      {"diapositiva a su tamaño, 961 × 721 (encoge poco)", *diapositiva.metarchivo, {961, 721}},
      {"uno a uno, 1030 × 576", *entero.metarchivo, {1030, 576}},
  };
  std::printf("registro META_STRETCHDIB de 24 bits, 1030 × 576, %zu bytes; %d pinturas\n",
              enDiapositiva.size(), repeticiones);
  for (const Caso& c : casos) {
    const Medida m = medir(c.m, c.tamano, repeticiones);
    std::printf("  %-52s mediana %7.2f ms   peor %7.2f ms\n", c.nombre, m.mediana, m.peor);
  }
  return 0;
}
