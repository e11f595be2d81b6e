#include "table/seats/Role.h"

#include <algorithm>
#include <span>

#include "app/Application.h"
#include "config/Faces.h"
#include "game/GameConfig.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/ViewerModel.h"
#include "records/Privy.h"
#include "records/RoomType.h"
#include "records/TableStatus.h"
#include "table/cards/GuideCardPane.h"
#include "table/effects/AnimRole.h"
#include "table/hand/CardLayer.h"
#include "table/seats/HeadFrame.h"
#include "table/seats/RoleBadge.h"
#include "table/seats/RoleLayer.h"
#include "table/seats/RolePop.h"
#include "table/seats/RoleStatus.h"
#include "table/seats/SeatMarks.h"
#include "ui/user/Avatar.h"
#include "ui/user/UserShowPanel.h"
#include "util/MusicUtil.h"

namespace {

constexpr int TopSeat = 3;
constexpr float NameCut = 140;
constexpr float WideName = 130;
// A long name keeps its outer end this far from the middle of the head, and runs towards the table.
constexpr float WideNameEnd = 60;
static_assert(Role::NameReach == NameCut - WideNameEnd);
// A private table of this kind lets partners see each other's cards.
constexpr int GuidedPrivyType = 3;
constexpr Color OddSeatName{0, 255, 216};
constexpr Color EvenTeamRing{0, 96, 255};
constexpr Color OddTeamRing{231, 0, 48};

// The nine marks of a seat, bottom to top. The point mark takes the look of each of the point kinds.
constexpr int MarkKinds[] = {RoleStatus::Declare, RoleStatus::Point,  RoleStatus::Burn,
                             RoleStatus::Burned,  RoleStatus::Stifle, RoleStatus::Stifled,
                             RoleStatus::Revolt,  RoleStatus::Door,   RoleStatus::NaturalPoint};

constexpr float BubbleScale = 0.8f;
// The play stands so far above the holder of the count's flash.
constexpr float PlayAboveCount = 45;
// The size at which a play's count rests.
constexpr float CountRestScale = 0.6f;
// Where a wing seat's play starts, beside its head; the top seat's starts at its own place.
constexpr Vec2 WingPlayAt{95, 60};
constexpr const char* ReadyMarkPicture = "status/sta_ready.png";
constexpr float ReadyMarkX = 115;
// Level with the head's middle, under the end of the nameplate, which reaches 85 out and down to 24 over it.
constexpr float ReadyMarkY = 0;
// What the readiness mark keeps from what stands in a corner.
constexpr float ReadyMarkGap = 4;
constexpr Vec2 TopPlayAt{70, 25};
// The top seat's mark of fewer than ten cards, under the start of its play. The upper seats' plays end short of it.
constexpr Vec2 TopLessTenAt{123, -32};
constexpr Vec2 TopRemainAt{100, -50};
// The top seat's bubble, mirrored, ends 16 right of this point: short of the left end of its nameplate, 85 left of
// the head's middle.
constexpr Vec2 TopBubbleAt{-105, 45};
// My play's cards step half as far again as a seat's, at the sizes that each shows them.
constexpr float MyPlayShare = 1.5f / (1.5f + 2);
// What a play and its count keep from the window's edge.
constexpr float EdgeMargin = 8;
// The arc beside the head on which the status marks stand, for an odd and an even number of them.
constexpr std::array<Vec2, 5> OddArc{{{35, 66}, {68, 39}, {77, 0}, {68, -39}, {35, -66}}};
constexpr std::array<Vec2, 6> EvenArc{{{18, 74}, {54, 53}, {76, 20}, {76, -20}, {54, -53}, {18, -74}}};
// A nameplate covers the arc's upper part beside the head: two marks stand on its middle and under it, as they do when
// the upper one's number, on the even arc, would reach the foot of a side seat's play. A row of more needs the upper
// places, and past the one under the middle the arc reaches the name: the plate gives way to it, until the row empties
// with the hand.
constexpr std::array<Vec2, 2> PairUnderPlate{{{77, 0}, {68, -39}}};
// The top seat's bubble stands on the left of its head, at the height of the arc's upper places; its row of three
// opens downwards, so that the first mark's number ends short of the bubble.
constexpr std::array<Vec2, 3> TopTrio{{{53, 53}, {75, 0}, {53, -53}}};
// From four marks the row stands smaller and nearer the head: at full size the arc would reach the bubble over it, the
// name under it and, with its numbers, the play beside it. Each arc keeps its marks between the bubble's foot and the
// name's top, clear of the natural point's sash across the head's corner, and their numbers short of the play, of the
// mark of fewer than ten and of the top seat's bubble.
constexpr std::array<Vec2, 4> FourArc{{{57, 38.5f}, {69, 5}, {62, -30}, {38.5f, -57}}};
constexpr std::array<Vec2, 5> FiveArc{{{59, 41.5f}, {70.5f, 15}, {70.5f, -13.5f}, {59.5f, -40.5f}, {39, -60.5f}}};
constexpr std::array<Vec2, 6> SixArc{{{58.5f, 38}, {68, 17}, {69.5f, -6}, {64, -28.5f}, {51, -47.5f}, {33, -62}}};
struct MarkArc {
  float scale;
  std::span<const Vec2> places;
};
constexpr int SmallArcFrom = 4;
constexpr std::array<MarkArc, 3> SmallArcs{{{0.75f, FourArc}, {0.7f, FiveArc}, {0.59f, SixArc}}};

// Where a row of so many marks stands, beside a head on the right.
MarkArc markArc(int count, bool top, bool pairUnderPlate) {
  if (count >= SmallArcFrom) return SmallArcs[std::min<size_t>(count - SmallArcFrom, SmallArcs.size() - 1)];
  if (count == std::ssize(TopTrio) && top) return {1, TopTrio};
  if (count == std::ssize(PairUnderPlate) && pairUnderPlate) return {1, PairUnderPlate};
  const bool odd = count % 2 == 1;
  const std::span<const Vec2> arc = odd ? std::span<const Vec2>(OddArc) : std::span<const Vec2>(EvenArc);
  return {1, arc.subspan(odd ? (5 - count) / 2 : (6 - count) / 2)};
}
// The count of a play's cards among the count-animation holder's children, beside the flash.
constexpr int CountTag = 1;
constexpr float CountFadeSeconds = 0.2f;

bool replaying() { return app->gameVideoModel->isVideoGame(); }
bool online() { return app->gameModel->isOnlineGame(); }
bool watching() { return app->viewerModel->isWatching(); }

bool guidedPrivyTable() {
  return app->roomModel->getCurrentRoomInfo().roomtype == kPrivyRoomType &&
         app->privyModel->getPlayConfig().privytype == GuidedPrivyType;
}

}  // namespace

