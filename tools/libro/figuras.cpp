#include "figuras.h"

namespace quim::libro {

const Figura* figuraDePagina(int pagina) {
  static const std::vector<Figura> todas = [] {
    std::vector<Figura> v;
    for (auto familia : {figurasAmbiguas, figurasMuare, figurasTriangulo, figurasImagen,
                         figurasEscondidas, figurasArribaAbajo, figurasImposibles,
                         figurasAmbigramas, figurasPintadas1, figurasPintadas2, figurasPintadas3,
                         figurasPintadas4, figurasPintadas5, figurasPintadas6, figurasPintadas7,
                         figurasPintadas8, figurasPintadas9, figurasPintadas10, figurasPintadas11})
      for (const Figura& f : familia()) v.push_back(f);
    return v;
  }();
  for (const Figura& f : todas)
    if (f.pagina == pagina) return &f;
  return nullptr;
}

}  // namespace quim::libro
