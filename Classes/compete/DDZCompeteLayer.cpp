#include "compete/DDZCompeteLayer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Engine/core/Scheduler.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Stage.h"
#include "app/Application.h"
#include "compete/DDZCompeteWaiting.h"
#include "models/table/CompeteModel.h"
#include "ui/widgets/LabelButton.h"
#include "web/ImageLoader.h"

namespace {

constexpr Color Brown{136, 67, 1};
constexpr int Faint = 178;
constexpr Color Pressed{166, 166, 166};
constexpr Color Released{255, 255, 255};
constexpr int PaidEntry = 1;
constexpr int StartWhenFull = 1;
// Each takes a frame some tens of microseconds.
constexpr int GlyphsAheadADrawnFrame = 2;

float tableWidth() { return win::width() - 50 * win::scaleFit - 2 * win::adaptX; }

const QVCMPERECHARGE* paidPrice(const QVCMPEINFO& info) {
  if (std::ranges::find(info.applytypelist, PaidEntry) == info.applytypelist.end()) return nullptr;
  const auto price = std::ranges::find(info.costinfo, PaidEntry, &QVCMPERECHARGE::type);
  return price == info.costinfo.end() ? nullptr : &*price;
}

// The last place that wins something; a section without an upper bound covers them all.
int lastPrizePlace(const QVCMPEINFO& info) {
  int last = 0;
  for (const QVSECTPROP& section : info.reward) last = std::max(last, section.max < 0 ? info.num : section.max);
  return last;
}

Label* addText(Node* parent, const std::string& text, float fontSize, int opacity = 255) {
  return add(parent, label(text, fontSize)).scale(win::scaleFit).color(Brown).opacity(opacity);
}

}  // namespace

std::string DDZCompeteCell::entryText(const QVCMPEINFO& info) {
  const QVCMPERECHARGE* price = paidPrice(info);
  if (!price) return "免费报名";
  return str_format("%lld%s报名", static_cast<long long>(price->num), price->name.c_str());
}

std::string DDZCompeteCell::firstPrizeText(const QVCMPEINFO& info) {
  const auto first = std::ranges::find_if(
      info.reward, [](const QVSECTPROP& section) { return section.min == 1 && !section.props.empty(); });
  if (first == info.reward.end()) return "0";
  const QVCMPEPROP& prize = first->props.front();
  return str_format("%lld%s", static_cast<long long>(prize.num), prize.name.c_str());
}

std::string DDZCompeteCell::prizePlacesText(const QVCMPEINFO& info) {
  const int last = lastPrizePlace(info);
  if (last == 0) return "";
  if (last == info.num) return "100%有奖";
  return str_format("前%d名有奖", last);
}

void DDZCompeteCell::setData(const QVCMPEINFO& info) {
  info_ = info;
  removeAllChildren();
  drawCompeteItem();
}

void DDZCompeteCell::drawCompeteItem() {
  const float f = win::scaleFit;
  const float sx = win::scaleX;
  const Size cell = size();
  const Size panelSize{cell.width - 44 * sx, 120 * f};
  NineSlice* panel = add(this, nineSlice("bg/bg_9_radius.png", panelSize)).centered();
  const float h = panelSize.height;
  add(panel, sprite("icon/icon_compete_ddz.png")).anchor(anchors::TopLeft).at(0, h).scale(f);

  Node* icon = add(panel, group()).at(70 * sx, h / 2).scale(0.8F * f);
  ImageLoader::getInstance()->loadImage(icon, info_.iconurl, anchors::Center, "icon/icon_cmpe_default.png");
  place(addText(panel, info_.title, 30)).anchor(anchors::Left).at(145 * sx, h * 2 / 3);
  place(addText(panel, entryText(info_), 26, Faint)).anchor(anchors::Left).at(145 * sx, h / 3);

  const Size boxSize{168 * sx, 98 * f};
  const float applyWidth = 162 * sx;
  const float startBoxX = panelSize.width - applyWidth - 20 * sx - boxSize.width / 2;
  const float rewardBoxX = startBoxX - boxSize.width - 16 * sx;
  NineSlice* reward = add(panel, nineSlice("bg/bg_9_ddz_referral.png", boxSize)).at(rewardBoxX, h / 2);
  place(addText(reward, "第1名奖励", 26)).at(boxSize.width / 2, boxSize.height * 0.68F);
  place(addText(reward, firstPrizeText(info_), 22)).at(boxSize.width / 2, boxSize.height * 0.3F);

  NineSlice* start = add(panel, nineSlice("bg/bg_9_ddz_referral.png", boxSize)).at(startBoxX, h / 2);
  const std::string places = prizePlacesText(info_);
  const std::string when = info_.type == StartWhenFull ? str_format("满%d人开赛", info_.num) : "";
  place(addText(start, when, 26)).at(boxSize.width / 2, places.empty() ? boxSize.height / 2 : boxSize.height * 0.68F);
  place(addText(start, places, 26)).at(boxSize.width / 2, boxSize.height * 0.3F).visible(!places.empty());

  const auto face = [&](bool pressed) {
    NineSlice* button = nineSlice("button/btn_ddz_noapply.png", {applyWidth, h});
    add(button, sprite("txt/txt_ddz_apply.png")).centered().scale(f);
    if (pressed) place(button).cascading().color(Pressed);
    return button;
  };
  Menu* menu = add(panel, menuAtOrigin());
  add(menu, menuItem(face(false), face(true), [this] { onMenuCall(); }))
      .anchor(anchors::Right)
      .at(panelSize.width, h / 2);
}

