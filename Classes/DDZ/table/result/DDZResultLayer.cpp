/*
 * Covers the table between and after the stages of a competition with two layers. The waiting
 * layer stays invisible for its first two seconds, then shows how many tables still play and
 * follows that number by event. The result layer copies the competition, schedule and result from
 * the compete model in init, and picks one page from the result's type and rank: promotion,
 * failure or final place. Failure turns into the final page after a few seconds, while promotion
 * stays. The menu has to exist before a page is built, since the final page reveals its hidden
 * buttons.
 */
#include "DDZ/table/result/DDZResultLayer.h"

#include <algorithm>

#include "Engine/action/Actions.h"
#include "Engine/animation/Armature.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Placing.h"
#include "Engine/widget/Menu.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Props.h"
#include "models/table/CompeteModel.h"
#include "models/user/UserModel.h"
#include "ui/widgets/LabelButton.h"
#include "util/Format.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

using namespace engine;
using util::str_format;

namespace {

// RankedStage and ScoredStage are values of a stage's type, Promoted and FinalRanking of a
// result's type, so equal numbers among these constants do not mean the same thing.
constexpr int RankedStage = 1;
constexpr int ScoredStage = 2;
constexpr int Promoted = 2;
constexpr int FinalRanking = 3;
constexpr int LeaveCompetition = 3;  // EVT_COMPETE_OPTION's.
constexpr int LeaveAfterReconnect = 7;
constexpr int MostShownStages = 4;
constexpr float FailureSeconds = 4;
constexpr Color Yellow{255, 252, 0};
constexpr Color PaleBlue{171, 198, 255};
constexpr Color Cyan{0, 231, 255};
constexpr Color Ink{189, 29, 13};
constexpr const char* Click = "ddz/music/sfx_click.mp3";

void click() { util::MusicUtil::PlayEffectMusic(Click); }

// A badge with a number on it, and an arrow on one side or none.
Node* badge(const char* picture, int number, float scale, const char* arrowBefore, const char* arrowAfter,
            int opacity) {
  Sprite* disc = sprite(picture);
  Sprite* before = arrowBefore ? sprite(arrowBefore) : nullptr;
  Sprite* after = arrowAfter ? sprite(arrowAfter) : nullptr;
  // Only the disc is scaled; arrows and number keep their size. Each arrow adds its own width and
  // a gap of 6: a 30 wide arrow before an 80 wide disc makes a holder of 116, with the disc
  // starting at 36.
  const Size discSize = disc ? disc->size() * scale : Size();
  const float beforeWidth = before ? before->size().width + 6 : 0;
  const float afterWidth = after ? after->size().width + 6 : 0;
  Node* holder = place(group({beforeWidth + discSize.width + afterWidth, discSize.height})).cascading();
  if (before) add(holder, before).anchor(anchors::Left).at(0, discSize.height / 2);
  if (disc) {
    add(holder, disc).scale(scale).anchor(anchors::Left).at(beforeWidth, discSize.height / 2);
    add(holder, label(std::to_string(number), 40))
        .at(beforeWidth + discSize.width / 2, discSize.height / 2)
        .opacity(opacity);
  }
  if (after) add(holder, after).anchor(anchors::Left).at(beforeWidth + discSize.width + 6, discSize.height / 2);
  return holder;
}

}  // namespace

DDZWaitingLayer* DDZWaitingLayer::create() {
  DDZWaitingLayer* layer = make<DDZWaitingLayer>();
  return layer->init() ? layer : nullptr;
}

