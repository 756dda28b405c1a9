// The loader of the book's pictures: every invariant broken on its own gives its own error, and
// broken or truncated files never read outside their bytes.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "cargador.h"
#include "constantes.h"
#include "metarchivo_prueba.h"
#include "pintar.h"
#include "reproductor.h"
#include "superficie_imagen.h"

using namespace quim;
using prueba::poner16;
using F = Funcion;
using enum PenStyle;
using enum BrushStyle;

namespace {

prueba::Metarchivo base() {
  prueba::Metarchivo m;
  m.objetos = 2;
  m.comentario()
      .marco(0, 0, 5768, 4328)
      .con(F::META_SETROP2, {13})
      .pincel(BS_NULL, 0)
      .seleccionar(0)
      .pluma(PS_NULL, 0, 0)
      .seleccionar(1)
      .rectangulo(0, 0, 5768, 4328)
      .con(F::META_POLYGON, {3, 10, 10, 100, 10, 50, 90})
      .borrar(1)
      .pluma(PS_SOLID, 10, 0x0000FF)
      .seleccionar(1);
  return m;
}

// Offsets in the bytes of base(): headers end at 40, where the 9-word comment begins.
constexpr size_t kPrimerRegistro = 40;

// Byte offset of base()'s record number k.
size_t offsetDelRegistro(size_t k) {
  size_t offset = kPrimerRegistro;
  for (size_t i = 0; i < k; ++i) offset += (base().registros[i].size() + 2) * 2;
  return offset;
}

using Cambio = std::function<void(std::vector<uint8_t>&)>;

}  // namespace

class TestCargador : public QObject {
  Q_OBJECT

 private slots:
  void aceptaLaBase() {
    const auto b = base().bytes();
    Lectura l = cargarLamina("base.wmf", b);
    QVERIFY2(l, l.error ? l.error->texto().c_str() : "");
    QCOMPARE(l.metarchivo->cabecera.NumberOfObjects, 2);
    QCOMPARE(l.metarchivo->registros.back().funcion, uint16_t(0));
    const TamanoNatural t = tamanoNatural(*l.metarchivo);
    QCOMPARE(t.ancho, 14420.0);
    QCOMPARE(t.alto, 10820.0);
    // A disk file of Type 2 is accepted as well as the memory metafile that the pictures carry.
    auto b2 = b;
    poner16(b2, 22, 2);
    QVERIFY(cargarLamina("tipo2.wmf", b2));
  }

  void cadaInvarianteDaSuError_data() {
    QTest::addColumn<Cambio>("cambio");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<int>("offset");
    auto caso = [](const char* nombre, Cambio c, const char* motivo, int offset) {
      QTest::newRow(nombre) << c << QString::fromUtf8(motivo) << offset;
    };
    auto cabecera = [](size_t i, uint16_t v) {
      return [=](std::vector<uint8_t>& b) {
        poner16(b, i, v);
        if (i < 20) prueba::recalcularChecksum(b);
      };
    };
    // 1: length and key
    caso(
        "1 corto", [](auto& b) { b.resize(39); }, "menos que las dos cabeceras", 0);
    caso("1 Key", cabecera(2, 0x1234), "no es un metarchivo colocable: Key vale 0x1234CDD7", 0);
    // 2: checksum
    caso(
        "2 Checksum", [](auto& b) { b[20] ^= 1; }, "Checksum vale", 20);
    // 3: placeable header fields
    caso("3 HWmf", cabecera(4, 7), "HWmf vale 7", 4);
    caso("3 Reserved", cabecera(18, 1), "Reserved vale 65536", 16);
    caso("3 Inch", cabecera(14, 576), "Inch vale 576", 14);
    caso("3 Left", cabecera(6, 10), "BoundingBox va de (10, 0)", 6);
    caso("3 Bottom", cabecera(12, 0), "no de (0, 0) a un punto positivo", 6);
    // 4: standard header fields and size
    caso("4 Type", cabecera(22, 3), "Type vale 3", 22);
    caso("4 HeaderSize", cabecera(24, 10), "HeaderSize vale 10", 24);
    caso("4 Version", cabecera(26, 0x0100), "Version vale 0x100", 26);
    caso("4 Size", cabecera(28, 9), "Size dice 9 palabras", 28);
    caso("4 NumberOfMembers", cabecera(38, 1), "NumberOfMembers vale 1", 38);
    // 5: the record walk
    caso("5 RecordSize 2", cabecera(kPrimerRegistro, 2), "RecordSize 2 menor que 3",
         kPrimerRegistro);
    caso("5 pasa del final", cabecera(kPrimerRegistro + 2, 1), "pasa del final del archivo",
         kPrimerRegistro);
    caso("5 tipo ajeno", cabecera(kPrimerRegistro + 4, 0x0817), "tipo que las láminas no usan",
         kPrimerRegistro);
    // The comment's byte count asks for more than its 6 parameter words hold.
    caso("5 corto para su contenido", cabecera(kPrimerRegistro + 8, 40), "pide 22",
         kPrimerRegistro);
    // 6: the end
    caso(
        "6 sin META_EOF",
        [](auto& b) {
          b.resize(b.size() - 6);
          poner16(b, 28, static_cast<uint16_t>((b.size() - 22) / 2));
        },
        "sin META_EOF", -1);
    caso(
        "6 bytes detrás",
        [](auto& b) {
          b.insert(b.end(), {0, 0, 0, 0});
          poner16(b, 28, static_cast<uint16_t>((b.size() - 22) / 2));
        },
        "hay 4 bytes detrás de META_EOF", -2);
    caso("6 MaxRecord", cabecera(34, 99), "MaxRecord dice 99 palabras", 34);
    // 7: the object table
    // Offsets from 1000 on name base()'s record number offset - 1000.
    caso("7 tabla llena", cabecera(32, 1), "la tabla de objetos está llena", 1006);
    caso(
        "7 casilla vacía", [](auto& b) { poner16(b, offsetDelRegistro(12) + 6, 3); },
        "nombra la casilla 3, que no tiene objeto", 1012);
    caso(
        "7 borrada", [](auto& b) { poner16(b, offsetDelRegistro(11) + 4, 0x012D); },
        "nombra la casilla 1, que no tiene objeto", 1012);
    caso(
        "7 objeto de serie", [](auto& b) { poner16(b, offsetDelRegistro(12) + 6, 0x8000); },
        "nombra la casilla 32768", 1012);
  }

