/*
 * Builds the panel from its routes upward: init() picks the routes, initMiddle() sets them in
 * rows, and the number of rows gives the height on which the top bar and the logo are placed.
 * Route buttons, the look-around entry and the customer service all pass checkSelectAgree(), which
 * reads the tick on screen. That tick is a copy of the policy record in localStorageModel, renewed
 * by onCheckPolicy(). The listeners set in onEnter() renew the tick or close the panel for as long
 * as it is on the stage.
 */
#include "features/account/login/LoginPanel.h"

#include <algorithm>
#include <cmath>

#include "app/Application.h"
#include "config/Profile.h"
#include "features/account/consent/PolicyLinks.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "records/Stored.h"
#include "ui/widgets/LabelButton.h"
#include "util/platform/AppPermission.h"
#include "util/platform/PlatformFunction.h"
#include "util/platform/TPLogin.h"

namespace {

// Every route that a panel may offer. Apple's never is on this platform.
const LoginTypeButtonProfile Profiles[] = {
    {kCommonLogin, "button/btn_login_common.png"}, {kWeChatLogin, "button/btn_login_wechat.png"},
    {kNoLogin, "button/btn_login_promptly.png"},   {kAppleLogin, "button/btn_login_apple.png"},
    {kGuestLogin, "button/btn_login_guest.png"},
};

// Keeps the order of `types`, which initMiddle() turns into places on the screen. Each type must
// have an entry in Profiles, since the result of the search is dereferenced without a check.
std::vector<LoginTypeButtonProfile> offered(std::initializer_list<LoginType> types) {
  std::vector<LoginTypeButtonProfile> routes;
  for (const LoginType type : types)
    routes.push_back(*std::ranges::find(Profiles, type, &LoginTypeButtonProfile::loginType));
  return routes;
}

constexpr const char* AgreeFirst = "请同意并勾选下方沐禾游戏用户服务协议和沐禾游戏隐私保护指引";
constexpr float ButtonWidth = 270;
constexpr float LeastGap = 25;
constexpr float RowPitch = 100;
constexpr float TopBarHeight = 58;
constexpr float LogoShare = 0.8f;

// How many buttons a row holds, and the space between them, on this window.
struct RowLayout {
  int perRow = 1;
  float spacing = 0;
};

// Finds the most buttons that fit side by side with at least the least gap between them and at
// both ends. With all scales 1, no adaptX, a window 800 wide and 3 routes, the margin is 40, two
// buttons fit, and the gap is (800 - 540 - 40) / 3 = 73.3.
RowLayout layOutRows(int routes) {
  const float margin = 2 * (win::adaptX + 20 * win::scaleX);
  const float width = ButtonWidth * win::scaleFit;
  const float least = LeastGap * win::scaleX;
  // A row of n buttons has n + 1 gaps: those between the buttons and one at each end.
  const auto gapFor = [&](int n) { return (win::width() - n * width - margin) / (n + 1); };

  // This first guess leaves the gaps out, so it may be too high; the loop below corrects it.
  int n = std::min(static_cast<int>(std::floor((win::width() - margin) / width)), routes);
  while (n > 1 && gapFor(n) < least) {
    // A gap below the least one means that this quotient is below n, so n falls on each pass and
    // the loop ends. At width 850, three buttons leave a gap of 0; (850 - 100 - 40) / 270 gives 2,
    // whose gap of 90 is enough.
    n = std::max(1, static_cast<int>(std::floor((win::width() - (n + 1) * least - margin) / width)));
  }
  n = std::max(n, 1);
  // The cap keeps a few buttons together in the middle of a wide window instead of spreading them
  // over it.
  return {n, std::min(80 * win::scaleX, gapFor(n))};
}

}  // namespace

bool LoginPanel::init() {
  if (!ModalLayer::init()) return false;
  // Must come before initView(), which lays out whatever profiles_ holds. Without accounts the
  // only route is the one that logs in at once.
  profiles_ = profile::isAccountEnabled() ? offered({kCommonLogin, kWeChatLogin, kGuestLogin}) : offered({kNoLogin});
  listenToKeys({.released = [this](engine::KeyEvent& event) { onKeyReleased(event); }});
  initView();
  return true;
}

void LoginPanel::initView() {
  // The scale stretches a picture of 800 by 600 over the whole window, without keeping its
  // proportions.
  add(this, nineSlice("bg/bg_gamebg.jpg")).anchor(anchors::BottomLeft).scale(win::width() / 800, win::height() / 600);
  background_ = add(this, nineSlice("bg/bg_login_panel.png", {}, {18, 0, 1, 130})).anchor(anchors::BottomLeft);
  // Has to exist before initMiddle(), which ends by filling it through updateTop().
  topBar_ = add(this, group());
  initMiddle();
  initBottom();
}

