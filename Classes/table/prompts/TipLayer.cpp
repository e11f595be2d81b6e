/*
 * Turns the table's events into banners, tips and warnings. The constructor builds the lasting
 * nodes, and the listeners live from onEnter to onExit. A phase event first clears what the phase
 * before it showed, then fills processBox_ or the phase's plate, and may start a count-down on the
 * banner. Big tips and the series' banner have boxes of their own, so a change of phase leaves
 * them alone.
 */
#include "table/prompts/TipLayer.h"

#include <algorithm>
#include <map>

#include "Engine/core/Scheduler.h"
#include "app/Application.h"
#include "game/GameConfig.h"
#include "models/table/GameModel.h"
#include "models/table/MobileFeeModel.h"
#include "models/table/RoomModel.h"
#include "records/RoomType.h"
#include "records/Seat.h"
#include "table/hand/DeckLayer.h"
#include "table/prompts/ClockLayer.h"
#include "table/prompts/ShownPhase.h"
#include "table/seats/Role.h"
#include "util/MusicUtil.h"

namespace {

constexpr float BannerY = 480;
constexpr float LowBannerY = 400;
constexpr float BannerFontSize = 30;
constexpr float ScheduleFontSize = 32;
constexpr const char* Digits = "0123456789";
constexpr float FadeSeconds = 0.2f;
// A part takes a microsecond or two; the plate and the band are nine each.
constexpr int PicturePartsAheadAFrame = 16;
constexpr Color Highlight{0, 255, 216};

const std::map<int, const char*> TributePictures{
    {Phase::PointTribute, "txt/txt_tri_point.png"},   {Phase::BurnTribute, "txt/txt_tri_burn.png"},
    {Phase::StifleTribute, "txt/txt_tri_stifle.png"}, {Phase::LastTribute, "txt/txt_tri_last.png"},
    {Phase::Top3Tribute, "txt/txt_tri_top3.png"},
};

// Lines for phases in which others decide; they are also read by preloadGlyphs, so a text added
// here gets its glyphs ahead as well.
const std::map<int, const char*> WaitingTexts{
    {Phase::Revolt, "等待其他玩家革命"},
    {Phase::Declare, "等待其他玩家宣点"},
    {Phase::BuyValue4, "等待其他玩家买4"},
    {Phase::WantDoor, "等待其他玩家要头"},
};

// Lasts FadeSeconds + heldSeconds + outSeconds and leaves the node hidden. The node should start
// at opacity 0, or the fade in has nothing to show. A negative hold counts as 0.
Action* flash(float heldSeconds, float outSeconds) {
  return act::sequence(act::show(), act::fadeIn(FadeSeconds), act::delay(std::max(0.f, heldSeconds)),
                       act::fadeOut(outSeconds), act::hide());
}

void flashWarning(Node* picture) {
  constexpr float OutSeconds = 0.5f;
  // A warning repeated while it still shows starts over; otherwise the first flash would go on to
  // fade out and hide the second.
  picture->stopAllActions();
  // The hold is what the fades leave of WarningSeconds: 1.7 - 0.2 - 0.5 = 1 second.
  picture->runAction(flash(TipLayer::WarningSeconds - FadeSeconds - OutSeconds, OutSeconds));
}

// The band's ends stop short of the names of the upper seats at the sides, which a narrow window brings under it.
float bannerRoom() {
  constexpr float NameClearance = 6;
  const auto& seats = game::GameConfig::posRoles;
  const float between = seats[seatAfter(LocalSeat, 2)].x - seats[seatAfter(LocalSeat, 4)].x;
  // The seats' distance is divided by the scale because the band lies in a box that is scaled by
  // it: 1000 at a scale of 0.8 gives 1250 units, from which the room for a name is taken at both
  // ends.
  return between / win::scaleFit - 2 * (Role::NameReach + NameClearance);
}

// A dark band, on whose origin the content is centred.
Node* addBanner(Node* box, float y = BannerY) {
  Node* banner = add(box, group()).at(0, y).cascading();
  if (NineSlice* band = add(banner, nineSlice("bg/bg_tip_black.png"))) {
    // The band is only ever narrowed, never stretched beyond its picture's width.
    band->setSize({std::min(band->width(), bannerRoom()), band->height()});
  }
  return banner;
}

Node* addTributeBanner(Node* box, const char* heading, float headingX, float seconds) {
  // Both fades are taken out of the phase's time, so that the banner is gone when it ends: 3
  // seconds make 0.2 in, 2.6 held and 0.2 out. Under 0.4 seconds the fades alone decide the
  // length.
  Node* banner = place(addBanner(box)).opacity(0).run(flash(seconds - 2 * FadeSeconds, FadeSeconds));
  add(banner, sprite(heading)).at(headingX, -3);
  return banner;
}

void getTributeStyle(Node* box, const char* kindPicture, float seconds) {
  // The kind's picture waits until the band has faded in, then shrinks from 1.5 to its full size
  // like a stamp. It fades out with the band, being its child.
  Action* stamp = act::spawn(act::fadeIn(FadeSeconds), act::scaleTo(FadeSeconds, 1));
  add(addTributeBanner(box, "txt/txt_tri.png", -148, seconds), sprite(kindPicture))
      .at(98, 24)
      .scale(1.5f)
      .opacity(0)
      .run(act::sequence(act::delay(FadeSeconds), stamp));
}

// Sets the coloured pieces side by side. The line's width serves as the cursor: each piece starts
// where the width ends and then adds its own, so pieces 60 and 100 wide put the third at 160. The
// final width also tells onMyProcess where the count-down goes.
Node* tributeBackLine(const std::string& nick, int count) {
  const std::pair<std::string, Color> pieces[] = {{"请向", colors::White},
                                                  {" " + nick + " ", Highlight},
                                                  {"还贡", colors::White},
                                                  {str_format(" %d ", count), Highlight},
                                                  {"张", colors::White}};
  Node* line = group();
  for (const auto& [text, color] : pieces) {
    const Label* piece =
        add(line, label(text, BannerFontSize)).textColor(color).anchor(anchors::Left).at(line->width(), 0);
    line->setSize({line->width() + piece->width(), 0});
  }
  return place(line).anchor(anchors::Center);
}

const char* roomKind() {
  // Decided before the room is asked for, so an offline game never depends on the current room's
  // record.
  if (app->gameModel->getOffline()) return "进贡场";
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  if (room.roomtype == kMobileFeeRoomType) return "比赛场-每轮";
  return room.tribute ? "进贡场" : "不进贡场";
}

constexpr float WarningPillHeight = 56;
constexpr const char* RefusedPlayPicture = "txt/txt_pattern_undefined.png";

}  // namespace

