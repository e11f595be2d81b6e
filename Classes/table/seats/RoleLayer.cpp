/*
 * Creates one Role for each seat and passes the table events on to them, adding the sounds and the
 * animations that travel between seats. Plays meet in onPlayed(), which picks the sound and then
 * shows the cards at the seat. A fan of cards may be built ahead by "PREPARE_CARD_PLAYED" and kept
 * in laidOut_ until takeThumbs() claims it. The local seat mostly gets sounds and animations only,
 * as its Role is hidden when a game starts. init() must have filled seats_ before onEnter() starts
 * the listeners, since the handlers index it directly.
 */
#include "table/seats/RoleLayer.h"

#include <utility>

#include "Engine/render/Changes.h"
#include "app/Application.h"
#include "game/GameConfig.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/values/DeckVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RankVO.h"
#include "game/rules/values/RuleStatusVO.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserModel.h"
#include "records/OnlineHand.h"
#include "records/PlayType.h"
#include "records/TableStatus.h"
#include "records/Turn.h"
#include "table/cards/Card.h"
#include "table/cards/VideoCard.h"
#include "table/effects/AnimLayer.h"
#include "table/seats/Role.h"
#include "table/seats/RolePop.h"
#include "table/seats/RoleStatus.h"
#include "table/seats/SeatMarks.h"
#include "util/MusicUtil.h"

namespace {

// The strip of each card that stays in sight before the next one covers it.
constexpr float ThumbStep = 19;
constexpr float VideoScale = 0.4f;
constexpr int LongestVideoRow = 10;
constexpr int LongestRemainRow = 10;
// A lower row of a remainder leaves the values of the row above it in sight.
constexpr float RemainRowPitch = 48;
// Six decks dealt to six seats: no first play shows more.
constexpr int LargestHand = 51;

// What each StatusKind of "SHOW_STATUS_COUNT" sets at a seat, and its sound.
struct StatusCount {
  int seatStatus;
  const char* sound;
  // When true, a count of 0 updates the seat in silence.
  bool soundOnlyWithCount;
};
// The "type" of the event is the index into this table, so the rows must stay in the order of
// StatusKind. Two kinds may share a seat status, as the two Declare rows do.
constexpr StatusCount StatusCounts[] = {
    {RoleStatus::Point, "music/sfx_open_point.mp3", true},
    {RoleStatus::PointRefused, "music/sfx_wrong.mp3", false},
    {RoleStatus::DegreePoint, nullptr, false},
    {RoleStatus::Declare, "music/sfx_declare.mp3", true},
    {RoleStatus::NotDeclared, nullptr, false},
    {RoleStatus::Declare, "music/sfx_wrong.mp3", false},  // Declared already: the grey look.
    {RoleStatus::Burn, nullptr, false},
    {RoleStatus::Burned, nullptr, false},
    {RoleStatus::Stifle, nullptr, false},
    {RoleStatus::Stifled, "music/sfx_wrong.mp3", false},
    {RoleStatus::Door, nullptr, false},
    {RoleStatus::NaturalPoint, nullptr, false},
};

void sound(const char* path) {
  // A null path stands for a status without a sound.
  if (path) util::MusicUtil::PlayEffectMusic(path);
}

bool sixDeckReplay() { return app->gameVideoModel->getCurPlayBack().roominfo.playtype == PlayType::SixDecks; }

// The screen seat of a user, by the replay's seats while one runs.
int seatOfUser(uint64_t userId) {
  return app->gameVideoModel->isVideoGame() ? app->gameVideoModel->getSeatIdByUserId(userId)
                                            : app->userModel->getSeatIdByUserId(userId);
}

// This is also the range check that has to come before seats_ or laidOut_ is indexed with a seat
// taken from an event.
bool isOtherSeat(int seat) { return seat != LocalSeat && isSeat(seat); }

}  // namespace

bool RoleLayer::init() {
  holder_ = add(this, make<Layer>()).anchor(0, 0).at(0, 0);
  initRoles();
  return true;
}

