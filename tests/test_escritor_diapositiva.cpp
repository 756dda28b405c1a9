// The house-style slide: record order, fonts, text runs, long forms, nested drawings, and the
// files it writes as the loader and an independent reader (libwmf's wmf2svg) see them.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <stdexcept>

#include "cargador.h"
#include "codificacion.h"
#include "diapositiva.h"
#include "ejemplo.h"
#include "fuentes.h"
#include "lectura.h"
#include "objetos.h"
#include "volcado.h"

using namespace quim;

namespace {

using F = Funcion;

// Any read or invariant failure ends the whole test binary through qFatal, not just the current
// test. Every file checked here must therefore both load and pass verificarLamina, which returns
// an error object only when some picture invariant is broken.
std::shared_ptr<const Metarchivo> leer(const std::vector<uint8_t>& b) {
  Lectura l = leerMetarchivo("prueba.wmf", b);
  if (!l) qFatal("%s", l.error->texto().c_str());
  if (auto e = verificarLamina(*l.metarchivo)) qFatal("%s", e->texto().c_str());
  return l.metarchivo;
}

// Compares the record's raw function word with the enumerator, so records of types the enum does
// not name can still be tested.
bool es(const Registro& r, F f) {
  return r.funcion == static_cast<uint16_t>(f);
}

// Builds the house example slide from scratch on each call; determinista relies on two calls
// giving the same bytes.
std::vector<uint8_t> ejemplo() {
  Diapositiva d;
  dibujarEjemplo(d);
  return d.bytes();
}

// Each pixel's colour depends on its position: red is x*7 mod 256, green is y*5 mod 256, blue is
// fixed at 90. For example, pixel (40, 3) gives (24, 15, 90), because 280 mod 256 is 24.
QImage imagenDePrueba(int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) img.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, 90));
  }
  return img;
}

// Opaque black wherever (x + y) is a multiple of 3 and opaque white elsewhere. For example, (0,0)
// and (2,1) are black and (1,0) is white.
QImage mascaraDePrueba(int ancho, int alto) {
  QImage m(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) m.setPixel(x, y, (x + y) % 3 ? 0xFFFFFFFF : 0xFF000000);
  }
  return m;
}

// The functions of the records from index i on, n of them.
std::vector<uint16_t> funciones(const Metarchivo& m, size_t i, size_t n) {
  // The loop also stops at the last record, so near the end the result is shorter than n. A
  // comparison with a full expected list then fails instead of reading past the records.
  std::vector<uint16_t> v;
  for (size_t k = i; k < i + n && k < m.registros.size(); ++k) v.push_back(m.registros[k].funcion);
  return v;
}

// Turns enumerators into raw words so the result compares directly with what funciones returns.
std::vector<uint16_t> lista(std::initializer_list<F> fs) {
  std::vector<uint16_t> v;
  for (F f : fs) v.push_back(static_cast<uint16_t>(f));
  return v;
}

// When no record matches, returns registros.size(). Callers test presence by comparing with that
// size.
size_t indiceDe(const Metarchivo& m, F f, size_t desde = 0) {
  for (size_t i = desde; i < m.registros.size(); ++i) {
    if (es(m.registros[i], f)) return i;
  }
  return m.registros.size();
}

}  // namespace

