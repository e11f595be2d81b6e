/*
 * Lays out the waiting screen over a stretched backdrop and keeps it in step with the compete
 * model. Setting up ends in updateView, which rebuilds the ladder and then has onShowAnimByCount
 * bring the ring, counter and spinner up to date. From there events drive it: a new player count
 * touches the ring part, new settings the ladder as well, and a finish event with the option to
 * leave removes the screen. The static helpers need no instance, but they work with the same
 * pictures, sizes and scales as the layout, so a change to one has to be made in the other.
 */
#include "compete/DDZCompeteWaiting.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>

#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Progress.h"
#include "Engine/scene/SpriteFrame.h"
#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/session/ExperienceModel.h"
#include "models/table/CompeteModel.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"

namespace {

// These two are the options that NTF_COMPETE_FINISH carries; the second also goes out with
// EVT_COMPETE_OPTION.
constexpr int ConfigRead = 1;
constexpr int Leave = 3;
// The ladder then has at most six badges: five stages' entrants and one count of risers.
constexpr size_t MostStages = 5;
constexpr float Gap = 6;
constexpr float LadderY = -216;
constexpr float DegreesPerFrame = 6;
constexpr float TitleSize = 36;
constexpr float RingScale = 1.2F;
constexpr float JoinedSize = 24;
constexpr float NeededSize = 30;
constexpr float StepSize = 40;
constexpr const char* Joined = "已报名";
constexpr const char* Needed = "满%d人开赛";

constexpr const char* Backdrop[] = {"bg/bg_cmpe.jpg"};
// Those over it: the way back, the ring and its counter, the spinner and the ladder's steps.
constexpr const char* PicturesOverTheBackdrop[] = {
    "button/btn_back_cmpe.png",
    "bg/bg_loading.png",
    "bg/bg_progress_bg.png",
    "bg/bg_progress_fg.png",
    "bg/bg_progress_icon.png",
    "num/num_progress.png",
    "ddz/result/bg_result_bottom.png",
    "ddz/result/bg_result_complete_y.png",
    "ddz/result/bg_result_arrow_w.png",
    "ddz/result/bg_result_uncomplete.png",
};

}  // namespace

// The caller has to hold the returned references, as this class keeps none of them itself.
std::vector<RefPtr<engine::Texture>> DDZCompeteWaiting::readAhead() {
  using engine::TextureCache;
  std::vector<RefPtr<engine::Texture>> pictures =
      engine::textures().preload(PicturesOverTheBackdrop, {}, TextureCache::Detail::Whole);
  const Size backdrop = pictureSize(Backdrop[0]);
  // A size of zero would make the division below meaningless; the backdrop is then left out and
  // the other pictures are still returned.
  if (backdrop.width > 0 && backdrop.height > 0) {
    // init stretches each axis by its own factor, so the larger one gives enough detail for both.
    // A 1280x720 picture in a 1920x1440 window has the factors 1.5 and 2, and is read for 2.
    const float scale = std::max(win::width() / backdrop.width, win::height() / backdrop.height);
    std::ranges::move(engine::textures().preload(Backdrop, {}, TextureCache::Detail::AsTheWindowShows, scale),
                      std::back_inserter(pictures));
  }
  return pictures;
}

bool DDZCompeteWaiting::preloadGlyphs(std::string_view titles, int most) {
  const float f = win::scaleFit;
  constexpr std::string_view Digits = "0123456789";
  // The format brings its fixed characters only; the digits are added because the number put in
  // for %d can hold any of them.
  const std::string needed = std::string(Needed) + std::string(Digits);
  // Each scale is the product of those above the label in the tree. The joined text sits in the
  // ring, scaled by 1.2, inside a group scaled by f, hence f * RingScale; the others have f alone.
  const struct {
    std::string_view characters;
    float size;
    float scale;
  } texts[] = {
      {titles, TitleSize, f}, {Joined, JoinedSize, f * RingScale}, {needed, NeededSize, f}, {Digits, StepSize, f}};
  for (const auto& text : texts) {
    // The allowance is shared by all four texts: with 10 allowed and 4 made for the titles, 6 are
    // left for the rest. Using it up gives false even if nothing more was missing, and the next
    // call then finds that out and gives true.
    most -= engine::Label::preloadGlyphs(text.characters, text.size, 0, text.scale, most);
    if (most == 0) return false;
  }
  return true;
}

