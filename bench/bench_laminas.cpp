// For every picture in the assets directory (or the .wmf files named on the command line): our
// load, and our paint of the loaded picture at its box's size and at twice that; beside it the
// same files drawn in the same process by libwmf's gd layer. The runs of the two players are
// interleaved (ours, then libwmf's, in turn), so that both meet the same state of the machine,
// and libwmf's play is timed apart from its set-up (open and scan) and from its first play,
// which loads its fonts: the ratio compares paint with paint. Medians and worst runs per file,
// the totals, and the peak memory.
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
#include <memory>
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

#ifdef QUIM_CON_LIBWMF
// libwmf over one file: opened and scanned once, then played as often as asked, each play onto
// a new gd image of the size asked for.
class Libwmf {
 public:
  explicit Libwmf(std::vector<uint8_t>& bytes) {
    wmfAPI_Options opciones{};
    opciones.function = wmf_gd_function;
    const unsigned long banderas =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api_, banderas, &opciones) != wmf_E_None) {
      api_ = nullptr;
      return;
    }
    bien_ = wmf_mem_open(api_, bytes.data(), long(bytes.size())) == wmf_E_None &&
            wmf_scan(api_, 0, &bbox_) == wmf_E_None;
  }
  ~Libwmf() {
    if (api_) wmf_api_destroy(api_);
  }
  bool bien() const { return bien_; }

  bool jugar(QSize tamano) {
    if (!bien_) return false;
    wmf_gd_t* gd = WMF_GD_GetData(api_);
    gd->type = wmf_gd_image;
    gd->bbox = bbox_;
    gd->width = unsigned(tamano.width());
    gd->height = unsigned(tamano.height());
    gd->gd_image = nullptr;
    const bool hecho = wmf_play(api_, 0, &bbox_) == wmf_E_None && gd->gd_image;
    // The gd image is the caller's, and libwmf exports no function that frees it.
    if (auto* imagen = static_cast<gdImagePtr>(gd->gd_image)) {
      if (imagen->clip) std::free(imagen->clip->list);
      std::free(imagen->clip);
      std::free(imagen->_tpixels);
      std::free(imagen->tpixels);
      std::free(imagen->polyInts);
      std::free(imagen->style);
      std::free(imagen);
      gd->gd_image = nullptr;
    }
    bien_ = hecho;
    return hecho;
  }

 private:
  wmfAPI* api_ = nullptr;
  wmfD_Rect bbox_{};
  bool bien_ = false;
};
#endif

// Times of several runs, for their median and worst.
struct Tiempos {
  std::vector<double> ms;
  template <class F>
  void tomar(F&& f) {
    const auto a = Reloj::now();
    f();
    ms.push_back(::ms(Reloj::now() - a));
  }
  Medida medida() {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
  }
};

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
    Medida carga, uno, dos, wmfPreparar, wmfPrimera, wmfUno, wmfDos;
    bool wmfBien = false;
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
    Tiempos carga, uno, dos;
    const auto cargada = cargar(ruta, bytes);
    pintar(*cargada, t);  // our fonts realised once, as libwmf's first play loads its own
#ifdef QUIM_CON_LIBWMF
    Tiempos preparar, primera, wmfUno, wmfDos;
    std::unique_ptr<Libwmf> wmf;
    preparar.tomar([&] { wmf = std::make_unique<Libwmf>(bytes); });
    primera.tomar([&] { wmf->jugar(t); });
    fila.wmfBien = wmf->bien();
#endif
    for (int i = 0; i < veces; ++i) {
      carga.tomar([&] { cargar(ruta, bytes); });
      uno.tomar([&] { pintar(*cargada, t); });
#ifdef QUIM_CON_LIBWMF
      if (fila.wmfBien) wmfUno.tomar([&] { wmf->jugar(t); });
#endif
      dos.tomar([&] { pintar(*cargada, t * 2); });
#ifdef QUIM_CON_LIBWMF
      if (fila.wmfBien) wmfDos.tomar([&] { wmf->jugar(t * 2); });
#endif
    }
    fila.carga = carga.medida();
    fila.uno = uno.medida();
    fila.dos = dos.medida();
