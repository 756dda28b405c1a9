// The index: the title, the eight section entries and the way out.
#pragma once

#include <QString>
#include <array>

#include "entorno.h"

namespace quim {

// An index entry: its label, its caption, its top and the first page that it opens.
struct seccion {
  const char* etiqueta;
  const char* Caption;
  double Top;
  int primeraPagina;
};

// In screen order, which is also section order and page order.
const std::array<seccion, 8>& secciones();

// The page window's name: "lamu" and the number in three digits.
QString nombrePagina(int numero);

Disposicion indice(ObjetoVentana&);

}  // namespace quim
