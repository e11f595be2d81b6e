#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/Shop.h"
#include "ui/View.h"

// The rows of the shop's lists, and the lists that hold them. Positions are window pixels.
namespace shoprows {

// The visible height of a tab: the window under the banner.
float visibleHeight();

// One row: its frame, the item's picture, name and description, and a price button that calls `buy`. `frameHeight`
// and `iconScale` differ on the bean tab.
struct Row {
  Node* node = nullptr;
  MenuItem* button = nullptr;
  Label* description = nullptr;
};
Row row(const QVSHOPITEMINFO& item, float height, float iconScale, const std::string& price, MenuCallback buy);

// The rows from the top down in a plain layer pinned to the top of `visible`, or in a vertical scroll view of that
// height when they do not fit.
Node* list(const std::vector<Node*>& rows, float rowHeight, float visible);

// The mark beside the price button of a row on sale or in favour.
void markInFavour(const Row& row);

}  // namespace shoprows