class TestEscritorDiapositiva : public QObject {
  Q_OBJECT
 private slots:
  // Opening, closing, the seven records round every run, stretch-mode brackets, pens.
  void ordenDeLaCasa() {
    // The six opening records are all MFCOMMENT escapes, with byte counts 24, 8, 35, 10, 8 and 20.
    // Every one except the fourth and the sixth has 0xFFFFFFFF in its first two data words.
    auto m = leer(ejemplo());
    const auto& r = m->registros;
    const uint16_t cuentas[] = {24, 8, 35, 10, 8, 20};
    for (size_t i = 0; i < 6; ++i) {
      QVERIFY(es(r[i], F::META_ESCAPE));
      QCOMPARE(r[i].u16(0), MFCOMMENT);
      QCOMPARE(r[i].u16(1), cuentas[i]);
      QCOMPARE(r[i].u32(2) == 0xFFFFFFFF, i != 3 && i != 5);
    }
    QCOMPARE(funciones(*m, 6, 3),
             lista({F::META_SETWINDOWORG, F::META_SETWINDOWEXT, F::META_SETROP2}));
    QCOMPARE(r[8].u16(0), uint16_t(R2_COPYPEN));
    const size_t n = r.size();
    // The file closes with two comments, of 20 and 8 bytes, and then META_EOF.
    QCOMPARE(funciones(*m, n - 3, 3), lista({F::META_ESCAPE, F::META_ESCAPE, F::META_EOF}));
    QCOMPARE(r[n - 3].u16(1), uint16_t(20));
    QCOMPARE(r[n - 2].u16(1), uint16_t(8));

    int runs = 0, brackets = 0;
    for (size_t i = 0; i < n; ++i) {
      if (es(r[i], F::META_EXTTEXTOUT)) {
        ++runs;
        // Every text run is framed by seven records: colour, MOVETO, baseline alignment and
        // transparent background before it, then update-CP alignment and opaque background after.
        // Reading from i - 4 is safe because the first nine records are fixed and none is a text
        // run.
        QCOMPARE(
            funciones(*m, i - 4, 7),
            lista({F::META_SETTEXTCOLOR, F::META_MOVETO, F::META_SETTEXTALIGN, F::META_SETBKMODE,
                   F::META_EXTTEXTOUT, F::META_SETTEXTALIGN, F::META_SETBKMODE}));
        QCOMPARE(r[i - 2].u16(0), uint16_t(TA_BASELINE));
        QCOMPARE(r[i - 1].u16(0), uint16_t(TRANSPARENT));
        QCOMPARE(r[i + 1].u16(0), uint16_t(TA_UPDATECP));
        QCOMPARE(r[i + 2].u16(0), uint16_t(OPAQUE));
        QCOMPARE(r[i - 4].u32(0) >> 24, 2u);  // house text colours are palette-relative
        const uint32_t len = r[i].u16(2);
        QCOMPARE(r[i].u16(3), uint16_t(0));
        QVERIFY(len >= 1 && len <= 64);
        // The words are 3 of header, 4 for y, x, count and options, the string padded to whole
        // words, and one advance per character. For len 5 that is 7 + 3 + 5 = 15.
        QCOMPARE(r[i].tamano, 7 + (len + 1) / 2 + len);
      }
      // A halftone stretch bracket opens right after an escape and holds one or two STRETCHDIB
      // records. It closes with BLACKONWHITE and another escape. The scan ahead relies on a record
      // of another type following, and META_EOF always does.
      if (es(r[i], F::META_SETSTRETCHBLTMODE) && r[i].u16(0) == HALFTONE) {
        ++brackets;
        QVERIFY(es(r[i - 1], F::META_ESCAPE));
        size_t j = i + 1;
        while (es(r[j], F::META_STRETCHDIB)) ++j;
        QVERIFY(j > i + 1 && j <= i + 3);
        QVERIFY(es(r[j], F::META_SETSTRETCHBLTMODE));
        QCOMPARE(r[j].u16(0), uint16_t(BLACKONWHITE));
        QVERIFY(es(r[j + 1], F::META_ESCAPE));
      }
      // Pens in the short form are 9 words long, and their sixth parameter word is 34.
      if (es(r[i], F::META_CREATEPENINDIRECT)) {
        QCOMPARE(r[i].tamano, 9u);
        QCOMPARE(r[i].u16(5), uint16_t(34));
      }
    }
    QCOMPARE(runs, 11);  // 3 title copies, 6 explanation runs (one line in two), a label, the mark
    QCOMPARE(brackets, 2);
  }