void LoginPanel::initMiddle() {
  const float fit = win::scaleFit;
  const float width = ButtonWidth * fit;
  const auto [perRow, spacing] = layOutRows(static_cast<int>(profiles_.size()));
  Node* buttons = add(this, group());
  Node* tips = add(this, group());
  const int recorded = app->localStorageModel->getRecordLoginType();

  // From the last route to the first, so that the last ones fill the lowest row.
  int rows = 0;
  for (auto next = profiles_.rbegin(); next != profiles_.rend(); ++rows) {
    // The row reached last, which is the top one, takes what is left. Three routes at two per row
    // put WeChat and guest at the bottom and the common login alone above them.
    const int inRow = static_cast<int>(std::min<std::ptrdiff_t>(perRow, profiles_.rend() - next));
    const float y = (130 + rows * RowPitch) * fit;
    // The right edge of a centred row; the loop then steps leftwards. Two buttons with a gap of
    // 73.3 in a window of 800 start at (73.3 + 540) / 2 + 400 = 706.7, and the next one ends at
    // 363.3.
    float right = ((inRow - 1) * spacing + inRow * width) / 2 + win::width() / 2;
    for (int j = 0; j < inRow; ++j, ++next, right -= spacing + width) {
      const int type = next->loginType;
      add(buttons, LabelButton::createDisabledButton(next->picture, [this, type] { onLogin(type); }))
          .anchor(anchors::Right)
          .at(right, y)
          .scale(fit);
      if (type == recorded) add(tips, createTip("上次登录")).at(right - 30 * fit, y + 10 * fit).scale(fit);
    }
  }

  // The loop leaves the number of rows in `rows`, at least 1 because profiles_ is never empty. At
  // fit 1, one row gives a height of 200 and two give 300.
  const float height = RowPitch * fit * (rows - 1) + 200 * fit;
  if (background_) background_->setSize({win::width(), height});
  updateTop(height);
  addLogo(height + TopBarHeight * fit);
}

// The game's name and emblem in the middle of the landscape above the panel, as large as leaves a margin around it.
void LoginPanel::addLogo(float panelTop) {
  Sprite* logo = add(this, sprite("logo/bg_logo_icon.png")).get();
  if (!logo) return;
  const float room = win::height() - panelTop;
  // The smaller scale wins, so a low window shrinks the logo rather than letting it touch the bar.
  // With 242 of room, a logo 400 high gets at most 0.8 * 242 / 400 = 0.48.
  const float scale = std::min(win::scaleFit, LogoShare * room / logo->height());
  place(logo).scale(scale).at(win::width() / 2, panelTop + room / 2);
}

Node* LoginPanel::createTip(const std::string& text) {
  Node* tip = place(group()).cascading();
  Sprite* arrow = add(tip, sprite("bg/bg_login_tri.png")).anchor(anchors::Bottom);
  Label* caption = label(text, 25);
  // Anchored by its right corner and resting on the arrow, the plate grows to the left when the
  // caption is longer.
  NineSlice* plate =
      add(tip, nineSlice("bg/bg_login_red.png")).anchor(anchors::BottomRight).at(40, arrow ? arrow->height() : 0);
  if (plate) {
    plate->setSize({caption->width() + 20, plate->height()});
    add(plate, caption).centered();
  }
  return tip;
}

// Can be called again for another height, since it empties topBar_ before filling it.
void LoginPanel::updateTop(float panelHeight) {
  const float fit = win::scaleFit;
  const float left = win::adaptX + 20 * win::scaleX;
  const float y = panelHeight + 30 * fit;
  const std::string entry = app->remoteModel->isOnline() ? "返回游戏" : "随便看看";
  MenuItem* offline = LabelButton::createLabelButton(
      entry, [this, entry] { onOffline(entry); }, colors::White, 24, false, false, 0, false);
  MenuItem* feedback = LabelButton::createLabelButton(
      "联系客服", [this] { onMenuFeedBack(); }, colors::White, 24, false, false, 0, false);

  // The bar is scaled by `fit` itself, so its width is divided by it here. The entry's width
  // counts twice, once for each of the two labels.
  float barWidth = (left + 90 * fit + 2 * fit * offline->width()) / fit;
  place(offline).anchor(anchors::Left).at(left + 20 * fit, y).scale(fit);
  place(feedback).anchor(anchors::Left).at(offline->x() + fit * offline->width() + 20 * fit, y).scale(fit);
  // Looking around needs a connection or the weak network mode. Without both, the customer service
  // moves into the free place and the bar is cut to one label.
  if (!app->remoteModel->isOnline() && !profile::isWeakNetworkEnabled()) {
    offline->setVisible(false);
    feedback->setPosition(offline->position());
    barWidth = (left + 90 * fit + fit * feedback->width()) / fit;
  }

  topBar_->removeAllChildren();
  NineSlice* bar = add(topBar_, nineSlice("bg/bg_login_panel_top.png", {}, {20, 0, 1, TopBarHeight}))
                       .anchor(anchors::BottomLeft)
                       .at(0, panelHeight)
                       .scale(fit);
  if (bar) bar->setSize({barWidth, TopBarHeight});
  add(topBar_, menuAtOrigin({offline, feedback}));
}

