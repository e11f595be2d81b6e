#pragma once

#include "Tests/support/AppFixture.h"
#include "Tests/support/LoopbackHttpServer.h"
#include "app/Application.h"
#include "config/Settings.h"
#include "web/WebManager.h"

// The application without a window, with a scripted web server as its host.
class WebFixture : public AppFixture {
 protected:
  WebFixture() {
    settings::set("server_host", server.url());
    startLogic();
  }

  LoopbackHttpServer server;
};
