// The two flights of page 6: two buttons each start a timer that moves one bird box across the
// page, 60 steps of 100 twips.
#pragma once

#include <cstdint>
#include <vector>

#include "entorno.h"

namespace quim {

// The step counters, kept in page 6's window object so that they outlive its window.
struct Vuelos {
  int16_t pasosder = 0;
  int16_t pasosiz = 0;
};

// Page 6's controls beyond the standard page, topmost first, then its two timers.
std::vector<Control> controlesVuelos(ObjetoVentana& objeto);

// Their tab order, after the standard controls.
std::vector<QString> ordenTabVuelos();

}  // namespace quim
