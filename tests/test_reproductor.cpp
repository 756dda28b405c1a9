// The player's own records, watched through its trace: the object table, saved states and the
// mapping that puts a picture's frame on its box.
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>

#include <unistd.h>

#include "cargador.h"
#include "constantes.h"
#include "metarchivo_prueba.h"
#include "reproductor.h"
#include "superficie_imagen.h"

using namespace quim;
using F = Funcion;

namespace {

// What the trace saw after one record.
struct Paso {
  uint16_t funcion;
  EstadoDibujo estado;
  std::vector<Objeto> objetos;
  size_t guardados;
  std::vector<uint16_t> saltados;
};

std::vector<Paso> reproducirTrazando(const prueba::Metarchivo& fuente, QRectF destino,
                                     bool indulgente = false) {
  Lectura l = indulgente ? leerMetarchivo("prueba.wmf", fuente.bytes())
                         : cargarLamina("prueba.wmf", fuente.bytes());
  if (!l) qFatal("%s", l.error->texto().c_str());
  std::vector<Paso> pasos;
  OpcionesReproduccion o;
  o.indulgente = indulgente;
  o.avisos = false;
  o.traza = [&](const Registro& r, const Reproduccion& p) {
    pasos.push_back({r.funcion, p.estado, p.objetos, p.guardados.size(), p.saltados});
  };
  QImage imagen(8, 8, QImage::Format_RGB32);
  SuperficieImagen s(imagen, imagen.rect());
  reproducir(*l.metarchivo, s, destino, o);
  return pasos;
}

// The steps after each record of the given kind, in order.
std::vector<const Paso*> tras(const std::vector<Paso>& pasos, F f) {
  std::vector<const Paso*> r;
  for (const Paso& p : pasos)
    if (p.funcion == static_cast<uint16_t>(f)) r.push_back(&p);
  return r;
}

template <class T>
bool es(const Objeto& o) {
  return std::holds_alternative<T>(o);
}

bool vacia(const Objeto& o) {
  return es<std::monostate>(o);
}

void compararPunto(QPointF real, QPointF esperado, double tolerancia = 0.06) {
  QVERIFY2(std::abs(real.x() - esperado.x()) <= tolerancia &&
               std::abs(real.y() - esperado.y()) <= tolerancia,
           qPrintable(QString("(%1, %2) en vez de (%3, %4)")
                          .arg(real.x())
                          .arg(real.y())
                          .arg(esperado.x())
                          .arg(esperado.y())));
}

// A font record for "Arial", 20 units high.
prueba::Metarchivo& fuente(prueba::Metarchivo& m) {
  return m.con(F::META_CREATEFONTINDIRECT,
               {-20, 0, 0, 0, 400, 0, 0, 0, 0x2200, 'A' | ('r' << 8), 'i' | ('a' << 8), 'l'});
}

// Page 14's inserted picture, record for record: two saves, nested, around a scaled viewport.
prueba::Metarchivo pagina14() {
  prueba::Metarchivo m;
  m.objetos = 6;
  m.marco(0, 0, 5768, 4328).con(F::META_SETROP2, {13});
  m.con(F::META_SAVEDC)
      .con(F::META_SETTEXTALIGN, {0})
      .con(F::META_SETTEXTJUSTIFICATION, {0, 0})
      .con(F::META_SETTEXTCOLOR, {0, 0})
      .con(F::META_SETBKCOLOR, {0xFFFF, 0x00FF})
      .pincel(BS_NULL, 0)
      .seleccionar(0)
      .pluma(PS_NULL, 0, 0)
      .seleccionar(1)
      .con(F::META_SETMAPMODE, {8})
      .con(F::META_SCALEVIEWPORTEXT, {4328, 2592, 5768, 2141})
      .con(F::META_SETWINDOWORG, {-117, -535})
      .con(F::META_SETWINDOWEXT, {230, 621})
      .con(F::META_SETMAPMODE, {8})
      .con(F::META_SETMAPMODE, {8})
      .con(F::META_SETWINDOWEXT, {230, 621})
      .con(F::META_SAVEDC)
      .con(F::META_SETWINDOWEXT, {230, 195})
      .con(F::META_SETWINDOWORG, {-117, -168})
      // A 1 x 1 24-bit bitmap copied to (0, 0) with size 195 x 235.
      .con(F::META_DIBSTRETCHBLT, {0x0020, 0x00CC, 1, 1, 0, 0, 235, 195, 0, 0, 40, 0, 1, 0, 1, 0,
                                   1,      24,     0, 0, 0, 0, 0,   0,   0, 0, 0,  0, 0, 0, 0, 0})
      .con(F::META_RESTOREDC, {-1})
      .con(F::META_SETWINDOWEXT, {230, 190})
      .pincel(BS_SOLID, 0x808080)
      .seleccionar(2)
      .pluma(PS_SOLID, 1, 0)
      .seleccionar(3)
      .con(F::META_RESTOREDC, {-1});
  for (int i = 0; i < 4; ++i) m.seleccionar(i);
  return m;
}

// Page 38's inserted picture: one save, and a picture whose window does not hold its drawing.
prueba::Metarchivo pagina38() {
  prueba::Metarchivo m;
  m.objetos = 7;
  m.marco(0, 0, 5768, 4328).con(F::META_SETROP2, {13});
  m.pincel(BS_NULL, 0).pincel(BS_SOLID, 0).pluma(PS_NULL, 0, 0).pincel(BS_SOLID, 0xFF);
  m.pluma(PS_SOLID, 2, 0);
  std::initializer_list<int> dib = {0x0020, 0x00CC, 0, 1, 1, 0, 0, 2450, 2239, 1296, 2736,
                                    40,     0,      1, 0, 1, 0, 1, 24,   0,    0,    0,
                                    0,      0,      0, 0, 0, 0, 0, 0,    0,    0};
  m.con(F::META_SAVEDC)
      .con(F::META_SETTEXTALIGN, {0})
      .con(F::META_SETTEXTJUSTIFICATION, {0, 0})
      .con(F::META_SETTEXTCOLOR, {0, 0})
      .con(F::META_SETBKCOLOR, {0xFFFF, 0x00FF})
      .seleccionar(0)
      .seleccionar(2)
      .con(F::META_SETMAPMODE, {8})
      .con(F::META_SCALEVIEWPORTEXT, {4328, 1838, 5768, 1680})
      .con(F::META_SETWINDOWORG, {-1711, -1422})
      .con(F::META_SETWINDOWEXT, {2450, 2239});
  for (int i = 0; i < 6; ++i) m.comentario();
  m.con(F::META_SETWINDOWEXT, {2450, 2239})
      .con(F::META_SETROP2, {13})
      .comentario()
      .con(F::META_SETSTRETCHBLTMODE, {4})
      .con(F::META_SETWINDOWORG, {-1711, -1422})
      .con(F::META_STRETCHDIB, dib)
      .con(F::META_STRETCHDIB, dib)
      .con(F::META_SETSTRETCHBLTMODE, {4})
      .comentario()
      .pluma(PS_NULL, 0, 0)
      .seleccionar(5)
      .pincel(BS_NULL, 0)
      .seleccionar(6)
      .comentario()
      .comentario()
      .seleccionar(3)
      .seleccionar(4)
      .con(F::META_RESTOREDC, {-1});
  return m;
}

}  // namespace

