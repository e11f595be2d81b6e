#include "app/Screens.h"
#include "privy/PrivyLayer.h"

namespace screens {

engine::Node* createPrivyLayer() { return PrivyLayer::create(); }

}  // namespace screens
