/*
 * Keeps the player's props and the cost of using them, and tells listeners when the stock changes.
 * Updates with absolute amounts pass a stamp check, while increases and decreases adjust the held
 * number directly. Membership ids are not stored as props here but turned into events that concern
 * the member data. Timed props store the seconds left together with a stamp of when that was true,
 * so a reading must subtract the time gone by since.
 */
#include "models/user/PropsDataModel.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "config/Props.h"
#include "models/Lookup.h"
#include "util/EventWrapper.h"
#include "util/Sums.h"

namespace {

// For these ids the amount is in time_left; for other stored props it is in num.
bool isTimed(int id) { return id == prop::DoubleScoreCard || id == prop::Amulet; }

bool isMembership(int id) {
  return id == prop::MonthMembership || id == prop::YearMembership || id == prop::TrialMembership ||
         id == prop::MemberGrowth;
}

void priceNextUse(QVPROPCOSTCONFIG& config) {
  config.cost = PropsDataModel::getPropCost(config.costs, config.usednum);
  if (config.usednum == std::numeric_limits<int>::max()) return;  // No use comes after the last.
  // This only ever raises the flag; updatePropCostTip can lower it. If uses up to 3 cost 10 and
  // later ones 20, a usednum of 3 gives cost 10 and raises it.
  if (PropsDataModel::getPropCost(config.costs, config.usednum + 1) != config.cost) config.costchanges = true;
}

void askForTryOutOffer(int receivedId) {
  if (receivedId == prop::TrialMembership) EventWrapper::dispatchEvent("EVT_GET_MEMBER_TRYOUT", 0);
}

}  // namespace

tagQVPROPINFO* PropsDataModel::find(int id) {
  return findBy(state_.props, &tagQVPROPINFO::id, static_cast<uint32_t>(id));
}

tagQVPROPINFO PropsDataModel::listed(int id) const {
  return copyOf(findBy(state_.props, &tagQVPROPINFO::id, static_cast<uint32_t>(id)));
}

int PropsDataModel::getPropItemTimeByPropId(int id) const {
  const tagQVPROPINFO prop = listed(id);
  // A paused prop does not age, so its stored time is returned as it is.
  if (prop.status || prop.time_left == 0) return prop.time_left;
  // Works out the remainder without storing it: 600 seconds stamped 45 seconds ago read as 555,
  // and after 700 seconds as 0.
  return static_cast<int>(std::max<int64_t>(prop.time_left - state_.stamps.secondsSince(id), 0));
}

tagQVPROPINFO PropsDataModel::getPropDataFromPropId(int id) const {
  const tagQVPROPINFO prop = listed(id);
  // A listed prop has a nonzero id, so id 0 means that nothing was found and the configured
  // default is used.
  return prop.id != 0 ? prop : config::getPropDefault(id);
}

// Unlike getPropItemTimeByPropId, this writes the aged times back into the stored list before
// returning a copy.
std::vector<tagQVPROPINFO> PropsDataModel::getValidPropsData() {
  for (tagQVPROPINFO& prop : state_.props) {
    if (prop.status) continue;
    const int64_t elapsed = state_.stamps.secondsSince(prop.id);
    // Restarting the stamp keeps the same seconds from being taken twice: 100 seconds read after
    // 30 become 70, and 20 seconds later 50. The elapsed time must be read first, because the
    // touch ends that span.
    state_.stamps.touch(prop.id);
    prop.time_left = elapsed >= 0 && elapsed < prop.time_left ? static_cast<uint32_t>(prop.time_left - elapsed) : 0;
  }
  return state_.props;
}

int PropsDataModel::getPropTimeLeft(int id) {
  // Called for its effect of ageing the stored times, which the next line then reads.
  getValidPropsData();
  return getPropDataFromPropId(id).time_left;
}

std::vector<QVCOPPERCONFIG> PropsDataModel::getFamilyPropInfo(const std::vector<QVFAMILYEXCHANGE>& exchanges) const {
  std::vector<QVCOPPERCONFIG> lines;
  for (const auto& [id, copper] : exchanges) {
    lines.push_back({id, isTimed(id) ? getPropItemTimeByPropId(id) : getPropItemNumByPropId(id), copper});
  }
  // Sorts by total worth, highest first: 3 props at 50 copper come before 1 at 100. Lines of equal
  // worth keep the order of the exchanges.
  std::ranges::stable_sort(lines, std::greater{},
                           [](const QVCOPPERCONFIG& line) { return line.num * line.familycopper; });
  return lines;
}

// The same list again is told to nobody, unless a timed prop in it starts its count anew.
void PropsDataModel::setIntExpInfo(const std::vector<tagQVPROPINFO>& props) {
  const bool changed =
      props != state_.props || std::ranges::any_of(props, [](const tagQVPROPINFO& prop) { return prop.time_left > 0; });
  // Replaced only after the comparison above, which needs the previous list.
  state_.props = props;
  // Stamped first: a listener that reads a timed prop must not see it aged by the previous stamp.
  for (const tagQVPROPINFO& prop : props) state_.stamps.touch(prop.id);
  if (changed) notifyChange();
}

