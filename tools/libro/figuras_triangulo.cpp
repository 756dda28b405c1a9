#include "figuras.h"

namespace quim::libro {

std::vector<Figura> figurasTriangulo() {
  return {};
}

}  // namespace quim::libro