#ifdef QUIM_CON_LIBWMF
    fila.wmfPreparar = preparar.medida();
    fila.wmfPrimera = primera.medida();
    fila.wmfUno = wmfUno.medida();
    fila.wmfDos = wmfDos.medida();
#endif
    filas.push_back(fila);
  }

  std::printf(
      "tiempos en ms, mediana (y peor) de %d pasadas alternas: nuestra carga; nuestra pintura de "
      "la lámina cargada a 1x y 2x; libwmf: abrir y examinar, primera pasada (con sus fuentes), "
      "pintura a 1x y 2x; razón pintura contra pintura\n",
      veces);
  std::printf("%-28s %9s | %6s | %7s %7s | %7s %7s | %7s %7s | %7s %7s | %6s %6s\n", "lámina",
              "bytes", "carga", "1x med", "1x peor", "2x med", "2x peor", "wmf abr", "wmf 1a",
              "wmf 1x", "wmf 2x", "1x/wmf", "2x/wmf");
  double nuestro1 = 0, nuestro2 = 0, wmf1 = 0, wmf2 = 0, wmfPreparar = 0, wmfPrimera = 0;
  double peor1 = 0;
  std::vector<double> medianas1;
  for (const Fila& f : filas) {
    std::printf(
        "%-28s %9zu | %6.2f | %7.2f %7.2f | %7.2f %7.2f | %7.2f %7.2f | %7.2f %7.2f | %6.3f "
        "%6.3f%s\n",
        f.nombre.c_str(), f.bytes, f.carga.mediana, f.uno.mediana, f.uno.peor, f.dos.mediana,
        f.dos.peor, f.wmfPreparar.mediana, f.wmfPrimera.mediana, f.wmfUno.mediana, f.wmfDos.mediana,
        f.wmfUno.mediana > 0 ? f.uno.mediana / f.wmfUno.mediana : 0,
        f.wmfDos.mediana > 0 ? f.dos.mediana / f.wmfDos.mediana : 0,
        f.wmfBien ? "" : "  (libwmf falla)");
    if (f.wmfBien) {
      // The totals compare the files that both players draw.
      nuestro1 += f.uno.mediana;
      nuestro2 += f.dos.mediana;
      wmf1 += f.wmfUno.mediana;
      wmf2 += f.wmfDos.mediana;
      wmfPreparar += f.wmfPreparar.mediana;
      wmfPrimera += f.wmfPrimera.mediana;
    }
    peor1 = std::max(peor1, f.uno.peor);
    medianas1.push_back(f.uno.mediana);
  }
  std::sort(medianas1.begin(), medianas1.end());
  std::printf("\n%zu láminas, %d pasadas alternas cada una\n", filas.size(), veces);
  std::printf(
      "pintura de una caja a 1x (lámina ya cargada): mediana de las medianas %.2f ms, peor "
      "mediana %.2f ms, peor pasada %.2f ms (metas: 1 ms y 3 ms)\n",
      medianas1[medianas1.size() / 2], medianas1.back(), peor1);
  if (wmf1 > 0) {
    std::printf(
        "total de medianas, pintura contra pintura: nuestro 1x %.1f ms, 2x %.1f ms; libwmf 1x "
        "%.1f ms, 2x %.1f ms (aparte: abrir y examinar %.1f ms, primeras pasadas %.1f ms)\n",
        nuestro1, nuestro2, wmf1, wmf2, wmfPreparar, wmfPrimera);
    std::printf("razón total, pintura contra pintura (nuestro / libwmf): 1x %.3f, 2x %.3f\n",
                nuestro1 / wmf1, nuestro2 / wmf2);
  }
  std::printf("memoria máxima: %.1f MiB\n", picoKiB() / 1024.0);
  return 0;
}
