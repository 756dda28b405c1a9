// The shape records, pens and brushes: small pictures written with the lamina writer, played into
// images and checked pixel by pixel.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "constantes.h"
#include "escritor.h"
#include "lectura.h"
#include "pintar.h"

using namespace quim;
using enum Funcion;

namespace {

const QRgb kFondo = qRgb(200, 200, 200);
const QRgb kRojo = qRgb(204, 51, 0);
const QRgb kNegro = qRgb(0, 0, 0);
const QRgb kBlanco = qRgb(255, 255, 255);

uint16_t u(int v) {
  return static_cast<uint16_t>(v);
}

// A picture whose frame is `ancho` × `alto` logical units, drawn into a box of `caja` pixels.
class Lamina {
 public:
  Lamina(int ancho, int alto) {
    e.registro(META_SETWINDOWORG, {0, 0});
    e.registro(META_SETWINDOWEXT, {u(alto), u(ancho)});
    e.registro(META_SETROP2, {R2_COPYPEN});
  }

  void pluma(uint16_t estilo, int ancho, QRgb c, uint8_t cuarto = 0, bool nueve = true) {
    std::vector<uint16_t> p = {estilo, u(ancho), 0, u(qRed(c) | qGreen(c) << 8),
                               u(qBlue(c) | cuarto << 8)};
    if (nueve) p.push_back(34);
    cambiar(pluma_, e.crearObjeto(META_CREATEPENINDIRECT, p));
  }
  void pincel(uint16_t estilo, QRgb c = kNegro) {
    const uint16_t p[] = {estilo, u(qRed(c) | qGreen(c) << 8), u(qBlue(c)), 0};
    cambiar(pincel_, e.crearObjeto(META_CREATEBRUSHINDIRECT, p));
  }
  void relleno(PolyFillMode modo) { e.registro(META_SETPOLYFILLMODE, {u(modo)}); }

  void poligono(const std::vector<QPoint>& pts) { puntos(META_POLYGON, {}, pts); }
  void polilinea(const std::vector<QPoint>& pts) { puntos(META_POLYLINE, {}, pts); }
  void poliPoligono(const std::vector<std::vector<QPoint>>& figura) {
    std::vector<uint16_t> cuentas = {u(int(figura.size()))};
    std::vector<QPoint> todos;
    for (const auto& p : figura) {
      cuentas.push_back(u(int(p.size())));
      todos.insert(todos.end(), p.begin(), p.end());
    }
    std::vector<uint16_t> w = cuentas;
    for (QPoint q : todos) w.insert(w.end(), {u(q.x()), u(q.y())});
    e.registro(META_POLYPOLYGON, w);
  }
  void rectangulo(int l, int t, int r, int b) {
    e.registro(META_RECTANGLE, {u(b), u(r), u(t), u(l)});
  }
  void elipse(int l, int t, int r, int b) { e.registro(META_ELLIPSE, {u(b), u(r), u(t), u(l)}); }
  void patBlt(int x, int y, int ancho, int alto, uint32_t op = PATCOPY) {
    e.registro(META_PATBLT, {u(op & 0xFFFF), u(op >> 16), u(alto), u(ancho), u(y), u(x)});
  }
  void moverA(int x, int y) { e.registro(META_MOVETO, {u(y), u(x)}); }
  void lineaA(int x, int y) { e.registro(META_LINETO, {u(y), u(x)}); }

  QImage dibujar(QSize caja, QRgb fondo = kFondo, QRect recorte = {}) const {
    const Lectura l = leerMetarchivo("prueba.wmf", e.bytes());
    if (!l) qFatal("%s", l.error->texto().c_str());
    QImage im(caja, QImage::Format_RGB32);
    im.fill(fondo);
    pintarLamina(*l.metarchivo, im, im.rect(), recorte.isNull() ? im.rect() : recorte,
                 QColor(fondo));
    return im;
  }

  Escritor e{4000, 4000};

