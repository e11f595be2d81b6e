#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "Engine/render/BatchQueue.h"
#include "Engine/render/Frame.h"

// The hashes by which two frames' quads are compared: a quad's numbers and its look are mixed a word at a time, and
// a table finds where each of a frame's hashes first stands, so that a run of quads added or taken away is found.
namespace engine::drawing {

// Whether every byte of a value is part of what it holds: a quad's are its numbers.
template <class T>
inline constexpr bool hasNoPadding = std::has_unique_object_representations_v<T>;
template <>
inline constexpr bool hasNoPadding<BatchQueue::Quad> = sizeof(BatchQueue::Quad) ==
                                                       4 * (sizeof(Vec2) * 2 + sizeof(Color));

// Mixes the bytes of a value into a hash, eight at a time and then the four left over.
template <class T>
uint64_t mixed(uint64_t hash, const T& value) {
  static_assert(sizeof(T) % 4 == 0 && std::is_trivially_copyable_v<T> && hasNoPadding<T>);
  constexpr uint64_t Prime = 0x100000001b3;
  std::array<uint64_t, sizeof(T) / 8> words;
  std::memcpy(words.data(), &value, sizeof(words));
  for (const uint64_t word : words) hash = (hash ^ word) * Prime;
  if constexpr (sizeof(T) % 8 != 0) {
    uint32_t last = 0;
    std::memcpy(&last, reinterpret_cast<const char*>(&value) + sizeof(words), sizeof(last));
    hash = (hash ^ last) * Prime;
  }
  return hash;
}

// Where each of a frame's hashes first stands: an open table, rebuilt each frame without allocating or clearing it, as
// a slot is taken only by the filling that wrote it.
class HashPlaces {
 public:
  // From the last index to the first, so that the first of equal hashes wins.
  void fill(std::span<const uint64_t> hashes, size_t from, size_t to) {
    size_t size = 16;
    while (size < (to - from) * 2) size *= 2;
    if (slots_.size() < size) slots_.resize(size);
    if (++filling_ == 0) {
      std::ranges::fill(slots_, Slot{});
      filling_ = 1;
    }
    mask_ = size - 1;
    for (size_t k = to; k-- > from;) slots_[slotOf(hashes[k])] = {hashes[k], static_cast<uint32_t>(k), filling_};
  }
  // Writes the room for filling it with so many, once.
  void makeRoom(size_t count) {
    size_t size = 16;
    while (size < count * 2) size *= 2;
    if (slots_.size() < size) slots_.resize(size);
  }
  std::optional<size_t> at(uint64_t hash) const {
    const Slot& slot = slots_[slotOf(hash)];
    return slot.filling == filling_ ? std::optional<size_t>(slot.place) : std::nullopt;
  }

 private:
  struct Slot {
    uint64_t hash = 0;
    uint32_t place = 0;
    uint32_t filling = 0;  // Of the filling that took it; an earlier one's is empty.
  };
  // Where the hash stands, or the empty slot where it would.
  size_t slotOf(uint64_t hash) const {
    size_t i = (hash ^ (hash >> 29)) & mask_;
    while (slots_[i].filling == filling_ && slots_[i].hash != hash) i = (i + 1) & mask_;
    return i;
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  uint32_t filling_ = 0;
};

// The hash of an item, but for its way.
inline uint64_t hashOf(const Item& item) {
  const BatchQueue::Material& material = item.material;
  const std::array<uint32_t, 4> look{static_cast<uint32_t>(item.revision), static_cast<uint32_t>(material.blend),
                                     material.gray, material.shrunk};
  const uint64_t hash = mixed(mixed(mixed(0xcbf29ce484222325, item.serial), look), item.quad);
  // The high half, which words mixed in late reach most, reaches the low one too.
  return hash ^ (hash >> 32);
}

// The hash that the items drawn in a way take in.
inline uint64_t hashOf(const Way& way) {
  const std::array<float, 4> clip{way.clip.left(), way.clip.bottom(), way.clip.size.width, way.clip.size.height};
  const Stamp stamp = way.stamp.value_or(Stamp{});
  const std::array<uint32_t, 6> rest{way.masks.bitsInUse,   way.masks.bitsRequired,
                                     way.stamp.has_value(), stamp.bit,
                                     stamp.operation,       std::bit_cast<uint32_t>(stamp.threshold)};
  return mixed(mixed(0xcbf29ce484222325, std::bit_cast<std::array<uint32_t, 4>>(clip)), rest);
}

}  // namespace engine::drawing
