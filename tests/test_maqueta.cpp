// The layout of every slide, told from what a reader sees: each slide is drawn with and without
// its figure and its labels, and what each part inks is compared with where the words stand.
// A failure names the page and the rule it breaks.
#include <QGuiApplication>
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../tools/libro/pagina.h"  // the words of each slide (pages/ has a pagina.h of its own)
#include "cargador.h"
#include "laminas.h"
#include "mapabits.h"
#include "pintar.h"
#include "tramos_prueba.h"

using namespace quim;
using prueba::Tramo;

namespace {

using F = Funcion;

// Drawn at twice the page box's size, so that a stroke of the figure is never lost to the shrink.
constexpr int kAncho = 1184, kAlto = 832;
// One line of explanation, baseline to baseline: the figure starts no nearer below a line.
constexpr int kLinea = 176;
// Arial 12 points in logical units (8 to the point): the smallest label a reader reads at ease.
constexpr int kRotuloMinimo = 96;
// Pages whose figure crosses the top of the continuation mark, as the book has them.
const std::set<int> kCruzanLaMarca = {48, 56, 81};
// Page 40's notebook lies over the ends of two lines of its time line, as the book has it.
const std::set<int> kTapanLineas = {40};
// The largest blank rectangle a slide may keep, as a share of its area.
constexpr double kVacioMaximo = 0.30;
// How far a bitmap's box may depart from the bitmap's own proportions. The page box shows the
// slide 7 % wider than its units, so a box true in either measure looks true to a reader.
constexpr double kEstiramiento = 0.05, kPaginaMasAncha = 0.0654;
// Bitmaps whose pixel size and box the book fixes at other proportions; their drawing is
// painted squeezed so that the box's stretch gives it back its shape.
const std::set<int> kEstiradosAPosta = {1};

struct Vista {
  std::shared_ptr<const Metarchivo> m;
  QImage imagen;
  QPointF origen, escala;  // logical to pixel: (p - origen) * escala

