// The props: their catalogue, the player's stock, purchases and the selection for a hand.

#include <ctime>
#include <sstream>
#include <tuple>

#include "Engine/core/Clock.h"
#include "Engine/core/Store.h"
#include "app/Application.h"
#include "config/Props.h"
#include "goujiOfflineProtocol.pb.h"
#include "models/Lookup.h"
#include "models/offline/OfflineModel.h"
#include "models/offline/SavedForm.h"
#include "models/user/UserModel.h"
#include "util/Format.h"

using namespace offlineprop;

namespace {

constexpr const char* PropKey = "KEY_OFFLINE_PROP";
constexpr const char* PendingBuyKey = "KEY_OFFLINE_PENDING_BUY";
constexpr int PackPrice = 200;
// The daily top-up in loadProp() raises a smaller stock to this number rather than adding to it: 2
// become 5, while 7 stay 7.
constexpr int FreeStock = 5;

// The fixed part of a prop. The stock and the time of the last top-up belong to QVOFFLINEPROP. One
// purchase under productId adds packSize pieces.
struct Article {
  int id;
  const char* name;
  const char* description;
  UseKind useKind;
  const char* productId;
  int packSize;
};

// clang-format off
constexpr std::array<Article, 6> Catalogue{{
    {DoubleExperience, "双倍经验卡", "游戏前选择使用，游戏胜利时经验翻倍。", ForTheWholeHand, "offline_expcard20", 20},
    {ExperienceGuard, "经验保护符", "游戏前选择使用，结算时输了不扣经验。", ForTheWholeHand, "offline_protectscore20", 20},
    {GoodCards, "好牌卡", "游戏前选择使用，本局游戏可以得到好牌。", ForTheDeal, "offline_goodluck10", 10},
    {DeckSwitch, "换好牌", "游戏中出牌前使用，本局游戏得到较好牌型提高胜率。", DuringHand, "offline_changecard10", 10},
    {ContinueTribute, "进贡卡", "游戏前使用，本局游戏连续进贡", ForTheDeal, "offline_continuejg20", 20},
    {CardCounter, "单机记牌器", "游戏中使用，记录剩余牌", ForTheWholeHand, "offline_memorycard20", 20},
}};
// clang-format on

const Article* findArticle(int id) { return findBy(Catalogue, &Article::id, id); }

QVOFFLINEPROP propOf(const Article& article) {
  return {.prop_id = article.id,
          .name = article.name,
          .description = article.description,
          .use_kind = article.useKind,
          .product_id = article.productId};
}

// Each pack costs PackPrice whatever its size, so a piece comes to 10 coins in a pack of 20 and to
// 20 coins in a pack of 10.
QVOFFLINEBUY packOf(const Article& article) {
  return {.product_name = util::str_format("%s×%d", article.name, article.packSize),
          .cost_id = prop::Coins,
          .cost_count = PackPrice,
          .buy_count = 1,
          .product_id = article.productId,
          .props = {{article.id, article.packSize}}};
}

// The pack's contents become two parallel lists: entry i of prop_count belongs to entry i of
// prop_id, so both have to be added in the same turn of the loop.
void writePack(const QVOFFLINEBUY& pack, OfflineBuy* stored) {
  stored->set_product_name(pack.product_name);
  stored->set_cost_id(pack.cost_id);
  stored->set_cost_count(pack.cost_count);
  stored->set_buy_count(pack.buy_count);
  stored->set_product_id(pack.product_id);
  for (const auto& [id, count] : pack.props) {
    stored->add_prop_id(id);
    stored->add_prop_count(count);
  }
}

// The tuple compares by year, then month, then day, so a plain < tells whether one date lies
// before another. The date is that of the device's time zone: a new day starts at local midnight.
auto localDate(std::time_t seconds) {
  std::tm date{};
  localtime_r(&seconds, &date);
  return std::tuple(date.tm_year, date.tm_mon, date.tm_mday);
}

}  // namespace

// This also drops the selection, so a saved selection has to be restored after the props are
// loaded, as loadData() does.
void OfflineModel::initProps() {
  props_.clear();
  for (const Article& article : Catalogue) props_.push_back(propOf(article));
  resetSelectedProps();
}

void OfflineModel::loadProp() {
  initProps();
  OfflinePropData stored;
  // The result is not needed: when nothing is stored the message stays empty, and each prop keeps
  // its catalogue entry.
  saved::load(PropKey, stored);

  int64_t now = engine::clock::nowSeconds();
  for (QVOFFLINEPROP& prop : props_) {
    // The loop runs over the catalogue, so a stored prop whose id is no longer in it is dropped at
    // the next save. Name and description come from the catalogue too, never from the store.
    if (const OfflineProp* kept = findBy(stored.prop(), &OfflineProp::prop_id, prop.prop_id)) prop = parseProp(*kept);
    if (prop.count < FreeStock) {
      // A time in the future is kept, so that turning the clock back and forth earns nothing.
      now = std::max(now, prop.last_free_time);
      // Dates are compared, not hours: a last time of 23:59 yesterday earns the top-up at 00:01
      // today, and a second load today earns nothing. A stored entry without a time reads as 0, a
      // date around the start of 1970, and is topped up.
      if (localDate(prop.last_free_time) < localDate(now)) prop.count = FreeStock;
    }
    // The time moves on even when nothing was given. A player who loads with 7 pieces and spends 4
    // of them gets no top-up from another load on the same day.
    prop.last_free_time = now;
  }
  // Stored at once, because a top-up whose time was not kept would be given again at the next
  // load.
  saveProp();
}

