// The book's 111 pictures as the build writes them: the set of files, the loader's invariants,
// the frames, the words every slide carries and the record forms that particular pages keep.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "cargador.h"
#include "fuentes.h"
#include "lectura.h"
#include "registros.h"
#include "tramos_prueba.h"

using namespace quim;

namespace {

using F = Funcion;

// Builds an asset path by joining the directory that the QUIM_ASSETS_DIR macro supplies with a
// bare file name; every test opens the committed pictures through this helper.
QString ruta(const std::string& nombre) {
  return QString(QUIM_ASSETS_DIR) + "/" + QString::fromStdString(nombre);
}

// Gives the file name of slide p, zero-padded to three digits, so pagina(5) is
// "lamu005-Picture1.wmf". Page 71 alone takes the name "lamu071-lamu071.wmf".
std::string pagina(int p) {
  char b[32];
  std::snprintf(b, sizeof b, p == 71 ? "lamu071-lamu071.wmf" : "lamu%03d-Picture1.wmf", p);
  return b;
}

// The 107 slides plus four extra files make the 111 names that the folder must hold exactly.
std::vector<std::string> nombresEsperados() {
  std::vector<std::string> v;
  for (int p = 1; p <= 107; ++p) v.push_back(pagina(p));
  for (const char* n :
       {"lamu006-figuraiz.wmf", "lamu006-figurader.wmf", "lamu087.wmf", "lamu090.wmf"})
    v.push_back(n);
  return v;
}

// Loads each name at most once per test run and keeps the result in a static cache. The cache is
// shared by all test functions, so the large files are parsed only once. cache[nombre] first
// inserts an empty pointer, which is then filled. A file that fails to load stops the whole run
// through qFatal rather than failing a single check.
std::shared_ptr<const Metarchivo> cargar(const std::string& nombre) {
  static std::map<std::string, std::shared_ptr<const Metarchivo>> cache;
  auto& m = cache[nombre];
  if (!m) {
    Lectura l = cargarLamina(ruta(nombre).toStdString());
    if (!l) qFatal("%s", l.error->texto().c_str());
    m = l.metarchivo;
  }
  return m;
}

using prueba::Tramo;
using prueba::tramos;

// Copies out, in file order, every record whose function word equals f. Tests index the result by
// position, such as the first and second of a kind.
std::vector<Registro> deTipo(const Metarchivo& m, F f) {
  std::vector<Registro> v;
  for (const Registro& r : m.registros)
    if (r.funcion == static_cast<uint16_t>(f)) v.push_back(r);
  return v;
}

// Turns UTF-8 text into one byte per UTF-16 unit, keeping the low byte. For characters up to
// U+00FF this is their Latin-1 byte, so "continúa" becomes eight bytes with ú as a single byte,
// matching how the slides' text runs are compared.
std::string cp(const char* utf8) {
  std::string r;
  for (QChar c : QString::fromUtf8(utf8)) r += static_cast<char>(c.unicode());
  return r;
}

}  // namespace

class TestLibro : public QObject {
  Q_OBJECT

 private slots:
  void conjuntoDeArchivos() {
    std::set<std::string> hay;
    for (const QString& n : QDir(QUIM_ASSETS_DIR).entryList({"*.wmf"}, QDir::Files))
      hay.insert(n.toStdString());
    const std::vector<std::string> v = nombresEsperados();
    QCOMPARE(hay, std::set<std::string>(v.begin(), v.end()));
    // The set comparison ignores order; this count also confirms that the expected list holds 111
    // distinct names.
    QCOMPARE(hay.size(), size_t(111));
  }

  void elEstereogramaEsElMayor() {
    // Page 23's stereogram is the book's largest file, at about 2 MB.
    qint64 mayor = 0;
    std::string cual;
    for (const std::string& n : nombresEsperados()) {
      const qint64 t = QFileInfo(ruta(n)).size();
      // A strict comparison, so on a tie the name that comes first in the list is kept.
      if (t > mayor) {
        mayor = t;
        cual = n;
      }
    }
    QCOMPARE(cual, pagina(23));
    QVERIFY2(mayor > 1800000 && mayor < 2200000, qPrintable(QString::number(mayor)));
  }

