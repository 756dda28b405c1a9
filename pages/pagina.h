// The page window: one row of the table of pages turned into a stored layout.
#pragma once

#include "entorno.h"
#include "tablapaginas.h"

namespace quim {

Disposicion disposicionPagina(const pagina& p, ObjetoVentana& objeto);

}  // namespace quim
