/*
 * Binds the surface to the caller's image, converting that image in place to Format_RGB32 and
 * clipping to its bounds.
 */
#include "superficie_imagen.h"

namespace quim {

SuperficieImagen::SuperficieImagen(QImage& imagen, const QRect& recorte) : imagen_(imagen) {
  if (imagen_.format() != QImage::Format_RGB32) {
    imagen_ = imagen_.convertToFormat(QImage::Format_RGB32);
  }
  recorte_ = recorte.intersected(imagen_.rect());
}

}  // namespace quim
