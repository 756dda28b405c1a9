// Pages through the whole book, ">>" from page 1 to 107 and "<<" back, ten times, and prints the
// median and worst time from a click to the next window shown and painted, and the resident
// memory after each round: it should stay flat, since every Unload frees its window, controls
// and picture. Under the offscreen platform no window system takes part: the times are the
// program's own share of a page turn (unload, build, load the picture, paint), without the
// window manager, the compositor or the display, which a reader's page turn adds.
//
//   QT_QPA_PLATFORM=offscreen build/bench_paginas [rounds, 10 by default]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "entorno.h"
#include "indice.h"
#include "libro.h"
#include "libro_en_banco.h"
#include "ventana.h"

namespace {

double residenteMB() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> campos = f.readAll().split(' ');
  return campos.size() > 1 ? campos[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  quim::Entorno& e = abrirLibroEnBanco(QStringLiteral("lamu001"));
  QCoreApplication::processEvents();
  const double inicio = residenteMB();
  std::printf(
      "the program's own share of a page turn (unload, build, load the picture, paint), on the %s "
      "platform: %s\n",
      qPrintable(QGuiApplication::platformName()),
      QGuiApplication::platformName() == QStringLiteral("offscreen")
          ? "no window system takes part, so the window manager, compositor and display that a "
            "reader's page turn adds are not counted"
          : "the window system's share is counted only as far as it works before repaint() "
            "returns");
  std::printf("resident memory at page 1: %.1f MB\n", inicio);

  const int vueltas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  std::vector<double> tiempos;
  for (int vuelta = 1; vuelta <= vueltas; ++vuelta) {
    auto paso = [&](int desde, int hasta, const char* boton) {
      auto* b = static_cast<QPushButton*>(
          e.abierta(quim::nombrePagina(desde))->control(QString::fromUtf8(boton)));
      QElapsedTimer t;
      t.start();
      b->click();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      quim::ventana* v = e.abierta(quim::nombrePagina(hasta));
      if (!v) {
        std::fprintf(stderr, "page %d did not open\n", hasta);
        std::exit(1);
      }
      // The event loop's share: the window is exposed and painted with its picture.
      QCoreApplication::processEvents();
      v->repaint();
      tiempos.push_back(double(t.nsecsElapsed()) / 1e6);
    };
    for (int n = 1; n < 107; ++n) paso(n, n + 1, "Command3");
    for (int n = 107; n > 1; --n) paso(n, n - 1, "Command2");
    std::printf("round %2d: resident memory %.1f MB, %d windows\n", vuelta, residenteMB(),
                int(QApplication::topLevelWidgets().size()));
  }
  std::sort(tiempos.begin(), tiempos.end());
  std::printf("%zu page turns, the program's own share: median %.2f ms, worst %.2f ms\n",
              tiempos.size(), tiempos[tiempos.size() / 2], tiempos.back());
  std::printf("resident memory: %.1f MB at page 1, %.1f MB after %d rounds\n", inicio,
              residenteMB(), vueltas);
  e.reiniciar();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
