// For every picture in the assets directory (or the .wmf files named on the command line): load
// and full paint at its box's size and at twice that, median and worst of several runs, and the
// total; the peak memory; and beside it the same files drawn in the same process by libwmf's gd
// layer, with the ratio per file and in total.
//
//   bench_laminas [--runs N] [FILE.wmf ...]
#include <sys/resource.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cargador.h"
#include "pintar.h"

#ifdef QUIM_CON_LIBWMF
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <libwmf/gd/gd.h>
#endif

namespace {

using Reloj = std::chrono::steady_clock;

double ms(Reloj::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Medida {
  double mediana = 0, peor = 0;
};

template <class F>
Medida medir(int veces, F&& f) {
  std::vector<double> t;
  for (int i = 0; i < veces; ++i) {
    const auto a = Reloj::now();
    f();
    t.push_back(ms(Reloj::now() - a));
  }
  std::sort(t.begin(), t.end());
  return {t[t.size() / 2], t.back()};
}

long picoKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// The box a picture is drawn in at 96 dpi: the bird's box, or a page box.
QSize caja(const std::string& nombre) {
  return nombre.find("figura") != std::string::npos ? QSize(200, 133) : QSize(592, 416);
}

std::shared_ptr<const quim::Metarchivo> cargar(const std::string& nombre,
                                               const std::vector<uint8_t>& bytes) {
  quim::Lectura l = quim::cargarLamina(nombre, bytes);
  if (!l) {
    std::fprintf(stderr, "%s\n", l.error->texto().c_str());
    std::exit(1);
  }
  return l.metarchivo;
}

void pintar(const quim::Metarchivo& m, QSize tamano) {
  QImage imagen(tamano, QImage::Format_RGB32);
  quim::pintarLamina(m, imagen, imagen.rect(), imagen.rect(), Qt::white);
}

// Ours: load from the bytes and paint the whole box.
void nuestro(const std::string& nombre, const std::vector<uint8_t>& bytes, QSize tamano) {
  pintar(*cargar(nombre, bytes), tamano);
}

#ifdef QUIM_CON_LIBWMF
// libwmf: open from the same bytes, scan, play onto a gd image of the same size.
bool libwmf(std::vector<uint8_t>& bytes, QSize tamano) {
  wmfAPI_Options opciones{};
  opciones.function = wmf_gd_function;
  wmfAPI* api = nullptr;
  const unsigned long banderas =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_api_create(&api, banderas, &opciones) != wmf_E_None) return false;
  bool bien = wmf_mem_open(api, bytes.data(), long(bytes.size())) == wmf_E_None;
  wmfD_Rect bbox{};
  if (bien) bien = wmf_scan(api, 0, &bbox) == wmf_E_None;
  if (bien) {
    wmf_gd_t* gd = WMF_GD_GetData(api);
    gd->type = wmf_gd_image;
    gd->bbox = bbox;
    gd->width = unsigned(tamano.width());
    gd->height = unsigned(tamano.height());
    bien = wmf_play(api, 0, &bbox) == wmf_E_None && gd->gd_image;
    // The gd image is the caller's, and libwmf exports no function that frees it.
    if (auto* imagen = static_cast<gdImagePtr>(gd->gd_image)) {
      if (imagen->clip) std::free(imagen->clip->list);
      std::free(imagen->clip);
      std::free(imagen->_tpixels);
      std::free(imagen->tpixels);
      std::free(imagen->polyInts);
      std::free(imagen->style);
      std::free(imagen);
    }
  }
  wmf_api_destroy(api);
  return bien;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  int veces = 7;
  std::vector<std::string> rutas;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      veces = std::max(1, std::atoi(argv[++i]));
    } else {
      rutas.push_back(argv[i]);
    }
  }
  if (rutas.empty()) {
    const QDir dir(QUIM_ASSETS_DIR);
    for (const QString& n : dir.entryList({"*.wmf"}, QDir::Files, QDir::Name))
      rutas.push_back(dir.filePath(n).toStdString());
  }
  if (rutas.empty()) {
    std::printf("no hay láminas en %s\n", QUIM_ASSETS_DIR);
    return 0;
  }

  struct Fila {
    std::string nombre;
    size_t bytes = 0;
    Medida carga, pintura, uno, dos, wmfUno, wmfDos;
    bool wmfBien = true;
  };
  std::vector<Fila> filas;
  for (const std::string& ruta : rutas) {
    std::ifstream f(ruta, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                               std::istreambuf_iterator<char>());
    const QSize t = caja(ruta);
    Fila fila;
    fila.nombre = QDir(QString::fromStdString(ruta)).dirName().toStdString();
    fila.bytes = bytes.size();
    nuestro(ruta, bytes, t);  // warm the font caches once
    fila.carga = medir(veces, [&] { cargar(ruta, bytes); });
    const auto cargada = cargar(ruta, bytes);
    fila.pintura = medir(veces, [&] { pintar(*cargada, t); });
    fila.uno = medir(veces, [&] { nuestro(ruta, bytes, t); });
    fila.dos = medir(veces, [&] { nuestro(ruta, bytes, t * 2); });
    filas.push_back(fila);
  }
  const long picoNuestro = picoKiB();