// The earlier roles are removed first and each entry of seats_ is then replaced. A new role starts
// with user id 0, as an empty seat.
void RoleLayer::initRoles() {
  holder_->removeAllChildren();
  for (const int seat : AllSeats) {
    seats_[seat] =
        add(holder_, Role::create(RoleVO::create(seat, 0))).scale(win::scaleFit).at(game::GameConfig::posRoles[seat]);
  }
}

// A number that is no seat gives the middle of the window, so an animation still has a place to
// start or end.
Vec2 RoleLayer::getSeatPosition(int seat) { return isSeat(seat) ? game::GameConfig::posRoles[seat] : win::center(); }

void RoleLayer::onEnter() {
  Layer::onEnter();
  listen();
}

void RoleLayer::onExit() {
  // onEnter() registers the whole set again, so it is dropped here to keep a layer that returns
  // from handling an event twice.
  removeAllEventListeners();
  Layer::onExit();
}

// All cards but the last show one step, and the last shows its full width: five cards take 4 * 19
// = 76 plus one scaled card. It expects at least one card.
float RoleLayer::thumbsWidth(int count) { return ThumbStep * static_cast<float>(count - 1) + Card::Width * ThumbScale; }

// Gives null for an empty hand, so callers must be ready for that. The fan has no parent yet and
// has to be attached within the frame.
Node* RoleLayer::createThumbs(const Cards& ids, bool wantDoor, int wantDoorSets) {
  if (ids.empty()) return nullptr;
  const Cards sorted = seatmarks::sortedForShow(ids);
  const float n = static_cast<float>(sorted.size());
  Node* fan = make<Sprite>();
  for (size_t j = 0; j < sorted.size(); ++j) {
    add(fan, Card::create(sorted[j])).anchor(0, 0).scale(ThumbScale).at(ThumbStep * static_cast<float>(j), 0);
  }
  const Size card{Card::Width * ThumbScale, Card::Height * ThumbScale};
  // The size must be set before the mark is added below, because the mark is placed at the fan's
  // top right corner.
  fan->setSize({thumbsWidth(static_cast<int>(n)), card.height});
  // Only the counts 1 to 3 get a mark; with any other the fan is left plain.
  if (wantDoor && wantDoorSets >= 1 && wantDoorSets <= 3) {
    add(fan, sheetSprite(str_format("card/card_set_%d.png", wantDoorSets)))
        .scale(ThumbScale)
        .anchor(anchors::TopRight)
        .at(fan->width(), fan->height());
  }
  return fan;
}

// Wraps after ten cards and grows downwards. The eleventh card, j = 10, goes to column 0 at height
// -48, and 23 cards fill rows at 0, -48 and -96.
Node* RoleLayer::createRemainThumbs(const Cards& ids) {
  if (ids.empty()) return nullptr;
  const Cards sorted = seatmarks::sortedForShow(ids);
  const int n = static_cast<int>(sorted.size());
  Node* fan = make<Sprite>();
  for (int j = 0; j < n; ++j) {
    add(fan, Card::create(sorted[j]))
        .anchor(0, 0)
        .scale(ThumbScale)
        .at(ThumbStep * static_cast<float>(j % LongestRemainRow),
            -RemainRowPitch * static_cast<float>(j / LongestRemainRow));
  }
  // The first row is the longest, so it gives the width. The height counts this row alone: the
  // lower ones hang below the node's box, and remainReach() tells by how much.
  const int firstRow = std::min(n, LongestRemainRow);
  fan->setSize({ThumbStep * static_cast<float>(firstRow - 1) + Card::Width * ThumbScale, Card::Height * ThumbScale});
  return fan;
}

float RoleLayer::remainReach(int count) {
  // Subtracting 1 keeps a full row from counting as the start of the next: 10 cards reach 0, 11
  // reach 48 and 23 reach 96.
  return count > 0 ? RemainRowPitch * static_cast<float>((count - 1) / LongestRemainRow) : 0;
}