Role* Role::create(RoleVO* role) { return role ? make<Role>(role) : nullptr; }

Role::Role(RoleVO* role) : role_(role) {
  const int seat = role->getSeatID();
  side_ = seat >= 1 && seat <= TopSeat ? -1 : 1;
  initView();
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .ended = [this](const Touch&) { head_->setHighlighted(false); }});
}

void Role::initView() {
  const float s = static_cast<float>(side_);
  const bool top = seat() == TopSeat;
  const bool even = seat() % 2 == 0;

  head_ = add(this, make<HeadFrame>());
  Node* inside = head_->inside();
  emptyMark_ = add(inside, HeadFrame::wordMark("空座")).z(1).visible(role_->getUserID() == 0);
  takeOverMark_ = add(inside, HeadFrame::wordMark("托管中")).z(2).hidden();
  leaveMark_ = add(inside, nineSlice("bg/bg_black.png", {110, 110})).z(3).opacity(153).hidden();
  if (leaveMark_) add(leaveMark_, label("离开", 30)).at(55, 55).textColor(palette::Figure);
  escapeMark_ = add(inside, HeadFrame::wordMark("逃跑")).z(4).hidden();

  effects_ = add(this, AnimRole::create(seat()));
  name_ = add(this, UserShowPanel::create(relativeSeatName(seat()), 0, 26, colors::White, true)).at(0, NameY);
  name_->setNickCutSize(seat() == LocalSeat ? LocalNameCut : NameCut);
  name_->updateColor(even ? colors::White : OddSeatName);
  memberCircle_ = add(this, RoleCircle::create());
  badge_ = add(this, RoleBadge::create());
  addMarks();

  readyMark_ = add(this, sprite(ReadyMarkPicture)).at(ReadyMarkX * s, ReadyMarkY).hidden();
  const bool wing = !top && seat() != LocalSeat;
  // A side seat's, a little under the line of its plays' foot, so that it never touches a play.
  lessTenMark_ = add(this, sprite("status/sta_less_ten.png"))
                     .at(wing  ? Vec2(150 * s, -5)
                         : top ? TopLessTenAt
                               : Vec2())
                     .hidden();
  // A little further out than the marks' arc, so that a count never covers the mark of a point or a burn, nor the
  // degree beside a point; the top seat's, whose marks stand on its left, under the start of its play, where the mark
  // of fewer than ten stands, a little lower for its taller plate.
  const Vec2 countAt = wing ? Vec2(142 * s, -8) : top ? Vec2(123, -38) : Vec2();
  countBackground_ = add(this, sprite("status/sta_lessten_bg.png")).at(countAt).hidden();
  countLabel_ = add(this, label("", 36)).at(countAt).textColor(palette::Figure).hidden();
  handHolder_ = add(this, make<Sprite>()).at(100 * s, top ? 10 : 0);
  guidePane_ = add(this, GuideCardPane::create(0, side_ > 0, online() && guidedPrivyTable())).at(75 * s, 19);
  // The top seat's remainder lies on the right of its head, where its plays do, a little lower, clear of the card
  // counter on its left and of a last play still shown.
  remainHolder_ = add(this, make<Sprite>()).at(top ? Vec2(TopRemainAt) : Vec2(100 * s, -20));
  const Vec2 optionAt = top ? TopPlayAt : Vec2(WingPlayAt.x * s, WingPlayAt.y);
  maxHolder_ = add(this, make<Sprite>()).at(optionAt);
  optionHolder_ = add(this, make<Sprite>()).at(optionAt);
  countAnimHolder_ = add(this, make<Sprite>()).at(optionAt - Vec2(0, PlayAboveCount));
  rankHolder_ = add(this, make<Sprite>()).at(-37 * s, 7);
  // The bubble stands over the head and its nameplate, under the name of the seat above, and short of the near end
  // of the seat's play, which stands as high; the top seat's, which has no room above, to the left of its head and its
  // nameplate, where no play lies.
  bubble_ = add(this, RolePop::create(even ? RolePop::Green : RolePop::Yellow, side_ < 0)).scale(BubbleScale);
  if (bubble_) bubble_->setLocation(top ? TopBubbleAt : Vec2(14 * s, 80));
  moneyHolder_ = add(this, make<Sprite>()).at(0, 20);
  checkGroup();
}