#ifdef QUIM_CON_LIBWMF
  for (size_t i = 0; i < rutas.size(); ++i) {
    std::ifstream f(rutas[i], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                               std::istreambuf_iterator<char>());
    const QSize t = caja(rutas[i]);
    filas[i].wmfBien = libwmf(bytes, t);
    filas[i].wmfUno = medir(veces, [&] { libwmf(bytes, t); });
    filas[i].wmfDos = medir(veces, [&] { libwmf(bytes, t * 2); });
  }
#endif

  std::printf(
      "tiempos en ms: carga sola y pintura sola a 1x (mediana); carga + pintura completa a 1x y "
      "2x (mediana, peor); libwmf (abrir, examinar, dibujar): mediana\n");
  std::printf("%-28s %9s | %6s %6s | %7s %7s | %7s %7s | %7s %7s | %6s %6s\n", "lámina", "bytes",
              "carga", "pint", "1x med", "1x peor", "2x med", "2x peor", "wmf 1x", "wmf 2x",
              "1x/wmf", "2x/wmf");
  Medida total1{}, total2{};
  double wmf1 = 0, wmf2 = 0, peor1 = 0, peorPintura = 0;
  std::vector<double> medianas1, pinturas;
  for (const Fila& f : filas) {
    std::printf(
        "%-28s %9zu | %6.2f %6.2f | %7.2f %7.2f | %7.2f %7.2f | %7.2f %7.2f | %6.2f %6.2f%s\n",
        f.nombre.c_str(), f.bytes, f.carga.mediana, f.pintura.mediana, f.uno.mediana, f.uno.peor,
        f.dos.mediana, f.dos.peor, f.wmfUno.mediana, f.wmfDos.mediana,
        f.wmfUno.mediana > 0 ? f.uno.mediana / f.wmfUno.mediana : 0,
        f.wmfDos.mediana > 0 ? f.dos.mediana / f.wmfDos.mediana : 0,
        f.wmfBien ? "" : "  (libwmf falla)");
    total1.mediana += f.uno.mediana;
    total2.mediana += f.dos.mediana;
    wmf1 += f.wmfUno.mediana;
    wmf2 += f.wmfDos.mediana;
    peor1 = std::max(peor1, f.uno.peor);
    medianas1.push_back(f.uno.mediana);
    pinturas.push_back(f.pintura.mediana);
    peorPintura = std::max(peorPintura, f.pintura.peor);
  }
  std::sort(medianas1.begin(), medianas1.end());
  std::sort(pinturas.begin(), pinturas.end());
  std::printf("\n%zu láminas, %d pasadas cada una (carga + pintura completa)\n", filas.size(),
              veces);
  std::printf("total de medianas: 1x %.1f ms, 2x %.1f ms; libwmf 1x %.1f ms, 2x %.1f ms\n",
              total1.mediana, total2.mediana, wmf1, wmf2);
  if (wmf1 > 0) {
    std::printf("razón total (nuestro / libwmf): 1x %.2f, 2x %.2f\n", total1.mediana / wmf1,
                total2.mediana / wmf2);
  }
  std::printf(
      "pintura de una caja a 1x (lámina ya cargada): mediana de las medianas %.2f ms, "
      "peor mediana %.2f ms, peor pasada %.2f ms (metas: 3 ms y 15 ms)\n",
      pinturas[pinturas.size() / 2], pinturas.back(), peorPintura);
  std::printf(
      "carga + pintura a 1x: mediana de las medianas %.2f ms, peor mediana %.2f ms, "
      "peor pasada %.2f ms\n",
      medianas1[medianas1.size() / 2], medianas1.back(), peor1);
  std::printf("memoria máxima: %.1f MiB tras lo nuestro, %.1f MiB al final (con libwmf)\n",
              picoNuestro / 1024.0, picoKiB() / 1024.0);
  return 0;
}
