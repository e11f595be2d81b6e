#pragma once

// The two teams: even seats and odd seats.
class RuleAlly {
 public:
  static constexpr bool isAlly(int a, int b) { return a % 2 == b % 2; }
};