void Role::addMarks() {
  const float s = static_cast<float>(side_);
  // The marks stand on the table's side of the head, their numbers further out.
  for (const int kind : MarkKinds) {
    marks_[kind] = add(this, RoleStatus::create(kind));
    marks_[kind]->setNumberSide(side_);
  }
  marks_[RoleStatus::PointRefused] = marks_[RoleStatus::DegreePoint] = marks_[RoleStatus::Point];
  place(marks_[RoleStatus::Revolt]).at(seat() == TopSeat ? Vec2(108, 20) : Vec2(120 * s, 50));
  place(marks_[RoleStatus::Door]).at(-42 * s, -6);
  place(marks_[RoleStatus::NaturalPoint]).at(18 * s, 30).rotation(45 * s);
}

void Role::onEnter() {
  Sprite::onEnter();
  listen();
  if (bubble_) bubble_->preloadGlyphs();
}

void Role::onExit() {
  removeAllEventListeners();
  stopAllActions();
  Sprite::onExit();
}

void Role::showReady(bool ready) {
  readyMark_->setVisible(ready);
  if (ready) placeReadyMark(*readyMark_, side_, readyMarkCorner_);
  if (ready) clearButOption();
}

void Role::showName(bool shown) { name_->setVisible(shown); }

void Role::showOption(Node* picture, Option, bool max) {
  optionHolder_->removeAllChildren();
  if (!picture) return;
  maxHolder_->removeAllChildren();
  const float x = picture->width() * picture->scale() / 2 * (seat() == TopSeat ? 1 : side_);
  add(max ? maxHolder_.get() : optionHolder_.get(), picture).at(x, 0);
}