  QRect aPixeles(double x0, double y0, double x1, double y1) const {
    const QPointF a((x0 - origen.x()) * escala.x(), (y0 - origen.y()) * escala.y());
    const QPointF b((x1 - origen.x()) * escala.x(), (y1 - origen.y()) * escala.y());
    return QRect(QPoint(int(std::floor(std::min(a.x(), b.x()))),
                        int(std::floor(std::min(a.y(), b.y())))),
                 QPoint(int(std::ceil(std::max(a.x(), b.x()))) - 1,
                        int(std::ceil(std::max(a.y(), b.y()))) - 1))
        .intersected(imagen.rect());
  }
};

Vista dibujar(int pagina, bool figura, bool rotulos) {
  // The whole slide is the one the build wrote; the parts are drawn again from the tables.
  char nombre[32];
  std::snprintf(nombre, sizeof nombre,
                pagina == 71 ? "lamu071-lamu071.wmf" : "lamu%03d-Picture1.wmf", pagina);
  Lectura l = figura && rotulos
                  ? cargarLamina(std::string(QUIM_ASSETS_DIR) + "/" + nombre)
                  : cargarLamina(nombre, libro::hacerDiapositiva(pagina, figura, rotulos));
  if (!l) qFatal("%s", l.error->texto().c_str());
  Vista v{l.metarchivo, QImage(kAncho, kAlto, QImage::Format_RGB32), {}, {}};
  pintarLamina(*v.m, v.imagen, v.imagen.rect(), v.imagen.rect(), Qt::white);
  const auto& r = v.m->registros;  // the frame: window origin and extent, right after the comments
  v.origen = QPointF(r[6].s16(1), r[6].s16(0));
  v.escala = QPointF(double(kAncho) / r[7].s16(1), double(kAlto) / r[7].s16(0));
  return v;
}

bool distinto(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
         std::abs(qBlue(a) - qBlue(b)) > 40;
}

// The pixels that one drawing inks over the other.
QImage tinta(const QImage& con, const QImage& sin) {
  QImage t(con.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < con.height(); ++y) {
    const QRgb* a = reinterpret_cast<const QRgb*>(con.constScanLine(y));
    const QRgb* b = reinterpret_cast<const QRgb*>(sin.constScanLine(y));
    uchar* o = t.scanLine(y);
    for (int x = 0; x < con.width(); ++x) o[x] = distinto(a[x], b[x]) ? 255 : 0;
  }
  return t;
}

int contar(const QImage& t, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += t.constScanLine(y)[x] != 0;
  return n;
}

bool esMarca(const Tramo& t) {
  return t.texto ==
         "contin\xFA"
         "a";
}
int alto(const Tramo& t) {
  return std::abs(t.fuente.Height);
}
bool esExplicacion(const Tramo& t) {
  return t.fuente.Facename == "Times New Roman" && alto(t) <= 150 && !esMarca(t);
}

bool mismo(const Tramo& a, const Tramo& b) {
  return a.x == b.x && a.y == b.y && a.texto == b.texto;
}

// Runs of `en` that `fuera` lacks.
std::vector<Tramo> propios(const std::vector<Tramo>& en, const std::vector<Tramo>& fuera) {
  std::vector<Tramo> v;
  for (const Tramo& t : en)
    if (std::none_of(fuera.begin(), fuera.end(), [&](const Tramo& o) { return mismo(t, o); }))
      v.push_back(t);
  return v;
}

QString nombre(const Tramo& t) {
  return QString::fromLatin1(t.texto.c_str());
}

// The bitmaps a figure draws, with the raster operation each is drawn with.
struct Dib {
  uint32_t operacion;
  QSize fuente;
  QSizeF destino;  // logical units
  QImage imagen;
};

std::vector<Dib> mapas(const Metarchivo& m) {
  std::vector<Dib> v;
  for (const Registro& r : m.registros) {
    if (r.funcion != uint16_t(F::META_STRETCHDIB)) continue;
    const DecodificacionMapabits d = decodificarMapabits(r.params.subspan(22));
    if (!d.mapa) continue;
    QImage img(d.mapa->ancho, d.mapa->alto, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
      d.mapa->colorearFila(y, 0, img.width(), reinterpret_cast<QRgb*>(img.scanLine(y)));
    v.push_back({r.u32(0), QSize(r.s16(4), r.s16(3)), QSizeF(r.s16(8), r.s16(7)), img});
  }
  return v;
}

// True when the outermost ring of pixels holds one colour, so nothing drawn in it runs off.
bool bordeLiso(const QImage& img) {
  const QRgb c = img.pixel(0, 0);
  for (int x = 0; x < img.width(); ++x)
    if (distinto(img.pixel(x, 0), c) || distinto(img.pixel(x, img.height() - 1), c)) return false;
  for (int y = 0; y < img.height(); ++y)
    if (distinto(img.pixel(0, y), c) || distinto(img.pixel(img.width() - 1, y), c)) return false;
  return true;
}

// The largest blank rectangle inside `zona`, as a share of the whole image, found on cells of
// 8 x 8 pixels, a cell being blank when every pixel in it is white paper.
double mayorVacio(const QImage& img, const QRect& zona) {
  constexpr int k = 8;
  const int w = zona.width() / k, h = zona.height() / k;
  std::vector<int> alturas(w + 1, 0);
  int mejor = 0;
  for (int cy = 0; cy < h; ++cy) {
    for (int cx = 0; cx < w; ++cx) {
      bool blanco = true;
      for (int y = 0; y < k && blanco; ++y) {
        const QRgb* f = reinterpret_cast<const QRgb*>(img.constScanLine(zona.top() + cy * k + y));
        for (int x = 0; x < k && blanco; ++x)
          blanco = !distinto(f[zona.left() + cx * k + x], qRgb(255, 255, 255));
      }
      alturas[cx] = blanco ? alturas[cx] + 1 : 0;
    }
    std::vector<int> pila;  // columns of rising height: the largest rectangle under a histogram
    for (int cx = 0; cx <= w; ++cx) {
      while (!pila.empty() && alturas[pila.back()] >= alturas[cx]) {
        const int alt = alturas[pila.back()];
        pila.pop_back();
        const int izq = pila.empty() ? 0 : pila.back() + 1;
        mejor = std::max(mejor, alt * (cx - izq));
      }
      pila.push_back(cx);
    }
  }
  return double(mejor) * k * k / (double(img.width()) * img.height());
}

// The colour each piece of a line of explanation is set in, first and last: ~text~ is pure
// blue and ^text^ navy within a line of the line's own colour.
struct Extremos {
  libro::Tinta primera, ultima;
  std::string texto;  // the words without the style marks
};

Extremos extremos(const libro::Linea& l) {
  std::vector<libro::Tinta> tintas;
  std::string texto;
  bool azul = false, marino = false;
  for (const char* c = l.texto; *c; ++c) {
    if (*c == '~' || *c == '^') {
      (*c == '~' ? azul : marino) ^= true;
      continue;
    }
    if (*c == '_' || *c == '*') continue;
    texto += *c;
    if (*c != ' ')
      tintas.push_back(azul ? libro::Tinta::Azul : marino ? libro::Tinta::Marino : l.tinta);
  }
  if (tintas.empty()) return {l.tinta, l.tinta, texto};
  return {tintas.front(), tintas.back(), texto};
}

}  // namespace

class TestMaqueta : public QObject {
  Q_OBJECT

  QStringList fallos;

  void falla(int pagina, const QString& que) {
    fallos << QString("página %1: %2").arg(pagina).arg(que);
  }

