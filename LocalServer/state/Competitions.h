#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/core/Value.h"
#include "LocalServer/state/Account.h"

namespace server {

// The Dou Di Zhu competitions that this server runs, as the hall lists them and as the game side plays them.
namespace compete {

enum ApplyType { Paid = 1, Free = 2 };

struct Stage {
  const char* name;
  int entering;  // Players who start the stage.
  int rising;    // Those who go on, or win a place in the last stage.
  int games;     // Hands that each table plays.
  int base;      // The stage's base score.
};

struct Prize {
  int place;
  int64_t beans;
};

struct Competition {
  int id;
  const char* title;
  int players;     // Needed to start.
  int applyType;   // Paid or Free.
  int64_t fee;     // Beans, for a paid one.
  int freePerDay;  // Entries a day, for a free one.
  std::vector<Stage> stages;
  std::vector<Prize> prizes;
  const char* icon;                                             // Its picture, as the web side serves it.
  std::vector<std::pair<const char*, const char*>> paragraphs;  // Its details: headline, text.
};

const std::vector<Competition>& all();
const Competition* find(int id);

// What "/compete/cfg" lists of one, with the free entries that the player has left today.
engine::ValueMap describe(const Competition& competition, const std::string& webAddress, int freeLeft);

// The player's free entries left today, and taking one.
int freeEntriesLeft(const Account& player, const Competition& competition);
void takeFreeEntry(Account& player);

// A finished competition in the player's records: the place and what it won, newest first.
void addRecord(Account& player, const Competition& competition, int place, int64_t beans);
engine::ValueList recordsOf(const Account& player);

}  // namespace compete

}  // namespace server