class TestReproductor : public QObject {
  Q_OBJECT

 private slots:
  void tablaDeObjetos() {
    prueba::Metarchivo m;
    m.objetos = 4;
    m.pluma(PS_SOLID, 3, 0x0000FF)      // slot 0
        .pincel(BS_SOLID, 0x00FF00)     // 1
        .pluma(PS_SOLID, 5, 0xFF0000);  // 2
    fuente(m)                           // 3
        .borrar(0)
        .borrar(2)
        .pincel(BS_SOLID, 0x123456)  // the lowest empty slot: 0
        .pluma(PS_SOLID, 7, 0)       // then 2
        .seleccionar(0)
        .seleccionar(2)
        .seleccionar(3);
    const auto pasos = reproducirTrazando(m, QRectF(0, 0, 592, 416));
    const auto creaciones = tras(pasos, F::META_CREATEBRUSHINDIRECT);
    const Paso& tras5 = *tras(pasos, F::META_CREATEPENINDIRECT).back();
    QVERIFY(es<Pincel>(creaciones.back()->objetos[0]));
    QVERIFY(es<Pluma>(tras5.objetos[2]));
    QVERIFY(es<Pincel>(tras5.objetos[1]));
    QVERIFY(es<FuenteCompartida>(tras5.objetos[3]));

    // Each selection replaces the current object of its own kind and no other.
    const auto selecciones = tras(pasos, F::META_SELECTOBJECT);
    QCOMPARE(selecciones[0]->estado.pincel.color, std::get<Pincel>(tras5.objetos[0]).color);
    QCOMPARE(selecciones[0]->estado.pluma.ancho, Pluma{}.ancho);
    QCOMPARE(selecciones[1]->estado.pluma.ancho, std::get<Pluma>(tras5.objetos[2]).ancho);
    QCOMPARE(selecciones[1]->estado.pluma.color, std::get<Pluma>(tras5.objetos[2]).color);
    QVERIFY(!selecciones[1]->estado.fuente);
    QCOMPARE(selecciones[2]->estado.fuente, std::get<FuenteCompartida>(tras5.objetos[3]));
    QCOMPARE(selecciones[2]->estado.fuente->Facename, std::string("Arial"));

    // At META_EOF nothing of the playback is left.
    QCOMPARE(pasos.back().funcion, uint16_t(0));
    QVERIFY(pasos.back().objetos.empty());
    QCOMPARE(pasos.back().guardados, size_t(0));
  }

