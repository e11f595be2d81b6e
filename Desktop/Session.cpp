#include "Desktop/Session.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Desktop/LargePages.h"
#include "Desktop/SettingsFiles.h"
#include "Engine/core/Cores.h"
#include "Engine/core/Files.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Store.h"
#include "Engine/core/Threads.h"
#include "Engine/scene/Stage.h"
#include "app/AppDelegate.h"
#include "config/Settings.h"
#include "ui/View.h"

namespace desktop {
namespace {

HeapTuning heapTuning = &mallopt;

// Pictures are decoded on several threads into blocks of megabytes. With its threshold for mapping blocks on their own
// left to adapt, glibc soon takes them from the threads' heaps, which keep much of the freed memory resident: from the
// first frame on, each is mapped on its own and given back as it is freed. Until that frame has been shown they come
// from the heaps like the rest: mapping and clearing each of the start's few, the window's own pictures and the first
// screen's, took the system's lock on the process's memory, which the threads opening the window and reading those
// pictures wait for in turn, and the start some milliseconds more. Each thread that allocates would have a heap of its
// own, too, which keeps what it freed: the readers, the web's workers and the rasteriser's threads share a few.
void keepLargeBlocksApart() {
  constexpr int LargeBlockBytes = 1 << 20;
  constexpr int StartsLargeBlockBytes = 32 << 20;  // The most that glibc takes.
  constexpr int MostHeaps = 4;
  heapTuning(M_MMAP_THRESHOLD, StartsLargeBlockBytes);
  heapTuning(M_ARENA_MAX, MostHeaps);
  engine::scheduler().post([] { engine::stage().afterFrame([] { heapTuning(M_MMAP_THRESHOLD, LargeBlockBytes); }); });
}

// What the Android layer has to say stands above the game's own toasts, so that neither replaces the other.
void tellPlayer(const std::string& text) {
  constexpr int HolderTag = -3003;
  Scene* scene = engine::stage().scene();
  if (!scene) return;
  scene->removeChildByTag(HolderTag);
  Label* line = place(label(text, 24)).wrap(900, Align::Center).outline(colors::Black, 2);
  add(scene, line)
      .at(win::point(512, 690))
      .scale(win::scaleFit)
      .z(Node::TopZ)
      .tag(HolderTag)
      .run(act::sequence(act::delay(4), act::fadeOut(0.5f), act::removeSelf()));
}

}  // namespace

void setHeapTuning(HeapTuning tune) { heapTuning = tune; }

void moveCodeToLargePagesOnceShown() {
  engine::scheduler().post([] {
    engine::stage().afterFrame([] {
      try {
        engine::threads::startDetached([] { moveCodeToLargePages(); });
      } catch (const std::system_error&) {
        moveCodeToLargePages();
      }
    });
  });
}

Session::~Session() {
  engine::http().shutDown();
  engine::stage().close();
  engine::store().close();
  if (lock_ >= 0) close(lock_);
}

bool Session::start() {
  keepLargeBlocksApart();
  engine::log::setTerminalLevel(options_.verbose ? engine::log::Level::Info : engine::log::Level::Warning);
  const engine::StageOptions window{
      .title = AppDelegate::WindowTitle, .size = options_.size, .offscreen = options_.headless && !options_.window};
  if (!applySettings(options_) || !openDataFolder()) return false;
  // Before anything runs beside the start.
  if (!engine::stage().connectToDisplay(window)) return false;
  // The local server's address is known at once, its socket made here, and the server starts once the first frame has
  // been drawn: it takes the processor for longer than the window takes to open, and what is sent to it meanwhile
  // waits on the socket. Where no socket can be made here, it comes up while the window opens.
  const bool serves = !options_.noServer && !settings::isSet("server_host");
  const bool startsLater = serves && server_.openWebSocket();
  if (startsLater) {
    settings::set("server_host", server_.address());
    engine::scheduler().post([this] { engine::stage().afterFrame([this] { server_.spawn(dataFolder_); }); });
  } else if (serves) {
    server_.spawn(dataFolder_);
  }
  // The first screen's pictures are read on reader threads while the window opens.
  if (!window.offscreen) AppDelegate::instance().readAheadFirstScreen();
  if (!engine::stage().open(window)) return false;
  if (serves && !startsLater && server_.listening()) settings::set("server_host", server_.address());
  if (!launch()) return false;
  // A window drawn as a player sees it; off screen the frames are stepped as fast as they go, alongside others.
  if (!window.offscreen) engine::cores::keepThisThreadOnItsCore();
  return true;
}

bool Session::openDataFolder() {
  dataFolder_ = dataFolderOf(options_);
  engine::files::makeFolder(dataFolder_);
  lock_ = open((dataFolder_ + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0) {
    engine::log::error("cannot write to the data folder %s: %s", dataFolder_.c_str(), std::strerror(errno));
    return false;
  }
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    engine::log::error("the game is already running on the data folder %s", dataFolder_.c_str());
    return false;
  }
  // The game saves as it goes, a hand at every turn: the frames need not wait for the disk.
  if (!engine::log::openFile(dataFolder_ + "gouji.log") ||
      !engine::store().open(dataFolder_ + "store.db", engine::Store::Writes::Behind)) {
    engine::log::error("cannot open the files in the data folder %s", dataFolder_.c_str());
    return false;
  }
  engine::files::setWritableFolder(dataFolder_);
  return true;
}

// The same steps as on a phone: the library's load entry, then the launch.
bool Session::launch() {
  android_ = std::make_unique<AndroidLayer>(
      AndroidLayer::Options{.dataFolder = dataFolder_, .opensLinks = !options_.headless, .tell = tellPlayer});
  JNI_OnLoad(android_->java().vm(), nullptr);
  if (!options_.link.empty()) android_->openWithLink(options_.link);
  return engine::stage().launch(AppDelegate::instance());
}

}  // namespace desktop
