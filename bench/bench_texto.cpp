// Prints how long a page of text takes to paint: 70 runs of up to 64 characters in the book's
// fonts, in a slide box at 96 dots per inch, cold (fonts realised on the way) and warm.
// Run: QT_QPA_PLATFORM=offscreen build/bench_texto
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "../tests/test_texto_fixturas.h"

using namespace quim;
using namespace quim::prueba;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const std::string frase =
      "Las l\xEDneas paralelas parecen inclinarse cuando se miran de reojo, a";
  struct Estilo {
    const char* cara;
    int16_t alto, peso;
    uint8_t cursiva, familia;
  };
  const Estilo estilos[] = {{"Times New Roman", -128, 400, 0, 0x00},
                            {"Times New Roman", -128, 400, 1, 0x00},
                            {"Arial", -96, 400, 0, 0x22},
                            {"Times New Roman", -288, 700, 1, 0x12}};
  LaminaTexto l;
  int corridas = 0, caracteres = 0;
  for (int i = 0; i < 70; ++i) {
    const Estilo& e = estilos[i % 4];
    if (i % 10 == 0) l.fuente(e.cara, e.alto, e.peso, e.cursiva, 0, e.familia);
    const Fuente f = fuenteDe(e.cara, e.alto, e.peso, e.cursiva);
    const std::string s = frase.substr(0, size_t(20 + i % 45));
    l.color(0, 0, uint8_t(i * 3));
    l.corrida(250, int16_t(600 + 50 * i), s, avances(f, s));
    ++corridas;
    caracteres += int(s.size());
  }
  const std::vector<uint8_t> bytes = l.bytes();

  QElapsedTimer t;
  t.start();
  pintar(bytes);
  const double frio = t.nsecsElapsed() / 1e6;
  const int vueltas = 200;
  t.restart();
  for (int i = 0; i < vueltas; ++i) pintar(bytes);
  const double caliente = t.nsecsElapsed() / 1e6 / vueltas;
  std::printf("%d corridas, %d caracteres: primera pintura %.2f ms, siguientes %.3f ms\n", corridas,
              caracteres, frio, caliente);
  return 0;
}