void DDZCompeteCell::setViewGray(bool gray) {
  setCascadesColor(true);
  setColor(gray ? Pressed : Released);
}

void DDZCompeteCell::onMenuCall() {
  playClick();
  const QVCMPEINFO info = info_;
  dispatchEvent("NTF_COMPETE_APPLY", &info);
}

bool DDZCompeteLayer::init() {
  const float f = win::scaleFit;
  table_ = add(this, make<engine::TableView>(this, Size{tableWidth(), 551 * f}))
               .at((win::width() - tableWidth()) / 2, win::height() - 185 * f - 551 * f);
  table_->setDelegate(this);
  return true;
}

// The waiting screen that an application opens shows at once: its pictures are read ahead while the player picks a
// competition, and the picture of the window that it draws its ring over and the glyphs of its texts are made in a
// frame that draws nothing, rather than in the frames that open it. While every frame draws, as while the application's
// page comes in, the glyphs are made a few a frame all the same: a player who taps at once would otherwise have them
// all rasterised in the waiting screen's first frame.
void DDZCompeteLayer::onEnter() {
  Layer::onEnter();
  updateInfo();
  if (waitingScreen_.empty()) waitingScreen_ = DDZCompeteWaiting::readAhead();
  stillLeft_ = glyphsLeft_ = true;
  schedule(&DDZCompeteLayer::prepareWaitingScreen);
}

void DDZCompeteLayer::onExit() {
  removeAllEventListeners();
  waitingScreen_.clear();
  Layer::onExit();
}

void DDZCompeteLayer::prepareWaitingScreen() {
  // Nothing is made before the window first draws.
  if (!engine::stage().window() || !engine::renderer().context()) return;
  const bool draws = engine::stage().drawsThisFrame();
  // The picture of the window is made a share in each frame that draws nothing, no one of them allocating more than
  // one picture of the window's size, and the next frame asked for while a share is left.
  if (!draws && stillLeft_) stillLeft_ = !engine::renderer().makeStillAhead(true);
  if (stillLeft_ && !draws) engine::scheduler().askForNextFrame();
  if (glyphsLeft_) {
    std::string titles;
    for (const QVCMPEINFO& info : infos_) titles += info.title;
    glyphsLeft_ =
        !DDZCompeteWaiting::preloadGlyphs(titles, draws ? GlyphsAheadADrawnFrame : std::numeric_limits<int>::max());
  }
  if (!stillLeft_ && !glyphsLeft_) unschedule(&DDZCompeteLayer::prepareWaitingScreen);
}

void DDZCompeteLayer::updateInfo() {
  infos_ = app->competeModel->getInfos();
  table_->reloadData();
}

Size DDZCompeteLayer::cellSizeForTable(engine::TableView*) {
  return {tableWidth(), (infos_.size() < 3 ? 160 : 138) * win::scaleFit};
}

engine::TableViewCell* DDZCompeteLayer::tableCellAtIndex(engine::TableView* table, int index) {
  DDZCompeteCell* cell = table->dequeueCell<DDZCompeteCell>();
  if (!cell) cell = DDZCompeteCell::create();
  cell->setSize(cellSizeForTable(table));
  cell->setData(infos_[index]);
  return cell;
}

// The answer may take the list away: it stays alive until the dispatch is over.
void DDZCompeteLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  const RefPtr<DDZCompeteLayer> keep(this);
  playClick();
  const QVCMPEINFO info = static_cast<DDZCompeteCell*>(cell)->getData();
  dispatchEvent("NTF_COMPETE_APPLY", &info);
}

void DDZCompeteLayer::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
  static_cast<DDZCompeteCell*>(cell)->setViewGray(true);
}

void DDZCompeteLayer::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
  static_cast<DDZCompeteCell*>(cell)->setViewGray(false);
}
