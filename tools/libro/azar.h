// A small random generator of our own, so that bitmaps painted with noise come out the same on
// every build and every library.
#pragma once

#include <cstdint>

namespace quim::libro {

class Azar {
 public:
  explicit Azar(uint32_t semilla) : s_(semilla ? semilla : 1) {}
  uint32_t siguiente() {  // xorshift32
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int entre(int a, int b) { return a + static_cast<int>(siguiente() % uint32_t(b - a + 1)); }

 private:
  uint32_t s_;
};

}  // namespace quim::libro
