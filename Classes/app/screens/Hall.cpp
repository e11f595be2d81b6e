#include "app/Screens.h"
#include "hall/Home.h"
#include "hall/guide/InstructionLayer.h"

namespace screens {

void openHall(int mode, int tip, bool animate) {
  if (engine::stage().scene()) engine::stage().replaceScene(Home::createScene(mode, tip, animate));
}

void showPlayRules(int playType) { showOnScene(InstructionLayer::create(playType, false)); }

}  // namespace screens
