#include "lienzo.h"

#include <cmath>

#include "pintar.h"

namespace quim {

QSize tamanoDispositivo(QSize logicos, qreal dpr) {
  return QSize(int(std::lround(logicos.width() * dpr)), int(std::lround(logicos.height() * dpr)));
}

QImage lienzo(const Metarchivo* m, QSize logicos, qreal dpr, const QColor& fondo) {
  QImage imagen(tamanoDispositivo(logicos, dpr), QImage::Format_RGB32);
  imagen.fill(fondo);
  // Played into device pixels: the frame lies on the whole device area and the thinnest pen is
  // one device pixel. The ratio is set afterwards, so the player sees plain pixels.
  if (m) pintarLamina(*m, imagen, imagen.rect(), imagen.rect(), fondo);
  imagen.setDevicePixelRatio(dpr);
  return imagen;
}

bool lienzoVigente(const QImage& imagen, QSize logicos, qreal dpr) {
  return !imagen.isNull() && imagen.devicePixelRatio() == dpr &&
         imagen.size() == tamanoDispositivo(logicos, dpr);
}

}  // namespace quim
