// The row of page buttons at the foot of a page window: "Índice", "<<" and ">>".
#pragma once

#include <vector>

#include "disposicion.h"
#include "tablapaginas.h"

namespace quim {

// The buttons that the page has, each running navegar to its fixed target.
std::vector<Control> botonera(const pagina& p);

}  // namespace quim
