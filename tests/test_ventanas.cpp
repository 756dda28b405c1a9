// The window runtime: caption rule, twips, stacking and hit-testing, Show and Unload, the close
// box, the end of the program and the error report.
#include <QtTest>

#include "test_ventanas_arnes.h"

using namespace quim;
using arnes::entorno;

namespace {

// Builds a Label whose Caption is its own name, placed in twips; the stacking test reads that name
// back from the widget under a point.
Control etiqueta(const char* nombre, double l, double t, double w, double h) {
  Control c;
  c.clase = Clase::Label;
  c.nombre = QString::fromUtf8(nombre);
  c.Caption = c.nombre;
  c.Left = l;
  c.Top = t;
  c.Width = w;
  c.Height = h;
  return c;
}

// Everything but the class comes from etiqueta, so the button and the picture box also carry their
// name as Caption.
Control de(Clase k, const char* nombre, double l, double t, double w, double h) {
  Control c = etiqueta(nombre, l, t, w, h);
  c.clase = k;
  return c;
}

// Two labels and two other controls, overlapping in pairs and across the layers.
Disposicion montaje() {
  // A client area of 6000 x 4500 twips is what fixedBorderHints turns into the design size in
  // pixels.
  Disposicion d;
  d.nombre = QStringLiteral("prueba");
  d.Caption = rotulo();
  d.ClientWidth = 6000;
  d.ClientHeight = 4500;
  // Each square is 1500 twips wide and starts 750 further on, so neighbours overlap by half: alta
  // and baja share 750..1500, baja and boton 1500..2250, boton and caja 2250..3000.
  d.controles = {etiqueta("alta", 0, 0, 1500, 1500), etiqueta("baja", 750, 750, 1500, 1500),
                 de(Clase::CommandButton, "boton", 1500, 1500, 1500, 1500),
                 de(Clase::PictureBox, "caja", 2250, 2250, 1500, 1500)};
  return d;
}

}  // namespace

// All tests share one harness; init resets it before each test function, and a.errores gathers the
// (number, text) pairs reported.
class TestVentanas : public QObject {
  Q_OBJECT
  arnes::Arnes a;

 private slots:
  void initTestCase() {
    a.preparar();
    // The three builders differ only in the window name and in the Picture of the fourth control,
    // caja, the PictureBox.
    entorno().registrar(QStringLiteral("prueba"), [](ObjetoVentana&) { return montaje(); });
    entorno().registrar(QStringLiteral("rota"), [](ObjetoVentana&) {
      Disposicion d = montaje();
      d.nombre = QStringLiteral("rota");
      d.controles[3].Picture = QStringLiteral("no-existe.wmf");
      return d;
    });
    entorno().registrar(QStringLiteral("basura"), [](ObjetoVentana&) {
      Disposicion d = montaje();
      d.nombre = QStringLiteral("basura");
      d.controles[3].Picture = QStringLiteral("basura.wmf");
      return d;
    });
    // The broken file is written only when the resources folder is the harness's temporary folder;
    // otherwise the basura row of failingShowReportsAndEnds is skipped.
    QFile f(QDir(entorno().directorioRecursos).filePath(QStringLiteral("basura.wmf")));
    if (entorno().directorioRecursos == a.dir.path()) {
      f.open(QIODevice::WriteOnly);
      // A few leading bytes and then text, so the file exists but cannot be read as a picture.
      f.write("\xd7\xcd\xc6\x9a esto no es una imagen");
    }
  }
  void init() { a.reiniciar(); }
  void cleanupTestCase() { a.reiniciar(); }

  // Page 0 gives the caption alone; any other page appends five spaces and its number.
  void captionRule_data() {
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("texto");
    QTest::newRow("shell") << 0 << "     Quimerama";
    QTest::newRow("1") << 1 << "     Quimerama     1";
    QTest::newRow("2") << 2 << "     Quimerama     2";
    QTest::newRow("107") << 107 << "     Quimerama     107";
  }
  void captionRule() {
    QFETCH(int, pagina);
    QFETCH(QString, texto);
    QCOMPARE(rotulo(pagina), texto);
  }

  // 1440 twips are one inch, so they must come out as the logical DPI rounded; the exact checks
  // need 96 dpi, where 15 twips make one pixel: 360 -> 24, 8880 -> 592, 6240 -> 416, and -120 ->
  // -8.
  void twipsFollowLogicalDpi() {
    const double ppp = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    QCOMPARE(aPixeles(1440), int(std::lround(ppp)));
    if (qFuzzyCompare(ppp, 96.0)) {
      QCOMPARE(aPixeles(15), 1);
      QCOMPARE(rectPixeles(360, 0, 8880, 6240), QRect(24, 0, 592, 416));
      QCOMPARE(aPixeles(-120), -8);
    }
  }