// Sets absolute amounts, not differences. A membership id leaves before the stamp check, and an
// update whose stamp is not accepted changes nothing and sends no notice.
void PropsDataModel::updatePropInfo(int id, int64_t count, int seconds, uint64_t stamp) {
  if (isMembership(id)) return onMembershipReceived(id);
  if (!state_.stamps.accept(id, stamp)) return;

  const auto held = std::max<int64_t>(count, 0);
  const uint32_t timeLeft = std::max(seconds, 0);
  tagQVPROPINFO* prop = find(id);
  if (!prop) {
    state_.props.push_back({.id = static_cast<uint32_t>(id), .num = held, .time_left = timeLeft});
  } else if (isTimed(id)) {
    // For a prop already held, only the amount that matters for its kind is replaced; the other
    // field stays.
    prop->time_left = timeLeft;
  } else {
    prop->num = held;
  }
  notifyChange();
}

void PropsDataModel::updatePropInfo(const std::vector<QVPROPITEM>& items, uint64_t stamp) {
  // An empty batch carries no amounts, so it only sends the event with 1.
  if (items.empty()) return updatePropInfoActive();

  bool gotMembership = false;
  for (const QVPROPITEM& item : items) {
    if (isMembership(item.propid)) {
      // Membership items are handled here, not through the single update, so that a batch with
      // several of them asks for the member info once, after the loop.
      gotMembership = true;
      askForTryOutOffer(item.propid);
    } else {
      updatePropInfo(item.propid, item.num, item.lefttime, stamp);
    }
  }
  if (gotMembership) dispatchEvent("EVT_GET_MEMBER_INFO");
}

void PropsDataModel::updatePropNum(const std::vector<QVPROPNUM>& nums, uint64_t stamp) {
  std::vector<QVPROPITEM> items;
  // The number fills both fields because a held timed prop takes its update from lefttime and
  // another held prop from num.
  for (const auto& [id, num] : nums) items.push_back({.propid = id, .num = num, .lefttime = static_cast<int>(num)});
  updatePropInfo(items, stamp);
}

void PropsDataModel::increaseIntExpByItemID(int id, int64_t count) {
  // A count cannot be added to a remaining time, so the stored prop is left alone and only the
  // event goes out.
  if (isTimed(id)) return updatePropInfoActive();
  if (isMembership(id)) return onMembershipReceived(id);

  tagQVPROPINFO* prop = find(id);
  // Adding to the vector may move its elements, so the pointer is taken from the new element and
  // older ones must not be used afterwards.
  if (!prop) prop = &state_.props.emplace_back(tagQVPROPINFO{.id = static_cast<uint32_t>(id)});
  // The sum stops at the limits of its type, and a negative count cannot take the number below 0.
  prop->num = std::max<int64_t>(util::addSaturated(prop->num, count), 0);
  notifyChange();
}

void PropsDataModel::decreasePropsByItemID(int id, int64_t count) {
  tagQVPROPINFO* prop = find(id);
  if (!prop) return;
  // Taking 5 from 3 leaves 0, and the prop stays in the list with that number.
  prop->num = std::max<int64_t>(util::subtractSaturated(prop->num, count), 0);
  notifyChange();
}

void PropsDataModel::updatePropInfo(const std::vector<int>& pausedIds) {
  for (int id : pausedIds) {
    // Stops the countdown in both time readers; ids that are not held are skipped, and no change
    // notice is sent.
    if (tagQVPROPINFO* prop = find(id)) prop->status = true;
  }
}

void PropsDataModel::updatePropInfoSilent() const { dispatchEvent("NTF_GET_INT_EXP_INFO", 0); }

void PropsDataModel::updatePropInfoActive() const { dispatchEvent("NTF_GET_INT_EXP_INFO", 1); }

void PropsDataModel::onMembershipReceived(int id) const {
  dispatchEvent("EVT_GET_MEMBER_INFO");
  askForTryOutOffer(id);
}

void PropsDataModel::notifyChange() const { dispatchEvent("UPDATE_INT_EXP_PACKAGE"); }

int PropsDataModel::getPropCost(const std::vector<QVPROPCOST>& steps, int useCount) {
  for (const QVPROPCOST& step : steps) {
    // Both bounds are included, a negative max leaves the step open-ended, and the first match
    // wins. With steps 1 to 3 at 10 and 4 to -1 at 20, use 3 costs 10 and use 50 costs 20.
    if (useCount >= step.min && (step.max < 0 || useCount <= step.max)) return step.num;
  }
  return 0;
}

void PropsDataModel::setPropCostConfig(const std::vector<QVPROPCOSTCONFIG>& configs) {
  costs_.clear();
  // Taken by value because pricing writes into the entry; of two configs with the same id, the
  // first is kept.
  for (QVPROPCOSTCONFIG config : configs) {
    priceNextUse(config);
    costs_.emplace(config.propid, config);
  }
}

// A propid of -1 tells the caller that the prop has no cost config.
QVPROPCOSTCONFIG PropsDataModel::getPropCostConfig(int id) const { return valueOr(costs_, id, {.propid = -1}); }

void PropsDataModel::updatePropUsedNum(int id, int count, bool add) {
  // Checked first because indexing the map with an unknown id would create an entry.
  if (!costs_.contains(id)) return;
  QVPROPCOSTCONFIG& config = costs_[id];
  const int used = add ? config.usednum + count : count;
  // The exchange stores the new count and returns the old one, so an unchanged count does not
  // raise again a flag that was lowered.
  if (std::exchange(config.usednum, used) != used) priceNextUse(config);
}

void PropsDataModel::updatePropCostTip(int id, bool on) {
  if (costs_.contains(id)) costs_[id].costchanges = on;
}

int PropsDataModel::getRecCharmChangeNum(int id) const {
  return copyOf(findBy(state_.charmChanges, &charmChange::propid, id)).arrivecharm;
}