  void revisar(int p) {
    const Vista completa = dibujar(p, true, true), sinRotulos = dibujar(p, true, false),
                soloTexto = dibujar(p, false, false);
    const QImage figura = tinta(sinRotulos.imagen, soloTexto.imagen);
    const std::vector<Tramo> texto = prueba::tramos(*soloTexto.m),
                             todos = prueba::tramos(*completa.m);
    const std::vector<Tramo> rotulos = propios(todos, prueba::tramos(*sinRotulos.m));

    // The figure keeps a line's space below each line of explanation above it.
    for (const Tramo& t : texto) {
      if (!esExplicacion(t) || kTapanLineas.count(p)) continue;
      // The band just under the baseline is left to underlines the figure draws for a word.
      const int n = contar(figura, completa.aPixeles(t.x, t.y - 110, t.fin, t.y + 6)) +
                    contar(figura, completa.aPixeles(t.x, t.y + 30, t.fin, t.y + kLinea));
      if (n) falla(p, QString("la figura toca la línea «%1» (%2 puntos)").arg(nombre(t)).arg(n));
    }

    // Nothing inside the continuation mark but what the book lays across it.
    for (const Tramo& t : texto) {
      if (!esMarca(t)) continue;
      const QRect zona = completa.aPixeles(t.x - 20, t.y - 120, t.fin + 20, t.y + 40);
      if (!kCruzanLaMarca.count(p))
        if (int n = contar(figura, zona))
          falla(p, QString("la figura entra en «continúa» (%1 puntos)").arg(n));
      for (const Tramo& r : rotulos)
        if (completa.aPixeles(r.x, r.y - alto(r), r.fin, r.y + alto(r) / 4).intersects(zona))
          falla(p, QString("el rótulo «%1» entra en «continúa»").arg(nombre(r)));
    }

    // Labels big enough to read, each on one ground: beside an outline, never across one.
    for (const Tramo& r : rotulos) {
      if (r.fuente.Facename == "Arial" && alto(r) < kRotuloMinimo)
        falla(p, QString("el rótulo «%1» mide %2 puntos").arg(nombre(r)).arg(alto(r) / 8.0));
      const QRect zona = completa.aPixeles(r.x, r.y - alto(r) * 0.75, r.fin, r.y + alto(r) / 5);
      const int n = contar(figura, zona);
      if (n > 0 && n < zona.width() * zona.height() * 0.9)
        falla(p, QString("el rótulo «%1» cruza el dibujo").arg(nombre(r)));
    }

    // Every bitmap keeps its proportions and holds its drawing whole.
    for (const Dib& d : mapas(*sinRotulos.m)) {
      const double rf = double(d.fuente.width()) / d.fuente.height(),
                   rd = d.destino.width() / d.destino.height();
      const double e = std::log(std::abs(rd) / rf);
      if (!kEstiradosAPosta.count(p) && (e > kEstiramiento || e < -kEstiramiento - kPaginaMasAncha))
        falla(p, QString("un mapa de %1x%2 se estira a %3x%4")
                     .arg(d.fuente.width())
                     .arg(d.fuente.height())
                     .arg(d.destino.width())
                     .arg(d.destino.height()));
      const bool mascara = d.operacion == 0x00EE0086, copia = d.operacion == 0x00CC0020;
      if ((mascara || copia) && !bordeLiso(d.imagen))
        falla(p, QString("el dibujo de un mapa de %1x%2 se corta en su borde")
                     .arg(d.fuente.width())
                     .arg(d.fuente.height()));
    }

    // The figure uses the room the words leave: no blank stretch of paper takes a good part of
    // the slide (page 6 keeps its lower half for the flights).
    if (p != 6)
      if (const double vacio = mayorVacio(completa.imagen, completa.aPixeles(0, 600, 5768, 4328));
          vacio > kVacioMaximo)
        falla(p, QString("queda en blanco el %1 % de la lámina").arg(qRound(vacio * 100)));
  }

 private slots:

  // A sentence keeps one colour from line to line, and no paragraph ends on a lone word.
  void unColorPorFrase() {
    QStringList faltas;
    for (int p = 1; p <= 107; ++p) {
      for (const libro::Bloque& b : libro::textoPagina(p).bloques) {
        for (size_t i = 0; i < b.lineas.size(); ++i) {
          const Extremos e = extremos(b.lineas[i]);
          const std::string t = e.texto.substr(0, e.texto.find_last_not_of(" ”\"") + 1);
          const bool fin = !t.empty() && std::string(".?!:").find(t.back()) != std::string::npos;
          if (i + 1 < b.lineas.size() && !fin && e.ultima != extremos(b.lineas[i + 1]).primera)
            faltas << QString("página %1: el color cambia a media frase tras «%2»")
                          .arg(p)
                          .arg(QString::fromStdString(e.texto));
          if (i + 1 == b.lineas.size() && i > 0 && e.texto.find(' ') == std::string::npos)
            faltas << QString("página %1: el párrafo acaba en una palabra sola, «%2»")
                          .arg(p)
                          .arg(QString::fromStdString(e.texto));
        }
      }
    }
    if (!faltas.isEmpty()) qWarning().noquote() << faltas.join('\n');
    QVERIFY2(faltas.isEmpty(), qPrintable(QString("%1 faltas").arg(faltas.size())));
  }
  void reglasDeCadaPagina() {
    for (int p = 1; p <= 107; ++p) revisar(p);
    if (!fallos.isEmpty()) qWarning().noquote() << fallos.join('\n');
    QVERIFY2(fallos.isEmpty(), qPrintable(QString("%1 faltas").arg(fallos.size())));
  }
};

QTEST_MAIN(TestMaqueta)
#include "test_maqueta.moc"
