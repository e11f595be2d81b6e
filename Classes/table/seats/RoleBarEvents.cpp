// The table events that the local seat bar hears: those of screen seat 0 only.
#include "app/Application.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RankVO.h"
#include "game/rules/values/TokenVO.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "records/OnlineHand.h"
#include "records/TableStatus.h"
#include "records/Turn.h"
#include "table/effects/AnimRole.h"
#include "table/prompts/TipLayer.h"
#include "table/seats/Role.h"
#include "table/seats/RoleBar.h"
#include "table/seats/RolePop.h"
#include "table/seats/RoleStatus.h"
#include "table/seats/SeatMarks.h"
#include "ui/amounts/CurrencyPanel.h"
#include "ui/user/Nickname.h"
#include "util/MusicUtil.h"

namespace {

// The play stands over the stakes line under the logo, clear of it.
constexpr float PlayY = 179;
constexpr float HeadGlideSeconds = 1;
constexpr int LargestHand = 51;

// For events whose whole value is a seat number. Those that carry several fields are compared by
// their "seat", "fromid" or "toid" instead.
bool isMe(Event* event) { return event->asInt() == LocalSeat; }
bool watching() { return app->viewerModel->isWatching(); }

void sound(const char* path) { util::MusicUtil::PlayEffectMusic(path); }

}  // namespace

// Table events concern any seat, so the handlers for a single seat compare it with LocalSeat
// first. The handlers hold this bar by its bare pointer, which is why onExit() removes them.
void RoleBar::listen() {
  addEventListener("SHOW_READY", [this](Event* event) {
    // The event carries the low 32 bits of the user id.
    const auto id = static_cast<uint32_t>(event->asInt());
    // Full ids have to be cut in the same way before comparing: 4294967301, which is 2^32 + 5,
    // matches an event that carries 5.
    const auto low = [](uint64_t userId) { return static_cast<uint32_t>(userId); };
    // Both the user record and the seated head must belong to the one who is ready. After standing
    // up the head's role has id 0 while user_ remains, so the old id no longer matches.
    if (user_ && head_ && id == low(user_->getDisplayedInfo().id) && id == low(head_->getRole()->getUserID())) {
      readyMark_->setVisible(true);
    }
  });
  addEventListener("SHOW_CHANGE_AND_READY", [this] { readyMark_->setVisible(false); });
  addEventListener("SHOW_START", &RoleBar::onStart);
  for (const char* name : {"SHOW_ABANDON", "EVT_CHANGE_TABLE", "EVT_GAME_READY", "EVT_AUTO_CHANGE_TABLE"}) {
    addEventListener(name, [this] { clearView(); });
  }
  addEventListener("SHOW_ROLE", &RoleBar::onShowRole);
  addEventListener<UserVO>("SHOW_USER", [this](const UserVO& user) {
    // Offline the local player is whoever the referee seats at seat 0.
    const bool offline = !app->gameModel->isOnlineGame() && !app->gameVideoModel->isVideoGame();
    const uint64_t mine = offline && role_ ? role_->getUserID() : app->userModel->getMyUserId();
    // SHOW_ROLE has to come before SHOW_USER: a record that arrives while role_ is null is
    // dropped, even the player's own.
    if (!role_ || user.getDisplayedInfo().id != mine) return;
    // Keeps a record of its own, which does not depend on how long the event's object lives.
    user_ = make<UserVO>(user.getDisplayedInfo());
    updateView();
    resetNickName();
  });
  addEventListener("SHOW_STAND_UP", &RoleBar::onStandUp);
  addEventListener("SHOW_STATUS_REVOLTED", [this](Event* event) {
    if (isMe(event)) revoltMark_->setVisible(true);
  });
  addEventListener("CLEAR_STATUS_REVOLTED", [this](Event* event) {
    if (isMe(event)) revoltMark_->setVisible(false);
  });
  addEventListener("SHOW_STATUS_COUNT", &RoleBar::onStatusCount);
  addEventListener<RankVO>("SHOW_STATUS_RANK", [this](const RankVO& rank) {
    if (rank.getSeatID() != LocalSeat) return;
    // Emptied before the lookup, so a rank without a picture leaves the holder blank rather than
    // showing the previous rank.
    rankHolder_->removeAllChildren();
    if (Sprite* picture = seatmarks::rankPicture(rank.getRank())) {
      seatmarks::keepInsideWindow(add(rankHolder_, picture).anchor(anchors::Bottom).scale(0.8f));
    }
    // A rank closes the hand for this seat, so the fires and the door mark go with it; the other
    // marks stay until clearView().
    removeBeburnAnim();
    removeBurnAnim();
    doorMark_->updateData(0);
  });
  addEventListener("SHOW_GAME_MONEY", &RoleBar::onGameMoney);
  addEventListener("CurrencyPanelSizeChange", [this] {
    if (beanPanel_ && coinPanel_) {
      // The coin panel is anchored at its left edge: with a scale of 1 and the bean panel ending
      // at 250 it starts at 255. It moves before updatePoses(), which reads its right edge to
      // start the row of marks.
      coinPanel_->setPosition({beanPanel_->bounds().right() + 5 * win::scaleX, coinPanel_->position().y});
    }
    updatePoses();
  });
  addEventListener("SHOW_DEAL_ANIM", [this] { dealFinished_ = false; });
  addEventListener("SHOW_DEAL_ANIM_FINISH", [this] {
    dealFinished_ = true;
    // Shows a natural point that was reported while the cards were still being dealt;
    // onStatusCount() had just noted it.
    naturalPointMark_->updateData(naturalPointPending_ ? 1 : 0);
  });
  addEventListener("SHOW_BURN_ANIMATION", [this](Event* event) {
    if (event->value()["fromid"].asInt() == LocalSeat) displayBurnAnim();
    // Being burned ends the burn animation on the player's own head. The fire for the burned side
    // comes with SHOW_BEBURN_ANIMATION.
    if (event->value()["toid"].asInt() == LocalSeat) removeBurnAnim();
  });
  addEventListener("HIDE_BURN_ANIMATION", [this](Event* event) {
    if (isMe(event)) removeBurnAnim();
  });
  addEventListener("SHOW_BEBURN_ANIMATION", [this](Event* event) {
    if (isMe(event)) displayBeburnAnim();
  });
  addEventListener("HIDE_BEBURN_ANIMATION", [this](Event* event) {
    if (isMe(event)) removeBeburnAnim();
  });
  addEventListener("SHOW_BURNFAIL_ANIMATION", [this](Event* event) {
    if (isMe(event)) effects_->displayBurnFailAnim();
  });
  addEventListener("HIDE_BURNFAIL_ANIMATION", [this] { effects_->removeBurnFailAnim(); });
  addEventListener("NTF_CLEAR_ALL_BURNANIM", [this] {
    removeBurnAnim();
    removeBeburnAnim();
  });
}

