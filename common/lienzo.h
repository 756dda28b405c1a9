// A lamina painted for the screen: at the device pixel ratio of the widget that shows it, so that
// text and lines are as sharp as the screen allows.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace quim {

struct Metarchivo;

// The size in device pixels of an area of `logicos` pixels at the ratio `dpr`.
QSize tamanoDispositivo(QSize logicos, qreal dpr);

// The paper in `fondo`, then the lamina (if any) mapped onto the whole image; the image has the
// device size and carries `dpr`, so a painter draws it back onto the logical area pixel for pixel.
QImage lienzo(const Metarchivo* m, QSize logicos, qreal dpr, const QColor& fondo);

// Whether an image made by `lienzo` still fits an area of `logicos` pixels at the ratio `dpr`.
bool lienzoVigente(const QImage& imagen, QSize logicos, qreal dpr);

}  // namespace quim