bool DDZCompeteWaiting::init() {
  if (!ModalLayer::init()) return false;
  const float f = win::scaleFit;
  const Size backdrop = pictureSize(Backdrop[0]);
  // Without a picture size there is no factor to stretch by, so the screen goes without its
  // backdrop.
  if (backdrop.width > 0) {
    add(this, sprite(Backdrop[0]))
        .anchor(anchors::BottomLeft)
        .scale(win::width() / backdrop.width, win::height() / backdrop.height);
  }
  MenuItem* back = LabelButton::createClickedGrayButton("button/btn_back_cmpe.png", [this] { onMenuClick(); });
  add(this, menuAtOrigin({back}));
  place(back).scale(f).anchor(anchors::TopLeft).at(win::adaptX + 10 * f, win::height() - 10 * f);
  // The button hangs from its top left corner, so half its scaled height below its y is its
  // middle. The title is lined up on that.
  const float middle = back->y() - back->height() * f / 2;
  add(this, label(app->competeModel->getCurrentCompete().title, TitleSize))
      .scale(f)
      .anchor(anchors::Left)
      .at(back->x() + back->width() * f + 10 * f, middle);
  // Both groups have their origin at the window's centre, so the offsets of their children count
  // from there and scale with them.
  ladder_ = add(this, group()).at(win::center()).scale(f);
  progress_ = add(this, group()).at(win::center()).scale(f);
  spinner_ = add(this, sprite("bg/bg_loading.png")).at(win::center()).scale(f).hidden();
  // Has to follow the three nodes above: the update inside it fills the ladder and shows or hides
  // all of them.
  initView();
  // The progress ring turns over the still backdrop from the first frame.
  engine::renderer().makeStillAhead();
  listenToBackKey([] { dispatchEvent("NTF_COMPETE_QUIT"); });
  return true;
}

void DDZCompeteWaiting::initView() {
  Node* ring = add(progress_, group()).at(0, 80).scale(RingScale);
  add(ring, sprite("bg/bg_progress_bg.png"));
  // ring_, marker_, counter_ and counted_ must all be made before updateView below, which uses
  // them without checking.
  ring_ = add(ring, make<engine::Progress>(engine::SpriteFrame::fromFile("bg/bg_progress_fg.png"),
                                           engine::Progress::Fill::Clockwise));
  marker_ = add(ring, sprite("bg/bg_progress_icon.png")).anchor(anchors::BottomLeft);
  counter_ = add(ring, atlasLabel("0", "num/num_progress.png", {46, 61}, '0')).anchor(anchors::Center);
  // What the counter counts, under it inside the ring, clear of its pulse.
  counted_ = add(ring, label(Joined, JoinedSize)).at(0, -62).textColor(palette::Mint);
  updateView();
}

// Stages with entrants 96, 48 and 24, the last with 3 risers, give 96, 48, 24, 3. Of seven stages
// the first five are taken, and the sixth number is the fifth stage's risers. No stages give an
// empty list.
std::vector<int> DDZCompeteWaiting::levelsOf(int competeId) {
  std::vector<int> levels;
  const QVCMPEINFO info = app->competeModel->getCompeteInfo(competeId);
  const size_t taken = std::min(info.processcfg.size(), MostStages);
  for (size_t i = 0; i < taken; ++i) levels.push_back(info.processcfg[i].enternum);
  if (taken > 0) levels.push_back(info.processcfg[taken - 1].risenum);
  return levels;
}

void DDZCompeteWaiting::updateView() {
  // The message and badges are added anew on each update, so the old ones must go first or they
  // would pile up.
  ladder_->removeAllChildren();
  // Clear of the ring's lower edge above it.
  add(ladder_, label(str_format(Needed, app->competeModel->getTotalNum()), NeededSize)).at(0, -105);
  setRankLevel(levelsOf(app->competeModel->getCompeteId()));
  onShowAnimByCount();
}

void DDZCompeteWaiting::setRankLevel(const std::vector<int>& levels) {
  // Besides having nothing to show, an empty list would make the unsigned size() - 1 below wrap
  // round.
  if (levels.empty()) return;
  Sprite* bar = add(ladder_, sprite("ddz/result/bg_result_bottom.png")).anchor(anchors::Left);
  if (bar) {
    // Anchored at its left edge and grown from no width, the bar unrolls to the right and ends up
    // centred.
    bar->setPosition(-bar->width() / 2, LadderY);
    place(bar).scale(0, 1).run(act::scaleTo(0.3F, 1, 1));
  }
  std::vector<Node*> badges;
  for (size_t i = 0; i < levels.size(); ++i)
    badges.push_back(i == 0 ? createCurLevel(levels[i]) : createUncomplete(levels[i]));
  // The row is centred by its full width. Badges 100, 130 and 130 wide with two gaps of 6 make
  // 372, so the first starts at -186 and the second at -80.
  float width = Gap * static_cast<float>(badges.size() - 1);
  for (const Node* badge : badges) width += badge->width();
  float x = -width / 2;
  for (size_t i = 0; i < badges.size(); ++i) {
    // The badges appear one after another from the left: the third waits 0.2 seconds and is there
    // after 0.3.
    add(ladder_, badges[i])
        .anchor(anchors::Left)
        .at(x, LadderY)
        .cascading()
        .opacity(0)
        .run(act::sequence(act::delay(0.1F * static_cast<float>(i)), act::fadeIn(0.1F)));
    x += badges[i]->width() + Gap;
  }
}