  void tablaGrandeDeObjetos() {
    // Slots across several 64-slot words: the lowest empty one wins wherever it lies.
    prueba::Metarchivo m;
    m.objetos = 130;
    for (int i = 0; i < 130; ++i) m.pincel(BS_SOLID, 0);
    m.borrar(129).borrar(3).borrar(64);
    m.pluma(PS_SOLID, 1, 0).pluma(PS_SOLID, 2, 0).pluma(PS_SOLID, 3, 0);
    const auto pasos = reproducirTrazando(m, QRectF(0, 0, 592, 416));
    const auto plumas = tras(pasos, F::META_CREATEPENINDIRECT);
    QVERIFY(es<Pluma>(plumas[0]->objetos[3]) && !es<Pluma>(plumas[0]->objetos[64]));
    QVERIFY(es<Pluma>(plumas[1]->objetos[64]) && !es<Pluma>(plumas[1]->objetos[129]));
    QVERIFY(es<Pluma>(plumas[2]->objetos[129]));
  }

  void palabrasDeMas() {
    // Pages 106 and 107 carry one-parameter mode records of 5 words and pens of 8: they set the
    // same state as the 4-word records and 9-word pens of the other pictures.
    auto estado = [](bool largos) {
      prueba::Metarchivo m;
      m.objetos = 1;
      auto modo = [&](F f, int v) {
        m.registros.push_back({uint16_t(f), uint16_t(v)});
        if (largos) m.registros.back().push_back(0);
      };
      modo(F::META_SETBKMODE, TRANSPARENT);
      modo(F::META_SETTEXTALIGN, 24);
      modo(F::META_SETROP2, R2_NOP);
      modo(F::META_SETSTRETCHBLTMODE, HALFTONE);
      m.pluma(PS_INSIDEFRAME, 17, 0x30A0F0);
      if (largos) m.registros.back().pop_back();  // the 8-word pen: no sixth word
      m.seleccionar(0);
      return reproducirTrazando(m, QRectF(0, 0, 592, 416)).back().estado;
    };
    const EstadoDibujo cortos = estado(false), largos = estado(true);
    QCOMPARE(largos.modoFondo, uint16_t(TRANSPARENT));
    QCOMPARE(largos.alineacion, uint16_t(TA_BASELINE));
    QCOMPARE(largos.rop2, uint16_t(R2_NOP));
    QCOMPARE(largos.modoEstirado, uint16_t(HALFTONE));
    QCOMPARE(largos.pluma.ancho, int16_t(17));
    QCOMPARE(largos.modoFondo, cortos.modoFondo);
    QCOMPARE(largos.alineacion, cortos.alineacion);
    QCOMPARE(largos.rop2, cortos.rop2);
    QCOMPARE(largos.modoEstirado, cortos.modoEstirado);
    QCOMPARE(largos.pluma.estilo, cortos.pluma.estilo);
    QCOMPARE(largos.pluma.ancho, cortos.pluma.ancho);
    QCOMPARE(largos.pluma.color, cortos.pluma.color);
  }

