#pragma once

#include "controllers/BaseController.h"

struct QVSHARECONF;
struct QVSHAREINFO;
struct ShareInfoResult;

// Shares what a view asks for: it fetches the server's texts and links for the share's id, fits them to the player,
// and hands them to the one platform offered, to the panel of platforms, to the link-picture layer or to a
// mini-program, as the server's kind of share says. It also tells the player when a platform failed.
class ShareController : public BaseController {
 public:
  ShareController();

 private:
  void doGetShareInfo(const QVSHARECONF& share);
  static void onGetShareInfoComplete(const QVSHARECONF& share, const ShareInfoResult& result);
  static void onShare(const QVSHARECONF& share, const QVSHAREINFO& configuration);
  static void onShareFailed(const std::string& text);
};
