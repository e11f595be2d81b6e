#pragma once

#include <cstdint>
#include <string>
#include <vector>

// So many of a prop or a currency.
struct QVPROPNUM {
  int propid = 0;
  int64_t num = 0;
};

// A change of a prop, and the count after it.
struct QVPROPITEMNUM {
  int propid = 0;
  int propchg = 0;
  int64_t propnum = 0;
};

// The same for changes that may not fit 32 bits.
struct QVPROPCOSTINFO {
  int64_t propid = 0;
  int64_t changenum = 0;
  int64_t propnum = 0;
};

// A change of a prop that the game server pushes.
struct QVPROPITEM {
  int propid = 0;
  int64_t num = 0;  // The count after it.
  int type = 0;
  int lefttime = 0;  // Seconds left of a timed prop.
  int64_t change = 0;
};

// A prop in the player's package.
struct tagQVPROPINFO {
  uint32_t id = 0;
  int64_t num = 0;
  int type = 0;
  uint32_t time_left = 0;  // Seconds left of a timed prop.
  bool status = false;     // Its time is paused.
  std::string title;
  std::string displaydesc;

  bool operator==(const tagQVPROPINFO&) const = default;
};

struct QVPROPCONFIG {
  int propid = 0;
  int proptype = 0;
  std::string propdesc;
  std::string usepropdesc;
};

// A prop costs `num` while its use count lies between `min` and `max`. A negative `max` is no bound.
struct QVPROPCOST {
  int min = 0;
  int max = 0;
  int num = 0;
};

struct QVPROPCOSTCONFIG {
  int propid = 0;
  int cost = 0;  // The current price; the props model computes it.
  std::vector<QVPROPCOST> costs;
  int usednum = 0;
  bool isvalid = false;
  bool costchanges = false;  // The next use costs differently; the props model computes it.
};

// The charm of throwing a prop, and of being hit by it.
struct charmChange {
  int propid = 0;
  int usecharm = 0;
  int arrivecharm = 0;
};
