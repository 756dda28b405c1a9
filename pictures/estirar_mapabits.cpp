// Laying a bitmap onto device pixels: resampled once, straight from its stored rows into the
// clipped part of the destination, through per-column and per-row weights over that part alone,
// in integers: the sums down, then the filter across.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "constantes.h"
#include "mapabits.h"

namespace quim {

namespace {

// The weights of one device pixel add up to this; with 8-bit channels a sum over both
// directions stays inside 32 bits.
constexpr uint32_t kUno = 1u << 12;
static_assert(uint64_t{kUno} * kUno * 255 + (1u << 23) < (uint64_t{1} << 32));

// For each device pixel of a clipped range along one direction, the bitmap pixels it takes its
// colour from and their weights.
struct Eje {
  int primero = 0, fin = 0;              // device pixels [primero, fin)
  std::vector<uint32_t> inicio;          // taps of pixel primero + i: [inicio[i], inicio[i + 1])
  std::vector<int> fuente;               // bitmap pixel, counted within the bitmap
  std::vector<uint32_t> peso;            // out of kUno
  int fuenteMenor = 0, fuenteMayor = 0;  // range of `fuente`
};

// The device pixels [primero, fin) whose centres lie in the span between a0 and a1.
std::pair<int, int> pixelesCubiertos(double a0, double a1) {
  // Far beyond any image, so that absurd mappings still give whole numbers.
  constexpr double kLejos = 1e9;
  const double lo = std::clamp(std::min(a0, a1), -kLejos, kLejos);
  const double hi = std::clamp(std::max(a0, a1), -kLejos, kLejos);
  return {static_cast<int>(std::ceil(lo - 0.5)), static_cast<int>(std::ceil(hi - 0.5))};
}

// Bitmap pixels [base, base + n) spread between device coordinates a0 and a1, for the device
// pixels [desde, hasta) of the clip. Where the device has fewer pixels than the bitmap and
// `promediar` holds, each device pixel averages the bitmap pixels that map onto it, each by the
// share of it that falls there (a box filter); otherwise it takes the bitmap pixel under its
// centre, which repeats each bitmap pixel over the block of device pixels that it covers.
Eje calcularEje(int base, int n, double a0, double a1, int desde, int hasta, bool promediar) {
  Eje e;
  e.primero = desde;
  e.fin = std::max(desde, hasta);
  const auto [cubre0, cubre1] = pixelesCubiertos(a0, a1);
  const bool caja = promediar && (cubre1 - cubre0) < n;
  const double escala = n / (a1 - a0);  // bitmap pixels per device pixel, signed
  auto aFuente = [&](double a) { return (a - a0) * escala; };
  e.fuenteMenor = n;
  e.fuenteMayor = -1;
  e.inicio.reserve(size_t(e.fin - e.primero) + 1);
  std::vector<double> partes;
  for (int i = e.primero; i < e.fin; ++i) {
    e.inicio.push_back(static_cast<uint32_t>(e.fuente.size()));
    double lo = 0, hi = 0;
    if (caja) {
      const double u0 = aFuente(i), u1 = aFuente(i + 1);
      lo = std::max(0.0, std::min(u0, u1));
      hi = std::min(double(n), std::max(u0, u1));
    }
    if (hi > lo) {
      const int k0 = static_cast<int>(std::floor(lo));
      const int k1 = std::min(n, static_cast<int>(std::ceil(hi)));
      partes.clear();
      double total = 0;
      for (int k = k0; k < k1; ++k) {
        partes.push_back(std::min(hi, k + 1.0) - std::max(lo, double(k)));
        total += partes.back();
      }
      // Rounded running sums, so that the weights add up to exactly kUno.
      double acumulado = 0;
      uint32_t dado = 0;
      for (int k = k0; k < k1; ++k) {
        acumulado += partes[size_t(k - k0)];
        const auto hastaAqui = static_cast<uint32_t>(std::lround(acumulado / total * kUno));
        if (hastaAqui > dado) {
          e.fuente.push_back(base + k);
          e.peso.push_back(hastaAqui - dado);
          dado = hastaAqui;
        }
      }
    } else {
      const int k = static_cast<int>(std::clamp(std::floor(aFuente(i + 0.5)), 0.0, n - 1.0));
      e.fuente.push_back(base + k);
      e.peso.push_back(kUno);
    }
    for (size_t t = e.inicio.back(); t < e.fuente.size(); ++t) {
      e.fuenteMenor = std::min(e.fuenteMenor, e.fuente[t]);
      e.fuenteMayor = std::max(e.fuenteMayor, e.fuente[t]);
    }
  }
  e.inicio.push_back(static_cast<uint32_t>(e.fuente.size()));
  if (e.fuenteMayor < e.fuenteMenor) e.fuenteMenor = e.fuenteMayor = base;  // no pixel read
  return e;
}

// The horizontal weights laid out for the filter across: every device column takes the same
// number of taps (the missing ones weigh nothing), so that the inner loop has a fixed length; a
// tap is the offset of its pixel in a row of `canales` values a pixel (its blue, in a row of blue,
// green and red).
struct Columnas {
  int tomas = 1;
  size_t n = 0;                  // device columns
  std::vector<int32_t> desplaz;  // n * tomas
  std::vector<uint32_t> peso;    // n * tomas, out of kUno
  std::vector<uint32_t> suma;    // n: each column's weights added up
};

Columnas igualarTomas(const Eje& x, int canales) {
  Columnas c;
  c.n = x.inicio.size() - 1;
  bool vacia = false;  // a column without taps is black, which only the weights give
  for (size_t j = 0; j < c.n; ++j) {
    c.tomas = std::max(c.tomas, int(x.inicio[j + 1] - x.inicio[j]));
    vacia = vacia || x.inicio[j + 1] == x.inicio[j];
  }
  if (vacia) c.tomas = std::max(c.tomas, 2);
  c.desplaz.resize(c.n * size_t(c.tomas));
  c.peso.resize(c.n * size_t(c.tomas));
  c.suma.resize(c.n);
  for (size_t j = 0; j < c.n; ++j) {
    int32_t ultimo = 0;
    for (int t = 0; t < c.tomas; ++t) {
      const uint32_t k = x.inicio[j] + uint32_t(t);
      const size_t i = j * size_t(c.tomas) + size_t(t);
      if (k < x.inicio[j + 1]) {
        ultimo = (x.fuente[k] - x.fuenteMenor) * canales;
        c.peso[i] = x.peso[k];
        c.suma[j] += x.peso[k];
      }
      c.desplaz[i] = ultimo;  // a weightless tap reads a pixel already read
    }
  }
  return c;
}

// One row across the clipped columns, from a row of blue, green and red values `v` (bytes, or
// sums of them down) to device colours: each channel the weighted sum of its taps (or the value
// itself for one tap), rounded and shifted right by `escala`. `T` is the number of taps, 0 for
// any.
template <int T, class V>
void filtrarAcross(const Columnas& c, size_t desde, size_t n, const V* v, int escala, QRgb* d) {
  const int tomas = T > 0 ? T : c.tomas;
  const uint32_t medio = (1u << escala) >> 1;
  const int32_t* o = c.desplaz.data() + desde * size_t(tomas);
  const uint32_t* w = c.peso.data() + desde * size_t(tomas);
  for (size_t j = 0; j < n; ++j, o += tomas, w += tomas) {
    uint32_t r, g, b;
    if constexpr (T == 1) {
      b = v[o[0]];
      g = v[o[0] + 1];
      r = v[o[0] + 2];
    } else {
      r = g = b = 0;
      for (int t = 0; t < tomas; ++t) {
        b += w[t] * v[o[t]];
        g += w[t] * v[o[t] + 1];
        r += w[t] * v[o[t] + 2];
      }
    }
    d[j] = 0xFF000000u | (((r + medio) >> escala) << 16) | (((g + medio) >> escala) << 8) |
           ((b + medio) >> escala);
  }
}

template <class V>
void filtrarAcross(const Columnas& c, size_t desde, size_t n, const V* v, int escala, QRgb* d) {
  switch (c.tomas) {
    case 1:
      return filtrarAcross<1>(c, desde, n, v, escala, d);
    case 2:
      return filtrarAcross<2>(c, desde, n, v, escala, d);
    case 3:
      return filtrarAcross<3>(c, desde, n, v, escala, d);
    case 4:
      return filtrarAcross<4>(c, desde, n, v, escala, d);
    default:
      return filtrarAcross<0>(c, desde, n, v, escala, d);
  }
}

// The same for a two-colour bitmap kept as one value a pixel, its colour index (0 or 1, or sums
// of them down weighing `pesoFila` in all): the weighted share T of index 1 gives each channel as
// c0 * W + (c1 - c0) * T over the weights' total W, exactly what averaging the colours would.
// Each channel's true value lies within 32 bits, so the arithmetic may wrap on the way there.
template <int T, class V>
void filtrarDosColores(const Columnas& c, size_t desde, size_t n, const V* v, uint32_t pesoFila,
                       int escala, QRgb c0, QRgb c1, QRgb* d) {
  const int tomas = T > 0 ? T : c.tomas;
  const uint32_t medio = (1u << escala) >> 1;
  const int32_t* o = c.desplaz.data() + desde * size_t(tomas);
  const uint32_t* w = c.peso.data() + desde * size_t(tomas);
  const uint32_t* total = c.suma.data() + desde;
  const uint32_t r0 = qRed(c0), g0 = qGreen(c0), b0 = qBlue(c0);
  const uint32_t dr = qRed(c1) - r0, dg = qGreen(c1) - g0, db = qBlue(c1) - b0;
  for (size_t j = 0; j < n; ++j, o += tomas, w += tomas) {
    uint32_t t = 0;  // at most kUno * kUno
    for (int k = 0; k < tomas; ++k) t += w[k] * v[o[k]];
    const uint32_t peso = total[j] * pesoFila;
    const uint32_t r = (r0 * peso + dr * t + medio) >> escala;
    const uint32_t g = (g0 * peso + dg * t + medio) >> escala;
    const uint32_t b = (b0 * peso + db * t + medio) >> escala;
    d[j] = 0xFF000000u | (r << 16) | (g << 8) | b;
  }
}

template <class V>
void filtrarDosColores(const Columnas& c, size_t desde, size_t n, const V* v, uint32_t pesoFila,
                       int escala, QRgb c0, QRgb c1, QRgb* d) {
  if constexpr (std::is_same_v<V, uint8_t>) {
    if (c.tomas == 1 && pesoFila == 1) {
      // A device column takes one bitmap pixel whole: its colour, from the index.
      const int32_t* o = c.desplaz.data() + desde;
      for (size_t j = 0; j < n; ++j) d[j] = 0xFF000000u | (v[o[j]] ? c1 : c0);
      return;
    }
  }
  switch (c.tomas) {
    case 1:
      return filtrarDosColores<1>(c, desde, n, v, pesoFila, escala, c0, c1, d);
    case 2:
      return filtrarDosColores<2>(c, desde, n, v, pesoFila, escala, c0, c1, d);
    case 3:
      return filtrarDosColores<3>(c, desde, n, v, pesoFila, escala, c0, c1, d);
    case 4:
      return filtrarDosColores<4>(c, desde, n, v, pesoFila, escala, c0, c1, d);
    default:
      return filtrarDosColores<0>(c, desde, n, v, pesoFila, escala, c0, c1, d);
  }
}

// The eight pixels of a byte of a 1-bit row, as one byte each (0 or 1) in memory order.
constexpr std::array<uint64_t, 256> kOchoBits = [] {
  std::array<uint64_t, 256> t{};
  for (unsigned b = 0; b < 256; ++b) {
    uint8_t pixeles[8];
    for (unsigned i = 0; i < 8; ++i) pixeles[i] = (b >> (7 - i)) & 1;
    uint64_t v = 0;
    for (unsigned i = 0; i < 8; ++i) v |= uint64_t{pixeles[i]} << (8 * i);
    t[b] = v;  // little-endian: pixel 0 in the lowest byte
  }
  return t;
}();
static_assert(std::endian::native == std::endian::little);

// The used columns [menor, mayor] of a bitmap row as blue, green and red bytes: 24-bit rows in
// place, others through the colour table into a buffer, by a loop for each depth.
class FilasBgr {
 public:
  // 1-bit rows become their colour indices, one byte a pixel.
  FilasBgr(const Mapabits& m, int menor, int mayor)
      : m_(m), menor_(menor), mayor_(mayor), canales_(m.bits == 1 ? 1 : 3) {
    if (m.bits == 24) return;
    // Four bytes a colour, so that each is copied whole; the fourth is overwritten by the next.
    for (size_t i = 0; i < m.tabla.size(); ++i) {
      tabla_[4 * i] = uint8_t(qBlue(m.tabla[i]));
      tabla_[4 * i + 1] = uint8_t(qGreen(m.tabla[i]));
      tabla_[4 * i + 2] = uint8_t(qRed(m.tabla[i]));
    }
    for (auto& b : bgr_) b.resize(bytes() + 1);
  }
  size_t bytes() const { return size_t(mayor_ - menor_ + 1) * size_t(canales_); }
  int canales() const { return canales_; }

