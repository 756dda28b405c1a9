// Loading one of the book's pictures: the reader's model, checked against every invariant that
// the book's pictures keep, so that playing a loaded picture can rely on them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lectura.h"

namespace quim {

// The largest file taken as one of the book's pictures: sixteen times the largest that the book
// ships (under 2 MB). A bigger one can only be broken or hostile, and refusing it before it is
// read keeps it from holding the reader's memory and time.
constexpr uint64_t kTamanoMaximoLamina = uint64_t{32} << 20;

// Checks a read metafile against the book's invariants; nullopt when it keeps them all.
std::optional<ErrorLamina> verificarLamina(const Metarchivo& m);

// Reads and verifies a picture, from its file or from bytes already in memory. The error names
// the file, the byte offset, the record or header, and the first invariant that fails.
Lectura cargarLamina(const std::string& ruta);
Lectura cargarLamina(std::string archivo, std::vector<uint8_t> bytes);

// Natural size of a placeable picture, in twips.
struct TamanoNatural {
  double ancho = 0, alto = 0;
};
TamanoNatural tamanoNatural(const Metarchivo& m);

}  // namespace quim
