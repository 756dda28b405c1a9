// Small geometry for the figures drawn in vector records: points on circles and ellipses, and
// curved arrows.
#pragma once

#include <cmath>
#include <vector>

#include "tipos.h"

namespace quim::libro {

inline constexpr double kPi = 3.14159265358979323846;

inline Punto redondo(double x, double y) {
  return {static_cast<int16_t>(std::lround(x)), static_cast<int16_t>(std::lround(y))};
}

// Points of an elliptic arc from angle a0 to a1 (radians, y down), both ends included.
inline std::vector<Punto> arco(double cx, double cy, double rx, double ry, double a0, double a1,
                               int pasos) {
  std::vector<Punto> v;
  for (int i = 0; i <= pasos; ++i) {
    const double a = a0 + (a1 - a0) * i / pasos;
    v.push_back(redondo(cx + rx * std::cos(a), cy + ry * std::sin(a)));
  }
  return v;
}

// A curved arrow along a circle: a band `grosor` wide from a0 to a1 and a head at a1. Its outline
// folds back over itself where the head meets the band, so it is filled under WINDING.
inline std::vector<Punto> flechaCurva(double cx, double cy, double r, double grosor, double a0,
                                      double a1) {
  const double ri = r - grosor / 2, re = r + grosor / 2, dir = a1 > a0 ? 1 : -1;
  const double punta = a1 + dir * 1.6 * grosor / r;
  std::vector<Punto> v = arco(cx, cy, re, re, a0, a1 + dir * 0.3 * grosor / r, 12);
  v.push_back(
      redondo(cx + (r + 1.3 * grosor) * std::cos(a1), cy + (r + 1.3 * grosor) * std::sin(a1)));
  v.push_back(redondo(cx + r * std::cos(punta), cy + r * std::sin(punta)));
  v.push_back(
      redondo(cx + (r - 1.3 * grosor) * std::cos(a1), cy + (r - 1.3 * grosor) * std::sin(a1)));
  const std::vector<Punto> dentro = arco(cx, cy, ri, ri, a1 + dir * 0.3 * grosor / r, a0, 12);
  v.insert(v.end(), dentro.begin(), dentro.end());
  return v;
}

}  // namespace quim::libro
