/*
 * Asks for the sign-in state, signs in, and signs in retroactively, each by a post without
 * parameters. The QVSIGNINFO reader takes the state, and the SignResult reader runs it first and
 * then adds what the sign-in earned.
 */
#include "web/operations/Command.h"
#include "web/results/SignIn.h"

using namespace CommonParser;

static void read(JsonView json, QVSIGNMONEY& step) {
  json("step", step.step)("money", step.money)("propinfo", step.props, PropNumKeys{"propid", "num"});
}

static void read(JsonView json, QVSIGNINFO& info) {
  json["limitinfo"]("limit", info.limit, isTrueLiteral)("desc", info.limitdesc);
  json["signinfo"]("signdays", info.signdays)("resignleftday", info.resignleftday)("maxreward", info.maxreward);
  json["signinfo"]("time", info.time)("signdetail", info.signdetail)("firstday", info.firstday);
  json("moneylist", info.moneylist);
}

static void read(JsonView json, SignResult& result) {
  // The cast picks the QVSIGNINFO overload. Passing result as it is would select this function
  // again and recurse without end.
  read(json, static_cast<QVSIGNINFO&>(result));
  json("money", result.money)("signday", result.signday)("rewardlist", result.rewardlist);
}

using SignInfoCommand = Command<"/signinfo/v2", SignInfoResult>;
using SignCommand = Command<"/sign/v2", SignResult>;
using ResignCommand = Command<"/retroactive/v2", ResignResult>;

bool WebManager::doGetSignInfo(WebCallback<SignInfoResult> done) { return post<SignInfoCommand>({}, done); }

bool WebManager::doSign(WebCallback<SignResult> done) { return post<SignCommand>({}, done); }

bool WebManager::doResign(WebCallback<ResignResult> done) { return post<ResignCommand>({}, done); }