  // The pure rule and the widgets as the platform stacks them must agree everywhere.
  void stackingRuleMatchesWidgets_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("arriba");
    QTest::newRow("first label alone") << 300.0 << 300.0 << "alta";
    // (1200, 1200) lies in alta (0..1500) and in baja (750..2250); the earlier label in the list
    // is on top.
    QTest::newRow("labels overlap: first of the order") << 1200.0 << 1200.0 << "alta";
    QTest::newRow("second label alone") << 1900.0 << 900.0 << "baja";
    // (1800, 1800) lies in baja and in boton (1500..3000); the button is above the label.
    QTest::newRow("button over a label") << 1800.0 << 1800.0 << "boton";
    // (2700, 2700) lies in boton and in caja (2250..3750); the button is above the box.
    QTest::newRow("button over the box") << 2700.0 << 2700.0 << "boton";
    QTest::newRow("box alone") << 3600.0 << 3600.0 << "caja";
    // (5000, 300) is outside every control, so both sides must report an empty name.
    QTest::newRow("nothing") << 5000.0 << 300.0 << "";
  }
  void stackingRuleMatchesWidgets() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, arriba);
    const Disposicion d = montaje();
    // A negative index from controlEn means no control; it is compared as an empty name, as is a
    // null widget below.
    const int i = controlEn(d, x, y);
    QCOMPARE(i < 0 ? QString() : d.controles[size_t(i)].nombre, arriba);
    entorno().Show(QStringLiteral("prueba"));
    QWidget* w = arnes::encima(arnes::abierta("prueba"), x, y);
    QCOMPARE(w ? w->objectName() : QString(), arriba);
  }

  // A second Show of an open window keeps the same widget; Unload hides it and drops it from the
  // open windows, and a second Unload is still logged as a step but ends nothing.
  void showTwiceKeepsTheWindowAndUnloadOfAClosedWindowDoesNothing() {
    entorno().Show(QStringLiteral("prueba"));
    ventana* v = arnes::abierta("prueba");
    entorno().Show(QStringLiteral("prueba"));
    QCOMPARE(arnes::abierta("prueba"), v);
    entorno().Unload(QStringLiteral("prueba"));
    QVERIFY(!arnes::abierta("prueba"));
    QVERIFY(!v->isVisible());
    entorno().Unload(QStringLiteral("prueba"));
    QCOMPARE(arnes::pasos(),
             QStringList({"Show prueba", "Show prueba", "Unload prueba", "Unload prueba"}));
    QVERIFY(!entorno().terminado());
  }

  void windowOpensMaximisedWithItsControlsAtTheirTwips() {
    entorno().Show(QStringLiteral("prueba"));
    ventana* v = arnes::abierta("prueba");
    QVERIFY(v->windowState() & Qt::WindowMaximized);
    QVERIFY(!(v->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(v->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(v->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(v->windowTitle(), QStringLiteral("     Quimerama"));
    QVERIFY(!v->windowIcon().isNull());
    // 2250 and 1500 twips are 150 and 100 pixels at 96 dpi; the check goes through rectPixeles so
    // it holds at any DPI.
    const QRect esperado = rectPixeles(2250, 2250, 1500, 1500);
    QCOMPARE(v->control(QStringLiteral("caja"))->geometry(), esperado);
  }

  // A fixed border: maximised, the window fills what it is given but never gets smaller than its
  // design client size; restored, it is fixed at that size, and a window manager that resizes it
  // anyway sees it come back, so no control is ever cut off.
  void fixedBorderHints() {
    entorno().Show(QStringLiteral("prueba"));
    ventana* v = arnes::abierta("prueba");
    const QSize diseno = rectPixeles(0, 0, 6000, 4500).size();
    QCOMPARE(v->tamanoDiseno(), diseno);
    QVERIFY(v->windowState() & Qt::WindowMaximized);
    QCOMPARE(v->minimumSize(), diseno);
    QCOMPARE(v->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The restore is applied asynchronously, so QTRY_COMPARE waits for the size to reach the
    // design size.
    v->showNormal();
    QTRY_COMPARE(v->size(), diseno);
    QCOMPARE(v->minimumSize(), diseno);
    QCOMPARE(v->maximumSize(), diseno);
    // The native window is resized below the widget limits; the widget must return to the design
    // size with the native limits pinned to it.
    v->windowHandle()->resize(diseno / 2);  // as a window manager that ignores the hints
    QTRY_COMPARE(v->size(), diseno);
    QCOMPARE(v->windowHandle()->minimumSize(), diseno);
    QCOMPARE(v->windowHandle()->maximumSize(), diseno);
  }

  // With no assets folder in any place looked in, the book ends at start-up with the numbered
  // report that says so and names every place; the first place that exists is the one used.
  void missingAssetsFolderNamesEveryPlace() {
    // Neither place exists when arrancar runs, so it must return 1 with a single
    // kErrorCarpetaFalta report; dos is created only afterwards, to show that rutaRecurso takes
    // the first place that exists.
    QTemporaryDir raiz;
    const QString uno = raiz.filePath(QStringLiteral("junto/assets"));
    const QString dos = raiz.filePath(QStringLiteral("instalado/assets"));
    const QString antes = entorno().directorioRecursos;
    entorno().directorioRecursos.clear();
    entorno().lugaresRecursos = {uno, dos};
    const int codigo = quim::arrancar(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    QDir().mkpath(dos);
    const QString hallado = entorno().rutaRecurso(QStringLiteral("x.wmf"));
    // Globals are restored before any QCOMPARE, because a failing check returns at once and would
    // leave later tests without a resources folder.
    entorno().lugaresRecursos.clear();
    entorno().directorioRecursos = antes;
    QCOMPARE(codigo, 1);
    QCOMPARE(a.errores.size(), size_t(1));
    QCOMPARE(a.errores[0].first, int(kErrorCarpetaFalta));
    const QString& texto = a.errores[0].second;
    QVERIFY2(texto.contains(QStringLiteral("carpeta de las imágenes del libro")),
             qPrintable(texto));
    QVERIFY2(texto.contains(QDir::toNativeSeparators(uno)), qPrintable(texto));
    QVERIFY2(texto.contains(QDir::toNativeSeparators(dos)), qPrintable(texto));
    QCOMPARE(hallado, QDir(dos).filePath(QStringLiteral("x.wmf")));
  }

  // The window's background and a transparent label show the scheme's Base colour, taken when
  // the window is drawn; a label's window-text colour is the scheme's Text.
  void schemeColoursAreBaseAndText() {
    const QPalette antes = QApplication::palette();
    QPalette p = antes;
    p.setColor(QPalette::Base, QColor(250, 240, 200));
    // Window is set dark so that a pixel showing it instead of Base would fail the check.
    p.setColor(QPalette::Window, QColor(10, 10, 10));
    p.setColor(QPalette::Text, QColor(0, 0, 200));
    QApplication::setPalette(p);
    entorno().Show(QStringLiteral("prueba"));
    // The grab is taken while the altered palette is active; the palette is put back before the
    // checks.
    const QImage img = arnes::abierta("prueba")->grab().toImage();
    QApplication::setPalette(antes);
    // (5500, 4000) twips is bare window background; (1400, 100) falls inside alta only, so it
    // shows through the transparent label.
    QCOMPARE(img.pixelColor(aPixeles(5500), aPixeles(4000)), QColor(250, 240, 200));
    QCOMPARE(img.pixelColor(aPixeles(1400), aPixeles(100)), QColor(250, 240, 200));
    const ColorGuardado texto{ColorGuardado::TextoVentana, {}};
    QCOMPARE(texto.resolver(p), QColor(0, 0, 200));
  }

  void closeBoxOfTheLastWindowEndsTheProgram() {
    // Closing the last open window logs Cerrar and then End, and the program ends with exit code
    // 0.
    entorno().despachar([] { Show(QStringLiteral("prueba")); });
    arnes::abierta("prueba")->close();
    QCOMPARE(arnes::pasos(), QStringList({"Show prueba", "Cerrar prueba", "End"}));
    QVERIFY(entorno().terminado());
    QCOMPARE(entorno().codigoSalida(), 0);
  }

  // A window that cannot be built reports the error, stops its handler and ends the program.
  void failingShowReportsAndEnds_data() {
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("nombra");
    QTest::newRow("missing picture") << "rota" << int(kErrorArchivoFalta) << "no-existe.wmf";
    QTest::newRow("broken picture") << "basura" << int(kErrorArchivoInvalido) << "basura.wmf";
    QTest::newRow("unknown window") << "nadie" << int(kErrorVentanaDesconocida) << "nadie";
  }
  void failingShowReportsAndEnds() {
    QFETCH(QString, ventana);
    QFETCH(int, numero);
    QFETCH(QString, nombra);
    if (entorno().directorioRecursos != a.dir.path() && ventana == QLatin1String("basura"))
      QSKIP("the broken picture is written only beside the stand-in pictures");
    // prueba is opened first, so the final check shows that a failing Show also leaves no window
    // open.
    entorno().despachar([] { Show(QStringLiteral("prueba")); });
    bool despues = false;
    // despues stays false only if the handler stops at the failing Show.
    entorno().despachar([&] {
      Show(ventana);
      despues = true;
    });
    QVERIFY(!despues);
    QCOMPARE(a.errores.size(), size_t(1));
    QCOMPARE(a.errores[0].first, numero);
    QVERIFY2(a.errores[0].second.contains(nombra), qPrintable(a.errores[0].second));
    QVERIFY(entorno().terminado());
    QCOMPARE(entorno().codigoSalida(), 1);
    QVERIFY(entorno().abiertas().isEmpty());
    // Nothing runs after the end.
    entorno().despachar([&] { despues = true; });
    QVERIFY(!despues);
  }

  // The handler stops at End, so despues stays false, and the window it had just opened is closed.
  void endInsideAHandlerStopsIt() {
    bool despues = false;
    entorno().despachar([&] {
      Show(QStringLiteral("prueba"));
      End();
      despues = true;
    });
    QVERIFY(!despues);
    QVERIFY(entorno().terminado());
    QVERIFY(!arnes::abierta("prueba"));
  }
};

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestVentanas)
#include "test_ventanas.moc"
