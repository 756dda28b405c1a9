// The book's 111 pictures: which files there are and the bytes of each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quim::libro {

// The file names, in the order of the book.
std::vector<std::string> nombresDeLaminas();

// The bytes of one picture, by its file name; throws std::out_of_range for an unknown name.
std::vector<uint8_t> hacerLamina(const std::string& nombre);

// The slide of page 1 to 107 with or without its figure and its labels, so that what each part
// covers can be told apart from the words around it.
std::vector<uint8_t> hacerDiapositiva(int pagina, bool conFigura, bool conRotulos);

}  // namespace quim::libro