void Role::showPop(int text) {
  if (bubble_) bubble_->pop(static_cast<RolePop::TEXT>(text));
}
void Role::showPopCount(int count) {
  if (bubble_) bubble_->popCount(count);
}
void Role::showPopChat(const std::string& text) {
  if (bubble_) bubble_->popChatInfo(text);
}

void Role::updateStatus(int kind, int value) {
  switch (kind) {
    case RoleStatus::Point:
    case RoleStatus::PointRefused:
    case RoleStatus::DegreePoint: marks_[RoleStatus::Point]->updateData(kind, value); break;
    case RoleStatus::Burn:
    case RoleStatus::Burned:
    case RoleStatus::Stifle:
    case RoleStatus::Stifled:
    case RoleStatus::Declare:
    case RoleStatus::Revolt:
    case RoleStatus::Door: marks_[kind]->updateData(value); break;
    case RoleStatus::NaturalPoint:
      naturalPointPending_ = value != 0;
      if (dealFinished_) marks_[RoleStatus::NaturalPoint]->updateData(value);
      refreshPoses(nullptr);
      break;
    default: break;
  }
  if (kind <= RoleStatus::Declare) refreshPoses(marks_[kind].get());

  if (kind == RoleStatus::Point && value >= 1) showPop(RolePop::OpenPoint);
  if (kind == RoleStatus::PointRefused) showPop(RolePop::NoPoint);
  if (kind == RoleStatus::Declare && value != Unset) showPop(RolePop::Declare);
  if (kind == RoleStatus::NotDeclared) showPop(RolePop::NotDeclare);
  if (kind == RoleStatus::Revolt) showPop(RolePop::Revolt);
}

void Role::refreshPoses(RoleStatus* mark) {
  if (mark && mark->isVisible() && std::ranges::find(statusRow_, mark) == statusRow_.end()) {
    statusRow_.insert(statusRow_.begin() + (std::ssize(statusRow_) + 1) / 2, mark);
  }
  const int count = static_cast<int>(statusRow_.size());
  const bool sash = marks_[RoleStatus::NaturalPoint]->isVisible();
  // The sash lies on the nameplate as the row's upper places do.
  badge_->setNameplateHidden(count > std::ssize(PairUnderPlate) || sash);
  const bool pairUnderPlate =
      count == std::ssize(PairUnderPlate) && ((badge_->showsNameplate() && !sash) || statusRow_.front()->showsNumber());
  const MarkArc arc = markArc(count, seat() == TopSeat, pairUnderPlate);
  for (int i = 0; i < count && i < std::ssize(arc.places); ++i) {
    place(statusRow_[i]).at(arc.places[i].x * static_cast<float>(side_), arc.places[i].y).scale(arc.scale);
  }
}

bool Role::rankShown() const { return rankHolder_->childCount() > 0; }

void Role::updateRank(int rank) {
  removeBurnAnim();
  rankHolder_->removeAllChildren();
  if (Sprite* picture = seatmarks::rankPicture(rank)) {
    // Beside a side seat's head near the window's edge, the medal would stand cut on a narrow window.
    seatmarks::keepInsideWindow(add(rankHolder_, picture).scale(0.8f));
    setHideRemain();
    marks_[RoleStatus::Door]->updateData(0);
    hideGuide();
  }
}

