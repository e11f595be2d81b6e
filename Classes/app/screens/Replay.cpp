/*
 * Replaces the running scene with a newly created replay scene.
 */
#include "Engine/scene/Stage.h"
#include "app/Screens.h"
#include "replay/GameVideo.h"

namespace screens {

void openReplay() { engine::stage().replaceScene(GameVideo::createScene()); }

}  // namespace screens
