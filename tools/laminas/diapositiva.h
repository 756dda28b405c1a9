// A slide of the book in its house style, written with calls that read like the slide:
//
//   Diapositiva d;                                 // frame 5768 x 4328, box 14420 x 10820
//   d.titulo("Figuras imposibles");                // grey, silver and red copies at (250, 480)
//   int x = d.texto({250, 900}, "Un ", letras::explicacion, colores::negro);
//   d.texto({x, 900}, "tribar", letras::explicacionCursiva, colores::azul);
//   d.pincel({BS_SOLID, colores::verdeOscuro});
//   d.pluma(plumaNula);
//   d.poligono({{100, 100}, {400, 100}, {250, 300}});
//   d.continua();
//   d.guardar("lamu039-Picture1.wmf");
//
// The slide writes every record the house style puts around what it draws: the opening and
// closing comments and frame, the seven records around each text run, fonts created, selected
// and the replaced one deleted (the empty-name font first, "System" last), pens and brushes
// created only when they change, bitmaps in their stretch-mode brackets.
//
// Text is given as UTF-8 and stored as code page 1252 (or, for Cara::Symbol, in the Symbol
// font's encoding, Greek letters given as Greek). A character that the encoding lacks throws
// std::invalid_argument. Advances are measured with the faces the player draws with, so a
// QGuiApplication must exist (the offscreen platform is enough).
//
// Every call that breaks the house style or the book's limits throws std::logic_error.
#pragma once

#include <QImage>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "escritor.h"
#include "tipos.h"

namespace quim {

struct Marco {
  Punto origen{0, 0};
  Punto extension{5768, 4328};
  // The placeable BoundingBox; zero means 2.5 times the extent (page 44 passes its own).
  int16_t cajaAncho = 0, cajaAlto = 0;
  // The whole-slide rectangle (0, 0)-(5761, 4321) with a null pen and a null brush, drawn right
  // after the frame.
  bool rectanguloNulo = true;
  // The long record forms of pages 106 and 107: five-word mode records with a trailing 0,
  // eight-word pens and 32-byte face-name fields.
  bool formaLarga = false;
};

// Page 14's inserted bitmap: a saved state with the text state reset, a null brush and pen,
// the viewport scaled by escala / frame extent, a window of its own, and inside a second saved
// state the bitmap as META_DIBSTRETCHBLT. The defaults are page 14's values.
struct NidoImagen {
  Punto escala{2141, 2592};
  Punto origen{-535, -117};
  Punto extension{621, 230};
  Punto origenInterior{-168, -117};
  Punto extensionInterior{195, 230};
  Caja destino{};  // empty: at (0, 0) with the bitmap's own size
  Punto extensionFinal{190, 230};
  Brocha pincelFinal{BS_SOLID, colores::negro};
  Lapiz plumaFinal{PS_SOLID, 0, colores::negro};
};

// Page 38's inserted picture: the same kind of saved state, holding the record stream of a
// picture of its own (opening comments, window, a `mascara`, closing comments) without headers.
// The defaults are page 38's values.
struct NidoMascara {
  Punto escala{1680, 1838};
  Punto origen{-1422, -1711};
  Punto extension{2239, 2450};
  Caja destino{2736, 1296, 2239, 2450};
};

class Diapositiva {
 public:
  explicit Diapositiva(const Marco& marco = {});

  // --- Text ---
  // The title, "Times New Roman" 36 points bold italic: grey at (x + 16, y + 16), silver at
  // (x + 12, y + 12), red at (x, y).
  void titulo(std::string_view texto, Punto p = {250, 480});
  // "continúa", "Times New Roman" 16 points italic in orange-red.
  void continua(Punto p = {4896, 4128});
  // A line of text from baseline point p, in runs of at most 64 characters that continue each
  // other where the previous run's advances end; a long line is split after a space. Returns the x
  // where the line ends, so that a change of style or colour can continue the same line. A line
  // that would leave the frame throws std::logic_error naming it.
  int16_t texto(Punto p, std::string_view texto, const Letra& letra, Color color);
  // Lines on successive baselines, interlineado units apart.
  void parrafo(Punto p, std::span<const std::string_view> lineas, const Letra& letra, Color color,
               int16_t interlineado = 176);
  void parrafo(Punto p, std::initializer_list<std::string_view> lineas, const Letra& letra,
               Color color, int16_t interlineado = 176);
  // The advance width that texto() would give the line, in logical units.
  int16_t ancho(std::string_view texto, const Letra& letra) const;

