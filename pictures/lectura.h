// Reading a metafile's bytes into a checked model: headers and the list of records.
// Nothing in the file is trusted; every size is checked against the bytes that are there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quim {

// A reason why a file cannot be read or used, with where in the file it lies.
struct ErrorLamina {
  std::string archivo;
  uint32_t offset = 0;   // byte offset in the file
  std::string registro;  // record name, or the header's name
  std::string motivo;
  std::string texto() const;  // one line, in Spanish, for the error report
};

struct CabeceraColocable {
  uint32_t Key = 0;
  uint16_t HWmf = 0;
  int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  uint16_t Inch = 0;
  uint32_t Reserved = 0;
  uint16_t Checksum = 0;
  uint16_t checksumCalculado = 0;  // XOR of the ten words before Checksum
};

struct CabeceraMetarchivo {
  uint16_t Type = 0;
  uint16_t HeaderSize = 0;
  uint16_t Version = 0;
  uint32_t Size = 0;
  uint16_t NumberOfObjects = 0;
  uint32_t MaxRecord = 0;
  uint16_t NumberOfMembers = 0;
};

// One record: its place in the file and its parameter bytes (the record less its six header
// bytes). Reads past the parameters give 0, so a short record can never read out of bounds.
struct Registro {
  uint32_t offset = 0;  // byte offset of the record in the file
  uint32_t tamano = 0;  // RecordSize, in 16-bit words
  uint16_t funcion = 0;
  std::span<const uint8_t> params;

  size_t palabras() const { return params.size() / 2; }
  uint16_t u16(size_t palabra) const;
  int16_t s16(size_t palabra) const { return static_cast<int16_t>(u16(palabra)); }
  uint32_t u32(size_t palabra) const;  // two words, low word first
};

// The records of a read metafile, in file order, each made from the bytes when it is asked for:
// reading keeps one offset for every 32 records, so that a file of millions of tiny records
// takes little more memory than its bytes. The walk that built it has checked every record's
// size against the bytes.
class Registros {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Registro;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Registro;

    iterator() = default;
    iterator(const std::vector<uint8_t>* bytes, uint32_t offset) : bytes_(bytes), offset_(offset) {}
    Registro operator*() const;
    iterator& operator++();
    iterator operator++(int) {
      iterator antes = *this;
      ++*this;
      return antes;
    }
    bool operator==(const iterator& o) const { return offset_ == o.offset_; }

   private:
    const std::vector<uint8_t>* bytes_ = nullptr;
    uint32_t offset_ = 0;
  };

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  iterator begin() const { return iterator(bytes_, cada32_.empty() ? fin_ : cada32_.front()); }
  iterator end() const { return iterator(bytes_, fin_); }
  Registro operator[](size_t i) const;
  Registro at(size_t i) const;  // throws std::out_of_range past the end
  Registro front() const { return (*this)[0]; }
  Registro back() const { return (*this)[n_ - 1]; }

  // The reader's walk: `bytes` outlives this; records are added in file order without gaps.
  void empezar(const std::vector<uint8_t>* bytes, uint32_t inicio);
  void anadir(uint32_t offset, uint32_t tamano);

 private:
  const std::vector<uint8_t>* bytes_ = nullptr;
  std::vector<uint32_t> cada32_;  // the offsets of records 0, 32, 64...
  size_t n_ = 0;
  uint32_t fin_ = 0;  // byte offset just past the last record
};

// A read metafile. It owns its bytes; records point into them, so it is neither copied nor moved.
struct Metarchivo {
  std::string archivo;
  std::vector<uint8_t> bytes;
  std::optional<CabeceraColocable> colocable;
  uint32_t inicioCabecera = 0;  // byte offset of the standard header (22 when placeable)
  CabeceraMetarchivo cabecera;
  Registros registros;  // in file order, ending with META_EOF when the file has one
  bool terminaEnEOF = false;
  uint32_t finEOF = 0;            // byte offset just past META_EOF
  uint32_t registroMasLargo = 0;  // in words

  Metarchivo() = default;
  Metarchivo(const Metarchivo&) = delete;
  Metarchivo& operator=(const Metarchivo&) = delete;
};

struct Lectura {
  std::shared_ptr<const Metarchivo> metarchivo;
  std::optional<ErrorLamina> error;
  explicit operator bool() const { return metarchivo != nullptr; }
};

// The two headers at their places in the bytes; all zero where the bytes are too few.
CabeceraColocable leerCabeceraColocable(std::span<const uint8_t> bytes);
CabeceraMetarchivo leerCabeceraMetarchivo(std::span<const uint8_t> bytes, size_t inicio);

// Structure only: headers present, every record of at least 3 words and within the file.
// The walk stops at META_EOF; a file that ends without one is read up to its last whole record.
// A file without the placeable header is read from its standard header.
Lectura leerMetarchivo(std::string archivo, std::vector<uint8_t> bytes);
Lectura leerArchivo(const std::string& ruta);

// A whole file's bytes, or an error naming it (missing, not a file, too big to be a metafile or
// bigger than `maximo` bytes, checked before anything is read).
std::optional<ErrorLamina> leerBytes(const std::string& ruta, std::vector<uint8_t>& bytes,
                                     uint64_t maximo = uint64_t{1} << 31);

}  // namespace quim
