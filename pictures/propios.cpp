// The player's own records: the object table, saved states, the mapping and the background.
#include "familias.h"

#include <cmath>

namespace quim {

namespace {

constexpr size_t kMaxGuardados = 4096;

// A slot that holds an object, or nullptr (with a message) when the record names another.
Objeto* casilla(Reproduccion& p, const Registro& r) {
  const uint16_t i = r.u16(0);
  if (r.palabras() < 1 || i >= p.objetos.size() ||
      std::holds_alternative<std::monostate>(p.objetos[i])) {
    p.aviso(r, "nombra una casilla vacía: " + std::to_string(i));
    return nullptr;
  }
  return &p.objetos[i];
}

}  // namespace

void seleccionarObjeto(Reproduccion& p, const Registro& r) {
  Objeto* o = casilla(p, r);
  if (!o) return;
  // The object's kind decides what it becomes: the current pen, brush or font.
  if (auto* pluma = std::get_if<Pluma>(o)) p.estado.pluma = *pluma;
  if (auto* pincel = std::get_if<Pincel>(o)) p.estado.pincel = *pincel;
  if (auto* fuente = std::get_if<FuenteCompartida>(o)) p.estado.fuente = *fuente;
}

void borrarObjeto(Reproduccion& p, const Registro& r) {
  // The current pen, brush and font are copies, so deleting the slot leaves them drawable.
  if (casilla(p, r)) p.vaciarCasilla(r.u16(0));
}

void guardarEstado(Reproduccion& p, const Registro& r) {
  // The book nests two deep; a bound keeps a hostile file from filling memory with copies.
  if (p.guardados.size() >= kMaxGuardados) {
    p.aviso(r, "demasiados estados guardados; no se guarda más");
    return;
  }
  p.guardados.push_back(p.estado);
}

void restaurarEstado(Reproduccion& p, const Registro& r) {
  // A negative count is relative to the top of the stack (-1: the latest); a positive one names a
  // saved state by its number, counted from 1 at the bottom.
  const int16_t n = r.s16(0);
  const auto tamano = static_cast<int64_t>(p.guardados.size());
  const int64_t destino = n < 0 ? tamano + n : int64_t{n} - 1;
  if (n == 0 || destino < 0 || destino >= tamano) {
    p.aviso(r, "no hay estado guardado que restaurar");
    return;
  }
  p.estado = p.guardados[static_cast<size_t>(destino)];
  p.guardados.resize(static_cast<size_t>(destino));
}

void ponerModoMapeo(Reproduccion& p, const Registro& r) {
  // Only the mode changes: window and viewport keep their origins and extents.
  p.estado.mapeo.modo = r.u16(0);
}

void ponerOrigenVentana(Reproduccion& p, const Registro& r) {
  p.estado.mapeo.ventanaY = r.s16(0);
  p.estado.mapeo.ventanaX = r.s16(1);
}

void ponerExtensionVentana(Reproduccion& p, const Registro& r) {
  const int16_t y = r.s16(0), x = r.s16(1);
  if (x == 0 || y == 0) {
    p.aviso(r, "extensión de ventana nula; se mantiene la anterior");
    return;
  }
  p.estado.mapeo.ventanaAlto = y;
  p.estado.mapeo.ventanaAncho = x;
}

// Multiplies an extent by the record's (yDenom, yNum, xDenom, xNum); a zero term would leave an
// extent that maps nothing, or divide by zero, so such a record changes nothing.
// Repeated scaling could drive an extent towards zero or infinity; such a record is refused too.
static void escalar(Reproduccion& p, const Registro& r, double& ancho, double& alto) {
  const int16_t yDenom = r.s16(0), yNum = r.s16(1), xDenom = r.s16(2), xNum = r.s16(3);
  if (xDenom == 0 || yDenom == 0 || xNum == 0 || yNum == 0) {
    p.aviso(r, "escala con un término nulo; se ignora");
    return;
  }
  const double x = ancho * xNum / xDenom, y = alto * yNum / yDenom;
  auto razonable = [](double v) { return std::abs(v) >= 1e-3 && std::abs(v) <= 1e7; };
  if (!razonable(x) || !razonable(y)) {
    p.aviso(r, "la escala deja una extensión absurda; se ignora");
    return;
  }
  ancho = x;
  alto = y;
}

void escalarExtensionVista(Reproduccion& p, const Registro& r) {
  escalar(p, r, p.estado.mapeo.vistaAncho, p.estado.mapeo.vistaAlto);
}

void escalarExtensionVentana(Reproduccion& p, const Registro& r) {
  escalar(p, r, p.estado.mapeo.ventanaAncho, p.estado.mapeo.ventanaAlto);
}

void desplazarOrigenVentana(Reproduccion& p, const Registro& r) {
  p.estado.mapeo.ventanaY += r.s16(0);
  p.estado.mapeo.ventanaX += r.s16(1);
}

void ponerModoFondo(Reproduccion& p, const Registro& r) {
  p.estado.modoFondo = r.u16(0);
}

void ponerColorFondo(Reproduccion& p, const Registro& r) {
  p.estado.colorFondo = colorRef(r.u16(0), r.u16(1));
}

namespace {

QPointF escalaVista(Reproduccion& p) {
  if (p.escalaVista.isNull()) p.escalaVista = {p.estado.mapeo.factorX(), p.estado.mapeo.factorY()};
  return p.escalaVista;
}

}  // namespace

void ponerOrigenVista(Reproduccion& p, const Registro& r) {
  const QPointF k = escalaVista(p);
  p.estado.mapeo.vistaX = p.origenCaja.x() + r.s16(1) * k.x();
  p.estado.mapeo.vistaY = p.origenCaja.y() + r.s16(0) * k.y();
}

void ponerExtensionVista(Reproduccion& p, const Registro& r) {
  const int16_t y = r.s16(0), x = r.s16(1);
  if (x == 0 || y == 0) {
    p.aviso(r, "extensión de vista nula; se mantiene la anterior");
    return;
  }
  const QPointF k = escalaVista(p);
  p.estado.mapeo.vistaAncho = x * k.x();
  p.estado.mapeo.vistaAlto = y * k.y();
}

void desplazarOrigenVista(Reproduccion& p, const Registro& r) {
  const QPointF k = escalaVista(p);
  p.estado.mapeo.vistaX += r.s16(1) * k.x();
  p.estado.mapeo.vistaY += r.s16(0) * k.y();
}

}  // namespace quim
