/*
 * Lays out the statistics page of the offline record and a second panel that explains the rates.
 * Both hang in one container, so unfolding means showing the explanation and then moving and
 * rescaling that container. The texts are computed once, when the page is built, from the score in
 * the offline model. A touch counts as inside only on the statistics, or on the explanation while
 * it is unfolded.
 */
#include "offline/hall/OfflineScoreLayer.h"

#include "Engine/widget/ScrollView.h"
#include "models/offline/OfflineModel.h"
#include "offline/hall/OfflineInfoBar.h"
#include "records/Unset.h"
#include "table/seats/RoleHead.h"
#include "table/seats/RoleStatus.h"
#include "ui/scroll/SlideModule.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr Size PanelSize{640, 410};
constexpr float PanelRaise = 92;
constexpr Color Stamp{188, 0, 0};
constexpr Color Note{0, 255, 216};

// A share of all games, in per cent, as single precision prints it.
float rate(int part, int total) {
  // No games gives 0 instead of a division by zero; 2 of 3 gives 66.67, which the texts print as
  // 67%.
  return total < 1 ? 0.f : static_cast<float>(part) / static_cast<float>(total) * 100.f;
}

RoleStatus* mark(int kind, int value) {
  RoleStatus* status = RoleStatus::create(kind);
  if (status) status->updateData(value);
  return status;
}

}  // namespace

// The order is tied to the places table in initStatistics, so a new text needs a new place there.
// With 7 wins, 2 losses and 1 draw in 10 games the first reads 胜率: 70%（7胜／2负／1平）. The last rate is
// taken of the declared games alone: 3 of 4 gives 75%, however many were played.
std::vector<std::string> OfflineScoreLayer::statisticTexts(const QVOFFLINESCORE& s) {
  const int games = s.game_total;
  return {
      str_format("胜率: %.0f%%（%d胜／%d负／%d平）", rate(s.win, games), s.win, s.lose, s.draw),
      str_format("头科率: %.0f%%", rate(s.rank_first, games)),
      str_format("大落率: %.0f%%", rate(s.rank_last, games)),
      str_format("开点率: %.0f%%", rate(s.point_open, games)),
      str_format("打点率: %.0f%%", rate(s.point_beat, games)),
      str_format("宣点成功率: %.0f%%", s.declare_total <= 0 ? 0.f : rate(s.declare_succ, s.declare_total)),
  };
}

Vec2 OfflineScoreLayer::foldedPosition() const {
  // The statistics stand 92 above the container's origin, so lowering the container by the same
  // 92, at the same scale, centres them on the screen.
  return {win::width() / 2, win::height() / 2 - PanelRaise * win::scaleFit * win::scaleExtra};
}

bool OfflineScoreLayer::init() {
  if (!OfflinePopup::init()) return false;
  container = add(this, group()).at(foldedPosition()).scale(win::scaleFit * win::scaleExtra).cascading();
  statistics_ = add(container, nineSlice("bg/bg_round_0d8473.png", PanelSize)).at(0, PanelRaise);
  box = statistics_;
  initStatistics();
  initExplanation();
  return true;
}

