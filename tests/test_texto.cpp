// Text runs and fonts of the pictures, drawn through the player onto an image.
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtTest>
#include <cstdio>

#include "pintar.h"
#include "test_texto_fixturas.h"

using namespace quim;
using namespace quim::prueba;

namespace {

// Device x of a logical x in the slide box.
double dispX(double x) {
  return x * kFx;
}

void guardarPng(const QImage& img, const QString& nombre) {
  const QString dir = QStringLiteral(QUIM_BUILD_DIR "/texto");
  QDir().mkpath(dir);
  img.save(dir + "/" + nombre + ".png");
}

// Pixels that differ from white.
std::vector<QPoint> tinta(const QImage& img) {
  std::vector<QPoint> v;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixel(x, y) != qRgb(255, 255, 255)) v.push_back({x, y});
    }
  }
  return v;
}

}  // namespace

class PruebaTexto : public QObject {
  Q_OBJECT

 private slots:
  void glifosEnSusAvances_data();
  void glifosEnSusAvances();
  void sinDxAvancesDeLaCara();
  void corridaYContinuacion();
  void tituloConSombra();
  void bytesDecodificados_data();
  void bytesDecodificados();
  void rellenoImpar();
  void registrosDeFuenteDeCualquierLargo();
  void anchoDeLaFuente();
  void caraPorDefecto();
  void muchasFuentes();
  void elegirCaras_data();
  void elegirCaras();
  void textoSobreMapaDeBits();
  void alineacionVertical_data();
  void alineacionVertical();
  void posicionActual();
  void estadoDeTexto();
  void rectanguloDeLaCorrida();
  void pinturaParcial();
  void fondoOpaco();
  void registrosRaros_data();
  void registrosRaros();
  void pagina();
};

void PruebaTexto::glifosEnSusAvances_data() {
  QTest::addColumn<QString>("cara");
  QTest::addColumn<int>("familia");
  QTest::newRow("Times New Roman") << "Times New Roman" << 0x00;
  QTest::newRow("Arial") << "Arial" << 0x22;
  QTest::newRow("cara que falta") << "Cara Inexistente" << 0x12;
}

// Every glyph starts at X plus the earlier advances, whatever the face's own widths: the same
// stored advances put "H" boxes at the same places in any face.
void PruebaTexto::glifosEnSusAvances() {
  QFETCH(QString, cara);
  QFETCH(int, familia);
  const std::vector<int16_t> dx = {500, 300, 700, 400, 400};
  LaminaTexto l;
  l.fuente(cara.toStdString(), -288, 700, 0, 0, uint8_t(familia));
  l.color(0, 0, 0);
  l.corrida(250, 1000, "HHHHH", dx);
  const QImage img = pintar(l.bytes());
  const auto g = grupos(img);
  QCOMPARE(g.size(), size_t(5));
  double suma = 0;
  for (size_t i = 1; i < g.size(); ++i) {
    suma += dx[i - 1];
    // The glyph's left edge keeps its distance to the first one's.
    QVERIFY2(std::abs((g[i].first - g[0].first) - dispX(suma)) <= 1.0,
             qPrintable(QString("glifo %1 en %2").arg(i).arg(g[i].first)));
  }
}

void PruebaTexto::sinDxAvancesDeLaCara() {
  // A run without advances takes the drawing face's own, at its size on the device.
  const Fuente f = fuenteDe("Arial", -288, 700);
  const QFontMetricsF m(fuenteQt(f, kFy));
  LaminaTexto l;
  l.fuente("Arial", -288, 700, 0, 0, 0x22);
  l.color(0, 0, 0);
  l.registro(Funcion::META_SETTEXTALIGN, {0x0018});
  l.registro(Funcion::META_SETBKMODE, {1});
  l.registro(Funcion::META_EXTTEXTOUT, {1000, 250, 4, 0}, {'I', 'I', 'I', 'I'});
  const auto g = grupos(pintar(l.bytes()));
  QCOMPARE(g.size(), size_t(4));
  for (size_t i = 1; i < 4; ++i) {
    QVERIFY(std::abs(g[i].first - g[0].first - double(i) * m.horizontalAdvance('I')) <= 1.0);
  }
}

