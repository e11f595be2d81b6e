#include "Engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_thread.h>
#include <pthread.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "Engine/core/Clock.h"
#include "Engine/core/Cores.h"
#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Threads.h"
#include "Engine/render/Changes.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"
#include "Engine/render/ThreadContext.h"

namespace engine {
namespace {

// Plain OpenGL ES 2 has mipmaps only for sides that are powers of two. Known once OpenGL has started: a picture read
// ahead before that, by a screen made before the window first draws, is read without them, and again when it is first
// drawn small.
bool hasMipmapsOfAnySize() {
  static std::optional<bool> has;
  if (!has && renderer().context()) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    has = extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
  }
  return has.value_or(false);
}

// A screen's pictures are shared out among at most so many threads.
constexpr unsigned MostDecodingThreads = 6;
// One drawn halved is held whole while it is halved: so many bytes of those may be held at once, and a larger one is
// decoded alone. A frame that first showed a competition's page held 33 MB of whole pictures on six threads for 8 MB
// of halves.
constexpr size_t MostBytesDecodedAtOnce = 16 << 20;

// A picture that may be reduced is halved while each of its pixels still covers at most so many of the screen.
constexpr float MostEnlargement = 1.05f;
constexpr int MostHalvings = 3;

// Of a picture halved so many times, as Image::halved() halves it.
std::pair<int, int> halvedSize(Size size, int halvings) {
  auto width = static_cast<int>(size.width);
  auto height = static_cast<int>(size.height);
  for (int i = 0; i < halvings; ++i) {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  return {width, height};
}

// What a picture of that size holds beside its halves while it is halved so many times: itself, and its first half
// while the second is made.
size_t bytesWhileHalving(Size size, int halvings) {
  if (halvings == 0) return 0;
  const size_t whole = static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * sizeof(Color);
  return whole + (halvings > 1 ? whole / 4 : 0);
}

uint64_t nextSerial() {
  static std::atomic<uint64_t> made = 0;
  return ++made;
}

std::function<bool()>& frameDraws() { return immortal<std::function<bool()>>(); }

// Those whose sharper picture is being read on another thread.
std::vector<RefPtr<Texture>>& sharpening() { return immortal<std::vector<RefPtr<Texture>>>(); }

// Pictures read ahead are shared out among at most so many threads, which leave the others to the renderer.
constexpr unsigned MostReaders = 3;
// Where the frames hand pictures read ahead to OpenGL themselves, so many pixels of them reach it in a frame, beyond
// the first picture. A software renderer takes about 2 ms a megapixel, most of it in making room for the picture, and
// the frame that hands them over holds up the next one as any other: this is about a quarter of a millisecond.
constexpr size_t MostPixelsHandedOverAFrame = 1 << 17;
// While every frame draws and pictures wait for room, one of so many in a row hands them over all the same.
constexpr int FramesDrawnBeforeHandingOver = 10;
// A reading holds its pixels from when it is begun until they reach OpenGL, and the frames hand them over more slowly
// than the readers read: a table's pictures, all begun at once, held 50 MB beside those of the screen before it. So
// many bytes of them may be on their way at once, and the others are begun as those reach OpenGL, first asked first;
// a larger picture is begun alone. One that is halved counts its full size too until it has been read, as the reader
// holds both while it halves it: three readers decoding backdrops at their full size held 30 MB beyond the halves.
constexpr size_t MostBytesOnTheirWay = 16 << 20;

// Threads that decode pictures ahead of their drawing, in the order asked. They run as batch threads: waking one
// does not take the processor from the thread that woke it, which is drawing a frame.
class Readers {
 public:
  void post(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      // With no room for another thread, the job waits for those there are; with none, its picture is decoded when
      // it is drawn, as one never read ahead.
      if (jobs_.size() > idle_ && threads_.size() < wantedThreads()) {
        try {
          const cores::Anywhere anywhere;
          threads_.push_back(threads::start([this] { run(); }));
          ++idle_;
        } catch (const std::system_error& failure) {
          log::warning("Texture >>> cannot start a reader: %s", failure.what());
          if (threads_.empty()) {
            jobs_.pop_back();
            return;
          }
        }
      }
    }
    woken_.notify_one();
  }

  // Until no job is waiting or running.
  void waitUntilIdle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return isIdle(); });
  }
  // The same for at most so long; false when some still are.
  bool waitUntilIdleFor(std::chrono::milliseconds most) {
    std::unique_lock lock(mutex_);
    return done_.wait_for(lock, most, [this] { return isIdle(); });
  }

 private:
  static size_t wantedThreads() {
    const unsigned processors = std::thread::hardware_concurrency();
    return std::clamp(processors > 1 ? processors - 1 : 1, 1u, MostReaders);
  }

  bool isIdle() const { return jobs_.empty() && idle_ == threads_.size(); }

  void run() {
    const sched_param none{};
    if (const int refused = pthread_setschedparam(pthread_self(), SCHED_BATCH, &none)) {
      static std::once_flag told;
      std::call_once(told, [refused] {
        log::info("Texture >>> pictures are read ahead on common threads: %s", std::strerror(refused));
      });
    }
    std::unique_lock lock(mutex_);
    for (;;) {
      woken_.wait(lock, [this] { return !jobs_.empty(); });
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      --idle_;
      lock.unlock();
      job();
      // SDL keeps the error of a failed decoding for each thread, which a thread of our own must let go of.
      SDL_TLSCleanup();
      job = nullptr;
      lock.lock();
      ++idle_;
      if (isIdle()) done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable woken_;
  std::condition_variable done_;
  std::deque<std::function<void()>> jobs_;
  // They wait for jobs for as long as the program runs.
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
};

Readers& readers() { return immortal<Readers>(); }

// A thread with an OpenGL context that shares the window's textures, on which pictures read ahead reach OpenGL: a
// software renderer takes some milliseconds to make room for a large picture, which handing it over in slices does not
// spare a frame. Each job is told whether the thread has its context; one that has none leaves its picture to the
// frames. It runs as a batch thread, as the readers do.
class HandOver {
 public:
  static std::unique_ptr<HandOver> start(std::unique_ptr<ThreadContext> context) {
    std::unique_ptr<HandOver> handOver(new HandOver(std::move(context)));
    try {
      const cores::Anywhere anywhere;
      handOver->thread_ = threads::start([raw = handOver.get()] { raw->run(); });
    } catch (const std::system_error& failure) {
      log::warning("Texture >>> cannot start handing pictures over on a thread: %s", failure.what());
      return nullptr;
    }
    return handOver;
  }
  HandOver(const HandOver&) = delete;
  // Once the jobs given have ended, the thread lets go of its context, which then goes.
  ~HandOver() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    woken_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  void post(std::function<void(bool hasContext)> job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    woken_.notify_one();
  }
  bool waitUntilIdleFor(std::chrono::steady_clock::duration most) {
    std::unique_lock lock(mutex_);
    return done_.wait_for(lock, most, [this] { return jobs_.empty() && !running_; });
  }
  // Once the thread has found that it cannot make its context current.
  bool isRefused() const { return refused_.load(); }

 private:
  explicit HandOver(std::unique_ptr<ThreadContext> context) : context_(std::move(context)) {}

  void run() {
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
    const bool hasContext = context_->makeCurrent();
    if (!hasContext) {
      log::info("Texture >>> pictures reach OpenGL in the frames: no context shares the window's textures");
      refused_.store(true);
    }
    std::unique_lock lock(mutex_);
    for (;;) {
      woken_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
      if (jobs_.empty()) break;
      std::function<void(bool)> job = std::move(jobs_.front());
      jobs_.pop_front();
      running_ = true;
      lock.unlock();
      job(hasContext);
      job = nullptr;
      lock.lock();
      running_ = false;
      if (jobs_.empty()) done_.notify_all();
    }
    lock.unlock();
    if (hasContext) context_->letGo();
  }

  std::unique_ptr<ThreadContext> context_;
  std::mutex mutex_;
  std::condition_variable woken_;
  std::condition_variable done_;
  std::deque<std::function<void(bool)>> jobs_;
  bool running_ = false;
  bool stopping_ = false;
  std::atomic<bool> refused_ = false;
  std::thread thread_;
};

// The thread of the window's context, made when a frame first hands a picture over; and the context that it was
// asked for, which has none where none can be made.
struct HandingOver {
  std::unique_ptr<HandOver> thread;
  int context = 0;
};
HandingOver& handingOver() { return immortal<HandingOver>(); }

HandOver* handOverThread() {
  HandingOver& handing = handingOver();
  const int context = renderer().context();
  if (context == 0) return nullptr;
  if (handing.context != context) {
    handing.thread.reset();
    handing.context = context;
    if (std::unique_ptr<ThreadContext> shared = ThreadContext::likeCurrent(ThreadContext::Sharing::Textures)) {
      handing.thread = HandOver::start(std::move(shared));
    }
  }
  return handing.thread && !handing.thread->isRefused() ? handing.thread.get() : nullptr;
}

// Those on their way to OpenGL on that thread, in the order handed over.
std::vector<Texture*>& uploading() { return immortal<std::vector<Texture*>>(); }

// Of the pictures read ahead that this thread handed to OpenGL itself.
uint64_t& byTheFrames() {
  static uint64_t pictures = 0;
  return pictures;
}

// Those whose picture is to be read ahead, is being read, or has been and is still to be taken, in the order asked;
// those whose picture read ahead has been taken and is still to reach OpenGL; those being taken, a list kept from frame
// to frame so that it is not made anew in each; and the readings taken, let go of in a frame that draws nothing: a
// table's pictures come due together, and letting go of their readings there would cost the frame that takes them as
// much again.
struct PicturesAhead {
  std::vector<Texture*> reading;
  // The last of those, those not begun yet, and what those begun hold until they reach OpenGL or are let go of.
  size_t notBegun = 0;
  size_t bytesOnTheirWay = 0;
  std::vector<Texture*> sending;
  std::vector<Texture*> due;
  std::vector<std::shared_ptr<const void>> spent;
  // On the wall clock, the readings that had ended when the list was last looked through: it is looked through again
  // only once another has ended.
  uint64_t endedWhenLooked = 0;
  // Frames drawn since one that drew nothing or handed pictures over.
  int drawnInARow = 0;
};
std::vector<Texture*>& readingAhead() { return immortal<PicturesAhead>().reading; }
std::vector<Texture*>& sending() { return immortal<PicturesAhead>().sending; }
std::vector<Texture*>& due() { return immortal<PicturesAhead>().due; }
std::vector<std::shared_ptr<const void>>& spent() { return immortal<PicturesAhead>().spent; }
// Counted by the readers as each ends a reading.
std::atomic<uint64_t>& readingsEnded() { return immortal<std::atomic<uint64_t>>(); }
// Set by the frames when all they wait for is a reader: the next reader to end hands over what it read.
std::atomic<bool>& handOverOnReadingEnd() { return immortal<std::atomic<bool>>(); }
// Counted by the thread that hands pictures to OpenGL as each ends, and as the frames last looked.
struct UploadsEnded {
  std::atomic<uint64_t> count = 0;
  uint64_t whenLooked = 0;
};
UploadsEnded& uploadsEnded() { return immortal<UploadsEnded>(); }

// Of the pictures read ahead that were taken before a reader had read them: decoded by the taker, or waited for.
uint64_t& onTheSpot() {
  static uint64_t pictures = 0;
  return pictures;
}

// Of the pictures that prepare() decoded or waited for and that are not counted on the spot.
uint64_t& readiedByPreparing() {
  static uint64_t pictures = 0;
  return pictures;
}

// Of the pixels let go of since the memory was last handed back, on the main thread.
size_t& freedSinceHandedBack() {
  static size_t bytes = 0;
  return bytes;
}

size_t bytesOf(const Image& image) { return image.pixels.size() * sizeof(Color); }

}  // namespace

