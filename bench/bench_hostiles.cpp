// Hostile and broken pictures: how long reading and painting each takes, the peak memory of the
// process that does it, and how many lines of messages it prints. Each case runs in a child
// process of its own, so that its peak memory is its own; the files are written to a directory.
//
//   bench_hostiles [--sin-enorme] [--conservar] [DIRECTORY, /tmp by default]
//
// --sin-enorme leaves out the fifty polylines; --conservar keeps the files written.
//
//   vacio       a picture that draws nothing: the process's own memory, to subtract
//   diminutos   100 MB of the smallest records (META_SAVEDC and META_RESTOREDC in turn)
//   avisos      20 MB of META_SAVEDC, which overflow the stack of saved states: a message each
//   polilinea   one polyline of 32,767 points with a pen as wide as the box
//   polilineas  fifty of them in one file (6.5 MB), which the strict checks accept
//   fuentes     50,000 font records, each of another face name, 400 heights and four styles,
//               each selected and drawn with
//
// Each is read as a picture of the book (strict) and, where that refuses it, as any metafile
// (lenient), then painted into a slide box of 592 x 416 pixels.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "cargador.h"
#include "pintar.h"

namespace {

// A metafile written word by word: the headers are filled in at the end.
class Escrito {
 public:
  void registro(uint16_t funcion, std::initializer_list<uint16_t> params) {
    registro(funcion, std::vector<uint16_t>(params));
  }
  void registro(uint16_t funcion, const std::vector<uint16_t>& params) {
    const uint32_t tamano = uint32_t(params.size()) + 3;
    mayor_ = std::max(mayor_, tamano);
    poner(uint16_t(tamano));
    poner(uint16_t(tamano >> 16));
    poner(funcion);
    for (uint16_t p : params) poner(p);
  }
  std::vector<uint8_t> bytes(uint16_t objetos) {
    registro(0, {});
    std::vector<uint8_t> b;
    auto w = [&](uint16_t v) {
      b.push_back(uint8_t(v));
      b.push_back(uint8_t(v >> 8));
    };
    const uint16_t colocable[] = {0xCDD7, 0x9AC6, 0, 0, 0, 14420, 10820, 1440, 0, 0};
    uint16_t suma = 0;
    for (uint16_t v : colocable) {
      w(v);
      suma ^= v;
    }
    w(suma);
    const uint32_t tamano = 9 + uint32_t(cuerpo_.size() / 2);
    for (uint16_t v :
         {uint16_t(1), uint16_t(9), uint16_t(0x0300), uint16_t(tamano), uint16_t(tamano >> 16),
          objetos, uint16_t(mayor_), uint16_t(mayor_ >> 16), uint16_t(0)})
      w(v);
    b.insert(b.end(), cuerpo_.begin(), cuerpo_.end());
    return b;
  }
  size_t tamano() const { return cuerpo_.size(); }

