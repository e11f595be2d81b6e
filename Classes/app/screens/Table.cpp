/*
 * Replaces the running scene with a new online or offline table, passing on how the player enters
 * or which play type is wanted.
 */
#include "Engine/scene/Stage.h"
#include "app/Screens.h"
#include "offline/table/GameOffline.h"
#include "table/online/GameOnline.h"

namespace screens {

void openOnlineTable(bool watching) { engine::stage().replaceScene(GameOnline::createScene(watching)); }

void openOfflineTable(int playType) { engine::stage().replaceScene(GameOffline::createScene(playType)); }

}  // namespace screens
