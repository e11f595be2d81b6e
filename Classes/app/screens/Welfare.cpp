#include "app/Screens.h"
#include "features/welfare/tasks/GameTaskLayer.h"

namespace screens {

engine::Node* createGameTaskLayer() { return GameTaskLayer::create(); }

}  // namespace screens
