// The flights of page 6: the repaint work of one tick (the bird box at its new place and the
// strip it uncovered), median and worst, and one whole flight of 60 steps against the clock
// with the real 100 ms timer (expected about 6.1 s: 61 periods).
//
//   QT_QPA_PLATFORM=offscreen build/bench_vuelos
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "controles.h"
#include "entorno.h"
#include "libro.h"
#include "libro_en_banco.h"
#include "ventana.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  quim::Entorno& e = abrirLibroEnBanco(QStringLiteral("lamu006"));
  quim::ventana* v = e.abierta(QStringLiteral("lamu006"));
  if (!v) return 1;
  QCoreApplication::processEvents();
  auto* der = static_cast<QPushButton*>(v->control(QStringLiteral("derecha")));
  quim::Temporizador* t = v->temporizador(QStringLiteral("tiempoder"));

  // Ticks delivered by hand, each followed by the paint it causes.
  std::vector<double> tiempos;
  for (int vuelo = 0; vuelo < 20; ++vuelo) {
    der->click();
    for (int k = 0; k < 60; ++k) {
      QElapsedTimer reloj;
      reloj.start();
      t->disparar();
      v->repaint();  // nothing else is dirty: this paints what the step changed
      tiempos.push_back(double(reloj.nsecsElapsed()) / 1e6);
    }
    t->disparar();
  }
  std::sort(tiempos.begin(), tiempos.end());
  std::printf("one tick with its repaint (%zu ticks): median %.3f ms, worst %.3f ms\n",
              tiempos.size(), tiempos[tiempos.size() / 2], tiempos.back());

  // One flight with the real timer, through the event loop.
  QEventLoop bucle;
  QTimer vigia;
  vigia.setInterval(5);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (!t->Enabled()) bucle.quit();
  });
  QElapsedTimer reloj;
  reloj.start();
  der->click();
  vigia.start();
  bucle.exec();
  std::printf("a whole flight with the real timer: %.2f s (box at %.0f twips)\n",
              double(reloj.elapsed()) / 1000.0, double(v->Left(QStringLiteral("figurader"))));
  e.reiniciar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
