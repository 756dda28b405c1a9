// Writing a placeable metafile record by record: the low level under the house-style slides.
//
// The writer keeps both headers right by itself: Size, MaxRecord (the longest record, exact),
// NumberOfObjects (the most objects alive at once) and the placeable Checksum. It keeps the object
// table as the player does (a new object takes the lowest free slot) and refuses, by throwing
// std::logic_error, anything that would make a picture the book cannot hold: a record kind outside
// the book's 32, selecting or deleting an empty slot, deleting an object that is selected or that
// a saved state would bring back. Test fixtures that need a broken file say so by calling the
// `crudo...` functions, which check nothing.
//
// Parameters are given as MS-WMF stores them: 16-bit words in record order (y before x).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "registros.h"

namespace quim {

class Escritor {
 public:
  // The placeable BoundingBox runs from (0, 0) to (derecha, abajo), in twips (Inch 1440).
  Escritor(int16_t derecha, int16_t abajo);

  // One record of the book's kinds: parameter words, then optional bytes (a bitmap, a string, an
  // escape's data), padded with a zero byte to a whole word. Object records go through
  // crearObjeto / seleccionar / borrar instead, so that the table stays right.
  void registro(Funcion f, std::initializer_list<uint16_t> palabras);
  void registro(Funcion f, std::span<const uint16_t> palabras, std::span<const uint8_t> bytes = {});

  // META_CREATEPENINDIRECT, META_CREATEBRUSHINDIRECT or META_CREATEFONTINDIRECT: the object takes
  // the lowest free slot, whose number is returned.
  uint16_t crearObjeto(Funcion f, std::span<const uint16_t> palabras,
                       std::span<const uint8_t> bytes = {});
  void seleccionar(uint16_t casilla);  // META_SELECTOBJECT
  void borrar(uint16_t casilla);       // META_DELETEOBJECT

  // META_SAVEDC and META_RESTOREDC -1, with the selections they save and bring back.
  void guardarEstado();
  void restaurarEstado();

  // A comment (META_ESCAPE, MFCOMMENT): the byte count, then the bytes.
  void comentario(std::span<const uint8_t> datos);

  // The selections in force, or -1: what a slide must not delete.
  int plumaActual() const { return actual_[0]; }
  int pincelActual() const { return actual_[1]; }
  int fuenteActual() const { return actual_[2]; }
  bool ocupada(uint16_t casilla) const;
  uint16_t objetosVivos() const;
  uint16_t maximoDeObjetos() const { return maximoVivos_; }

  // The whole file: both headers, the records written so far and META_EOF. Writing may go on
  // afterwards; each call gives the file as it stands.
  std::vector<uint8_t> bytes() const;
  // Writes bytes() to a file; throws std::runtime_error naming the file when it cannot.
  void guardar(const std::string& ruta) const;

  // --- For fixtures of broken files: nothing here is checked and no object is tracked. ---
  // A record of any function with its size computed from the parameter bytes.
  void crudoRegistro(uint16_t funcion, std::span<const uint8_t> params);
  // Bytes appended as they are, e.g. a record whose RecordSize lies.
  void crudoBytes(std::span<const uint8_t> bytes);
  // The file without META_EOF (headers as for bytes()).
  std::vector<uint8_t> bytesSinEOF() const;

 private:
  void anadir(uint16_t funcion, std::span<const uint16_t> palabras, std::span<const uint8_t> bytes);
  std::vector<uint8_t> componer(bool conEOF) const;
  int tipoDe(uint16_t casilla) const;

  int16_t derecha_, abajo_;
  std::vector<uint8_t> registros_;
  uint32_t maxRecord_ = 3;  // META_EOF
  std::vector<int> tabla_;  // kind of the object in each slot (0 pen, 1 brush, 2 font), -1 empty
  uint16_t maximoVivos_ = 0;
  std::array<int, 3> actual_ = {-1, -1, -1};
  std::vector<std::array<int, 3>> guardados_;  // selections of each saved state
};

// Little-endian helpers shared by the writers of records.
void ponerU16(std::vector<uint8_t>& v, uint16_t x);
void ponerU32(std::vector<uint8_t>& v, uint32_t x);

}  // namespace quim