 private:
  void cambiar(int& actual, uint16_t nueva) {
    e.seleccionar(nueva);
    if (actual >= 0) e.borrar(u(actual));
    actual = nueva;
  }
  void puntos(Funcion f, std::vector<uint16_t> w, const std::vector<QPoint>& pts) {
    w.push_back(u(int(pts.size())));
    for (QPoint q : pts) w.insert(w.end(), {u(q.x()), u(q.y())});
    e.registro(f, w);
  }
  int pluma_ = -1, pincel_ = -1;
};

QImage vacia(QSize caja, QRgb fondo = kFondo) {
  QImage im(caja, QImage::Format_RGB32);
  im.fill(fondo);
  return im;
}

bool es(const QImage& im, int x, int y, QRgb c) {
  return im.pixel(x, y) == (0xFF000000u | c);
}

QRect extension(const QImage& im, QRgb c) {
  QRect r;
  for (int y = 0; y < im.height(); ++y) {
    for (int x = 0; x < im.width(); ++x) {
      if (es(im, x, y, c)) r |= QRect(x, y, 1, 1);
    }
  }
  return r;
}

// A five-pointed star drawn in one stroke: its middle is wound round twice.
std::vector<QPoint> estrella(QPoint c, int radio) {
  std::vector<QPoint> p;
  for (int i = 0; i < 5; ++i) {
    const double t = -std::numbers::pi / 2 + (i * 2 % 5) * 2 * std::numbers::pi / 5;
    p.push_back(
        c + QPoint(int(std::lround(radio * std::cos(t))), int(std::lround(radio * std::sin(t)))));
  }
  return p;
}

// A square ring as one polygon: the outer square one way, the inner square back the other way.
std::vector<QPoint> anillo(int x, int y, int lado, int grosor) {
  const int a = x + grosor, b = y + grosor, c = x + lado - grosor, d = y + lado - grosor;
  return {
      {x, y}, {x + lado, y}, {x + lado, y + lado}, {x, y + lado}, {x, y}, {a, b}, {a, d}, {c, d},
      {c, b}, {a, b}};
}

}  // namespace

class TestFormas : public QObject {
  Q_OBJECT

 private slots:
  // A self-crossing figure: a hole where it winds twice under ALTERNATE, none under WINDING.
  void reglasDeRelleno_data() {
    QTest::addColumn<int>("regla");
    QTest::addColumn<bool>("centroLleno");
    QTest::newRow("ALTERNATE") << int(ALTERNATE) << false;
    QTest::newRow("WINDING") << int(WINDING) << true;
  }
  void reglasDeRelleno() {
    QFETCH(int, regla);
    QFETCH(bool, centroLleno);
    Lamina l(100, 100);
    l.pluma(PS_NULL, 0, kNegro);
    l.pincel(BS_SOLID, kRojo);
    l.relleno(PolyFillMode(regla));
    l.poligono(estrella({50, 50}, 45));
    l.relleno(ALTERNATE);
    const QImage im = l.dibujar({100, 100});
    QCOMPARE(es(im, 50, 50, kRojo), centroLleno);
    QVERIFY(es(im, 50, 10, kRojo));  // a point of the star, wound once
    QVERIFY(es(im, 50, 95, kFondo));
  }

  // A poly-polygon is one figure: where its two rings cross, the crossings of both count.
  void poliPoligonoDeDosAnillos_data() {
    QTest::addColumn<int>("regla");
    QTest::addColumn<bool>("cruceLleno");
    QTest::newRow("ALTERNATE") << int(ALTERNATE) << false;
    QTest::newRow("WINDING") << int(WINDING) << true;
  }
  void poliPoligonoDeDosAnillos() {
    QFETCH(int, regla);
    QFETCH(bool, cruceLleno);
    Lamina l(100, 100);
    l.pluma(PS_NULL, 0, kNegro);
    l.pincel(BS_SOLID, kRojo);
    l.relleno(PolyFillMode(regla));
    l.poliPoligono({anillo(10, 10, 50, 12), anillo(40, 40, 50, 12)});
    const QImage im = l.dibujar({100, 100});
    // The rings' sides cross in three squares round (50, 50).
    for (QPoint p : {QPoint(54, 46), QPoint(46, 54), QPoint(50, 50)}) {
      QCOMPARE(es(im, p.x(), p.y(), kRojo), cruceLleno);
    }
    QVERIFY(es(im, 15, 30, kRojo) && es(im, 85, 70, kRojo));    // one ring's side only
    QVERIFY(es(im, 30, 30, kFondo) && es(im, 70, 70, kFondo));  // the rings' holes
    QVERIFY(es(im, 44, 44, kRojo));  // one ring's hole under the other's side
    QVERIFY(es(im, 20, 80, kFondo));
  }

