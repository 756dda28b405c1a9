#include "figuras.h"

namespace quim::libro {

std::vector<Figura> figurasMuare() {
  return {};
}

}  // namespace quim::libro
