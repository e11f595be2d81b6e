/*
 * Shows one recommended game and a row of further games in a modal panel, and passes a press on a
 * game's button to the platform layer. `init` takes its own copies of the model's data before it
 * builds the view, because the item builders read `games_` and `recommended_`. Buttons in the row
 * carry their index in `games_` as a tag, which `onMenuCall` turns back into a game; the
 * recommended game's button needs no tag. Both ways end in `open`.
 */
#include "hall/MoreGameLayer.h"

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "models/games/MoreGameModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/platform/PlatformFunction.h"
#include "web/ImageLoader.h"

using enum LabelButtonStyle;

namespace {

constexpr Size PanelSize{950, 580};
constexpr const char* DefaultIcon = "icon/moregame/icon_small_1000.png";
// From the centre of one game to the centre of the next: the game at index 2 stands at 2 * 150 +
// 62 = 362.
constexpr float CellStep = 150;
constexpr int DimmedOpacity = 147;

// The text is settled when the button is built, so a game installed while the panel is open keeps
// its old text. It doesn't decide what a press does: `open` passes on both the package and the
// download.
std::string buttonText(int id) {
  return PlatformFunction::canOpenApp(app->moreGameModel->getPackageByID(id)) ? "启动" : "下载";
}

// The default icon until the remote one has come.
Node* iconHolder(const QVMOREGAME& game) {
  Node* holder = make<Node>();
  if (Sprite* icon = sprite(DefaultIcon)) {
    // The holder is as large as the icon is drawn, and the remote picture is then requested at
    // that size: a default icon of 90 by 90 gives a holder of 120 by 120.
    holder->setSize(icon->size() * (4.f / 3));
    add(holder, icon).scale(4.f / 3).at(holder->center());
  }
  place(holder).anchor(anchors::Center);
  // An entry without a game, or without an address for its icon, keeps the default one.
  if (game.id != MoreGameLayer::NoGame && !game.icon_url.empty())
    ImageLoader::getInstance()->loadImage(holder, game.icon_url, {0, 0}, "", "", holder->size());
  return holder;
}

}  // namespace

bool MoreGameLayer::init() {
  if (!util::ModalLayer::init()) return false;
  games_ = app->moreGameModel->getListGameInfo();
  recommended_ = app->moreGameModel->getRecommendInfo();
  initView();
  // The back key closes the panel without the click sound and the report that `onMenuClose` adds.
  listenToBackKey([this] { removeFromParent(); });
  return true;
}

void MoreGameLayer::initView() {
  const float w = PanelSize.width;
  const float h = PanelSize.height;
  panel_ = add(this, group(PanelSize))
               .anchor(anchors::Center)
               .at(win::center())
               .scale(framing::fitScale(PanelSize, win::scaleFit * win::scaleExtra));
  framing::panel(panel_);
  menu_ = add(panel_, menuAtOrigin());
  Label* title = add(panel_, label("更多游戏推荐", 24)).color(palette::Mint).at(w / 2, h - 260);
  // Each line reaches from the panel's margin to the title.
  const float lineWidth = w / 2 - title->width() / 2 - 20 - 65;
  // The two lines mirror each other and grow inwards. With a title 150 wide each is 475 - 75 - 20
  // - 65 = 315 long: the left one runs from 65 to 380, 20 short of the title's edge at 400.
  for (const auto& [anchor, x] : {std::pair{anchors::Right, w - 65}, {anchors::Left, 65.f}}) {
    if (Sprite* line = add(panel_, sprite("bg/bg_9b9ea3.png")).anchor(anchor).at(x, h - 260))
      line->setScale(lineWidth / line->width(), 2 / line->height());
  }
  initRecommendItem();
  initOtherListItem();
  framing::cross(panel_, [this] { onMenuClose(); });
}

void MoreGameLayer::initRecommendItem() {
  const float y = PanelSize.height - 139;
  add(panel_, iconHolder(recommended_)).at(145, y);
  Label* name = label(recommended_.name, 36);
  Label* description = label(recommended_.desc, 24);
  description->setTextColor(palette::Figure);
  // Set before the box below reads the height, which depends on how many lines the text wraps
  // into.
  description->setWrapWidth(410);
  description->setAlign(Align::Left);
  Node* box =
      add(panel_, make<Node>(Size{410, name->height() + description->height() + 10})).anchor(anchors::Left).at(245, y);
  add(box, name).anchor(anchors::TopLeft).at(0, box->height());
  add(box, description).anchor(anchors::BottomLeft).at(0, 0);
  add(menu_, LabelButton::create(Green, buttonText(recommended_.id), 180, [this] { onMenuRec(); })).at(805, y);
}

void MoreGameLayer::initOtherListItem() {
  const int count = static_cast<int>(games_.size());
  engine::ScrollView* scroll =
      add(panel_, make<engine::ScrollView>(Size{820, 270}, engine::ScrollView::Direction::Horizontal))
          .anchor(anchors::BottomLeft)
          .at(65, 20);
  // The content ends with the last button, not with a whole step: for three games 3 * 150 - 28 =
  // 422, which is the last centre, 362, plus half of a button 150 wide at scale 0.8.
  scroll->setContentSize({count * CellStep - 28, 270});
  scroll->setOffset({0, 0});
  ScrollViewMenu* menu = add(scroll, ScrollViewMenu::create(scroll));
  menu->setIgnoresAnchor(true);
  menu->setPosition(0, 0);
  for (int i = 0; i < count; ++i) {
    const QVMOREGAME& game = games_[i];
    const float x = i * CellStep + 62;
    add(scroll, iconHolder(game)).at(x, 195).scale(0.75f);
    add(scroll, label(game.name, 26)).at(x, 105);
    // Such an entry keeps its place in the row, with a grey button that is disabled, so tags and
    // indices in `games_` still agree.
    const bool missing = game.id == NoGame;
    LabelButton* button = LabelButton::create(missing ? Gray : Gold, missing ? "下载" : buttonText(game.id), 150,
                                              [this](MenuItem* sender) { onMenuCall(sender); });
    if (missing) button->setEnabled(false);
    add(menu, button).tag(i).at(x, 50).scale(0.8f);
  }
}

void MoreGameLayer::onEnter() {
  util::ModalLayer::onEnter();
  setOpacity(0);
  runAction(act::fadeTo(0.3f, DimmedOpacity));
  if (panel_) {
    EffectUtil::setEnableRecursiveCascading(panel_, true);
    EffectUtil::doFadeInAndMoveAction(panel_, 0.3f, 255, 20);
  }
}

void MoreGameLayer::open(const QVMOREGAME& game) {
  playClick();
  PlatformFunction::openApp(app->moreGameModel->getPackageByID(game.id), app->moreGameModel->getDownloadByID(game.id));
}

void MoreGameLayer::onMenuRec() { open(recommended_); }

void MoreGameLayer::onMenuCall(MenuItem* sender) {
  const int index = sender->tag();
  // A tag outside the list is ignored.
  if (index >= 0 && index < static_cast<int>(games_.size())) open(games_[index]);
}

void MoreGameLayer::onMenuClose() {
  playClick();
  PlatformFunction::reportClickEvent("大厅-游戏-关闭-点击");
  // Comes last, as the parent's reference may be the one that keeps this layer alive.
  removeFromParent();
}