bool DDZWaitingLayer::init() {
  if (!initWithColor(colors::Clear)) return false;
  // Invisible until onDelayShow, so a wait that ends within two seconds does not flash up.
  setVisible(false);
  const CompeteModel& compete = *app->competeModel;
  const int id = compete.getCompeteId();
  processes_ = compete.getCompeteInfo(id).processcfg;
  current_ = compete.getProcessInfo(id, compete.getSchedule().processid);
  add(this, colorBlock({0, 0, 0, 127}, win::sizeDevice)).at(0, 0);
  container_ = add(this, make<Sprite>()).at(win::center() + Vec2(0, 100 * win::scaleY)).scale(win::scaleFit);
  // True while the player waits on the last stage and that stage is a ranked one. The test for an
  // empty list has to come before back().
  const bool last =
      current_.type == RankedStage && !processes_.empty() && processes_.back().processid == current_.processid;
  if (Armature* waiting = add(container_, armature(last ? "dengdaijieguo" : "dengdaijieshu")).scale(1.2f)) {
    waiting->setSpeed(0.5f);
    waiting->play(0);
  }
  text_ = add(container_, label("", 26)).at(0, -120);
  // Fills the label from the table count that the model already has, so text_ must exist by now.
  onShowChange();
  return true;
}

void DDZWaitingLayer::onEnter() {
  ModalLayer::onEnter();
  engine::log::info("DDZWaitingLayer::onEnter");
  addEventListener("NTF_COMPETE_TABLES", [this] { onShowChange(); });
  addEventListener("NTF_COMPETE_RECONNECT", [this] { onReconnected(); });
  scheduleOnce("show", 2, [this] { onDelayShow(); });
}

void DDZWaitingLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

void DDZWaitingLayer::onShowChange() {
  const int tables = app->competeModel->getTableCount();
  if (tables >= 1) {
    text_->setText(str_format("还有 %d 桌比赛中", tables));
  } else {
    // With no table left to wait for, a stage that is not ranked announces the coming match and a
    // ranked one shows nothing.
    text_->setText(current_.type != RankedStage ? "比赛即将开始" : "");
  }
}

void DDZWaitingLayer::onReconnected() { dispatchEvent("EVT_COMPETE_OPTION", LeaveAfterReconnect); }

DDZResultLayer* DDZResultLayer::create() {
  DDZResultLayer* layer = make<DDZResultLayer>();
  return layer->init() ? layer : nullptr;
}

bool DDZResultLayer::init() {
  if (!initWithColor(colors::Clear)) return false;
  const CompeteModel& compete = *app->competeModel;
  for (const QVCMPEINFO& info : compete.getInfos()) {
    // The matching entry is copied, so the pages do not depend on the model's list afterwards. If
    // none matches, info_ stays as constructed.
    if (info.competeid == compete.getCompeteId()) info_ = info;
  }
  processes_ = info_.processcfg;
  schedule_ = compete.getSchedule();
  result_ = compete.getResult();
  add(this, colorBlock({0, 0, 0, 178}, win::sizeDevice)).at(0, 0);
  container_ = add(this, make<Sprite>()).at(win::center()).scale(win::scaleFit);
  // Built before any page, because showResult makes the three buttons visible.
  createBackMenu();
  // Brings back the buttons that the share button hid.
  addEventListener("DDZ_NTF_RLT_SHARE_FINISH", [this] { showButtons(true); });

  const int index = getCurIndex();
  const std::vector<int> levels = getLevels(index);
  // The place of the current stage within the stages that getProcs cuts out: with six stages and
  // index 4 these are stages 1 to 4, counted from 0, and the current one stands at 3.
  const int shown = std::min(index, MostShownStages - 1);
  if (result_.type == FinalRanking) {
    showResult(result_.rank);
  } else if (result_.type == Promoted) {
    showPromotion(levels, result_.rank, shown);
  } else if (result_.rank == 2 || result_.rank == 3) {
    // Second and third place skip the failure page and go straight to the final one.
    showResult(result_.rank);
  } else {
    showFailure(levels, result_.rank, shown);
  }
  return true;
}

void DDZResultLayer::onExit() {
  removeAllEventListeners();
  // Drops the pending switch from the failure page to the final one if the layer closes before its
  // four seconds are over.
  unschedule("final page");
  ModalLayer::onExit();
}

