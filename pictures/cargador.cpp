#include "cargador.h"

#include <vector>

#include "registros.h"

namespace quim {

namespace {

std::optional<ErrorLamina> error(const Metarchivo& m, uint32_t offset, std::string registro,
                                 std::string motivo) {
  return ErrorLamina{m.archivo, offset, std::move(registro), std::move(motivo)};
}

std::optional<ErrorLamina> verificarCabeceras(const Metarchivo& m) {
  if (!m.colocable) return error(m, 0, "cabecera colocable", "falta la cabecera colocable");
  const CabeceraColocable& p = *m.colocable;
  const CabeceraMetarchivo& c = m.cabecera;
  if (m.bytes.size() < 40) return error(m, 0, "cabecera", "el archivo tiene menos de 40 bytes");
  if (p.Checksum != p.checksumCalculado) {
    return error(m, 20, "cabecera colocable", "Checksum no cuadra con la cabecera");
  }
  if (p.HWmf != 0 || p.Reserved != 0) {
    return error(m, 4, "cabecera colocable", "HWmf o Reserved no son 0");
  }
  if (p.Inch != 1440) return error(m, 14, "cabecera colocable", "Inch no es 1440");
  if (p.Left != 0 || p.Top != 0 || p.Right <= 0 || p.Bottom <= 0) {
    return error(m, 6, "cabecera colocable", "BoundingBox no va de (0, 0) a un punto positivo");
  }
  if (c.Type != 1 && c.Type != 2) return error(m, 22, "cabecera", "Type no es 1 ni 2");
  if (c.HeaderSize != 9 || c.Version != 0x0300 || c.NumberOfMembers != 0) {
    return error(m, 24, "cabecera", "HeaderSize, Version o NumberOfMembers inesperados");
  }
  if (uint64_t{c.Size} * 2 + 22 != m.bytes.size()) {
    return error(m, 28, "cabecera", "Size no corresponde a la longitud del archivo");
  }
  return std::nullopt;
}

std::optional<ErrorLamina> verificarRegistros(const Metarchivo& m) {
  for (const Registro& r : m.registros) {
    if (!esRegistroDelLibro(r.funcion)) {
      return error(m, r.offset, nombreFuncion(r.funcion),
                   "registro de un tipo que el libro no usa");
    }
  }
  if (!m.terminaEnEOF)
    return error(m, static_cast<uint32_t>(m.bytes.size()), "META_EOF", "falta META_EOF");
  if (m.finEOF != m.bytes.size()) {
    return error(m, m.finEOF, "META_EOF", "hay bytes detrás de META_EOF");
  }
  if (m.registroMasLargo != m.cabecera.MaxRecord) {
    return error(m, 34, "cabecera", "MaxRecord no es el tamaño del registro más largo");
  }
  return std::nullopt;
}

// Plays the object table through the records without drawing anything.
std::optional<ErrorLamina> verificarObjetos(const Metarchivo& m) {
  std::vector<bool> ocupado(m.cabecera.NumberOfObjects, false);
  for (const Registro& r : m.registros) {
    const std::string que = nombreFuncion(r.funcion);
    if (creaObjeto(r.funcion)) {
      size_t i = 0;
      while (i < ocupado.size() && ocupado[i]) ++i;
      if (i == ocupado.size()) return error(m, r.offset, que, "la tabla de objetos está llena");
      ocupado[i] = true;
    } else if (r.funcion == static_cast<uint16_t>(Funcion::META_SELECTOBJECT) ||
               r.funcion == static_cast<uint16_t>(Funcion::META_DELETEOBJECT)) {
      const uint16_t i = r.u16(0);
      if (r.palabras() < 1 || i >= ocupado.size() || !ocupado[i]) {
        return error(m, r.offset, que, "nombra la casilla vacía " + std::to_string(i));
      }
      if (r.funcion == static_cast<uint16_t>(Funcion::META_DELETEOBJECT)) ocupado[i] = false;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ErrorLamina> verificarLamina(const Metarchivo& m) {
  if (auto e = verificarCabeceras(m)) return e;
  if (auto e = verificarRegistros(m)) return e;
  return verificarObjetos(m);
}

Lectura cargarLamina(const std::string& ruta) {
  Lectura l = leerArchivo(ruta);
  if (!l) return l;
  if (auto e = verificarLamina(*l.metarchivo)) return Lectura{nullptr, e};
  return l;
}

TamanoNatural tamanoNatural(const Metarchivo& m) {
  if (!m.colocable || m.colocable->Inch == 0) return {};
  const CabeceraColocable& p = *m.colocable;
  return {double(p.Right - p.Left) * 1440.0 / p.Inch, double(p.Bottom - p.Top) * 1440.0 / p.Inch};
}

}  // namespace quim
