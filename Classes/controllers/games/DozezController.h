#pragma once

#include <vector>

#include "controllers/BaseController.h"

struct QVBENKOREWARD;
struct QVPROPITEMNUM;

// Dozez, the light-up side game: a play lights cells for its price, lit lines fill energy and open boxes whose
// rewards are claimed once, plainly or multiplied for energy. The awards of a light are credited when its view has
// shown them.
class DozezController : public BaseController {
 public:
  DozezController();

 private:
  // 0 asks quietly, and refreshes the open view; any other value opens it.
  void doGetDozezConfig(int visible);
  void doGetDozezLight(const engine::Value& play);
  void doAddLightReward(const QVBENKOREWARD& light);
  void doGetDozezBoxConfig(const engine::Value& box);
  void doGetDozezBoxReward(const engine::Value& claim);
  void doGetDozezRecord();

  static void updateProps(const std::vector<QVPROPITEMNUM>& props);
};