void Role::showRemainLess(int count) {
  if (!name_->isVisible()) util::MusicUtil::PlayEffectMusic("music/sfx_ten.mp3");
  countLabel_->setVisible(false);
  countBackground_->setVisible(false);
  lessTenMark_->setVisible(!rankShown() && !replaying() && count > 0);
}

void Role::showRemainCount(int count) {
  if (!name_->isVisible()) util::MusicUtil::PlayEffectMusic("music/sfx_ten.mp3");
  lessTenMark_->setVisible(false);
  countLabel_->setText(str_format("%d", count));
  const bool shown = count > 0 && !rankShown() && !guidePane_->isVisible() && !replaying();
  countLabel_->setVisible(shown);
  countBackground_->setVisible(shown);
}

void Role::setHideRemain() {
  countLabel_->setVisible(false);
  lessTenMark_->setVisible(false);
  countBackground_->setVisible(false);
}

float Role::sidePlayFoot() { return WingPlayAt.y - Card::Height * RoleLayer::ThumbScale / 2; }

float Role::readyMarkReach() {
  const engine::SpriteFrame* mark = engine::SpriteFrame::fromFile(ReadyMarkPicture);
  return ReadyMarkX + (mark ? mark->size().width / 2 : 0);
}

void Role::placeReadyMark(Node& mark, int side, const std::function<Rect()>& corner) {
  mark.setPosition({ReadyMarkX * static_cast<float>(side), ReadyMarkY});
  if (!corner) return;
  const float gap = ReadyMarkGap * win::scaleFit;
  const Rect box = mark.worldBounds();
  const Rect area = corner();
  if (!area.size.isEmpty() &&
      area.intersects({box.left() - gap, box.bottom() - gap, box.size.width + 2 * gap, box.size.height + 2 * gap}))
    mark.setPosition({-ReadyMarkX * static_cast<float>(side), ReadyMarkY});
}

namespace {
// The distance from the middle of the window to where the lower seats' plays start.
float lowerPlayStart() { return win::width() / 2 - game::GameConfig::posRoles[5].x - WingPlayAt.x * win::scaleFit; }
}  // namespace

float Role::myPlayReach() { return (lowerPlayStart() - seatmarks::CountGap * win::scaleFit) * MyPlayShare; }

float Role::lowerPlayEnd(int count) {
  return std::max(myPlayReach() + seatmarks::CountGap * win::scaleFit,
                  lowerPlayStart() - RoleLayer::thumbsWidth(count) * win::scaleFit);
}

float Role::playLimit() const {
  if (seat() == TopSeat) {
    const float edge = win::width() - EdgeMargin * win::scaleFit;
    return playEnd_ ? std::min(edge, playEnd_() - seatmarks::CountGap * win::scaleFit) : edge;
  }
  const bool lower = seat() == 1 || seat() == 5;
  // Every seat's mark is the same picture.
  const float topMark = (TopLessTenAt.x + lessTenMark_->width() / 2) * win::scaleFit;
  const float middle = lower ? myPlayReach() : std::max(myPlayReach(), topMark);
  return win::width() / 2 - static_cast<float>(side_) * (middle + seatmarks::CountGap * win::scaleFit);
}