struct Texture::Reading {
  enum State : int { Queued, Running, Done, Dropped };

  std::string fullPath;
  int halvings = 0;
  bool withMipmaps = false;
  uint64_t dueFrame = 0;
  // What the pixels take once read, and whether a reader has been given it: until then it waits for room.
  size_t bytes = 0;
  // What the picture takes beside them while the reader halves it, at its full size and halved once.
  size_t decoding = 0;
  bool begun = false;
  // Reserved by the main thread for the opaque map, which is kept as long as the texture: made in the reader's own
  // memory, it would pin what the reader's thread took around it, which is not handed back while something in it lives.
  std::vector<uint8_t> mapRoom;
  size_t mapBlocks = 0;
  // Set by the reader as it begins and as it ends, or by the main thread when it takes over or lets go of a queued
  // reading; the pixels are the reader's until it is done.
  std::atomic<int> state = Queued;
  std::optional<Pixels> pixels;
};

struct Texture::Upload {
  enum State : int { Queued, Running, Done, Refused, Dropped };

  // The thread's once it has begun, which lets go of them once they are in OpenGL.
  Image image;
  std::vector<Image> mipmaps;
  bool madeMipmaps = false;
  bool sampledWithMipmaps = false;
  int halvings = 0;
  bool greyOnly = false;
  int context = 0;
  size_t bytes = 0;
  // Made by the thread, and the frames' once it is done: the window's context shares it.
  GLuint handle = 0;
  // Set by the thread as it begins and as it ends, or as it finds that it has no context; by the main thread when it
  // takes over or lets go of one that the thread has not begun, or lets go of one under way, whose texture the thread
  // then deletes.
  std::atomic<int> state = Queued;
};

