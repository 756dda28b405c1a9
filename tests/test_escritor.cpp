// The low-level writer: headers, the object table and the refusals that keep files readable.
#include <QTest>
#include <stdexcept>

#include "cargador.h"
#include "constantes.h"
#include "escritor.h"
#include "lectura.h"

using namespace quim;

namespace {

std::shared_ptr<const Metarchivo> leer(const std::vector<uint8_t>& b) {
  Lectura l = leerMetarchivo("prueba.wmf", b);
  if (!l) qFatal("%s", l.error->texto().c_str());
  return l.metarchivo;
}

const uint16_t kPluma[] = {PS_SOLID, 6, 0, 0, 0, 34};
const uint16_t kPincel[] = {BS_SOLID, 0x00FF, 0, 0};

}  // namespace

class TestEscritor : public QObject {
  Q_OBJECT
 private slots:
  void cabeceras() {
    Escritor e(14420, 10820);
    e.registro(Funcion::META_SETWINDOWEXT, {4328, 5768});
    const std::vector<uint8_t> b = e.bytes();
    QCOMPARE(b.size(), size_t(40 + 10 + 6));
    auto m = leer(b);
    QVERIFY(m->colocable);
    QCOMPARE(m->colocable->Key, kClaveColocable);
    QCOMPARE(m->colocable->Right, int16_t(14420));
    QCOMPARE(m->colocable->Bottom, int16_t(10820));
    QCOMPARE(m->colocable->Inch, uint16_t(1440));
    QCOMPARE(m->colocable->Checksum, m->colocable->checksumCalculado);
    QCOMPARE(m->cabecera.Type, uint16_t(1));
    QCOMPARE(m->cabecera.Size, uint32_t((b.size() - 22) / 2));
    QCOMPARE(m->cabecera.MaxRecord, uint32_t(5));
    QCOMPARE(m->cabecera.NumberOfObjects, uint16_t(0));
    QVERIFY(!verificarLamina(*m));
  }

  // Slots are reused lowest first; NumberOfObjects is the peak of live objects, not the count of
  // creations; MaxRecord follows the longest record wherever it stands.
  void tablaDeObjetos() {
    Escritor e(100, 100);
    QCOMPARE(e.crearObjeto(Funcion::META_CREATEPENINDIRECT, kPluma), uint16_t(0));
    QCOMPARE(e.crearObjeto(Funcion::META_CREATEBRUSHINDIRECT, kPincel), uint16_t(1));
    QCOMPARE(e.crearObjeto(Funcion::META_CREATEPENINDIRECT, kPluma), uint16_t(2));
    e.seleccionar(2);
    e.borrar(0);
    QCOMPARE(e.crearObjeto(Funcion::META_CREATEBRUSHINDIRECT, kPincel), uint16_t(0));
    e.seleccionar(0);
    e.borrar(1);
    std::vector<uint16_t> largo(200, 7);
    e.registro(Funcion::META_POLYLINE, largo);
    for (int i = 0; i < 50; ++i) {
      const uint16_t p = e.crearObjeto(Funcion::META_CREATEPENINDIRECT, kPluma);
      QCOMPARE(p, uint16_t(1));
      e.seleccionar(p);
      e.borrar(2);
      const uint16_t q = e.crearObjeto(Funcion::META_CREATEPENINDIRECT, kPluma);
      QCOMPARE(q, uint16_t(2));
      e.seleccionar(q);
      e.borrar(p);
    }
    QCOMPARE(e.objetosVivos(), uint16_t(2));
    auto m = leer(e.bytes());
    QCOMPARE(m->cabecera.NumberOfObjects, uint16_t(3));
    QCOMPARE(m->cabecera.MaxRecord, uint32_t(203));
    QVERIFY(!verificarLamina(*m));
  }

  void rechazos() {
    Escritor e(100, 100);
    const uint16_t p = e.crearObjeto(Funcion::META_CREATEPENINDIRECT, kPluma);
    e.seleccionar(p);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, e.registro(Funcion::META_TEXTOUT, {1, 2}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, e.registro(Funcion::META_SELECTOBJECT, {0}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, e.seleccionar(5));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, e.borrar(p));  // selected
    QVERIFY_THROWS_EXCEPTION(std::logic_error, e.restaurarEstado());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, e.crearObjeto(Funcion::META_CREATEREGION, kPincel));
    // A saved state would bring the pen back, so it stays while the state is saved.
    e.guardarEstado();
    const uint16_t q = e.crearObjeto(Funcion::META_CREATEPENINDIRECT, kPluma);
    e.seleccionar(q);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, e.borrar(p));
    e.restaurarEstado();
    QCOMPARE(e.plumaActual(), int(p));
    e.borrar(q);  // created inside the state, alive after it, no longer selected
    QVERIFY(!verificarLamina(*leer(e.bytes())));
  }

  // Broken fixtures are possible on purpose, and the loader catches them.
  void crudos() {
    Escritor e(100, 100);
    const uint8_t params[] = {1, 0, 2, 0};
    e.crudoRegistro(static_cast<uint16_t>(Funcion::META_TEXTOUT), params);
    auto m = leer(e.bytes());
    QVERIFY(verificarLamina(*m));
    QCOMPARE(m->registros.at(0).funcion, uint16_t(Funcion::META_TEXTOUT));
    Escritor sin(100, 100);
    const std::vector<uint8_t> b = sin.bytesSinEOF();
    QCOMPARE(b.size(), size_t(40));
  }
};

QTEST_GUILESS_MAIN(TestEscritor)
#include "test_escritor.moc"