void OfflineScoreLayer::initStatistics() {
  Node* panel = add(container, group()).at(0, PanelRaise);
  RoleHead* head = add(panel, RoleHead::create()).at(0, 200);
  // The same head as the hall's bar, from which the page opens.
  head->setFaceId(OfflineInfoBar::playerFace());
  add(panel, sprite("bg/bg_tag_yellow.png")).at(-257, 141);
  add(panel, label("单机版", 34)).at(-275, 160).textColor(Stamp).outline(Stamp).rotation(-45);

  // Five lines bound four rows of 56; the texts stand near the middle of each, the first at 58
  // between 85 and 29.
  for (float y : {85.f, 29.f, -27.f, -83.f, -139.f}) add(panel, nineSlice("bg/bg_0a7466.png", {576, 2})).at(0, y);
  add(panel, nineSlice("bg/bg_0a7466.png", {2, 225})).at(-287, -27);
  add(panel, nineSlice("bg/bg_0a7466.png", {2, 225})).at(287, -27);
  // Runs from 29 down to -139, which leaves the first row undivided for the long win text.
  add(panel, nineSlice("bg/bg_0a7466.png", {2, 168})).at(19, -55);
  add(panel, label("我的战绩", 30)).at(0, 115);

  const std::vector<std::string> texts = statisticTexts(OfflineModel::getInstance()->getScore());
  const Vec2 places[] = {{-228, 58}, {-228, 1}, {80, 1}, {-228, -55}, {80, -55}, {-228, -112}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    add(panel, label(texts[i], 26)).anchor(anchors::Left).at(places[i]).align(Align::Left);
  }
  add(panel, sprite("txt/txt_win.png")).at(-255, 58);
  add(panel, sprite("result/rlt_rank_0.png")).at(-255, 1).scale(0.48f);
  add(panel, sprite("result/rlt_rank_5.png")).at(55, 1).scale(0.48f);
  add(panel, mark(RoleStatus::Point, 1)).at(-255, -55);
  add(panel, mark(RoleStatus::Point, Unset)).at(55, -55);
  add(panel, mark(RoleStatus::Declare, 1)).at(-255, -112);

  add(panel, label("战绩只存于本设备，更换设备或卸载重装将丢失。", 24))
      .anchor(anchors::BottomLeft)
      .at(-288, -185)
      .textColor(Note)
      .align(Align::Left);

  Menu* menu = add(panel, menuAtOrigin());
  add(panel, nineSlice("bg/bg_up_round_green.png", {67, 66})).at(270, -172).z(-1);
  // The two arrows share one spot and unfold shows one at a time; the page starts folded, so the
  // up arrow starts hidden.
  downArrow_ = add(menu, LabelButton::createClickedGrayButton("button/btn_yellow_arrow_down.png",
                                                              [this] {
                                                                playClick();
                                                                unfold(true);
                                                              }))
                   .at(270, -172);
  upArrow_ = add(menu, LabelButton::createClickedGrayButton("button/btn_yellow_arrow_up.png",
                                                            [this] {
                                                              playClick();
                                                              unfold(false);
                                                            }))
                 .at(270, -172)
                 .hidden();
  MenuItem* cross = LabelButton::createClickedGrayButton("button/btn_x.png", [this] {
    playClick();
    close();
  });
  closing::stack(cross);
  add(menu, cross).at(310, 195);
}

void OfflineScoreLayer::initExplanation() {
  constexpr Size Area{640, 244};
  constexpr Size View{576, 204};
  explanation_ = add(container, group()).at(0, -237).hidden();
  explanationBg_ = add(explanation_, nineSlice("bg/bg_round_0b6e60.png", Area));
  for (int dash = 0; dash < 31; ++dash)
    add(explanation_, nineSlice("bg/bg_0b6e60.png", {10, 2})).at(-298 + 20 * dash, 123);

  // Listed from the bottom up: each line is placed 40 above the one before, so the last entry ends
  // on top.
  const char* lines[] = {"宣点成功率 = 宣点成功局数/宣点游戏局数", "打点率 = 打对头不能开点的局数/游戏总局数",
                         "开点率 = 开点成功的局数/游戏总局数", "大落率 = 获得大落的局数/游戏总局数",
                         "头科率 = 获得头科的局数/游戏总局数"};
  Node* text = group();
  float height = 0;
  for (const char* line : lines) {
    add(text, label(line, 26)).anchor(anchors::BottomLeft).at(0, height).textColor(palette::Mint).align(Align::Left);
    height += 40;
  }
  text->setSize({View.width, height});
  // The view leaves margins of 32 and 20 inside the area, which puts its lower left corner at
  // (-288, -102).
  auto* scroll = add(explanation_, make<engine::ScrollView>(View, engine::ScrollView::Direction::Vertical, text))
                     .at(32 - Area.width / 2, 20 - Area.height / 2)
                     .get();
  scroll->setOffset(scroll->minOffset());
  // Five lines make 200, which fits into 204, so scrolling is off; a sixth would make 240 and turn
  // it on.
  scroll->setTouchEnabled(height > View.height);
  add(explanation_, SlideModule::create("", "icon/icon_slide.png", View.height, scroll))
      .at(32 - Area.width / 2 + View.width + 10, 20 - Area.height / 2 + View.height / 2);
}

void OfflineScoreLayer::unfold(bool open) {
  downArrow_->setVisible(!open);
  upArrow_->setVisible(open);
  explanation_->setVisible(open);
  if (open) {
    // Unfolded, the page reaches from 297 above the container's origin to 359 below it, so the
    // origin itself goes to the screen's centre and the extra scale is dropped.
    place(container).scale(win::scaleFit).at(win::center());
  } else {
    place(container).scale(win::scaleFit * win::scaleExtra).at(foldedPosition());
  }
}

bool OfflineScoreLayer::keepsTouch(Vec2 location) const {
  if (statistics_->contains(location)) return true;
  // The hidden panel keeps its size and place, so without the visibility check touches below the
  // folded page would be kept too.
  return explanation_->isVisible() && explanationBg_->contains(location);
}
