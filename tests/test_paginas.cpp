// The 107 page windows: the table of pages, the chain of "<<" and ">>", "Índice", focus and tab
// order, box placements, button overlaps, cursors, and a page built anew at every showing.
#include <QtTest>

#include "indice.h"
#include "pagina.h"
#include "test_ventanas_arnes.h"

using namespace quim;
using arnes::entorno;

namespace {

ventana* pagina_(int n) {
  return entorno().abierta(nombrePagina(n));
}

// The backdrop, then page n as the only content window.
void abrirPagina(int n) {
  entorno().despachar([n] {
    Show(QStringLiteral("fondo"));
    Show(nombrePagina(n));
  });
  entorno().limpiarBitacora();
}

QWidget* enfoque(ventana* v) {
  if (!QTest::qWaitForWindowActive(v)) return nullptr;
  return v->focusWidget();
}

}  // namespace

class TestPaginas : public QObject {
  Q_OBJECT
  arnes::Arnes a;

 private slots:
  void initTestCase() { a.preparar(); }
  void init() { a.reiniciar(); }
  void cleanupTestCase() { a.reiniciar(); }

  // Every row follows the rules but where a departure is written.
  void tableRules() {
    QCOMPARE(tablapaginas().size(), size_t(107));
    for (const pagina& p : tablapaginas()) {
      const QString nnn = QStringLiteral("%1").arg(p.numero, 3, 10, QLatin1Char('0'));
      QCOMPARE(p.ventana, QStringLiteral("lamu") + nnn);
      QCOMPARE(p.Caption, QStringLiteral("     Quimerama     %1").arg(p.numero));
      QCOMPARE(p.lamina, p.ventana + QLatin1Char('-') + p.caja + QStringLiteral(".wmf"));
      const int s = p.seccion;
      QVERIFY(secciones()[size_t(s)].primeraPagina <= p.numero);
      QVERIFY(s == 7 || secciones()[size_t(s + 1)].primeraPagina > p.numero);
      QCOMPARE(p.anterior, p.numero > 1 ? nombrePagina(p.numero - 1) : QString());
      QCOMPARE(p.siguiente, p.numero < 107 ? nombrePagina(p.numero + 1) : QString());
      QCOMPARE(p.vuelos, p.numero == 6);
      QCOMPARE(!p.fondo.isEmpty(), p.numero == 87 || p.numero == 90);
    }
    QCOMPARE(filaPagina(71).lamina, QStringLiteral("lamu071-lamu071.wmf"));
    QCOMPARE(filaPagina(87).fondo, QStringLiteral("lamu087.wmf"));
  }

