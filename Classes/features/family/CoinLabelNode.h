#pragma once

#include <string>

#include "ui/View.h"

// A price for a button: the coin, the amount and the word of the action ("创建", "扩容"). Its size is its content's.
class CoinLabelNode : public Node {
 public:
  static CoinLabelNode* create(int amount, const std::string& text);

 private:
  void init(int amount, const std::string& text);
};
