// hacer-laminas DIR: writes the book's 111 pictures into DIR.
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>

#include "laminas.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // the fonts that measure the lines
  // Exactly one argument, the output directory, is accepted; otherwise the program exits with
  // status 2 before writing anything.
  if (argc != 2) {
    std::fprintf(stderr, "uso: hacer-laminas DIRECTORIO\n");
    return 2;
  }
  try {
    for (const std::string& nombre : quim::libro::nombresDeLaminas()) {
      std::vector<uint8_t> b;
      try {
        b = quim::libro::hacerLamina(nombre);
      } catch (const std::exception& e) {
        throw std::runtime_error(nombre + ": " + e.what());
      }
      const std::string ruta = std::string(argv[1]) + "/" + nombre;
      std::ofstream f(ruta, std::ios::binary);
      f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
      // A failed open also leaves the stream bad, so this one check ends the run on either
      // failure.
      if (!f) throw std::runtime_error("no se pudo escribir " + ruta);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hacer-laminas: %s\n", e.what());
    return 1;
  }
  return 0;
}