  void cadaInvarianteDaSuError() {
    QFETCH(Cambio, cambio);
    QFETCH(QString, motivo);
    QFETCH(int, offset);
    auto b = base().bytes();
    const auto original = b.size();
    cambio(b);
    Lectura l = cargarLamina("lamu999-Picture1.wmf", b);
    QVERIFY(!l);
    QVERIFY(l.error);
    const QString texto = QString::fromStdString(l.error->texto());
    QVERIFY2(texto.contains(motivo), qPrintable(texto));
    QVERIFY2(texto.startsWith("lamu999-Picture1.wmf"), qPrintable(texto));
    // Offsets below zero name places at the end of the file.
    const size_t esperado = offset == -1     ? b.size()
                            : offset == -2   ? original
                            : offset >= 1000 ? offsetDelRegistro(size_t(offset) - 1000)
                                             : size_t(offset);
    QCOMPARE(l.error->offset, uint32_t(esperado));
    QVERIFY2(texto.contains("byte " + QString::number(esperado)), qPrintable(texto));
  }

  // The book's own pictures, once built: every one loads and plays with no message at all, and
  // leaves nothing behind at META_EOF.
  void lasLaminasDelLibro() {
    const QDir dir(QUIM_ASSETS_DIR);
    const QStringList nombres = dir.entryList({"*.wmf"}, QDir::Files, QDir::Name);
    if (nombres.isEmpty()) QSKIP("the book's pictures are not built");
    QCOMPARE(nombres.size(), 111);
    QImage imagen(59, 41, QImage::Format_RGB32);
    for (const QString& n : nombres) {
      Lectura l = cargarLamina(dir.filePath(n).toStdString());
      QVERIFY2(l, l.error ? l.error->texto().c_str() : "");
      int avisos = -1;
      bool limpio = false;
      OpcionesReproduccion o;
      o.traza = [&](const Registro& r, const Reproduccion& p) {
        avisos = p.avisos;
        if (r.funcion == 0) limpio = p.objetos.empty() && p.guardados.empty();
      };
      SuperficieImagen s(imagen, imagen.rect());
      reproducir(*l.metarchivo, s, QRectF(imagen.rect()), o);
      QVERIFY2(avisos == 0 && limpio, qPrintable(n));
    }
    // The two birds are one and the same file.
    QFile iz(dir.filePath("lamu006-figuraiz.wmf")), der(dir.filePath("lamu006-figurader.wmf"));
    QVERIFY(iz.open(QIODevice::ReadOnly) && der.open(QIODevice::ReadOnly));
    QCOMPARE(iz.readAll(), der.readAll());
  }