// Over the turn's clock, as high as the counts over the lower seats' longest plays beside the clock reach, and under
// the upper seats' plays. The counts under those, on a narrow window, come down so far: they give way to it.
Rect TipLayer::refusedPlayWarning() {
  constexpr float OverTheClock = 30;
  const engine::SpriteFrame* picture = engine::SpriteFrame::fromFile(RefusedPlayPicture);
  // Without the picture the box has no width but keeps a pill's height, so the centre that the
  // constructor takes from it still lies above the clock.
  const Size size = (picture ? picture->size() : Size(0, WarningPillHeight)) * win::scaleFit;
  const float bottom = ClockLayer::localClockTop() + OverTheClock * win::scaleFit;
  return {win::width() / 2 - size.width / 2, bottom, size.width, size.height};
}

TipLayer::TipLayer() {
  // Takes y in design units and stretches it with the window's height, while the node itself keeps
  // its proportions through scaleFit.
  const auto addAt = [this](auto* node, float y) -> decltype(node) {
    return add(this, node).at(win::width() / 2, y * win::scaleY).scale(win::scaleFit);
  };
  // A warning stands just clear of the hand, so that the cards it is about stay in sight. What stands there else (the
  // player's answer to his turn, the take-over's warning) steps out while it shows. A play refused comes while the
  // turn's buttons stay: its warning stands over them and over the turn's clock (refusedPlayWarning).
  const auto addWarning = [this](const char* picture, bool overTheTurn = false) -> Node* {
    // Both heights are already in the window's units, so they are not multiplied by scaleY as in
    // addAt.
    const float y = overTheTurn ? refusedPlayWarning().center().y : DeckLayer::clearOfHand(WarningPillHeight);
    return add(this, sprite(picture)).at(win::width() / 2, y).scale(win::scaleFit).hidden().opacity(0);
  };
  tipLabel_ = place(addAt(label("", 24), win::sizeDesign.height / 2 + 20)).outline({4, 40, 32}, 2).hidden().opacity(0);
  feeLabel_ = add(this, label("", 26))
                  .anchor(anchors::Left)
                  .at(win::point(37, win::sizeDesign.height - 100))
                  .scale(win::scaleFit);
  // The name of a phase, too, stands clear of the hand, where it would hide the suits of a two-row hand's lower row.
  phaseTip_ = add(this, Tip::create()).scale(win::scaleFit);
  place(phaseTip_).at(win::width() / 2, DeckLayer::clearOfHand(phaseTip_->plateHeight()));
  // The watcher's band stands under the names of the seats beside the hand.
  viewerTip_ = place(addAt(TipViewer::create(), 150)).hidden();
  gokiInvalid_ = addWarning("txt/txt_goki_invalid.png");
  patternUndefined_ = addWarning(RefusedPlayPicture, true);
  unbeatable_ = addWarning("txt/txt_unbeatable.png");
  burnTip_ = place(addAt(sprite("txt/txt_burn_tip.png"), 72)).hidden();
  // The three boxes stand at height 0 in the middle of the window and carry the scale, so a banner
  // inside them needs only design units, with x = 0 as the centre.
  processBox_ = addAt(group(), 0);
  bigTipBox_ = addAt(group(), 0);
  scheduleBox_ = addAt(group(), 0);
  updateMobileFeeSchedule();
  preloadGlyphs();
}

