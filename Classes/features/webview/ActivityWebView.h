#pragma once

#include <string>

#include "records/InnerLink.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

namespace engine {
class WebView;
}

// One web page over the whole window. It slides in from the right, and a page may send the player elsewhere by a
// link of the "lumeo" scheme, whose query is the Base64 text of {"type", "fst_level", "snd_level", "extra"}: the view
// then slides out and hands that inner link on. Leaving by the back button or key sends nothing.
class ActivityWebView : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr const char* Scheme = "lumeo";

  ActivityWebView(std::string url, std::string title) : url_(std::move(url)), title_(std::move(title)) {}
  static ActivityWebView* create(const std::string& url, const std::string& title) {
    return build<ActivityWebView>(url, title);
  }
  bool init();
  void onExit() override;

  // The inner link that a called address of the scheme carries; a missing or broken payload gives type 0.
  static QVINNERLINK readInnerLink(const std::string& calledUrl);

 private:
  void initView();
  void displayContent();
  void doMoveToScene();
  void doBackToScene();
  void onBackToSceneComplete();
  void onCallBack(const std::string& calledUrl);
  void onMenuBack();

  std::string url_;
  std::string title_;
  QVINNERLINK pendingLink_;
  bool leaving_ = false;
  RefPtr<Node> placeholder_;
  RefPtr<Layer> page_;
  RefPtr<engine::WebView> webView_;
};
