/*
 * Contributes no figures: figurasVarias returns an empty list.
 */
#include "figuras.h"

namespace quim::libro {

std::vector<Figura> figurasVarias() {
  return {};
}

}  // namespace quim::libro