// The texts that the layer writes as a hand goes, rasterised as the table opens rather than in the frame that shows
// each first: the phases' names, the series, and what the bands count down.
void TipLayer::preloadGlyphs() {
  std::string phases = "无人亮3，系统随机分配";
  // Ends at the first number whose name is empty. This relies on the names running on from 0
  // without a gap: the names after a gap would not be rasterised here.
  for (int phase = 0; *phaseName(phase); ++phase) phases += phaseName(phase);
  Tip::preloadGlyphs(phases, win::scaleFit);
  // Puts all ten digits where the number of the current hand will stand, so any count finds its
  // glyphs ready.
  Label::preloadGlyphs(str_format("%s连玩局，当前第%s", roomKind(), Digits), ScheduleFontSize, 0, win::scaleFit);
  std::string waiting = std::string("秒") + Digits;
  for (const auto& [phase, text] : WaitingTexts) waiting += text;
  Label::preloadGlyphs(waiting, BannerFontSize, 0, win::scaleFit);
}

void TipLayer::onEnter() {
  Layer::onEnter();
  schedule(&TipLayer::learnPicturesAhead);
  addEventListener("SHOW_PROCESS", &TipLayer::onProcess);
  addEventListener("SHOW_VIDEO_PROCESS", &TipLayer::onVideoProcess);
  addEventListener("SHOW_MY_PROCESS", &TipLayer::onMyProcess);
  addEventListener("SHOW_GOKI_INVALID", [this] { flashWarning(gokiInvalid_); });
  addEventListener("SHOW_PATTERN_UNDEFINED", [this] {
    util::MusicUtil::PlayEffectMusic("music/sfx_wrong.mp3");
    flashWarning(patternUndefined_);
  });
  addEventListener("SHOW_UNBEATABLE", [this] { flashWarning(unbeatable_); });
  addEventListener("SHOW_TRI_BACK_INVALID",
                   [this](Event* event) { showTip("对方没有" + event->asString() + "，请更换贡牌"); });
  addEventListener("SHOW_TRI_BACK_AUTO", [this] { showTip("您已超时，系统自动还贡牌"); });
  addEventListener("SHOW_TIP", [this](Event* event) { showTip(event->asString()); });
  addEventListener("SHOW_BIG_TIP", [this](Event* event) { showBigTip(event->asString(), BannerY); });
  addEventListener("SHOW_BIG_TIP_DOWN", [this](Event* event) { showBigTip(event->asString(), LowBannerY); });
  addEventListener("SHOW_TRIBUTE_SCHEDULE", &TipLayer::showSchedule);
  addEventListener("SHOW_MOBILEFEE_SCHEDULE", &TipLayer::updateMobileFeeSchedule);
  addEventListener("SWITCH_DECK", &TipLayer::clearView);
  // Makes a listener that sets one flag and then works out the band's visibility from both. Since
  // neither event shows or hides the band directly, they may come in any order. The flag is held
  // by reference, which is sound because it is a member of this layer and the listeners are
  // removed on exit.
  const auto setting = [this](bool& flag, bool value) {
    return [this, &flag, value] {
      flag = value;
      updateViewerTip();
    };
  };
  addEventListener("NTF_SHOW_WATCH_TIP", setting(watchTipWanted_, true));
  addEventListener("NTF_HIDE_WATCH_TIP", setting(watchTipWanted_, false));
  addEventListener("SHOW_DEAL_ANIM", setting(dealing_, true));
  addEventListener("SHOW_DEAL_ANIM_FINISH", setting(dealing_, false));
  addEventListener("NTF_FIRST_PLAY", &TipLayer::onFirstPlay);
  addEventListener("NTF_SHOW_BURNTIP", [this] { burnTip_->setVisible(true); });
  addEventListener("NTF_HIDE_BURNTIP", [this] { burnTip_->setVisible(false); });
}