// The player's own play can come as the choice made here or as the table's report. Both end in
// onPlayed(), where showOption() replaces the picture, so hearing of a play twice does not stack
// two fans.
void RoleBar::listenToPlays() {
  addEventListener<QVMYPLAYOPTION>("SHOW_MY_PLAY_OPTION", [this](const QVMYPLAYOPTION& option) {
    if (option.type == PlayOption::Pass) onPassed();
    if (option.type == PlayOption::Give) onGived();
    if (option.type != PlayOption::Play) return;
    // Outside goki mode the door is ignored, whatever the seat has asked for.
    const bool wantDoor = app->gameModel->isWantDoor(LocalSeat) && app->gameModel->getGokiMode();
    // Counts this play in: a stored 0 is shown as set 1. createThumbs() draws sets 1 to 3, so a
    // stored 3 adds no set picture.
    onPlayed(option.cards, wantDoor, app->gameModel->getWantDoorSet() + 1);
  });
  addEventListener<PlayVO>("SHOW_CARD_PLAYED", [this](const PlayVO& play) {
    if (play.getSeatID() == LocalSeat) onPlayed(play.getCardIDs(), play.getWantDoor(), play.getCntWantDoorSet());
  });
  addEventListener("SHOW_CARD_PASSED", [this](Event* event) {
    if (isMe(event)) onPassed();
  });
  addEventListener("SHOW_CARD_COVERED", [this](Event* event) {
    if (isMe(event)) onCovered();
  });
  addEventListener("SHOW_CARD_GIVED", [this](Event* event) {
    if (isMe(event)) onGived();
  });
  for (const auto& [event, takenOver] :
       {std::pair{"SHOW_TAKE_OVER", true}, std::pair{"SHOW_CANCEL_TAKE_OVER", false}}) {
    addEventListener(event, [this, takenOver] {
      // Kept as well as acted on: placeAnswer() moves a word that shows now, and later words are
      // placed by the same flag.
      takenOver_ = takenOver;
      placeAnswer();
    });
  }
  for (const char* warning : TipLayer::WarningEvents) {
    addEventListener(warning, &RoleBar::giveWayToWarning);
  }
  addEventListener("SHOW_ROUND_CLEAR", [this](Event* event) {
    // The player's own play stays when the round clears on this seat. On another seat it goes,
    // unless it is in maxHolder_, which waits for CLEAR_MAX.
    if (!isMe(event)) optionHolder_->removeAllChildren();
  });
  addEventListener("CLEAR_MAX", [this] { maxHolder_->removeAllChildren(); });
  addEventListener("SHOW_CLEAR_OPTION", [this](Event* event) {
    if (event->value()["seat"].asInt() == LocalSeat) optionHolder_->removeAllChildren();
  });
  addEventListener("SHOW_CLEAR_MY_PLAY", [this] { optionHolder_->removeAllChildren(); });
  addEventListener<TokenVO>("SHOW_TOKEN", [this](const TokenVO& token) {
    // The turn has come back to the player, so the last ordinary play or answer makes room for the
    // next.
    if (token.getSeatID() == LocalSeat) optionHolder_->removeAllChildren();
  });
  addEventListener("SHOW_LOCAL_GOKI", [this] {
    if (bubble_) bubble_->pop(RolePop::Goki);
  });
  addEventListener("EVT_GUIDE_ALLY", [this] {
    sound("music/sfx_guide.mp3");
    if (bubble_) bubble_->pop(RolePop::Guide);
  });
  addEventListener("NTF_FIRST_PLAY", &RoleBar::onFirstPlay);
  addEventListener<PlayVO>("SHOW_REMAIN_CARDS", [this](const PlayVO& remain) {
    if (remain.getSeatID() == LocalSeat) showRemainCards(remain.getCardIDs());
  });
  addEventListener<QVCARDFSTPLAY>("EVT_FIRST_PLAY", [this](const QVCARDFSTPLAY& claim) {
    sound("music/sfx_play.mp3");
    showFirstPlay(claim);
  });
}