void LoginPanel::initBottom() {
  // The two links run through onMenuClick(), which does not ask for the tick, so the texts can be
  // read before agreeing.
  const auto linkTo = [this](BUTTON button) { return [this, button] { onMenuClick(button); }; };
  MenuItem* box = LabelButton::createDisabledButton("icon/icon_login_select_bg.png", linkTo(AgreementBox), true);
  Node* pieces[] = {box, label("我已阅读并同意", 24),
                    policy::createLink(policy::ContractTitle, 24, linkTo(ContractLink)), label("和", 24),
                    policy::createLink(policy::PrivacyTitle, 24, linkTo(PrivacyLink))};

  agreementLine_ = add(this, group()).at(win::width() / 2, 0).scale(win::scaleFit);
  float x = 0;
  // Starting at minus half of the total width centres the line on its group. Pieces 40 and 60 wide
  // start at -50 and -10.
  for (const Node* piece : pieces) x -= piece->width() / 2;
  for (Node* piece : pieces) {
    add(agreementLine_, piece).anchor(anchors::Left).at(x, 50);
    x += piece->width();
  }
  tick_ = add(agreementLine_, sprite("icon/icon_indulge_select.png")).at(box->x() + box->width() / 2, 53).scale(0.56f);
  onCheckPolicy();
  // Once agreed there is nothing to tick. A panel that is being ticked keeps its line.
  agreementLine_->setVisible(!app->localStorageModel->getCheckPolicy());
}

// Goes by the tick, not by the stored record, so onCheckPolicy() has to run after each change of
// the record.
bool LoginPanel::checkSelectAgree() const {
  if (!tick_ || tick_->isVisible()) return true;
  toast(AgreeFirst, win::height() / 2 / win::scaleY);
  return false;
}

// A press without the agreement is not reported here, unlike in onOffline() and onMenuFeedBack(),
// which report first. The panel stays open after a route is chosen; "NTF_LOGIN_PAUSE" can close it
// later.
void LoginPanel::onLogin(int loginType) {
  playClick();
  if (!checkSelectAgree()) return;
  switch (loginType) {
    case kGuestLogin:
      PlatformFunction::reportClickEvent("账号登录界面-游客登录-点击");
      return dispatchEvent("NTF_GUESTLOGIN_TIP_DIALOG");
    case kCommonLogin:
      PlatformFunction::reportClickEvent("账号登录界面-通行证登录-点击");
      return dispatchEvent("NTF_LOGIN_DIALOG");
    case kWeChatLogin:
      PlatformFunction::reportClickEvent("账号登录界面-微信登录-点击");
      return TPLogin::getInstance()->login(kWeChatLogin);
    case kAppleLogin:
      PlatformFunction::reportClickEvent("账号登录界面-苹果登录-点击");
      return TPLogin::getInstance()->login(kAppleLogin);
    case kNoLogin: return dispatchEvent("EVT_AUTO_LOGIN");
    default: return;
  }
}

void LoginPanel::onOffline(const std::string& text) {
  playClick();
  PlatformFunction::reportClickEvent(str_format("账号登录界面-%s-点击", text.c_str()));
  if (checkSelectAgree()) onClosePanel();
}

void LoginPanel::onMenuFeedBack() {
  playClick();
  PlatformFunction::reportClickEvent("账号登录界面-联系客服-点击");
  if (!checkSelectAgree()) return;
  if (profile::isMoreContactWayEnabled()) {
    dispatchEvent("NTF_SHOW_CONTACT_US");
  } else {
    PlatformFunction::showFeedback();
  }
}

void LoginPanel::onMenuClick(BUTTON button) {
  playClick();
  switch (button) {
    case AgreementBox: {
      // The tick stays hidden until the permissions are granted, however often the box is pressed.
      const bool agreed = !tick_->isVisible();
      // Stored before the refresh, because onCheckPolicy() takes the tick from the record.
      app->localStorageModel->setCheckPolicy(agreed);
      onCheckPolicy();
      if (agreed) AppPermission::getInstance()->requestRequiredPermissions("EVT_MANUAL_CHECK_POLICY");
      return;
    }
    case ContractLink: return policy::openContract();
    case PrivacyLink: return policy::openPrivacy();
  }
}

void LoginPanel::onCheckPolicy() {
  if (tick_) tick_->setVisible(app->localStorageModel->getCheckPolicy());
}

// Back closes the panel under the same conditions as the look-around entry: agreed, and online or
// in weak network mode. Otherwise the event is not stopped here.
void LoginPanel::onKeyReleased(engine::KeyEvent& event) {
  if (event.key != engine::Key::Back || !app->localStorageModel->getCheckPolicy()) return;
  if (!app->remoteModel->isOnline() && !profile::isWeakNetworkEnabled()) return;
  event.stop();
  onClosePanel();
}

void LoginPanel::onEnter() {
  ModalLayer::onEnter();
  addEventListener("EVT_AUTO_CHECK_POLICY", [this] { onCheckPolicy(); });
  // The name that onMenuClick() hands to requestRequiredPermissions().
  addEventListener("EVT_MANUAL_CHECK_POLICY", [this] { onCheckPolicy(); });
  addEventListener("NTF_LOGIN_PAUSE", [this] { onClosePanel(); });
}

void LoginPanel::onExit() {
  // Pairs with onEnter(), which adds the listeners anew each time.
  removeAllEventListeners();
  ModalLayer::onExit();
}