// The bands made as a hand goes are cut from their picture as the watcher's band is.
// A share in each frame, each frame in a wake of its own.
void TipLayer::learnPicturesAhead() {
  engine::scheduler().askForNextFrame();
  // Frames that draw are left alone; the work waits for one that does not.
  if (engine::stage().drawsThisFrame()) return;
  bool left = false;
  for (Node* tip : {static_cast<Node*>(phaseTip_.get()), static_cast<Node*>(viewerTip_.get())}) {
    // Both tips are visited in each pass, as the result is gathered without short-circuiting, and
    // each gets the full allowance of parts.
    left |= Node::learnPicturesOf(*tip, PicturePartsAheadAFrame).left;
  }
  // Runs until neither tip reports anything left, then takes itself off the schedule.
  if (!left) unschedule(&TipLayer::learnPicturesAhead);
}

void TipLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Layer::onExit();
}

void TipLayer::onProcess(const QVPROCESS& process) {
  // Comes before the choice of phase, so a phase that shows nothing, such as Phase::Play or one
  // without a name, still removes the last one's banner.
  clearView();
  const int phase = process.process;
  if (TributePictures.contains(phase)) {
    getTributeStyle(processBox_, TributePictures.at(phase), process.time);
  } else if (WaitingTexts.contains(phase)) {
    onCommonProcess(process, WaitingTexts.at(phase));
  } else if (phase == Phase::TributeBack) {
    addTributeBanner(processBox_, "txt/txt_tri_back.png", -14, process.time);
  } else if (phase == ShownPhase::Burn) {
    // The two ShownPhase numbers have to be tested before the phase names below, where the same
    // numbers stand for something else.
    onBurnSelect(process);
  } else if (phase == ShownPhase::Abandoned) {
    // No action runs on this picture: it stays until the next clearView.
    add(processBox_, sprite("txt/txt_abandon.png")).at(0, 447);
  } else if (const std::string name = phaseName(phase); phase != Phase::Play && !name.empty()) {
    showPhaseTip(name, process.time);
  }
}

void TipLayer::onVideoProcess(const QVPROCESS& process) {
  QVPROCESS untimed = process;
  // Works on a copy, so only the seconds' label is dropped; process.time still sets how long
  // tribute banners and the phase's plate stay.
  untimed.countdown = false;
  onProcess(untimed);
}

void TipLayer::onMyProcess(const QVPROCESS& process) {
  clearView();
  // The view is cleared for any phase of the player's own, but only the giving back of tribute has
  // a line to show.
  if (process.process != Phase::TributeBack) return;
  const Value data = process.data;
  Node* banner = addBanner(processBox_);
  const Node* line = add(banner, tributeBackLine(data["nick"].asString(), data["count"].asInt()));
  startCountdown(process, banner, line->width());
}

void TipLayer::onCommonProcess(const QVPROCESS& process, const std::string& text) {
  Node* banner = addBanner(processBox_);
  const Label* line = add(banner, label(text, BannerFontSize));
  startCountdown(process, banner, line->width());
}

void TipLayer::onBurnSelect(const QVPROCESS& process) {
  const Value data = process.data;
  // Waiting for others makes no sense to the seat that is deciding, so the local seat gets no
  // line, nor does anyone once the burn is given or when no tip is asked for.
  if (data["give"].asBool() || !data["showtip"].asBool() || process.seat == LocalSeat) return;
  onCommonProcess(process, "等待其他玩家烧牌");
}

