/*
 * Finds a page's figure in one table, built on first use by concatenating every family's list in
 * the order given; the first entry with that page wins, and a page without one gives null.
 */
#include "figuras.h"

namespace quim::libro {

const Figura* figuraDePagina(int pagina) {
  // Built once, so the returned pointers into it stay valid for the rest of the program.
  static const std::vector<Figura> todas = [] {
    std::vector<Figura> v;
    for (auto familia :
         {figurasAmbiguas, figurasMuare, figurasTriangulo, figurasImagen, figurasEscondidas,
          figurasArribaAbajo, figurasImposibles, figurasAmbigramas, figurasReversibles,
          figurasCarasDobles, figurasCamufladas, figurasCompletadas, figurasDelReves,
          figurasTriangulosImposibles, figurasEscalerasImposibles, figurasCubosImposibles,
          figurasEdificiosImposibles, figurasTopologia, figurasLetrasSimetricas})
      for (const Figura& f : familia()) v.push_back(f);
    return v;
  }();
  for (const Figura& f : todas)
    if (f.pagina == pagina) return &f;
  return nullptr;
}

}  // namespace quim::libro
