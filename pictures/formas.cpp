// Shapes, pens and brushes.
#include "familias.h"

namespace quim {

Objeto crearPluma(const Registro&) {
  return Pluma{};
}
Objeto crearPincel(const Registro&) {
  return Pincel{};
}
void ponerModoRelleno(Reproduccion&, const Registro&) {}
void ponerROP2(Reproduccion&, const Registro&) {}
void moverA(Reproduccion&, const Registro&) {}
void lineaA(Reproduccion&, const Registro&) {}
void polilinea(Reproduccion&, const Registro&) {}
void poligono(Reproduccion&, const Registro&) {}
void poliPoligono(Reproduccion&, const Registro&) {}
void rectangulo(Reproduccion&, const Registro&) {}
void elipse(Reproduccion&, const Registro&) {}
void patBlt(Reproduccion&, const Registro&) {}

}  // namespace quim