 private:
  void poner(uint16_t v) {
    cuerpo_.push_back(uint8_t(v));
    cuerpo_.push_back(uint8_t(v >> 8));
  }
  std::vector<uint8_t> cuerpo_;
  uint32_t mayor_ = 3;
};

void marco(Escrito& e) {
  e.registro(0x020B, {0, 0});        // META_SETWINDOWORG
  e.registro(0x020C, {4328, 5768});  // META_SETWINDOWEXT
  e.registro(0x0104, {13});          // META_SETROP2
}

std::vector<uint8_t> vacio() {
  Escrito e;
  marco(e);
  return e.bytes(0);
}

std::vector<uint8_t> diminutos(size_t megas) {
  Escrito e;
  marco(e);
  while (e.tamano() < megas << 20) {
    e.registro(0x001E, {});        // META_SAVEDC
    e.registro(0x0127, {0xFFFF});  // META_RESTOREDC -1
  }
  return e.bytes(0);
}

std::vector<uint8_t> avisos(size_t megas) {
  Escrito e;
  marco(e);
  while (e.tamano() < megas << 20) e.registro(0x001E, {});
  return e.bytes(0);
}

// A wandering line over the whole slide, with a pen of the slide's width.
std::vector<uint8_t> polilineas(int cuantas) {
  Escrito e;
  marco(e);
  e.registro(0x02FA, {0, 5768, 0, 0x0000, 0x0000, 34});  // a black pen 5768 units wide
  e.registro(0x012D, {0});
  for (int k = 0; k < cuantas; ++k) {
    std::vector<uint16_t> p = {32767};
    for (int i = 0; i < 32767; ++i) {
      const double t = (i + k * 0.37) * 0.01;
      p.push_back(uint16_t(2884 + std::lround(2600 * std::sin(t * 1.3) * std::cos(t * 0.071))));
      p.push_back(uint16_t(2164 + std::lround(1900 * std::sin(t * 0.57 + 1))));
    }
    e.registro(0x0325, p);  // META_POLYLINE
  }
  return e.bytes(1);
}

std::vector<uint8_t> fuentes(int cuantas) {
  Escrito e;
  marco(e);
  e.registro(0x0209, {0, 0});    // META_SETTEXTCOLOR black
  e.registro(0x012E, {0x0018});  // META_SETTEXTALIGN baseline
  e.registro(0x0102, {1});       // META_SETBKMODE transparent
  for (int i = 0; i < cuantas; ++i) {
    char cara[18] = {};
    std::snprintf(cara, sizeof cara, "Cara%05d", i);
    std::vector<uint16_t> f = {
        uint16_t(-(60 + (i % 400))), 0, 0,      0, uint16_t(i / 400 % 2 ? 700 : 400),
        uint16_t(i / 800 % 2),       0, 0x4000, 0};
    for (int c = 0; c < 18; c += 2) f.push_back(uint16_t(uint8_t(cara[c]) | cara[c + 1] << 8));
    e.registro(0x02FB, f);                  // META_CREATEFONTINDIRECT, into slot i % 2
    e.registro(0x012D, {uint16_t(i % 2)});  // META_SELECTOBJECT
    if (i > 0) e.registro(0x01F0, {uint16_t((i + 1) % 2)});  // META_DELETEOBJECT
    const uint16_t y = uint16_t(300 + (i * 37) % 4000), x = uint16_t(100 + (i * 91) % 5000);
    e.registro(0x0A32, {y, x, 4, 0, 'H' | 'o' << 8, 'l' | 'a' << 8, 60, 60, 60, 60});
  }
  return e.bytes(2);
}

using Reloj = std::chrono::steady_clock;

double ms(Reloj::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// In the child: read, paint, print the times on standard output.
int jugar(int argc, char** argv, const std::string& ruta) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const auto a = Reloj::now();
  quim::Lectura l = quim::cargarLamina(ruta);
  const char* modo = "estricto";
  if (!l) {
    std::fprintf(stderr, "%s\n", l.error->texto().c_str());
    l = quim::leerArchivo(ruta);
    modo = "indulgente";
  }
  const auto b = Reloj::now();
  double pintura = 0;
  if (l) {
    QImage imagen(592, 416, QImage::Format_RGB32);
    quim::OpcionesReproduccion o;
    o.indulgente = std::strcmp(modo, "indulgente") == 0;
    quim::pintarLamina(*l.metarchivo, imagen, imagen.rect(), imagen.rect(), Qt::white, o);
    pintura = ms(Reloj::now() - b);
  }
  std::printf("%s %.1f %.1f\n", l ? modo : "rechazado", ms(b - a), pintura);
  return 0;
}

struct Resultado {
  std::string modo;
  double lectura = 0, pintura = 0, picoMiB = 0;
  long lineas = 0;
};

Resultado medir(const char* yo, const std::string& ruta, const std::string& avisos) {
  int tubo[2];
  if (pipe(tubo) != 0) return {};
  const pid_t hijo = fork();
  if (hijo == 0) {
    dup2(tubo[1], 1);
    close(tubo[0]);
    if (!std::freopen(avisos.c_str(), "w", stderr)) _exit(1);
    execl(yo, yo, "--jugar", ruta.c_str(), static_cast<char*>(nullptr));
    _exit(1);
  }
  close(tubo[1]);
  std::string salida;
  char t[256];
  for (ssize_t n; (n = read(tubo[0], t, sizeof t)) > 0;) salida.append(t, size_t(n));
  close(tubo[0]);
  int estado = 0;
  rusage u{};
  wait4(hijo, &estado, 0, &u);
  Resultado r;
  char modo[32] = {};
  std::sscanf(salida.c_str(), "%31s %lf %lf", modo, &r.lectura, &r.pintura);
  r.modo = modo;
  r.picoMiB = u.ru_maxrss / 1024.0;
  std::ifstream f(avisos);
  for (std::string linea; std::getline(f, linea);) ++r.lineas;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--jugar") == 0) return jugar(argc, argv, argv[2]);
  bool enorme = true, conservar = false;
  std::string dir = "/tmp";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sin-enorme") == 0) {
      enorme = false;
    } else if (std::strcmp(argv[i], "--conservar") == 0) {
      conservar = true;
    } else {
      dir = argv[i];
    }
  }
  struct Caso {
    const char* nombre;
    std::function<std::vector<uint8_t>()> hacer;
  };
  std::vector<Caso> casos = {{"vacio", vacio},
                             {"diminutos", [] { return diminutos(100); }},
                             {"avisos", [] { return avisos(20); }},
                             {"polilinea", [] { return polilineas(1); }},
                             {"fuentes", [] { return fuentes(50000); }}};
  if (enorme) casos.push_back({"polilineas", [] { return polilineas(50); }});
  std::printf(
      "cada caso en un proceso propio: lectura y pintura en ms, pico de memoria residente del "
      "proceso, líneas de avisos\n");
  std::printf("%-11s %10s %-10s %10s %10s %9s %9s\n", "caso", "bytes", "modo", "lectura", "pintura",
              "pico MiB", "líneas");
  for (const Caso& c : casos) {
    const std::string ruta = dir + "/hostil-" + c.nombre + ".wmf";
    const std::vector<uint8_t> b = c.hacer();
    {
      std::ofstream f(ruta, std::ios::binary);
      f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
    const Resultado r = medir(argv[0], ruta, ruta + ".avisos");
    std::printf("%-11s %10zu %-10s %10.1f %10.1f %9.1f %9ld\n", c.nombre, b.size(), r.modo.c_str(),
                r.lectura, r.pintura, r.picoMiB, r.lineas);
    std::fflush(stdout);
    if (!conservar) std::remove(ruta.c_str());
  }
  return 0;
}
