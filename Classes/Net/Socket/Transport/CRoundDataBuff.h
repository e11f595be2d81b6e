#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>

// Received bytes that wait to be taken, first in, first out.
class CRoundDataBuff {
 public:
  void AddData(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  // Both give the oldest `count` bytes, or all if there are fewer. GetData also removes them.
  std::string PeekData(size_t count) const { return {bytes_.begin(), bytes_.begin() + std::min(count, GetCount())}; }
  std::string GetData(size_t count) {
    std::string taken = PeekData(count);
    bytes_.erase(bytes_.begin(), bytes_.begin() + taken.size());
    return taken;
  }

  // Drops everything.
  void Empty() { bytes_.clear(); }
  size_t GetCount() const { return bytes_.size(); }

 private:
  std::deque<char> bytes_;
};
