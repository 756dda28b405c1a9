#include "figuras.h"

namespace quim::libro {

std::vector<Figura> figurasImagen() {
  return {};
}

}  // namespace quim::libro
