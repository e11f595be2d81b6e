/*
 * Makes the computer players' accounts once, and from then on returns their ids from the shared
 * values. Their figures follow from each one's position by fixed arithmetic, not by chance, so
 * making them again would give the same numbers.
 */
#include "LocalServer/state/ComputerPlayers.h"

#include <string>

namespace server {
namespace {

constexpr const char* Kept = "computers/ids";

constexpr const char* Nicks[] = {"赵春生", "孙雨桐", "林晓", "郑海", "周明远", "王建国", "李秀英", "张伟",
                                 "刘洋",   "陈静",   "杨帆", "黄磊", "吴敏",   "徐强",   "马丽",   "胡斌",
                                 "郭涛",   "何芳",   "高峰", "罗娟", "梁晨",   "宋佳",   "韩冰",   "唐亮",
                                 "冯雪",   "曹阳",   "彭程", "邓超", "许诺",   "谢天"};

}  // namespace

std::vector<uint64_t> computerPlayers(Accounts& accounts) {
  std::vector<uint64_t> ids;
  if (const engine::Value kept = accounts.shared(Kept); !kept.isNull()) {
    for (const engine::Value& id : kept.asList()) ids.push_back(static_cast<uint64_t>(id.asInt64()));
    return ids;
  }
  engine::ValueList list;
  int64_t n = 0;
  for (const char* nick : Nicks) {
    Account& computer = accounts.create("computer:" + std::to_string(n), "");
    computer.nick = nick;
    // Spread over the lists, some above a newcomer and some below.
    computer.beans = 8000 + (n * 7919) % 90000 * 20;
    // For n = 1, 104729 % 4000 is 729 and the score 779; scores lie from 50 to 4049.
    computer.figures["score"] = 50 + (n * 104729) % 4000;
    computer.figures["game"] = 20 + n * 13 % 300;
    accounts.save(computer);
    ids.push_back(computer.id);
    list.push_back(computer.id);
    ++n;
  }
  // Comes after every account is saved, since a kept list ends the making for good.
  accounts.setShared(Kept, list);
  accounts.flush();
  return ids;
}

}  // namespace server
