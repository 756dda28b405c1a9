// Small text pictures built record by record for the text tests, and the tools to look at them.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <string>
#include <vector>

#include "escritor.h"
#include "fuentes.h"
#include "lectura.h"
#include "registros.h"
#include "reproductor.h"
#include "superficie_imagen.h"

namespace quim::prueba {

// A standard slide written with the lamina writer: a frame of 5768 x 4328 units in a box of
// 14420 x 10820 twips, and the records a test asks for.
class LaminaTexto {
 public:
  LaminaTexto() {
    registro(Funcion::META_SETWINDOWORG, {0, 0});
    registro(Funcion::META_SETWINDOWEXT, {4328, 5768});
  }

  // A record of the book's kinds (not the object table's), parameter words and then bytes.
  void registro(Funcion f, std::vector<uint16_t> palabras, std::vector<uint8_t> bytes = {}) {
    e_.registro(f, palabras, bytes);
  }

  // Any record as given, even one the book never holds; the writer checks nothing.
  void crudo(Funcion f, std::vector<uint8_t> params) { e_.crudoRegistro(uint16_t(f), params); }

  // META_CREATEFONTINDIRECT with the face field exactly as given (zero and leftovers included).
  void fuenteCruda(int16_t alto, int16_t peso, uint8_t cursiva, uint8_t charset, uint8_t familia,
                   std::vector<uint8_t> campoCara, int16_t ancho = 0) {
    const std::vector<uint16_t> logFont = {uint16_t(alto),
                                           uint16_t(ancho),
                                           0,
                                           0,
                                           uint16_t(peso),
                                           cursiva,
                                           uint16_t(charset << 8),
                                           0x4000,
                                           uint16_t(familia << 8)};
    nueva_ = e_.crearObjeto(Funcion::META_CREATEFONTINDIRECT, logFont, campoCara);
  }

  // The face field as the book stores it: the name, its zero, one more byte, even length.
  static std::vector<uint8_t> campoCorto(const std::string& nombre) {
    std::vector<uint8_t> v(nombre.begin(), nombre.end());
    v.push_back(0);
    v.push_back(0);
    if (v.size() % 2) v.push_back(0);
    return v;
  }

  // A font created, selected, and the one it replaces deleted, as the book changes fonts.
  void fuente(const std::string& nombre, int16_t alto, int16_t peso = 400, uint8_t cursiva = 0,
              uint8_t charset = 0, uint8_t familia = 0) {
    fuenteCruda(alto, peso, cursiva, charset, familia, campoCorto(nombre));
    seleccionarNueva();
  }

  void seleccionarNueva() {
    const int anterior = e_.fuenteActual();
    e_.seleccionar(nueva_);
    if (anterior >= 0) e_.borrar(uint16_t(anterior));
  }

  void seleccionar(uint16_t casilla) { e_.seleccionar(casilla); }

  void color(uint8_t r, uint8_t g, uint8_t b, uint8_t cuarto = 2) {
    registro(Funcion::META_SETTEXTCOLOR, {uint16_t(r | g << 8), uint16_t(b | cuarto << 8)});
  }

  // META_EXTTEXTOUT with fwOpts 0 and the given pad byte behind odd strings.
  void corridaCruda(int16_t x, int16_t y, const std::string& s, const std::vector<int16_t>& dx,
                    uint8_t relleno = 0) {
    std::vector<uint8_t> bytes(s.begin(), s.end());
    if (bytes.size() % 2) bytes.push_back(relleno);
    for (int16_t d : dx) {
      bytes.push_back(uint8_t(d & 0xFF));
      bytes.push_back(uint8_t(uint16_t(d) >> 8));
    }
    registro(Funcion::META_EXTTEXTOUT, {uint16_t(y), uint16_t(x), uint16_t(s.size()), 0}, bytes);
  }

  // A run in the book's seven records, transparent, on its baseline.
  void corrida(int16_t x, int16_t y, const std::string& s, const std::vector<int16_t>& dx,
               uint8_t relleno = 0) {
    registro(Funcion::META_SETTEXTALIGN, {0x0018});
    registro(Funcion::META_SETBKMODE, {1});
    corridaCruda(x, y, s, dx, relleno);
    registro(Funcion::META_SETTEXTALIGN, {0x0001});
    registro(Funcion::META_SETBKMODE, {2});
  }

  std::vector<uint8_t> bytes() const { return e_.bytes(); }

 private:
  Escritor e_{14420, 10820};
  uint16_t nueva_ = 0;
};

// A slide box at 96 dots per inch.
inline const QRect kCaja(0, 0, 592, 416);

// Plays the picture onto `fondo` (white when null) in the slide box.
inline QImage pintar(const std::vector<uint8_t>& bytes, const QImage& fondo = {},
                     const OpcionesReproduccion& opciones = {}) {
  QImage img = fondo.isNull() ? QImage(kCaja.size(), QImage::Format_RGB32) : fondo;
  if (fondo.isNull()) img.fill(Qt::white);
  Lectura l = leerMetarchivo("prueba.wmf", bytes);
  if (!l) return {};
  SuperficieImagen s(img, kCaja);
  reproducir(*l.metarchivo, s, QRectF(kCaja), opciones);
  return img;
}

// Stored advances as a writer would put them: the face's own, rounded to logical units.
inline std::vector<int16_t> avances(const Fuente& f, const std::string& s) {
  std::vector<int16_t> dx;
  for (char c : s) dx.push_back(int16_t(std::lround(avanceLogico(f, uint8_t(c)))));
  return dx;
}

inline Fuente fuenteDe(const std::string& nombre, int16_t alto, int16_t peso = 400,
                       uint8_t cursiva = 0, uint8_t charset = 0) {
  Fuente f;
  f.Height = alto;
  f.Weight = peso;
  f.Italic = cursiva;
  f.CharSet = charset;
  f.Facename = nombre;
  return f;
}

// Columns that hold a pixel darker than `umbral` in any channel, as runs [first, last].
inline std::vector<std::pair<int, int>> grupos(const QImage& img, int umbral = 160) {
  std::vector<std::pair<int, int>> g;
  int inicio = -1;
  for (int x = 0; x <= img.width(); ++x) {
    bool tinta = false;
    for (int y = 0; x < img.width() && y < img.height() && !tinta; ++y) {
      const QRgb p = img.pixel(x, y);
      tinta = qRed(p) < umbral || qGreen(p) < umbral || qBlue(p) < umbral;
    }
    if (tinta && inicio < 0) inicio = x;
    if (!tinta && inicio >= 0) {
      g.push_back({inicio, x - 1});
      inicio = -1;
    }
  }
  return g;
}

// Rows that hold any pixel other than white: first and last, or (-1, -1).
inline std::pair<int, int> filasConTinta(const QImage& img) {
  int primera = -1, ultima = -1;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixel(x, y) != qRgb(255, 255, 255)) {
        if (primera < 0) primera = y;
        ultima = y;
        break;
      }
    }
  }
  return {primera, ultima};
}

// Horizontal and vertical factors of the slide box.
constexpr double kFx = 592.0 / 5768.0;
constexpr double kFy = 416.0 / 4328.0;

}  // namespace quim::prueba
