// Anti-aliased drawings brought down to the colours a bitmap of 8 bits holds.
#pragma once

#include <QHash>
#include <QImage>
#include <algorithm>
#include <vector>

namespace quim::libro {

// The image with at most `n` colours: the n most used are kept and every other pixel takes the
// nearest of them. Flat areas keep their exact tone and edges keep soft steps. Alpha is kept as
// opaque (128 or more) or clear.
inline QImage aPocosColores(const QImage& img, int n = 256) {
  const bool alfa = img.hasAlphaChannel();
  QImage r = img.convertToFormat(alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  QHash<QRgb, int> usos;
  for (int y = 0; y < r.height(); ++y) {
    const QRgb* f = reinterpret_cast<const QRgb*>(r.constScanLine(y));
    for (int x = 0; x < r.width(); ++x)
      if (!alfa || qAlpha(f[x]) >= 128) ++usos[f[x] | 0xFF000000];
  }
  if (usos.size() <= n) return r;
  std::vector<std::pair<int, QRgb>> orden;
  for (auto it = usos.cbegin(); it != usos.cend(); ++it) orden.push_back({it.value(), it.key()});
  // Ties broken by the colour itself: the hash's order changes from run to run.
  std::sort(orden.begin(), orden.end(), [](auto a, auto b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  orden.resize(n);
  QHash<QRgb, QRgb> cerca;
  for (auto it = usos.cbegin(); it != usos.cend(); ++it) {
    const QRgb c = it.key();
    int mejor = 1 << 30;
    QRgb elegido = c;
    for (const auto& [usosDe, p] : orden) {
      const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
      const int d2 = dr * dr + dg * dg + db * db;
      if (d2 < mejor || (d2 == mejor && p < elegido)) mejor = d2, elegido = p;
    }
    cerca.insert(c, elegido);
  }
  for (int y = 0; y < r.height(); ++y) {
    QRgb* f = reinterpret_cast<QRgb*>(r.scanLine(y));
    for (int x = 0; x < r.width(); ++x) {
      if (alfa && qAlpha(f[x]) < 128) {
        f[x] = 0;
        continue;
      }
      f[x] = cerca.value(f[x] | 0xFF000000);
    }
  }
  return r;
}

}  // namespace quim::libro
