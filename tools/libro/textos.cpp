// The book's words gathered: from a page number to its section and its table entry.
#include <stdexcept>
#include <string>

#include "pagina.h"

namespace quim::libro {

namespace {

// A run of pages, first and last both included, with the title of its section and the function
// that hands back that section's table of page texts.
struct Seccion {
  int primera, ultima;
  const char* titulo;
  const std::vector<TextoPagina>& (*tabla)();
};

// seccion() checks the ranges in this order and takes the first that holds the page, so ranges
// must not overlap; together they cover pages 1 to 107 with no gap.
const Seccion secciones[] = {
    {1, 12, "Figuras ambiguas", textosAmbiguas},
    {13, 26, "Figuras escondidas", textosEscondidas},
    {27, 38, "Arriba, abajo", textosArribaAbajo},
    {39, 86, "Figuras imposibles", textosImposibles},
    {87, 89, "Trama en muaré", textosMuare},
    {90, 103, "Ambigramas", textosAmbigramas},
    {104, 105, "Triángulo misterioso", textosTriangulo},
    {106, 107, "Imagen contenida en sí misma", textosImagen},
};

// Any page outside every range, such as 0 or 108, throws out_of_range.
const Seccion& seccion(int pagina) {
  for (const Seccion& s : secciones)
    if (pagina >= s.primera && pagina <= s.ultima) return s;
  throw std::out_of_range("no hay página " + std::to_string(pagina));
}

}  // namespace

const char* seccionDePagina(int pagina) {
  return seccion(pagina).titulo;
}

// A page can fall inside its section's range yet still throw here, if that section's table has no
// entry for it.
const TextoPagina& textoPagina(int pagina) {
  for (const TextoPagina& t : seccion(pagina).tabla())
    if (t.pagina == pagina) return t;
  throw std::out_of_range("la página " + std::to_string(pagina) + " no tiene texto");
}

}  // namespace quim::libro