  void estadoGuardadoEntero() {
    prueba::Metarchivo m;
    m.objetos = 2;
    m.marco(0, 0, 5768, 4328).pluma(PS_SOLID, 9, 0xFF).seleccionar(0);
    m.con(F::META_SAVEDC)
        .con(F::META_SETBKMODE, {TRANSPARENT})
        .con(F::META_SETBKCOLOR, {0x00FF, 0})
        .marco(10, 20, 30, 40)
        .pincel(BS_SOLID, 0xFF00)
        .seleccionar(1)
        .con(F::META_SETBKMODE, {OPAQUE, 0})  // 5-word form: the extra word changes nothing
        .con(F::META_SAVEDC)
        .con(F::META_SETBKMODE, {TRANSPARENT, 0})
        .con(F::META_RESTOREDC, {-1})
        .con(F::META_RESTOREDC, {-1})
        .con(F::META_SAVEDC);  // left on the stack at the end
    const auto pasos = reproducirTrazando(m, QRectF(0, 0, 592, 416));
    const auto restauraciones = tras(pasos, F::META_RESTOREDC);
    const EstadoDibujo& interior = restauraciones[0]->estado;
    QCOMPARE(interior.modoFondo, uint16_t(OPAQUE));
    QCOMPARE(interior.mapeo.ventanaX, 10.0);
    QCOMPARE(interior.colorFondo, qRgb(255, 0, 0));
    const EstadoDibujo& exterior = restauraciones[1]->estado;
    const EstadoDibujo& antes = tras(pasos, F::META_SAVEDC)[0]->estado;
    QCOMPARE(exterior.modoFondo, antes.modoFondo);
    QCOMPARE(exterior.colorFondo, antes.colorFondo);
    QCOMPARE(exterior.mapeo.ventanaAncho, 5768.0);
    QCOMPARE(exterior.pincel.color, antes.pincel.color);
    QCOMPARE(restauraciones[1]->guardados, size_t(0));
    // The brush made inside the save outlives the restore.
    QVERIFY(es<Pincel>(restauraciones[1]->objetos[1]));
    QCOMPARE(tras(pasos, F::META_SAVEDC).back()->guardados, size_t(1));
    QCOMPARE(pasos.back().guardados, size_t(0));
  }

  // Destination in twips: the factors read as twips per unit.
  void marcoSobreLaCajaEntera_data() {
    QTest::addColumn<QRect>("marco");
    QTest::addColumn<QRectF>("caja");
    QTest::addColumn<double>("twipsPorUnidadX");
    QTest::addColumn<double>("twipsPorUnidadY");
    const QRectF pagina(0, 0, 8880, 6240);
    QTest::newRow("diapositiva") << QRect(0, 0, 5768, 4328) << pagina << 1.5395 << 1.4418;
    QTest::newRow("página 5") << QRect(0, 48, 5768, 4328) << pagina << 1.5395 << 1.4418;
    QTest::newRow("página 44") << QRect(192, 172, 5219, 4023) << pagina << 1.7015 << 1.5511;
    QTest::newRow("página 73") << QRect(192, 172, 5158, 3764) << pagina << 1.7216 << 1.6578;
    QTest::newRow("pájaro") << QRect(2880, 2100, 2160, 1492) << QRectF(0, 0, 3000, 2000) << 1.3889
                            << 1.3405;
    QTest::newRow("caja desplazada")
        << QRect(192, 172, 5219, 4023) << QRectF(360, -120, 8880, 6240) << 1.7015 << 1.5511;
  }

