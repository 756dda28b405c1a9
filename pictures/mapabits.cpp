// Device-independent bitmaps and the records that draw them.
#include "familias.h"

namespace quim {

void ponerModoEstirado(Reproduccion&, const Registro&) {}
void estirarDIB(Reproduccion&, const Registro&) {}
void dibEstirarBlt(Reproduccion&, const Registro&) {}

}  // namespace quim