  // Empty-name font first, "System" last; each font selected once, right after its creation,
  // and the one it replaces deleted; never more than two fonts alive.
  void fuentes() {
    // Collects the index of every font creation so the first, the last and the ones between can be
    // checked.
    auto m = leer(ejemplo());
    const auto& r = m->registros;
    std::vector<size_t> creadas;
    for (size_t i = 0; i < r.size(); ++i) {
      if (es(r[i], F::META_CREATEFONTINDIRECT)) creadas.push_back(i);
    }
    QVERIFY(creadas.size() >= 3);
    // The first font is 13 words long, has an empty face name and has CharSet 1.
    const Fuente primera = leerFuente(r[creadas.front()]);
    QCOMPARE(r[creadas.front()].tamano, 13u);
    QVERIFY(primera.Facename.empty());
    QCOMPARE(primera.CharSet, uint8_t(1));
    // The last font is 16 words long, is named System and appears after the first text run.
    const Fuente ultima = leerFuente(r[creadas.back()]);
    QCOMPARE(ultima.Facename, std::string("System"));
    QCOMPARE(r[creadas.back()].tamano, 16u);
    QCOMPARE(ultima.Height, int16_t(20));
    QCOMPARE(ultima.Width, int16_t(9));
    QCOMPARE(ultima.Weight, int16_t(700));
    QCOMPARE(ultima.PitchAndFamily, uint8_t(0x22));
    QVERIFY(creadas.back() > indiceDe(*m, F::META_EXTTEXTOUT));
    // The first font has no predecessor, so only later creations are checked. Each is followed by
    // its selection and then the deletion of the font it replaces.
    for (size_t k = 1; k < creadas.size(); ++k) {
      const size_t i = creadas[k];
      QCOMPARE(funciones(*m, i, 3),
               lista({F::META_CREATEFONTINDIRECT, F::META_SELECTOBJECT, F::META_DELETEOBJECT}));
    }
    // Face fields of the house lengths.
    const struct {
      Letra letra;
      uint32_t palabras;
    } casos[] = {{letras::explicacion, 21}, {letras::etiqueta, 16}, {letras::simbolo, 16}};
    for (const auto& c : casos) {
      // The record's words are 3 of header plus half the parameter bytes. For example, 21 words
      // means the explanation face needs 36 bytes of parameters.
      QCOMPARE(uint32_t(3 + parametrosFuente(fuenteDe(c.letra)).size() / 2), c.palabras);
    }
    QCOMPARE(fuenteDe(letras::simbolo).CharSet, uint8_t(SYMBOL_CHARSET));
    QCOMPARE(fuenteDe(letras::titulo).Height, int16_t(-288));
    QCOMPARE(fuenteDe(letras::etiquetaGrande).Height, int16_t(-160));
  }

