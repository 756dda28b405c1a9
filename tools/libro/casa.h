// The house style of the slides: the shadowed title, the lines of explanation with their styles
// and colours, the labels and the continuation mark, drawn from a page's table entry.
#pragma once

#include "diapositiva.h"
#include "pagina.h"

namespace quim::libro {

// Styles and colours of the house.
inline const Estilo kTitulo{Cara::Times, 288, true, true};
inline const Estilo kTexto{Cara::Times, 128, false, false};
inline const Estilo kMarca{Cara::Times, 128, false, true};
inline const Estilo kArial12{Cara::Arial, 96, false, false};
inline const Estilo kArial11{Cara::Arial, 88, false, false};
inline const Estilo kArial10{Cara::Arial, 80, false, false};
inline const Estilo kSymbol12{Cara::Symbol, 96, false, false};
constexpr Color kNegro{0, 0, 0}, kAzul{0, 0, 255}, kPizarra{51, 51, 204}, kMarino{0, 0, 102},
    kRojo{255, 0, 0}, kGris{128, 128, 128}, kPlata{192, 192, 192}, kNaranjaRojo{255, 51, 0},
    kBlanco{255, 255, 255};

Color colorDe(Tinta t);
Estilo estiloDe(Letra l);

void titulo(Diapositiva& d, const TextoPagina& t);
// One line with its italic, bold and navy spans; returns where it ends.
int linea(Diapositiva& d, int x, int y, const Linea& l, Estilo base = kTexto);
void bloques(Diapositiva& d, const TextoPagina& t);
void rotulos(Diapositiva& d, const TextoPagina& t);
void marca(Diapositiva& d, Marca m);

}  // namespace quim::libro