void Role::fitPlay(Node* play, int count) const {
  const float toward = seat() == TopSeat ? 1 : side_;
  const float start = optionHolder_->toWorld({}).x;
  const float unit = optionHolder_->toWorld({1, 0}).x - start;
  float room = (playLimit() - start) * toward / unit;
  // The top seat's count stands beyond its play while that leaves the play most of its room, and over the play's
  // far end otherwise.
  if (seat() == TopSeat) {
    if (Node* number = seatmarks::cardCount(count)) {
      const float beyond = number->width() * CountRestScale + seatmarks::CountGap;
      if (play->width() + beyond > room && beyond <= room / 2) room -= beyond;
    }
  }
  if (play->width() > room && room > 0) play->setScale(room / play->width());
  // A lower seat's play that comes down beside the row of my turn's buttons, as on a window of 16:9, ends short of the
  // widest row or stands over it, whichever leaves it the larger.
  if (seat() != 1 && seat() != 5) return;
  const float scale = play->scale();
  const float unitY = optionHolder_->toWorld({0, 1}).y - optionHolder_->toWorld({}).y;
  const float foot = optionHolder_->toWorld({}).y - play->height() * scale / 2 * unitY;
  const float end = start + play->width() * scale * unit * toward;
  const float rowEnd = win::width() / 2 - toward * CardLayer::turnButtonsReach();
  if (foot >= CardLayer::turnButtonsTop() || (rowEnd - end) * toward >= seatmarks::CountGap * win::scaleFit) return;
  const float besideRow = ((rowEnd - start) * toward / unit - seatmarks::CountGap) / play->width();
  const float overRow = 2 * (optionHolder_->toWorld({}).y - CardLayer::turnButtonsTop()) / unitY / play->height();
  play->setScale(std::max({0.f, std::min(scale, std::max(besideRow, overRow))}));
}

void Role::showCardNumAnim(float width, int count) {
  Node* number = seatmarks::cardCount(count);
  if (!number) return;
  // The count stands beyond the play's far end, at its height, and grows away from it, so that it never covers a
  // card of it. Where that would pass the room of the play (the top seat's head and marks, or my own play beside
  // the lower seats), it stands at the far end on the side away from the table's edge: over the play of a lower seat,
  // under that of an upper one, clear of the marks under it. The top seat's, with no room beside its play for a
  // moment, stands on the play's far end, whose cards it leaves readable at their near corners.
  const float toward = seat() == TopSeat ? 1 : side_;
  const Vec2 at(width / 2 * toward, 0);
  const float restingWidth = number->width() * CountRestScale;
  const float beyond = (width + seatmarks::CountGap) * toward;
  const float reach = countAnimHolder_->toWorld({beyond + restingWidth * toward, 0}).x;
  const bool lower = seat() == 1 || seat() == 5;
  const bool fitsBeyond = (playLimit() - reach) * toward >= 0;
  float playHeight = 0;
  for (const Node* holder : {optionHolder_.get(), maxHolder_.get()}) {
    for (const Node* play : holder->children()) playHeight = std::max(playHeight, play->height() * play->scale());
  }
  const float marksEnd =
      (lessTenMark_->x() - countAnimHolder_->x()) * toward + lessTenMark_->width() / 2 + seatmarks::CountGap;
  const bool top = seat() == TopSeat;
  const Vec2 place = fitsBeyond ? Vec2(beyond, PlayAboveCount)
                     : top      ? Vec2(width, PlayAboveCount)
                     : lower    ? Vec2(width * toward, PlayAboveCount + playHeight / 2 + seatmarks::CountGap)
                                : Vec2(std::max(width, marksEnd + restingWidth) * toward,
                                       PlayAboveCount - playHeight / 2 - seatmarks::CountGap);
  const Vec2 anchor = fitsBeyond ? Vec2(toward > 0 ? 0.f : 1.f, 0.5f)
                      : top      ? anchors::Right
                                 : Vec2(toward > 0 ? 1.f : 0.f, lower ? 0.f : 1.f);
  number->setTag(CountTag);
  add(countAnimHolder_, number)
      .anchor(anchor)
      .at(place)
      .scale(0.5f)
      .cascading()
      .opacity(0)
      .run(act::sequence(act::spawn(act::scaleTo(0.3f, 1.3f), act::fadeIn(0.3f)), act::scaleTo(0.1f, 0.6f),
                         act::scaleTo(0.05f, 1.1f), act::scaleTo(0.05f, 0.6f), act::delay(1.5f),
                         act::spawn(act::scaleTo(0.1f, 1.3f), act::fadeOut(0.1f)), act::removeSelf()));
  add(countAnimHolder_, seatmarks::playFlash()).at(at);
}