Texture::Texture(Image image, float pixelsPerUnit, std::string name, std::string fullPath)
    : name_(std::move(name)),
      fullPath_(std::move(fullPath)),
      image_(std::move(image)),
      pixelSize_(image_->width, image_->height),
      pixelsPerUnit_(pixelsPerUnit),
      serial_(nextSerial()) {}

Texture::Texture(std::string fullPath, Size pixelSize, float pixelsPerUnit, std::string name)
    : name_(std::move(name)),
      fullPath_(std::move(fullPath)),
      pixelSize_(pixelSize),
      pixelsPerUnit_(pixelsPerUnit),
      serial_(nextSerial()) {}

Texture::~Texture() {
  freedSinceHandedBack() += bytesHeld();
  letGoOfRoom(std::exchange(roomOnTheWay_, 0));
  if (reading_) dropReadAhead();
  if (upload_) dropUpload(false);
  std::erase(sending(), this);
  if (handle_ && context_ == renderer().context()) glDeleteTextures(1, &handle_);
}

Texture* Texture::fromBytes(std::string_view bytes, std::string name) {
  std::optional<Image> image = Image::decode(bytes);
  return image ? make<Texture>(std::move(*image), 1.f, std::move(name)) : nullptr;
}

void Texture::bind(bool shrunk) {
  static uint64_t bindings = 0;
  lastBound_ = ++bindings;
  if (upload_) finishUpload();
  shrunk = shrunk && hasMipmapsOfAnySize() && !hasOneLevel_;
  if (readsFileNow(shrunk) && !isReady_) readyPixels(shrunk);
  if (needsUploading() || isReady_) {
    upload();
  } else {
    glBindTexture(GL_TEXTURE_2D, handle_);
  }
  if (shrunk && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
  if (std::exchange(usesMipmaps_, shrunk) != shrunk) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
}

size_t Texture::prepare(std::span<const Use> uses) {
  const uint64_t onTheSpotBefore = onTheSpot();
  const size_t readied = prepareUses(uses);
  readiedByPreparing() += readied - std::min<uint64_t>(readied, onTheSpot() - onTheSpotBefore);
  return readied;
}

uint64_t Texture::readiedSoFar() { return onTheSpot() + readiedByPreparing(); }

size_t Texture::prepareUses(std::span<const Use> uses) {
  const bool mipmaps = hasMipmapsOfAnySize();
  std::vector<Use> waiting;
  std::unordered_set<Texture*> seen;
  // One that the frame draws both at its size and small is decoded at once with its mipmaps, rather than read from its
  // file again for them when it is first bound to be drawn small.
  std::unordered_set<Texture*> drawnSmall;
  for (const Use& use : uses) {
    if (use.shrunk) drawnSmall.insert(use.texture);
  }
  size_t awaited = 0;
  for (const Use& use : uses) {
    Texture* texture = use.texture;
    // One on its way to OpenGL is there once it is bound.
    if (texture->upload_) continue;
    // One that was to be read ahead with its mipmaps, because it is shown small later, is decoded here with them.
    const bool hasLevels = mipmaps && !texture->hasOneLevel_;
    const bool shrunk = (use.shrunk || (texture->reading_ && texture->reading_->withMipmaps)) && hasLevels;
    // One in OpenGL that is read again, as for more detail, is drawn as it is until its reader is done, unless this use
    // needs the mipmaps that it lacks.
    const bool drawsAsItIs = !texture->needsUploading() && !texture->wantsMipmapsFromFile(use.shrunk && hasLevels);
    if (texture->reading_ && !drawsAsItIs && texture->takeReadAhead(shrunk) == ReadAhead::Awaited) ++awaited;
    // Taken from a reader with less detail than it is now drawn with, it is read again, as one in OpenGL would be.
    if (texture->isReady_ && texture->needsUploading() && texture->madeHalvings_ > texture->wantedHalvings() &&
        clock::isSimulated()) {
      texture->image_.reset();
      texture->isReady_ = false;
    }
    const bool withMipmaps = shrunk || (hasLevels && drawnSmall.contains(texture));
    const bool isWaiting = texture->needsUploading() || texture->readsFileNow(withMipmaps);
    if (!isWaiting && !texture->reading_ && texture->wantsMoreDetail() && !texture->isReady_) {
      texture->readSharperMeanwhile();
    }
    if (isWaiting && !texture->isReady_ && seen.insert(texture).second) waiting.push_back({texture, withMipmaps});
  }
  if (waiting.empty()) return awaited;

  // Those decoded in memory already are only halved. Each decoded picture is handed to OpenGL by the main thread as
  // soon as it is decoded, rather than when it is first drawn, while the other threads go on decoding: a screen's first
  // frame that decoded 91 pictures held them all at once, beside OpenGL's copies of those drawn first.
  const bool sends = renderer().context() != 0;
  std::vector<size_t> costs;
  for (const Use& use : waiting) {
    Texture* texture = use.texture;
    const size_t cost = bytesWhileHalving(texture->pixelSize_, texture->wantedHalvings());
    const size_t decoded = texture->image_ ? bytesOf(*texture->image_) : 0;
    costs.push_back(cost > decoded ? cost - decoded : 0);
  }
  std::mutex mutex;
  std::condition_variable freed;
  size_t next = 0;
  size_t held = 0;
  size_t decoding = 0;
  // Decoded by the other threads and still to be handed to OpenGL by this one.
  std::deque<size_t> decoded;
  const auto decode = [&](bool onMainThread) {
    for (;;) {
      size_t index = 0;
      std::optional<size_t> toSend;
      {
        std::unique_lock lock(mutex);
        // This thread also waits for the others to end, so as to hand over what they decode.
        freed.wait(lock, [&] {
          if (onMainThread && !decoded.empty()) return true;
          if (next == waiting.size()) return !onMainThread || decoding == 0;
          return held == 0 || held + costs[next] <= MostBytesDecodedAtOnce;
        });
        if (onMainThread && !decoded.empty()) {
          toSend = decoded.front();
          decoded.pop_front();
        } else if (next == waiting.size()) {
          return;
        } else {
          index = next++;
          held += costs[index];
          ++decoding;
        }
      }
      if (toSend) {
        waiting[*toSend].texture->sendToOpenGL();
        continue;
      }
      waiting[index].texture->readyPixels(waiting[index].shrunk && mipmaps);
      {
        const std::lock_guard lock(mutex);
        held -= costs[index];
        --decoding;
        if (sends && !onMainThread) decoded.push_back(index);
      }
      freed.notify_all();
      if (sends && onMainThread) waiting[index].texture->sendToOpenGL();
    }
  };
  const size_t threads = std::min<size_t>({waiting.size(), MostDecodingThreads, std::thread::hardware_concurrency()});
  std::vector<threads::Outcome<void>> helpers;
  std::optional<cores::Anywhere> anywhere;
  if (threads > 1) anywhere.emplace();
  // A helper that cannot be started leaves its share to the others and this thread.
  for (size_t i = 1; i < threads; ++i) {
    try {
      helpers.push_back(threads::startJoined([&] {
        decode(false);
        // SDL keeps the error of a failed decoding for each thread, which a thread of our own must let go of.
        SDL_TLSCleanup();
      }));
    } catch (const std::system_error&) {
      break;
    }
  }
  anywhere.reset();
  decode(true);
  return awaited + waiting.size();
}

bool Texture::readAhead(bool shrunk) {
  shrunk = shrunk && hasMipmapsOfAnySize();
  if (reading_) {
    // Asked for again, maybe sharper or smaller too: a reading that does not give what is asked now is begun anew.
    if (reading_->halvings == wantedHalvings() && (reading_->withMipmaps || !shrunk)) return true;
    shrunk = shrunk || reading_->withMipmaps;
    dropReadAhead();
  }
  if (upload_) return false;
  // Before OpenGL has started, as while the window opens, every picture has yet to reach it. One there already is read
  // again for its mipmaps, or for more detail than it has there, as a screen to come shows it larger: rather than by
  // the step that asks, or by a thread that every frame waits for until it is done.
  const bool isToReachOpenGl = needsUploading() || !renderer().context();
  const bool isToBeReadAgain = wantsMipmapsFromFile(shrunk) || wantsMoreDetail();
  if (isReady_ || image_ || fullPath_.empty() || !(isToReachOpenGl || isToBeReadAgain)) return false;
  reading_ = std::make_shared<Reading>();
  reading_->fullPath = fullPath_;
  reading_->halvings = wantedHalvings();
  reading_->withMipmaps = shrunk;
  reading_->dueFrame = clock::frameCount() + static_cast<uint64_t>(ReadAheadFrames);
  const auto [width, height] = halvedSize(pixelSize_, reading_->halvings);
  reading_->mapBlocks = OpaqueMap::blocksOf(width, height);
  reading_->mapRoom.reserve(reading_->mapBlocks);
  reading_->bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(Color) * (shrunk ? 4 : 3) / 3;
  reading_->decoding = bytesWhileHalving(pixelSize_, reading_->halvings);
  readingAhead().push_back(this);
  ++immortal<PicturesAhead>().notBegun;
  beginReadingsWithinRoom();
  return true;
}

void Texture::beginReadingsWithinRoom() {
  PicturesAhead& ahead = immortal<PicturesAhead>();
  while (ahead.notBegun > 0) {
    Texture* texture = ahead.reading[ahead.reading.size() - ahead.notBegun];
    if (!texture->hasRoomToBegin()) return;
    --ahead.notBegun;
    texture->beginReading();
  }
}

bool Texture::hasRoomToBegin() const {
  const size_t onTheirWay = immortal<PicturesAhead>().bytesOnTheirWay;
  return onTheirWay == 0 || onTheirWay + reading_->bytes + reading_->decoding <= MostBytesOnTheirWay;
}

void Texture::beginReading() {
  immortal<PicturesAhead>().bytesOnTheirWay += reading_->bytes + reading_->decoding;
  reading_->begun = true;
  readers().post([reading = reading_] {
    int queued = Reading::Queued;
    if (!reading->state.compare_exchange_strong(queued, Reading::Running)) return;
    reading->pixels = Pixels::make(std::nullopt, reading->fullPath, reading->halvings, reading->withMipmaps,
                                   std::move(reading->mapRoom));
    reading->state.store(Reading::Done);
    reading->state.notify_all();
    ++readingsEnded();
    if (handOverOnReadingEnd().exchange(false)) scheduler().post([] { textures().handOverReadAhead(); });
  });
}

void Texture::letGoOfRoom(size_t bytes) {
  size_t& onTheirWay = immortal<PicturesAhead>().bytesOnTheirWay;
  onTheirWay -= std::min(bytes, onTheirWay);
}

void Texture::leaveReadingsAhead() {
  PicturesAhead& ahead = immortal<PicturesAhead>();
  const auto at = std::ranges::find(ahead.reading, this);
  if (at == ahead.reading.end()) return;
  if (!reading_->begun) --ahead.notBegun;
  ahead.reading.erase(at);
}

void Texture::dropReadAhead() {
  // A queued reading is not begun; a running one ends on its own, and what it read goes with it.
  int queued = Reading::Queued;
  reading_->state.compare_exchange_strong(queued, Reading::Dropped);
  if (reading_->begun) letGoOfRoom(reading_->bytes + reading_->decoding);
  leaveReadingsAhead();
  reading_.reset();
}

Texture::ReadAhead Texture::takeReadAhead(bool withMipmaps) {
  if (!reading_) return ReadAhead::Missed;
  leaveReadingsAhead();
  Reading* const reading = reading_.get();
  spent().push_back(std::move(reading_));
  const size_t room = reading->begun ? reading->bytes : 0;
  int state = Reading::Queued;
  // Not begun: decoded by the caller, as if it had never been asked for.
  if (reading->state.compare_exchange_strong(state, Reading::Dropped)) {
    letGoOfRoom(room + (reading->begun ? reading->decoding : 0));
    ++onTheSpot();
    return ReadAhead::Missed;
  }
  const bool waits = state == Reading::Running;
  if (waits) {
    ++onTheSpot();
    reading->state.wait(Reading::Running);
  }
  // The picture at its full size has gone with its reading.
  letGoOfRoom(reading->begun ? reading->decoding : 0);
  // Drawn sharper meanwhile than it was read, it is read again at once, as if it had not been read ahead.
  if (!reading->pixels || (withMipmaps && !reading->withMipmaps) || reading->halvings > wantedHalvings()) {
    reading->pixels.reset();
    letGoOfRoom(room);
    return ReadAhead::Missed;
  }
  // Its room is let go of as its pixels reach OpenGL.
  roomOnTheWay_ += room;
  // A file changed since its size was read may need a larger map than the room made for it, which the reader made in
  // its own memory.
  const Image& image = reading->pixels->image;
  if (reading->pixels->opaqueMap && OpaqueMap::blocksOf(image.width, image.height) > reading->mapBlocks) {
    reading->pixels->opaqueMap = OpaqueMap(*reading->pixels->opaqueMap);
  }
  take(std::move(reading->pixels));
  return waits ? ReadAhead::Awaited : ReadAhead::Taken;
}

bool Texture::takeHandedOver() {
  UploadsEnded& ended = uploadsEnded();
  if (uploading().empty() || ended.count.load() == ended.whenLooked) return false;
  ended.whenLooked = ended.count.load();
  const std::vector<Texture*> handed = uploading();
  for (Texture* texture : handed) texture->takeUpload();
  if (!readingAhead().empty() || !sending().empty() || !spent().empty()) return true;
  if (uploading().empty()) handBackFreedMemory();
  return false;
}

bool Texture::waitsForReadersAlone() {
  if (clock::isSimulated() || !sending().empty() || !spent().empty() || !uploading().empty() ||
      immortal<PicturesAhead>().notBegun > 0 || readingAhead().empty()) {
    return false;
  }
  // Asked for before the look, so that a reader that ends meanwhile either is seen done or sees the ask.
  handOverOnReadingEnd().store(true);
  const bool reading = std::ranges::all_of(readingAhead(), [](const Texture* texture) {
    const int state = texture->reading_->state.load();
    return texture->reading_->begun && (state == Reading::Queued || state == Reading::Running);
  });
  if (!reading) handOverOnReadingEnd().store(false);
  return reading;
}

bool Texture::handOverReadAhead() {
  // Those on the thread's way are not looked for frame by frame: the thread brings the look that takes them.
  const auto waiting = [] { return !readingAhead().empty() || !sending().empty() || !spent().empty(); };
  // Those that the thread has handed to OpenGL are taken in any frame, which costs it nothing, and their room is the
  // readers' at once.
  if (!uploading().empty()) {
    const std::vector<Texture*> handed = uploading();
    for (Texture* texture : handed) texture->takeUpload();
  }
  beginReadingsWithinRoom();
  // A frame that draws is left to draw as soon as it can: what has been read waits for a frame that draws nothing.
  // While others wait for its room, a frame that draws takes what has been read, and now and then, when every frame
  // has drawn for a while, as while a new table's first frames draw its deal, hands over as much as a frame that draws
  // nothing would: the others would wait for as long as the screen moves.
  PicturesAhead& ahead = immortal<PicturesAhead>();
  const bool draws = frameDraws() ? frameDraws()() : changes::peek() == changes::Noted::Anything;
  ahead.drawnInARow = draws ? ahead.drawnInARow + 1 : 0;
  if (draws && ahead.notBegun == 0) return waiting();

  // Only those that a reader has read are taken: a frame never decodes a picture read ahead nor waits for a reader,
  // and those still to be begun wait for the room that the ones taken let go of as they reach OpenGL. Taken off the
  // list at once rather than one by one: a table's 150 pictures come due together. Those begun come first in the list,
  // in the order asked.
  due().clear();
  auto candidates = readingAhead().end() - static_cast<std::ptrdiff_t>(ahead.notBegun);
  if (clock::isSimulated()) {
    // Each is due so many frames after it was asked for, and no earlier, whenever its reader ends: no thread may
    // decide in which frame something happens. Those due come first.
    const uint64_t frame = clock::frameCount();
    candidates = std::ranges::find_if(readingAhead().begin(), candidates,
                                      [frame](Texture* texture) { return frame < texture->reading_->dueFrame; });
  } else if (const uint64_t ended = readingsEnded().load(); ended != ahead.endedWhenLooked) {
    // On the wall clock the list is looked through again only once another reading has ended.
    ahead.endedWhenLooked = ended;
  } else {
    candidates = readingAhead().begin();
  }
  const auto read = std::stable_partition(readingAhead().begin(), candidates, [](Texture* texture) {
    return texture->reading_->state.load() == Reading::Done;
  });
  due().assign(readingAhead().begin(), read);
  readingAhead().erase(readingAhead().begin(), read);
  sending().reserve(sending().size() + due().size());
  for (Texture* texture : due()) {
    // One that failed is left to the frame that first draws it, which tells of it.
    texture->takeReadAhead(texture->reading_->withMipmaps);
    if (texture->isReady_) sending().push_back(texture);
    // Beyond the room, as when a picture larger than all of it is taken, the first taken reach OpenGL now.
    while (ahead.bytesOnTheirWay > MostBytesOnTheirWay && sending().size() > 1) {
      Texture* first = sending().front();
      sending().erase(sending().begin());
      if (first->isReady_) first->handToOpenGL();
    }
  }

  if (!draws) spent().clear();
  if (!draws || ahead.drawnInARow >= FramesDrawnBeforeHandingOver) {
    ahead.drawnInARow = 0;
    // The thread takes them all at once, which costs the frame nothing.
    const bool onAThread = !sending().empty() && handOverThread() != nullptr;
    std::vector<Texture*> handed;
    size_t pixels = 0;
    const auto sent = std::ranges::find_if(sending(), [&](Texture* texture) {
      if (!onAThread && pixels >= MostPixelsHandedOverAFrame) return true;
      // One drawn meanwhile has reached OpenGL already.
      if (!texture->isReady_) return false;
      pixels += static_cast<size_t>(texture->image_->width) * static_cast<size_t>(texture->image_->height);
      handed.push_back(texture);
      return false;
    });
    sending().erase(sending().begin(), sent);
    for (Texture* texture : handed) texture->handToOpenGL();
  }
  // The room that those let go of is the readers' at once, so that they read while the next frames step.
  beginReadingsWithinRoom();
  if (waiting()) return true;
  if (!uploading().empty()) return false;
  ahead.drawnInARow = 0;
  // The pictures were let go of as they reached OpenGL or were dropped, but the memory that the readers took for them
  // stays with their threads unless it is handed back.
  handBackFreedMemory();
  return false;
}

// A sanitizer's allocator keeps a heap of its own, and glibc's, which it never set up, is not there to be trimmed:
// walking it reads through a null arena.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TEXTURE_HEAP_IS_SANITIZERS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TEXTURE_HEAP_IS_SANITIZERS 1
#endif

void Texture::handBackFreedMemory() {
  freedSinceHandedBack() = 0;
#if defined(__GLIBC__) && !defined(TEXTURE_HEAP_IS_SANITIZERS)
  readers().post([] { malloc_trim(0); });
#endif
}

void Texture::handBackFreedMemoryOnceMuch() {
  if (freedSinceHandedBack() >= HandedBackBytes) handBackFreedMemory();
}

size_t Texture::bytesFreedSinceHandedBack() { return freedSinceHandedBack(); }

void Texture::setFrameDraws(std::function<bool()> draws) { frameDraws() = std::move(draws); }

void Texture::stopReadingAhead() {
  while (!readingAhead().empty()) readingAhead().back()->dropReadAhead();
  for (Texture* texture : sending()) letGoOfRoom(std::exchange(texture->roomOnTheWay_, 0));
  sending().clear();
  spent().clear();
  readers().waitUntilIdle();
}

bool Texture::waitForReadingAhead(std::chrono::milliseconds most) {
  const auto until = std::chrono::steady_clock::now() + most;
  if (!readers().waitUntilIdleFor(most)) return false;
  HandOver* thread = handingOver().thread.get();
  return !thread || thread->waitUntilIdleFor(std::max(until - std::chrono::steady_clock::now(),
                                                      std::chrono::steady_clock::duration::zero()));
}

bool Texture::handsOverOnAThread() {
  const HandingOver& handing = handingOver();
  return handing.context != 0 && handing.context == renderer().context() && handing.thread &&
         !handing.thread->isRefused();
}

uint64_t Texture::handedOverByTheFrames() { return byTheFrames(); }

void Texture::stopHandingOver() {
  // What the thread has not begun stays with its texture for the next context; what it has, goes with this one.
  while (!uploading().empty()) uploading().back()->dropUpload(true);
  handingOver() = {};
}

void Texture::handToOpenGL() {
  HandOver* thread = handOverThread();
  if (!thread || !isReady_ || !image_) {
    sendToOpenGL();
    return;
  }
  auto upload = std::make_shared<Upload>();
  upload->image = std::move(*image_);
  upload->mipmaps = std::move(mipmaps_);
  upload->madeMipmaps = madeMipmaps_;
  upload->sampledWithMipmaps = !upload->mipmaps.empty();
  upload->halvings = madeHalvings_;
  upload->greyOnly = holdsGreyOnly_;
  upload->context = renderer().context();
  upload->bytes = bytesOf(upload->image);
  for (const Image& mipmap : upload->mipmaps) upload->bytes += bytesOf(mipmap);
  image_.reset();
  mipmaps_.clear();
  isReady_ = madeMipmaps_ = false;
  madeHalvings_ = 0;
  // Known from now on, as once it is there.
  storedSize_ = Size(upload->image.width, upload->image.height);
  upload_ = upload;
  uploading().push_back(this);
  thread->post([upload = std::move(upload)](bool hasContext) {
    int queued = Upload::Queued;
    if (!hasContext) {
      upload->state.compare_exchange_strong(queued, Upload::Refused);
      upload->state.notify_all();
      ++uploadsEnded().count;
      return;
    }
    if (!upload->state.compare_exchange_strong(queued, Upload::Running)) return;
    GLuint handle = 0;
    {
      const Image image = std::move(upload->image);
      const std::vector<Image> mipmaps = std::move(upload->mipmaps);
      glGenTextures(1, &handle);
      glBindTexture(GL_TEXTURE_2D, handle);
      fillBound(image, mipmaps, upload->greyOnly);
      // Bound here, a texture that the window deletes would live on until this context bound another.
      glBindTexture(GL_TEXTURE_2D, 0);
      // The window's context may draw it only once OpenGL has done with it here.
      glFinish();
    }
    upload->handle = handle;
    int running = Upload::Running;
    if (!upload->state.compare_exchange_strong(running, Upload::Done)) {
      // Let go of meanwhile.
      glDeleteTextures(1, &handle);
      glFlush();
    }
    upload->state.notify_all();
    ++uploadsEnded().count;
  });
}

void Texture::takeUpload() {
  const int state = upload_->state.load();
  if (state == Upload::Done) {
    std::erase(uploading(), this);
    const Upload& upload = *upload_;
    // One of another size, or without the mipmaps that it now has, was there already under a name of its own.
    if (handle_ && !needsUploading()) glDeleteTextures(1, &handle_);
    handle_ = upload.handle;
    context_ = upload.context;
    halvings_ = upload.halvings;
    hasMipmaps_ = upload.madeMipmaps;
    usesMipmaps_ = upload.sampledWithMipmaps;
    freedSinceHandedBack() += upload.bytes;
    upload_.reset();
    letGoOfRoom(std::exchange(roomOnTheWay_, 0));
  } else if (state == Upload::Refused) {
    // Left to the frames, first.
    std::erase(uploading(), this);
    takeBackPixels();
    sending().insert(sending().begin(), this);
  }
}

void Texture::finishUpload() {
  int state = Upload::Queued;
  if (upload_->state.compare_exchange_strong(state, Upload::Dropped) || state == Upload::Refused) {
    std::erase(uploading(), this);
    takeBackPixels();
    return;
  }
  if (state == Upload::Running) upload_->state.wait(Upload::Running);
  takeUpload();
}

void Texture::takeBackPixels() {
  Upload& upload = *upload_;
  image_ = std::move(upload.image);
  mipmaps_ = std::move(upload.mipmaps);
  madeMipmaps_ = upload.madeMipmaps;
  madeHalvings_ = upload.halvings;
  isReady_ = true;
  upload_.reset();
}

void Texture::dropUpload(bool keepsPixels) {
  std::erase(uploading(), this);
  int state = Upload::Queued;
  if (upload_->state.compare_exchange_strong(state, Upload::Dropped) || state == Upload::Refused) {
    if (keepsPixels) {
      takeBackPixels();
      return;
    }
  } else if (state == Upload::Running && !upload_->state.compare_exchange_strong(state, Upload::Dropped)) {
    // It ended meanwhile.
    state = upload_->state.load();
  }
  // The thread deletes one let go of under way; one that it has ended is the window context's.
  if (state == Upload::Done && upload_->context == renderer().context()) glDeleteTextures(1, &upload_->handle);
  freedSinceHandedBack() += upload_->bytes;
  upload_.reset();
  // Its pixels are read again when it is next drawn.
  if (keepsPixels) storedSize_ = {};
}

void Texture::noteShownAt(float scale) { noteDrawnAt(renderer().pixelsPerUnit() * scale / pixelsPerUnit_); }

void Texture::sendToOpenGL() {
  // One on its way is there once it is bound.
  if (upload_) return;
  // Also what has been made ready of it since it was sent, such as its mipmaps.
  if (renderer().context() && (needsUploading() || isReady_)) upload();
}

bool Texture::unload() {
  if (fullPath_.empty()) return false;
  freedSinceHandedBack() += bytesHeld();
  letGoOfRoom(std::exchange(roomOnTheWay_, 0));
  if (reading_) dropReadAhead();
  if (upload_) dropUpload(false);
  std::erase(sending(), this);
  if (handle_ && context_ == renderer().context()) glDeleteTextures(1, &handle_);
  handle_ = 0;
  context_ = 0;
  storedSize_ = {};
  halvings_ = 0;
  hasMipmaps_ = usesMipmaps_ = false;
  image_.reset();
  mipmaps_.clear();
  isReady_ = madeMipmaps_ = false;
  madeHalvings_ = 0;
  return true;
}

size_t Texture::bytesOnTheirWay() {
  size_t bytes = 0;
  for (const Texture* texture : readingAhead()) bytes += texture->reading_->bytes;
  for (const Texture* texture : sending()) bytes += texture->roomOnTheWay_;
  for (const Texture* texture : uploading()) bytes += texture->roomOnTheWay_;
  return bytes;
}

size_t Texture::bytesHeld() const {
  size_t bytes = 0;
  // OpenGL's mipmaps take a third as much again.
  if (!needsUploading()) {
    bytes += static_cast<size_t>(storedSize_.width * storedSize_.height) * bytesPerPixelInOpenGL() *
             (hasMipmaps_ ? 4 : 3) / 3;
  }
  if (image_) bytes += bytesOf(*image_);
  for (const Image& mipmap : mipmaps_) bytes += bytesOf(mipmap);
  if (upload_) bytes += upload_->bytes;
  return bytes;
}

bool Texture::needsUploading() const { return context_ != renderer().context(); }

size_t Texture::bytesPerPixelInOpenGL() const { return holdsGreyOnly_ ? 2 : sizeof(Color); }

// Two bytes a pixel, its grey and its alpha, as OpenGL takes a picture of grey: sampled, it gives the grey as red,
// green and blue.
std::vector<uint8_t> Texture::greyAndAlphaOf(const Image& pixels) {
  std::vector<uint8_t> grey(pixels.pixels.size() * 2);
  for (size_t i = 0; i < pixels.pixels.size(); ++i) {
    grey[2 * i] = pixels.pixels[i].r;
    grey[2 * i + 1] = pixels.pixels[i].a;
  }
  return grey;
}

// Making mipmaps in OpenGL costs a software renderer much more than reading the file again and making them here.
bool Texture::wantsMipmapsFromFile(bool shrunk) const {
  return shrunk && !hasMipmaps_ && !needsUploading() && !fullPath_.empty();
}

int Texture::wantedHalvings() const {
  if (!reducible_) return 0;
  const float sharpest = sharpestDrawing_ > 0 ? sharpestDrawing_ : renderer().pixelsPerUnit() / pixelsPerUnit_;
  int halvings = 0;
  while (halvings < MostHalvings && sharpest * static_cast<float>(2 << halvings) <= MostEnlargement) ++halvings;
  return halvings;
}

bool Texture::wantsMoreDetail() const { return !needsUploading() && halvings_ > wantedHalvings(); }

// On a simulated clock no thread may decide in which frame something happens.
bool Texture::readsFileNow(bool shrunk) const {
  return wantsMipmapsFromFile(shrunk) || (wantsMoreDetail() && clock::isSimulated() && !reading_);
}

void Texture::readSharperMeanwhile() {
  if (sharper_.valid()) return;
  const cores::Anywhere anywhere;
  // Without a thread for it, the picture stays as it is.
  try {
    sharper_ = threads::async([path = fullPath_, halvings = wantedHalvings(), mipmaps = hasMipmaps_] {
      std::optional<Pixels> pixels = Pixels::make(std::nullopt, path, halvings, mipmaps);
      SDL_TLSCleanup();
      return pixels;
    });
  } catch (const std::system_error&) {
    return;
  }
  sharpening().emplace_back(this);
}

bool Texture::takeSharperPictures() {
  const auto isRead = [](const RefPtr<Texture>& texture) {
    if (texture->sharper_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    texture->take(texture->sharper_.get());
    ++texture->revision_;
    changes::note();
    return true;
  };
  return std::erase_if(sharpening(), isRead) > 0;
}

bool Texture::isReadingSharperPictures() { return !sharpening().empty(); }

void Texture::update(int column, int row, const Image& premultiplied) {
  bind();
  if (holdsGreyOnly_) {
    const std::vector<uint8_t> grey = greyAndAlphaOf(premultiplied);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, premultiplied.width, premultiplied.height, GL_LUMINANCE_ALPHA,
                    GL_UNSIGNED_BYTE, grey.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, premultiplied.width, premultiplied.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.pixels.data());
  }
  opaque_ = hasMipmaps_ = false;
  opaqueMap_.reset();
  knownParts_.clear();
}

std::optional<Rect> Texture::opaquePart(const Rect& part) {
  if (!opaqueMap_) return std::nullopt;
  return partOf(part, true);
}

std::optional<Rect> Texture::clearPart(const Rect& part) {
  if (!opaqueMap_) return std::nullopt;
  return partOf(part, false);
}

Rect Texture::partBetween(Vec2 corner, Vec2 opposite) {
  return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::abs(opposite.x - corner.x),
          std::abs(opposite.y - corner.y)};
}

