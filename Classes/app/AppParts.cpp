#include "app/AppParts.h"

#include "util/CWorkQueue.h"

Application* app = nullptr;

AppParts::AppParts() { app = &application_; }

AppParts::~AppParts() {
  if (application_.workQueue) application_.workQueue->Clear();
  while (!parts_.empty()) parts_.pop_back();
  app = nullptr;
}

void AppParts::initializeState() { create(app->workQueue); }

void AppParts::initializeLogic() {}