void Role::clearCountsFrom(const Rect& box) {
  for (Node* count : countAnimHolder_->children()) {
    if (count->tag() != CountTag) continue;
    // Where it rests, whether it is still growing or not.
    const Size resting = count->size() * CountRestScale;
    const Vec2 corner = count->position() - Vec2(count->anchor().x * resting.width, count->anchor().y * resting.height);
    const Vec2 from = countAnimHolder_->toWorld(corner);
    const Vec2 to = countAnimHolder_->toWorld(corner + Vec2(resting.width, resting.height));
    if (!box.intersects(
            {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)}))
      continue;
    count->setTag(Node::NoTag);
    count->stopAllActions();
    count->runAction(act::sequence(act::fadeOut(CountFadeSeconds), act::removeSelf()));
  }
}

void Role::changeMoneyAnim(int amount, bool gain) {
  moneyHolder_->stopAllActions();
  moneyHolder_->removeAllChildren();
  place(moneyHolder_).visible(true).at(0, 20).cascading().opacity(0);
  add(moneyHolder_, seatmarks::moneyChange(amount, gain));
  moneyHolder_->runAction(
      act::sequence(act::spawn(act::fadeIn(0.2f), act::moveTo(1, {0, 70})), act::delay(0.2f), act::hide()));
}

void Role::showTestDeck(Node* picture, float offset) {
  handHolder_->removeAllChildren();
  if (!picture) return;
  const Vec2 anchor = seat() == TopSeat            ? anchors::Right
                      : seat() == 1 || seat() == 2 ? anchors::TopRight
                                                   : anchors::TopLeft;
  add(handHolder_, picture).anchor(anchor).at(offset * side_, 0);
}

void Role::setTestDeckVisible() { handHolder_->setVisible(!handHolder_->isVisible()); }

void Role::showRemainCards(Node* picture) {
  remainHolder_->removeAllChildren();
  if (picture) add(remainHolder_, picture).anchor(side_ < 1 && seat() != TopSeat ? Vec2(1, 0.5f) : Vec2(0, 0.5f));
  guidePane_->setVisible(false);
}

void Role::showOtherDeck(uint64_t userId, const Cards& cards) {
  guidePane_->update(userId);
  guidePane_->update(cards);
  lessTenMark_->setVisible(false);
  countLabel_->setVisible(false);
  countBackground_->setVisible(false);
  if (rankShown()) hideGuide();
}

void Role::hideGuide() { guidePane_->setVisible(guidedPrivyTable()); }

void Role::displayBurnAnim() { effects_->displayBurnAnim(); }
void Role::displayBeburnAnim() { effects_->displayBeburnAnim(); }
void Role::displayBurnFailAnim() { effects_->displayBurnFailAnim(); }
void Role::removeBurnAnim() { effects_->removeBurnAnim(); }
void Role::removeBurnFailAnim() { effects_->removeBurnFailAnim(); }

void Role::clearUser() {
  readyMark_->setVisible(false);
  takeOverMark_->setVisible(false);
  escapeMark_->setVisible(false);
  head_->setFace(nullptr);
  memberCircle_->removeRoleCircle();
  badge_->removeRoleBadge();
  name_->updateAll(relativeSeatName(seat()), 1, colors::White);
  updateNickPosition();
}

void Role::clearHolders() {
  handHolder_->removeAllChildren();
  optionHolder_->removeAllChildren();
  maxHolder_->removeAllChildren();
}

void Role::clearButOption() {
  statusRow_.clear();
  badge_->setNameplateHidden(false);
  for (const int kind : MarkKinds) {
    marks_[kind]->updateData(0);
  }
  naturalPointPending_ = false;
  dealFinished_ = true;
  rankHolder_->removeAllChildren();
  setHideRemain();
  clearHolders();
  remainHolder_->removeAllChildren();
}