void PruebaTexto::corridaYContinuacion() {
  // A line split after 64 characters continues where the first run's advances end, and gives
  // the pixels of the whole line drawn as one run.
  const Fuente f = fuenteDe("Times New Roman", -128);
  const std::string linea =
      "La figura parece moverse cuando la mirada recorre la página, aunque nada se mueve en "
      "ella.";
  const std::string a = linea.substr(0, 64), b = linea.substr(64);
  const std::vector<int16_t> dxA = avances(f, a), dxB = avances(f, b);
  int suma = 0;
  for (int16_t d : dxA) suma += d;

  LaminaTexto partida, entera;
  for (LaminaTexto* l : {&partida, &entera}) {
    l->fuente("Times New Roman", -128);
    l->color(0, 0, 0);
  }
  partida.corrida(250, 1200, a, dxA);
  partida.corrida(int16_t(250 + suma), 1200, b, dxB);
  std::vector<int16_t> dx = dxA;
  dx.insert(dx.end(), dxB.begin(), dxB.end());
  entera.corrida(250, 1200, linea, dx);
  const QImage img = pintar(partida.bytes());
  QCOMPARE(img, pintar(entera.bytes()));
  guardarPng(img, "continuacion");
}

void PruebaTexto::tituloConSombra() {
  // Grey at +16, silver at +12, red on top: red wins where they overlap, silver shows beneath it
  // and grey beneath both.
  const Fuente f = fuenteDe("Times New Roman", -288, 700, 1);
  const std::string titulo = "Ilusiones";
  const std::vector<int16_t> dx = avances(f, titulo);
  struct Copia {
    int d;
    QRgb color;
  };
  const Copia copias[3] = {
      {16, qRgb(128, 128, 128)}, {12, qRgb(192, 192, 192)}, {0, qRgb(255, 0, 0)}};
  auto lamina = [&](std::initializer_list<int> cuales) {
    LaminaTexto l;
    l.fuente("Times New Roman", -288, 700, 1);
    for (int i : cuales) {
      const Copia& c = copias[i];
      l.color(uint8_t(qRed(c.color)), uint8_t(qGreen(c.color)), uint8_t(qBlue(c.color)));
      l.corrida(int16_t(250 + c.d), int16_t(480 + c.d), titulo, dx);
    }
    return pintar(l.bytes());
  };
  const QImage todas = lamina({0, 1, 2});
  QCOMPARE(todas, lamina({0, 1, 2}));  // the same picture twice: the same pixels
  guardarPng(todas, "titulo");

  const QImage solas[3] = {lamina({0}), lamina({1}), lamina({2})};
  // A pixel that copy i covers fully keeps its colour unless a later copy touches it.
  int comprobados[3] = {0, 0, 0};
  for (int y = 0; y < todas.height(); ++y) {
    for (int x = 0; x < todas.width(); ++x) {
      for (int i = 0; i < 3; ++i) {
        if (solas[i].pixel(x, y) != copias[i].color) continue;
        bool tapado = false;
        for (int j = i + 1; j < 3; ++j) tapado |= solas[j].pixel(x, y) != qRgb(255, 255, 255);
        if (tapado) continue;
        // Glyph smoothing may leave a level's worth of the colour beneath.
        const QRgb p = todas.pixel(x, y), c = copias[i].color;
        QVERIFY(std::abs(qRed(p) - qRed(c)) <= 2 && std::abs(qGreen(p) - qGreen(c)) <= 2 &&
                std::abs(qBlue(p) - qBlue(c)) <= 2);
        ++comprobados[i];
      }
    }
  }
  for (int n : comprobados) QVERIFY(n > 20);
}

void PruebaTexto::bytesDecodificados_data() {
  QTest::addColumn<int>("charset");
  QTest::addColumn<int>("byte");
  QTest::addColumn<int>("unicode");
  QTest::newRow("comilla de apertura") << 0 << 0x93 << 0x201C;
  QTest::newRow("comilla de cierre") << 0 << 0x94 << 0x201D;
  QTest::newRow("raya corta") << 0 << 0x96 << 0x2013;
  QTest::newRow("ordinal") << 0 << 0xBA << 0x00BA;
  QTest::newRow("interrogación") << 0 << 0xBF << 0x00BF;
  QTest::newRow("eñe") << 0 << 0xF1 << 0x00F1;
  QTest::newRow("alfa") << 2 << 0x61 << 0x03B1;
  QTest::newRow("Delta") << 2 << 0x44 << 0x0394;
  QTest::newRow("menor o igual") << 2 << 0xA3 << 0x2264;
}

