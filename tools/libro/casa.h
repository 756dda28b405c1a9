// The house style of the slides as this book fills it in: the title, the lines of explanation
// with their spans of style and colour, the labels and the continuation mark, drawn from a
// page's table entry with the lamina writer.
#pragma once

#include "diapositiva.h"
#include "pagina.h"

namespace quim::libro {

Color colorDe(Tinta t);
Letra letraDe(TipoRotulo l);

void titulo(Diapositiva& d, const TextoPagina& t);
// One line with its italic, bold and navy spans; returns where it ends.
int linea(Diapositiva& d, int x, int y, const Linea& l, Letra base = letras::explicacion);
void bloques(Diapositiva& d, const TextoPagina& t);
void rotulos(Diapositiva& d, const TextoPagina& t);
void marca(Diapositiva& d, Marca m);

inline Punto P(int x, int y) {
  return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}
inline Caja C(int x, int y, int ancho, int alto) {
  return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(ancho),
          static_cast<int16_t>(alto)};
}

}  // namespace quim::libro
