/*
 * Answers which text, sound path or frame count belongs to a preset line or expression, and
 * whether its number is valid at all. The lookups go through rowOr() on fixed tables, and validity
 * is read off the row that comes back, so no separate range check has to be kept in step with the
 * tables.
 */
#include "config/QuickChat.h"

#include "config/Lookup.h"
#include "util/Format.h"

namespace config {
namespace {

// The defaults describe a row that cannot be used: the null clip marks it invalid, while the text
// stays "" because a std::string must not be built from null.
struct ChatLine {
  const char* text = "";
  const char* clip = nullptr;
};

// A row's position is the index that travels, so rows must keep their places. The empty row at 25
// holds "谢谢" at 26.
constexpr ChatLine ChatLines[ChatTextCount] = {
    {"赶紧出牌，你睡着了是不是？", "play_card"},
    {"哎！别催，不知道打哪张好呀", "not_urge"},
    {"对门，你到底是要还是不要啊", "opp_want"},
    {"亲娘，还买3，赔大了", "buy3"},
    {"就不信我开不了点", "open_point"},
    {"我真服了今天怎么老被烧啊？", "burn"},
    {"弟兄们，这次我拖你们后腿了", "hinder"},
    {"不好意思，联邦，俺被闷了", "stuffed"},
    {"哎呀，拆错了", "take_error"},
    {"头科是我的", "first"},
    {"有牌不宣对不起俺这一手好牌", "declare"},
    {"上家谢谢你啊，没你顺的话", "thank"},
    {"抓住两个，咱就胜利", "grip_two"},
    {"兄弟们加油啊，串他们三户", "cheer"},
    {"谁也别跟我争大落啊", "last"},
    {"啊呀，对门好东西不少啊", "opp_few"},
    {"我就是死也要拉个垫背的", "die"},
    {"你再不快点花都谢了", "flower"},
    {"你牌打得也忒好了", "good"},
    {"大家好很高兴和你们打牌", "happy"},
    {"合作愉快", "cooperate"},
    {"不好意思网络太差了", "net"},
    {"抱歉有要紧事要离开一下", "apology"},
    {"青山不改绿水长流明日再战", "tomorrow"},
    {"不要走决战到天亮", "kessen"},
    {},  // Reserved.
    {"谢谢", "thankyou"},
};

constexpr int ExpFrames[ChatExpCount] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6, 5, 3};
// Row 0 belongs to id 4001, so 4011 reads row 10 and has 9 frames.
constexpr int VipExpFrames[ChatVipExpCount] = {8, 5, 5, 5, 5, 5, 7, 5, 6, 5, 9, 6, 6, 6, 6, 6};

ChatLine lineAt(int index) { return rowOr(ChatLines, index, ChatLine{}); }

}  // namespace

bool isValidChatText(int index) { return lineAt(index).clip != nullptr; }

std::string getChatText(int index) { return lineAt(index).text; }

// Any nonzero `female` picks the girl's voice: index 0 with 1 gives
// music/chat/girl/girl_play_card.mp3.
std::string getChatTextVoice(int index, int female) {
  if (!isValidChatText(index)) return "";
  const char* speaker = female ? "girl" : "boy";
  return util::str_format("music/chat/%s/%s_%s.mp3", speaker, speaker, lineAt(index).clip);
}

bool isValidChatExp(int id) { return getChatExpFrames(id) > 0; }

// Widening before the subtraction keeps a very negative id from overflowing where long is wider
// than int.
int getChatExpFrames(int id) { return rowOr(ExpFrames, long{id} - FirstChatExp, 0); }

bool isValidChatVipExp(int id) { return getChatVipExpFrames(id) > 0; }

int getChatVipExpFrames(int id) { return rowOr(VipExpFrames, long{id} - FirstChatVipExp, 0); }

std::string getVipExp(int id) { return isValidChatVipExp(id) ? util::str_format("music/chat/vipexp/%d.mp3", id) : ""; }

}  // namespace config
