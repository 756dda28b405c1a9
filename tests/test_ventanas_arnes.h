// What the window tests share: the book registered with the runtime, an assets directory (the
// real pictures when the build has made them, small valid stand-ins otherwise), the error report
// and the end of the program caught instead of a message box and an exit, and clicks at twip
// points that go to whatever widget lies on top there.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdint>

#include "controles.h"
#include "entorno.h"
#include "libro.h"
#include "tablapaginas.h"
#include "twips.h"
#include "ventana.h"

namespace arnes {

inline void u16(QByteArray& b, int v) {
  b.append(char(v & 0xff));
  b.append(char((v >> 8) & 0xff));
}

// A valid picture of the book's kind: its frame, one filled rectangle and META_EOF.
inline QByteArray laminaPrueba(int ancho = 14420, int alto = 10820, uint32_t color = 0x0000ff) {
  const int words[][8] = {
      {5, 0x020B, 0, 0},                                         // META_SETWINDOWORG
      {5, 0x020C, alto * 4 / 10, ancho * 4 / 10},                // META_SETWINDOWEXT
      {7, 0x02FC, 0, int(color & 0xffff), int(color >> 16), 0},  // META_CREATEBRUSHINDIRECT
      {4, 0x012D, 0},                                            // META_SELECTOBJECT
      {7, 0x041B, alto * 3 / 10, ancho * 3 / 10, alto / 10, ancho / 10},  // META_RECTANGLE
      {3, 0x0000},                                                        // META_EOF
  };
  QByteArray registros;
  int maximo = 0;
  for (const auto& r : words) {
    u16(registros, r[0]);
    u16(registros, 0);
    u16(registros, r[1]);
    for (int i = 0; i < r[0] - 3; ++i) u16(registros, r[2 + i]);
    maximo = std::max(maximo, r[0]);
  }
  QByteArray b;
  const int cab[] = {0xCDD7, 0x9AC6, 0, 0, 0, ancho, alto, 1440, 0, 0};
  int suma = 0;
  for (int w : cab) {
    u16(b, w);
    suma ^= w;
  }
  u16(b, suma);
  const int palabras = (18 + registros.size()) / 2;
  const int estandar[] = {1, 9, 0x0300, palabras & 0xffff, palabras >> 16, 1, maximo, 0, 0};
  for (int w : estandar) u16(b, w);
  return b + registros;
}

// Every picture that the book loads: the 107 page pictures, the birds, the window backgrounds.
inline QStringList laminasDelLibro() {
  QStringList l;
  for (const quim::pagina& p : quim::tablapaginas()) {
    l << p.lamina;
    if (!p.fondo.isEmpty()) l << p.fondo;
  }
  l << QStringLiteral("lamu006-figuraiz.wmf") << QStringLiteral("lamu006-figurader.wmf");
  return l;
}

inline bool hayLaminasReales() {
  for (const QString& f : laminasDelLibro())
    if (!QFile::exists(QDir(QUIM_ASSETS_DIR).filePath(f))) return false;
  return true;
}

inline void vaciarBorrados() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Arnes {
  QTemporaryDir dir;
  std::vector<std::pair<int, QString>> errores;

  // Uses the build's assets when every picture is there, stand-ins otherwise (or when asked).
  void preparar(bool siempreLaminasPrueba = false) {
    quim::Entorno& e = quim::Entorno::instancia();
    if (!siempreLaminasPrueba && hayLaminasReales()) {
      e.directorioRecursos = QStringLiteral(QUIM_ASSETS_DIR);
    } else {
      for (const char* f : {"iconoventana.ico", "cursormano.cur"})
        QFile::copy(QDir(QUIM_ASSETS_DIR).filePath(f), dir.filePath(f));
      for (const QString& f : laminasDelLibro()) {
        QFile out(dir.filePath(f));
        out.open(QIODevice::WriteOnly);
        out.write(f.contains(QLatin1String("figura")) ? laminaPrueba(5400, 3730, 0x00ff00)
                                                      : laminaPrueba());
      }
      e.directorioRecursos = dir.path();
    }
    e.alInformar = [this](int n, const QString& d) { errores.emplace_back(n, d); };
    e.alTerminar = [](int) {};
    e.anotarPasos = true;
    QApplication::setQuitOnLastWindowClosed(false);
    quim::registrarLibro();
  }

  void reiniciar() {
    quim::Entorno::instancia().reiniciar();
    vaciarBorrados();
    errores.clear();
  }
};

inline quim::Entorno& entorno() {
  return quim::Entorno::instancia();
}
inline quim::ventana* abierta(const char* nombre) {
  return entorno().abierta(QString::fromUtf8(nombre));
}

// Starts the book as the program does: the cover alone.
inline void arrancar() {
  entorno().despachar([] { quim::Show(QStringLiteral("portada")); });
  entorno().limpiarBitacora();
}

// The widget on top at a point of the client area given in twips, as the platform finds it.
inline QWidget* encima(QWidget* v, double x, double y) {
  return v->childAt(quim::aPixeles(x), quim::aPixeles(y));
}

// A click at a point in twips, delivered to the widget on top there (or the window itself).
inline void clicEn(QWidget* v, double x, double y) {
  const QPoint p(quim::aPixeles(x), quim::aPixeles(y));
  QWidget* w = v->childAt(p);
  if (!w) w = v;
  QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(v, p));
}

// A click in the middle of a named control.
inline void clic(quim::ventana* v, const char* control) {
  QWidget* w = v->control(QString::fromUtf8(control));
  QVERIFY2(w, control);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The operations since the last clear, as "Show fondo" strings.
inline QStringList pasos() {
  QStringList r;
  for (const quim::Paso& p : entorno().bitacora())
    r << (p.ventana.isEmpty() ? p.operacion : p.operacion + QLatin1Char(' ') + p.ventana);
  return r;
}

}  // namespace arnes
