#pragma once

#include <cstdint>
#include <vector>

#include "records/Card.h"

// The payloads of the Dou Di Zhu events. Screen seats: 0 the local player, 1 the next, 2 the previous; -1 unknown.

// A user at a real seat (0-2 as the server numbers them), and where the screen shows him.
struct DDZSEAT {
  uint64_t userid = 0;
  int realSeat = -1;
  int topoSeat = -1;
};

// Whose turn it is, and to do what.
struct DDZTOKEN {
  enum Type { Unknown = 0, CallLord = 1, Lead = 2, Follow = 3, FirstLead = 4 };
  int type = Unknown;
  int time = 0;  // Seconds.
  uint64_t userid = 0;
};

struct DDZCARDS {
  uint64_t userid = 0;
  Cards cards;
};

// One line of a hand's result.
struct DDZSCORE {
  uint64_t userid = 0;
  int score = 0;
};

// What the clock of a turn offers.
struct DDZTOKENPLAY {
  enum Kind {
    CallLord = 1,
    Lead = 2,
    Follow = 3,
    PassOnly = 4,        // Cannot beat, with more than one card left.
    LeadLastCard = 5,    // A lead with one card left.
    FollowLastCard = 6,  // Can beat, with one card left.
    LastCardPasses = 7,  // Cannot beat, with one card left.
  };
  int topoSeat = -1;
  int time = 0;
  int kind = 0;
};

// The animation of a play.
struct DDZPLAYANIM {
  enum Anim {
    None = -1,
    PairStraight = 0,
    SingleStraight = 1,
    Plane = 2,
    Bomb = 3,
    Rocket = 4,
    Spring = 5,
    AntiSpring = 6
  };
  int topoSeat = -1;
  int anim = None;
};

// A player's bid for the landlord, as the proxy hears it.
struct DDZBID {
  uint64_t userid = 0;
  int bid = 0;
};

// A bid as the views show it.
struct DDZJDZMULTIPLE {
  DDZSEAT seat;
  int bid = 0;
};

// The outcome of a hand.
struct DDZRESULT {
  std::vector<DDZSCORE> scores;
  int type = 0;
};

// An expression to throw at a player.
struct DDZPROPUSE {
  uint64_t toUserId = 0;
  int propId = 0;
  int propNum = 0;
};
