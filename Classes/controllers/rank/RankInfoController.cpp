/*
 * Fetches rank lists, keeps them in the rank model and serves page turns from there while they are
 * fresh. The hall lists are fetched whole and split into pages by the model, whereas the mobile
 * fee list is fetched page by page. Both store an expiry time in place of the reply's seconds, and
 * a stale list is dropped and fetched again.
 */
#include "controllers/rank/RankInfoController.h"

#include "Engine/core/Clock.h"
#include "controllers/PlayerCard.h"
#include "models/social/RankInfoModel.h"
#include "models/table/MobileFeeModel.h"
#include "web/WebManager.h"
#include "web/results/Rank.h"

namespace {

constexpr int FirstPage = 1;
// A request for page 0 means the page on which the player himself stands.
constexpr int OwnPage = 0;
constexpr int NoPage = -1;

bool isHallList(int rankType) { return rankType == 1 || rankType == 2; }

// The reply gives the seconds that the list stays fresh; the model keeps the time at which it expires.
RANKINFORESULT withExpiry(RANKINFORESULT standing) {
  // A reply of 60 seconds received at 1000 is stored as 1060. Apply it once per reply, since a
  // second pass would add the clock again.
  standing.freshtime = static_cast<int>(engine::clock::nowSeconds() + standing.freshtime);
  return standing;
}

// Expects a standing that went through withExpiry. One stored as 1060 is fresh at 1059 and expired
// at 1060.
bool hasExpired(const RANKINFORESULT& standing) { return engine::clock::nowSeconds() >= standing.freshtime; }

}  // namespace

RankInfoController::RankInfoController() : BaseController("RankInfoController") {
  handle({{"EVT_GET_MOBILEFEE_RANK_INFO", &RankInfoController::doGetMobileFeeRank},
          {"EVT_GET_RANK_INFO", &RankInfoController::onGetRankInfo},
          {"EVT_GET_RANK_PAGE_INFO", &RankInfoController::doGetRankPage},
          {"EVT_RANK_PLAYER_INFO", &RankInfoController::doGetPlayerInfo}});
}

void RankInfoController::onGetRankInfo(int rankType) {
  if (!isHallList(rankType)) return;
  // A newly chosen list opens at its first page.
  keepPage_ = false;
  doGetRankInfo(rankType);
}

void RankInfoController::doGetRankInfo(int rankType) {
  dispatchEvent("NTF_GET_RANK_INFO_BEGIN");
  app->rankInfoModel->resetRankModel();
  const auto listed = [this](const GetRankResult& result) {
    if (isHallList(result.ranktype)) app->rankInfoModel->setCurRankType(result.ranktype);
    app->rankInfoModel->setPlayerRankInfo(withExpiry(result));
    app->rankInfoModel->rankInfoPaging(result.users);
    // Read when the reply arrives, not when the request is sent.
    if (!keepPage_) app->rankInfoModel->setCurRankPage(FirstPage);
    dispatchEvent("NTF_GET_RANK_FINISH");
  };
  app->webManager->doGetRankInfo(rankType,
                                 request().overlay(false).refusalEvent("NTF_GET_RANK_INFO_FAILED").then(listed));
}

void RankInfoController::doGetRankPage(std::optional<int> requested) {
  RankInfoModel* model = app->rankInfoModel;
  if (model->isRankInfoEmpty()) return;
  int page = requested.value_or(FirstPage);
  // Resolved before the checks below, which also stop a page that the model does not hold.
  if (page == OwnPage) page = model->getUserRankPage(model->getInUserRank());
  if (page == NoPage || !model->hasRankUserInfo(page)) return;
  model->setCurRankPage(page);
  // A fresh list needs no request, only the event. A stale one is fetched again with keepPage_
  // set, so the reply does not send the player back to page 1.
  if (!hasExpired(model->getPlayerRankInfo())) return dispatchEvent("NTF_GET_RANK_FINISH");
  model->resetRankModel();
  keepPage_ = true;
  doGetRankInfo(model->getCurRankType());
}

void RankInfoController::doGetMobileFeeRank(std::optional<int> requested) {
  RankInfoModel* model = app->rankInfoModel;
  const int page = requested.value_or(FirstPage);
  // With pages 1 and 2 held and fresh, a request for 2 is answered at once, while 3 is fetched and
  // added. After expiry the held pages are dropped first, so old and new standings do not mix.
  if (!model->isMobileFeeInfoEmpty()) {
    if (!hasExpired(model->getMobileFeeRankInfo())) {
      model->setCurMobileFeePage(page);
      if (model->hasMobileFeeUserInfo(page)) return dispatchEvent("NTF_GET_MOBILEFEE_RANK_INFO_FINISH");
    } else {
      model->resetMobileFeeRankModel();
    }
  }
  // Begin and failure use the same events as the hall lists; only the finish event differs.
  dispatchEvent("NTF_GET_RANK_INFO_BEGIN");
  const auto listed = [](const GetMobileFeeRankResult& result) {
    RankInfoModel* model = app->rankInfoModel;
    model->setMobileFeeRankInfo(withExpiry(result));
    model->setCurMobileFeePage(result.page);
    model->setTotalMobileFeePage(result.totalpage);
    model->setMobileFeeUserInfo(result.users, result.page);
    // The reply also carries the games and score for the mobile fee model, so fetching the rank
    // refreshes that too.
    app->mobileFeeModel->updateMobileFeeInfoAndSchedule(result.games, static_cast<int>(result.score));
    dispatchEvent("NTF_GET_MOBILEFEE_RANK_INFO_FINISH");
  };
  app->webManager->doGetMobileFeeRankInfo(
      page, request().overlay(false).refusalEvent("NTF_GET_RANK_INFO_FAILED").then(listed));
}

void RankInfoController::doGetPlayerInfo(int64_t userId) { showPlayerCard(request(), static_cast<uint64_t>(userId)); }