  // A long line goes on in runs of at most 64 that start where the previous run's advances
  // end, split after a space where there is one; the advances are the player's own, rounded.
  void runsDeSesentaYCuatro_data() {
    // The expected run lengths always add up to the line's length. For example, 150 characters
    // with no spaces become 64 + 64 + 22. In the last row, 67 characters become 63 + 4, and the
    // second run begins with a letter.
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QList<int>>("largos");
    QTest::newRow("sin espacios") << QString(150, 'i') << QList<int>{64, 64, 22};
    QTest::newRow("palabras")
        << QString(
               "Publicado en 1958, el dibujo recorri\u00f3 el mundo en revistas, libros y "
               "sellos de correos de muchos pa\u00edses.")
        << QList<int>{60, 44};
    QTest::newRow("espacio en el 65") << QString(64, 'i') + " ii" << QList<int>{63, 4};
  }
  void runsDeSesentaYCuatro() {
    QFETCH(QString, linea);
    QFETCH(QList<int>, largos);
    const Letra letra = letras::etiquetaPequena;
    const QByteArray utf8 = linea.toUtf8();
    const std::vector<uint8_t> bytes = aCp1252(utf8.toStdString());
    Diapositiva d;
    const int16_t fin = d.texto({300, 1000}, utf8.toStdString(), letra, colores::negro);
    auto m = leer(d.bytes());
    std::vector<Registro> runs;
    for (const Registro& r : m->registros) {
      if (es(r, F::META_EXTTEXTOUT)) runs.push_back(r);
    }
    QCOMPARE(runs.size(), size_t(largos.size()));
    // x follows the pen from 300. Each run's own x must equal the sum of every advance before it,
    // across runs.
    long x = 300;
    size_t k = 0;
    for (size_t n = 0; n < runs.size(); ++n) {
      const Registro& r = runs[n];
      const size_t largo = r.u16(2);
      QCOMPARE(int(largo), largos[int(n)]);
      QCOMPARE(r.s16(0), int16_t(1000));
      QCOMPARE(long(r.s16(1)), x);
      // Later runs never begin with a space.
      if (n > 0) QVERIFY(r.params[8] != ' ');
      // Advances start after y, x, count and options (4 words) and the padded string. For example,
      // a run of 22 bytes puts them at word 4 + 11 = 15. The string itself starts at byte 8.
      const size_t desde = 4 + (largo + 1) / 2;
      for (size_t i = 0; i < largo; ++i, ++k) {
        QCOMPARE(r.params[8 + i], bytes[k]);
        QCOMPARE(long(r.s16(desde + i)), std::lround(avanceLogico(fuenteDe(letra), bytes[k])));
        x += r.s16(desde + i);
      }
    }
    // Every encoded byte of the line must land in exactly one run, in order.
    QCOMPARE(k, bytes.size());
    QCOMPARE(long(fin), x);
    QCOMPARE(d.ancho(utf8.toStdString(), letra), int16_t(x - 300));
  }

