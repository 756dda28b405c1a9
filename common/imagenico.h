// Reading one image of a standard .ico or .cur file (uncompressed DIB with its AND mask).
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

namespace quim {

struct ImagenIco {
  QImage imagen;  // ARGB32; transparent where the AND mask is set
  bool cursor = false;
  QPoint caliente;  // a cursor's hot spot
  int bitsPorPixel = 0;
};

// nullopt, with the reason in `motivo`, when the file is missing or is not such an image.
std::optional<ImagenIco> leerIco(const QString& ruta, QString* motivo = nullptr);

}  // namespace quim