Texture::Learning Texture::learnPartsOf(const Rect& source) {
  if (!opaqueMap_) return reading_ ? Learning::Later : Learning::Known;
  // The corners of the quad that draws it, whichever way it is turned or mirrored.
  const Sides sides = sidesOf(source);
  const Rect part = partBetween({sides.left, sides.lower}, {sides.right, sides.upper});
  const KnownParts::Entry* known = knownParts_.find(cornersOf(part));
  const bool opaque = opaqueMap_->hasOpaqueBlocks() && !(known && known->knowsOpaque);
  const bool clear = opaqueMap_->hasClearBlocks() && !(known && known->knowsClear);
  if (opaque) partOf(part, true);
  if (clear) partOf(part, false);
  return opaque || clear ? Learning::Learnt : Learning::Known;
}

std::array<float, 4> Texture::cornersOf(const Rect& part) {
  return {part.left(), part.bottom(), part.right(), part.top()};
}

std::optional<Rect> Texture::partOf(const Rect& part, bool opaque) {
  KnownParts::Entry& known = knownParts_.take(cornersOf(part));
  if (opaque) {
    if (!std::exchange(known.knowsOpaque, true)) known.opaque = opaqueMap_->innerPart(part);
    return known.opaque;
  }
  if (!std::exchange(known.knowsClear, true)) known.clear = opaqueMap_->clearPart(part);
  return known.clear;
}