  // The expected bytes are split into adjacent literals where needed. A C++ hex escape takes every
  // hex digit after it, so "\x93" "a" keeps the a a separate character.
  void codificacion_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("simbolo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("comillas y raya") << QString("“a” – b") << false
                                     << QByteArray(
                                            "\x93"
                                            "a\x94 \x96 b");
    QTest::newRow("letras") << QString("º¿áéíóúñäöü") << false
                            << QByteArray("\xBA\xBF\xE1\xE9\xED\xF3\xFA\xF1\xE4\xF6\xFC");
    QTest::newRow("continúa") << QString("continúa") << false
                              << QByteArray(
                                     "contin\xFA"
                                     "a");
    // In the symbol encoding, Greek letters become Latin bytes (α to a, β to b), while digits and
    // signs stay as they are.
    QTest::newRow("alfa") << QString("α") << true << QByteArray("a");
    QTest::newRow("símbolos") << QString("α+β=2") << true << QByteArray("a+b=2");
  }
  void codificacion() {
    QFETCH(QString, texto);
    QFETCH(bool, simbolo);
    QFETCH(QByteArray, bytes);
    const QByteArray utf8 = texto.toUtf8();
    const std::string_view t(utf8.constData(), size_t(utf8.size()));
    const std::vector<uint8_t> v = simbolo ? aSimbolo(t) : aCp1252(t);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size())), bytes);
  }

  void codificacionRechaza() {
    // The Windows-1252 encoder throws for an arrow, a newline, a Greek letter and a lone non-ASCII
    // byte.
    for (const char* t : {"→", "a\nb", "α", "\xC3"}) {
      QVERIFY_THROWS_EXCEPTION(std::invalid_argument, aCp1252(t));
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, aSimbolo("a"));  // Latin a is alpha's byte
  }

  // The frames and boxes: 2.5 times the extent, or the box the caller passes.
  void marcos() {
    // Without a box, the bounding box is 2.5 times the extent. For example, 5768 × 4328 gives
    // 14420 × 10820, and 5158 × 3764 gives 12895 × 9410. When cajaAncho and cajaAlto are given,
    // they are used as they stand.
    const struct {
      Marco marco;
      int16_t ancho, alto;
    } casos[] = {
        {{}, 14420, 10820},
        {{.origen = {192, 172}, .extension = {5158, 3764}, .rectanguloNulo = false}, 12895, 9410},
        {{.origen = {192, 172},
          .extension = {5219, 4023},
          .cajaAncho = 13047,
          .cajaAlto = 10057,
          .rectanguloNulo = false},
         13047,
         10057},
        {{.origen = {2880, 2100}, .extension = {2160, 1492}, .rectanguloNulo = false}, 5400, 3730},
    };
    for (const auto& c : casos) {
      Diapositiva d(c.marco);
      auto m = leer(d.bytes());
      QCOMPARE(m->colocable->Right, c.ancho);
      QCOMPARE(m->colocable->Bottom, c.alto);
      // Record 6 is the window origin and record 7 the extent. Both store y before x, so x is read
      // from s16(1).
      QCOMPARE(m->registros[6].s16(1), c.marco.origen.x);
      QCOMPARE(m->registros[6].s16(0), c.marco.origen.y);
      QCOMPARE(m->registros[7].s16(1), c.marco.extension.x);
      // A rectangle record is written only when rectanguloNulo is set.
      const bool hayRectangulo = indiceDe(*m, F::META_RECTANGLE) < m->registros.size();
      QCOMPARE(hayRectangulo, c.marco.rectanguloNulo);
      // No text, no fonts: the bird has none.
      QCOMPARE(indiceDe(*m, F::META_CREATEFONTINDIRECT), m->registros.size());
    }
    auto m = leer(Diapositiva().bytes());
    // The four values are compared in the order the record stores them, which puts the far corner
    // before the near one.
    const Registro& rect = m->registros[indiceDe(*m, F::META_RECTANGLE)];
    QCOMPARE(std::vector<int16_t>({rect.s16(0), rect.s16(1), rect.s16(2), rect.s16(3)}),
             std::vector<int16_t>({4321, 5761, 0, 0}));
  }

  // Pages 106 and 107: five-word mode records with a trailing 0, eight-word pens, 32-byte faces.
  void formaLarga() {
    // The long form makes every mode record 5 words, with a 0 after the value. It also makes pens
    // 8 words and fonts 28 words, against 9 and 13 to 16 in the short form.
    Marco marco;
    marco.formaLarga = true;
    Diapositiva d(marco);
    d.titulo("El efecto Droste");
    d.pluma({PS_SOLID, 6, colores::negro});
    d.mapaDeBits(imagenDePrueba(20, 10), {100, 100, 200, 100});
    auto m = leer(d.bytes());
    int modos = 0;
    for (const Registro& r : m->registros) {
      if (es(r, F::META_SETBKMODE) || es(r, F::META_SETTEXTALIGN) || es(r, F::META_SETROP2) ||
          es(r, F::META_SETSTRETCHBLTMODE)) {
        ++modos;
        QCOMPARE(r.tamano, 5u);
        QCOMPARE(r.u16(1), uint16_t(0));
      }
      if (es(r, F::META_CREATEPENINDIRECT)) QCOMPARE(r.tamano, 8u);
      if (es(r, F::META_CREATEFONTINDIRECT)) QCOMPARE(r.tamano, 28u);
    }
    // Requiring more than ten mode records keeps the size checks above from passing on nothing.
    QVERIFY(modos > 10);
  }

  // Page 14's nested bitmap, record by record; the objects made inside outlive both restores.
  void anidadoDeImagen() {
    Diapositiva d;
    d.imagenAnidada(imagenDePrueba(195, 235));
    d.pincel({BS_SOLID, colores::rojo});
    d.rectangulo({10, 10, 100, 100});
    auto m = leer(d.bytes());
    // The expected sequence starts at the first saved state, which the nested bitmap opens.
    const size_t i = indiceDe(*m, F::META_SAVEDC);
    QCOMPARE(funciones(*m, i, 30),
             lista({F::META_SAVEDC, F::META_SETTEXTALIGN, F::META_SETTEXTJUSTIFICATION,
                    F::META_SETTEXTCOLOR, F::META_SETBKCOLOR, F::META_CREATEBRUSHINDIRECT,
                    F::META_SELECTOBJECT, F::META_CREATEPENINDIRECT, F::META_SELECTOBJECT,
                    F::META_SETMAPMODE, F::META_SCALEVIEWPORTEXT, F::META_SETWINDOWORG,
                    F::META_SETWINDOWEXT, F::META_SETMAPMODE, F::META_SETMAPMODE,
                    F::META_SETWINDOWEXT, F::META_SAVEDC, F::META_SETWINDOWEXT,
                    F::META_SETWINDOWORG, F::META_DIBSTRETCHBLT, F::META_RESTOREDC,
                    F::META_SETWINDOWEXT, F::META_CREATEBRUSHINDIRECT, F::META_SELECTOBJECT,
                    F::META_CREATEPENINDIRECT, F::META_SELECTOBJECT, F::META_RESTOREDC,
                    // The slide's red brush, made after, and its drawing.
                    F::META_CREATEBRUSHINDIRECT, F::META_SELECTOBJECT, F::META_DELETEOBJECT}));
    const auto& r = m->registros;
    QCOMPARE(r[i + 3].u32(0), 0u);           // black, reserved byte 0
    QCOMPARE(r[i + 4].u32(0), 0x00FFFFFFu);  // white
    // Record i + 10 is SCALEVIEWPORTEXT. Its four values are read from the last word back to the
    // first.
    QCOMPARE(r[i + 10].s16(3), int16_t(2141));
    QCOMPARE(r[i + 10].s16(2), int16_t(5768));
    QCOMPARE(r[i + 10].s16(1), int16_t(2592));
    QCOMPARE(r[i + 10].s16(0), int16_t(4328));
    const Registro& blt = r[i + 19];
    // The words are 3 of header, 10 of parameters before the bitmap, 20 for the 40-byte bitmap
    // header, and the pixels. Rows of 195 × 3 = 585 bytes pad to 588, and 588 × 235 = 138180
    // bytes.
    QCOMPARE(blt.tamano, 3u + 10 + 20 + 138180 / 2);  // 69,123 words
    QCOMPARE(blt.u32(0), uint32_t(SRCCOPY));
    // BitCount is the eighth word of the bitmap header, and ImageSize sits at its tenth and
    // eleventh words.
    QCOMPARE(blt.u16(10 + 7), uint16_t(24));  // BitCount
    QCOMPARE(blt.u32(10 + 10), 0u);           // ImageSize 0
    // The inner restore pops just the most recent saved state.
    QCOMPARE(r[i + 20].s16(0), int16_t(-1));
  }

  // Page 38's nested picture: its own opening, window and masked pair inside the saved state.
  void anidadoDeMascara() {
    Diapositiva d;
    d.pluma({PS_SOLID, 18, colores::rojoAnaranjado});
    d.pincel({BS_SOLID, colores::verdeOscuro});
    d.mascaraAnidada(mascaraDePrueba(58, 63), imagenDePrueba(58, 63));
    d.poligono({{0, 0}, {50, 0}, {0, 50}});
    auto m = leer(d.bytes());
    const size_t i = indiceDe(*m, F::META_SAVEDC);
    const auto& r = m->registros;
    // The slide has no null brush or pen alive here, so the state makes them.
    QCOMPARE(funciones(*m, i, 13),
             lista({F::META_SAVEDC, F::META_SETTEXTALIGN, F::META_SETTEXTJUSTIFICATION,
                    F::META_SETTEXTCOLOR, F::META_SETBKCOLOR, F::META_CREATEBRUSHINDIRECT,
                    F::META_SELECTOBJECT, F::META_CREATEPENINDIRECT, F::META_SELECTOBJECT,
                    F::META_SETMAPMODE, F::META_SCALEVIEWPORTEXT, F::META_SETWINDOWORG,
                    F::META_SETWINDOWEXT}));
    // Six escapes, at i + 13 to i + 18, sit between the window set-up and the masked pair.
    for (size_t k = i + 13; k < i + 19; ++k) QVERIFY(es(r[k], F::META_ESCAPE));
    QCOMPARE(
        funciones(*m, i + 19, 17),
        lista({F::META_SETWINDOWEXT, F::META_SETROP2, F::META_ESCAPE, F::META_SETSTRETCHBLTMODE,
               F::META_SETWINDOWORG, F::META_STRETCHDIB, F::META_STRETCHDIB,
               F::META_SETSTRETCHBLTMODE, F::META_ESCAPE, F::META_CREATEPENINDIRECT,
               F::META_SELECTOBJECT, F::META_CREATEBRUSHINDIRECT, F::META_SELECTOBJECT,
               F::META_ESCAPE, F::META_ESCAPE, F::META_SELECTOBJECT, F::META_SELECTOBJECT}));
    // The polygon drawn after the nested picture comes right after its restore.
    QCOMPARE(funciones(*m, i + 36, 2), lista({F::META_RESTOREDC, F::META_POLYGON}));
    // The slide's own pen (slot 2) and brush (slot 0) are selected again before the restore.
    QCOMPARE(r[i + 34].u16(0), uint16_t(2));
    QCOMPARE(r[i + 35].u16(0), uint16_t(0));
    QCOMPARE(r[i + 24].s16(10), int16_t(2736));  // xDst
    QCOMPARE(r[i + 24].s16(9), int16_t(1296));   // yDst
    // The first stretched bitmap combines with SRCPAINT (OR) and the second with SRCAND (AND),
    // both at the same destination.
    QCOMPARE(r[i + 24].u32(0), uint32_t(SRCPAINT));
    QCOMPARE(r[i + 25].u32(0), uint32_t(SRCAND));
  }

  // Many objects made and deleted: slots and NumberOfObjects as the player will find them.
  void muchosObjetos() {
    Diapositiva d;
    // Each round makes a pen and a brush that replace the previous ones, and draws an ellipse.
    // Every fiftieth round also writes text, which brings in a font.
    for (int i = 0; i < 300; ++i) {
      d.pluma({PS_SOLID, 6, {uint8_t(i), 0, 0}});
      d.pincel({BS_SOLID, {0, uint8_t(i % 7), 0}});
      d.elipse({int16_t(i), 10, 100, 100});
      if (i % 50 == 0)
        d.texto({100, int16_t(100 + i)}, "x", i % 100 ? letras::etiqueta : letras::explicacion,
                colores::negro);
    }
    auto m = leer(d.bytes());
    // Replay the table independently: the peak of live objects, and every create into the
    // lowest free slot.
    std::vector<bool> vivo;
    // pico is the highest count of live objects at any point, and mayor is the longest record in
    // words.
    size_t pico = 0, vivos = 0;
    uint32_t mayor = 0;
    for (const Registro& r : m->registros) {
      mayor = std::max(mayor, r.tamano);
      if (creaObjeto(r.funcion)) {
        // A creation takes the lowest free slot, or a new slot at the end when none is free.
        size_t k = 0;
        while (k < vivo.size() && vivo[k]) ++k;
        if (k == vivo.size()) vivo.push_back(false);
        vivo[k] = true;
        pico = std::max(pico, ++vivos);
      } else if (es(r, F::META_DELETEOBJECT)) {
        // The slot number is used unchecked. leer has already verified that every deletion names a
        // live object.
        vivo[r.u16(0)] = false;
        --vivos;
      }
    }
    // The header must report the peak of live objects and the longest record exactly as this
    // replay finds them.
    QCOMPARE(size_t(m->cabecera.NumberOfObjects), pico);
    QCOMPARE(m->cabecera.MaxRecord, mayor);
    QCOMPARE(pico, size_t(4));  // a font, a pen, a brush and the one replacing it
  }

  // The dump names every record in file order with its decoded parameters.
  void volcado() {
    auto m = leer(ejemplo());
    const QStringList lineas = QString::fromStdString(volcar(*m)).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lineas.size(), qsizetype(m->registros.size() + 4));
    QVERIFY(lineas[0].contains("BoundingBox (0, 0)-(14420, 10820) Inch 1440"));
    QVERIFY(lineas[2].contains("META_ESCAPE") && lineas[2].contains("24 bytes"));
    QVERIFY(lineas[8].contains("META_SETWINDOWORG") && lineas[8].contains("(0, 0)"));
    QVERIFY(lineas[9].contains("META_SETWINDOWEXT") && lineas[9].contains("(5768, 4328)"));
    // The raster mode value of record 8 is printed as the number 13.
    QVERIFY(lineas[10].contains("META_SETROP2") && lineas[10].endsWith(" 13"));
    QVERIFY(lineas.filter("\"continúa\"").size() == 1);
    QVERIFY(lineas.filter("(250, 480) n 18 opts 0 \"Figuras imposibles\"").size() == 1);
    QVERIFY(lineas.last().contains("cumple todas las invariantes"));
  }

  // Two builds of the example slide must give the same bytes.
  void determinista() { QCOMPARE(ejemplo(), ejemplo()); }

  void rechazos() {
    Diapositiva d;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, d.pluma({PS_DASH, 1, colores::negro}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, d.pincel({BS_HATCHED, colores::negro}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             d.mascara(imagenDePrueba(4, 4), imagenDePrueba(4, 4), {0, 0, 9, 9}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, d.poligono({{1, 1}}));
    // A line that leaves the frame is refused, not clipped.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, d.texto({5000, 100}, "una línea demasiado larga",
                                                       letras::titulo, colores::negro));
    // Once the slide is finished, continua throws.
    d.terminar();
    QVERIFY_THROWS_EXCEPTION(std::logic_error, d.continua());
    QVERIFY(!verificarLamina(*leer(d.bytes())));
  }

  // An independent reader takes every kind of file the writer makes.
  void wmf2svg() {
    const QString programa = QStandardPaths::findExecutable("wmf2svg");
    // The test is skipped when the wmf2svg converter is not on the path.
    if (programa.isEmpty()) QSKIP("wmf2svg (libwmf-bin) is not installed");
    QTemporaryDir dir;
    std::vector<std::pair<QString, std::vector<uint8_t>>> archivos;
    archivos.emplace_back("ejemplo", ejemplo());
    {
      Marco marco;
      marco.formaLarga = true;
      Diapositiva d(marco);
      d.titulo("Imagen contenida en sí misma");
      d.pluma({PS_SOLID, 6, colores::negro});
      d.polilinea({{100, 100}, {900, 900}});
      archivos.emplace_back("larga", d.bytes());
    }
    {
      Diapositiva d;
      d.imagenAnidada(imagenDePrueba(195, 235));
      d.mascaraAnidada(mascaraDePrueba(58, 63), imagenDePrueba(58, 63));
      archivos.emplace_back("anidados", d.bytes());
    }
    {
      Diapositiva d({.origen = {2880, 2100}, .extension = {2160, 1492}, .rectanguloNulo = false});
      // A transparent image with a single dark row, at y 15 from x 5 to 34, serves as the mask.
      QImage ave(40, 30, QImage::Format_ARGB32);
      ave.fill(Qt::transparent);
      for (int x = 5; x < 35; ++x) ave.setPixel(x, 15, qRgb(20, 20, 20));
      d.mascara(ave, {2880, 2100, 2160, 1492}, 4);
      archivos.emplace_back("ave", d.bytes());
    }
    // Each file is written out and converted. It passes only on a normal exit with code 0 and an
    // SVG larger than 200 bytes.
    for (const auto& [nombre, bytes] : archivos) {
      const QString wmf = dir.filePath(nombre + ".wmf"), svg = dir.filePath(nombre + ".svg");
      QFile f(wmf);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
      f.close();
      QProcess p;
      p.start(programa, {"-o", svg, wmf});
      QVERIFY(p.waitForFinished(60000));
      QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
               qPrintable(nombre + ": " + p.readAllStandardError()));
      QVERIFY2(QFileInfo(svg).size() > 200, qPrintable(nombre));
    }
  }
};

QTEST_MAIN(TestEscritorDiapositiva)
#include "test_escritor_diapositiva.moc"