// Finds the stage by its process id; the answer is 0 when the schedule names none of them or the
// list is empty.
int DDZResultLayer::getCurIndex() const {
  for (size_t i = 0; i < processes_.size(); ++i) {
    if (processes_[i].processid != schedule_.processid) continue;
    // A stage that ends by a score is behind the player once he has a result.
    if (processes_[i].type == ScoredStage) return static_cast<int>(std::min(i + 1, processes_.size() - 1));
    return static_cast<int>(i);
  }
  return 0;
}

// Cuts out four stages at most, with the current one last as soon as it lies past the fourth.
// Index 5 of 8 gives first = 2 and thus stages 2 to 5. The cap on the start keeps four stages
// available up to the end of the list.
std::vector<QVCMPEPROC> DDZResultLayer::getProcs(int index) const {
  if (processes_.size() <= MostShownStages) return processes_;
  const size_t first = index <= MostShownStages - 1 ? 0 : static_cast<size_t>(index - (MostShownStages - 1));
  const size_t from = std::min(first, processes_.size() - MostShownStages);
  return {processes_.begin() + static_cast<long>(from), processes_.begin() + static_cast<long>(from + MostShownStages)};
}

// Gives one number more than there are stages shown: stages entered by 48, 24 and 12 players with
// 3 rising from the last give 48, 24, 12, 3. An empty stage list gives no levels.
std::vector<int> DDZResultLayer::getLevels(int index) const {
  const std::vector<QVCMPEPROC> shown = getProcs(index);
  std::vector<int> levels;
  for (const QVCMPEPROC& stage : shown) levels.push_back(stage.enternum);
  if (!shown.empty()) levels.push_back(shown.back().risenum);
  return levels;
}

std::vector<QVCMPEPROP> DDZResultLayer::getRewards(int rank) const {
  for (const QVSECTPROP& section : info_.reward) {
    // A section from 4 to 10 holds place 7; one with min 11 and max -1 holds place 11 and those
    // after it.
    if (section.min <= rank && (section.max < 0 || rank <= section.max)) return section.props;
  }
  return {};
}

Node* DDZResultLayer::band(const char* picture) {
  // Starts hidden and squashed to a fifth of its height, appears after one second and overshoots
  // to 1.2 before settling at 1. As it hangs by its top edge, it unrolls downwards.
  Sprite* shown = add(container_, sprite(picture)).anchor(anchors::Top).at(0, 150).scale(1, 0.2f).hidden();
  if (shown) {
    shown->runAction(act::sequence(act::delay(1), act::show(), act::scaleTo(0.5f, 1, 1.2f), act::scaleTo(0.2f, 1, 1)));
  }
  return shown;
}

void DDZResultLayer::showFailure(const std::vector<int>& levels, int rank, int index) {
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_out.mp3");
  if (Node* blue = band("ddz/result/bg_result_blue.png")) {
    add(blue, sprite("ddz/result/bg_result_light_blue.png"))
        .anchor(anchors::Bottom)
        .at(blue->size().width / 2, blue->size().height);
  }
  Sprite* title = add(container_, sprite("ddz/result/bg_result_failure.png")).at(0, 0).scale(0.5f).opacity(0);
  if (title) {
    // The steps take 0.5 + 0.1 + 0.3 = 0.9 seconds, so the title has reached its height just
    // before the band appears there at one second.
    title->runAction(act::sequence(act::spawn(act::fadeIn(0.5f), act::scaleTo(0.1f, 1.2f)), act::scaleTo(0.1f, 1),
                                   act::moveTo(0.3f, {0, 150})));
  }
  // Falls back to 0 when there is no level at the index, as with an empty stage list.
  const int total = index >= 0 && index < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(index)] : 0;
  add(container_, createCurLevel(rank, total, false))
      .at(0, -10)
      .opacity(0)
      .run(act::sequence(act::delay(1), act::fadeIn(0.5f)));
  add(container_, label("请稍后，正在为您查询成绩单", 24)).at(0, -180);
  setRankLevel(levels, index, false);
  // Of the pages, only this one moves on by itself. The rank is copied into the callback, since
  // the argument is gone when it runs.
  scheduleOnce("final page", FailureSeconds, [this, rank] { showResult(rank); });
}