  const uint8_t* fila(int y) {
    const uint8_t* f = m_.fila(y);
    if (m_.bits == 24) return f + size_t(menor_) * 3;
    // Two buffers in turn: the sums down take two rows at once.
    otro_ = !otro_;
    uint8_t* const inicio = bgr_[otro_].data();
    uint8_t* p = inicio;
    auto poner = [&](uint32_t i) {
      std::memcpy(p, &tabla_[4 * i], 4);
      p += 3;
    };
    switch (m_.bits) {
      case 1: {
        // Bit by bit up to a whole byte, then eight pixels a byte from a table.
        int x = menor_;
        for (; x <= mayor_ && (x & 7) != 0; ++x) *p++ = (f[x >> 3] >> (7 - (x & 7))) & 1;
        for (; x + 7 <= mayor_; x += 8, p += 8) std::memcpy(p, &kOchoBits[f[x >> 3]], 8);
        for (; x <= mayor_; ++x) *p++ = (f[x >> 3] >> (7 - (x & 7))) & 1;
        break;
      }
      case 4:
        for (int x = menor_; x <= mayor_; ++x)
          poner((x & 1) ? (f[x >> 1] & 0x0F) : (f[x >> 1] >> 4));
        break;
      case 8:
        for (int x = menor_; x <= mayor_; ++x) poner(f[x]);
        break;
    }
    return inicio;
  }

