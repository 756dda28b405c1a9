/*
 * Converts UTF-8 slide text into the one-byte code page 1252 or Symbol encodings by inverting the
 * player's own decoding. tablaInversa runs each byte from 0x20 to 0xFF, except 0x7F, through
 * decodificar and maps the single character it yields back to that byte. codificar checks that the
 * input is UTF-8 and looks each code point up in the map. Each public function builds its table
 * once, on first use, as a function-local static.
 */
#include "codificacion.h"

#include <QHash>
#include <QString>
#include <stdexcept>

#include "constantes.h"
#include "fuentes.h"

namespace quim {

namespace {

// The reverse of the player's own decoding, so that what is written reads back the same.
QHash<char32_t, uint8_t> tablaInversa(uint8_t charSet) {
  Fuente f;
  f.CharSet = charSet;
  QHash<char32_t, uint8_t> t;
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b == 0x7F) continue;  // DEL, a control character
    const uint8_t byte = static_cast<uint8_t>(b);
    const QString c = decodificar(f, std::span<const uint8_t>(&byte, 1));
    // A byte that decodes to several characters or to U+FFFD is left out; when two bytes give the
    // same character, the lower byte wins.
    if (c.size() == 1 && c[0] != QChar(0xFFFD) && !t.contains(c[0].unicode())) {
      t.insert(c[0].unicode(), byte);
    }
  }
  return t;
}

std::vector<uint8_t> codificar(std::string_view utf8, const QHash<char32_t, uint8_t>& tabla,
                               const char* nombre) {
  const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  // If decoding and re-encoding changes the bytes, the input was not valid UTF-8.
  if (s.toUtf8() != QByteArray(utf8.data(), qsizetype(utf8.size()))) {
    throw std::invalid_argument("texto que no es UTF-8: " + std::string(utf8));
  }
  std::vector<uint8_t> v;
  for (char32_t c : s.toUcs4()) {
    auto it = tabla.constFind(c);
    if (it == tabla.cend()) {
      throw std::invalid_argument(std::string(nombre) + " no tiene el carácter U+" +
                                  QString::number(uint32_t(c), 16).toUpper().toStdString() +
                                  " de \"" + std::string(utf8) + "\"");
    }
    v.push_back(*it);
  }
  return v;
}

}  // namespace

std::vector<uint8_t> aCp1252(std::string_view utf8) {
  static const QHash<char32_t, uint8_t> tabla = tablaInversa(ANSI_CHARSET);
  return codificar(utf8, tabla, "la página de códigos 1252");
}

std::vector<uint8_t> aSimbolo(std::string_view utf8) {
  static const QHash<char32_t, uint8_t> tabla = tablaInversa(SYMBOL_CHARSET);
  return codificar(utf8, tabla, "la fuente Symbol");
}

}  // namespace quim
