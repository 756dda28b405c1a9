/*
 * Paints the paper colour over the clipped part of the destination, then plays the picture on a
 * surface limited to that same part.
 */
#include "pintar.h"

#include <algorithm>

#include "superficie_imagen.h"

namespace quim {

void pintarLamina(const Metarchivo& m, QImage& imagen, const QRect& destino, const QRect& recorte,
                  const QColor& fondo, const OpcionesReproduccion& opciones) {
  const QRect clip = recorte.intersected(destino).intersected(imagen.rect());
  if (clip.isEmpty()) return;
  // Built before the fill: its constructor turns the image into Format_RGB32, which the 32-bit row
  // writes below need.
  SuperficieImagen s(imagen, clip);
  // The paper: whole pixels, so it needs no rasterising.
  QImage& pixeles = s.imagen();
  const QRgb papel = fondo.rgb();
  for (int y = clip.top(); y <= clip.bottom(); ++y) {
    auto* fila = reinterpret_cast<QRgb*>(pixeles.scanLine(y));
    std::fill(fila + clip.left(), fila + clip.right() + 1, papel);
  }
  reproducir(m, s, QRectF(destino), opciones);
}

}  // namespace quim
