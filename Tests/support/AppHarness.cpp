/*
 * Sets up the application's parts on an empty folder, a fixed time and a fixed seed, so that runs
 * repeat, and takes them down again in order.
 */
#include "Tests/support/AppHarness.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Random.h"
#include "Engine/core/Store.h"
#include "config/Settings.h"

AppHarness::AppHarness() : android({.dataFolder = folder_.path()}) {
  engine::files::setWritableFolder(folder_.path());
  engine::clock::simulate(StartSeconds * 1000);
  engine::random::seed(1);
  restartApp();
}

AppHarness::~AppHarness() {
  engine::drainAutoreleasePool();
  parts_.reset();
  engine::drainAutoreleasePool();
  engine::store().close();
  settings::reset();
}

void AppHarness::startLogic() {
  // Remembered so that a later restartApp() brings the logic up again too.
  logicStarted_ = true;
  parts_->initializeLogic();
}

ConnectProxy& AppHarness::startConnection() {
  parts_->initializeConnectServices();
  return *app->connectProxy;
}

void AppHarness::restartApp() {
  parts_.emplace().initializeState();
  if (logicStarted_) parts_->initializeLogic();
  // Forgets the events of the start itself.
  recorder.clear();
}
