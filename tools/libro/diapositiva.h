// One slide being drawn: the house order of records on top of the lamina writer. It opens and
// closes the picture, keeps fonts, pens and brushes as the book does (create, select, delete the
// one replaced), sets every text run in its seven records and brackets every bitmap.
#pragma once

#include <QPoint>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "escritor.h"
#include "fuentes.h"

namespace quim::libro {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  uint8_t cuarto = 2;  // the fourth byte of a ColorRef: 2 on text and most pens, 0 on brushes
};

// Font styles of the book (heights in logical units, 8 to the point).
enum class Cara { Times, Arial, Symbol };
struct Estilo {
  Cara cara = Cara::Times;
  int16_t alto = 128;
  bool negrita = false;
  bool cursiva = false;
  bool operator==(const Estilo&) const = default;
};

// A device-independent bitmap as a bitmap record carries it: header, colour table, rows.
struct Dib {
  int ancho = 0, alto = 0;
  std::vector<uint8_t> bytes;
};

// The frame: the window that the opening records set, and the placeable bounding box.
struct Marco {
  int x = 0, y = 0, ancho = 5768, alto = 4328;
  int16_t cajaAncho = 14420, cajaAlto = 10820;
};

class Diapositiva {
 public:
  // formaLarga: the five-word mode records, eight-word pens and full face fields of the last
  // two pages.
  explicit Diapositiva(const Marco& marco = {}, bool formaLarga = false);

  // The rectangle over the whole slide that draws nothing (null pen and brush).
  void fondoInvisible();

  // --- text ---
  // Advance of a cp1252 string in logical units, character by character as stored.
  std::vector<int16_t> avances(std::string_view texto, const Estilo& e) const;
  int ancho(std::string_view texto, const Estilo& e) const;
  // One text run of at most 64 characters; returns where its advances end.
  int tramo(int x, int y, std::string_view texto, const Estilo& e, Color c);
  // Text of any length, in runs of at most 64 characters; returns where it ends.
  int texto(int x, int y, std::string_view texto, const Estilo& e, Color c);
  // The closing "System" font; called by terminar() when the slide drew text.
  void fuenteFinal();
  // Bytes of the face-name field after its terminating zero (one or two of them), for the twin
  // pictures of page 87 that differ only there.
  void setRelleno(uint8_t b) { relleno_ = b; }

  // --- pens, brushes and shapes ---
  void pluma(uint16_t estilo, int16_t ancho, Color c);
  void pincel(uint16_t estilo, Color c);
  void plumaNula();
  void pincelNulo();
  void poligono(const std::vector<QPoint>& p, bool winding = false);
  void polipoligono(const std::vector<std::vector<QPoint>>& p);  // always under WINDING
  void polilinea(const std::vector<QPoint>& p);
  void rectangulo(int l, int t, int r, int b);
  void elipse(int l, int t, int r, int b);
  void patblt(int x, int y, int w, int h);
  void linea(int x1, int y, int x2);  // META_MOVETO, META_LINETO

  // --- bitmaps ---
  void mapa(const Dib& d, int x, int y, int w, int h);  // SRCCOPY, in its bracket
  void mascara(const Dib& m, const Dib& c, int x, int y, int w, int h);
  // The record alone, without bracket (the nested drawing of page 38).
  void stretchDib(const Dib& d, uint32_t rop, int x, int y, int w, int h);
  void modoEstiramiento(uint16_t modo);

  // --- low level ---
  void modo(Funcion f, uint16_t valor);  // a one-parameter mode record, in the slide's form
  Escritor& escritor() { return e_; }
  void comentariosApertura();
  void comentariosCierre();
  void grupo(bool abre);  // the comments that open and close a group of records

  // Closing comments, and the file.
  std::vector<uint8_t> terminar();

 private:
  uint16_t crearFuente(const Estilo* e);  // null: the empty-name font
  void cambiarFuente(const Estilo& e);
  void reemplazar(int& casilla, uint16_t nueva);

  Escritor e_;
  bool larga_;
  uint8_t relleno_ = 0;
  int fuente_ = -1, pluma_ = -1, pincel_ = -1;
  Estilo estilo_{};
  bool hayEstilo_ = false;
  bool huboTexto_ = false;
  QPoint posicion_{0, 0};
};

// The font record's LogFont, as the player reads it, for measuring.
Fuente fuenteDe(const Estilo& e);

// UTF-8 as written in the tables, to code page 1252 bytes.
std::string cp1252(std::string_view utf8);

// Bitmaps from images painted by code. Depth 1, 4 or 8 takes the colours of its table (every
// pixel the nearest entry); depth 24 the image's own. The 1-bit table is black, white.
Dib dibDe(const class QImage& img, int bits, const std::vector<uint32_t>& tabla = {});
// The mask of a shape: white where the image is not white.
Dib mascaraDe(const class QImage& img);

}  // namespace quim::libro
