// Anti-aliased drawings brought down to the colours a bitmap of 8 bits holds.
#pragma once

#include <QImage>

namespace quim::libro {

// The image with at most 256 colours, chosen from the image itself, with no dithering: edges
// keep their soft steps and flat areas stay flat. Alpha is kept as opaque or clear.
inline QImage aOchoBits(const QImage& img) {
  const bool alfa = img.hasAlphaChannel();
  QImage r = img.convertToFormat(QImage::Format_Indexed8,
                                 Qt::ThresholdDither | Qt::AvoidDither | Qt::ThresholdAlphaDither);
  return r.convertToFormat(alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

}  // namespace quim::libro
