// The picture player: walks a metafile's records from the first to META_EOF with its object
// table, its drawing state and its stack of saved states, drawing onto a surface.
#pragma once

#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "estado.h"
#include "lectura.h"
#include "superficie.h"

namespace quim {

// Called once for every record, after the record has been played.
using Traza = std::function<void(const Registro&, const EstadoDibujo&)>;

struct OpcionesReproduccion {
  // Third-party files: records the player does not know are skipped and named on stderr.
  bool indulgente = false;
  Traza traza;
};

// The state of one playback, handed to every record's function.
struct Reproduccion {
  const Metarchivo& metarchivo;
  Superficie& superficie;
  const OpcionesReproduccion& opciones;
  EstadoDibujo estado;
  std::vector<EstadoDibujo> guardados;
  std::vector<Objeto> objetos;  // NumberOfObjects slots

  // A message on standard error naming the file and the record.
  void aviso(const Registro& r, const std::string& texto) const;
  // Puts a new object into the lowest empty slot; false when the table is full.
  bool guardarObjeto(Objeto o);
};

// Plays the metafile onto the surface. `destino` is the device rectangle onto which the window
// (0, 0, bounding box) and then the picture's own frame are mapped.
void reproducir(const Metarchivo& m, Superficie& s, const QRectF& destino,
                const OpcionesReproduccion& opciones = {});

}  // namespace quim
