#pragma once

// The button beside the nick, by what the server says of the next change: the seconds still to wait for a free one
// (negative: never) and its price in coins now (negative: the player is being punished).
enum class NickButton { Free, Paid, Unchangeable, Punished, WeChat };

constexpr NickButton nickButtonOf(int wait, int cost, bool wechat) {
  if (wechat) return NickButton::WeChat;
  if (wait < 0) return NickButton::Unchangeable;
  if (wait == 0) return NickButton::Free;
  if (cost > 0) return NickButton::Paid;
  return cost < 0 ? NickButton::Punished : NickButton::Unchangeable;
}
