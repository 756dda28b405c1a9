// Where a click goes when the window that the platform gave it is no longer the one in front:
// a click is handled where it lands when its turn comes, not where it landed when it was made.
#pragma once

#include <QObject>

namespace quim {

class Entorno;

// Watches the clicks of the whole application. A press or release that reaches the backdrop while
// a window stands in front of it (it was made in the moment between one page and the next), or
// that reaches a window already unloaded (it was on its way when the window went), is handed to
// the control under the same point of the window in front, as long as both windows cover the same
// place on the screen; otherwise a click on an unloaded window is dropped.
class Reparto : public QObject {
 public:
  Reparto(Entorno& entorno, QObject* padre);

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  Entorno& entorno_;
};

}  // namespace quim
