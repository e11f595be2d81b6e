#pragma once

#include <string>
#include <string_view>

#include "records/Shop.h"

// What a purchase dialog decides before anything is shown: which currency and price it asks, and whether a typed
// quantity may be bought. Pure functions of the item and the text.
namespace purchase {

// The ways to pay of a purchase, as the views and events pass them ("type" on the wire is one more).
enum CostType : int { InCoins = 0, InBeans = 1, InCash = 2 };

struct Price {
  int costType = InCoins;
  int unitPrice = 0;
};

// The price of one piece in the asked way to pay. When the item cannot be paid that way now (a bean price is dropped
// at a table), the first way that is open is taken with its currency.
Price choosePrice(const QVSHOPITEMINFO& item, int costType);
// The price in the other currency, or nothing when the item has none.
bool switchCurrency(const QVSHOPITEMINFO& item, Price& price);

// The text read as a signed decimal number: its leading digits, 0 when it does not start with one.
int leadingNumber(std::string_view text);

struct Quantity {
  int value = 1;
  std::string complaint;  // Shown when the text was corrected; empty otherwise.
};
// A typed quantity, brought into 1..batchnum. An empty text is 1 without a word.
Quantity checkQuantity(std::string_view text, int batchnum);

std::string tooManyText(int batchnum);

}  // namespace purchase
