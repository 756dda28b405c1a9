// The words of one slide, as data: title, lines of explanation, labels and the continuation
// mark. Texts are UTF-8 here and are written in code page 1252; inside a line, _text_ is set in
// italic, *text* in bold, ^text^ in navy and ~text~ in pure blue, each as a run of its own.
#pragma once

#include <vector>

namespace quim::libro {

// Colours of the words, after the house style: black by default, pure blue for what the reader
// should do or look for, slate blue for history and credits, navy for the dates of page 40.
enum class Tinta { Negro, Azul, Pizarra, Marino, Rojo };

struct Linea {
  const char* texto;
  Tinta tinta = Tinta::Negro;
};

// A block of lines on successive baselines.
struct Bloque {
  int x = 250, y = 816;  // first baseline
  std::vector<Linea> lineas;
  int paso = 176;  // distance between baselines
};

// Face and size of a label, in logical units (8 to the point).
enum class TipoRotulo {
  Arial12,
  Arial11,
  Arial10,
  Arial20Negrita,
  Times16,
  Times16Negrita,
  Times18Negrita,
  Times20Negrita,
  Times24Negrita
};

struct Rotulo {
  const char* texto;
  int x, y;  // baseline start
  TipoRotulo letra = TipoRotulo::Arial12;
  Tinta tinta = Tinta::Negro;
};

enum class Marca { Abajo, MasAbajo, Izquierda, Ninguna };

// A title of its own (runs at their own x), or none for the section caption.
struct TramoTitulo {
  const char* texto;
  int x;
};

struct TextoPagina {
  int pagina;
  std::vector<Bloque> bloques;
  std::vector<Rotulo> rotulos = {};
  Marca marca = Marca::Abajo;
  std::vector<TramoTitulo> titulo = {};
};

// The tables, one per section.
const std::vector<TextoPagina>& textosAmbiguas();
const std::vector<TextoPagina>& textosEscondidas();
const std::vector<TextoPagina>& textosArribaAbajo();
const std::vector<TextoPagina>& textosImposibles();
const std::vector<TextoPagina>& textosMuare();
const std::vector<TextoPagina>& textosAmbigramas();
const std::vector<TextoPagina>& textosTriangulo();
const std::vector<TextoPagina>& textosImagen();

// The text of page 1 to 107.
const TextoPagina& textoPagina(int pagina);

// The window background of page 90, a slide of its own.
const TextoPagina& textoFondo090();

// The caption of the section that holds a page.
const char* seccionDePagina(int pagina);

}  // namespace quim::libro
