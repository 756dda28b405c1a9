// The picture player: walks a metafile's records from the first to META_EOF with its object
// table, its drawing state and its stack of saved states, drawing onto a surface.
#pragma once

#include <QRectF>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "casillas.h"
#include "estado.h"
#include "lectura.h"
#include "superficie.h"

namespace quim {

struct Reproduccion;

// Called once for every record, after the record has been played: sees the drawing state, the
// saved states and the object table. At META_EOF the table and the stack are already empty.
using Traza = std::function<void(const Registro&, const Reproduccion&)>;

struct OpcionesReproduccion {
  // Third-party files: a full object table grows instead of refusing the new object.
  bool indulgente = false;
  // Messages on standard error: records skipped (each kind named once), slots that hold nothing.
  // Each kind of message is printed a few times and then counted, and the count printed once
  // when the playback ends.
  bool avisos = true;
  Traza traza;
};

// The state of one playback, handed to every record's function.
struct Reproduccion {
  Reproduccion(const Metarchivo& m, Superficie& s, const OpcionesReproduccion& o)
      : metarchivo(m), superficie(s), opciones(o) {}

  const Metarchivo& metarchivo;
  Superficie& superficie;
  const OpcionesReproduccion& opciones;
  EstadoDibujo estado;
  std::vector<EstadoDibujo> guardados;
  std::vector<Objeto> objetos;     // NumberOfObjects slots
  CasillasLibres libres;           // the empty ones among them
  std::vector<uint16_t> saltados;  // kinds already named as skipped
  mutable int avisos = 0;          // how many messages the playback has had, shown or not
  // Messages by kind (the record's function and the text without its numbers), in the order in
  // which each kind first came.
  struct ClaseDeAviso {
    std::string registro, texto;  // the first message of the kind
    size_t veces = 0;
  };
  mutable std::vector<ClaseDeAviso> clasesDeAviso;
  mutable std::unordered_map<std::string, size_t> indiceDeClases;
  // A file from elsewhere may set the viewport in its own device units. The first viewport
  // record fixes how many box pixels one such unit takes: as many as one logical unit then.
  QPointF origenCaja;
  QPointF escalaVista;  // (0, 0) until fixed

  // A message on standard error naming the file and the record, unless its kind has been
  // printed often enough already.
  void aviso(const Registro& r, const std::string& texto) const;
  // One line for each kind of message that was printed only in part: how many more there were.
  void resumirAvisos() const;
  // Names a record kind that the player does not play, once per kind.
  void saltar(const Registro& r);
  // Puts a new object into the lowest empty slot; false when the table is full.
  bool guardarObjeto(Objeto o);
  // Empties a slot.
  void vaciarCasilla(size_t i);
};

// Plays the metafile onto the surface. `destino` is the device rectangle onto which the window
// is mapped: at first the bounding box (or, without the placeable header, one unit a pixel), then
// the picture's own frame as its records set it.
void reproducir(const Metarchivo& m, Superficie& s, const QRectF& destino,
                const OpcionesReproduccion& opciones = {});

}  // namespace quim
