#pragma once

#include <map>
#include <vector>

#include "records/Card.h"
#include "table/hand/CardTypeButton.h"

// Offers the four suits of one value during the deal, for claiming the first play.
class FirstPlayBar : public Node {
 public:
  static FirstPlayBar* create(int value) { return make<FirstPlayBar>(value); }
  explicit FirstPlayBar(int value);

  // Enables the buttons of these claims and no others.
  void update(const std::vector<QVCARDFSTPLAY>& claims);
  void clearAll();

 private:
  std::map<int, RefPtr<CardTypeButton>> buttons_;  // By card id.
};
