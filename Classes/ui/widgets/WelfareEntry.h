#pragma once

#include <string>

namespace engine {
class Node;
}  // namespace engine

// What a table's menu asks of the welfare buttons that stand beside it; the hall makes them.
class WelfareEntry {
 public:
  virtual ~WelfareEntry() = default;

  virtual engine::Node* entryNode() = 0;
  // Whether it holds any button.
  virtual bool isShowWelfare() const = 0;
  virtual void magnifyPanel() = 0;
  virtual void shrinkPanel() = 0;
  // A bubble over it.
  virtual void showPopText(const std::string& text) = 0;
};
