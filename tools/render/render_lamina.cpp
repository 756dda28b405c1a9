// render-lamina [--lenient] [--trace] FILE.wmf WxH OUT.png
//
// Draws one picture at a size, as a picture box of that size would: white paper, the picture's
// frame on the whole image. By default the file must be one of the book's pictures (every
// invariant checked); with --lenient any metafile is drawn, records the player does not know are
// skipped and named on standard error, and a file without the placeable header takes its window
// from its own SETWINDOWORG and SETWINDOWEXT records. --trace prints every record as it is
// played, with the window, the viewport and the slots in use after it.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <string>

#include "cargador.h"
#include "pintar.h"
#include "registros.h"

namespace {

int uso() {
  std::fprintf(stderr,
               "uso: render-lamina [--lenient] [--trace] ARCHIVO.wmf ANCHOxALTO SALIDA.png\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  int i = 1;
  bool indulgente = false, traza = false;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
    if (std::strcmp(argv[i], "--lenient") == 0) {
      indulgente = true;
    } else if (std::strcmp(argv[i], "--trace") == 0) {
      traza = true;
    } else {
      return uso();
    }
  }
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
  if (traza) {
    opciones.traza = [](const quim::Registro& r, const quim::Reproduccion& p) {
      const quim::Mapeo& m = p.estado.mapeo;
      int ocupadas = 0;
      for (const quim::Objeto& o : p.objetos)
        ocupadas += !std::holds_alternative<std::monostate>(o);
      std::printf(
          "%8u %-26s %7u  ventana (%g, %g) %g x %g  vista (%g, %g) %g x %g  objetos %d"
          "  guardados %zu\n",
          r.offset, quim::nombreFuncion(r.funcion).c_str(), r.tamano, m.ventanaX, m.ventanaY,
          m.ventanaAncho, m.ventanaAlto, m.vistaX, m.vistaY, m.vistaAncho, m.vistaAlto, ocupadas,
          p.guardados.size());
    };
  }
  quim::pintarLamina(*l.metarchivo, imagen, imagen.rect(), imagen.rect(), Qt::white, opciones);
  if (!imagen.save(QString::fromLocal8Bit(argv[i + 2]), "PNG")) {
    std::fprintf(stderr, "%s: no se puede escribir\n", argv[i + 2]);
    return 1;
  }
  return 0;
}
