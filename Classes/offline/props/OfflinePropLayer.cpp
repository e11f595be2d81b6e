/*
 * Builds a page of prop tiles in two forms that share the frame, the tile grid and the help
 * buttons. For the choice before a hand, props are filtered and each gets two stacked menu items,
 * one of them visible; taps write the selection to OfflineModel, and the start button restarts the
 * table or replaces the scene. In the player's own list each tile has one item, which opens the
 * purchase popup. initFrame must run before any tile, hint or item is added, because it sets
 * large_, panel_ and menu_.
 */
#include "offline/props/OfflinePropLayer.h"

#include <cmath>
#include <cstdlib>

#include "Engine/scene/Stage.h"
#include "models/offline/OfflineModel.h"
#include "offline/OfflineVariants.h"
#include "offline/props/OfflinePropBuy.h"
#include "offline/props/OfflinePropInfo.h"
#include "offline/props/OfflinePropSprite.h"
#include "offline/table/GameOffline.h"
#include "ui/amounts/CurrencyPanel.h"
#include "ui/widgets/LabelButton.h"
#include "util/platform/PlatformFunction.h"

using namespace offlineprop;

namespace {

constexpr Size BoxSize{750, 550};
constexpr std::size_t PerRow = 4;
const std::string StorageNote = "只存于本设备，更换设备或卸载重装将丢失。";

}  // namespace

OfflinePropLayer* OfflinePropLayer::create(int mode) {
  auto* layer = make<OfflinePropLayer>();
  return layer->init(mode) ? layer : nullptr;
}

OfflinePropLayer* OfflinePropLayer::createMyProps(int mode) {
  auto* layer = make<OfflinePropLayer>();
  return layer->initMyProps(mode) ? layer : nullptr;
}

bool OfflinePropLayer::initFrame(const std::string& title, std::size_t count) {
  if (!OfflinePopup::init()) return false;
  // Five or more props need a second row. The flag is set before anything is laid out because the
  // title, the panel, the grid and the hint all take their positions from it.
  large_ = count > PerRow;
  initBox(BoxSize);
  const float titleY = large_ ? 213 : 205;
  addTitle(title, titleY);
  Node* inner = add(container, group()).at(0, large_ ? 5 : 28);
  panel_ = add(inner, nineSlice("bg/bg_000000.png", {730, large_ ? 390.f : 300.f})).opacity(77);
  menu_ = add(inner, menuAtOrigin()).z(1);  // Above the tiles.
  addCloseButton({BoxSize.width / 2 - 15, BoxSize.height / 2 - 15});
  add(container, CurrencyPanel::create("bg/bg_qdou.png", CurrencyPanel::TYPE_COIN, 135, false, nullptr, 0, true, false,
                                       false, false, 50, 1.0f))
      .anchor(anchors::BottomLeft)
      .at(30 - BoxSize.width / 2, titleY - 5);
  return true;
}

Vec2 OfflinePropLayer::tileCorner(std::size_t index) const {
  // One row has a panel 300 high, so its top is 150 - 115 + 20 = 55; two rows have 390, so 195 -
  // 115 + 94 = 174. Index 5 is then column 1 of row 1, at x = -345 + 173 = -172 and y = 174 - 198
  // = -24.
  const float top = std::trunc(panel_->height() / 2 - 115 + (large_ ? 94 : 20));
  return {-345 + 173.f * static_cast<float>(index % PerRow), top - 198.f * static_cast<float>(index / PerRow)};
}

Node* OfflinePropLayer::propImage(int id, bool framed) {
  Node* image = group({OfflinePropSprite::Side, OfflinePropSprite::Side});
  if (framed) add(image, nineSlice("bg/bg_outline_green.png", {170, 170})).centered();
  add(image, sprite(str_format("icon/offline/%d.png", id))).centered().scale(0.75f);
  return image;
}

MenuItem* OfflinePropLayer::createPropItem(const QVOFFLINEPROP& prop, bool selected, MenuCallback action) {
  MenuItem* item = menuItem(propImage(prop.prop_id, selected), propImage(prop.prop_id, !selected), std::move(action));
  // The sign of the tag carries the state: for a prop id of 7 the unselected item is tagged 7 and
  // the selected one -7. onProp finds the prop, the twin item and the new state from it, so ids
  // must be above 0.
  return place(item).tag(selected ? -prop.prop_id : prop.prop_id);
}

Vec2 OfflinePropLayer::addTile(const QVOFFLINEPROP& prop, std::size_t index) {
  const Vec2 corner = tileCorner(index);
  // The tile goes into the same parent as the menu, so one set of coordinates serves both.
  add(panel_->parent(), OfflinePropSprite::create(prop.prop_id, true)).anchor(anchors::TopLeft).at(corner);
  return corner + Vec2(OfflinePropSprite::Side / 2, -OfflinePropSprite::Side / 2);
}

MenuItem* OfflinePropLayer::addItem(const QVOFFLINEPROP& prop, Vec2 middle, bool selected, MenuCallback action) {
  return add(menu_, createPropItem(prop, selected, std::move(action))).at(middle);
}