  // Many tiny records: every one read, in order, by walking and by number across the index's
  // steps, the last being META_EOF.
  void muchosRegistros() {
    prueba::Metarchivo m = base();
    for (int i = 0; i < 20000; ++i) m.con(F::META_SAVEDC).con(F::META_RESTOREDC, {-1});
    Lectura l = cargarLamina("muchos.wmf", m.bytes());
    QVERIFY2(l, l.error ? l.error->texto().c_str() : "");
    const Registros& r = l.metarchivo->registros;
    QCOMPARE(r.size(), m.registros.size() + 1);
    size_t i = 0;
    uint32_t offset = kPrimerRegistro;
    for (const Registro& x : r) {
      QCOMPARE(x.offset, offset);
      offset += x.tamano * 2;
      if (i % 31 == 0 || i % 32 == 31) {
        QCOMPARE(r[i].offset, x.offset);
        QCOMPARE(r[i].funcion, x.funcion);
      }
      ++i;
    }
    QCOMPARE(i, r.size());
    QCOMPARE(r.back().funcion, uint16_t(0));
    QCOMPARE(r.at(r.size() - 2).funcion, uint16_t(F::META_RESTOREDC));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, r.at(r.size()));
  }

  // A file far larger than the book's pictures is refused as a picture of the book, from bytes
  // and from a file before it is read; it still reads as any metafile.
  void demasiadoGrande() {
    // base() with META_SAVEDC records put in front of its META_EOF, and its Size made right.
    std::vector<uint8_t> b = base().bytes();
    b.resize(b.size() - 6);
    while (b.size() <= kTamanoMaximoLamina) b.insert(b.end(), {3, 0, 0, 0, 0x1E, 0});
    b.insert(b.end(), {3, 0, 0, 0, 0, 0});
    const auto palabras = uint32_t((b.size() - 22) / 2);
    poner16(b, 28, uint16_t(palabras));
    poner16(b, 30, uint16_t(palabras >> 16));
    QVERIFY(b.size() > kTamanoMaximoLamina);
    Lectura l = cargarLamina("grande.wmf", b);
    QVERIFY(!l);
    QVERIFY2(l.error->motivo.find("más de lo que mide una lámina del libro") != std::string::npos,
             l.error->texto().c_str());
    QVERIFY(leerMetarchivo("grande.wmf", b));

    const QString ruta = QDir::temp().filePath("quim-grande.wmf");
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(qint64(kTamanoMaximoLamina) + 2));  // sparse: nothing to read
    f.close();
    l = cargarLamina(ruta.toStdString());
    QFile::remove(ruta);
    QVERIFY(!l);
    QVERIFY2(l.error->motivo.find("más de lo que mide una lámina del libro") != std::string::npos,
             l.error->texto().c_str());
  }

  // A metafile without the placeable header is refused in words that say so.
  void sinCabeceraColocable() {
    prueba::Metarchivo m = base();
    m.colocable = false;
    Lectura l = cargarLamina("plano.wmf", m.bytes());
    QVERIFY(!l);
    const std::string texto = l.error->texto();
    QVERIFY2(texto.find("no es un metarchivo colocable: empieza por la cabecera de un "
                        "metarchivo, sin la cabecera colocable") != std::string::npos,
             texto.c_str());
    QVERIFY(leerMetarchivo("plano.wmf", m.bytes()));
  }

  void archivoQueFaltaONoEsArchivo() {
    for (const char* ruta : {"/no/existe/lamu001-Picture1.wmf", "/tmp"}) {
      Lectura l = cargarLamina(ruta);
      QVERIFY(!l);
      QVERIFY(l.error->texto().starts_with(ruta));
    }
  }

  // Every prefix of a picture, and absurd sizes in every size field, are refused without reading
  // outside the bytes (the sanitizer build watches the reads).
  void truncadosYTamanosAbsurdos() {
    const auto b = base().bytes();
    for (size_t n = 0; n < b.size(); ++n) {
      std::vector<uint8_t> corto(b.begin(), b.begin() + n);
      QVERIFY(!cargarLamina("corto.wmf", corto));
      Lectura l = leerMetarchivo("corto.wmf", corto);
      if (l) {
        for (const Registro& r : l.metarchivo->registros) {
          QVERIFY(r.offset + r.tamano * 2 <= n);
          QCOMPARE(r.u32(1000), 0u);  // reads past the parameters give 0
        }
        // A file cut at the end of a record reads, and plays leniently without its META_EOF.
        OpcionesReproduccion o;
        o.indulgente = true;
        o.avisos = false;
        QImage imagen(20, 15, QImage::Format_RGB32);
        pintarLamina(*l.metarchivo, imagen, imagen.rect(), imagen.rect(), Qt::white, o);
      }
    }
    for (size_t i : {24, 28, 30, 34, 36, 40, 42, 58, 60}) {
      auto x = b;
      poner16(x, i, 0xFFFF);
      QVERIFY(!cargarLamina("absurdo.wmf", x));
      Lectura l = leerMetarchivo("absurdo.wmf", x);
      if (l) QVERIFY(l.metarchivo->registros.size() <= x.size() / 6);
    }
  }
};

QTEST_MAIN(TestCargador)
#include "test_cargador.moc"
