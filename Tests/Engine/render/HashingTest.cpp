#include <gmock/gmock.h>

#include "Engine/render/Hashing.h"

using namespace engine;
using namespace engine::drawing;

namespace {

Item itemOver(const Extent& extent, uint64_t serial) {
  Item item;
  item.serial = serial;
  item.extent = item.reach = extent;
  const Color tint = colors::White;
  item.quad = {{{{extent.left, extent.bottom}, {0, 0}, tint},
                {{extent.right, extent.bottom}, {1, 0}, tint},
                {{extent.right, extent.top}, {1, 1}, tint},
                {{extent.left, extent.top}, {0, 1}, tint}}};
  return item;
}

}  // namespace

// Every word of a value reaches its hash, the four bytes left over after the last eight too.
TEST(HashingTest, EveryWordOfAValueChangesItsHash) {
  const std::array<uint32_t, 3> three{1, 2, 3};
  const uint64_t hash = mixed(7, three);
  for (size_t word = 0; word < three.size(); ++word) {
    std::array<uint32_t, 3> other = three;
    other[word] ^= 1;
    EXPECT_NE(mixed(7, other), hash) << word;
  }
  EXPECT_NE(mixed(8, three), hash);
  EXPECT_EQ(mixed(7, three), hash);
}

// An item's hash takes in its picture, the picture's revision, its look and each corner of its quad; a way's takes in
// its clip, its masks and whether it stamps, also a stamp that is all zeros.
TEST(HashingTest, WhatDrawsOtherwiseHashesOtherwise) {
  const Item item = itemOver({0, 0, 10, 10}, 5);
  std::vector<Item> others(7, item);
  others[0].serial = 6;
  others[1].revision = 1;
  others[2].material.blend = Blend::Additive;
  others[3].material.gray = true;
  others[4].material.shrunk = true;
  others[5].quad[2].source.x = 0.5f;
  others[6].quad[3].tint = colors::Black;
  for (size_t k = 0; k < others.size(); ++k) EXPECT_NE(hashOf(others[k]), hashOf(item)) << k;
  EXPECT_EQ(hashOf(itemOver({0, 0, 10, 10}, 5)), hashOf(item));
  // The place of its picture's pixels in memory is none of it.
  Item elsewhere = item;
  elsewhere.material.texture = reinterpret_cast<Texture*>(&elsewhere);
  EXPECT_EQ(hashOf(elsewhere), hashOf(item));

  const Way way{.clip = {0, 0, 100, 100}};
  std::vector<Way> ways(4, way);
  ways[0].clip.size.width = 99;
  ways[1].masks = {.bitsInUse = 1, .bitsRequired = 1};
  ways[2].masks = {.bitsInUse = 1};
  ways[3].stamp = Stamp{};
  for (size_t k = 0; k < ways.size(); ++k) EXPECT_NE(hashOf(ways[k]), hashOf(way)) << k;
}

// The table finds the first place of each hash among those filled, and nothing of an earlier filling, however its
// hashes fall into the same slots.
TEST(HashingTest, HashPlacesFindTheFirstOfEqualHashesAndForgetEarlierFillings) {
  HashPlaces places;
  // Hashes alike in their low bits, which pick the slot.
  const std::vector<uint64_t> hashes{1 << 20, 2 << 20, 1 << 20, 3 << 20, 42};
  places.fill(hashes, 0, hashes.size());
  EXPECT_EQ(places.at(1 << 20), 0u);
  EXPECT_EQ(places.at(2 << 20), 1u);
  EXPECT_EQ(places.at(3 << 20), 3u);
  EXPECT_EQ(places.at(42), 4u);
  EXPECT_EQ(places.at(4 << 20), std::nullopt);
  // A stretch of them alone.
  places.fill(hashes, 2, 4);
  EXPECT_EQ(places.at(1 << 20), 2u);
  EXPECT_EQ(places.at(2 << 20), std::nullopt);
  EXPECT_EQ(places.at(42), std::nullopt);
}
