/*
 * Converts twips to whole pixels at the primary screen's logical horizontal resolution, using 96
 * dots per inch when there is no screen; 1440 twips make one inch.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace quim {

double pixelesPorTwip() {
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  const double ppp = pantalla ? pantalla->logicalDotsPerInchX() : 96.0;
  return ppp / 1440.0;
}

int aPixeles(double twips) {
  return int(std::lround(twips * pixelesPorTwip()));
}

QRect rectPixeles(double left, double top, double width, double height) {
  return QRect(aPixeles(left), aPixeles(top), aPixeles(width), aPixeles(height));
}

}  // namespace quim