size_t Texture::KnownParts::home(const std::array<float, 4>& corners) const {
  // Of the corners' bits, minus zero taken as zero, so that equal corners hash alike.
  uint64_t hash = 0xcbf29ce484222325;
  for (const float corner : corners) hash = (hash ^ std::bit_cast<uint32_t>(corner + 0.f)) * 0x100000001b3;
  return static_cast<size_t>(hash ^ (hash >> 32)) & (slots_.size() - 1);
}

const Texture::KnownParts::Entry* Texture::KnownParts::find(const std::array<float, 4>& corners) const {
  if (slots_.empty()) return nullptr;
  for (size_t slot = home(corners);; slot = (slot + 1) & (slots_.size() - 1)) {
    const Entry& entry = slots_[slot];
    if (!entry.used) return nullptr;
    if (entry.corners == corners) return &entry;
  }
}

Texture::KnownParts::Entry& Texture::KnownParts::take(const std::array<float, 4>& corners) {
  if (const Entry* known = find(corners)) return const_cast<Entry&>(*known);
  if (count_ == MostParts) {
    // The first one met from where this one would go.
    size_t slot = home(corners);
    while (!slots_[slot].used) slot = (slot + 1) & (slots_.size() - 1);
    erase(slot);
  }
  if ((count_ + 1) * 2 > slots_.size()) grow();
  size_t slot = home(corners);
  while (slots_[slot].used) slot = (slot + 1) & (slots_.size() - 1);
  ++count_;
  return slots_[slot] = {.corners = corners, .used = true};
}

