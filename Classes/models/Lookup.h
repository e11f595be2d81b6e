#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// The searches that models make in their lists and maps. A `field` is a pointer to a member of the items.

template <class Items, class Value>
bool contains(const Items& items, const Value& value) {
  return std::ranges::find(items, value) != items.end();
}

// The first item whose field has the value, or null.
template <class Items, class Field, class Value>
auto* findBy(Items& items, Field field, const Value& value) {
  const auto found = std::ranges::find(items, value, field);
  return found == items.end() ? nullptr : &*found;
}

// A copy of what was found, or the fallback.
template <class Item>
Item copyOf(const Item* found, const Item& fallback = {}) {
  return found ? *found : fallback;
}

template <class Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key,
                                  const typename Map::mapped_type& fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

template <class Item, class Predicate>
std::vector<Item> filtered(const std::vector<Item>& items, Predicate keep) {
  std::vector<Item> kept;
  std::ranges::copy_if(items, std::back_inserter(kept), keep);
  return kept;
}

// Each removes one occurrence, and tells whether there was one.
template <class Item>
bool eraseFirst(std::vector<Item>& items, const Item& value) {
  const auto found = std::ranges::find(items, value);
  if (found == items.end()) return false;
  items.erase(found);
  return true;
}

template <class Item>
bool eraseLast(std::vector<Item>& items, const Item& value) {
  const auto found = std::find(items.rbegin(), items.rend(), value);
  if (found == items.rend()) return false;
  items.erase(std::next(found).base());
  return true;
}
