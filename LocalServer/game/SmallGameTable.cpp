/*
 * Plays a dice-guessing game inside AttachedMsg, whose payload is read and written here by hand as
 * protobuf wire bytes. handle decodes a request with Fields, checks its token, then reports the
 * kept streaks or throws the dice. The streaks live in the account's features, so the table holds
 * no game state between messages.
 */
#include "LocalServer/game/SmallGameTable.h"

#include "Engine/core/Random.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

constexpr int GameId = 101;
constexpr const char* TokenKind = "smallgame";
constexpr const char* Feature = "smallgame";

// The game's messages and their fields, by number, in the wire format.
enum Message { Hello = 1, State = 2, Guess = 3, Result = 4, Refused = 9 };
enum Choice { Big = 1, Small = 2 };
// Three dice sum to 3 up to 18: 3 to 10 is small, 11 to 18 big, 108 of the 216 throws each.
// Triples get no special treatment.
constexpr int LeastBig = 11;

// Parsing stops at the first malformed or unsupported field and keeps those read before it. A
// repeated field keeps its last value; an absent one reads as 0 or empty text.
class Fields {
 public:
  explicit Fields(const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
      uint64_t key = 0;
      if (!varint(bytes, at, key)) return;
      const int field = static_cast<int>(key >> 3);
      if ((key & 7) == 0) {
        uint64_t value = 0;
        if (!varint(bytes, at, value)) return;
        numbers_[field] = value;
      } else if ((key & 7) == 2) {
        uint64_t length = 0;
        // Compared with the bytes that remain, since adding a huge length to the position could
        // wrap round.
        if (!varint(bytes, at, length) || length > bytes.size() - at) return;
        texts_[field] = bytes.substr(at, length);
        at += length;
      } else {
        return;
      }
    }
  }

  uint64_t number(int field) const { return numbers_.contains(field) ? numbers_.at(field) : 0; }
  std::string text(int field) const { return texts_.contains(field) ? texts_.at(field) : std::string(); }

 private:
  // Seven bits a byte, lowest first: AC 02 gives 44 + (2 << 7) = 300. Fails when the bytes run
  // out, or after ten without a final one.
  static bool varint(const std::string& bytes, size_t& at, uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
      const auto byte = static_cast<uint8_t>(bytes[at++]);
      value |= static_cast<uint64_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return true;
    }
    return false;
  }

  std::map<int, uint64_t> numbers_;
  std::map<int, std::string> texts_;
};

void putVarint(std::string& out, uint64_t value) {
  for (; value >= 0x80; value >>= 7) out += static_cast<char>((value & 0x7f) | 0x80);
  out += static_cast<char>(value);
}

// Fields are numbered from 1 in argument order, so that order is the message layout.
std::string numbers(std::initializer_list<uint64_t> values) {
  std::string out;
  int field = 0;
  for (const uint64_t value : values) {
    putVarint(out, static_cast<uint64_t>(++field) << 3);
    putVarint(out, value);
  }
  return out;
}

std::string text(const std::string& value) {
  std::string out;
  putVarint(out, 1 << 3 | 2);
  putVarint(out, value.size());
  return out + value;
}

}  // namespace

SmallGameTable::SmallGameTable(World& world, GameServer& game) : world_(world), game_(game) {
  game.on<AttachedMsg>([this](Account& player, const AttachedMsg& message) { handle(player, message); });
}

void SmallGameTable::handle(Account& player, const AttachedMsg& message) {
  if (message.gameid() != GameId) return;
  AttachedMsg answer;
  answer.set_gameid(GameId);
  const Fields fields(message.msg());
  // A token that belongs to another account is refused too.
  if (world_.accounts.findByToken(fields.text(1), TokenKind) != &player) {
    answer.set_msgid(Refused);
    answer.set_msg(text("请重新进入游戏"));
    return game_.send(answer);
  }
  engine::ValueMap kept = player.features[Feature].asMap();
  int streak = kept["streak"].asInt();
  int best = kept["best"].asInt();
  if (message.msgid() == Hello) {
    answer.set_msgid(State);
    answer.set_msg(numbers({static_cast<uint64_t>(streak), static_cast<uint64_t>(best)}));
    return game_.send(answer);
  }
  const auto choice = fields.number(2);
  // A missing choice reads as 0 and ends here unanswered, before a throw could touch the streak.
  if (message.msgid() != Guess || (choice != Big && choice != Small)) return;
  const int dice[] = {engine::random::between(1, 6), engine::random::between(1, 6), engine::random::between(1, 6)};
  const bool big = dice[0] + dice[1] + dice[2] >= LeastBig;
  const bool won = big == (choice == Big);
  // From streak 4 and best 6, a win gives 5 and 6, a loss 0 and 6.
  streak = won ? streak + 1 : 0;
  best = std::max(best, streak);
  kept["streak"] = streak;
  kept["best"] = best;
  player.features[Feature] = kept;
  world_.accounts.save(player);
  answer.set_msgid(Result);
  answer.set_msg(
      numbers({static_cast<uint64_t>(dice[0]), static_cast<uint64_t>(dice[1]), static_cast<uint64_t>(dice[2]),
               won ? 1u : 0u, static_cast<uint64_t>(streak), static_cast<uint64_t>(best)}));
  game_.send(answer);
}

}  // namespace server
