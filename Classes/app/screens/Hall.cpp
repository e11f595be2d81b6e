#include "app/Screens.h"
#include "hall/AwardLayer.h"
#include "hall/Home.h"
#include "hall/guide/DuelDetailsDialog.h"
#include "hall/guide/InstructionLayer.h"
#include "hall/guide/PrivyInstruction.h"
#include "hall/welfare/MoreWelfare.h"

namespace screens {

void openHall(int mode, int tip, bool animate) {
  if (engine::stage().scene()) engine::stage().replaceScene(Home::createScene(mode, tip, animate));
}

void showPlayRules(int playType, engine::Node* host) {
  InstructionLayer* rules = InstructionLayer::create(playType, false);
  if (host) {
    host->addChild(rules);
  } else {
    showOnScene(rules);
  }
}

// At both tables the panel opens below the bar, its box reaching left of the arrow.
constexpr float TableBoxX = 45;

WelfareEntry* createTableWelfare() {
  MoreWelfare* welfare = MoreWelfare::create(TableBoxX, 0, false);
  if (!welfare) return nullptr;
  welfare->updatePanelView(MoreWelfare::GoujiTable);
  welfare->updateMenuView();
  return welfare;
}

WelfareEntry* createDDZWelfare() {
  MoreWelfare* welfare = MoreWelfare::create(TableBoxX, 0, false);
  if (!welfare) return nullptr;
  welfare->updatePanelView(MoreWelfare::DDZTable);
  welfare->updateDDZMenu();
  return welfare;
}

engine::Node* createAwardLayer() { return AwardLayer::create(); }

void showDuelRules(engine::Node* host) {
  if (host) host->addChild(DuelDetailsDialog::create());
}

void showPrivyRules(engine::Node* host) {
  if (host) host->addChild(PrivyInstruction::create());
}

}  // namespace screens
