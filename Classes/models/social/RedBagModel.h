#pragma once

#include <map>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Horn.h"
#include "records/RichText.h"
#include "records/User.h"

// The red bags that have been announced, by id.
class RedBagModel : public Model {
 public:
  RedBagModel() : Model("RedBagModel") {}

  void reset() override { bags_.clear(); }

  // An id that is known keeps its first record.
  void addNew(const QVREDBAGINFO& bag) { bags_.try_emplace(bag.id, bag); }
  void delOld(const std::string& id) { bags_.erase(id); }
  QVREDBAGINFO getRedBagInfo(const std::string& id) const;
  // The sender's nick and member badge.
  static std::vector<QVRICHTEXT> getRichText(const QVCOMMONVIPINFO& sender);

 private:
  std::map<std::string, QVREDBAGINFO> bags_;
};