void OfflineModel::saveProp() const {
  OfflinePropData stored;
  for (const QVOFFLINEPROP& prop : props_) {
    OfflineProp* entry = stored.add_prop();
    entry->set_prop_id(prop.prop_id);
    entry->set_count(prop.count);
    entry->set_last_free_time(prop.last_free_time);
    entry->set_product_id(prop.product_id);
  }
  // The packs are written from the catalogue, and getBuy() takes them from there as well, so the
  // stored copy has no say in a price.
  for (const Article& article : Catalogue) writePack(packOf(article), stored.add_buy());
  util::ReaderWriter::SaveStringToXML(PropKey, stored.SerializeAsString());
}

// An id outside the catalogue still gives a prop, with only its id, count and time filled in. A
// negative stored count is read as 0.
QVOFFLINEPROP OfflineModel::parseProp(const OfflineProp& stored) {
  const Article* article = findArticle(stored.prop_id());
  QVOFFLINEPROP prop = article ? propOf(*article) : QVOFFLINEPROP{.prop_id = stored.prop_id()};
  prop.count = std::max(stored.count(), 0);
  prop.last_free_time = stored.last_free_time();
  return prop;
}

QVOFFLINEPROP OfflineModel::getProp(int id) const { return copyOf(findBy(props_, &QVOFFLINEPROP::prop_id, id)); }

void OfflineModel::addProp(int id, int count) {
  QVOFFLINEPROP* prop = findBy(props_, &QVOFFLINEPROP::prop_id, id);
  if (!prop) return;
  // The stock stops at 0: taking 3 from a stock of 1 leaves 0, and the caller is not told of the
  // shortfall.
  prop->count = std::max(prop->count + count, 0);
  saveProp();
}

void OfflineModel::delProp(int id, int count) {
  // Without the check a negative count would turn into a gift, since addProp() would receive it
  // with its sign reversed.
  if (count > 0) addProp(id, -count);
}

QVOFFLINEBUY OfflineModel::getBuy(std::string_view productId) {
  const Article* article = findBy(Catalogue, &Article::productId, productId);
  return article ? packOf(*article) : QVOFFLINEBUY();
}

void OfflineModel::buySuccess(bool ok) {
  // The product id is taken out before the outcome is looked at, so a failed purchase is ended too
  // and a later answer does not find its product again.
  const QVOFFLINEBUY pack = getBuy(std::exchange(currentBuyProductId_, ""));
  if (!ok) return;
  UserModel* user = app->userModel;
  if (pack.cost_id == prop::Beans) user->updateMyQdouByDelete(user->getMyGameInfo().money, pack.cost_count);
  if (pack.cost_id == prop::Coins) user->updateMyCoinByDelete(user->getMyUserInfo().coin, pack.cost_count);
  for (const auto& [id, count] : pack.props) addProp(id, count);
}

// Kept as "user product order", none of which holds a space. It is in the file before the purchase goes: a game killed
// while the answer comes knows of the order at its next start.
void OfflineModel::rememberPendingBuy(const PendingBuy& pending) {
  // The cast matches %llu, because uint64_t is a different type from unsigned long long on some
  // platforms.
  util::ReaderWriter::SaveStringToXML(
      PendingBuyKey, util::str_format("%llu %s %s", static_cast<unsigned long long>(pending.userId),
                                      pending.productId.c_str(), pending.orderId.c_str()));
  engine::store().waitForWrites();
}

std::optional<OfflineModel::PendingBuy> OfflineModel::getPendingBuy() {
  std::istringstream stored(util::ReaderWriter::LoadStringFromXML(PendingBuyKey));
  PendingBuy pending;
  // All three parts must be there. A missing part, or a user id that is not a number, makes the
  // whole chain fail and counts as no purchase.
  if (!(stored >> pending.userId >> pending.productId >> pending.orderId)) return std::nullopt;
  return pending;
}

void OfflineModel::forgetPendingBuy() { util::ReaderWriter::SaveStringToXML(PendingBuyKey, ""); }

void OfflineModel::setPropSelected(int id, bool selected) {
  // Only ids from the catalogue can be selected, which also filters the ids that restore() reads
  // from a saved game. Nothing is spent here.
  if (selected && findArticle(id)) {
    propUsed_.insert(id);
  } else {
    propUsed_.erase(id);
  }
}

void OfflineModel::verifyPropSelected() {
  for (int id : propUsed_) {
    // With memoryCard_ set the counter has already been paid for, for instance in a hand that was
    // restored, and a second piece must not be taken.
    if (id != CardCounter || !memoryCard_) delProp(id, 1);
  }
}

void OfflineModel::restoreSelectedProps() {
  for (int id : propUsed_) addProp(id, 1);
}

void OfflineModel::updateMemoryCard() const {
  EventWrapper::dispatchEvent("NTF_UPDATE_MEMORY_CARD", isPropSelected(CardCounter));
}
