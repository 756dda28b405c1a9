// The cover, the start-up window, and the backdrop that stays behind the index and the pages.
#pragma once

#include "entorno.h"

namespace quim {

Disposicion portada(ObjetoVentana&);
Disposicion fondo(ObjetoVentana&);

}  // namespace quim