  // --- Shapes, drawn with the pen and brush in force ---
  // A new pen or brush is created and selected and the one it replaces deleted; asking for the
  // one in force writes nothing.
  void pluma(const Lapiz& p);
  void pincel(const Brocha& p);
  // Under `winding` the polygon stands between META_SETPOLYFILLMODE 2 and 1.
  void poligono(std::span<const Punto> puntos, bool winding = false);
  void poligono(std::initializer_list<Punto> puntos, bool winding = false);
  void polipoligono(std::span<const std::vector<Punto>> poligonos);  // always under WINDING
  void polilinea(std::span<const Punto> puntos);
  void polilinea(std::initializer_list<Punto> puntos);
  void rectangulo(Caja c);
  void elipse(Caja c);
  void rellenar(Caja c);         // META_PATBLT PATCOPY with the brush
  void linea(Punto a, Punto b);  // META_MOVETO, META_LINETO; the line ends at the position in force
  // An underline: a bar `grosor` units tall from y down (null pen, solid brush of the colour)
  // and over it a line along its middle drawn with an inside-frame pen of width 1.
  void subrayado(int16_t x1, int16_t x2, int16_t y, Color color, int16_t grosor = 9);

  // --- Bitmaps (META_STRETCHDIB SRCCOPY in META_SETSTRETCHBLTMODE 4 ... 1) ---
  // bits 0 chooses the smallest of 1, 4, 8 and 24 that holds the image's colours.
  void mapaDeBits(const QImage& imagen, Caja destino, int bits = 0);
  // A `mascara`: the mask (black and white only; white where the colour bitmap shows) with
  // SRCPAINT, then the colour bitmap with SRCAND, same source and destination.
  void mascara(const QImage& mascara, const QImage& color, Caja destino, int bits = 0);
  // The same from an image with alpha: opaque pixels (alpha >= 128) show, the rest stay white
  // in the colour bitmap and black in the mask.
  void mascara(const QImage& conAlfa, Caja destino, int bits = 0);

  // --- The nested drawings of pages 14 and 38 ---
  void imagenAnidada(const QImage& imagen, const NidoImagen& nido = {});
  void mascaraAnidada(const QImage& mascara, const QImage& color, const NidoMascara& nido = {});

  // --- The file ---
  // The first call closes the slide ("System" font, closing comments); drawing after it throws.
  std::vector<uint8_t> bytes();
  void guardar(const std::string& ruta);
  void terminar();

  // The writer underneath, for records the calls above do not cover.
  Escritor& escritor() { return e_; }
  const Marco& marco() const { return marco_; }
  Punto posicion() const { return posicion_; }

 private:
  void abrir();
  void modo(Funcion f, uint16_t valor);  // a one-word mode record, long or short
  void comentariosDeApertura();
  void comentariosDeCierre();
  void comentarioDeGrupo(bool apertura);
  void fuente(const Letra& letra);
  void run(Punto p, const std::vector<uint8_t>& bytes, const std::vector<int16_t>& dx, Color c);
  uint16_t nuevaPluma(const Lapiz& p);
  uint16_t nuevoPincel(const Brocha& p);
  void seleccionarPluma(const Lapiz& p, bool borrarAnterior);
  void seleccionarPincel(const Brocha& p, bool borrarAnterior);
  void stretchDib(const std::vector<uint8_t>& dib, uint32_t rop, Caja destino, int ancho, int alto);
  void comprobarAbierta() const;

  Marco marco_;
  Escritor e_;
  bool terminada_ = false;
  Punto posicion_{0, 0};
  // Objects in force, by slot, with what they are, so that equal ones are not made twice.
  int pluma_ = -1, pincel_ = -1, fuente_ = -1;
  Lapiz plumaActual_;
  Brocha pincelActual_;
  Letra letraActual_;
  bool huboFuente_ = false;
  std::vector<std::pair<uint16_t, Lapiz>> plumas_;     // live pens
  std::vector<std::pair<uint16_t, Brocha>> pinceles_;  // live brushes
};

}  // namespace quim
