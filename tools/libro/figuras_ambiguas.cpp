// Figures of the first section.
#include "casa.h"
#include "figuras.h"
#include "pajaro.h"

namespace quim::libro {

std::vector<Figura> figurasAmbiguas() {
  return {{6, pajaroVectorial}};
}

}  // namespace quim::libro
