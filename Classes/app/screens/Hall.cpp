#include "app/Screens.h"
#include "hall/Home.h"

namespace screens {

void openHall(int mode, int tip, bool animate) {
  if (engine::stage().scene()) engine::stage().replaceScene(Home::createScene(mode, tip, animate));
}

}  // namespace screens
