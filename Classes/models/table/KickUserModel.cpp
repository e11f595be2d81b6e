/*
 * Turns the server's code for a refused kick into the text to show and the dialog to follow it.
 */
#include "models/table/KickUserModel.h"

#include <map>

#include "models/Lookup.h"

namespace {

struct Refusal {
  const char* text;
  int dialogId = 0;
};

const std::map<int, Refusal> Refusals = {
    {1, {"你的踢人卡不足了，不能踢走哦。", 6}},
    {2, {"踢人失败，请稍后重试！"}},
    {3, {"游戏已经开始，不能使用踢人卡。"}},
    {4, {"你踢错人了，人家可是管理大大哦。"}},
    {5, {"只有会员才能踢人，要先成为会员哦。", 2}},
    {6, {"踢失败啦，你的会员等级没有高过对方！", 1}},
    {7, {"房主不能被踢走哦！"}},
    {8, {"入座后才能踢人，请先坐下"}},
    {9, {"你们不是联邦，不能踢人离开"}},
    {10, {"您不是房主，不能使用房主特权"}},
    {11, {"不能踢站起的人哦！"}},
    {12, {"观战时无法踢人哦！"}},
};

}  // namespace

engine::ValueMap KickUserModel::getKickCodeReason(int code) {
  // A code missing from the table, such as 13, gets the general text with dialog id 0.
  const Refusal refusal = valueOr(Refusals, code, {"踢人失败！"});
  return {{"desc", refusal.text}, {"dialogid", refusal.dialogId}};
}
