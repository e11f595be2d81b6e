#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/core/Value.h"

namespace server::shop {

// A way to pay for an item, in coins (900) or beans (800).
struct Price {
  int currency = 0;
  int64_t amount = 0;
};

struct Contained {
  int propId = 0;
  int64_t count = 0;
};

// One item of the catalogue that "/version/config" serves and the purchases charge by. Every price, limit and content
// of a purchase is taken from here, never from the request.
struct Item {
  int type = 0;  // 2 a prop, 3 a membership, 4 member growth.
  std::string id;
  std::string name;
  std::string desc;
  int icon = 0;  // The client's shop picture, numbered by the catalogue rather than by prop.
  int buyPropId = 0;
  int batchNum = 1;  // The most pieces that one purchase takes.
  std::vector<Price> prices;
  std::vector<Contained> contents;
  // Given besides the contents with the player's first purchase of the item.
  std::vector<Contained> firstReward = {};
};

inline constexpr int PropItem = 2;
inline constexpr int MemberItem = 3;
inline constexpr int MemberPointItem = 4;

// Raised whenever the items change, so that a client with an older one is told to reload.
inline constexpr int CatalogueVersion = 6;

std::span<const Item> catalogue();
// Null when there is no such item.
const Item* findItem(const std::string& id);
// Null when the item is not sold in that currency.
const Price* priceIn(const Item& item, int currency);

// The catalogue as the client reads it: the "content" of "/version/config" and the "cfg" of a refused purchase.
engine::ValueList catalogueValue();
engine::ValueMap catalogueReply();

}  // namespace server::shop
