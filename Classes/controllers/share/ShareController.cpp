/*
 * Turns a share request into a platform call or a share view in three steps: fetch the
 * configuration for the share's id, check the reply's code, then fill in the texts and pick the
 * route by type. The request brings the action, data, replacements, platforms and finish event;
 * the reply brings the texts, links and type. NTF_SHARE_FAILED stands apart from this path and
 * brings its own text to show.
 */
#include "controllers/share/ShareController.h"

#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "app/Screens.h"
#include "records/Share.h"
#include "util/PromptText.h"
#include "util/ShareLinks.h"
#include "util/WindowUtil.h"
#include "util/platform/PlatformFunction.h"
#include "web/WebManager.h"
#include "web/results/Activity.h"

namespace {

// The server's kinds of share.
enum ShareKind { TextShare = 1, PageShare = 2, LinkPicture = 3, MiniProgram = 4 };

// The share panel takes its platforms as plain ints; the order of the list is kept.
std::vector<int> platformValues(const std::vector<SOCIALPLATFORM>& platforms) {
  std::vector<int> values;
  for (SOCIALPLATFORM platform : platforms) values.push_back(static_cast<int>(platform));
  return values;
}

}  // namespace

ShareController::ShareController() : BaseController("ShareController") {
  handle({
      {"EVT_SHARE_INFO", &ShareController::doGetShareInfo},
      {"NTF_SHARE_FAILED", &ShareController::onShareFailed},
  });
}

// Whatever the code, a share that the server does not describe is only a failed share: no common error handling.
void ShareController::doGetShareInfo(const QVSHARECONF& share) {
  // The request is copied into the callback, since its finish event, platforms and data are needed
  // again when the reply arrives.
  app->webManager->doGetShareInfo(share.shareid, request().always([share](const ShareInfoResult& result) {
    onGetShareInfoComplete(share, result);
  }));
}

void ShareController::onGetShareInfoComplete(const QVSHARECONF& share, const ShareInfoResult& result) {
  // Stops before any field of the configuration is used, so onShare can count on a reply with code
  // 0.
  if (result.code != 0) return toastRefusal("分享失败，请稍后重试");
  onShare(share, result);
}

void ShareController::onShare(const QVSHARECONF& share, const QVSHAREINFO& configuration) {
  const QVSHAREINFO info =
      share::getFormatShareInfo(configuration, share.action, share.data, share.placeholders, share.replacements);
  // An empty list means that the request has no preference, and the supported platforms stand in
  // for it.
  const std::vector<SOCIALPLATFORM> platforms =
      share.platforms.empty() ? share::getSuportSocialPlatforms() : share.platforms;
  // Judged on the final list, so a single supported platform is used without a panel even when the
  // request named none. It also guards platforms.front(), which must not be called on an empty
  // list.
  const bool direct = platforms.size() == 1;
  switch (info.type) {
    case TextShare:
      if (direct) return PlatformFunction::shareText(platforms.front(), info.content, share.finishevent);
      return screens::showContentShare(platformValues(platforms), info, static_cast<int>(SHARETYPE::Text),
                                       share.finishevent);
    case PageShare:
      if (direct) {
        return PlatformFunction::sharePage(platforms.front(), info.content, info.thumburl, info.redirecturl, info.title,
                                           share.finishevent);
      }
      return screens::showContentShare(platformValues(platforms), info, static_cast<int>(SHARETYPE::WebPage),
                                       share.finishevent);
    // This route and the mini-program do not look at the platforms, so a request that names just
    // one still gets the layer.
    case LinkPicture: {
      const QVSHAREITEM item{.type = 0,
                             .imageType = 1,
                             .displayType = 0,
                             .mode = info.mode,
                             .content = info.content,
                             .image = info.imgurl,
                             .link = info.redirecturl,
                             .thumb = info.thumburl,
                             .finishevent = share.finishevent,
                             .closeevent = "NTF_CLOSE_LINK_SHAREIMAGE"};
      return screens::showLinkShare(item);
    }
    case MiniProgram:
      // The page's path joins the configured minipage with the request's own action and data.
      return PlatformFunction::shareMini(info.miniid, share::getShareMiniPath(share.action, share.data, info.minipage),
                                         info.title, info.thumburl, info.redirecturl, info.content, share.finishevent);
    // A type outside 1 to 4 ends quietly, with no panel, toast or event.
    default: return;
  }
}

void ShareController::onShareFailed(const std::string& text) {
  PromptText(engine::stage().scene(), win::height() / 2, text, 3);
}
