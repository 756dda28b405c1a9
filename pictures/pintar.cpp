#include "pintar.h"

#include "reproductor.h"
#include "superficie_imagen.h"

namespace quim {

void pintarLamina(const Metarchivo& m, QImage& imagen, const QRect& destino, const QRect& recorte,
                  const QColor& fondo) {
  const QRect clip = recorte.intersected(destino).intersected(imagen.rect());
  if (clip.isEmpty()) return;
  SuperficieImagen s(imagen, clip);
  s.rellenarRectangulo(QRectF(clip), fondo.rgb());
  reproducir(m, s, QRectF(destino));
}

}  // namespace quim
