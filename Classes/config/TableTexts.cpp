/*
 * Supplies the tips, settlement comments and picture paths of a table from fixed lists. An
 * unexpected number does not fail: it falls back to an empty tip, a comment on a loss or the first
 * picture. Nothing is remembered between calls; the choice of a comment depends only on the kind
 * of result and the clock.
 */
#include "config/TableTexts.h"

#include <random>
#include <span>

#include "Engine/core/Clock.h"
#include "config/Lookup.h"
#include "util/Format.h"

namespace config {
namespace {

// The tip count is taken from this array, so a tip can be added or removed here alone.
constexpr const char* RoomTips[] = {
    "加入够级家族可以结交认识更多的牌友哦~",
    "百战不惧神对手，千里相送猪队友",
    "独乐乐不如众乐乐，无兄弟不够级！",
    "天青色等烟雨，好联邦在等你",
    "为了好联邦，等待总是值得的",
    "天灵灵地灵灵，四个大鬼快显灵",
    "宣你，就是喜欢你啊~",
    "世界再美，美不过联手圈三户",
    "猜手牌猜中可获得超多奖励哦~",
    "头科我所欲也，吃点亦我欲也",
    "成为会员，充值最高多领35%额外奖励哦~",
    "开通会员每周三可领取会员礼包哦~",
    "告诉你个秘密：周三会员免房间费哦~",
    "首次充值有惊喜哦~",
    "长时间托管或者掉线会被算为逃跑哦~",
    "游戏建议或者bug反馈请私聊游戏下方客服",
    "战绩清零擦可以清除积分、胜率、逃跑次数",
    "充值未到账？重新登录试一试",
    "牌老是不好，何不试试猜手牌",
    "每张双倍积分卡或护身符有效期两小时哦~",
    "打牌使用双倍积分卡，赢时积分翻倍",
    "打牌使用护身符，输了不扣积分",
    "打完牌不要忘记暂停双倍积分卡和护身符哦~",
    "昵称每30天可免费修改一次",
    "成功推荐一位好友就能领取20000豆",
    "一定不要错过邮件里面的重要信息哦~",
    "牌局录像可以回放以前的精彩牌局",
    "练习模式不计分和豆，最适合好友一起玩",
    "小画早挂，晚发不活",
    "单牌不过，逢Q盖帽",
    "过牌不烧，烧牌优先",
    "输人不输阵，输牌不输点！",
    "打牌不语真君子，够级多言是小人",
    "沐禾够级严惩作弊，且玩且珍惜",
    "不文明用语、昵称或头像会受到处罚哦~",
    "牌局中遇到作弊可以联系客服举报哦~",
    "够级现牌品，牌品即人品",
    "遇到作弊，先看牌局录像，确定再举报",
    "作弊越隐蔽，受到的处罚越严重！",
    "表情或常用语暗示出牌会被认定为作弊！",
    "合伙作弊，一经证实，将受到严厉处罚！",
    "禁止账号交易，避免造成钱号两空！",
    "散布黄色信息，一经发现账号直接冻结！",
    "账号外借期间违规，同样按违规条例处理！",
    "账号外借，造成纠纷，官方概不处理！",
    "够级信用，点点滴滴，重在累积！",
};

constexpr const char* WinComments[] = {
    "唯我独尊，不服来战！",       "不服来战，还有谁！！！", "来来来，谁敢与我大战三百回合?", "纵横生死局，世间无敌手！",
    "古往今来，打遍天下无敌手。", "无敌是多么寂寞！",       "生死看淡，不服就干。",
};
constexpr const char* DrawComments[] = {
    "生死看淡，不服再干。",
    "够级没有输赢，重要的是过程。",
};
constexpr const char* LossComments[] = {
    "英雄不是一次胜出所能决定的。",
    "就算失败也要摆出豪迈的姿态。",
    "谁无虎落平阳日，待我风云再起时。",
};

constexpr const char* ResultTitles[] = {
    "txt/txt_rlt_rank.png",    "txt/txt_rlt_nike.png",  "txt/txt_rlt_point.png", "txt/txt_rlt_burn.png",
    "txt/txt_rlt_stifled.png", "txt/txt_rlt_group.png", "txt/txt_rlt_score.png",
};

// Every kind other than 0, 2 and 3 counts as a loss, unknown ones included. The span stays valid
// after the return because the arrays are static. None of them may become empty, as the caller
// divides by the size.
std::span<const char* const> commentsOn(int kind) {
  if (kind == 0 || kind == 3) return WinComments;
  if (kind == 2) return DrawComments;
  return LossComments;
}

}  // namespace

int getRoomTipNum() { return std::size(RoomTips); }

std::string getRoomTip(int index) { return rowOr(RoomTips, index, ""); }

std::string getResultText(int kind) {
  const auto comments = commentsOn(kind);
  // A new generator seeded with the current second makes its first output a function of that
  // second. An output of 10 would pick row 10 % 7 = 3 of the seven win comments.
  std::mt19937_64 ofThisSecond(engine::clock::nowSeconds());
  return comments[ofThisSecond() % comments.size()];
}

std::string getResultTitle(int column) { return rowOr(ResultTitles, column, ResultTitles[0]); }

std::string getResultRank(int rank) {
  constexpr int Ranks = 6;
  // Files are numbered from 1: rank 0 gives txt_rlt_rank1.png and rank 5 gives txt_rlt_rank6.png,
  // while -1 and 6 fall back to the first.
  return util::str_format("txt/txt_rlt_rank%d.png", rank >= 0 && rank < Ranks ? rank + 1 : 1);
}

}  // namespace config