bool Role::isMine() const {
  const uint64_t me = replaying() ? app->gameVideoModel->getMyUserId() : app->userModel->getMyUserId();
  return matches(me);
}

// The family's badge carries its short name.
void Role::showFamily(const QVUSERSHOWINFO& info) {
  name_->updateFamily(info.familyshort, info.familylevel, info.badgetype, info.authority == 1);
}

// The name is set once, to what it ends as, so that a name that stays is not measured again.
void Role::updateNick() {
  const uint64_t id = role_->getUserID();
  const bool details = app->gameModel->isDetailEnabled();
  if (id != 0 && details && (online() || replaying())) {
    const std::string nick = replaying() ? app->gameVideoModel->getDisplayedInfo(id).nick : app->userModel->getNick(id);
    name_->updateAll(nick, app->userShowInfoModel->getUserNickType(id), app->userShowInfoModel->getUserNickColor(id));
    const QVUSERSHOWINFO info = app->userShowInfoModel->findUserShowInfo(id);
    if (online()) showFamily(info);
    memberCircle_->displayRoleCircle(info, 0);
    badge_->displayRoleBadge(info, side_);
  } else {
    badge_->removeRoleBadge();
    memberCircle_->removeRoleCircle();
    if (id != 0 && replaying()) {
      name_->updateAll(str_format("%d号", app->gameVideoModel->getRealSeatIdByUserId(id)), 0, colors::White);
    } else {
      name_->updateAll(relativeSeatName(seat()), 0, colors::White);
    }
  }
  updateNickPosition();
}

void Role::updateNickPosition() {
  const bool wide = name_->width() > WideName;
  if (wide && (seat() == 1 || seat() == 2)) {
    place(name_).anchor(anchors::Right).at(WideNameEnd, NameY);
  } else if (wide && (seat() == 4 || seat() == 5)) {
    place(name_).anchor(anchors::Left).at(-WideNameEnd, NameY);
  } else {
    place(name_).anchor(anchors::Center).at(0, NameY);
  }
}

// A built-in face stays from hand to hand while the user keeps it; a downloaded one is asked for again each time, in
// case it did not come.
void Role::updateView() {
  if (!user_) return;
  if (!app->gameModel->isDetailEnabled() && (replaying() || (online() && !isMine()))) {
    head_->setFace(createRandomHead());
    return;
  }
  updateNick();
  const QVDISPLAYEDINFO& info = user_->getDisplayedInfo();
  if (!online() && !replaying()) {
    const std::string file = config::getFaceFilename(info.face);
    head_->setFace(file, [&file] { return sprite(file); });
  } else if (config::isHaveAvatarName(info.avatar)) {
    head_->setFace("avatar:" + info.avatar, [&info] { return Avatar::create(info.avatar, ""); });
  } else {
    head_->setFace(Avatar::create(info.avatar, info.avatarurl));
  }
}

Node* Role::createRandomHead() {
  if (!randomColor_) randomColor_ = GameModel::getRandomColor(seat());
  Node* head = place(group({206, 206})).anchor(anchors::Center);
  add(head, colorBlock(colors::White, {206, 206}));
  add(head, colorBlock(*randomColor_, {206, 206}));
  add(head, sheetSprite("card/card_type_1.png")).centered().scale(0.75f);
  return head;
}

void Role::checkGroup() {
  int seatNumber = seat();
  if (replaying()) {
    const int mine = app->gameVideoModel->getMySeatId();
    if (isSeat(mine)) seatNumber = seatAfter(seat(), mine);
  } else if (online()) {
    const int mine = app->userModel->getMySeatId();
    if (isSeat(mine)) {
      seatNumber = seatAfter(seat(), mine);
    } else if (!watching()) {
      return;
    }
  }
  const bool plain = online() && !app->gameModel->isDetailEnabled();
  head_->setRingColor(plain ? colors::White : seatNumber % 2 == 0 ? EvenTeamRing : OddTeamRing);
}
