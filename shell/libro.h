// The book: every window registered with the runtime, and the start-up.
#pragma once

#include <QString>
#include <QStringList>

class QApplication;

namespace quim {

// Registers the cover, the backdrop, the index and the 107 page windows.
void registrarLibro();

// The places where the assets may be, in the order looked in: beside the program, then the
// installed data directory.
QStringList lugaresRecursosPorDefecto();

// The program's identity (name, version "1.00", Spanish of Spain).
void identidadPrograma();

// Shows the cover and runs the event loop until End or until no window is left.
int arrancar(QApplication& app);

}  // namespace quim
