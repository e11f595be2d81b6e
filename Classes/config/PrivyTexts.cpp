/*
 * Translates result codes into messages, with a general text for codes that have no entry.
 */
#include "config/PrivyTexts.h"

#include <map>

namespace config {

namespace {

constexpr int LastJoinCode = 17;

const std::map<int, std::string> JoinErrors = {
    {2, "当前版本过低无法进入房间，请更新版本后重试！"},
    {4, "进入房间失败，请重新登录后再试！"},
    {10, "要等刚逃跑的牌局打完才能开始新的游戏。"},
    {12, "来晚了，该房已爆满！"},
    {13, "您的游戏豆不足请充值！"},
    {14, "您的游戏豆过多请进入更高一级的房间！"},
};

const std::map<int, std::string> WatchErrors = {
    {-5, "亲，游戏还没有开始呢！"}, {-4, "亲，该房间不允许观战！"},   {-3, "亲，观战人数已经满了！"},
    {-2, "登录失败，请稍候再试！"}, {-1, "发生未知错误，观战失败！"},
};

}  // namespace

std::string getPrivyJoinError(int code) {
  if (const auto known = JoinErrors.find(code); known != JoinErrors.end()) return known->second;
  // Code 1 has no entry but lies in the known range, so it asks the player to retry; 0 or 18 asks
  // to try again later.
  return code >= 1 && code <= LastJoinCode ? "进入房间失败请重试！" : "进入房间失败请稍后再试！";
}

std::string getWatchError(int code) {
  const auto known = WatchErrors.find(code);
  return known != WatchErrors.end() ? known->second : "发生未知错误，请稍候再试!";
}

}  // namespace config
