/*
 * Places the three seats on the table and answers the game's events for them: a play, pass or call
 * finds its seat by user id, picks its sounds, and puts a card row or picture on that seat. The
 * player's own move can arrive twice, first as a pre-play and then as the played or passed event,
 * and the second stays silent when it matches what the game model holds. Counts, hands and the
 * landlord come from the deck model through gddz, which may be null. The layer listens only
 * between onEnter and onExit.
 */
#include "DDZ/table/seats/DDZRoleLayer.h"

#include <algorithm>
#include <cstdlib>

#include "DDZ/DDZFacade.h"
#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/models/DDZSeatModel.h"
#include "DDZ/rules/DDZCards.h"
#include "DDZ/rules/RuleEngine.h"
#include "DDZ/table/cards/DDZCards.h"
#include "DDZ/table/seats/DDZRole.h"
#include "Engine/scene/Placing.h"
#include "util/Format.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

using namespace engine;
using util::str_format;

namespace {

constexpr int Seats = 3;

void voice(const std::string& name) { util::MusicUtil::PlayEffectMusic("ddz/music/female/" + name); }
void effect(const std::string& name) { util::MusicUtil::PlayEffectMusic("ddz/music/" + name); }

// Built on first use and then shared; the static RefPtr keeps it alive, so the returned reference
// stays valid.
const RuleEngine& rules() {
  static const RefPtr<RuleEngine> engine = RuleEngine::create();
  return *engine;
}

// Without a game the count is 0, which onPlay takes as nothing to warn of.
int remainOf(uint64_t userId) { return gddz ? gddz->deckModel->getCardCount(userId) : 0; }

}  // namespace

void DDZRoleLayer::init() {
  setAnchor({0, 0});
  initRoles();
}

void DDZRoleLayer::initRoles() {
  // Seats are added in order, so that an index in roles_ equals the seat number; role() relies on
  // this.
  for (int seat = 0; seat < Seats; ++seat) {
    roles_.emplace_back(
        add(this, DDZRole::create(seat)).scale(win::scaleFit).at(DDZGameConfig::posRoles[static_cast<size_t>(seat)]));
  }
}

// Gives null out of range, so the -1 of getSearIdByUserId may be passed straight in, as onJDZ and
// the pass listener do.
DDZRole* DDZRoleLayer::role(int seat) const {
  return seat >= 0 && seat < static_cast<int>(roles_.size()) ? roles_[static_cast<size_t>(seat)].get() : nullptr;
}

void DDZRoleLayer::onEnter() {
  Layer::onEnter();
  addEventListener<DDZCARDS>("DDZ_NTF_CARD_PLAYED", [this](const DDZCARDS& play) {
    const int seat = getSearIdByUserId(play.userid);
    bool sound = true;
    // onPrePlay may already have shown and voiced this play. If the same cards come back, only the
    // sound is dropped: the row is still built again, now with its animation. Different cards are
    // voiced as a new play.
    if (seat == 0 && gddz) {
      const DDZGameModel& game = *gddz->gameModel;
      if (game.getHasPrePlay() && game.getPrePlay() == play.cards) sound = false;
    }
    if (seat >= 0) onPlay(play.userid, seat, play.cards, sound);
    onUpdateRemainNum(play.userid);
  });
  addEventListener<DDZCARDS>("DDZ_NTF_PRE_PLAYED", [this](const DDZCARDS& play) { onPrePlay(play); });
  addEventListener<DDZSEAT>("DDZ_NTF_CARD_PASSED", [this](const DDZSEAT& seat) {
    if (seat.userid == 0) return;
    const int at = getSearIdByUserId(seat.userid);
    bool sound = true;
    // An empty pre-play stands for a pass, as in onPrePlay, so a pass already voiced there is not
    // voiced again.
    if (at == 0 && gddz && gddz->gameModel->getHasPrePlay() && gddz->gameModel->getPrePlay().empty()) sound = false;
    onPassed(at, sound);
    onUpdateRemainNum(seat.userid);
  });
  // A board tells each seat's count, also of a seat that passed or has not moved in the round: the badges show what
  // the deck model holds.
  addEventListener("DDZ_NTF_TOKEN_PLAY", [this] {
    if (!gddz || !gddz->gameModel->getBoard()) return;
    for (int seat = 1; seat < Seats; ++seat) {
      if (const DDZRole* at = role(seat); at && at->userId() != 0) onUpdateRemainNum(at->userId());
    }
  });
  addEventListener<DDZJDZMULTIPLE>("DDZ_NTF_JDZ", [this](const DDZJDZMULTIPLE& call) { onJDZ(call); });
  addEventListener("DDZ_NTF_RESULT", [this] {
    if (!gddz) return;
    // The other two hands are laid open at the end. Whoever has no cards left gets a null row from
    // createShowCard, and showOption is handed that null.
    for (int seat = 1; seat < Seats; ++seat) {
      DDZRole* at = role(seat);
      if (!at || at->userId() == 0) continue;
      at->setHideRemain();
      at->showOption(createShowCard(seat, gddz->deckModel->getDeck(at->userId())), false);
    }
  });
}

void DDZRoleLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

// A vacant seat holds user id 0, so asking for 0 gives -1 and not the first vacant seat. The ids
// are read from the seats at each call, so a change of players needs no update here.
int DDZRoleLayer::getSearIdByUserId(uint64_t userId) const {
  for (const auto& role : roles_) {
    if (userId != 0 && role->userId() == userId) return role->seat();
  }
  return -1;
}

void DDZRoleLayer::onUpdateRemainNum(uint64_t userId) {
  const int seat = getSearIdByUserId(userId);
  if (seat == 1 || seat == 2) role(seat)->updateRemainNum(remainOf(userId));
}

// Lays the cards from left to right, each 0.38 of a card's width after the last. Seats 1 and 2
// break into two rows after 9 cards, or after 10 when there are more than 18; the player's own row
// never breaks. The row comes back without a parent, and no cards give null.
Node* DDZRoleLayer::createShowCard(int seat, const Cards& cards) const {
  if (cards.empty()) return nullptr;
  const float extra = win::scaleExtra;
  // Made only to be measured, and not added to the row. It needs a first card, hence the check for
  // empty above.
  DDZPlayCard* probe = DDZPlayCard::create(cards.front(), false);
  const Size card = probe->size() * extra;
  const float spacing = 0.38f * card.width;
  const int count = static_cast<int>(cards.size());
  const int rowLength = count <= 18 ? 9 : 10;
  const bool wraps = seat != 0 && count > rowLength;
  const int upper = wraps ? rowLength : count;
  // A landlord record with user id 0 counts as no landlord, whatever its topoSeat says.
  const bool lord = gddz && gddz->deckModel->getLord().topoSeat == seat && gddz->deckModel->getLord().userid != 0;
  const float lift = wraps ? 0.57f * card.height : 0;
  Node* row = group();
  for (int i = 0; i < count; ++i) {
    const bool top = i < upper;
    const int k = top ? i : i - upper;
    float x = static_cast<float>(k) * spacing;
    // The right seat's lower row is pushed right until both rows end together. With 17 cards the
    // rows hold 9 and 8, so the lower one starts at step 2 * 9 - 17 = 1 and ends at step 8, as the
    // upper one does.
    if (!top && seat == 1) x = static_cast<float>(2 * rowLength - count + k) * spacing;
    // The landlord's flag goes to the last card of the upper row alone, which no later card of
    // that row overlaps.
    add(row, DDZPlayCard::create(cards[static_cast<size_t>(i)], lord && i == upper - 1))
        .scale(extra)
        .anchor(0, 0)
        .at(x, top ? lift : 0);
  }
  // 17 cards in rows of 9 and 8 make the row eight spacings and one full card wide.
  const int widest = std::max(upper, count - upper);
  row->setSize({spacing * static_cast<float>(widest - 1) + card.width, lift + card.height});
  return row;
}

// Sounds take their value from the first card, so the order of the cards matters: whatever stands
// in front is what gets named.
void DDZRoleLayer::onPlay(uint64_t userId, int seat, const Cards& cards, bool sound) {
  if (seat < 0 || cards.empty()) return;
  const int pattern = rules().matchPattern(cards);
  const int value = ddz::cardValue(cards.front());
  const int count = static_cast<int>(cards.size());
  const int remain = remainOf(userId);
  if (sound) {
    // Spoken at one or two cards left, unless the seat already warns. The play listener updates
    // the seat's count only after onPlay, so isWarning is asked before that update.
    if (remain <= 2 && remain > 0 && !role(seat)->isWarning()) voice(str_format("sfx_remain_%d.mp3", remain));
    onPlayVoice(pattern, count, value, remain);
    onPlayEffect(pattern, count, value, remain);
  }
  role(seat)->showOption(createShowCard(seat, cards), true);
}

