#pragma once

#include <algorithm>
#include <array>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ui/View.h"

// A hand holds one or two classes of card, so whether a node's class is the one wanted is asked once a class rather
// than once a card: a six-deck hand is looked through several times in a frame.
template <class Wanted>
class CastOnceAClass {
 public:
  Wanted* operator()(Node* node) {
    if (!node) return nullptr;
    const std::type_info& type = typeid(*node);
    auto entry = std::ranges::find(known_, &type, &Known::first);
    if (entry == known_.end()) {
      entry = known_[0].first ? known_.begin() + 1 : known_.begin();
      *entry = {&type, dynamic_cast<Wanted*>(node) != nullptr};
    }
    return entry->second ? static_cast<Wanted*>(node) : nullptr;
  }

 private:
  using Known = std::pair<const std::type_info*, bool>;
  std::array<Known, 2> known_{};
};

// Things to be taken by id, each once; of equal ids, the first given goes first. Taken in the order in which they were
// given, as the cards of a sorted hand are, they are found without a search.
template <class Thing>
class ById {
 public:
  explicit ById(size_t room = 0) { things_.reserve(room); }

  void add(int id, Thing thing) { things_.push_back({id, std::move(thing)}); }
  // Null when there is none left.
  Thing* take(int id) {
    if (!sorted_ && next_ < things_.size() && things_[next_].id == id) return &take(things_[next_++]);
    if (!std::exchange(sorted_, true)) std::ranges::stable_sort(things_, {}, &Entry::id);
    for (auto entry = std::ranges::lower_bound(things_, id, {}, &Entry::id); entry != things_.end() && entry->id == id;
         ++entry) {
      if (!entry->taken) return &take(*entry);
    }
    return nullptr;
  }
  // Those not taken, in the order in which they were given unless a search came first.
  std::vector<Thing> left() const {
    std::vector<Thing> left;
    for (const Entry& entry : things_) {
      if (!entry.taken) left.push_back(entry.thing);
    }
    return left;
  }

 private:
  struct Entry {
    int id;
    Thing thing;
    bool taken = false;
  };

  static Thing& take(Entry& entry) {
    entry.taken = true;
    return entry.thing;
  }

  std::vector<Entry> things_;
  size_t next_ = 0;  // Until the first search, all before it are taken, and none after it.
  bool sorted_ = false;
};
