// Laying a bitmap onto device pixels: resampled once, straight from its stored rows into the
// clipped part of the destination, through per-column and per-row weights over that part alone.
#include <algorithm>
#include <cmath>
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
  return e;
}

// One bitmap row resampled across: red, green and blue sums for each clipped device column.
struct FilaEstirada {
  int fuente = -1;
  std::vector<uint32_t> canales;
};

void estirarFila(const Mapabits& m, int y, const Eje& x, std::vector<QRgb>& colores,
                 FilaEstirada& salida) {
  m.colorearFila(y, x.fuenteMenor, x.fuenteMayor + 1, colores.data());
  const QRgb* c = colores.data() - x.fuenteMenor;
  uint32_t* s = salida.canales.data();
  const size_t n = x.inicio.size() - 1;
  for (size_t j = 0; j < n; ++j, s += 3) {
    uint32_t r = 0, g = 0, b = 0;
    for (uint32_t t = x.inicio[j]; t < x.inicio[j + 1]; ++t) {
      const QRgb p = c[x.fuente[t]];
      const uint32_t w = x.peso[t];
      r += w * qRed(p);
      g += w * qGreen(p);
      b += w * qBlue(p);
    }
    s[0] = r;
    s[1] = g;
    s[2] = b;
  }
  salida.fuente = y;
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

  const Eje ex = calcularEje(origen.left(), origen.width(), e.esquina0.x(), e.esquina1.x(), desdeX,
                             hastaX, e.promediar);
  const Eje ey = calcularEje(origen.top(), origen.height(), e.esquina0.y(), e.esquina1.y(), desdeY,
                             hastaY, e.promediar);
  const size_t ancho = size_t(hastaX - desdeX);

  // Each resampled row is used at once; kept, it serves the next device rows that take it too
  // (all of them when enlarging, the one that shares a bitmap row at its edge when shrinking).
  std::vector<FilaEstirada> cache(2);
  for (FilaEstirada& f : cache) f.canales.resize(ancho * 3);
  std::vector<QRgb> colores(size_t(ex.fuenteMayor - ex.fuenteMenor + 1));
  std::vector<uint32_t> suma(ancho * 3);
  std::vector<QRgb> fuente(ancho);

  for (int i = ey.primero; i < ey.fin; ++i) {
    const size_t fila = size_t(i - ey.primero);
    std::fill(suma.begin(), suma.end(), 0);
    for (uint32_t t = ey.inicio[fila]; t < ey.inicio[fila + 1]; ++t) {
      const int y = ey.fuente[t];
      FilaEstirada& h = cache[size_t(y) % cache.size()];
      if (h.fuente != y) estirarFila(m, y, ex, colores, h);
      const uint32_t w = ey.peso[t];
      for (size_t k = 0; k < ancho * 3; ++k) suma[k] += w * h.canales[k];
    }
    for (size_t j = 0; j < ancho; ++j) {
      constexpr uint32_t medio = 1u << 23;
      fuente[j] = qRgb((suma[3 * j] + medio) >> 24, (suma[3 * j + 1] + medio) >> 24,
                       (suma[3 * j + 2] + medio) >> 24);
    }
    auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(i)) + desdeX;
    combinar(e.operacion, fuente.data(), destino, ancho);
  }
}

}  // namespace quim