  void marcoSobreLaCajaEntera() {
    QFETCH(QRect, marco);
    QFETCH(QRectF, caja);
    QFETCH(double, twipsPorUnidadX);
    QFETCH(double, twipsPorUnidadY);
    prueba::Metarchivo m;
    m.marco(marco.x(), marco.y(), marco.width(), marco.height());
    const auto pasos = reproducirTrazando(m, caja);
    // Before the frame, the bounding box is the window.
    QCOMPARE(pasos[0].estado.mapeo.ventanaAncho, 14420.0);
    QCOMPARE(pasos[0].estado.mapeo.ventanaAlto, 10820.0);
    const Mapeo& mapa = tras(pasos, F::META_SETWINDOWEXT)[0]->estado.mapeo;
    compararPunto(mapa.aDispositivo(marco.x(), marco.y()), caja.topLeft(), 1e-9);
    compararPunto(mapa.aDispositivo(marco.x() + marco.width(), marco.y() + marco.height()),
                  caja.bottomRight(), 1e-9);
    QCOMPARE(std::round(mapa.factorX() * 1e4) / 1e4, twipsPorUnidadX);
    QCOMPARE(std::round(mapa.factorY() * 1e4) / 1e4, twipsPorUnidadY);
  }

  void pagina5EstaMasArriba() {
    // At 96 dpi: the drawing stands 48 units, 69 twips, higher than on a standard slide.
    prueba::Metarchivo m;
    m.marco(0, 48, 5768, 4328);
    const Mapeo mapa = reproducirTrazando(m, QRectF(0, 0, 8880, 6240)).back().estado.mapeo;
    QCOMPARE(std::round(mapa.aDispositivo(0, 0).y()), -69.0);
  }

  void dibujoAnidadoDeLaPagina14() {
    // A destination of one pixel per slide unit shows the slide's own coordinates.
    const QRectF diapositiva(0, 0, 5768, 4328);
    const auto pasos = reproducirTrazando(pagina14(), diapositiva);
    const auto escala = tras(pasos, F::META_SCALEVIEWPORTEXT)[0];
    QCOMPARE(escala->estado.mapeo.vistaAncho, 2141.0);
    QCOMPARE(escala->estado.mapeo.vistaAlto, 2592.0);
    // The scaled viewport outlasts the two META_SETMAPMODE 8 that follow the scaling.
    const auto modos = tras(pasos, F::META_SETMAPMODE);
    QCOMPARE(modos.size(), size_t(3));
    for (const Paso* p : {modos[1], modos[2]}) {
      QCOMPARE(p->estado.mapeo.modo, uint16_t(MM_ANISOTROPIC));
      QCOMPARE(p->estado.mapeo.vistaAncho, 2141.0);
      QCOMPARE(p->estado.mapeo.vistaAlto, 2592.0);
    }
    const Mapeo& bitmap = tras(pasos, F::META_DIBSTRETCHBLT)[0]->estado.mapeo;
    compararPunto(bitmap.aDispositivo(0, 0), {1844.6, 1318.5});
    compararPunto(bitmap.aDispositivo(195, 235), {3985.6, 3966.9});
    const auto restauraciones = tras(pasos, F::META_RESTOREDC);
    const Mapeo& interior = restauraciones[0]->estado.mapeo;
    QCOMPARE(
        QRectF(interior.ventanaX, interior.ventanaY, interior.ventanaAncho, interior.ventanaAlto),
        QRectF(-535, -117, 621, 230));
    QCOMPARE(interior.vistaAncho, 2141.0);
    const Mapeo& exterior = restauraciones[1]->estado.mapeo;
    QCOMPARE(
        QRectF(exterior.ventanaX, exterior.ventanaY, exterior.ventanaAncho, exterior.ventanaAlto),
        QRectF(0, 0, 5768, 4328));
    QCOMPARE(QRectF(exterior.vistaX, exterior.vistaY, exterior.vistaAncho, exterior.vistaAlto),
             diapositiva);
    // Objects made inside both saves are still in slots 0 to 3, and the slide selects them again.
    for (int i = 0; i < 4; ++i) QVERIFY(!vacia(restauraciones[1]->objetos[i]));
    QCOMPARE(restauraciones[1]->guardados, size_t(0));
    const auto selecciones = tras(pasos, F::META_SELECTOBJECT);
    QCOMPARE(selecciones.back()->estado.pluma.ancho,
             std::get<Pluma>(restauraciones[1]->objetos[3]).ancho);

    // In a page box the bitmap keeps its share of the box: 0.320 to 0.691 across, 0.305 to
    // 0.917 down.
    const auto enCaja = reproducirTrazando(pagina14(), QRectF(0, 0, 8880, 6240));
    const Mapeo& m = tras(enCaja, F::META_DIBSTRETCHBLT)[0]->estado.mapeo;
    compararPunto(m.aDispositivo(0, 0), {2840, 1901}, 1);
    compararPunto(m.aDispositivo(195, 235), {6136, 5719}, 1);
  }