void Texture::KnownParts::grow() {
  std::vector<Entry> old = std::exchange(slots_, std::vector<Entry>(std::max<size_t>(8, slots_.size() * 2)));
  for (const Entry& entry : old) {
    if (!entry.used) continue;
    size_t slot = home(entry.corners);
    while (slots_[slot].used) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = entry;
  }
}

// Those after it that would stand nearer where they belong move back into the gap, so that none lies beyond a free
// slot from its own.
void Texture::KnownParts::erase(size_t slot) {
  const size_t mask = slots_.size() - 1;
  slots_[slot].used = false;
  for (size_t next = (slot + 1) & mask; slots_[next].used; next = (next + 1) & mask) {
    const size_t wanted = home(slots_[next].corners);
    // Whether its own slot lies cyclically after the gap and up to where it stands: then it stays.
    const bool stays = slot <= next ? slot < wanted && wanted <= next : slot < wanted || wanted <= next;
    if (stays) continue;
    slots_[slot] = slots_[next];
    slots_[next].used = false;
    slot = next;
  }
  --count_;
}

void Texture::KnownParts::clear() {
  slots_.clear();
  count_ = 0;
}

std::optional<Texture::Pixels> Texture::Pixels::make(std::optional<Image> image, const std::string& fullPath,
                                                     int halvings, bool withMipmaps, std::vector<uint8_t> mapRoom) {
  if (!image) image = Image::decode(files::read(fullPath).value_or(""));
  if (!image) return std::nullopt;
  image->premultiply();
  for (int i = 0; i < halvings; ++i) image = image->halved();
  Pixels pixels{.image = std::move(*image), .halvings = halvings, .hasMipmaps = withMipmaps};
  pixels.opaqueMap.emplace(pixels.image, std::move(mapRoom));
  pixels.isOpaque = pixels.opaqueMap->isWhole();
  for (const Image* level = &pixels.image; withMipmaps && (level->width > 1 || level->height > 1);
       level = &pixels.mipmaps.back()) {
    pixels.mipmaps.push_back(level->halved());
  }
  return pixels;
}