// Unlike the failure page this one schedules nothing and leaves the buttons hidden, so it stays
// until something else closes the layer.
void DDZResultLayer::showPromotion(const std::vector<int>& levels, int rank, int index) {
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_rise.mp3");
  band("ddz/result/bg_result_red.png");
  add(container_, sprite("ddz/result/bg_result_ribbon.png"))
      .at(0, 150)
      .opacity(0)
      .run(act::sequence(act::delay(1), act::fadeIn(0.7f)));
  if (Armature* rise = add(container_, armature("jinjijiesuan"))) {
    rise->setSpeed(0.5f);
    rise->play(0);
  }
  const int total = index >= 0 && index < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(index)] : 0;
  add(container_, createCurLevel(rank, total, true))
      .at(0, -10)
      .opacity(0)
      .run(act::sequence(act::delay(1), act::fadeIn(0.5f)));
  add(container_, label("请稍后，正在为您匹配本轮对手", 24)).at(0, -180);
  setRankLevel(levels, index, true);
}

Node* DDZResultLayer::createCurLevel(int rank, int total, bool promoted) {
  Node* block = place(group()).cascading();
  add(block, label("当前排名", 28)).at(0, 80).textColor(promoted ? Yellow : PaleBlue);
  Label* place1 = label(std::to_string(rank), 62);
  Label* slash = place(label("/", 45)).textColor(promoted ? Yellow : Cyan);
  Label* all = place(label(std::to_string(total), 45)).textColor(promoted ? Yellow : Cyan);
  // Half the width of the three labels together, which centres them as one line. Widths of 60, 20
  // and 40 give 60: the rank spans -60 to 0, the slash 0 to 20 and the total 20 to 60.
  const float c = (place1->size().width + slash->size().width + all->size().width) / 2;
  add(block, place1).anchor(anchors::BottomLeft).at(-c, -5);
  add(block, slash).anchor(anchors::BottomLeft).at(place1->size().width - c, 5);
  add(block, all).anchor(anchors::BottomRight).at(c, 0);
  return block;
}

// Passed stages carry their arrow after them, coming ones before them and the current one has
// none, so each gap in the row gets one arrow. Five levels at index 2 give two arrows left of the
// current badge and two right of it.
Node* DDZResultLayer::createComplete(int number, bool promoted) {
  return badge(promoted ? "ddz/result/bg_result_complete_y.png" : "ddz/result/bg_result_complete_b.png", number, 1,
               nullptr, promoted ? "ddz/result/bg_result_arrow_y.png" : "ddz/result/bg_result_arrow_b.png", 255);
}

Node* DDZResultLayer::createCurLevel(int number, bool promoted) {
  return badge(promoted ? "ddz/result/bg_result_complete_y.png" : "ddz/result/bg_result_complete_b.png", number, 1.2f,
               nullptr, nullptr, 255);
}

Node* DDZResultLayer::createUncomplete(int number) {
  return badge("ddz/result/bg_result_uncomplete.png", number, 1, "ddz/result/bg_result_arrow_w.png", nullptr, 76);
}

