#pragma once

#include "controllers/BaseController.h"

struct SignResult;

// The daily sign-in: this month's calendar, signing in for today, and signing a missed day with a re-sign card.
class SignController : public BaseController {
 public:
  SignController();

 private:
  void doGetSignInfo(int mode);
  void doSign();
  void doResign();
  // What a sign-in and a re-sign both grant.
  static void credit(const SignResult& result);
};