  // Rectangles, ellipse boxes and PATBLT cover left <= x < right and top <= y < bottom once
  // mapped, at one and at two logical units a pixel.
  void reglaDeLaCaja_data() {
    QTest::addColumn<int>("escala");
    QTest::addColumn<int>("forma");
    for (int escala : {1, 2}) {
      for (int forma : {0, 1, 2}) {
        const char* nombres[] = {"rectángulo", "elipse", "patblt"};
        QTest::addRow("%s ×%d", nombres[forma], escala) << escala << forma;
      }
    }
  }
  void reglaDeLaCaja() {
    QFETCH(int, escala);
    QFETCH(int, forma);
    Lamina l(40 * escala, 40 * escala);
    l.pluma(PS_NULL, 0, kNegro);
    l.pincel(BS_SOLID, kRojo);
    const int x = 3 * escala, y = 4 * escala, r = 10 * escala, b = 12 * escala;
    if (forma == 0) l.rectangulo(x, y, r, b);
    if (forma == 1) l.elipse(x, y, r, b);
    if (forma == 2) l.patBlt(x, y, r - x, b - y);
    const QImage im = l.dibujar({40, 40});
    QCOMPARE(extension(im, kRojo), QRect(3, 4, 7, 8));
    if (forma != 1) QCOMPARE(extension(im, kFondo), im.rect());  // nothing else drawn
  }

  // Thin pens keep one device pixel at a quarter of a pixel a unit; widths scale along x.
  void plumaFina_data() {
    QTest::addColumn<int>("estilo");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<int>("filas");
    QTest::newRow("sólida 0") << int(PS_SOLID) << 0 << 1;
    QTest::newRow("sólida 2") << int(PS_SOLID) << 2 << 1;
    QTest::newRow("sólida 6") << int(PS_SOLID) << 6 << 1;
    QTest::newRow("sólida 12") << int(PS_SOLID) << 12 << 3;
    QTest::newRow("marco interior 1") << int(PS_INSIDEFRAME) << 1 << 1;
    QTest::newRow("marco interior 12") << int(PS_INSIDEFRAME) << 12 << 3;
    QTest::newRow("guiones 2") << int(PS_DASH) << 2 << 1;  // drawn solid
  }
  void plumaFina() {
    QFETCH(int, estilo);
    QFETCH(int, ancho);
    QFETCH(int, filas);
    // 400 × 200 units onto 100 × 100 pixels: a quarter of a pixel across, half of one down.
    Lamina l(400, 200);
    l.pluma(u(estilo), ancho, kNegro);
    l.polilinea({{40, 101}, {360, 101}});  // device y 50.5
    l.moverA(203, 20);                     // device x 50.75
    l.lineaA(203, 180);
    const QImage im = l.dibujar({100, 100});
    int alto = 0, grueso = 0;
    for (int y = 0; y < 100; ++y) alto += es(im, 20, y, kNegro);
    for (int x = 0; x < 100; ++x) grueso += es(im, x, 80, kNegro);
    QCOMPARE(alto, filas);
    QCOMPARE(grueso, filas);
  }

  // A null pen with a null brush draws nothing, whatever the shape; so does a line of no length.
  void nadaQueDibujar() {
    Lamina l(100, 100);
    l.pluma(PS_NULL, 6, kRojo);
    l.pincel(BS_NULL, kRojo);
    l.rectangulo(0, 0, 100, 100);
    l.elipse(10, 10, 90, 80);
    l.poligono(estrella({50, 50}, 40));
    l.poliPoligono({anillo(10, 10, 50, 12), anillo(40, 40, 50, 12)});
    l.polilinea({{10, 10}, {90, 90}});
    l.moverA(10, 50);
    l.lineaA(90, 50);
    l.patBlt(10, 10, 50, 50);  // a null brush paints nothing either
    l.pluma(PS_SOLID, 18, kRojo);
    l.polilinea({{30, 30}, {30, 30}});
    l.poligono({{60, 60}, {60, 60}, {60, 60}});
    QCOMPARE(l.dibujar({100, 100}), vacia({100, 100}));
  }

  // Drawing is aliased and replaces pixels: drawing everything again changes nothing.
  void dosVecesComoUna() {
    auto figura = [](Lamina& l) {
      l.pluma(PS_SOLID, 6, qRgb(255, 102, 0), 2);
      l.pincel(BS_NULL);
      for (int n = 1; n < 6; ++n) l.elipse(400 - 60 * n, 300 - 60 * n, 400 + 60 * n, 300 + 60 * n);
      l.pluma(PS_SOLID, 18, kRojo);
      l.pincel(BS_SOLID, qRgb(0, 128, 0));
      l.poligono(estrella({200, 400}, 150));
      l.polilinea({{0, 0}, {700, 500}, {790, 10}});
      l.patBlt(600, 400, 150, 120);
    };
    Lamina una(800, 600), dos(800, 600);
    figura(una);
    figura(dos);
    figura(dos);
    const QImage im = una.dibujar({82, 58});
    QCOMPARE(dos.dibujar({82, 58}), im);
    QVERIFY(extension(im, qRgb(255, 102, 0)).isValid());
  }