Node* RoleLayer::createVideoThumbs(const Cards& ids) {
  if (ids.empty()) return nullptr;
  const Cards sorted = seatmarks::sortedForShow(ids);
  const int n = static_cast<int>(sorted.size());
  // The cards of a six-deck replay stand closer: 0.4 * 50 = 20 a step against 22, before the extra
  // scale.
  const float step = VideoScale * (sixDeckReplay() ? 50.0f : 55.0f) * win::scaleExtra;
  const Size card{Card::Width * VideoScale, Card::Height * VideoScale};
  Node* fan = make<Sprite>();
  if (n <= LongestVideoRow) {
    for (int j = 0; j < n; ++j) add(fan, VideoCard::create(sorted[j])).anchor(0, 0).scale(VideoScale).at(step * j, 0);
    fan->setSize({step * static_cast<float>(n - 1) + card.width, card.height});
    return fan;
  }
  // This is half of the cards, rounded up, so the upper row is never the shorter one: 11 cards
  // split into 6 and 5, 12 into 6 and 6.
  const int upper = (n - 1) / 2 + 1;
  for (int j = 0; j < n; ++j) {
    const bool top = j < upper;
    // The upper row is raised by 60 and the lower row is drawn over it, so the lower part of the
    // upper cards is covered.
    add(fan, VideoCard::create(sorted[j]))
        .anchor(0, 0)
        .scale(VideoScale)
        .at(step * static_cast<float>(top ? j : j - upper), top ? 60 : 0)
        .z(top ? 0 : 1);
  }
  // The number of steps equals upper - 1, the gaps in the longer row. For 11 cards it is 5 - 0 =
  // 5, and for 12 it is 6 - 1 = 5.
  fan->setSize({step * static_cast<float>(n / 2 - (n - 1) % 2) + card.width, 60 + card.height});
  return fan;
}

void RoleLayer::dispathAnim(int type, int fromSeat, int toSeat, Vec2 from, Vec2 to, float scale) {
  ValueMap request{{"type", type},    {"fromid", fromSeat}, {"toid", toSeat}, {"fromX", from.x},
                   {"fromY", from.y}, {"toX", to.x},        {"toY", to.y},    {"scale", scale}};
  dispatchEvent("SHOW_ANIMATION", Value(std::move(request)));
}

