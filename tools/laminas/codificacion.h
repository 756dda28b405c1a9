// Text of the slides, given as UTF-8, as the one-byte encodings that the pictures store.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quim {

// Code page 1252: curved quotes 0x93 and 0x94, en dash 0x96, º, ¿, accented letters...
// Throws std::invalid_argument for a character the code page lacks, a control character or
// text that is not UTF-8.
std::vector<uint8_t> aCp1252(std::string_view utf8);

// The Symbol font's encoding: Greek letters on the Latin ones (α is 0x61), ASCII as it is.
std::vector<uint8_t> aSimbolo(std::string_view utf8);

}  // namespace quim