  void dibujoAnidadoDeLaPagina38() {
    const auto pasos = reproducirTrazando(pagina38(), QRectF(0, 0, 5768, 4328));
    const auto dibujos = tras(pasos, F::META_STRETCHDIB);
    QCOMPARE(dibujos.size(), size_t(2));
    for (const Paso* p : dibujos) {
      // Outside the range of its own window, and still drawn in its place: windows clip nothing.
      compararPunto(p->estado.mapeo.aDispositivo(2736, 1296), {3119.9, 2255.9});
      compararPunto(p->estado.mapeo.aDispositivo(2736 + 2239, 1296 + 2450), {4799.9, 4093.9});
    }
    const Paso& restaurado = *tras(pasos, F::META_RESTOREDC)[0];
    QCOMPARE(restaurado.estado.mapeo.ventanaAncho, 5768.0);
    QCOMPARE(restaurado.estado.mapeo.vistaAncho, 5768.0);
    for (int i = 0; i < 7; ++i) QVERIFY(!vacia(restaurado.objetos[i]));
    const auto enCaja = reproducirTrazando(pagina38(), QRectF(0, 0, 8880, 6240));
    const Mapeo& m = tras(enCaja, F::META_STRETCHDIB)[0]->estado.mapeo;
    compararPunto(m.aDispositivo(2736, 1296), {4803, 3252}, 1);
    compararPunto(m.aDispositivo(2736 + 2239, 1296 + 2450), {7390, 5902}, 1);
  }

  void cadaReproduccionEmpiezaDeCero() {
    // The state a playback leaves does not reach the next one.
    prueba::Metarchivo m = pagina14();
    m.registros.resize(m.registros.size() - 5);  // stop inside both saves
    const auto a = reproducirTrazando(m, QRectF(0, 0, 592, 416));
    const auto b = reproducirTrazando(m, QRectF(0, 0, 592, 416));
    QCOMPARE(a.size(), b.size());
    QCOMPARE(b[0].guardados, size_t(0));
    QVERIFY(vacia(b[0].objetos[0]));
    QCOMPARE(b.back().guardados, size_t(0));
  }

  void indulgente() {
    // Records the player does not play are skipped, each kind named once; a table counted
    // short grows; restores with nothing saved and zero extents change nothing.
    prueba::Metarchivo m;
    m.objetos = 1;
    m.marco(0, 0, 100, 100)
        .con(F::META_ARC, {0, 0, 0, 0, 10, 10, 0, 0})
        .con(F::META_ARC, {0, 0, 0, 0, 10, 10, 0, 0})
        .pluma(PS_SOLID, 1, 0)
        .pluma(PS_SOLID, 2, 0)
        .seleccionar(1)
        .con(F::META_RESTOREDC, {-1})
        .con(F::META_SETWINDOWEXT, {0, 0})
        .con(F::META_SCALEVIEWPORTEXT, {0, 1, 1, 1})
        .con(F::META_OFFSETWINDOWORG, {5, 7})
        .con(F::META_SCALEWINDOWEXT, {1, 2, 4, 1});
    const auto pasos = reproducirTrazando(m, QRectF(0, 0, 100, 100), true);
    QCOMPARE(pasos.back().saltados, std::vector<uint16_t>{uint16_t(F::META_ARC)});
    QVERIFY(es<Pluma>(tras(pasos, F::META_SELECTOBJECT)[0]->objetos[1]));
    const Mapeo& mapa = tras(pasos, F::META_SCALEWINDOWEXT)[0]->estado.mapeo;
    QCOMPARE(QRectF(mapa.ventanaX, mapa.ventanaY, mapa.ventanaAncho, mapa.ventanaAlto),
             QRectF(7, 5, 25, 200));
    QCOMPARE(mapa.vistaAncho, 100.0);
  }

