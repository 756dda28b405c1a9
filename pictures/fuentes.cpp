#include "fuentes.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "constantes.h"
#include "lectura.h"

namespace quim {

namespace {

// Code page 1252 differs from Latin-1 only in 0x80 to 0x9F; its five holes decode to U+FFFD.
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The Symbol encoding puts the Greek alphabet on the Latin letters...
constexpr char16_t kSimboloMayusculas[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
                                             0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D,
                                             0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
                                             0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
constexpr char16_t kSimboloMinusculas[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
                                             0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
                                             0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                             0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

// ...replaces a few ASCII signs with mathematical ones...
struct Cambio {
  uint8_t byte;
  char16_t unicode;
};
constexpr Cambio kSimboloAscii[] = {{0x22, 0x2200}, {0x24, 0x2203}, {0x27, 0x220B}, {0x2A, 0x2217},
                                    {0x2D, 0x2212}, {0x40, 0x2245}, {0x5C, 0x2234}, {0x5E, 0x22A5},
                                    {0x60, 0x203E}, {0x7E, 0x223C}};

// ...and fills its upper half with symbols, arrows and pieces of large brackets.
constexpr char16_t kSimboloAlto[96] = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,  // A0
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,  // A8
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,  // B0
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,  // B8
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,  // C0
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,  // C8
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,  // D0
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,  // D8
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,  // E0
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,  // E8
    0xFFFD, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,  // F0
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0xFFFD,  // F8
};

QChar simbolo(uint8_t b) {
  if (b >= 'A' && b <= 'Z') return QChar(kSimboloMayusculas[b - 'A']);
  if (b >= 'a' && b <= 'z') return QChar(kSimboloMinusculas[b - 'a']);
  if (b >= 0xA0) return QChar(kSimboloAlto[b - 0xA0]);
  for (const Cambio& c : kSimboloAscii) {
    if (c.byte == b) return QChar(c.unicode);
  }
  return b >= 0x80 ? QChar(0xFFFD) : QChar(b);
}

QString nombreDe(const Fuente& f) {
  QString s;
  for (char c : f.Facename) s.append(caracter(Fuente{}, static_cast<uint8_t>(c)));
  return s;
}

// Realised fonts hold font engines, which must go before the application's font database does.
// Each cache is emptied when it grows past its bound: a picture of thousands of distinct fonts
// cannot fill memory, and what a cache holds depends only on its key, so emptying it changes no
// drawing.
struct Caches {
  QSet<QString> familias;  // the system's families, in lower case, without their foundries
  QHash<QString, QString> caras;
  QHash<QString, double> celdas;  // em per unit of cell height, by face
  QHash<QString, QFont> fuentes;
  QHash<QString, QRawFont> crudas;
};
constexpr qsizetype kMaximoEnCache = 512;

Caches*& cachesActuales() {
  static Caches* c = nullptr;
  return c;
}

void borrarCaches() {
  delete cachesActuales();
  cachesActuales() = nullptr;
}

Caches& caches() {
  Caches*& c = cachesActuales();
  if (!c) {
    c = new Caches;
    for (const QString& f : QFontDatabase::families()) {
      // "Nimbus Sans [urw]": the family without its foundry.
      const qsizetype corchete = f.indexOf(u" [");
      c->familias.insert((corchete < 0 ? f : f.left(corchete)).toLower());
    }
    if (QCoreApplication::instance()) qAddPostRoutine(borrarCaches);
  }
  return *c;
}

template <class V>
void guardarAcotado(QHash<QString, V>& cache, const QString& clave, const V& valor) {
  if (cache.size() >= kMaximoEnCache) cache.clear();
  cache.insert(clave, valor);
}

// Whether the system has a family of this name. The list is read once: asking the font
// database about every name a picture holds would cost a configuration lookup per name.
bool hayFamilia(const QString& nombre) {
  return caches().familias.contains(nombre.toLower());
}

bool tieneAlfa(const QString& familia) {
  QFont q(familia);
  q.setStyleStrategy(QFont::NoFontMerging);
  const QRawFont r = QRawFont::fromFont(q);
  return r.familyName() == familia && r.supportsCharacter(QChar(0x03B1));
}

// The first of the families that this system has, or the first of all if it has none: Qt then
// still finds some face, so text is never lost.
QString primeraQueHaya(std::initializer_list<const char*> familias) {
  for (const char* f : familias) {
    if (hayFamilia(QString::fromLatin1(f))) return QString::fromLatin1(f);
  }
  return QString::fromLatin1(*familias.begin());
}

QString elegirCara(const QString& nombre, uint8_t familia) {
  const bool esSimbolo = nombre.compare(u"Symbol", Qt::CaseInsensitive) == 0;
  // "System" and the empty name draw in the face that the platform draws text in by default.
  if (nombre.isEmpty() || nombre.compare(u"System", Qt::CaseInsensitive) == 0) {
    const QString comun = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (!comun.isEmpty() && hayFamilia(comun)) return comun;
    return primeraQueHaya({"DejaVu Sans", "Liberation Sans"});
  }
  // The system's own face of that name; a Symbol face must also hold the Greek of its encoding,
  // which a face in the Symbol font's private encoding would not.
  if (hayFamilia(nombre) && (!esSimbolo || tieneAlfa(nombre))) return nombre;
  if (esSimbolo) {
    for (const char* c : {"Liberation Serif", "DejaVu Serif", "DejaVu Sans"}) {
      if (tieneAlfa(QString::fromLatin1(c))) return QString::fromLatin1(c);
    }
    return QString::fromLatin1("DejaVu Sans");
  }
  if (nombre.compare(u"Arial", Qt::CaseInsensitive) == 0 || familia == FF_SWISS) {
    return primeraQueHaya({"Liberation Sans", "DejaVu Sans"});
  }
  if (familia == FF_MODERN) return primeraQueHaya({"Liberation Mono", "DejaVu Sans Mono"});
  // "Times New Roman", FF_ROMAN, and every name that says nothing of its kind.
  return primeraQueHaya({"Liberation Serif", "DejaVu Serif"});
}

// Em height in units of the request: a negative Height is the em itself, a positive one the cell
// (ascent plus descent) of the face, 0 a plain default.
double emDe(const Fuente& f) {
  if (f.Height < 0) return -double(f.Height);
  if (f.Height == 0) return 128.0;  // the book's body text size
  const QString cara = caraDelSistema(f);
  QHash<QString, double>& celdas = caches().celdas;
  auto it = celdas.constFind(cara);
  if (it == celdas.cend()) {
    QFont muestra(cara);
    muestra.setStyleStrategy(QFont::NoFontMerging);
    QRawFont r = QRawFont::fromFont(muestra);
    r.setPixelSize(1000);
    const double celda = r.ascent() + r.descent();
    guardarAcotado(celdas, cara, celda > 0 ? 1000.0 / celda : 1.0);
    it = celdas.constFind(cara);
  }
  return f.Height * *it;
}

QFont construir(const Fuente& f, int px) {
  QFont q(caraDelSistema(f));
  q.setPixelSize(px);
  q.setWeight(f.Weight <= 0 ? QFont::Normal : QFont::Weight(std::clamp<int>(f.Weight, 1, 1000)));
  q.setItalic(f.Italic != 0);
  q.setKerning(false);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
  return q;
}

// Glyphs bigger than this are of no use in a box on screen and slow to draw.
constexpr double kMaximoPx = 2048;

}  // namespace

QChar caracter(const Fuente& f, uint8_t b) {
  if (f.CharSet == SYMBOL_CHARSET) return simbolo(b);
  if (b >= 0x80 && b < 0xA0) return QChar(kCp1252Alto[b - 0x80]);
  return QChar(b);
}

Fuente leerFuente(const Registro& r) {
  Fuente f;
  f.Height = r.s16(0);
  f.Width = r.s16(1);
  f.Escapement = r.s16(2);
  f.Orientation = r.s16(3);
  f.Weight = r.s16(4);
  const uint16_t w5 = r.u16(5), w6 = r.u16(6), w7 = r.u16(7), w8 = r.u16(8);
  f.Italic = w5 & 0xFF;
  f.Underline = w5 >> 8;
  f.StrikeOut = w6 & 0xFF;
  f.CharSet = w6 >> 8;
  f.OutPrecision = w7 & 0xFF;
  f.ClipPrecision = w7 >> 8;
  f.Quality = w8 & 0xFF;
  f.PitchAndFamily = w8 >> 8;
  // Facename: from byte 18 up to the first zero or the record's end; what follows the zero is
  // leftover and means nothing.
  for (size_t i = 18; i < r.params.size() && r.params[i] != 0; ++i) {
    f.Facename.push_back(static_cast<char>(r.params[i]));
  }
  return f;
}

QString caraDelSistema(const Fuente& f) {
  const QString nombre = nombreDe(f);
  const uint8_t familia = f.PitchAndFamily & 0xF0;
  const QString clave = nombre + QChar(u'\x1F') + QString::number(familia);
  QHash<QString, QString>& caras = caches().caras;
  if (auto it = caras.constFind(clave); it != caras.cend()) return *it;
  const QString cara = elegirCara(nombre, familia);
  guardarAcotado(caras, clave, cara);
  return cara;
}

QFont fuenteQt(const Fuente& f, double factorY, double factorX) {
  const double px = std::clamp(emDe(f) * std::abs(factorY), 1.0, kMaximoPx);
  const int entero = std::max(1, static_cast<int>(std::lround(px)));
  const double fx = std::abs(factorX != 0 ? factorX : factorY);
  const QString clave = caraDelSistema(f) + QChar(u'\x1F') + QString::number(entero) +
                        QChar(u'\x1F') + QString::number(f.Weight) + QChar(u'\x1F') +
                        QString::number(f.Italic != 0) + QChar(u'\x1F') +
                        QString::number(f.Width > 0 ? f.Width * fx : 0.0, 'g', 6);
  QHash<QString, QFont>& fuentes = caches().fuentes;
  if (auto it = fuentes.constFind(clave); it != fuentes.cend()) return *it;
  QFont q = construir(f, entero);
  if (f.Width > 0) {
    // Narrower or wider glyphs: the face's average width stretched to the one asked for.
    const double media = QFontMetricsF(q).averageCharWidth();
    if (media > 0) q.setStretch(std::clamp(int(std::lround(100 * f.Width * fx / media)), 1, 4000));
  }
  guardarAcotado(fuentes, clave, q);
  return q;
}

QRawFont fuenteCruda(const QFont& q) {
  const QString clave = q.key();
  QHash<QString, QRawFont>& crudas = caches().crudas;
  if (auto it = crudas.constFind(clave); it != crudas.cend()) return *it;
  QRawFont r = QRawFont::fromFont(q);
  guardarAcotado(crudas, clave, r);
  return r;
}

QString decodificar(const Fuente& f, std::span<const uint8_t> bytes) {
  QString s;
  s.reserve(qsizetype(bytes.size()));
  for (uint8_t b : bytes) s.append(caracter(f, b));
  return s;
}

double avanceLogico(const Fuente& f, uint8_t byte) {
  // The face at its em in logical units: its design advances are then in logical units.
  const double em = std::min(emDe(f), kMaximoPx);
  const QFont q = fuenteQt(f, 1.0);
  const QString clave = q.key() + QChar(u'@') + QString::number(em, 'g', 17);
  QHash<QString, QRawFont>& crudas = caches().crudas;
  auto it = crudas.constFind(clave);
  if (it == crudas.cend()) {
    QRawFont r = QRawFont::fromFont(q);
    if (r.isValid()) r.setPixelSize(em);
    guardarAcotado(crudas, clave, r);
    it = crudas.constFind(clave);
  }
  const QRawFont& r = *it;
  if (!r.isValid()) return 0;
  const QList<quint32> glifos = r.glyphIndexesForString(QString(caracter(f, byte)));
  if (glifos.isEmpty()) return 0;
  const QList<QPointF> avances = r.advancesForGlyphIndexes(glifos, QRawFont::UseDesignMetrics);
  return avances.isEmpty() ? 0 : avances.front().x();
}

}  // namespace quim
