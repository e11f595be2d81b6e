#pragma once

namespace engine {
class Node;
}  // namespace engine

// What a result screen asks of the button that deposits the hand's win into Mammon; the feature makes it.
class MammonResultEntry {
 public:
  virtual ~MammonResultEntry() = default;

  virtual engine::Node* entryNode() = 0;
  // The deposit's progress towards the first grade's cost.
  virtual void updateView(int deposit, int cost) = 0;
  // A disabled button has deposited, and opens the draw instead.
  virtual void setEnable(bool enabled) = 0;
};
