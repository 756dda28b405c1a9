// Text and fonts.
#include "familias.h"

namespace quim {

Objeto crearFuente(const Registro& r) {
  return std::make_shared<const Fuente>(leerFuente(r));
}
void ponerAlineacionTexto(Reproduccion&, const Registro&) {}
void ponerColorTexto(Reproduccion&, const Registro&) {}
void ponerJustificacionTexto(Reproduccion&, const Registro&) {}
void textoExt(Reproduccion&, const Registro&) {}

}  // namespace quim