  void cadaArchivoPasaElCargador() {
    for (const std::string& n : nombresEsperados()) {
      // Reads each file afresh instead of through the cache. The failure message is the loader's
      // error text when there is one, otherwise the file name.
      Lectura l = cargarLamina(ruta(n).toStdString());
      QVERIFY2(l, l.error ? l.error->texto().c_str() : n.c_str());
      for (const Registro& r : l.metarchivo->registros)
        QVERIFY2(esRegistroDelLibro(r.funcion), n.c_str());
    }
  }

  void marcos_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QRect>("caja");   // bounding box right and bottom
    QTest::addColumn<QRect>("marco");  // opening window origin and extent
    QTest::addColumn<bool>("rectanguloEntero");
    const QRect estandar(0, 0, 5768, 4328);
    QTest::newRow("pagina 1") << "lamu001-Picture1.wmf" << QRect(0, 0, 14420, 10820) << estandar
                              << true;
    QTest::newRow("pagina 5") << "lamu005-Picture1.wmf" << QRect(0, 0, 14420, 10820)
                              << QRect(0, 48, 5768, 4328) << true;
    QTest::newRow("pagina 44") << "lamu044-Picture1.wmf" << QRect(0, 0, 13047, 10057)
                               << QRect(192, 172, 5219, 4023) << false;
    QTest::newRow("pagina 73") << "lamu073-Picture1.wmf" << QRect(0, 0, 12895, 9410)
                               << QRect(192, 172, 5158, 3764) << false;
    QTest::newRow("pagina 71") << "lamu071-lamu071.wmf" << QRect(0, 0, 14420, 10820) << estandar
                               << true;
    QTest::newRow("pajaro") << "lamu006-figuraiz.wmf" << QRect(0, 0, 5400, 3730)
                            << QRect(2880, 2100, 2160, 1492) << false;
    QTest::newRow("fondo 87") << "lamu087.wmf" << QRect(0, 0, 14420, 10820) << estandar << true;
    QTest::newRow("fondo 90") << "lamu090.wmf" << QRect(0, 0, 14420, 10820) << estandar << true;
    QTest::newRow("pagina 106") << "lamu106-Picture1.wmf" << QRect(0, 0, 14420, 10820) << estandar
                                << true;
  }

  void marcos() {
    QFETCH(QString, nombre);
    QFETCH(QRect, caja);
    QFETCH(QRect, marco);
    QFETCH(bool, rectanguloEntero);
    auto m = cargar(nombre.toStdString());
    // QRect(0, 0, w, h).width() is w, so the data rows' boxes carry the header's Right and Bottom
    // values directly.
    QCOMPARE(m->colocable->Right, caja.width());
    QCOMPARE(m->colocable->Bottom, caja.height());
    // Six comments, then the frame and the copy-pen mode.
    const auto& r = m->registros;
    for (int i = 0; i < 6; ++i) QCOMPARE(r[i].funcion, uint16_t(F::META_ESCAPE));
    QCOMPARE(r[6].funcion, uint16_t(F::META_SETWINDOWORG));
    // Window-origin and extent records hold y in word 0 and x in word 1, so the point is built
    // from word 1 and then word 0.
    QCOMPARE(QPoint(r[6].s16(1), r[6].s16(0)), marco.topLeft());
    QCOMPARE(r[7].funcion, uint16_t(F::META_SETWINDOWEXT));
    QCOMPARE(QSize(r[7].s16(1), r[7].s16(0)), marco.size());
    QCOMPARE(r[8].funcion, uint16_t(F::META_SETROP2));
    QCOMPARE(r[8].u16(0), uint16_t(13));
    bool entero = false;
    // Looks for a rectangle whose four words, read from the last to the first, are 0, 0, 5761,
    // 4321; any one such rectangle sets the flag.
    for (const Registro& x : deTipo(*m, F::META_RECTANGLE))
      entero |= x.s16(3) == 0 && x.s16(2) == 0 && x.s16(1) == 5761 && x.s16(0) == 4321;
    QCOMPARE(entero, rectanguloEntero);
  }

  void pajarosGemelos() {
    QFile a(ruta("lamu006-figuraiz.wmf")), b(ruta("lamu006-figurader.wmf"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The two bird files must be byte-for-byte identical; only the left one is then parsed.
    QCOMPARE(a.readAll(), b.readAll());
    auto m = cargar("lamu006-figuraiz.wmf");
    QVERIFY(tramos(*m).empty());
    // One mascara over the whole window: a 1-bit mask, then a 4-bit bird, 204 x 141 each.
    auto dibs = deTipo(*m, F::META_STRETCHDIB);
    QCOMPARE(dibs.size(), size_t(2));
    const uint32_t rops[2] = {0x00EE0086, 0x008800C6};
    const uint16_t bits[2] = {1, 4};
    for (int i = 0; i < 2; ++i) {
      // Word layout of the bitmap record: words 0–1 hold the raster operation, words 7–10 hold the
      // destination height, width, y and x, and the bitmap header starts at word 11. Within that
      // header, width sits at header word 2, height at word 4 and bit count at word 7.
      const Registro& r = dibs[i];
      QCOMPARE(r.u32(0), rops[i]);
      QCOMPARE(QRect(r.s16(10), r.s16(9), r.s16(8), r.s16(7)), QRect(2880, 2100, 2160, 1492));
      QCOMPARE(r.u32(11 + 2), uint32_t(204));
      QCOMPARE(r.u32(11 + 4), uint32_t(141));
      QCOMPARE(r.u16(11 + 7), bits[i]);
    }
  }

  void fondoDe87() {
    // The window background is the page picture with other bytes behind the face names only.
    QFile a(ruta("lamu087.wmf")), b(ruta("lamu087-Picture1.wmf"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray x = a.readAll(), y = b.readAll();
    QCOMPARE(x.size(), y.size());
    auto m = cargar("lamu087.wmf");
    std::set<uint32_t> libres;  // bytes of face-name fields after the name's zero
    for (const Registro& r : deTipo(*m, F::META_CREATEFONTINDIRECT)) {
      // r.offset is the record's byte offset in the file. A 6-byte record header and the 18 bytes
      // of font fields come before the face name, so campo is the face name's first byte.
      const uint32_t campo = r.offset + 6 + 18;
      uint32_t i = campo;
      while (i < r.offset + r.tamano * 2 && x[i] != 0) ++i;
      // The ++i steps past the zero, so only bytes after it are recorded. If no zero is found, i
      // starts beyond the record and nothing is added.
      for (++i; i < r.offset + r.tamano * 2; ++i) libres.insert(i);
    }
    int distintos = 0;
    for (int i = 0; i < x.size(); ++i)
      if (x[i] != y[i]) {
        QVERIFY2(libres.count(uint32_t(i)), qPrintable(QString("byte %1").arg(i)));
        ++distintos;
      }
    QVERIFY(distintos > 0);
  }

  void palabras() {
    // Title, continuation mark and the slide's right edge, on every slide with words.
    const std::set<int> sinMarca = {4, 12, 26, 73, 86, 89, 101, 102, 103, 105, 107};
    const std::string marca = cp("continúa");
    for (int p = 0; p <= 107; ++p) {
      // Index 0 stands for the window background lamu090.wmf, which is checked like a slide and
      // must carry the book's title.
      const std::string n = p == 0 ? "lamu090.wmf" : pagina(p);
      const auto t = tramos(*cargar(n));
      QVERIFY2(!t.empty(), n.c_str());
      // The title: grey, silver, then red, 16 and 12 units apart.
      QCOMPARE(t[0].color, 0x808080u);
      QCOMPARE(t[0].fuente.Height, int16_t(-288));
      // Page 8 draws each title layer twice, so its runs go grey, grey, silver, silver, red, red.
      // The first red is then t[4], and the second red, checked below at (1266, 480), is t[5].
      const int copias = p == 8 ? 2 : 1;
      const Tramo& rojo = t[2 * copias];
      QCOMPARE(rojo.color, 0x0000FFu);
      // Example: on page 1 the red run is at x 250, so the grey run must start at 266 and the
      // silver run at 262.
      QCOMPARE(t[0].x - rojo.x, 16);
      QCOMPARE(t[copias].x - rojo.x, 12);
      const QPoint sitio = p >= 13 && p <= 16 ? QPoint(346, 576) : QPoint(250, 480);
      QCOMPARE(QPoint(rojo.x, rojo.y), sitio);
      if (p == 8) QCOMPARE(QPoint(t[5].x, t[5].y), QPoint(1266, 480));
      if (p == 0) QCOMPARE(rojo.texto, std::string("Ambigramas: palabras de doble lectura"));
      int marcas = 0;
      for (const Tramo& r : t) {
        QVERIFY2(r.fin <= 5624, qPrintable(QString("%1: %2").arg(n.c_str(), r.texto.c_str())));
        // An empty run passes, since std::string gives '\0' at index size().
        QVERIFY2(r.texto.size() <= 64 && r.texto[0] != ' ', r.texto.c_str());
        if (r.texto != marca) continue;
        ++marcas;
        QCOMPARE(r.color, 0x0033FFu);
        QPoint esperado(4896, p == 5 || p == 6 ? 4176 : 4128);
        if (p == 23 || p == 27 || p == 32) esperado = QPoint(250, 4128);
        QCOMPARE(QPoint(r.x, r.y), esperado);
      }
      // Exactly one continuation mark per slide, or none on the listed pages. Page 0 is not
      // listed, so the background also needs one.
      QCOMPARE(marcas, sinMarca.count(p) ? 0 : 1);
    }
  }

  void anidadas_data() {
    QTest::addColumn<int>("pagina");
    QTest::addColumn<std::vector<F>>("registros");
    using V = std::vector<F>;
    // The state resets that open both nested drawings; page 14's list follows them with its own
    // inner save and restore.
    const V reinicio = {F::META_SAVEDC, F::META_SETTEXTALIGN, F::META_SETTEXTJUSTIFICATION,
                        F::META_SETTEXTCOLOR, F::META_SETBKCOLOR};
    V p14 = reinicio;
    for (F f : {F::META_CREATEBRUSHINDIRECT, F::META_SELECTOBJECT,
                F::META_CREATEPENINDIRECT,   F::META_SELECTOBJECT,
                F::META_SETMAPMODE,          F::META_SCALEVIEWPORTEXT,
                F::META_SETWINDOWORG,        F::META_SETWINDOWEXT,
                F::META_SETMAPMODE,          F::META_SETMAPMODE,
                F::META_SETWINDOWEXT,        F::META_SAVEDC,
                F::META_SETWINDOWEXT,        F::META_SETWINDOWORG,
                F::META_DIBSTRETCHBLT,       F::META_RESTOREDC,
                F::META_SETWINDOWEXT,        F::META_CREATEBRUSHINDIRECT,
                F::META_SELECTOBJECT,        F::META_CREATEPENINDIRECT,
                F::META_SELECTOBJECT,        F::META_RESTOREDC})
      p14.push_back(f);
    QTest::newRow("pagina 14") << 14 << p14;
    // Page 38: the inserted picture is a record stream of its own, comments and all.
    const V p38cola = {F::META_SETMAPMODE,   F::META_SCALEVIEWPORTEXT,
                       F::META_SETWINDOWORG, F::META_SETWINDOWEXT,
                       F::META_ESCAPE,       F::META_ESCAPE,
                       F::META_ESCAPE,       F::META_ESCAPE,
                       F::META_ESCAPE,       F::META_ESCAPE,
                       F::META_SETWINDOWEXT, F::META_SETROP2,
                       F::META_ESCAPE,       F::META_SETSTRETCHBLTMODE,
                       F::META_SETWINDOWORG, F::META_STRETCHDIB,
                       F::META_STRETCHDIB,   F::META_SETSTRETCHBLTMODE,
                       F::META_ESCAPE};
    QTest::newRow("pagina 38") << 38 << p38cola;
  }

  void anidadas() {
    // The records between the first save and the last restore, as the inserted drawings keep
    // them; page 38 is checked from its mapping on, since the selections before it depend on
    // the slots that the slide's own objects hold.
    QFETCH(int, pagina);
    QFETCH(std::vector<F>, registros);
    auto m = cargar(::pagina(pagina));
    std::vector<F> v;
    bool dentro = false;
    int nivel = 0;
    for (const Registro& r : m->registros) {
      const auto f = static_cast<F>(r.funcion);
      // Counts nesting from the first save onward. For page 14 the depth goes 1, 2, 1, 0, and
      // collection stops at the restore that returns it to 0.
      if (f == F::META_SAVEDC) dentro = true, ++nivel;
      if (dentro) v.push_back(f);
      // The short-circuit means the depth is decremented only on restores. Because dentro never
      // turns false, the loop relies on this break to stop collecting.
      if (f == F::META_RESTOREDC && --nivel == 0) break;
    }
    QCOMPARE(v.front(), F::META_SAVEDC);
    QCOMPARE(v.back(), F::META_RESTOREDC);
    if (pagina == 14) {
      QCOMPARE(v, registros);
    } else {
      // For page 38 the expected list need only match from the first mapping-mode record onward,
      // as a prefix of the remaining records.
      auto i = std::find(v.begin(), v.end(), F::META_SETMAPMODE);
      QVERIFY(i != v.end());
      QVERIFY(std::equal(registros.begin(), registros.end(), i));
    }
    // The scaling and the inner windows hold the values of each page.
    const auto esc = deTipo(*m, F::META_SCALEVIEWPORTEXT);
    QCOMPARE(esc.size(), size_t(1));
    // The scaling record holds its four values last-first, so words 3 to 0 give them in the order
    // written. Page 14's record, written as {4328, 2592, 5768, 2141}, reads back as 2141, 5768,
    // 2592, 4328.
    const QList<int> escala = {esc[0].s16(3), esc[0].s16(2), esc[0].s16(1), esc[0].s16(0)};
    QCOMPARE(escala, pagina == 14 ? QList<int>({2141, 5768, 2592, 4328})
                                  : QList<int>({1680, 5768, 1838, 4328}));
    const auto org = deTipo(*m, F::META_SETWINDOWORG);
    // org[0] is the slide's own frame origin, checked in marcos; org[1] is the first origin inside
    // the inserted drawing.
    QCOMPARE(QPoint(org[1].s16(1), org[1].s16(0)),
             pagina == 14 ? QPoint(-535, -117) : QPoint(-1422, -1711));
  }

  void simbolosDe105() {
    // Six alphas in "Symbol", each followed by its subscript in Arial 11, 32 units lower.
    const auto t = tramos(*cargar(pagina(105)));
    int alfas = 0;
    // The bound keeps t[i + 1] valid; a Symbol run in the last position would not be counted and
    // would make the total fall short of six.
    for (size_t i = 0; i + 1 < t.size(); ++i) {
      if (t[i].fuente.Facename != "Symbol") continue;
      ++alfas;
      QCOMPARE(t[i].texto, std::string("\x61"));
      QCOMPARE(t[i].fuente.CharSet, uint8_t(2));
      QCOMPARE(t[i].fuente.Height, int16_t(-96));
      QCOMPARE(t[i + 1].fuente.Facename, std::string("Arial"));
      QCOMPARE(t[i + 1].fuente.Height, int16_t(-88));
      QCOMPARE(t[i + 1].y, t[i].y + 32);
      // The subscript must begin exactly where the alpha's run ends.
      QCOMPARE(t[i + 1].x, t[i].fin);
    }
    QCOMPARE(alfas, 6);
  }

  void recuentosFijos_data() {
    // Record counts the book's form fixes for some figures; `puntos` counts only records of
    // that many points (polylines), -1 counts them all.
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<int>("funcion");
    QTest::addColumn<int>("puntos");
    QTest::addColumn<int>("cuenta");
    const QString p6 = "lamu006-Picture1.wmf";
    QTest::newRow("pajaro: discos") << p6 << int(F::META_ELLIPSE) << -1 << 20;
    QTest::newRow("pajaro: barras") << p6 << int(F::META_PATBLT) << -1 << 4;
    QTest::newRow("pajaro: recortes") << p6 << int(F::META_POLYGON) << -1 << 8;
    QTest::newRow("64: trazos") << "lamu064-Picture1.wmf" << int(F::META_POLYLINE) << 2 << 48;
    QTest::newRow("64: caras") << "lamu064-Picture1.wmf" << int(F::META_POLYGON) << -1 << 36;
    QTest::newRow("75: bloques") << "lamu075-Picture1.wmf" << int(F::META_POLYGON) << -1 << 62;
    QTest::newRow("104: flecha") << "lamu104-Picture1.wmf" << int(F::META_POLYLINE) << 49 << 1;
  }

  void recuentosFijos() {
    QFETCH(QString, archivo);
    QFETCH(int, funcion);
    QFETCH(int, puntos);
    QFETCH(int, cuenta);
    auto m = cargar(archivo.toStdString());
    int n = 0;
    for (const Registro& r : deTipo(*m, static_cast<F>(funcion)))
      n += puntos < 0 || r.u16(0) == puntos;
    QCOMPARE(n, cuenta);
  }

  void mapasDeBits() {
    // Over the whole set: a picture over 1 MB whose bitmap record is longer than 65,535 words,
    // bitmaps of the four depths, and both ways of drawing one: copied, and as a masked pair.
    bool grande = false, copia = false, pareja = false;
    std::set<uint16_t> bits;
    for (const std::string& n : nombresEsperados()) {
      auto m = cargar(n);
      const auto dibs = deTipo(*m, F::META_STRETCHDIB);
      for (size_t i = 0; i < dibs.size(); ++i) {
        const Registro& r = dibs[i];
        // Header word 7 is the bit count; the set must end up holding exactly the four depths.
        bits.insert(r.u16(11 + 7));
        // Needs the long record and the file over 1,000,000 bytes together in the same picture.
        grande |= r.tamano > 65535 && m->bytes.size() > 1000000;
        copia |= r.u32(0) == 0x00CC0020;
        if (r.u32(0) == 0x00EE0086) {
          // A record with the first operation of the pair must be followed at once by one with the
          // second, placed right after it in the file, and its own bitmap must be 1-bit.
          QVERIFY2(i + 1 < dibs.size() && dibs[i + 1].u32(0) == 0x008800C6, n.c_str());
          QCOMPARE(dibs[i + 1].offset, r.offset + r.tamano * 2);
          QCOMPARE(r.u16(11 + 7), uint16_t(1));
          pareja = true;
        }
      }
    }
    QVERIFY(grande);
    QVERIFY(copia);
    QVERIFY(pareja);
    QCOMPARE(bits, std::set<uint16_t>({1, 4, 8, 24}));
  }

  void formasLargas() {
    // Pages 106 and 107 keep the long records: five-word modes and eight-word pens.
    for (int p : {1, 6, 105, 106, 107}) {
      auto m = cargar(pagina(p));
      // Example: page 105 expects 4-word mode records and 9-word pens, while pages 106 and 107
      // expect 5 and 8.
      const uint32_t modo = p >= 106 ? 5 : 4, pluma = p >= 106 ? 8 : 9;
      for (const Registro& r : m->registros) {
        const auto f = static_cast<F>(r.funcion);
        if (f == F::META_SETBKMODE || f == F::META_SETTEXTALIGN || f == F::META_SETROP2 ||
            f == F::META_SETSTRETCHBLTMODE)
          QCOMPARE(r.tamano, modo);
        if (f == F::META_CREATEPENINDIRECT) QCOMPARE(r.tamano, pluma);
      }
    }
  }

  void mismaSalidaDosVeces() {
    // The generator run again writes the very same bytes.
    QTemporaryDir dir;
    QProcess pr;
    // Forwarding lets the generator's own output appear in the test log.
    pr.setProcessChannelMode(QProcess::ForwardedChannels);
    pr.start(QString(QUIM_BUILD_DIR) + "/tools/libro/hacer-laminas", {dir.path()});
    // A generous wait: under the sanitizers, on a loaded machine, drawing the book takes minutes.
    QVERIFY(pr.waitForFinished(600000));
    QCOMPARE(pr.exitCode(), 0);
    // Only the 111 expected names are compared; other files the generator might write into the
    // temporary directory go unchecked. The directory is removed when dir goes out of scope.
    for (const std::string& n : nombresEsperados()) {
      QFile a(ruta(n)), b(dir.path() + "/" + QString::fromStdString(n));
      QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
      QVERIFY2(a.readAll() == b.readAll(), n.c_str());
    }
  }
};

QTEST_MAIN(TestLibro)
#include "test_libro.moc"