 private:
  const Mapabits& m_;
  int menor_, mayor_, canales_;
  std::array<uint8_t, 256 * 4> tabla_{};
  std::vector<uint8_t> bgr_[2];
  bool otro_ = false;
};

// Adds the bytes of one or two bitmap rows, weighted, to the sums down (or starts them), so
// that the sums are read and written once for two rows. In blocks of a fixed length, which the
// compiler turns into vector instructions; both factors of each product fit 16 bits, which lets
// the multiplication widen instead of work in 32 bits.
template <bool primera, bool dos>
void sumarAbajo(const uint8_t* __restrict f0, uint16_t w0, const uint8_t* __restrict f1,
                uint16_t w1, uint32_t* __restrict suma, size_t n) {
  constexpr size_t kBloque = 16;
  const size_t enBloques = n / kBloque * kBloque;
  size_t k = 0;
  for (; k < enBloques; k += kBloque) {
    const uint8_t* __restrict a = f0 + k;
    const uint8_t* __restrict b = f1 + k;
    uint32_t* __restrict s = suma + k;
    for (size_t i = 0; i < kBloque; ++i) {
      uint32_t v = uint32_t(w0 * uint16_t(a[i]));
      if constexpr (dos) v += uint32_t(w1 * uint16_t(b[i]));
      s[i] = primera ? v : s[i] + v;
    }
  }
  for (; k < n; ++k) {
    uint32_t v = uint32_t(w0 * uint16_t(f0[k]));
    if constexpr (dos) v += uint32_t(w1 * uint16_t(f1[k]));
    suma[k] = primera ? v : suma[k] + v;
  }
}

// The weights of one bitmap laid onto the device: both axes over the whole of its destination
// that lies in the image, and the columns laid out for the filter across. They depend on the
// geometry alone, so the next paints of the same record at the same size, whole or in part,
// take them as they are.
struct Pesos {
  QRect origen;
  QPointF esquina0, esquina1;
  bool promediar = false;
  int canales = 3;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // device pixels [x0, x1) × [y0, y1)
  Eje ex, ey;
  Columnas columnas;

