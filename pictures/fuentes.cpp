#include "fuentes.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>

#include "constantes.h"
#include "lectura.h"

namespace quim {

namespace {

// Code page 1252 differs from Latin-1 only in 0x80 to 0x9F.
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The Symbol encoding puts the Greek alphabet on the Latin letters.
constexpr char16_t kSimboloMayusculas[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
                                             0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D,
                                             0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
                                             0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
constexpr char16_t kSimboloMinusculas[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
                                             0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
                                             0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                             0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

QChar caracter(const Fuente& f, uint8_t b) {
  if (f.CharSet == SYMBOL_CHARSET) {
    if (b >= 'A' && b <= 'Z') return QChar(kSimboloMayusculas[b - 'A']);
    if (b >= 'a' && b <= 'z') return QChar(kSimboloMinusculas[b - 'a']);
    return QChar(b);
  }
  if (b >= 0x80 && b < 0xA0) return QChar(kCp1252Alto[b - 0x80]);
  return QChar(b);
}

bool hay(const QString& familia) {
  return QFontDatabase::hasFamily(familia);
}

QString primeraQueHaya(std::initializer_list<const char*> familias) {
  for (const char* f : familias) {
    if (hay(QString::fromLatin1(f))) return QString::fromLatin1(f);
  }
  return QString::fromLatin1(*familias.begin());
}

// The pixel size of the em for a font record's height, in device pixels.
double tamanoEm(const Fuente& f, double factorY) {
  if (f.Height < 0) return -f.Height * factorY;
  if (f.Height == 0) return 16.0 * factorY;  // no height asked for: a plain default
  // A positive height is the cell (ascent plus descent): scale the em by the face's ratio.
  QFont muestra(caraDelSistema(f));
  muestra.setPixelSize(100);
  QFontMetricsF m(muestra);
  const double celda = m.ascent() + m.descent();
  return f.Height * factorY * (celda > 0 ? 100.0 / celda : 1.0);
}

QFont construir(const Fuente& f, double px) {
  QFont q(caraDelSistema(f));
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  q.setWeight(f.Weight >= 600 ? QFont::Bold : QFont::Normal);
  q.setItalic(f.Italic != 0);
  q.setKerning(false);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setStyleStrategy(QFont::NoFontMerging);
  return q;
}

}  // namespace

bool Fuente::invisible() const {
  return Facename.empty() || Facename == "System";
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
  // Facename: from byte 18 up to the first zero or the record's end, whatever follows.
  for (size_t i = 18; i < r.params.size() && r.params[i] != 0; ++i) {
    f.Facename.push_back(static_cast<char>(r.params[i]));
  }
  return f;
}

QString caraDelSistema(const Fuente& f) {
  static QHash<QString, QString> elegidas;
  const QString nombre = QString::fromLatin1(f.Facename.data(), qsizetype(f.Facename.size()));
  const QString clave = nombre + QChar(u'\x1F') + QString::number(f.PitchAndFamily & 0xF0);
  if (auto it = elegidas.constFind(clave); it != elegidas.cend()) return *it;
  QString cara;
  const uint8_t familia = f.PitchAndFamily & 0xF0;
  if (nombre == u"Symbol") {
    cara = primeraQueHaya({"DejaVu Sans", "DejaVu Serif"});
  } else if (nombre == u"Times New Roman" || familia == FF_ROMAN) {
    cara = primeraQueHaya({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
  } else if (nombre == u"Arial" || familia == FF_SWISS) {
    cara = primeraQueHaya({"Arial", "Liberation Sans", "DejaVu Sans"});
  } else if (!nombre.isEmpty() && hay(nombre)) {
    cara = nombre;
  } else {
    cara = primeraQueHaya({"Liberation Serif", "DejaVu Serif"});
  }
  elegidas.insert(clave, cara);
  return cara;
}

QFont fuenteQt(const Fuente& f, double factorY) {
  static QHash<QString, QFont> realizadas;
  const double px = tamanoEm(f, factorY);
  const QString clave = caraDelSistema(f) + QChar(u'\x1F') + QString::number(std::lround(px)) +
                        QChar(u'\x1F') + QString::number(f.Weight >= 600) +
                        QString::number(f.Italic != 0);
  if (auto it = realizadas.constFind(clave); it != realizadas.cend()) return *it;
  QFont q = construir(f, px);
  realizadas.insert(clave, q);
  return q;
}

QString decodificar(const Fuente& f, std::span<const uint8_t> bytes) {
  QString s;
  s.reserve(qsizetype(bytes.size()));
  for (uint8_t b : bytes) s.append(caracter(f, b));
  return s;
}

double avanceLogico(const Fuente& f, uint8_t byte) {
  // Measured at one pixel per logical unit, so that the advance is in logical units.
  const QFont q = fuenteQt(f, 1.0);
  return QFontMetricsF(q).horizontalAdvance(caracter(f, byte));
}

}  // namespace quim
