/*
 * Turns a page's table entry into slide records in the book's house style. Colours and fonts are
 * picked by enum, and the title is painted as three offset copies. Explanation lines are parsed
 * for span markers and cut into runs, then the labels and the continuation mark follow. Every
 * piece of text goes through Diapositiva::texto, which returns the x where it ends, so `linea` can
 * lay one run after another along a line.
 */
#include "casa.h"

#include <string>

namespace quim::libro {

namespace {
// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx); "año" is 4 bytes but 3
// characters.
size_t caracteres(std::string_view utf8) {
  size_t n = 0;
  for (char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

Color colorDe(Tinta t) {
  switch (t) {
    case Tinta::Negro:
      return colores::negro;
    case Tinta::Azul:
      return colores::azul;
    case Tinta::Pizarra:
      return colores::azulPizarra;
    case Tinta::Marino:
      return colores::marino;
    case Tinta::Rojo:
      return colores::rojo;
  }
  // Reached only for a value outside the listed enumerators.
  return colores::negro;
}

Letra letraDe(TipoRotulo l) {
  switch (l) {
    case TipoRotulo::Arial12:
      return letras::etiqueta;
    case TipoRotulo::Arial11:
      return letras::subindice;
    case TipoRotulo::Arial10:
      return letras::etiquetaPequena;
    case TipoRotulo::Arial20Negrita:
      return letras::etiquetaGrande;
    case TipoRotulo::Times16:
      return letras::explicacion;
    case TipoRotulo::Times16Negrita:
      return letras::explicacionNegrita;
    case TipoRotulo::Times18Negrita:
      return {Cara::TimesNewRoman, 18, true, false};
    case TipoRotulo::Times20Negrita:
      return {Cara::TimesNewRoman, 20, true, false};
    case TipoRotulo::Times24Negrita:
      return {Cara::TimesNewRoman, 24, true, false};
  }
  return letras::etiqueta;
}

void titulo(Diapositiva& d, const TextoPagina& t) {
  // Only pages 13 to 16 with no title of their own put the section name lower and further right.
  const bool bajo = t.pagina >= 13 && t.pagina <= 16 && t.titulo.empty();
  if (t.titulo.empty()) {
    d.titulo(seccionDePagina(t.pagina), bajo ? P(346, 576) : P(250, 480));
    return;
  }
  // A title of several runs: each copy of the shadow holds all of them.
  const struct {
    int desvio;
    Color color;
  } copias[] = {{16, colores::gris}, {12, colores::plata}, {0, colores::rojo}};
  // The outer loop is over copies, so each shadow layer holds every run before the next layer
  // covers it.
  for (const auto& c : copias)
    for (const TramoTitulo& tr : t.titulo)
      d.texto(P(tr.x + c.desvio, 480 + c.desvio), tr.texto, letras::titulo, c.color);
}

int linea(Diapositiva& d, int x, int y, const Linea& l, Letra base) {
  // Spans: _italic_, *bold*, ^navy^, ~pure blue~; each change of style or colour starts a run.
  const std::string s = l.texto;
  Letra e = base;
  bool marino = false, azul = false;
  std::string trozo;
  // `x` is captured by reference, so each run starts where the previous one ended; the current
  // style and colour flags apply to the whole run.
  auto soltar = [&] {
    // Runs of at most 64 characters, broken after a space so that none begins with one.
    std::string_view resto = trozo;
    while (!resto.empty()) {
      size_t n = resto.size();
      // Cuts only when the run has more than 64 characters, at the byte after the last space among
      // the first 64; an ASCII run of 70 characters with a space at index 59 gives runs of 60 and
      // 10.
      if (caracteres(resto) > 64) {
        n = 0;
        for (size_t i = 0, c = 0; i < resto.size() && c < 64; ++i) {
          if ((resto[i] & 0xC0) != 0x80) ++c;
          if (resto[i] == ' ') n = i + 1;
        }
      }
      // Navy wins over pure blue, and both win over the line's own ink.
      x = d.texto(P(x, y), resto.substr(0, n), e,
                  marino ? colores::marino
                  : azul ? colores::azul
                         : colorDe(l.tinta));
      resto.remove_prefix(n);
    }
    trozo.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const char ch = s[i];
    if (ch == '_' || ch == '*' || ch == '^' || ch == '~') {
      // No run begins with a space: a space after a change stays with the run before it.
      while (!trozo.empty() && i + 1 < s.size() && s[i + 1] == ' ') trozo += s[++i];
      soltar();
      if (ch == '_') e.cursiva = !e.cursiva;
      if (ch == '*') e.negrita = !e.negrita;
      if (ch == '^') marino = !marino;
      if (ch == '~') azul = !azul;
    } else {
      trozo += ch;
    }
  }
  // Flushes the text after the last marker.
  soltar();
  return x;
}

void bloques(Diapositiva& d, const TextoPagina& t) {
  for (const Bloque& b : t.bloques) {
    // Lines go `b.paso` apart from `b.y`, each starting at `b.x`; their end positions are not
    // used.
    int y = b.y;
    for (const Linea& l : b.lineas) {
      linea(d, b.x, y, l);
      y += b.paso;
    }
  }
}

void rotulos(Diapositiva& d, const TextoPagina& t) {
  // Labels are drawn whole, with no span markers.
  for (const Rotulo& r : t.rotulos)
    d.texto(P(r.x, r.y), r.texto, letraDe(r.letra), colorDe(r.tinta));
}

void marca(Diapositiva& d, Marca m) {
  switch (m) {
    case Marca::Ninguna:
      return;
    case Marca::Abajo:
      // `Abajo` relies on the default position of `continua`; the other marks give theirs.
      d.continua();
      return;
    case Marca::MasAbajo:
      d.continua(P(4896, 4176));
      return;
    case Marca::Izquierda:
      d.continua(P(250, 4128));
      return;
  }
}

}  // namespace quim::libro
