/*
 * Shows a play type's prepared picture in a box whose height follows the picture, so pages of
 * different lengths need no layout of their own.
 */
#include "hall/guide/InstructionLayer.h"

#include "Engine/core/Files.h"
#include "hall/HallKit.h"

namespace {

constexpr float Width = 800;
constexpr float Frame = 110;  // The title above the page and the margin below it.
constexpr int ContentZ = 4;

}  // namespace

InstructionLayer* InstructionLayer::create(int playType, bool transparent) {
  return build<InstructionLayer>(playType, transparent);
}

bool InstructionLayer::init() { return initDialogWithColor(transparent_ ? Color{0, 0, 0, 0} : Shade); }

std::string InstructionLayer::guidePicture(int playType) {
  const std::string picture = str_format("guide/bg_guide_%d.png", playType);
  // Play type 3, say, gets the general page as long as guide/bg_guide_3.png does not exist.
  return engine::files::exists(picture) ? picture : "guide/bg_guide_0.png";
}

void InstructionLayer::initView() {
  const std::string picture = guidePicture(playType_);
  const Size page = pictureSize(picture);
  // A page 400 high makes a box of 510: 90 above the page for the title and 20 below it.
  initBox({Width, page.height + Frame}, wideScale());
  initTitle("玩法说明", 35 + 18);
  add(container, sprite(picture)).anchor(anchors::Top).at(dialogSize.width / 2, dialogSize.height - 90).z(ContentZ);
  initMenu();
  initKey();
}