// Shows the player's own move without animation and without the warning of few cards. For another
// seat only the count is refreshed, and for seat 0 that last call does nothing.
void DDZRoleLayer::onPrePlay(const DDZCARDS& play) {
  if (getSearIdByUserId(play.userid) == 0) {
    if (play.cards.empty()) {
      onPassed(0, true);
    } else {
      const int pattern = rules().matchPattern(play.cards);
      const int count = static_cast<int>(play.cards.size());
      const int value = ddz::cardValue(play.cards.front());
      onPlayVoice(pattern, count, value, remainOf(play.userid));
      onPlayEffect(pattern, count, value, remainOf(play.userid));
      role(0)->showOption(createShowCard(0, play.cards), false);
    }
  }
  onUpdateRemainNum(play.userid);
}

void DDZRoleLayer::onPassed(int seat, bool sound) {
  DDZRole* at = role(seat);
  if (!at) return;
  if (sound) voice(str_format("sfx_pass_%d.mp3", static_cast<int>(lrand48() % 2 + 1)));
  at->showOption(place(sprite("ddz/txt/txt_pass.png")).scale(win::scaleExtra), false);
}

// Bids 0 to 3 have a voice and a picture. The voice is heard even if the caller sits at no known
// seat; then only the picture is left out.
void DDZRoleLayer::onJDZ(const DDZJDZMULTIPLE& call) {
  if (call.seat.userid == 0 || call.bid > 3 || call.bid < 0) return;
  voice(str_format("sfx_score_%d.mp3", call.bid));
  if (DDZRole* at = role(getSearIdByUserId(call.seat.userid))) {
    at->showOption(place(sprite(str_format("ddz/txt/txt_jdz_%d.png", call.bid))).scale(win::scaleExtra), false);
  }
}

void DDZRoleLayer::onPlayVoice(int pattern, int, int value, int) {
  switch (pattern) {
    case DDZPattern::Bomb: return voice(str_format("sfx_bomb_%d.mp3", static_cast<int>(lrand48() % 3 + 1)));
    case DDZPattern::Rocket: return voice("sfx_rocket.mp3");
    case DDZPattern::Single: return voice(str_format("sfx_1_%d.mp3", value));
    case DDZPattern::Pair: return voice(str_format("sfx_2_%d.mp3", value));
    case DDZPattern::Three: return voice(str_format("sfx_3_%d.mp3", value));
    case DDZPattern::ThreeWithSingle: return voice("sfx_3with1.mp3");
    case DDZPattern::ThreeWithPair: return voice("sfx_3with2.mp3");
    case DDZPattern::FourWithSingle:
    case DDZPattern::FourWithPair: return voice("sfx_4with2.mp3");
    case DDZPattern::SingleStraight: return voice("sfx_straight.mp3");
    case DDZPattern::PairStraight: return voice("sfx_pairs.mp3");
    case DDZPattern::ThreeStraight:
    case DDZPattern::ThreeStraightWithSingle:
    case DDZPattern::ThreeStraightWithPair: return voice("sfx_plane.mp3");
    default: return;
  }
}

// A bomb has no case here and so gets its voice alone.
void DDZRoleLayer::onPlayEffect(int pattern, int count, int value, int) {
  switch (pattern) {
    case DDZPattern::Rocket: return effect("sfx_rocket.mp3");
    case DDZPattern::Single:
    case DDZPattern::Pair:
    case DDZPattern::Three:
    case DDZPattern::ThreeWithSingle:
    case DDZPattern::ThreeWithPair:
      // The value picks one of three sounds: 2 takes the first, 3 to 5 the second, and 6 or more
      // the third.
      return effect(value <= 2   ? "sfx_product_card_1_3.mp3"
                    : value <= 5 ? "sfx_product_card_4_6.mp3"
                                 : "sfx_product_card_7_max.mp3");
    case DDZPattern::FourWithSingle:
    case DDZPattern::FourWithPair: return effect("sfx_takeout_card_6.mp3");
    case DDZPattern::SingleStraight: return effect("sfx_straight.mp3");
    // Three pairs are 6 cards and take the first sound; four pairs are 8 and take the other.
    case DDZPattern::PairStraight: return effect(count <= 6 ? "sfx_takeout_card_6.mp3" : "sfx_takeout_card_over6.mp3");
    case DDZPattern::ThreeStraight:
    case DDZPattern::ThreeStraightWithSingle:
    case DDZPattern::ThreeStraightWithPair: return effect("sfx_plane.mp3");
    default: return;
  }
}
