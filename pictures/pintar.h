// Painting a picture onto a rectangle of an image: the paper first, then the picture's records.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "lectura.h"
#include "reproductor.h"

namespace quim {

// Fills `recorte` (clipped to `destino` and the image) with `fondo`, then plays the picture with
// its frame mapped onto the whole of `destino`, changing no pixel outside `recorte`. A paint of
// part of the destination gives there exactly the pixels of a paint of the whole. The image is
// turned into Format_RGB32 first when it has another format.
void pintarLamina(const Metarchivo& m, QImage& imagen, const QRect& destino, const QRect& recorte,
                  const QColor& fondo, const OpcionesReproduccion& opciones = {});

}  // namespace quim
