#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace paint {

// A description on its way to a JSON file or an XML property list.
class Tree {
 public:
  using List = std::vector<Tree>;
  using Map = std::vector<std::pair<std::string, Tree>>;

  template <typename Content>
  Tree(Content content) : content_(std::move(content)) {}

  std::string json() const;
  std::string propertyList() const;

 private:
  std::string xml() const;

  std::variant<bool, int, double, std::string, List, Map> content_;
};

}  // namespace paint