void DDZResultLayer::setRankLevel(const std::vector<int>& levels, int index, bool promoted) {
  // The badge count minus one further down is unsigned and would wrap for an empty list.
  if (levels.empty()) return;
  if (NineSlice* bar = add(container_, nineSlice("ddz/result/bg_result_bottom.png"))) {
    const float width = bar->pictureSize().width;
    place(bar).anchor(anchors::Left).at(-width / 2, -70).size(0, bar->pictureSize().height);
    // The bar starts without width and, held at its left edge, grows to the right. The callback
    // keeps a plain pointer to the bar, which is also the node that runs the action.
    bar->runAction(act::sequence(act::delay(1.5f), act::tween(0.3f, [bar, width](float progress) {
                                   bar->setSize({width * progress, bar->pictureSize().height});
                                 })));
  }
  std::vector<Node*> badges;
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    const int level = levels[static_cast<size_t>(i)];
    badges.push_back(i < index    ? createComplete(level, promoted)
                     : i == index ? createCurLevel(level, promoted)
                                  : createUncomplete(level));
  }
  float width = 0;
  for (Node* shown : badges) width += shown->size().width;
  // Three badges 80 wide take 240 + 12 = 252, so they start at -126, -40 and 46 and stand centred
  // on the container.
  width += 6 * static_cast<float>(badges.size() - 1);
  float x = -width / 2;
  for (size_t i = 0; i < badges.size(); ++i) {
    // Each badge appears a tenth of a second after the one to its left, the first as the bar
    // begins to grow.
    add(container_, badges[i])
        .anchor(anchors::Left)
        .at(x, -70)
        .opacity(0)
        .run(act::sequence(act::delay(1.5f + 0.1f * static_cast<float>(i)), act::fadeIn(0.1f)));
    x += badges[i]->size().width + 6;
  }
}

Node* DDZResultLayer::createProp(int propId, int64_t count) {
  Label* amount = place(label(str_format("×%lld", static_cast<long long>(count)), 24)).textColor(Ink);
  Sprite* frame = sprite("ddz/result/bg_result_prop.png");
  // Without the frame picture a size of 100 by 100 still keeps the prize's place in the row.
  const Size frameSize = frame ? frame->size() : Size(100, 100);
  // As wide as the wider of frame and amount, so that a long amount does not run into the next
  // prize; showResult spaces the blocks by this size.
  const Size size(std::max(frameSize.width, amount->size().width), frameSize.height + amount->size().height);
  Node* block = place(group(size)).cascading();
  add(block, amount).anchor(anchors::Bottom).at(size.width / 2, 0);
  if (frame) {
    add(block, frame).anchor(anchors::Bottom).at(size.width / 2, amount->size().height);
    add(frame, sprite(config::getPropIconFile(propId))).scale(0.8f).centered();
  }
  return block;
}

void DDZResultLayer::showResult(int rank) {
  // The two lines stand clear above the place's figure, whose large glyphs of the first three places reach up.
  constexpr float FirstLine = 134;
  constexpr float SecondLine = 89;
  // Takes down whatever page stood here, such as the failure page. The buttons hang in the menu on
  // the layer, not in the container, so they survive this.
  container_->removeAllChildren();
  place(back_).visible(true);
  add(container_, sprite("ddz/result/bg_result_end.png")).at(0, 50);
  const char* headline = rank == 1   ? "ddz/result/txt_champion.png"
                         : rank == 2 ? "ddz/result/txt_second.png"
                         : rank == 3 ? "ddz/result/txt_third.png"
                                     : "ddz/result/txt_winner.png";
  add(container_, sprite(headline)).at(0, 230);
  if (rank == 1) {
    util::MusicUtil::PlayEffectMusic("ddz/music/sfx_rank1.mp3");
  } else if (rank > 1) {
    util::MusicUtil::PlayEffectMusic("ddz/music/sfx_rank.mp3");
  }
  add(container_, sprite("ddz/result/bg_result_stamp.png")).at(264, -100);
  const std::vector<QVCMPEPROP> rewards = getRewards(rank);
  const std::string nick = app->userModel->getMyUserInfo().nick;
  const std::string title = info_.title.empty() ? "斗地主比赛" : info_.title;
  // Without a prize, an encouraging line takes the room of the prize row and the name stands
  // without congratulations.
  if (rewards.empty()) {
    add(container_, label(nick, 34)).at(0, FirstLine).textColor(Ink);
    add(container_, label("报名下一场继续加油吧", 34)).at(0, -130).textColor(Ink);
  } else {
    add(container_, label(str_format("恭喜%s", nick.c_str()), 34)).at(0, FirstLine).textColor(Ink);
  }
  add(container_, label(str_format("在【%s】中获得", title.c_str()), 34)).at(0, SecondLine).textColor(Ink);
  // The strip for the first three places has larger cells and begins with the glyph for 1, hence
  // the starting character.
  AtlasLabel* figure = rank >= 1 && rank <= 3
                           ? atlasLabel(std::to_string(rank), "ddz/num/num_rank123.png", {53, 70}, '1')
                           : atlasLabel(std::to_string(rank), "ddz/result/num_rank.png", {39, 51});
  if (figure) {
    // The large figures are lifted: one 70 high gets 6 + 14 = 20 and stands at 32 instead of 12.
    // The words on both sides use the same height, so they stay in line with it.
    const float raise = rank >= 1 && rank <= 3 ? 6 + 0.2f * figure->size().height : 0;
    add(container_, figure).anchor(anchors::Center).at(0, 12 + raise);
    const float half = figure->size().width / 2;
    add(container_, sprite("ddz/result/txt_rank_di.png")).anchor(anchors::Right).at(-half - 12, 12 + raise);
    add(container_, sprite("ddz/result/txt_rank_ming.png")).anchor(anchors::Left).at(half + 12, 12 + raise);
  }
  std::vector<Node*> props;
  for (const QVCMPEPROP& prop : rewards) props.push_back(createProp(prop.id, prop.num));
  float width = 0;
  for (Node* prop : props) width += prop->size().width;
  // Guarded because the size minus one would wrap for no prizes. Two blocks 100 wide take 230 and
  // start at -115 and 15.
  if (!props.empty()) width += 30 * static_cast<float>(props.size() - 1);
  float x = -width / 2;
  for (Node* prop : props) {
    add(container_, prop).anchor(anchors::Left).at(x, -110);
    x += prop->size().width + 30;
  }
  place(share_).visible(true);
  place(again_).visible(true);
}

