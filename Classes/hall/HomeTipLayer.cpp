#include "hall/HomeTipLayer.h"

#include <algorithm>
#include <map>

#include "hall/HallKit.h"
#include "ui/widgets/TipSprite.h"

namespace {

// The kinds of private-table error whose own text is shown.
constexpr int ToldKinds[] = {3, 4, 5, 7, 8, 13, 14};

constexpr int JoinNeedsConfirming = 12;
constexpr int LastJoinCode = 17;

const std::map<int, std::string> JoinErrors = {
    {2, "当前版本过低无法进入房间，请更新版本后重试！"}, {4, "进入房间失败，请重新登录后再试！"},
    {10, "要等刚逃跑的牌局打完才能开始新的游戏。"},      {13, "您的游戏豆不足请充值！"},
    {14, "您的游戏豆过多请进入更高一级的房间！"},
};

const std::map<int, std::string> WatchErrors = {
    {-5, "亲，游戏还没有开始呢！"}, {-4, "亲，该房间不允许观战！"},   {-3, "亲，观战人数已经满了！"},
    {-2, "登录失败，请稍候再试！"}, {-1, "发生未知错误，观战失败！"},
};

}  // namespace

void HomeTipLayer::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_PRIVY_ERROR", &HomeTipLayer::onShowPrivyError);
  addEventListener("SHOW_PRIVY_WATCH_ERROR", &HomeTipLayer::onShowPrivyWatchError);
  addEventListener("NTF_SHOW_WATCH_ERROR", &HomeTipLayer::onShowWatchError);
}

void HomeTipLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void HomeTipLayer::onShowPrivyError(const QVPRIVYERROR& error) {
  if (error.kind == QVPRIVYERROR::kEnter) return showJoinError(error.code);
  if (std::ranges::count(ToldKinds, error.kind) > 0) showErrorTip(error.message);
}

void HomeTipLayer::onShowWatchError(Event* event) {
  if (!event->hasPayload()) return showErrorTip("");
  const auto known = WatchErrors.find(event->asInt());
  showErrorTip(known != WatchErrors.end() ? known->second : "发生未知错误，请稍候再试!");
}

void HomeTipLayer::showJoinError(int code) {
  if (code == JoinNeedsConfirming) return dispatchEvent("EVT_SHOW_PRIVY_ROOMINFO");
  if (JoinErrors.contains(code)) return showErrorTip(JoinErrors.at(code));
  showErrorTip(code >= 1 && code <= LastJoinCode ? "进入房间失败请重试！" : "进入房间失败请稍后再试！");
}

void HomeTipLayer::showErrorTip(const std::string& text) { showTipBadge(this, TipSprite::Black, text); }
