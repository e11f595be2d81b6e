#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/core/Http.h"
#include "Engine/scene/Node.h"

namespace engine {

class Label;
class PageView;
class ScrollView;
class WebPage;

// A panel, not a browser: it fetches an http(s) page, lays out its HTML and CSS without running scripts, follows its
// links, and offers to open it in the system's browser. It shows nothing until its first load has ended, and is
// anchored at its centre.
class WebView : public Node {
 public:
  // Each may be null. None is called once the view has left the scene.
  struct Handlers {
    std::function<bool(const std::string& url)> shouldLoad;  // False refuses the page.
    std::function<void(const std::string& url)> loaded;
    std::function<void(const std::string& url)> failed;
    std::function<void(const std::string& url)> scriptCalled;  // A link of the script scheme was tapped.
    std::function<void()> backPressed;                         // The back button; the back key is left to the owner.
    // The page's address, to open outside; without it the system's browser is asked, and a failure only logged.
    std::function<void(const std::string& url)> openOutside;
  };

  explicit WebView(Size size);

  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  // Without "://".
  void setScriptScheme(std::string scheme) { scriptScheme_ = std::move(scheme); }
  // Shows the picture at the left end of the title bar.
  void setBackButton(const std::string& picture);
  // Draws the title bar and what it holds so much larger, as the screens around it are drawn on this window.
  void setBarScale(float scale);
  // Grounds the title bar on a picture stretched across, which is then as high as the picture.
  void setBarPicture(const std::string& picture);

  // Starts in the next frame on the scene, so handlers may be set afterwards. "" abandons the page.
  void load(const std::string& url);
  const std::string& url() const { return url_; }

  void onExit() override;
  // Lays the page out again at the new width.
  void setSize(Size size) override;

 private:
  void addTitleBar();
  float barHeight() const;
  void follow(const std::string& url);
  void fetch(const std::string& url);
  void finish(const HttpResponse& response);
  void showPage(std::unique_ptr<WebPage> page);

  Handlers handlers_;
  std::string scriptScheme_;
  std::string url_;
  std::shared_ptr<HttpClient::Callback> awaited_;  // Dropping it abandons the fetch.
  RefPtr<Node> sheet_;
  RefPtr<Node> titleBar_;
  RefPtr<Label> title_;
  RefPtr<Node> backButton_;
  std::string backPicture_;
  float barScale_ = 1;
  std::string barPicture_;
  float barUnits_;  // Its height before its scale.
  RefPtr<ScrollView> scroller_;
  RefPtr<PageView> page_;
};

}  // namespace engine