void Texture::readyPixels(bool withMipmaps) {
  if (takeReadAhead(withMipmaps) != ReadAhead::Missed) return;
  take(Pixels::make(std::exchange(image_, std::nullopt), fullPath_, wantedHalvings(), withMipmaps));
}

void Texture::take(std::optional<Pixels> pixels) {
  if (!pixels) return;
  image_ = std::move(pixels->image);
  mipmaps_ = std::move(pixels->mipmaps);
  madeHalvings_ = pixels->halvings;
  madeMipmaps_ = pixels->hasMipmaps;
  opaque_ = pixels->isOpaque;
  opaqueMap_ = std::move(pixels->opaqueMap);
  knownParts_.clear();
  isReady_ = true;
}

void Texture::upload() {
  if (!isReady_) readyPixels(false);
  std::optional<Image> image = std::exchange(image_, std::nullopt);
  const std::vector<Image> mipmaps = std::exchange(mipmaps_, {});
  const bool madeMipmaps = std::exchange(madeMipmaps_, false);
  int halvings = std::exchange(madeHalvings_, 0);
  isReady_ = false;
  if (!image) {
    log::error("Cannot decode the picture %s", name_.c_str());
    image.emplace(1, 1);
    opaque_ = false;
    opaqueMap_.reset();
    knownParts_.clear();
    halvings = halvings_;
  }
  hasMipmaps_ = usesMipmaps_ = false;
  // A texture whose mipmaps come later keeps its name; one of another size takes a new one, so that nothing of the
  // old size stays behind.
  const bool isResized = !needsUploading() && halvings != halvings_;
  if (isResized) glDeleteTextures(1, &handle_);
  if (needsUploading() || isResized) glGenTextures(1, &handle_);
  context_ = renderer().context();
  halvings_ = halvings;
  storedSize_ = Size(image->width, image->height);
  glBindTexture(GL_TEXTURE_2D, handle_);
  usesMipmaps_ = !mipmaps.empty();
  fillBound(*image, mipmaps, holdsGreyOnly_);
  for (const Image& mipmap : mipmaps) freedSinceHandedBack() += bytesOf(mipmap);
  hasMipmaps_ = madeMipmaps;
  freedSinceHandedBack() += bytesOf(*image);
  // Pixels taken from a reader.
  if (roomOnTheWay_ > 0) ++byTheFrames();
  letGoOfRoom(std::exchange(roomOnTheWay_, 0));
}

void Texture::fillBound(const Image& image, const std::vector<Image>& mipmaps, bool greyOnly) {
  // With a filter that samples mipmaps, OpenGL makes room for them with the picture, rather than again when the first
  // of them comes, copying the picture over: a software renderer takes as long again for that.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps.empty() ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const auto store = [greyOnly](int level, const Image& pixels) {
    if (!greyOnly) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.pixels.data());
      return;
    }
    const std::vector<uint8_t> grey = greyAndAlphaOf(pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, level, GL_LUMINANCE_ALPHA, pixels.width, pixels.height, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, grey.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  };
  store(0, image);
  for (int level = 1; const Image& mipmap : mipmaps) store(level++, mipmap);
}

}  // namespace engine
