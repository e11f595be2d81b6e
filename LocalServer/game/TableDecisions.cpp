// The questions before the first play (revolt, declaration, buying the 4 and the door), put to the player and to the
// computers alike, and each answer told to the table.

#include <algorithm>
#include <utility>

#include "LocalServer/game/Table.h"
#include "LocalServer/game/Wire.h"
#include "models/offline/OfflineModel.h"
#include "offline/referee/OfflineLogic.h"
#include "records/SeatStatus.h"

namespace server {

using namespace wire;

// A computer says that it has made up its mind; what it chose is the referee's, which has heard it by the next frame.
void Table::listenToComputers() {
  const std::pair<const char*, int> answers[] = {{"AI_REVOLT", TokenType::Revolt},
                                                 {"AI_DECLARE", TokenType::Declare},
                                                 {"AI_BUY_VALUE4", TokenType::BuyValue4},
                                                 {"AI_WANT_DOOR", TokenType::WantDoor}};
  for (const auto& [event, tokenType] : answers) {
    addEventListener(event, [this, tokenType](engine::Event* answer) {
      const int seat = answer->asInt();
      queue([this, seat, tokenType] { settleDecision(seat, tokenType); });
    });
  }
}

void Table::onComputerAsked(int seat, int tokenType) {
  deciding_[seat] = tokenType;
  gather(userOf(seat), decisionToken(tokenType), decisionSeconds(tokenType));
}

// The referee asks the seats one by one, within one step.
void Table::gather(uint64_t user, int type, int seconds) {
  if (gathering_ && gathering_->type != type) sendGathered();
  if (!gathering_) {
    gathering_ = Asked{.type = type, .seconds = seconds};
    queue([this] { sendGathered(); });
  }
  gathering_->users.push_back(user);
}

void Table::sendGathered() {
  if (!gathering_) return;
  const Asked token = *std::exchange(gathering_, std::nullopt);
  sendToken(token.users, token.type, token.seconds);
}

void Table::settleDecision(int seat, int tokenType) {
  const auto open = deciding_.find(seat);
  if (open == deciding_.end() || open->second != tokenType || !logic_) return;
  const OfflineGameState& state = logic_->getState();
  bool yes = false;
  switch (tokenType) {
    case TokenType::Revolt: yes = model_->getRevolt(seat) == RevoltState::Revolted; break;
    case TokenType::Declare: yes = model_->getDeclare()[seat] == DeclareState::Declared; break;
    case TokenType::BuyValue4: yes = state.is_buy_value4[seat]; break;
    case TokenType::WantDoor: yes = state.want_door_id == seat; break;
    default: return;
  }
  sendDecision(seat, tokenType, yes ? Yes : No);
}

void Table::sendDecision(int seat, int tokenType, int result) {
  if (const auto open = deciding_.find(seat); open != deciding_.end() && open->second == tokenType) {
    deciding_.erase(open);
  }
  const auto told = [&]<class Notice>(Notice notice) {
    notice.set_user_id(static_cast<int64_t>(userOf(seat)));
    notice.set_result_id(result);
    tell(notice);
  };
  switch (tokenType) {
    case TokenType::Revolt: return told(NTFRevolt());
    case TokenType::Declare: return told(NTFDeclare());
    case TokenType::BuyValue4: return told(NTFBuy4());
    case TokenType::WantDoor: return told(NTFDoor());
    default: return;
  }
}

int Table::decisionSeconds(int tokenType) const {
  switch (tokenType) {
    case TokenType::Revolt: return std::max(1, room_->geming_time);
    case TokenType::Declare: return std::max(1, room_->xuandian_time);
    case TokenType::BuyValue4: return std::max(1, room_->maipai_time);
    case TokenType::WantDoor: return std::max(1, room_->wantdoor_time);
    default: return std::max(1, room_->shaopai_time);
  }
}

}  // namespace server
