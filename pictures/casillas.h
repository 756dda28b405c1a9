// The empty slots of an object table, so that a new object finds the lowest one quickly even in a
// table of 65,535 slots that a hostile file keeps filling and emptying.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace quim {

class CasillasLibres {
 public:
  CasillasLibres() = default;
  explicit CasillasLibres(size_t n) : libres_((n + 63) / 64, ~uint64_t{0}), n_(n) {
    if (n % 64) libres_.back() = (uint64_t{1} << (n % 64)) - 1;
  }

  size_t size() const { return n_; }
  bool libre(size_t i) const { return i < n_ && (libres_[i / 64] >> (i % 64)) & 1; }

  // Takes the lowest empty slot; nullopt when the table is full.
  std::optional<size_t> tomar() {
    while (primera_ < libres_.size() && libres_[primera_] == 0) ++primera_;
    if (primera_ == libres_.size()) return std::nullopt;
    const size_t bit = static_cast<size_t>(std::countr_zero(libres_[primera_]));
    libres_[primera_] &= ~(uint64_t{1} << bit);
    return primera_ * 64 + bit;
  }

  void soltar(size_t i) {
    if (i >= n_) return;
    libres_[i / 64] |= uint64_t{1} << (i % 64);
    primera_ = std::min(primera_, i / 64);
  }

  // One more slot at the end, already taken.
  void crecerOcupada() {
    if (n_ % 64 == 0) libres_.push_back(0);
    ++n_;
  }

 private:
  std::vector<uint64_t> libres_;  // a set bit is an empty slot
  size_t n_ = 0;
  size_t primera_ = 0;  // no word before this one has an empty slot
};

}  // namespace quim
