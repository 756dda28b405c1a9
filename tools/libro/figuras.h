// The figures of the pages, one function per figure, gathered in one table by page.
#pragma once

#include <vector>

#include "diapositiva.h"

namespace quim::libro {

// When a figure is drawn among the slide's words.
enum class Orden {
  TrasTexto,  // after the title and the lines, before the labels and the mark
  TrasMarca,  // last of all, over the mark (pages 48, 56, 81)
};

struct Figura {
  int pagina;
  void (*dibujar)(Diapositiva&);
  Orden orden = Orden::TrasTexto;
  void (*trasRotulos)(Diapositiva&) = nullptr;  // a second part, over the labels
};

// Each family gives its own table.
std::vector<Figura> figurasAmbiguas();
std::vector<Figura> figurasMuare();
std::vector<Figura> figurasTriangulo();
std::vector<Figura> figurasImagen();
std::vector<Figura> figurasEscondidas();
std::vector<Figura> figurasArribaAbajo();
std::vector<Figura> figurasImposibles();
std::vector<Figura> figurasAmbigramas();
std::vector<Figura> figurasPintadas1();
std::vector<Figura> figurasPintadas2();
std::vector<Figura> figurasPintadas3();
std::vector<Figura> figurasPintadas4();
std::vector<Figura> figurasPintadas5();
std::vector<Figura> figurasPintadas6();
std::vector<Figura> figurasPintadas7();
std::vector<Figura> figurasPintadas8();
std::vector<Figura> figurasPintadas9();
std::vector<Figura> figurasPintadas10();
std::vector<Figura> figurasPintadas11();

const Figura* figuraDePagina(int pagina);

}  // namespace quim::libro