void RoleLayer::listen() {
  addEventListener("SHOW_START", [this] {
    for (const auto& seat : seats_) seat->showReady(false);
    seats_[LocalSeat]->setVisible(false);
    // Without this, a game that ended with the goki switched off would carry that over into the
    // next one.
    gokiOff_ = false;
  });
  addEventListener("SHOW_STATUS_REVOLTED", [this](Event* event) {
    sound("music/sfx_revolt.mp3");
    if (Role* seat = getRole(event->asInt())) seat->updateStatus(RoleStatus::Revolt, 1);
  });
  addEventListener("CLEAR_STATUS_REVOLTED", [this](Event* event) {
    if (Role* seat = getRole(event->asInt())) seat->updateStatus(RoleStatus::Revolt, 0);
  });
  addEventListener("SHOW_STATUS_COUNT", &RoleLayer::onStatusCount);
  addEventListener<RankVO>("SHOW_STATUS_RANK", [this](const RankVO& rank) {
    // Ranks count from 0, so 0 is the first to finish. The sound comes before the seat check and
    // is therefore heard for the local seat too.
    sound(rank.getRank() == 0 ? "music/sfx_rank_first.mp3" : "music/sfx_rank.mp3");
    if (!isOtherSeat(rank.getSeatID())) return;
    seats_[rank.getSeatID()]->updateRank(rank.getRank());
    seats_[rank.getSeatID()]->hideGuide();
  });
  addEventListener<QVMYPLAYOPTION>("SHOW_MY_PLAY_OPTION", [this](const QVMYPLAYOPTION& option) {
    // As LocalSeat, the user's own play gets its sound and animation from onPlayed(), which
    // returns before it builds any thumbs.
    if (option.type == PlayOption::Play) onPlayed(LocalSeat, option.cards, false, 0, option.doubleKill);
  });
  addEventListener<PlayVO>("PREPARE_CARD_PLAYED", [this](const PlayVO& play) {
    const int seat = play.getSeatID();
    if (!isOtherSeat(seat)) return;
    const Cards& ids = play.getCardIDs();
    // This has to be in scope while createThumbs() runs below, as the fan is built without being
    // put into the scene.
    const engine::changes::OffScene offScene;
    // The cards and door values are stored beside the fan so that takeThumbs() can tell whether
    // the play that arrives is the one prepared.
    laidOut_[seat] = {ids, play.getWantDoor(), play.getCntWantDoorSet(),
                      createThumbs(ids, play.getWantDoor(), play.getCntWantDoorSet())};
  });
  addEventListener<PlayVO>("SHOW_CARD_PLAYED", [this](const PlayVO& play) {
    onPlayed(play.getSeatID(), play.getCardIDs(), play.getWantDoor(), play.getCntWantDoorSet(), play.getDoubleKill());
  });
  addEventListener("SHOW_CARD_PASSED", [this](Event* event) {
    sound("music/sfx_pass.mp3");
    onPassed(event->asInt());
  });
  addEventListener("SHOW_CARD_COVERED", [this](Event* event) {
    sound("music/sfx_pass.mp3");
    onCovered(event->asInt());
  });
  addEventListener("SHOW_CARD_GIVED", [this](Event* event) {
    sound("music/sfx_give.mp3");
    onGived(event->asInt());
  });
  addEventListener("SHOW_ROUND_CLEAR", [this](Event* event) {
    for (const int seat : AllSeats) {
      // The seat named by the event keeps its play on show; all others are cleared, the local one
      // included.
      if (seat != event->asInt()) seats_[seat]->showOption(nullptr, Role::Play, false);
    }
  });
  addEventListener("SHOW_REMAINCARD_LESSTEN", [this](Event* event) {
    const int seat = event->value()["seat"].asInt();
    if (isOtherSeat(seat)) seats_[seat]->showRemainLess(event->value()["count"].asInt());
  });
  addEventListener("SHOW_REMAINCARD_COUNT", [this](Event* event) {
    const int seat = event->value()["seat"].asInt();
    if (isOtherSeat(seat)) seats_[seat]->showRemainCount(event->value()["count"].asInt());
  });
  addEventListener("HIDE_NUM_REMAINCARD", [this](Event* event) {
    const int seat = event->value()["seat"].asInt();
    if (isOtherSeat(seat)) seats_[seat]->setHideRemain();
  });
  addEventListener("SHOW_GOKI_INVALID", [this] { gokiOff_ = true; });
  addEventListener("SHOW_GOKI_VALIDITY", [this] { gokiOff_ = false; });
  addEventListener<RuleStatusVO>("SHOW_BURN_SELECTED", [this](const RuleStatusVO& burn) {
    // The roles listen for this event themselves: the one at "fromid" shows the burn and the one
    // at "toid" removes its own.
    dispatchEvent("SHOW_BURN_ANIMATION",
                  Value(ValueMap{{"fromid", burn.getFromID()}, {"toid", burn.getToID()}, {"count", burn.getCount()}}));
    sound("music/sfx_burn.mp3");
    if (isOtherSeat(burn.getFromID())) seats_[burn.getFromID()]->showPop(RolePop::Burn);
  });
  addEventListener<PlayVO>("SHOW_TEST_DECK", [this](const PlayVO& deck) {
    if (!isOtherSeat(deck.getSeatID())) return;
    Node* hand = place(createVideoThumbs(deck.getCardIDs())).scale(ShownHandScale);
    seats_[deck.getSeatID()]->showTestDeck(hand, sixDeckReplay() ? -50 : 0);
  });
  addEventListener("SHOW_TEST_DECK_VISIBLE", [this] {
    for (const int seat : seatsAfter(LocalSeat)) seats_[seat]->setTestDeckVisible();
  });
  addEventListener("SHOW_CLEAR_OPTION", [this](Event* event) {
    const int seat = event->value()["seat"].asInt();
    if (isOtherSeat(seat)) seats_[seat]->showOption(nullptr, Role::Play, false);
  });
  addEventListener<PlayVO>("SHOW_REMAIN_CARDS", [this](const PlayVO& remain) {
    if (!isOtherSeat(remain.getSeatID())) return;
    Node* fan = place(createRemainThumbs(remain.getCardIDs())).scale(ShownHandScale);
    seats_[remain.getSeatID()]->showRemainCards(fan);
  });
  addEventListener("SHOW_ANIMMUTUAL", &RoleLayer::onMutual);
  addEventListener("NTF_FIRST_PLAY", &RoleLayer::onFirstPlay);
  addEventListener("NTF_OTHER_DECK", [this](Event* event) {
    const auto userId = static_cast<uint64_t>(event->asInt64());
    if (Role* seat = getRole(app->userModel->getSeatIdByUserId(userId))) {
      seat->showOtherDeck(userId, app->gameModel->getOtherDeck(userId));
    }
  });
  addEventListener("NTF_GUIDE_POP", [this](Event* event) {
    const int seat = app->userModel->getSeatIdByUserId(static_cast<uint64_t>(event->asInt64()));
    if (!isOtherSeat(seat)) return;
    sound("music/sfx_guide.mp3");
    seats_[seat]->showPop(RolePop::Guide);
  });
}

