// A readable listing of a metafile: both headers, then one line per record with its byte offset,
// name, size in words and decoded parameters. Used by wmfdump and by tests that check order.
#pragma once

#include <string>

#include "lectura.h"

namespace quim {

// The parameters of one record as text; `fuente` is the font in force for decoding text runs.
struct Fuente;
std::string describirRegistro(const Registro& r, const Fuente* fuente);

std::string volcar(const Metarchivo& m);

}  // namespace quim
