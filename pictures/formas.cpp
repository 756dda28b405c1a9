// Shapes, pens and brushes.
#include <algorithm>
#include <cmath>
#include <optional>

#include "familias.h"

namespace quim {

namespace {

// The colour that a pen or brush leaves under the binary raster operation, or none. Only
// R2_COPYPEN occurs in the book; R2_BLACK, R2_WHITE and R2_NOP are drawn as they say, and the
// operations that mix with the pixels beneath (XOR, NOT, masks, merges) are drawn as copies.
std::optional<QRgb> tinta(uint16_t rop2, QRgb color) {
  switch (rop2) {
    case R2_BLACK:
      return qRgb(0, 0, 0);
    case R2_WHITE:
      return qRgb(255, 255, 255);
    case R2_NOP:
      return std::nullopt;
    default:
      return color;
  }
}

struct Trazo {
  QRgb color;
  double ancho;  // device pixels, at least one
  bool dentro;   // PS_INSIDEFRAME
};

// The selected pen, if it draws. Every style but PS_NULL draws as a solid line: the dashed and
// dotted styles, which no picture holds, are drawn solid, and end-cap and join bits are ignored
// (ends and joins are always round).
std::optional<Trazo> pluma(const Reproduccion& p) {
  const Pluma& pl = p.estado.pluma;
  if ((pl.estilo & PS_STYLE_MASK) == PS_NULL) return std::nullopt;
  const auto color = tinta(p.estado.rop2, pl.color);
  if (!color) return std::nullopt;
  const double ancho = std::abs(static_cast<double>(pl.ancho)) * std::abs(p.estado.mapeo.factorX());
  return Trazo{*color, std::isfinite(ancho) ? std::max(ancho, 1.0) : 1.0,
               (pl.estilo & PS_STYLE_MASK) == PS_INSIDEFRAME};
}

// The selected brush's colour, if it fills. Only solid brushes fill: hatched brushes, which no
// picture holds, are mostly background between thin lines, so their fill is skipped rather than
// painted solid over what lies beneath; pattern brushes carry no colour in this record.
std::optional<QRgb> pincel(const Reproduccion& p) {
  const Pincel& pi = p.estado.pincel;
  if (pi.estilo != BS_SOLID) return std::nullopt;
  return tinta(p.estado.rop2, pi.color);
}

QPointF punto(const Reproduccion& p, double x, double y) {
  return p.estado.mapeo.aDispositivo(x, y);
}

// A box stored as bottom, right, top, left, mapped and put right way round.
QRectF caja(const Reproduccion& p, const Registro& r) {
  const QPointF a = punto(p, r.s16(3), r.s16(2)), b = punto(p, r.s16(1), r.s16(0));
  return QRectF(a, b).normalized();
}

// The points of a record from word `desde` on, `n` of them at most as the record holds.
void puntos(const Reproduccion& p, const Registro& r, size_t desde, size_t n, Poligono& salida) {
  salida.clear();
  for (size_t i = 0; i < n; ++i) {
    salida.push_back(punto(p, r.s16(desde + 2 * i), r.s16(desde + 2 * i + 1)));
  }
}

// How many points follow word `desde`; a count that the record cannot hold is cut, with a message.
size_t cuenta(const Reproduccion& p, const Registro& r, size_t n, size_t desde) {
  const size_t caben = r.palabras() > desde ? (r.palabras() - desde) / 2 : 0;
  if (n > caben) {
    p.aviso(r, "cuenta " + std::to_string(n) + " puntos, pero caben " + std::to_string(caben));
    return caben;
  }
  return n;
}

void contorno(Reproduccion& p, std::span<const QPointF> pts, bool cerrado) {
  if (const auto t = pluma(p)) p.superficie.trazar(pts, cerrado, t->ancho, t->color);
}

// An inside-frame pen keeps its outline inside the box: the path runs half its width within.
QRectF cajaDelContorno(const QRectF& k, const Trazo& t) {
  if (!t.dentro) return k;
  const double m = std::min({t.ancho / 2, k.width() / 2, k.height() / 2});
  return k.adjusted(m, m, -m, -m);
}

}  // namespace

Objeto crearPluma(const Registro& r) {
  // Style, width as the x of a point (its y plays no part), colour; a trailing word is skipped.
  return Pluma{r.u16(0), r.s16(1), colorRef(r.u16(3), r.u16(4))};
}

Objeto crearPincel(const Registro& r) {
  return Pincel{r.u16(0), colorRef(r.u16(1), r.u16(2)), r.u16(3)};
}

void ponerModoRelleno(Reproduccion& p, const Registro& r) {
  const uint16_t modo = r.u16(0);
  if (modo != ALTERNATE && modo != WINDING) {
    p.aviso(r, "modo de relleno desconocido " + std::to_string(modo) + "; se mantiene el anterior");
    return;
  }
  p.estado.modoRelleno = modo;
}

void ponerROP2(Reproduccion& p, const Registro& r) {
  const uint16_t modo = r.u16(0);  // a second word, where present, is skipped
  if (modo < R2_BLACK || modo > R2_WHITE) {
    p.aviso(r,
            "operación binaria desconocida " + std::to_string(modo) + "; se mantiene la anterior");
    return;
  }
  p.estado.rop2 = modo;
}

void moverA(Reproduccion& p, const Registro& r) {
  p.estado.posicion = QPointF(r.s16(1), r.s16(0));
}

void lineaA(Reproduccion& p, const Registro& r) {
  const QPointF destino(r.s16(1), r.s16(0));
  const QPointF pts[] = {punto(p, p.estado.posicion.x(), p.estado.posicion.y()),
                         punto(p, destino.x(), destino.y())};
  contorno(p, pts, false);
  p.estado.posicion = destino;
}

void polilinea(Reproduccion& p, const Registro& r) {
  thread_local Poligono pts;
  puntos(p, r, 1, cuenta(p, r, r.u16(0), 1), pts);
  contorno(p, pts, false);
}

void poligono(Reproduccion& p, const Registro& r) {
  thread_local Poligono pts;
  puntos(p, r, 1, cuenta(p, r, r.u16(0), 1), pts);
  // Edges of no length cross no row and add no winding, so the filler needs no cleaning; the
  // outline skips them itself.
  if (const auto c = pincel(p)) {
    p.superficie.rellenarPoligonos(std::span<const Poligono>(&pts, 1),
                                   static_cast<PolyFillMode>(p.estado.modoRelleno), *c);
  }
  contorno(p, pts, true);
}

void poliPoligono(Reproduccion& p, const Registro& r) {
  thread_local std::vector<Poligono> figura;
  const size_t n = std::min<size_t>(r.u16(0), r.palabras() > 0 ? r.palabras() - 1 : 0);
  if (n < r.u16(0)) p.aviso(r, "cuenta más polígonos de los que caben");
  const size_t inicio = 1 + n;
  size_t total = 0;
  for (size_t i = 0; i < n; ++i) total += r.u16(1 + i);
  const size_t caben = cuenta(p, r, total, inicio);
  figura.resize(n);
  size_t palabra = inicio, quedan = caben;
  for (size_t i = 0; i < n; ++i) {
    const size_t k = std::min<size_t>(r.u16(1 + i), quedan);
    puntos(p, r, palabra, k, figura[i]);
    palabra += 2 * k;
    quedan -= k;
  }
  if (const auto c = pincel(p)) {
    p.superficie.rellenarPoligonos(figura, static_cast<PolyFillMode>(p.estado.modoRelleno), *c);
  }
  for (const Poligono& pts : figura) contorno(p, pts, true);
}

void rectangulo(Reproduccion& p, const Registro& r) {
  const QRectF k = caja(p, r);
  if (const auto c = pincel(p)) p.superficie.rellenarRectangulo(k, *c);
  if (const auto t = pluma(p)) {
    const QRectF m = cajaDelContorno(k, *t);
    const QPointF esquinas[] = {m.topLeft(), m.topRight(), m.bottomRight(), m.bottomLeft()};
    p.superficie.trazar(esquinas, true, t->ancho, t->color);
  }
}

void elipse(Reproduccion& p, const Registro& r) {
  const QRectF k = caja(p, r);
  if (const auto c = pincel(p)) p.superficie.rellenarElipse(k, *c);
  if (const auto t = pluma(p))
    p.superficie.trazarElipse(cajaDelContorno(k, *t), t->ancho, t->color);
}

void patBlt(Reproduccion& p, const Registro& r) {
  const uint32_t operacion = r.u32(0);
  const int16_t alto = r.s16(2), ancho = r.s16(3), y = r.s16(4), x = r.s16(5);
  const QRectF k = QRectF(punto(p, x, y),
                          punto(p, static_cast<double>(x) + ancho, static_cast<double>(y) + alto))
                       .normalized();
  // PATCOPY paints the brush's colour whatever the pen, fill mode and ROP2; BLACKNESS and
  // WHITENESS paint their colour. The operations that mix with the pixels beneath are skipped.
  switch (operacion) {
    case PATCOPY: {
      const Pincel& pi = p.estado.pincel;
      if (pi.estilo == BS_SOLID) p.superficie.rellenarRectangulo(k, pi.color);
      break;
    }
    case BLACKNESS:
      p.superficie.rellenarRectangulo(k, qRgb(0, 0, 0));
      break;
    case WHITENESS:
      p.superficie.rellenarRectangulo(k, qRgb(255, 255, 255));
      break;
    default:
      p.aviso(r, "operación de PATBLT que no se dibuja; se salta");
      break;
  }
}

}  // namespace quim