  void boxPlacement_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("standard") << 2 << "Picture1" << QRect(360, 0, 8880, 6240);
    for (int n : {44, 56, 59, 76})
      QTest::addRow("%d", n) << n << "Picture1" << QRect(360, -120, 8880, 6240);
    QTest::newRow("65") << 65 << "Picture1" << QRect(240, -120, 8880, 6240);
    QTest::newRow("72") << 72 << "Picture1" << QRect(240, 120, 8880, 6240);
    QTest::newRow("71") << 71 << "lamu071" << QRect(360, 0, 8880, 6240);
  }
  void boxPlacement() {
    QFETCH(int, n);
    QFETCH(QString, caja);
    QFETCH(QRect, twips);
    abrirPagina(n);
    ventana* v = pagina_(n);
    QWidget* w = v->control(caja);
    QVERIFY(w);
    QVERIFY(v->windowState() & Qt::WindowMaximized);
    const QRect esperado = rectPixeles(twips.x(), twips.y(), twips.width(), twips.height());
    QCOMPARE(w->geometry(), esperado);
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(v->disposicion().Picture.isEmpty(), true);
  }

  void designPlacement_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("cliente");
    QTest::addColumn<int>("arranque");
    QTest::newRow("standard") << 3 << QRect(288, 1836, 9480, 6792) << 0;
    QTest::newRow("105") << 105 << QRect(288, 1836, 9504, 6840) << 0;
    QTest::newRow("107") << 107 << QRect(0, 0, 9276, 6648) << 3;
  }
  void designPlacement() {
    QFETCH(int, n);
    QFETCH(QRect, cliente);
    QFETCH(int, arranque);
    const Disposicion d = disposicionPagina(filaPagina(n), entorno().objeto(nombrePagina(n)));
    QCOMPARE(d.StartUpPosition, arranque);
    QCOMPARE(d.ClientWidth, double(cliente.width()));
    QCOMPARE(d.ClientHeight, double(cliente.height()));
    if (arranque == 0) QCOMPARE(QPointF(d.ClientLeft, d.ClientTop), QPointF(cliente.topLeft()));
  }

  // From page 1, 106 presses of ">>" pass through every page once; "<<" comes back the same way.
  // Every step unloads the page first, so only the backdrop is on screen between the two.
  void chainThroughTheWholeBook() {
    abrirPagina(1);
    for (int n = 1; n < 107; ++n) {
      arnes::clic(pagina_(n), "Command3");
      const auto& b = entorno().bitacora();
      QCOMPARE(b.size(), size_t(2));
      QCOMPARE(b[0], (Paso{"Unload", nombrePagina(n), {"fondo"}}));
      QCOMPARE(b[1], (Paso{"Show", nombrePagina(n + 1), {"fondo", nombrePagina(n + 1)}}));
      entorno().limpiarBitacora();
      arnes::vaciarBorrados();
    }
    for (int n = 107; n > 1; --n) {
      arnes::clic(pagina_(n), "Command2");
      QCOMPARE(arnes::pasos(),
               QStringList({"Unload " + nombrePagina(n), "Show " + nombrePagina(n - 1)}));
      entorno().limpiarBitacora();
      arnes::vaciarBorrados();
    }
    QCOMPARE(entorno().abiertas(), QStringList({"fondo", "lamu001"}));
    QVERIFY(a.errores.empty());
  }

  void indiceFromAnyPage_data() {
    QTest::addColumn<int>("n");
    for (int n : {1, 6, 28, 71, 87, 107}) QTest::addRow("%d", n) << n;
  }
  void indiceFromAnyPage() {
    QFETCH(int, n);
    abrirPagina(n);
    arnes::clic(pagina_(n), "Command1");
    const auto& b = entorno().bitacora();
    QCOMPARE(b.size(), size_t(2));
    QCOMPARE(b[0], (Paso{"Unload", nombrePagina(n), {"fondo"}}));
    QCOMPARE(b[1], (Paso{"Show", "indice", {"fondo", "indice"}}));
  }

  // Which buttons a page has, its foot label and its icon.
  void buttonsLabelAndIcon_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("botones");
    QTest::addColumn<bool>("pie");
    QTest::newRow("1") << 1 << QStringList{"Command1", "Command3"} << true;
    QTest::newRow("2") << 2 << QStringList{"Command1", "Command2", "Command3"} << true;
    QTest::newRow("107") << 107 << QStringList{"Command1", "Command2"} << false;
  }
  void buttonsLabelAndIcon() {
    QFETCH(int, n);
    QFETCH(QStringList, botones);
    QFETCH(bool, pie);
    abrirPagina(n);
    ventana* v = pagina_(n);
    QStringList hay;
    for (const char* b : {"Command1", "Command2", "Command3"})
      if (QWidget* w = v->control(QString::fromUtf8(b))) {
        hay << w->objectName();
        QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(w->font().family(),
                 n == 107 ? QApplication::font().family() : QStringLiteral("MS Sans Serif"));
        QVERIFY(!w->font().bold());
      }
    QCOMPARE(hay, botones);
    QWidget* etiqueta = v->control(QStringLiteral("Label21"));
    QCOMPARE(etiqueta != nullptr, pie);
    if (etiqueta) {
      QCOMPARE(static_cast<Label*>(etiqueta)->Caption(), QStringLiteral("teoría 2"));
      QCOMPARE(etiqueta->pos(), QPoint(aPixeles(420), aPixeles(6840)));
      QCOMPARE(etiqueta->cursor().shape(), Qt::ArrowCursor);
    }
    QCOMPARE(v->windowIcon().isNull(), n == 107);
    QCOMPARE(v->font().bold(), n != 107);
    QCOMPARE(v->windowTitle(), rotulo(n));
  }

  // Focus on the first tab stop when the page opens; Tab follows the page's order and wraps.
  void focusAndTabOrder_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("orden");
    QTest::newRow("standard") << 2 << QStringList{"Picture1", "Command1", "Command2", "Command3"};
    QTest::newRow("28") << 28 << QStringList{"Command1", "Command2", "Command3", "Picture1"};
    QTest::newRow("107") << 107 << QStringList{"Picture1", "Command2", "Command1"};
  }
  void focusAndTabOrder() {
    QFETCH(int, n);
    QFETCH(QStringList, orden);
    abrirPagina(n);
    ventana* v = pagina_(n);
    QWidget* w = enfoque(v);
    QVERIFY(w);
    QStringList visto{w->objectName()};
    for (int i = 0; i < orden.size(); ++i) {
      QTest::keyClick(v->focusWidget(), Qt::Key_Tab);
      visto << v->focusWidget()->objectName();
    }
    QCOMPARE(visto, orden + QStringList{orden.front()});
  }

  // A focused button is pressed by Space, Return and the keypad's Enter: ">>" turns the page and
  // a flight button of page 6 starts its flight. Escape presses nothing.
  void keysOnAFocusedButton_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("pulsa");
    const QList<std::pair<const char*, int>> teclas = {
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const auto& [nombre, tecla] : teclas) {
      QTest::addRow(">> by %s", nombre) << 2 << "Command3" << tecla << true;
      QTest::addRow("flight by %s", nombre) << 6 << "derecha" << tecla << true;
    }
    QTest::newRow(">> by Escape") << 2 << "Command3" << int(Qt::Key_Escape) << false;
    QTest::newRow("flight by Escape") << 6 << "izquierda" << int(Qt::Key_Escape) << false;
  }
  void keysOnAFocusedButton() {
    QFETCH(int, n);
    QFETCH(QString, boton);
    QFETCH(int, tecla);
    QFETCH(bool, pulsa);
    abrirPagina(n);
    ventana* v = pagina_(n);
    QVERIFY(enfoque(v));
    QWidget* b = v->control(boton);
    b->setFocus(Qt::TabFocusReason);
    QCOMPARE(v->focusWidget(), b);
    const Qt::KeyboardModifiers teclado =
        tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(b, Qt::Key(tecla), teclado);
    if (n == 6) {
      QCOMPARE(v->temporizador(boton == QLatin1String("derecha") ? QStringLiteral("tiempoder")
                                                                 : QStringLiteral("tiempoiz"))
                   ->Enabled(),
               pulsa);
      QVERIFY(entorno().bitacora().empty());
    } else {
      QCOMPARE(arnes::pasos(),
               pulsa ? QStringList({"Unload lamu002", "Show lamu003"}) : QStringList());
    }
  }

  // Enter and Escape press no button that lacks the focus: with the picture focused, as a page
  // opens, nothing happens.
  void keysWithoutAFocusedButton_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificador");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
  }
  void keysWithoutAFocusedButton() {
    QFETCH(int, tecla);
    QFETCH(int, modificador);
    abrirPagina(2);
    ventana* v = pagina_(2);
    QCOMPARE(enfoque(v)->objectName(), QStringLiteral("Picture1"));
    QTest::keyClick(v->focusWidget(), Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
    QVERIFY(entorno().bitacora().empty());
    QCOMPARE(entorno().abiertas(), QStringList({"fondo", "lamu002"}));
  }

  // In the 15-twip overlaps the button that lies higher takes the click.
  void buttonOverlaps_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("arriba");
    QTest::newRow("<< over Índice") << 2 << 8165.0 << "Command2";
    QTest::newRow(">> over <<") << 2 << 8765.0 << "Command3";
    QTest::newRow("page 107: Índice over <<") << 107 << 8165.0 << "Command1";
    QTest::newRow("page 28") << 28 << 8165.0 << "Command2";
  }
  void buttonOverlaps() {
    QFETCH(int, n);
    QFETCH(double, x);
    QFETCH(QString, arriba);
    abrirPagina(n);
    ventana* v = pagina_(n);
    const Disposicion& d = v->disposicion();
    QCOMPARE(d.controles[size_t(controlEn(d, x, 6400))].nombre, arriba);
    // At whole pixels the two buttons share a column; the same one lies on top there.
    const int columna =
        v->control(x > 8700 ? QStringLiteral("Command3") : QStringLiteral("Command2"))->x();
    QCOMPARE(v->childAt(columna, aPixeles(6400))->objectName(), arriba);
  }

  // Clicks on the picture, the foot label or the empty window change nothing.
  void deadClicks() {
    abrirPagina(2);
    ventana* v = pagina_(2);
    for (QPointF p : {QPointF(4000, 3000), QPointF(450, 6860), QPointF(9400, 7000)})
      arnes::clicEn(v, p.x(), p.y());
    QVERIFY(entorno().bitacora().empty());
    QCOMPARE(entorno().abiertas(), QStringList({"fondo", "lamu002"}));
  }

  void shownAgainIsBuiltAnew() {
    abrirPagina(1);
    pagina_(1)->setProperty("marca", true);
    arnes::clic(pagina_(1), "Command3");
    arnes::clic(pagina_(2), "Command2");
    arnes::vaciarBorrados();
    QVERIFY(!pagina_(1)->property("marca").isValid());
    QCOMPARE(enfoque(pagina_(1))->objectName(), QStringLiteral("Picture1"));
  }

  // Pages 87 and 90 paint their background picture over the whole client area, under the
  // controls; the part of the window right of the box shows it, where a standard page shows
  // the bare window.
  void windowBackgroundPicture_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("fondo");
    QTest::newRow("87") << 87 << true;
    QTest::newRow("90") << 90 << true;
    QTest::newRow("standard") << 88 << false;
  }
  void windowBackgroundPicture() {
    QFETCH(int, n);
    QFETCH(bool, fondo);
    abrirPagina(n);
    ventana* v = pagina_(n);
    QCoreApplication::processEvents();  // the window takes its maximised size
    const QImage img = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage dibujo = v->imagenFondo().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(dibujo.size(), v->size());
    const int x0 = aPixeles(8760 + 615) + 1;  // right of the box and of ">>"
    const QRect derecha(x0, 0, img.width() - x0, img.height());
    QVERIFY(derecha.width() > aPixeles(1000));  // maximised beyond the design width
    QVERIFY(!derecha.isEmpty());
    QCOMPARE(img.copy(derecha), dibujo.copy(derecha));
    const QColor base = v->palette().color(QPalette::Base);
    bool pintado = false;
    for (int y = derecha.top(); y <= derecha.bottom() && !pintado; ++y)
      for (int x = derecha.left(); x <= derecha.right() && !pintado; ++x)
        pintado = img.pixelColor(x, y) != base;
    if (arnes::hayLaminasReales() || !fondo) QCOMPARE(pintado, fondo);
  }

  // A page whose picture is missing fails to show after the page before it has gone: the
  // report names the file, the backdrop alone is on screen, and the program ends.
  void missingPictureEndsWithTheBackdropOnScreen() {
    QTemporaryDir dir;
    for (const char* f : {"iconoventana.ico", "cursormano.cur", "lamu001-Picture1.wmf"})
      QFile::copy(QDir(entorno().directorioRecursos).filePath(f), dir.filePath(f));
    const QString antes = entorno().directorioRecursos;
    entorno().directorioRecursos = dir.path();
    abrirPagina(1);
    arnes::clic(pagina_(1), "Command3");
    entorno().directorioRecursos = antes;
    QCOMPARE(a.errores.size(), size_t(1));
    QVERIFY(a.errores[0].second.contains(QStringLiteral("lamu002-Picture1.wmf")));
    const auto& b = entorno().bitacora();
    QCOMPARE(b[1].operacion, QStringLiteral("Error"));
    QCOMPARE(b[1].abiertas, QStringList{"fondo"});
    QVERIFY(entorno().terminado());
    QCOMPARE(entorno().codigoSalida(), 1);
  }
};

QTEST_MAIN(TestPaginas)
#include "test_paginas.moc"