  // White fills paint white, not the box's paper colour; PATCOPY ignores pen, fill mode and ROP2.
  void blancoSobreFondo() {
    Lamina l(100, 100);
    l.pluma(PS_SOLID, 6, kRojo);
    l.pincel(BS_SOLID, kBlanco);
    l.patBlt(10, 10, 30, 30);
    l.poligono({{60, 10}, {90, 10}, {90, 40}, {60, 40}});
    l.e.registro(META_SETROP2, {R2_NOP});
    l.relleno(WINDING);
    l.patBlt(10, 60, 30, 30);
    const QImage im = l.dibujar({100, 100}, qRgb(230, 230, 250));
    QCOMPARE(extension(im, kBlanco), QRect(10, 10, 77, 80));  // the outline covers x >= 87
    QVERIFY(es(im, 20, 20, kBlanco) && es(im, 75, 25, kBlanco) && es(im, 25, 75, kBlanco));
    QVERIFY(es(im, 60, 25, kRojo));  // the polygon's outline lies over its fill
    QVERIFY(!es(im, 75, 75, kBlanco));
  }

  // Spellings that must give the same picture: a pen of nine words or eight, a colour's fourth
  // byte 2 or 0, META_SETROP2 with its trailing word or without.
  void variantesIguales() {
    auto dibujo = [](bool nueve, uint8_t cuarto, bool rop5) {
      Lamina l(100, 100);
      if (rop5) {
        l.e.registro(META_SETROP2, {R2_WHITE, 0});
      } else {
        l.e.registro(META_SETROP2, {R2_WHITE});
      }
      l.pincel(BS_SOLID, kRojo);
      l.pluma(PS_SOLID, 6, qRgb(255, 102, 0), cuarto, nueve);
      l.rectangulo(10, 10, 40, 40);  // white under R2_WHITE
      l.e.registro(META_SETROP2, {R2_COPYPEN});
      l.pluma(PS_SOLID, 6, qRgb(255, 102, 0), cuarto, nueve);
      l.pincel(BS_NULL);
      l.elipse(50, 50, 90, 90);
      l.polilinea({{10, 80}, {40, 60}});
      return l.dibujar({100, 100});
    };
    const QImage base = dibujo(true, 0, false);
    QVERIFY(es(base, 20, 20, kBlanco));
    QVERIFY(es(base, 70, 50, qRgb(255, 102, 0)));
    QCOMPARE(dibujo(false, 0, false), base);
    QCOMPARE(dibujo(true, 2, false), base);
    QCOMPARE(dibujo(false, 2, true), base);
  }

  // META_MOVETO and META_LINETO hold y before x; the line moves the current position.
  void yAntesQueX() {
    Lamina l(400, 400);
    l.pluma(PS_INSIDEFRAME, 1, kNegro, 2);
    l.moverA(20, 103);  // device (5, 25.75)
    l.lineaA(380, 103);
    l.lineaA(380, 303);  // on from (380, 103): down the right side
    const QImage im = l.dibujar({100, 100});
    QVERIFY(es(im, 50, 25, kNegro));
    QVERIFY(!es(im, 25, 50, kNegro));
    QVERIFY(es(im, 94, 50, kNegro));
    QCOMPARE(extension(im, kNegro), QRect(5, 25, 90, 51));
  }

  // A polygon that repeats its first point at the end or a point in a row draws as without.
  void puntosRepetidos() {
    auto dibujo = [](const std::vector<QPoint>& pts) {
      Lamina l(100, 100);
      l.pluma(PS_SOLID, 8, kNegro);
      l.pincel(BS_SOLID, kRojo);
      l.poligono(pts);
      return l.dibujar({50, 50});
    };
    const QImage base = dibujo({{10, 10}, {90, 20}, {50, 90}});
    QCOMPARE(dibujo({{10, 10}, {90, 20}, {50, 90}, {10, 10}}), base);
    QCOMPARE(dibujo({{10, 10}, {90, 20}, {90, 20}, {50, 90}}), base);
  }

