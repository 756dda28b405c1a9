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
std::vector<Figura> figurasReversibles();
std::vector<Figura> figurasCarasDobles();
std::vector<Figura> figurasCamufladas();
std::vector<Figura> figurasCompletadas();
std::vector<Figura> figurasDelReves();
std::vector<Figura> figurasTriangulosImposibles();
std::vector<Figura> figurasEscalerasImposibles();
std::vector<Figura> figurasCubosImposibles();
std::vector<Figura> figurasEdificiosImposibles();
std::vector<Figura> figurasTopologia();
std::vector<Figura> figurasLetrasSimetricas();

const Figura* figuraDePagina(int pagina);

}  // namespace quim::libro