  // A fault repeated many times prints a few lines of its kind and one line that counts the
  // rest, whatever numbers each message holds, strictly and leniently alike.
  void avisosResumidos() {
    prueba::Metarchivo m;
    m.objetos = 1;
    m.marco(0, 0, 100, 100);
    for (int i = 0; i < 50; ++i) m.con(F::META_RESTOREDC, {-1 - i});
    for (int i = 0; i < 10; ++i) m.con(F::META_SETPOLYFILLMODE, {7 + i});
    for (bool indulgente : {false, true}) {
      Lectura l = indulgente ? leerMetarchivo("avisos.wmf", m.bytes())
                             : cargarLamina("avisos.wmf", m.bytes());
      QVERIFY2(l, l.error ? l.error->texto().c_str() : "");
      QTemporaryFile salida;
      QVERIFY(salida.open());
      std::fflush(stderr);
      const int antes = dup(2);
      dup2(salida.handle(), 2);
      OpcionesReproduccion o;
      o.indulgente = indulgente;
      QImage imagen(8, 8, QImage::Format_RGB32);
      SuperficieImagen s(imagen, imagen.rect());
      reproducir(*l.metarchivo, s, QRectF(imagen.rect()), o);
      std::fflush(stderr);
      dup2(antes, 2);
      close(antes);
      salida.seek(0);
      const QStringList lineas =
          QString::fromUtf8(salida.readAll()).split('\n', Qt::SkipEmptyParts);
      QCOMPARE(lineas.size(), 8);
      QCOMPARE(lineas.filter("no hay estado guardado que restaurar").size(), 4);
      QCOMPARE(lineas.filter("modo de relleno desconocido").size(), 4);
      QVERIFY2(lineas[6].endsWith("META_RESTOREDC: y 47 más de este tipo (no hay estado guardado "
                                  "que restaurar)"),
               qPrintable(lineas[6]));
      QVERIFY2(lineas[7].contains("META_SETPOLYFILLMODE: y 7 más de este tipo"),
               qPrintable(lineas[7]));
    }
  }

  void vistaDeOtrosArchivos() {
    // A viewport in the file's own device units: one of them takes as many box pixels as one
    // logical unit when the first viewport record comes, so a viewport equal to the window
    // changes nothing and an offset moves the drawing by that many logical units.
    prueba::Metarchivo m;
    m.colocable = false;
    m.marco(0, 0, 2000, 1000)
        .con(F::META_SETVIEWPORTORG, {0, 0})
        .con(F::META_SETVIEWPORTEXT, {1000, 2000})
        .con(F::META_OFFSETVIEWPORTORG, {100, 500})
        .con(F::META_SETVIEWPORTEXT, {500, 2000});
    const auto pasos = reproducirTrazando(m, QRectF(10, 20, 400, 300), true);
    QCOMPARE(pasos[0].estado.mapeo.ventanaAncho, 400.0);  // without a placeable header
    const Mapeo& igual = tras(pasos, F::META_SETVIEWPORTEXT)[0]->estado.mapeo;
    compararPunto(igual.aDispositivo(0, 0), {10, 20}, 1e-9);
    compararPunto(igual.aDispositivo(2000, 1000), {410, 320}, 1e-9);
    const Mapeo& movida = tras(pasos, F::META_OFFSETVIEWPORTORG)[0]->estado.mapeo;
    compararPunto(movida.aDispositivo(0, 0), {110, 50}, 1e-9);
    const Mapeo& media = tras(pasos, F::META_SETVIEWPORTEXT)[1]->estado.mapeo;
    compararPunto(media.aDispositivo(2000, 1000), {510, 200}, 1e-9);
  }
};

QTEST_MAIN(TestReproductor)
#include "test_reproductor.moc"
