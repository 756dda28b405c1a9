// The text runs of a picture, each with the font and colour it is drawn in, read from its records
// the way the player keeps its object table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fuentes.h"
#include "lectura.h"
#include "registros.h"

namespace quim::prueba {

struct Tramo {
  int x, y, fin;  // baseline start and the end of the advances, in logical units
  std::string texto;
  Fuente fuente;
  uint32_t color;
};

inline std::vector<Tramo> tramos(const Metarchivo& m) {
  using F = Funcion;
  std::vector<Tramo> v;
  std::map<uint16_t, Fuente> fuentes;
  std::vector<int> tabla;
  Fuente actual;
  uint32_t color = 0;
  for (const Registro& r : m.registros) {
    const auto f = static_cast<F>(r.funcion);
    if (creaObjeto(r.funcion)) {
      size_t i = 0;
      while (i < tabla.size() && tabla[i]) ++i;
      if (i == tabla.size()) tabla.push_back(0);
      tabla[i] = 1;
      if (f == F::META_CREATEFONTINDIRECT)
        fuentes[static_cast<uint16_t>(i)] = leerFuente(r);
      else
        fuentes.erase(static_cast<uint16_t>(i));
    } else if (f == F::META_DELETEOBJECT) {
      tabla[r.u16(0)] = 0;
    } else if (f == F::META_SELECTOBJECT && fuentes.count(r.u16(0))) {
      actual = fuentes[r.u16(0)];
    } else if (f == F::META_SETTEXTCOLOR) {
      color = r.u32(0) & 0xFFFFFF;
    } else if (f == F::META_EXTTEXTOUT) {
      Tramo t{r.s16(1), r.s16(0), r.s16(1), {}, actual, color};
      const uint16_t n = r.u16(2);
      for (uint16_t i = 0; i < n; ++i) t.texto += static_cast<char>(r.params[8 + i]);
      const size_t dx = 4 + (n + 1) / 2;
      for (uint16_t i = 0; i < n; ++i) t.fin += r.s16(dx + i);
      v.push_back(t);
    }
  }
  return v;
}

}  // namespace quim::prueba