  // A paint of part of the box gives there the pixels of a paint of the whole, and nothing
  // outside it.
  void parteComoTodo() {
    Lamina l(800, 600);
    l.pluma(PS_SOLID, 18, kNegro);
    l.pincel(BS_SOLID, kRojo);
    l.elipse(100, 80, 700, 560);
    l.relleno(WINDING);
    l.poligono(estrella({400, 300}, 280));
    l.polilinea({{0, 590}, {790, 0}});
    const QImage todo = l.dibujar({120, 90});
    const QRect parte(37, 21, 40, 33);
    const QImage trozo = l.dibujar({120, 90}, kFondo, parte);
    for (int y = 0; y < 90; ++y) {
      for (int x = 0; x < 120; ++x) {
        QCOMPARE(trozo.pixel(x, y), parte.contains(x, y) ? todo.pixel(x, y) : 0xFF000000u | kFondo);
      }
    }
  }

  // A polyline of thousands of points under a pen as wide as the box: one region, the pixels
  // whose centres lie within half the pen of the line, the same whole and in parts.
  void polilineaLargaYAncha() {
    Lamina l(1200, 900);
    l.pluma(PS_SOLID, 1200, kRojo);
    std::vector<QPoint> pts;
    for (int i = 0; i < 3000; ++i) {
      const double t = i * 0.019;
      pts.emplace_back(int(std::lround(300 + 250 * std::sin(t * 1.9) * std::cos(t * 0.23))),
                       int(std::lround(250 + 200 * std::sin(t * 0.71 + 2))));
    }
    l.polilinea(pts);
    const QImage todo = l.dibujar({120, 90});
    QCOMPARE(l.dibujar({120, 90}, kFondo, QRect(0, 0, 120, 50)).copy(0, 0, 120, 50),
             todo.copy(0, 0, 120, 50));
    int distintos = 0, pintados = 0;
    for (int y = 0; y < 90; ++y) {
      for (int x = 0; x < 120; ++x) {
        double menor = 1e300;
        const QPointF c(x + 0.5, y + 0.5);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
          const QPointF a = QPointF(pts[i]) / 10, d = QPointF(pts[i + 1]) / 10 - a;
          const double l2 = QPointF::dotProduct(d, d);
          const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(c - a, d) / l2, 0.0, 1.0) : 0;
          const QPointF e = c - (a + t * d);
          menor = std::min(menor, std::hypot(e.x(), e.y()));
        }
        if (std::abs(menor - 60) > 1e-6) distintos += es(todo, x, y, kRojo) != (menor < 60);
        pintados += es(todo, x, y, kRojo);
      }
    }
    QCOMPARE(distintos, 0);
    QVERIFY(pintados > 0 && pintados < 120 * 90);
  }

  // Records that lie about their counts or hold values no picture holds draw what they can,
  // and the playback goes on.
  void registrosRaros() {
    Lamina l(100, 100);
    auto crudo = [&](Funcion f, std::vector<uint16_t> w) {
      std::vector<uint8_t> b;
      for (uint16_t x : w) ponerU16(b, x);
      l.e.crudoRegistro(u(int(f)), b);
    };
    l.pluma(PS_SOLID, -32768, kNegro);  // a negative width counts as its size
    l.pincel(BS_SOLID, kRojo);
    crudo(META_POLYGON, {500, 10, 10, 20, 10, 20, 20});    // 500 points, 3 held
    crudo(META_POLYPOLYGON, {3, 4, 9000, 2, 1, 1, 5, 5});  // counts beyond the record
    crudo(META_POLYPOLYGON, {60000});                      // no room for the counts
    crudo(META_POLYLINE, {});                              // empty
    crudo(META_SETPOLYFILLMODE, {7});                      // unknown: ignored
    crudo(META_SETROP2, {99});                             // unknown: ignored
    crudo(META_PATBLT, {0x0009, 0x005A, 10, 10, 0, 0});    // PATINVERT: skipped
    crudo(META_ELLIPSE, {50, 50, 50, 50});                 // no size
    crudo(META_RECTANGLE, {10, 10, 90, 90});               // upside down
    l.pincel(BS_SOLID, kBlanco);
    l.patBlt(70, 70, 30, 30);
    l.pluma(PS_SOLID, 6, kNegro);
    l.pincel(BS_HATCHED, kRojo);  // fills nothing; the outline still shows
    l.rectangulo(80, 80, 95, 95);
    const QImage im = l.dibujar({100, 100});
    QVERIFY(es(im, 88, 88, kBlanco) && es(im, 80, 88, kNegro));
  }
};

QTEST_GUILESS_MAIN(TestFormas)
#include "test_formas.moc"