void DDZResultLayer::createBackMenu() {
  // The menu hangs on the layer and not in the scaled container, so each button takes the fitting
  // scale itself and multiplies its offsets from the centre by it.
  Menu* menu = add(this, menuAtOrigin());
  const float fit = win::scaleFit;
  back_ = add(menu, LabelButton::createDisabledButton("ddz/button/btn_game_back.png",
                                                      [] {
                                                        click();
                                                        dispatchEvent("DDZ_NTF_GAME_EXIT");
                                                      }))
              .scale(fit * win::scaleExtra)
              .anchor(anchors::Right)
              .at(win::width() - 20 * win::scaleX - win::adaptX, win::height() - 60 * win::scaleY)
              .hidden();
  share_ =
      add(menu,
          LabelButton::createImageBtn(
              "ddz/button/btn_opt_blue.png", "ddz/result/btn_txt_share.png",
              [this] {
                click();
                dispatchEvent("DDZ_NTF_RLT_SHARE_START");
                // Hidden before the screenshot is asked for, so that the buttons are not in the
                // picture. Both event names passed next are the same, so either one makes the
                // listener from init show the buttons again.
                showButtons(false);
                screens::showScreenshotShare({0, 2, 4}, "DDZ_NTF_RLT_SHARE_FINISH", "DDZ_NTF_RLT_SHARE_FINISH", true);
              },
              230, 5))
          .scale(fit)
          .at(win::center() + Vec2(-180 * fit, -270 * fit))
          .hidden();
  again_ = add(menu, LabelButton::createImageBtn(
                         "ddz/button/btn_opt_yellow.png", "ddz/result/btn_txt_again.png",
                         [] {
                           click();
                           // Set before the event goes out, so that its listeners already find the
                           // wish to join again.
                           app->competeModel->setAutoJoin(true);
                           dispatchEvent("EVT_COMPETE_OPTION", LeaveCompetition);
                         },
                         230, 5))
               .scale(fit)
               .at(win::center() + Vec2(180 * fit, -270 * fit))
               .hidden();
}

void DDZResultLayer::showButtons(bool shown) {
  place(back_).visible(shown);
  place(share_).visible(shown);
  place(again_).visible(shown);
}