// Each byte reaches the surface as its character: the run's pixels are those of the character
// drawn directly, and differ from those of the byte read as Latin-1 where the two differ.
void PruebaTexto::bytesDecodificados() {
  QFETCH(int, charset);
  QFETCH(int, byte);
  QFETCH(int, unicode);
  const std::string nombre = charset == 2 ? "Symbol" : "Arial";
  const Fuente f = fuenteDe(nombre, -288, 400, 0, uint8_t(charset));
  QCOMPARE(caracter(f, uint8_t(byte)), QChar(unicode));

  LaminaTexto l;
  l.fuente(nombre, -288, 400, 0, uint8_t(charset), charset == 2 ? 0x12 : 0x22);
  l.color(0, 0, 0);
  l.corrida(1000, 1000, std::string(1, char(byte)), {200});
  const QImage dibujada = pintar(l.bytes());

  auto directa = [&](QChar c) {
    QImage img(kCaja.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    SuperficieImagen s(img, kCaja);
    const QPointF origen[1] = {QPointF(dispX(1000), 1000 * kFy)};
    s.dibujarGlifos(fuenteQt(f, kFy), QString(c), origen, qRgb(0, 0, 0));
    return img;
  };
  QVERIFY(!tinta(dibujada).empty());
  QCOMPARE(dibujada, directa(QChar(unicode)));
  if (unicode != byte) QVERIFY(dibujada != directa(QChar(byte)));
}

void PruebaTexto::rellenoImpar() {
  // The pad byte of an odd string is not text, whatever it holds, and the advances follow it.
  QImage referencia;
  for (uint8_t relleno : {uint8_t(0), uint8_t(' '), uint8_t('H')}) {
    LaminaTexto l;
    l.fuente("Times New Roman", -288, 700);
    l.color(0, 0, 0);
    l.corrida(250, 1000, "HHH", {600, 600, 600}, relleno);
    const QImage img = pintar(l.bytes());
    QCOMPARE(grupos(img).size(), size_t(3));
    if (referencia.isNull()) referencia = img;
    QCOMPARE(img, referencia);
  }
}

void PruebaTexto::registrosDeFuenteDeCualquierLargo() {
  // 13, 16, 21 and 28 words: the face field of 2, 8, 18 or 32 bytes; the bytes behind the zero
  // differ and mean nothing. Each pair reads alike and draws the same pixels.
  auto campo = [](const std::string& nombre, size_t largo, uint8_t basura) {
    std::vector<uint8_t> v(nombre.begin(), nombre.end());
    v.push_back(0);
    while (v.size() < largo) v.push_back(basura);
    return v;
  };
  struct Caso {
    std::string nombre;
    size_t corto;
  };
  for (const Caso& c :
       {Caso{"", 2}, Caso{"Arial", 8}, Caso{"System", 8}, Caso{"Times New Roman", 18}}) {
    QImage imagenes[2];
    Fuente leidas[2];
    int k = 0;
    for (auto [largo, basura] :
         {std::pair{c.corto, uint8_t(0x41)}, std::pair{size_t(32), uint8_t(0xE7)}}) {
      LaminaTexto l;
      l.fuenteCruda(-288, 700, 0, 0, 0, campo(c.nombre, largo, basura));
      l.seleccionarNueva();
      l.color(0, 0, 0);
      l.corrida(250, 1000, "Hola", {300, 300, 300, 300});
      const std::vector<uint8_t> bytes = l.bytes();
      Lectura lec = leerMetarchivo("f.wmf", bytes);
      QVERIFY(lec);
      for (const Registro& r : lec.metarchivo->registros) {
        if (r.funcion == uint16_t(Funcion::META_CREATEFONTINDIRECT)) {
          QCOMPARE(r.tamano, uint32_t(12 + largo / 2));
          leidas[k] = leerFuente(r);
        }
      }
      imagenes[k++] = pintar(bytes);
    }
    QCOMPARE(leidas[0].Facename, c.nombre);
    QCOMPARE(leidas[1].Facename, c.nombre);
    QCOMPARE(leidas[0].Height, int16_t(-288));
    QCOMPARE(leidas[0].Weight, leidas[1].Weight);
    QCOMPARE(imagenes[0], imagenes[1]);
    QVERIFY(!tinta(imagenes[0]).empty());
  }

  // A face field without a zero runs to the end of the record.
  LaminaTexto l;
  l.fuenteCruda(-96, 400, 0, 0, 0, {'A', 'r', 'i', 'a', 'l', 'X'});
  Lectura lec = leerMetarchivo("f.wmf", l.bytes());
  QVERIFY(lec);
  QCOMPARE(leerFuente(lec.metarchivo->registros[2]).Facename, std::string("ArialX"));
}

void PruebaTexto::anchoDeLaFuente() {
  // A nonzero Width is the average character width: half the face's own draws an "H" about half
  // as wide, on the same height.
  const Fuente f = fuenteDe("Arial", -288, 700);
  const double media = QFontMetricsF(fuenteQt(f, kFy, kFx)).averageCharWidth() / kFx;
  std::pair<int, int> anchos[2], altos[2];
  int k = 0;
  for (int16_t ancho : {int16_t(0), int16_t(std::lround(media / 2))}) {
    LaminaTexto l;
    l.fuenteCruda(-288, 700, 0, 0, 0x22, LaminaTexto::campoCorto("Arial"), ancho);
    l.seleccionarNueva();
    l.color(0, 0, 0);
    l.corrida(250, 1000, "H", {300});
    const QImage img = pintar(l.bytes());
    const auto g = grupos(img);
    QCOMPARE(g.size(), size_t(1));
    anchos[k] = g[0];
    altos[k++] = filasConTinta(img);
  }
  const double razon =
      double(anchos[1].second - anchos[1].first + 1) / (anchos[0].second - anchos[0].first + 1);
  QVERIFY2(razon > 0.4 && razon < 0.62, qPrintable(QString::number(razon)));
  QCOMPARE(altos[1], altos[0]);
}

void PruebaTexto::caraPorDefecto() {
  // "System", the empty name and a run before any font draw in the platform's default face: the
  // same pixels as that face named outright. The first two still take slots 0 and 1.
  const std::string comun =
      QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString();
  auto dibujo = [](std::vector<uint8_t> cara, int16_t alto) {
    LaminaTexto l;
    l.fuenteCruda(alto, 400, 0, 0, 0, cara);
    l.seleccionarNueva();
    l.color(0, 0, 0);
    l.corrida(250, 1000, "Hola", {300, 300, 300, 300});
    return pintar(l.bytes());
  };
  const QImage nombrada = dibujo(LaminaTexto::campoCorto(comun), -288);
  QVERIFY(!tinta(nombrada).empty());
  QCOMPARE(dibujo({0, 0}, -288), nombrada);
  QCOMPARE(dibujo(LaminaTexto::campoCorto("System"), -288), nombrada);

  // Before any font: the default face at the default height, as an empty name of height 0.
  LaminaTexto sinFuente;
  sinFuente.color(0, 0, 0);
  sinFuente.corrida(250, 1000, "Hola", {300, 300, 300, 300});
  const QImage antes = pintar(sinFuente.bytes());
  QVERIFY(!tinta(antes).empty());
  QCOMPARE(antes, dibujo({0, 0}, 0));

  LaminaTexto l;
  l.fuenteCruda(0, 0, 0, 1, 0, {0, 0});
  l.fuenteCruda(20, 700, 0, 0, 0x22, LaminaTexto::campoCorto("System"));
  l.fuente("Times New Roman", -128);
  l.color(0, 0, 0);
  l.corrida(250, 2000, "Algo", {300, 300, 300, 300});
  Lectura lec = leerMetarchivo("f.wmf", l.bytes());
  QVERIFY(lec);
  int casillaDeLaReal = -1;
  for (const Registro& r : lec.metarchivo->registros) {
    if (r.funcion == uint16_t(Funcion::META_SELECTOBJECT)) casillaDeLaReal = r.u16(0);
  }
  QCOMPARE(casillaDeLaReal, 2);
  const auto filas = filasConTinta(pintar(l.bytes()));
  QVERIFY(filas.first > 1800 * kFy && filas.second <= 2000 * kFy + 5);
}

void PruebaTexto::muchasFuentes() {
  // A thousand font records, each of another face name that the system lacks, in four sizes and
  // two weights: every run draws, in the one face that stands in for all those names, exactly
  // as when every record names the same face.
  auto dibujo = [](bool distintas) {
    LaminaTexto l;
    l.color(0, 0, 0);
    for (int i = 0; i < 1000; ++i) {
      char cara[16];
      std::snprintf(cara, sizeof cara, "Cara%04d", distintas ? i : 0);
      l.fuente(cara, int16_t(-96 - 32 * (i % 4)), i % 8 < 4 ? 400 : 700);
      l.corrida(int16_t(100 + (i * 389) % 5000), int16_t(300 + (i * 97) % 3900), "Hola",
                {100, 100, 100, 100});
    }
    return pintar(l.bytes());
  };
  const QImage distintas = dibujo(true);
  QVERIFY(tinta(distintas).size() > 10000);
  QCOMPARE(distintas, dibujo(false));
}

void PruebaTexto::elegirCaras_data() {
  QTest::addColumn<QString>("nombre");
  QTest::addColumn<int>("familia");
  QTest::addColumn<QString>("cara");
  QTest::newRow("Times New Roman") << "Times New Roman" << 0x00 << "Liberation Serif";
  QTest::newRow("Times, romana") << "Times New Roman" << 0x12 << "Liberation Serif";
  QTest::newRow("Arial") << "Arial" << 0x22 << "Liberation Sans";
  QTest::newRow("desconocida suiza") << "Helvetica Rara" << 0x22 << "Liberation Sans";
  QTest::newRow("desconocida romana") << "Garamond Rara" << 0x12 << "Liberation Serif";
  QTest::newRow("la del sistema") << "DejaVu Sans" << 0x12 << "DejaVu Sans";
}

void PruebaTexto::elegirCaras() {
  QFETCH(QString, nombre);
  QFETCH(int, familia);
  QFETCH(QString, cara);
  Fuente f = fuenteDe(nombre.toStdString(), -128);
  f.PitchAndFamily = uint8_t(familia);
  QCOMPARE(caraDelSistema(f), cara);
  // Symbol: whatever face it is, it holds the Greek alpha.
  const Fuente s = fuenteDe("Symbol", -96, 400, 0, SYMBOL_CHARSET);
  QVERIFY(fuenteCruda(fuenteQt(s, 1.0)).supportsCharacter(QChar(0x03B1)));
}

void PruebaTexto::textoSobreMapaDeBits() {
  // A transparent run over an earlier picture changes only the pixels its glyphs cover.
  QImage fondo(kCaja.size(), QImage::Format_RGB32);
  for (int y = 0; y < fondo.height(); ++y) {
    for (int x = 0; x < fondo.width(); ++x) fondo.setPixel(x, y, qRgb(x % 256, 40, y % 256));
  }
  LaminaTexto l;
  l.fuente("Times New Roman", -288, 700);
  l.color(0, 0, 255);
  l.corrida(250, 1000, "Hilo", {450, 250, 250, 400});
  const QImage sobreBlanco = pintar(l.bytes());
  const QImage sobreFondo = pintar(l.bytes(), fondo);
  int iguales = 0;
  for (int y = 0; y < fondo.height(); ++y) {
    for (int x = 0; x < fondo.width(); ++x) {
      if (sobreBlanco.pixel(x, y) == qRgb(255, 255, 255)) {
        QCOMPARE(sobreFondo.pixel(x, y), fondo.pixel(x, y));
      } else if (sobreBlanco.pixel(x, y) == qRgb(0, 0, 255)) {
        QCOMPARE(sobreFondo.pixel(x, y), qRgb(0, 0, 255));
        ++iguales;
      }
    }
  }
  QVERIFY(iguales > 20);
  guardarPng(sobreFondo, "sobre-mapa");
}

void PruebaTexto::alineacionVertical_data() {
  QTest::addColumn<int>("modo");
  QTest::newRow("TA_BASELINE") << int(TA_BASELINE);
  QTest::newRow("TA_TOP") << int(TA_TOP);
  QTest::newRow("TA_BOTTOM") << int(TA_BOTTOM);
  QTest::newRow("TA_BASELINE de cinco palabras") << -int(TA_BASELINE);
}

void PruebaTexto::alineacionVertical() {
  // The foot of an "H" lies on the baseline: through Y, an ascent below a top at Y, or a descent
  // above a bottom at Y.
  QFETCH(int, modo);
  const Fuente f = fuenteDe("Times New Roman", -288, 700);
  const QFontMetricsF m(fuenteQt(f, kFy));
  LaminaTexto l;
  l.fuente("Times New Roman", -288, 700);
  l.color(0, 0, 0);
  if (modo < 0) {
    l.registro(Funcion::META_SETTEXTALIGN, {uint16_t(-modo), 0});
  } else {
    l.registro(Funcion::META_SETTEXTALIGN, {uint16_t(modo)});
  }
  l.registro(Funcion::META_SETBKMODE, {1});
  l.corridaCruda(250, 2000, "H", {300});
  const double y = 2000 * kFy;
  const double base = std::abs(modo) == TA_TOP      ? y + m.ascent()
                      : std::abs(modo) == TA_BOTTOM ? y - m.descent()
                                                    : y;
  const auto filas = filasConTinta(pintar(l.bytes()));
  QVERIFY2(std::abs(filas.second + 1 - base) <= 1.0,
           qPrintable(QString("pie en %1, base en %2").arg(filas.second).arg(base)));
}

void PruebaTexto::posicionActual() {
  // Under TA_UPDATECP a run starts at the current position, whatever its X and Y, and moves it by
  // its advances: two such runs give the pixels of one run from (0, 0).
  const std::vector<int16_t> dx = {400, 300, 400};
  LaminaTexto dos, una;
  for (LaminaTexto* l : {&dos, &una}) {
    l->fuente("Arial", -160, 700, 0, 0, 0x22);
    l->color(0, 0, 0);
    l->registro(Funcion::META_SETBKMODE, {1});
  }
  dos.registro(Funcion::META_SETTEXTALIGN, {TA_UPDATECP | TA_TOP});
  dos.corridaCruda(3000, 3000, "ABC", dx);
  dos.corridaCruda(3000, 3000, "ABC", dx);
  una.registro(Funcion::META_SETTEXTALIGN, {TA_TOP});
  una.corridaCruda(0, 0, "ABCABC", {400, 300, 400, 400, 300, 400});
  QPointF fin;
  OpcionesReproduccion o;
  o.traza = [&](const Registro&, const Reproduccion& p) { fin = p.estado.posicion; };
  const QImage img = pintar(dos.bytes(), {}, o);
  QVERIFY(!tinta(img).empty());
  QCOMPARE(img, pintar(una.bytes()));
  QCOMPARE(fin, QPointF(2200, 0));
}

void PruebaTexto::estadoDeTexto() {
  // Alignment of four or five words, colour whatever its fourth byte, justification.
  LaminaTexto l;
  l.registro(Funcion::META_SETTEXTALIGN, {0x0018, 0});
  l.registro(Funcion::META_SETTEXTCOLOR, {0x3300 | 255, 0x0200});
  l.registro(Funcion::META_SETTEXTJUSTIFICATION, {3, 60});
  EstadoDibujo e;
  OpcionesReproduccion o;
  o.traza = [&](const Registro&, const Reproduccion& p) { e = p.estado; };
  pintar(l.bytes(), {}, o);
  QCOMPARE(e.alineacion, uint16_t(0x0018));
  QCOMPARE(e.colorTexto, qRgb(255, 51, 0));
  QCOMPARE(e.breakCount, int16_t(3));
  QCOMPARE(e.breakExtra, int16_t(60));
  LaminaTexto cero;
  cero.registro(Funcion::META_SETTEXTCOLOR, {0x3300 | 255, 0x0000});
  pintar(cero.bytes(), {}, o);
  QCOMPARE(e.colorTexto, qRgb(255, 51, 0));
}

void PruebaTexto::rectanguloDeLaCorrida() {
  // ETO_CLIPPED keeps the glyphs inside the run's rectangle; ETO_OPAQUE alone clips nothing. Both
  // put the rectangle before the string.
  for (uint16_t opciones : {uint16_t(ETO_CLIPPED), uint16_t(ETO_OPAQUE)}) {
    LaminaTexto l;
    l.fuente("Arial", -288, 700, 0, 0, 0x22);
    l.color(0, 0, 0);
    l.registro(Funcion::META_SETTEXTALIGN, {0x0018});
    l.registro(Funcion::META_SETBKMODE, {1});
    l.registro(Funcion::META_EXTTEXTOUT, {1000, 250, 4, opciones, 250, 700, 900, 1100},
               {'H', 'H', 'H', 'H', 0x2C, 1, 0x2C, 1, 0x2C, 1, 0x2C, 1});
    const auto g = grupos(pintar(l.bytes()));
    if (opciones == ETO_CLIPPED) {
      QVERIFY(!g.empty());
      QVERIFY(g.back().second < dispX(900) + 1);
      QCOMPARE(g.size(), size_t(3));  // the third "H" cut at the rectangle's edge
    } else {
      QCOMPARE(g.size(), size_t(4));
    }
  }
}

void PruebaTexto::pinturaParcial() {
  // A paint of part of the box, cutting through letters, gives there the pixels of the whole.
  LaminaTexto l;
  l.fuente("Times New Roman", -288, 700, 1);
  l.color(255, 0, 0);
  l.corrida(250, 1000, "Ilusiones",
            avances(fuenteDe("Times New Roman", -288, 700, 1), "Ilusiones"));
  Lectura lec = leerMetarchivo("parcial.wmf", l.bytes());
  QVERIFY(lec);
  QImage entera(kCaja.size(), QImage::Format_RGB32), parte(kCaja.size(), QImage::Format_RGB32);
  entera.fill(Qt::black);
  parte.fill(Qt::black);
  pintarLamina(*lec.metarchivo, entera, kCaja, kCaja, Qt::white);
  const QRect trozo(60, 70, 45, 40);
  pintarLamina(*lec.metarchivo, parte, kCaja, trozo, Qt::white);
  int rojos = 0;
  for (int y = 0; y < kCaja.height(); ++y) {
    for (int x = 0; x < kCaja.width(); ++x) {
      if (trozo.contains(x, y)) {
        QCOMPARE(parte.pixel(x, y), entera.pixel(x, y));
        rojos += parte.pixel(x, y) == qRgb(255, 0, 0);
      } else {
        QCOMPARE(parte.pixel(x, y), qRgb(0, 0, 0));
      }
    }
  }
  QVERIFY(rojos > 10);
}

void PruebaTexto::fondoOpaco() {
  // In OPAQUE mode the run's cells take the background colour; ETO_OPAQUE fills the run's
  // rectangle with it in either mode. Away from both the paper stays.
  const QRgb amarillo = qRgb(255, 255, 0), blanco = qRgb(255, 255, 255);
  struct Caso {
    uint16_t modo, opciones;
    QRect pintado;  // device pixels that must be yellow (away from the glyphs)
  };
  const Fuente f = fuenteDe("Arial", -288, 700);
  const QFontMetricsF m(fuenteQt(f, kFy, kFx));
  const int base = int(1000 * kFy);
  // Between the two letters, inside the cells, above the cap height.
  const QRect entreCeldas(int(dispX(450)), base - int(m.ascent()) + 1, 6, 2);
  const QRect rectangulo(int(dispX(2000)) + 1, int(500 * kFy) + 1, 10, 10);
  for (const Caso& c : {Caso{OPAQUE, 0, entreCeldas}, Caso{TRANSPARENT, ETO_OPAQUE, rectangulo},
                        Caso{OPAQUE, ETO_OPAQUE, rectangulo}}) {
    LaminaTexto l;
    l.fuente("Arial", -288, 700, 0, 0, 0x22);
    l.color(0, 0, 0);
    l.registro(Funcion::META_SETBKCOLOR, {0xFFFF, 0x0200});
    l.registro(Funcion::META_SETBKMODE, {c.modo});
    l.registro(Funcion::META_SETTEXTALIGN, {0x0018});
    std::vector<uint16_t> palabras = {1000, 250, 2, c.opciones};
    if (c.opciones) palabras.insert(palabras.end(), {250, 500, 2500, 1200});
    l.registro(Funcion::META_EXTTEXTOUT, palabras, {'I', 'I', 0x90, 1, 0x90, 1});
    const QImage img = pintar(l.bytes());
    for (int y = c.pintado.top(); y <= c.pintado.bottom(); ++y) {
      for (int x = c.pintado.left(); x <= c.pintado.right(); ++x) {
        QCOMPARE(img.pixel(x, y), amarillo);
      }
    }
    QCOMPARE(img.pixel(int(dispX(3000)), int(2000 * kFy)), blanco);
    QCOMPARE(img.pixel(int(dispX(1000)) + 4, base - int(m.ascent()) - 6),
             c.opciones ? amarillo : blanco);
  }
}

void PruebaTexto::registrosRaros_data() {
  QTest::addColumn<int>("funcion");
  QTest::addColumn<QByteArray>("params");
  const auto bytes = [](std::initializer_list<uint8_t> b) {
    return QByteArray(reinterpret_cast<const char*>(std::data(b)), qsizetype(b.size()));
  };
  const int texto = int(Funcion::META_EXTTEXTOUT);
  QTest::newRow("texto sin parámetros") << texto << QByteArray();
  QTest::newRow("texto de tres palabras") << texto << bytes({0xE8, 3, 0xFA, 0, 5, 0});
  QTest::newRow("largo enorme") << texto << bytes({0xE8, 3, 0xFA, 0, 0xFF, 0xFF, 0, 0, 'H', 'o'});
  QTest::newRow("largo negativo, rectángulo que falta")
      << texto << bytes({0xE8, 3, 0xFA, 0, 0, 0x80, 6, 0, 1, 0});
  QTest::newRow("Dx a medias") << texto << bytes({0xE8, 3, 0xFA, 0, 2, 0, 0, 0, 'H', 'o', 9});
  QTest::newRow("Dx negativos y enormes")
      << texto << bytes({0xE8, 3, 0xFA, 0, 2, 0, 0, 0, 'H', 'o', 0, 0x80, 0xFF, 0x7F});
  QTest::newRow("fuente vacía") << int(Funcion::META_CREATEFONTINDIRECT) << QByteArray();
  QTest::newRow("fuente gigante") << int(Funcion::META_CREATEFONTINDIRECT)
                                  << bytes({0, 0x80, 0, 0x80, 0, 0, 0, 0, 0xFF, 0x7F,
                                            1, 1,    1, 2,    0, 0, 0, 0, 'A',  'r'});
  QTest::newRow("alineación vacía") << int(Funcion::META_SETTEXTALIGN) << QByteArray();
  QTest::newRow("color de una palabra") << int(Funcion::META_SETTEXTCOLOR) << bytes({1, 2});
  QTest::newRow("justificación de una palabra")
      << int(Funcion::META_SETTEXTJUSTIFICATION) << bytes({1, 0});
}

void PruebaTexto::registrosRaros() {
  // Odd records neither crash nor read outside themselves (the sanitizer build checks that); a
  // run after them still draws with the font in force.
  QFETCH(int, funcion);
  QFETCH(QByteArray, params);
  LaminaTexto l;
  l.fuenteCruda(-32768, 700, 0, 0, 0, LaminaTexto::campoCorto("Arial"));
  l.seleccionarNueva();
  l.color(0, 0, 0);
  l.registro(Funcion::META_SETTEXTALIGN, {0x0018});
  l.registro(Funcion::META_SETBKMODE, {1});
  l.crudo(Funcion(funcion), std::vector<uint8_t>(params.begin(), params.end()));
  // A font record takes a slot even when it is odd: the next font lands behind it.
  l.fuenteCruda(-96, 400, 0, 0, 0x22, LaminaTexto::campoCorto("Arial"));
  l.crudo(Funcion::META_SELECTOBJECT,
          {uint8_t(funcion == int(Funcion::META_CREATEFONTINDIRECT) ? 2 : 1), 0});
  l.corridaCruda(250, 3000, "Sigue", {100, 100, 100, 100, 100});
  const auto filas = filasConTinta(pintar(l.bytes()));
  QVERIFY(filas.second >= 0);
}

void PruebaTexto::pagina() {
  // A slide in the book's house style; its picture is kept for looking at. Every run's ink lies
  // within its advances and about its baseline.
  struct Corrida {
    const char* cara;
    int16_t alto, peso;
    uint8_t cursiva, charset, familia;
    QRgb color;
    int16_t x, y;
    std::string texto;
  };
  const QRgb negro = qRgb(0, 0, 0), azul = qRgb(0, 0, 255), rojo = qRgb(255, 0, 0);
  const std::vector<Corrida> corridas = {
      {"Times New Roman", -288, 700, 1, 0, 0x12, qRgb(128, 128, 128), 266, 496, "Movimiento"},
      {"Times New Roman", -288, 700, 1, 0, 0x12, qRgb(192, 192, 192), 262, 492, "Movimiento"},
      {"Times New Roman", -288, 700, 1, 0, 0x12, rojo, 250, 480, "Movimiento"},
      {"Times New Roman", -128, 400, 0, 0, 0x00, negro, 250, 1000,
       "Las l\xEDneas paralelas parecen inclinarse: el ojo \x93ve\x94 lo que"},
      {"Times New Roman", -128, 400, 0, 0, 0x00, negro, 250, 1160,
       "no est\xE1 \x96 \xBFpor qu\xE9? Cada cuadro est\xE1 en su sitio."},
      {"Times New Roman", -128, 400, 1, 0, 0x00, azul, 250, 1320, "Obs\xE9rvela de lejos."},
      {"Arial", -96, 400, 0, 0, 0x22, negro, 3000, 3000, "v = "},
      {"Symbol", -96, 400, 0, 2, 0x12, rojo, 3200, 3000, "a"},
      {"Arial", -88, 400, 0, 0, 0x22, negro, 3260, 3032, "1"},
      {"Arial", -80, 400, 0, 0, 0x22, negro, 250, 3900, "Fuente: 1\xBA edici\xF3n, 1999"},
      {"Times New Roman", -128, 400, 1, 0, 0x00, qRgb(255, 51, 0), 4896, 4128, "Sigue..."},
  };
  LaminaTexto l;
  l.fuenteCruda(0, 0, 0, 1, 0, {0, 0});
  l.seleccionarNueva();
  for (const Corrida& c : corridas) {
    l.fuente(c.cara, c.alto, c.peso, c.cursiva, c.charset, c.familia);
    l.color(uint8_t(qRed(c.color)), uint8_t(qGreen(c.color)), uint8_t(qBlue(c.color)));
    Fuente f = fuenteDe(c.cara, c.alto, c.peso, c.cursiva, c.charset);
    l.corrida(c.x, c.y, c.texto, avances(f, c.texto));
  }
  const QImage img = pintar(l.bytes());
  guardarPng(img, "pagina");
  QImage grande(1184, 832, QImage::Format_RGB32);
  grande.fill(Qt::white);
  Lectura lec = leerMetarchivo("pagina.wmf", l.bytes());
  SuperficieImagen s(grande, grande.rect());
  reproducir(*lec.metarchivo, s, QRectF(grande.rect()));
  guardarPng(grande, "pagina-doble");

  for (const Corrida& c : corridas) {
    LaminaTexto sola;
    sola.fuente(c.cara, c.alto, c.peso, c.cursiva, c.charset, c.familia);
    sola.color(0, 0, 0);
    const Fuente f = fuenteDe(c.cara, c.alto, c.peso, c.cursiva, c.charset);
    const std::vector<int16_t> dx = avances(f, c.texto);
    sola.corrida(c.x, c.y, c.texto, dx);
    int ancho = 0;
    for (int16_t d : dx) ancho += d;
    const auto g = grupos(pintar(sola.bytes()), 250);
    const auto filas = filasConTinta(pintar(sola.bytes()));
    QVERIFY(!g.empty());
    QVERIFY(g.front().first >= dispX(c.x) - 2);
    QVERIFY(g.back().second <= dispX(c.x + ancho) + 3);
    QVERIFY(filas.first >= (c.y + c.alto * 1.1) * kFy &&
            filas.second <= (c.y - c.alto * 0.4) * kFy);
  }
}

QTEST_MAIN(PruebaTexto)
#include "test_texto.moc"