void OfflinePropLayer::addHelp(const QVOFFLINEPROP& prop, std::size_t index) {
  add(menu_, LabelButton::createClickedGrayButton("button/btn_help_circle.png",
                                                  [prop] {
                                                    playClick();
                                                    showOnScene(OfflinePropInfo::create(prop));
                                                  }))
      .at(tileCorner(index) + Vec2(150, 12));  // Over the tile's corner, clear of a long name.
}

void OfflinePropLayer::addHint(const std::string& text) {
  if (large_) return;
  add(panel_->parent(), label(text, 26))
      .anchor(anchors::TopLeft)
      .at(25 - 365, panel_->height() / 2 - 30)
      .color(palette::Figure)
      .align(Align::Left);
}

// Choosing props before a hand

bool OfflinePropLayer::init(int mode) {
  mode_ = mode;
  const OfflineModel* model = OfflineModel::getInstance();
  std::vector<QVOFFLINEPROP> props;
  for (const QVOFFLINEPROP& prop : model->getProps()) {
    if (prop.use_kind == DuringHand) continue;
    if (prop.prop_id == CardCounter && model->getMemoryCard()) continue;
    if (prop.prop_id == ContinueTribute && !model->isContinueTribute()) continue;
    // Tiles are numbered after the filter, so a prop left out leaves no gap, and the choice
    // between one row and two goes by the filtered count.
    props.push_back(prop);
  }
  if (!initFrame("选择道具", props.size())) return false;
  addHint("请在游戏前选择道具：");
  for (std::size_t i = 0; i < props.size(); ++i) {
    // The page shows what the model holds: a selection that outlived an earlier page still counts.
    const bool selected = model->isPropSelected(props[i].prop_id);
    const auto tapped = [this](MenuItem* item) { onProp(item); };
    const Vec2 middle = addTile(props[i], i);
    // Both items lie on the same spot and start with opposite visibility, so onProp can swap them
    // without rebuilding the page.
    addItem(props[i], middle, false, tapped)->setVisible(!selected);
    addItem(props[i], middle, true, tapped)->setVisible(selected);
    addHelp(props[i], i);
  }
  add(container, LabelButton::create(LabelButtonStyle::Green, "开始游戏", 315, [this] { onStart(); }))
      .at(0, 80 - BoxSize.height / 2 - (large_ ? 30 : 0));
  return true;
}

void OfflinePropLayer::onProp(MenuItem* item) {
  playClick();
  OfflineModel* model = OfflineModel::getInstance();
  // The record is fetched again at the tap, because the count may have changed since the page was
  // built, for instance through a purchase.
  const QVOFFLINEPROP prop = model->getProp(std::abs(item->tag()));
  // With none held, the tap opens the purchase and returns before the items or the selection
  // change.
  if (prop.count < 1 || prop.use_kind == DuringHand) {
    showOnScene(OfflinePropBuy::create(prop));
    return;
  }
  item->setVisible(false);
  if (Node* twin = menu_->childByTag(-item->tag())) twin->setVisible(true);
  // The tag is that of the item tapped, so it tells the old state: tapping 7 selects prop 7,
  // tapping -7 clears it.
  model->setPropSelected(prop.prop_id, item->tag() > 0);
}

void OfflinePropLayer::onStart() {
  playClick();
  const int playType = OfflineModel::getInstance()->getPlayType();
  const char* path = mode_ == FromTable ? "单机场选择道具-开始游戏-游戏内" : "单机场选择道具-开始游戏-游戏外";
  PlatformFunction::reportClickEvent(path + offline::variantSuffix(playType));
  if (mode_ == FromTable) {
    dispatchEvent("NTF_OFFLINE_STARTOVER");
    dispatchEvent("START_OVER");
  } else {
    engine::stage().replaceScene(GameOffline::createScene(playType));
  }
  // This comes last, since leaving the parent can release the layer, and mode_ is still read
  // above.
  removeFromParent();
}

// The player's props

bool OfflinePropLayer::initMyProps(int mode) {
  mode_ = mode;
  // Nothing is filtered here, so props meant for use during a hand get a tile too.
  const std::vector<QVOFFLINEPROP>& props = OfflineModel::getInstance()->getProps();
  if (!initFrame("我的道具", props.size())) return false;
  addHint("点击道具即可购买：");
  for (std::size_t i = 0; i < props.size(); ++i) {
    // The handler captures nothing. It recovers the id from the tag and asks the model at the tap,
    // so the popup gets the current record and not the one from building time.
    addItem(props[i], addTile(props[i], i), false, [](MenuItem* item) {
      playClick();
      showOnScene(OfflinePropBuy::create(OfflineModel::getInstance()->getProp(std::abs(item->tag()))));
    });
    addHelp(props[i], i);
  }
  add(container, label("道具" + StorageNote, 26))
      .anchor(anchors::Left)
      .at(30 - BoxSize.width / 2, 60 - BoxSize.height / 2 - (large_ ? 20 : 0))
      .color(palette::Figure)
      .align(Align::Left);
  return true;
}