  bool mismos(const Pesos& o) const {
    return origen == o.origen && esquina0 == o.esquina0 && esquina1 == o.esquina1 &&
           promediar == o.promediar && canales == o.canales && x0 == o.x0 && x1 == o.x1 &&
           y0 == o.y0 && y1 == o.y1;
  }
};

// A page holds up to some twenty bitmaps; the weights of the last few dozen laid are kept.
constexpr size_t kPesosGuardados = 48;

std::shared_ptr<const Pesos> pesosDe(Pesos clave) {
  thread_local std::vector<std::shared_ptr<const Pesos>> guardados;
  for (const auto& p : guardados) {
    if (p->mismos(clave)) return p;
  }
  const QRect& o = clave.origen;
  clave.ex = calcularEje(o.left(), o.width(), clave.esquina0.x(), clave.esquina1.x(), clave.x0,
                         clave.x1, clave.promediar);
  clave.ey = calcularEje(o.top(), o.height(), clave.esquina0.y(), clave.esquina1.y(), clave.y0,
                         clave.y1, clave.promediar);
  clave.columnas = igualarTomas(clave.ex, clave.canales);
  auto p = std::make_shared<const Pesos>(std::move(clave));
  if (guardados.size() >= kPesosGuardados) guardados.erase(guardados.begin());
  guardados.push_back(p);
  return p;
}

// The source's row of device colours combined into the destination row.
void combinar(uint32_t operacion, const QRgb* s, QRgb* d, size_t n) {
  switch (operacion) {
    case SRCCOPY:
      std::copy(s, s + n, d);
      return;
    case SRCPAINT:
      for (size_t i = 0; i < n; ++i) d[i] |= s[i];
      return;
    case SRCAND:
      for (size_t i = 0; i < n; ++i) d[i] &= s[i];
      return;
  }
  // Any other operation of source and destination by its truth table: bit k of the code gives
  // the result where the source bit is (k >> 1) & 1 and the destination bit k & 1.
  const uint32_t codigo = (operacion >> 16) & 0x0F;
  for (size_t i = 0; i < n; ++i) {
    uint32_t r = 0;
    for (uint32_t k = 0; k < 4; ++k) {
      if (codigo & (1u << k)) r |= ((k & 2) ? s[i] : ~s[i]) & ((k & 1) ? d[i] : ~d[i]);
    }
    d[i] = 0xFF000000u | r;
  }
}

}  // namespace

bool operacionAdmitida(uint32_t operacion) {
  // The pattern is the top bit of the truth table's index: the op ignores it when both halves of
  // the code agree.
  const uint32_t codigo = (operacion >> 16) & 0xFF;
  return (codigo >> 4) == (codigo & 0x0F);
}

void estirarMapabits(const Mapabits& m, const Estirado& e, QImage& imagen, const QRect& recorte) {
  const QRect origen = e.origen.intersected(QRect(0, 0, m.ancho, m.alto));
  if (origen != e.origen || origen.isEmpty() || !operacionAdmitida(e.operacion)) return;
  for (double v : {e.esquina0.x(), e.esquina0.y(), e.esquina1.x(), e.esquina1.y()}) {
    if (!std::isfinite(v)) return;
  }
  const QRect clip = recorte.intersected(imagen.rect());
  const auto [x0, x1] = pixelesCubiertos(e.esquina0.x(), e.esquina1.x());
  const auto [y0, y1] = pixelesCubiertos(e.esquina0.y(), e.esquina1.y());
  const int desdeX = std::max(x0, clip.left()), hastaX = std::min(x1, clip.right() + 1);
  const int desdeY = std::max(y0, clip.top()), hastaY = std::min(y1, clip.bottom() + 1);
  if (desdeX >= hastaX || desdeY >= hastaY) return;

  // Two-colour bitmaps are averaged on their colour index alone, one value a pixel.
  const bool dosColores = m.bits == 1;
  Pesos clave;
  clave.origen = origen;
  clave.esquina0 = e.esquina0;
  clave.esquina1 = e.esquina1;
  clave.promediar = e.promediar;
  clave.canales = dosColores ? 1 : 3;
  clave.x0 = std::max(x0, 0);
  clave.x1 = std::min(x1, imagen.width());
  clave.y0 = std::max(y0, 0);
  clave.y1 = std::min(y1, imagen.height());
  const std::shared_ptr<const Pesos> pesos = pesosDe(std::move(clave));
  const Eje& ex = pesos->ex;
  const Eje& ey = pesos->ey;
  const Columnas& columnas = pesos->columnas;
  const auto primeraColumna = size_t(desdeX - ex.primero);
  const size_t ancho = size_t(hastaX - desdeX);

  // Down first, straight from the stored bytes, then across: shrinking down, every device row
  // reads its few bitmap rows once and the filter across runs once per device row.
  FilasBgr filas(m, ex.fuenteMenor, ex.fuenteMayor);
  const int escalaX = columnas.tomas == 1 && !dosColores ? 0 : 12;
  std::vector<uint32_t> suma(filas.bytes());
  std::vector<QRgb> fuente(ancho);
  int anterior = -1;  // the bitmap row that `fuente` holds, where a device row takes one alone
  auto across = [&](const uint8_t* v8, const uint32_t* v32, uint32_t pesoFila, int escala) {
    if (dosColores && v8) {
      filtrarDosColores(columnas, primeraColumna, ancho, v8, pesoFila, escala, m.tabla[0],
                        m.tabla[1], fuente.data());
    } else if (dosColores) {
      filtrarDosColores(columnas, primeraColumna, ancho, v32, pesoFila, escala, m.tabla[0],
                        m.tabla[1], fuente.data());
    } else if (v8) {
      filtrarAcross(columnas, primeraColumna, ancho, v8, escala, fuente.data());
    } else {
      filtrarAcross(columnas, primeraColumna, ancho, v32, escala, fuente.data());
    }
  };

  for (int i = desdeY; i < hastaY; ++i) {
    const size_t fila = size_t(i - ey.primero);
    const uint32_t t0 = ey.inicio[fila], t1 = ey.inicio[fila + 1];
    if (t1 - t0 == 1) {
      // It weighs kUno: the device row is the bitmap row across.
      const int y = ey.fuente[t0];
      if (y != anterior) across(filas.fila(y), nullptr, 1, escalaX);
      anterior = y;
    } else {
      if (t0 == t1) std::fill(suma.begin(), suma.end(), 0);
      uint32_t pesoFila = 0;
      for (uint32_t t = t0; t < t1; t += 2) {
        const uint8_t* f0 = filas.fila(ey.fuente[t]);
        const auto w0 = uint16_t(ey.peso[t]);
        pesoFila += w0;
        if (t + 1 < t1) {
          const uint8_t* f1 = filas.fila(ey.fuente[t + 1]);
          const auto w1 = uint16_t(ey.peso[t + 1]);
          pesoFila += w1;
          if (t == t0) {
            sumarAbajo<true, true>(f0, w0, f1, w1, suma.data(), suma.size());
          } else {
            sumarAbajo<false, true>(f0, w0, f1, w1, suma.data(), suma.size());
          }
        } else if (t == t0) {
          sumarAbajo<true, false>(f0, w0, f0, 0, suma.data(), suma.size());
        } else {
          sumarAbajo<false, false>(f0, w0, f0, 0, suma.data(), suma.size());
        }
      }
      across(nullptr, suma.data(), pesoFila, escalaX + 12);
      anterior = -1;
    }
    auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(i)) + desdeX;
    combinar(e.operacion, fuente.data(), destino, ancho);
  }
}

}  // namespace quim
