#pragma once

#include <string>
#include <vector>

#include "records/Prop.h"

struct QVQUESTIONCHOICE {
  int id = 0;
  std::string title;
};

// The question of the week.
struct QVQUESTIONINFO {
  int rightid = 0;
  std::string title;
  std::vector<QVQUESTIONCHOICE> choices;
  std::vector<QVPROPNUM> right;    // The reward for the right answer.
  std::vector<QVPROPNUM> wrong;    // The reward for any other.
  std::vector<int> choicedidlist;  // The answers already given.
};

// The payload of "NTF_QUESTION_AWARD_FINISH", and what the reward pop-up shows.
struct QVQUESTIONREWARDINFO {
  int result = 0;  // 0 right, 1 wrong; anything else gives the plain reward look.
  std::string tipText;
  std::string buttonText;   // Empty for no button.
  std::string buttonEvent;  // Empty to close instead.
  std::vector<QVPROPNUM> rewards;
};