void TipLayer::onFirstPlay() {
  clearView();
  // A first player of 0 means that nobody was found by the shown 3, which is what the text says;
  // for others the view is just cleared.
  if (app->gameModel->getFstPlayUser() == 0) showPhaseTip("无人亮3，系统随机分配", 2);
}

void TipLayer::clearView() {
  // Stopped before hiding, or a flash still under way would go on and touch the plate after a new
  // text has been set. showPhaseTip does not stop it itself, so its callers clear first.
  phaseTip_->stopAllActions();
  phaseTip_->setVisible(false);
  processBox_->removeAllChildren();
  // The label was a child of the banner just removed. It is dropped together with the tick below,
  // which uses it without a check.
  countLabel_ = nullptr;
  unschedule(&TipLayer::tickCountdown);
}

void TipLayer::startCountdown(const QVPROCESS& process, Node* banner, float lineWidth) {
  // Recorded games and phases without a time get the line alone, and no tick is scheduled.
  if (!process.countdown || process.time <= 0) return;
  countLeft_ = process.time;
  countLabel_ = add(banner, label(str_format("%d秒", countLeft_), BannerFontSize))
                    .textColor(palette::Figure)
                    .anchor(anchors::Left)
                    .at(lineWidth / 2 + 10, 0);
  schedule(&TipLayer::tickCountdown, 1, countLeft_);
}

// The first number is already on the label, so the count goes down before it is written: 15 is
// followed by 14.
void TipLayer::tickCountdown() { countLabel_->setText(str_format("%d秒", --countLeft_)); }

void TipLayer::showPhaseTip(const std::string& text, float seconds) {
  phaseTip_->setText(text, false);
  place(phaseTip_).opacity(0).run(flash(seconds, 0.3f));
}

void TipLayer::showTip(const std::string& text) {
  tipLabel_->setText(text);
  tipLabel_->runAction(flash(2, 0.3f));
}

void TipLayer::showBigTip(const std::string& text, float y) {
  // Both heights share one box, so a new big tip replaces the last one, even if that stood at the
  // other height.
  bigTipBox_->removeAllChildren();
  Node* banner = place(addBanner(bigTipBox_, y)).run(act::sequence(act::delay(2), act::fadeOut(1), act::removeSelf()));
  add(banner, label(text, BannerFontSize));
}

void TipLayer::showSchedule(Event* event) {
  const ValueList& schedule = event->value().asList();
  // The list holds the current hand and then the total; a shorter one is ignored, leaving any
  // banner that is up.
  if (schedule.size() < 2) return;
  const int current = schedule[0].asInt();
  const int total = schedule[1].asInt();

  scheduleBox_->removeAllChildren();
  Action* arrive = act::spawn(act::moveTo(0.5f, {0, BannerY}), act::fadeIn(0.5f));
  // Starts 20 units above its place and settles down while it fades in, then removes itself about
  // three seconds later.
  Node* banner = place(addBanner(scheduleBox_, BannerY + 20))
                     .opacity(0)
                     .run(act::sequence(arrive, act::delay(2), act::fadeOut(0.5f), act::removeSelf()));
  add(banner, label(str_format("%s连玩%d局，当前第%d局", roomKind(), total, current), ScheduleFontSize))
      .textColor(palette::Figure);
  // Sent at once, without waiting for the banner to finish.
  dispatchEvent("NTF_TTIBUTETIP_SHOW ", str_format("第%d局", current));
}

void TipLayer::updateMobileFeeSchedule() {
  // The room is only asked for in an online game. The constructor calls this too, so the label is
  // right before any event arrives.
  const bool isMatch =
      app->gameModel->isOnlineGame() && app->roomModel->getCurrentRoomInfo().roomtype == kMobileFeeRoomType;
  feeLabel_->setVisible(isMatch);
  if (!isMatch) return;
  const auto [round, rounds, score] = app->mobileFeeModel->getMobileFeeSchedule();
  // The round counts one past the last when all are played: round 6 of 5 reads as 5 completed,
  // round 3 of 5 as 3/5.
  feeLabel_->setText(round > rounds ? str_format("今日已完成%d局，最终比赛分%d", rounds, score)
                                    : str_format("当日局数%d/%d 比赛分%d", round, rounds, score));
}
