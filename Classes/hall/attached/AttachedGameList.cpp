/*
 * Builds a full-window pop-up from a backdrop, a decorated table and a panel of game icons, fades
 * it in, and fades it out before it leaves its parent. initView makes the four nodes that onEnter
 * animates together. The back key, the back button and a tap outside the panel all end in close,
 * which takes effect once. The download listeners live from onEnter to onExit, so a list that has
 * left the screen no longer reacts to them.
 */
#include "hall/attached/AttachedGameList.h"

#include "Engine/widget/ScrollView.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr float CellWidth = 288;
constexpr float PanelHeight = 318;
constexpr float FadeSeconds = 0.3f;
constexpr float RiseOffset = 20;
constexpr int ShownOpacity = 255;
// The way back stands where the hall's other full-window pages have theirs, in the bead's corner that its lanterns
// leave free.
constexpr float BackX = 14;
constexpr float BackFromTop = 53;

const AttachedGameIcons::Look HallLook{"button/btn_attached_game.png", ATTACHEDGAMETYPE::Hall, "大厅-找刺激-%s-点击",
                                       false};

}  // namespace

AttachedGameList::AttachedGameList(std::vector<QVATTACHEDGAMEINFO> items)
    : AttachedGameIcons(HallLook, std::move(items)) {}

AttachedGameList* AttachedGameList::create(const std::vector<QVATTACHEDGAMEINFO>& items) {
  return build<AttachedGameList>(items);
}

bool AttachedGameList::init() {
  if (!util::ModalLayer::init()) return false;
  initView();
  listenToBackKey([this] { close("大厅-找刺激-安卓物理返回键-关闭-点击"); });
  return true;
}

void AttachedGameList::initView() {
  const float w = win::width();
  const float h = win::height();
  const int count = static_cast<int>(items().size());
  background_ = add(this, nineSlice("bg/bg_gamebg.jpg")).anchor(anchors::BottomLeft).at(0, 0).scale(w / 800, h / 600);

  const float fit = win::scaleFit;
  decoration_ = add(this, make<Node>()).anchor(anchors::Center).at(0, -20 * win::scaleY);
  add(decoration_, sprite("bg/bg_attached_bead.png")).anchor(anchors::TopLeft).at(0, h - 10).scale(fit);
  // The decoration is lowered by 20 points; the button is put back where it stands on those pages.
  add(add(decoration_, menuAtOrigin()).get(),
      LabelButton::createButtonBack([this] { close("大厅-找刺激-关闭-点击"); }))
      .scale(fit)
      .anchor(0, 0.5f)
      .at(BackX * fit, h - BackFromTop * fit + 20 * win::scaleY);
  add(decoration_, sprite("txt/txt_attached_title.png")).anchor(anchors::Top).at(w / 2, h - 55).scale(win::scaleFit);
  NineSlice* table = add(decoration_, nineSlice("bg/bg_attached_table.png"));
  if (table) {
    const Size picture = table->pictureSize();
    // Only a strip 4 points wide in the middle stretches, so the two ends of the table keep their
    // shape.
    table->setInsets({picture.width / 2 - 2, 0, 4, picture.height});
    // The division cancels the scale set on the next line, so the table spans 905 * scaleX on the
    // screen.
    table->setSize({win::scaleX * 905 / win::scaleFit, picture.height});
    place(table).scale(win::scaleFit).at(w / 2, h / 2 - win::scaleFit * 159);
    add(table, sprite("bg/bg_attached_tablecloth.png"))
        .anchor(anchors::TopRight)
        .at(table->width() - 75, table->height() + 5);
  }

  const float gap = count < 3 ? 70 : 8;
  // Measured in the panel's own units, before scaleFit is applied. One cell gives 358 - 70 = 288,
  // two give 646 = 2 * 288 + 70, and three give 880 = 3 * 288 + 2 * 8, which is exactly the
  // content width set below. From four cells on, the panel takes the window's width less a margin,
  // and the row scrolls inside it.
  const float width = count < 3 ? 358 * count - 70 : count == 3 ? 296 * 3 - 8 : (w - win::scaleX * 210) / win::scaleFit;
  panelSize_ = {width, PanelHeight};
  panel_ = add(this, make<Node>(panelSize_))
               .anchor(anchors::Center)
               .at(w / 2, h / 2 - 20 * win::scaleY)
               .scale(win::scaleFit);
  engine::ScrollView* scroll =
      add(panel_, make<engine::ScrollView>(panelSize_, engine::ScrollView::Direction::Horizontal))
          .anchor(anchors::Left)
          .at(0, PanelHeight / 2);
  scroll->setIgnoresAnchor(false);
  scroll->setBounces(true);
  scroll->setTouchEnabled(count > 3);
  scroll->setContentSize({count * (CellWidth + gap) - gap, PanelHeight});
  ScrollViewMenu* menu = add(scroll, ScrollViewMenu::create(scroll)).at(0, 0);
  menu->setIgnoresAnchor(true);

  // It has the panel's size, position and scale, so the coordinates of a cell in the row serve
  // here too, while the tip itself stays outside the scroll view.
  tipNode_ = add(this, make<Node>(panelSize_)).anchor(anchors::Center).at(panel_->position()).scale(win::scaleFit);
  for (int i = 0; i < count; ++i) {
    MenuItem* cell = add(menu, createCell(items()[i])).anchor(anchors::Left).at(i * (gap + CellWidth), PanelHeight / 2);
    if (count == 1) {
      if (Node* tip = startTip())
        add(tipNode_, tip).anchor(anchors::BottomLeft).at(cell->x() + CellWidth / 2, cell->height() - 10);
    }
  }
}

void AttachedGameList::onEnter() {
  util::ModalLayer::onEnter();
  listen();
  for (Node* node : {background_.get(), decoration_.get(), panel_.get(), tipNode_.get()}) {
    // Cascading is switched on before the fade starts, so that the opacity of each node reaches
    // its children.
    EffectUtil::setEnableRecursiveCascading(node, true);
    EffectUtil::doFadeInAndMoveAction(node, FadeSeconds, ShownOpacity, RiseOffset);
  }
}

void AttachedGameList::onExit() {
  removeAllEventListeners();
  util::ModalLayer::onExit();
}

void AttachedGameList::onTouchEnded(const Touch& touch) {
  // The bounds are those of the whole panel, so a tap in the gap between two icons leaves the list
  // open.
  if (!panel_->worldBounds().contains(touch.location)) close("大厅-找刺激-关闭-点击");
}

void AttachedGameList::close(const char* clickPath) {
  // Without this guard a second tap or the back key during the fade would report another click and
  // start another round of fades, each with its own removal.
  if (closing_) return;
  closing_ = true;
  PlatformFunction::reportClickEvent(clickPath);
  EffectUtil::doFadeOutAction(decoration_, FadeSeconds, 0);
  EffectUtil::doFadeOutAction(tipNode_, FadeSeconds, 0);
  // The removal hangs on the panel's fade alone, which works because the three fades share one
  // duration. The background is not faded and goes with the layer.
  EffectUtil::doFadeOutAction(panel_, FadeSeconds, 0, [this] { removeFromParent(); });
}