// Sound and local effects come first, for whichever seat played; the cards and the pops follow for
// the other seats only.
void RoleLayer::onPlayed(int seat, const Cards& ids, bool wantDoor, int wantDoorSets, bool doubleKill) {
  const QVCARDPATTERN pattern = RuleCardPattern::getPatternFormatted(ids);
  const bool goki = RuleCardPattern::isGokiPattern(pattern);
  const bool bigJoker = pattern.cnt_r_joker > 0;
  const bool smallJoker = pattern.cnt_b_joker > 0;
  Role* role = getRole(seat);

  // The first branch that fits gives the only sound. A big joker outranks the rest, so a goki that
  // contains one gets a joker or double kill sound, and a small joker likewise hides the goki
  // sound.
  if (!bigJoker && smallJoker) {
    sound("music/sfx_joker.mp3");
  } else if (!bigJoker && !gokiOff_ && goki) {
    if (role) role->showPop(RolePop::Goki);
    if (seat == LocalSeat) dispatchEvent("SHOW_LOCAL_GOKI");
    sound("music/sfx_goki.mp3");
  } else if (!bigJoker) {
    sound("music/sfx_play.mp3");
  } else if (doubleKill) {
    sound("music/sfx_double_kill.mp3");
    const Vec2 local = game::GameConfig::posRoles[LocalSeat];
    // Start and end are the same point, so the animation stays at the local seat.
    dispathAnim(AnimLayer::DoubleKill, LocalSeat, LocalSeat, local, local, 1);
  } else {
    sound("music/sfx_joker.mp3");
  }

  // Below this line role is used without a null test, which relies on getRole() having a role for
  // each seat accepted here.
  if (!isOtherSeat(seat)) return;
  if (Node* thumbs = takeThumbs(seat, ids, wantDoor, wantDoorSets)) {
    // The scale is read for the count animation after this call, so that width times scale is the
    // width as fitted. A play without cards gives no fan and skips the whole block.
    role->fitPlay(thumbs, static_cast<int>(ids.size()));
    role->showOption(thumbs, Role::Play, RuleCardPattern::isMax(ids) || wantDoor);
    role->showCardNumAnim(thumbs->width() * thumbs->scale(), static_cast<int>(ids.size()));
  }
  if (bigJoker) {
    role->showPop(RolePop::BigJoker);
  } else if (smallJoker) {
    role->showPop(RolePop::SmallJoker);
  } else if (!gokiOff_ && goki) {
    role->showPop(RolePop::Goki);
  }
}

Node* RoleLayer::takeThumbs(int seat, const Cards& ids, bool wantDoor, int wantDoorSets) {
  // The slot is emptied whether or not the fan fits, so one that was prepared for another play
  // cannot turn up later. If two cards were prepared and three are played, the prepared fan is
  // dropped and a new one is built.
  LaidOut laidOut = std::exchange(laidOut_[seat], {});
  // The number of sets matters only with wantDoor, since createThumbs() ignores it otherwise.
  const bool same = laidOut.fan && laidOut.ids == ids && laidOut.wantDoor == wantDoor &&
                    (!wantDoor || laidOut.wantDoorSets == wantDoorSets);
  if (!same) return createThumbs(ids, wantDoor, wantDoorSets);
  // It lives to the end of the frame, as one made now would.
  laidOut.fan->keepForFrame();
  // laidOut gives up its hold on the fan when this returns; the call above is what keeps the
  // returned pointer valid.
  return laidOut.fan.get();
}

