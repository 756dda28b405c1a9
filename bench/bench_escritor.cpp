// Prints how long the writer takes for the heaviest kinds of slide the book holds: the largest
// 24-bit bitmap (1030 x 576), a full 8-bit bitmap (569 x 590), a masked pair, and a page of 68
// text runs, each written to bytes. The book's 111 pictures are written at build time.
// Run: QT_QPA_PLATFORM=offscreen build/bench_escritor
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

#include "diapositiva.h"

using namespace quim;

namespace {

QImage imagen(int ancho, int alto, int colores) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      const int k = colores ? (x + 3 * y) % colores : x * 131 + y * 7;
      img.setPixel(x, y, qRgb(k & 0xFF, (k >> 8) & 0xFF, (k * 7) & 0xFF));
    }
  }
  return img;
}

void medir(const char* que, const std::function<std::vector<uint8_t>()>& escribir) {
  QElapsedTimer t;
  t.start();
  size_t bytes = 0;
  const int veces = 5;
  for (int i = 0; i < veces; ++i) bytes = escribir().size();
  std::printf("%-40s %9zu bytes  %8.2f ms\n", que, bytes, double(t.nsecsElapsed()) / 1e6 / veces);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QImage grande = imagen(1030, 576, 0), ocho = imagen(569, 590, 256);
  QImage alfa(583, 638, QImage::Format_ARGB32);
  alfa.fill(Qt::transparent);
  for (int y = 100; y < 500; ++y) {
    for (int x = 100; x < 480; ++x) alfa.setPixel(x, y, qRgb(x % 256, y % 256, 40));
  }
  medir("bitmap 1030 x 576, 24 bits", [&] {
    Diapositiva d;
    d.mapaDeBits(grande, {0, 96, 5740, 3200});
    return d.bytes();
  });
  medir("bitmap 569 x 590, 8 bits", [&] {
    Diapositiva d;
    d.mapaDeBits(ocho, {100, 200, 1250, 1296});
    return d.bytes();
  });
  medir("mascara 583 x 638 from alpha, 24 bits", [&] {
    Diapositiva d;
    d.mascara(alfa, {2736, 1296, 2239, 2450});
    return d.bytes();
  });
  medir("68 runs of text in four styles", [&] {
    Diapositiva d;
    const Letra estilos[] = {letras::explicacion, letras::explicacionCursiva, letras::etiqueta,
                             letras::explicacionNegrita};
    for (int i = 0; i < 68; ++i) {
      d.texto({250, int16_t(700 + 50 * i)}, "Las líneas paralelas parecen inclinarse, a",
              estilos[i / 17], colores::negro);
    }
    return d.bytes();
  });
  return 0;
}
