// render-lamina [--lenient] FILE.wmf WxH OUT.png
//
// Draws one picture at a size, as a picture box of that size would: white paper, the picture's
// frame on the whole image. By default the file must be one of the book's pictures (every
// invariant checked); with --lenient any metafile is drawn, records the player does not know are
// skipped and named on standard error, and a file without the placeable header takes its window
// from its own SETWINDOWORG and SETWINDOWEXT records.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <string>

#include "cargador.h"
#include "pintar.h"

namespace {

int uso() {
  std::fprintf(stderr, "uso: render-lamina [--lenient] ARCHIVO.wmf ANCHOxALTO SALIDA.png\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  int i = 1;
  const bool indulgente = argc > 1 && std::strcmp(argv[1], "--lenient") == 0;
  if (indulgente) ++i;
  if (argc - i != 3) return uso();
  const std::string archivo = argv[i];
  int ancho = 0, alto = 0;
  char sobra = 0;
  if (std::sscanf(argv[i + 1], "%dx%d%c", &ancho, &alto, &sobra) != 2 || ancho <= 0 || alto <= 0 ||
      ancho > 20000 || alto > 20000) {
    return uso();
  }
  const quim::Lectura l = indulgente ? quim::leerArchivo(archivo) : quim::cargarLamina(archivo);
  if (!l) {
    std::fprintf(stderr, "%s\n", l.error->texto().c_str());
    return 1;
  }
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  quim::OpcionesReproduccion opciones;
  opciones.indulgente = indulgente;
  quim::pintarLamina(*l.metarchivo, imagen, imagen.rect(), imagen.rect(), Qt::white, opciones);
  if (!imagen.save(QString::fromLocal8Bit(argv[i + 2]), "PNG")) {
    std::fprintf(stderr, "%s: no se puede escribir\n", argv[i + 2]);
    return 1;
  }
  return 0;
}
