// Images painted smooth but stored in few colours: greys reduced to a handful of levels, so
// that a 4-bit bitmap keeps its soft edges.
#pragma once

#include <QImage>
#include <cmath>

namespace quim::libro {

inline QImage grises(const QImage& fuente, int niveles) {
  QImage img = fuente.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int g = static_cast<int>(
          std::lround(std::round(qGray(fila[x]) * (niveles - 1) / 255.0) * 255.0 / (niveles - 1)));
      fila[x] = qRgb(g, g, g);
    }
  }
  return img;
}

}  // namespace quim::libro