void RoleBar::onStart(Event* event) {
  // Comes first, so that nothing below is undone by it and the new hand starts without the last
  // one's marks and cards.
  clearView();
  if (beanPanel_) beanPanel_->setVisible(!watching());
  if (coinPanel_) coinPanel_->setVisible(!watching());
  if (head_) {
    head_->setVisible(true);
    head_->setRoleEnable(true);
  }
  setVisible(true);

  // A start without a payload leaves both labels as visible as they were.
  if (event->hasPayload()) {
    const bool match = event->value()["match"].asInt() != 0;
    degreeLabel_->setVisible(match);
    experienceLabel_->setVisible(match);
  }
  // In the player's own game the balances stand here, so the name is emptied; resetHeadPosition()
  // fills it in again for a replay.
  if (nickname_ && !watching()) nickname_->updateNick("");

  // Stops a glide still under way, whose closing call would otherwise run during the new one.
  headHolder_->stopAllActions();
  // A replay's control bar lies where the head would glide from: there it starts in its corner.
  if (app->gameVideoModel->isVideoGame()) return resetHeadPosition();
  // Full size is the glide's start, and it shrinks to 0.67 of that. Once a glide has ended the
  // holder already stands in the corner, so at later starts the head shrinks without travelling.
  headHolder_->setScale(win::scaleFit);
  const Vec2 corner(win::adaptX + 60 * win::scaleX, 42 * win::scaleY);
  headHolder_->runAction(act::sequence(
      act::spawn(act::scaleTo(HeadGlideSeconds, 0.67f * win::scaleFit), act::moveTo(HeadGlideSeconds, corner)),
      act::call([this] { resetHeadPosition(); })));
}

void RoleBar::onShowRole(const RoleVO& role) {
  if (role.getSeatID() != LocalSeat) return;
  // Set before the head is made from it. From here on SHOW_USER events are accepted, and offline
  // they are matched against this role's user id.
  role_ = RoleVO::create(role.getSeatID(), role.getUserID());
  putHead(Role::create(role_.get()));
}

void RoleBar::onStandUp(const UserVO& user) {
  if (user.getDisplayedInfo().id != app->userModel->getMyUserId()) return;
  clearView();
  // A role with user id 0 stands for the empty seat. role_ and user_ keep their values until the
  // next events replace them.
  putHead(Role::create(RoleVO::create(LocalSeat, 0)));
  if (nickname_) nickname_->updateNick("");
}