Node* DDZCompeteWaiting::createCurLevel(int number) {
  Sprite* picture = sprite("ddz/result/bg_result_complete_y.png");
  // The group takes the enlarged size because the row is spaced by the badge's width, which the
  // scale of a child does not change.
  const Size size = picture ? picture->size() * 1.2F : Size{};
  Node* node = group(size);
  add(node, picture).centered().scale(1.2F);
  add(node, label(str_format("%d", number), StepSize)).centered();
  return node;
}

Node* DDZCompeteWaiting::createUncomplete(int number) {
  Sprite* arrow = sprite("ddz/result/bg_result_arrow_w.png");
  Sprite* step = sprite("ddz/result/bg_result_uncomplete.png");
  const float arrowWidth = arrow ? arrow->width() : 0;
  const Size stepSize = step ? step->size() : Size{};
  Node* node = group({arrowWidth + Gap + stepSize.width, std::max(stepSize.height, arrow ? arrow->height() : 0)});
  const float y = node->height() / 2;
  add(node, arrow).anchor(anchors::Left).at(0, y);
  add(node, step).anchor(anchors::Left).at(arrowWidth + Gap, y);
  // The number is centred on the step and not on the whole badge: with an arrow 30 wide and a step
  // 80 wide it stands at 30 + 6 + 40 = 76.
  add(node, label(str_format("%d", number), StepSize)).at(arrowWidth + Gap + stepSize.width / 2, y).opacity(76);
  return node;
}

void DDZCompeteWaiting::onShowAnimByCount() {
  // Until the server has counted those in, the ring stands empty with no figure, rather than a 0 that is not so.
  const bool known = app->competeModel->getCountPlayer() >= 0;
  // A negative count means not known yet; it is raised to 0 so that the ring is drawn empty.
  const int count = std::max(app->competeModel->getCountPlayer(), 0);
  const int total = app->competeModel->getTotalNum();
  counter_->setVisible(known);
  counted_->setVisible(known);
  // The sound marks a change only. As lastCount_ starts at 0, a first count of 0 is silent and a
  // first count of 3 is heard.
  if (known && count != lastCount_) util::MusicUtil::PlayEffectMusic("ddz/music/sfx_number.mp3");
  if (known) lastCount_ = count;
  // Without a current competition the ring stays empty.
  const float percent =
      total > 0 ? std::clamp(100.0F * static_cast<float>(count) / static_cast<float>(total), 0.0F, 100.0F) : 0;
  ring_->setPercent(percent);
  // One percent is 3.6 degrees, which keeps the marker at the end of the filled arc: 30 of 96
  // players are 31.25 percent, or 112.5 degrees.
  marker_->setRotation(percent * 3.6F);
  counter_->setText(str_format("%d", count));
  // The pulse never ends by itself, so the old one is stopped before another starts, and the scale
  // goes back to where the pulse begins.
  counter_->stopAllActions();
  counter_->setScale(1.2F);
  counter_->runAction(act::forever(
      act::sequence({act::expoIn(act::scaleTo(0.3F, 1.4F, 1.4F)), act::scaleTo(0.3F, 1.2F, 1.2F), act::delay(0.4F)})));
  // A total of 0 does not count as full, or 0 of 0 would bring up the spinner.
  const bool full = total > 0 && count >= total;
  ladder_->setVisible(!full);
  progress_->setVisible(!full);
  spinner_->setVisible(full);
  if (full) {
    schedule(&DDZCompeteWaiting::turnSpinner);
  } else {
    unschedule(&DDZCompeteWaiting::turnSpinner);
  }
}

void DDZCompeteWaiting::turnSpinner(float) {
  // The remainder keeps the angle below 360: from 354 the next step gives 0. A full turn takes 60
  // calls.
  spinner_->setRotation(std::fmod(spinner_->rotation() + DegreesPerFrame, 360.0F));
}

void DDZCompeteWaiting::onMenuClick() {
  playClick();
  // This only asks to quit. The screen stays until NTF_COMPETE_FINISH arrives with Leave.
  dispatchEvent("NTF_COMPETE_QUIT");
}

void DDZCompeteWaiting::onCompeteFinish(int option) {
  if (option == ConfigRead) return updateView();
  if (option == Leave) removeFromParent();
}

void DDZCompeteWaiting::onEnter() {
  ModalLayer::onEnter();
  // A player coming or going refreshes the ring alone, so the ladder does not play its entrance
  // again.
  addEventListener("NTF_COMPETE_PLAYER", [this] { onShowAnimByCount(); });
  addEventListener("NTF_COMPETE_FINISH", [this](Event* event) { onCompeteFinish(event->asInt()); });
  addEventListener("NTF_COMPETE_REFRESHCONF", [this] { updateView(); });
  // A trial player leaves once his trial time is up.
  addEventListener("NTF_EXPMODE_PROCESSDIALOG", [] {
    if (app->experienceModel->isEnded()) dispatchEvent("EVT_COMPETE_OPTION", Leave);
  });
}

void DDZCompeteWaiting::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  ModalLayer::onExit();
}