void RoleLayer::onPassed(int seat) {
  // A pass uses the same option kind as a cover, and only the text differs.
  if (isOtherSeat(seat)) seats_[seat]->showOption(sprite("txt/txt_pass.png"), Role::Cover, false);
}
void RoleLayer::onCovered(int seat) {
  if (isOtherSeat(seat)) seats_[seat]->showOption(sprite("txt/txt_cover.png"), Role::Cover, false);
}
void RoleLayer::onGived(int seat) {
  if (isOtherSeat(seat)) seats_[seat]->showOption(sprite("txt/txt_give.png"), Role::Play, false);
}

void RoleLayer::onStatusCount(Event* event) {
  const Value& status = event->value();
  const int seat = status["seat"].asInt();
  const int count = status["count"].asInt();
  const int type = status["type"].asInt();
  // This stands before the seat check so that the local seat gets its animation as well. A count
  // of 0 or Unset has nothing to announce.
  if ((type == StatusKind::PointOpened || type == StatusKind::Declared) && count != 0 && count != Unset)
    pointAnim(type, seat);
  // The type comes from the event and has to be checked before it is used as an index.
  if (!isOtherSeat(seat) || type < 0 || type >= std::ssize(StatusCounts)) return;

  const StatusCount& kind = StatusCounts[type];
  if (!kind.soundOnlyWithCount || count != 0) sound(kind.sound);
  // A failed declaration shares the Declare status with a successful one, and Unset in place of
  // the count is what tells them apart.
  seats_[seat]->updateStatus(kind.seatStatus, type == StatusKind::DeclareFailed ? Unset : count);
}

void RoleLayer::pointAnim(int kind, int seat) {
  // The animation starts in the middle of the window. For the local seat it ends at the middle of
  // the lower edge, 100 scaled units up, and not at the place of the hidden role.
  const Vec2 to = seat == LocalSeat ? Vec2(win::width() / 2, 100 * win::scaleY) : getSeatPosition(seat);
  dispathAnim(kind == StatusKind::PointOpened ? AnimLayer::Point : AnimLayer::Declared, seat, seat, win::center(), to,
              1);
}

// Either end may be the local seat, which is then represented by its place during the game and not
// by its role's position.
void RoleLayer::onMutual(Event* event) {
  const Value& request = event->value();
  const int from = request["fromid"].asInt();
  const int to = request["toid"].asInt();
  const int type = request["type"].asInt();
  const Vec2 bar = game::GameConfig::posLocalInGame;
  const Vec2 start = from == LocalSeat ? bar : getSeatPosition(from);
  const Vec2 end = to == LocalSeat ? bar : getSeatPosition(to);
  // Only a solved burn that arrives at the local seat is drawn smaller.
  const float scale = to == LocalSeat && type == AnimLayer::SolvedBurn ? 0.6f : 1;
  dispathAnim(type, from, to, start, end, scale);
}

void RoleLayer::onFirstPlay() {
  const uint64_t first = app->gameModel->getFstPlayUser();
  // An id of 0 means that there is no first player to show.
  if (first == 0) return;
  const int seat = seatOfUser(first);
  if (!isOtherSeat(seat)) return;
  const QVCARDFSTPLAY claim = app->gameModel->getCardFirstPlay();
  // The claim is one card and a count, so a count of 3 gives three copies of that card. The clamp
  // turns -1 into 0, which would otherwise become a huge size, and cuts 60 down to 51.
  const Cards shown(static_cast<size_t>(std::clamp(claim.cnt, 0, LargestHand)), claim.cardid);
  sound("music/sfx_play.mp3");
  // The other seats are cleared first, so that the first play is the only one left on show among
  // them.
  for (const int other : seatsAfter(LocalSeat)) seats_[other]->showOption(nullptr, Role::Play, false);
  // With a count of 0 the fan is null, which is also the value used above to clear a seat.
  seats_[seat]->showOption(createThumbs(shown, false, 0), Role::Play, false);
}