void RoleBar::onStatusCount(Event* event) {
  const Value& status = event->value();
  if (status["seat"].asInt() != LocalSeat) return;
  const int count = status["count"].asInt();
  // Set for the marks that belong in the row. The door and natural point marks leave it null, as
  // their places are fixed.
  RoleStatus* placed = nullptr;
  switch (status["type"].asInt()) {
    case StatusKind::PointOpened:
    case StatusKind::PointFailed:
    case StatusKind::PointDegree: {
      // Three kinds share one mark, so the kind goes along with the count. Opening and failing
      // have a sound and a bubble of their own; the degree changes the mark silently.
      const int kind = status["type"].asInt();
      pointMark_->updateData(kind, count);
      placed = pointMark_.get();
      if (count != 0 && kind == StatusKind::PointOpened) {
        sound("music/sfx_open_point.mp3");
        if (bubble_) bubble_->pop(RolePop::OpenPoint);
      } else if (count != 0 && kind == StatusKind::PointFailed) {
        sound("music/sfx_wrong.mp3");
        if (bubble_) bubble_->pop(RolePop::NoPoint);
      }
      break;
    }
    case StatusKind::Declared:
      declareMark_->updateData(count);
      // A count of 0 takes the declaration back: the mark is updated without sound, bubble or a
      // place in the row.
      if (count != 0) {
        placed = declareMark_.get();
        sound("music/sfx_declare.mp3");
        if (bubble_) bubble_->pop(RolePop::Declare);
      }
      break;
    case StatusKind::NotDeclared:
      if (bubble_) bubble_->pop(RolePop::NotDeclare);
      break;
    case StatusKind::DeclareFailed:
      // The mark changes where it stands: if it was declared before, it already has its place in
      // the row.
      declareMark_->updateData(Unset);
      sound("music/sfx_wrong.mp3");
      break;
    case StatusKind::Burns:
      burnMark_->updateData(count);
      placed = burnMark_.get();
      break;
    case StatusKind::Burned:
      burnedMark_->updateData(count);
      placed = burnedMark_.get();
      break;
    case StatusKind::Stifles:
      stifleMark_->updateData(count);
      placed = stifleMark_.get();
      break;
    case StatusKind::Stifled:
      stifledMark_->updateData(count);
      placed = stifledMark_.get();
      break;
    case StatusKind::WantsDoor: doorMark_->updateData(count); break;
    case StatusKind::NaturalPoint:
      // Noted even during the deal, so that SHOW_DEAL_ANIM_FINISH can show it. Once the deal is
      // over the mark changes at once.
      naturalPointPending_ = count != 0;
      if (dealFinished_) naturalPointMark_->updateData(count);
      break;
    default: break;
  }
  if (placed) refreshPoses(placed);
}

void RoleBar::onGameMoney(Event* event) {
  const Value& change = event->value();
  const int money = change["money"].asInt();
  const int from = change["fromid"].asInt();
  const int to = change["toid"].asInt();
  if (money == 0 || (from != LocalSeat && to != LocalSeat)) return;
  // The type tells whether the "fromid" side gains. If it does, a change from seat 0 to seat 2 is
  // a gain here, and one from seat 2 to seat 0 is a loss, hence the reversal below.
  const bool gain = seatmarks::fromGains(change["type"].asInt());
  changeMoneyAnim(money, from == LocalSeat ? gain : !gain);
}

void RoleBar::onFirstPlay() {
  const uint64_t first = app->gameModel->getFstPlayUser();
  // An id of 0 means that no first player is known, and the holder is left alone.
  if (first == 0) return;
  const int seat = app->gameVideoModel->isVideoGame() ? app->gameVideoModel->getSeatIdByUserId(first)
                                                      : app->userModel->getSeatIdByUserId(first);
  if (seat == LocalSeat) {
    showFirstPlay(app->gameModel->getCardFirstPlay());
  } else {
    optionHolder_->removeAllChildren();
  }
}

void RoleBar::showFirstPlay(const QVCARDFSTPLAY& claim) {
  // As many copies of one card as the claim counts: cnt 3 gives three alike. The clamp comes
  // before the cast, because a negative count would turn into a huge size; -1 becomes 0 instead.
  const Cards shown(static_cast<size_t>(std::clamp(claim.cnt, 0, LargestHand)), claim.cardid);
  // Runs even when no cards come of the claim: createThumbs() then returns null and the holder
  // stays empty.
  optionHolder_->removeAllChildren();
  if (Node* thumbs = createThumbs(shown, false, 0)) add(optionHolder_, thumbs).at(0, PlayY);
}
