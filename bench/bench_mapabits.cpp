// Time to draw the largest kind of bitmap record of the book (24 bits, 1030 × 576, under
// HALFTONE) into a page box, into a slide at its stored size, and one to one. Prints the median
// and the worst of many paints of the whole picture.
// Run: build/bench_mapabits [repeticiones]
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "constantes.h"
#include "dib.h"
#include "escritor.h"
#include "lectura.h"
#include "reproductor.h"
#include "superficie_imagen.h"

using namespace quim;

namespace {

struct Medida {
  double mediana = 0, peor = 0;
};

Medida medir(const Metarchivo& m, QSize tamano, int repeticiones) {
  QImage img(tamano, QImage::Format_RGB32);
  img.fill(Qt::white);
  std::vector<double> ms;
  for (int i = 0; i < repeticiones; ++i) {
    QElapsedTimer t;
    t.start();
    SuperficieImagen s(img, img.rect());
    reproducir(m, s, QRectF(img.rect()));
    ms.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

// A picture whose frame is ancho × alto units with the bitmap in its HALFTONE bracket.
std::shared_ptr<const Metarchivo> lamina(const Dib& d, int16_t ancho, int16_t alto,
                                         const uint16_t (&destino)[4]) {
  Escritor e(int16_t(ancho * 2.5), int16_t(alto * 2.5));
  e.registro(Funcion::META_SETWINDOWORG, {0, 0});
  e.registro(Funcion::META_SETWINDOWEXT, {uint16_t(alto), uint16_t(ancho)});
  e.registro(Funcion::META_SETSTRETCHBLTMODE, {HALFTONE});
  const uint16_t p[] = {0x0020, 0x00CC,     DIB_RGB_COLORS, uint16_t(d.alto), uint16_t(d.ancho), 0,
                        0,      destino[0], destino[1],     destino[2],       destino[3]};
  e.registro(Funcion::META_STRETCHDIB, p, d.bytes);
  e.registro(Funcion::META_SETSTRETCHBLTMODE, {BLACKONWHITE});
  Lectura l = leerMetarchivo("bench.wmf", e.bytes());
  if (!l) {
    std::fprintf(stderr, "%s\n", l.error->texto().c_str());
    std::exit(1);
  }
  return l.metarchivo;
}

}  // namespace

int main(int argc, char** argv) {
  const int repeticiones = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  QImage foto(1030, 576, QImage::Format_RGB32);
  for (int y = 0; y < foto.height(); ++y)
    for (int x = 0; x < foto.width(); ++x)
      foto.setPixel(x, y, qRgb((x * 7) ^ y, (y * 3 + x) & 0xFF, (x * y) >> 4));
  const Dib d = codificarDib(foto, {.bits = 24});

  // On a slide, spread as the book's largest bitmap is (DestHeight, DestWidth, yDst, xDst).
  const auto diapositiva = lamina(d, 5768, 4328, {3864, 5424, 96, 172});
  // On a frame of its own size.
  const auto entero = lamina(d, 1030, 576, {576, 1030, 0, 0});

  struct Caso {
    const char* nombre;
    const Metarchivo& m;
    QSize tamano;
  };
  const Caso casos[] = {
      {"caja de página, 592 × 416 (encoge 1,84 × 1,53)", *diapositiva, {592, 416}},
      {"diapositiva a su tamaño, 961 × 721 (1,13 × 0,86)", *diapositiva, {961, 721}},
      {"uno a uno, 1030 × 576", *entero, {1030, 576}},
  };
  std::printf("META_STRETCHDIB de 24 bits, 1030 × 576 (%u palabras); %d pinturas\n",
              diapositiva->registroMasLargo, repeticiones);
  for (const Caso& c : casos) {
    const Medida m = medir(c.m, c.tamano, repeticiones);
    std::printf("  %-50s mediana %6.2f ms   peor %6.2f ms\n", c.nombre, m.mediana, m.peor);
  }
  return 0;
}
