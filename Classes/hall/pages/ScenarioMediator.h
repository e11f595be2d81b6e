#pragma once

#include <functional>

#include "ui/View.h"

struct QVSELECTIMGMENUOBJ;

class ScenarioLevel;
class ScenarioTheme;

// Decides which page of the hall is shown: the home page, the room list of a play type, the private tables, or the
// offline hall; or enters the only room of a play type at once. The hall owns it and calls showLayer() once; after that
// the pages ask it for another page by event, and it waits for the leaving page's animation.
class ScenarioMediator : public EventWrapper {
 public:
  void initialize(Layer* parent);
  void registerEvents();
  void removeEvents() { removeAllEventListeners(); }

  // `mode` is a page of records/HallStart.h, a play type, or a room type; `parameter` goes to the private tables.
  void showLayer(bool animate, int mode, int parameter);

 private:
  // Runs as an action of the page that animates, so that it is dropped when the page leaves the screen first.
  static void after(Node* page, float seconds, std::function<void()> call);
  // The drop-down of the bottom bar's "更多", or of the top bar's. Only one is open at a time.
  void showDropDown(const QVSELECTIMGMENUOBJ& menu, bool fromTop);

  RefPtr<ScenarioTheme> themePage_;
  RefPtr<ScenarioLevel> levelPage_;
  RefPtr<Layer> menuLayer_;
};
