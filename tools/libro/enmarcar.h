// A picture that fills its bitmap to the edge gets a thin frame of one colour, so that it reads
// as a framed picture and nothing in it looks cut off by the bitmap's edge.
#pragma once

#include <QImage>
#include <QPainter>

namespace quim::libro {

inline void enmarcar(QImage& img, QColor color = QColor(60, 60, 60), int grosor = 3) {
  QPainter q(&img);
  q.setPen(Qt::NoPen);
  q.setBrush(color);
  const int w = img.width(), h = img.height();
  q.drawRect(0, 0, w, grosor);
  q.drawRect(0, h - grosor, w, grosor);
  q.drawRect(0, 0, grosor, h);
  q.drawRect(w - grosor, 0, grosor, h);
}

}  // namespace quim::libro
