/*
 * Checks what text and links a page yields, then runs a WebView on a stage against an HTTP server
 * on the local machine. The server answers on its own threads while the test steps the stage, so a
 * test waits for a condition or for the transfers before it looks. Results are read from the notes
 * that the view's handlers leave, from the texts on the stage, from the texture cache and from
 * drawn pixels. The fixture starts the server before a test and stops it afterwards.
 */
#include "Engine/widget/WebView.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "Engine/core/Files.h"
#include "Tests/support/TemporaryFolder.h"

#include "Engine/render/TextureCache.h"
#include "Engine/scene/Placing.h"
#include "Engine/widget/PlainButton.h"
#include "Engine/widget/WebPage.h"
#include "Tests/support/HostilePictures.h"
#include "Tests/support/StageFixture.h"

using namespace engine;

namespace {

// Within the page's allowance, and half a minute to decode.
const std::string& manyScans() {
  // The fixture is built anew for each test and serves these bytes, so they are made at the first
  // call and kept.
  static const std::string bytes = hostile::jpegOfManyScans(1024, 58333);
  return bytes;
}

// Encodes by way of a file: the picture is saved and its bytes are read back while the folder
// still exists. The server's handlers call this on their own threads, so the folder is local to
// the call.
std::string pngOf(const Image& picture) {
  TemporaryFolder folder;
  picture.save(folder.path() + "p.png");
  return files::read(folder.path() + "p.png").value();
}

// Pairs each text with its link, empty where it has none. With the base /a/b, the address ../c
// leads to /c.
std::vector<std::pair<std::string, std::string>> textsOf(const std::string& html) {
  WebPage page(html, "http://host/a/b");
  page.layOut(600, 400);
  std::vector<std::pair<std::string, std::string>> texts;
  for (const WebPage::Text& text : page.texts()) texts.emplace_back(text.text, text.link);
  return texts;
}

TEST(WebPages, GatherWhatAReaderSees) {
  using Texts = std::vector<std::pair<std::string, std::string>>;
  // A link is listed by itself before the paragraph, whose text repeats its words; a link to #top
  // is not. Runs of white space and a line break become one space. Both 22909 and hexadecimal 597D
  // are 好, an unknown entity stays as written, and a number beyond Unicode's last, 10FFFF, becomes
  // the replacement character, EF BF BD in UTF-8. A script ends at its own closing tag, whatever
  // tags it quotes, and an unfinished tag yields nothing.
  const std::pair<const char*, Texts> cases[] = {
      {"<H1>标题</H1><p>a <b>b</b>\n c<br>d", {{"标题", ""}, {"a b c d", ""}}},
      {"<style>p{}</style><!-- <p>x --><script>if (a<b) go('</p>')</script>1 < 2", {{"1 < 2", ""}}},
      {"&lt;&#22909;&#x597D;&bad;&#99999999;& x", {{"<好好&bad;\xEF\xBF\xBD& x", ""}}},
      {"<p><a href='../c?x=1&amp;y=2'>c</a> <a href=app://go?e30=>go</a> <a href='#top'>top</a></p>",
       {{"c", "http://host/c?x=1&y=2"}, {"go", "app://go?e30="}, {"c go top", ""}}},
      {"text<a href=\"", {{"text", ""}}},
      {"<script>never closed", {}},
      {"<", {{"<", ""}}}};
  for (const auto& [html, texts] : cases) EXPECT_EQ(textsOf(html), texts) << html;
}

// Keeps a server and a view for each test. The view is made by its member initializer, before the
// constructor's body sets up the routes and the handlers.
class WebViews : public StageFixture {
 protected:
  WebViews() {
    server.Get("/", [](auto&, auto& response) {
      response.set_content("<title>活动</title><a href='app://shop'>商城</a><a href='/gone'>下一页</a>", "text/html");
    });
    server.Get("/pictures", [](auto&, auto& response) {
      response.set_content("<img src='/red.png'><img src='/endless.png'><p>下面</p>", "text/html");
    });
    server.Get("/red.png", [this](auto&, auto& response) {
      // Counts the fetches, so that a test can tell a shared picture from one fetched twice.
      ++redServed;
      response.set_content(pngOf(Image(60, 200, colors::Red)), "image/png");
    });
    server.Get("/banner",
               [](auto&, auto& response) { response.set_content("<img src='/red.png'><p>下面</p>", "text/html"); });
    // 17.6 MB decoded, beyond a page's allowance.
    server.Get("/huge",
               [](auto&, auto& response) { response.set_content("<img src='/huge.png'><p>下面</p>", "text/html"); });
    // Pictures that state sizes of gigabytes in few bytes, of formats that pages may not show or in frames of any kind.
    server.Get("/hostile", [](auto&, auto& response) {
      response.set_content(
          "<img src='/svg'><img src='/jpegsvg'><img src='/bmp'><img src='/gif'><img src='/webp'><img src='/scans'>"
          "<img src='/c9'><img src='/ca'>"
          "<img src='/red.png'><p>下面</p>",
          "text/html");
    });
    // All go out as image/png whatever they hold, so the stated type does not give them away. Two
    // state 30000 by 30000 pixels, which is 3.6 GB at four bytes a pixel.
    for (const auto& [path, bytes] :
         std::vector<std::pair<std::string, std::string>>{{"/svg", hostile::svg()},
                                                          {"/jpegsvg", hostile::jpegSignatureBefore(hostile::svg())},
                                                          {"/bmp", hostile::bmp()},
                                                          {"/gif", hostile::gif()},
                                                          {"/webp", hostile::webp()},
                                                          {"/scans", manyScans()},
                                                          {"/c9", hostile::jpeg(0xC9, 30000, 30000)},
                                                          {"/ca", hostile::jpeg(0xCA, 30000, 30000)}}) {
      // The bytes are captured by value, since the list they come from is gone after the loop and
      // the handler serves them later.
      server.Get(path, [bytes](auto&, auto& response) { response.set_content(bytes, "image/png"); });
    }
    server.Get("/huge.png", [this](auto&, auto& response) {
      response.set_content(pngOf(Image(2100, 2100, colors::Red)), "image/png");
      // Set before the response is sent, so it tells that the picture was asked for and not that
      // it has arrived.
      hugeServed = true;
    });
    // A band painted after the picture and over it, and a picture cut off by its box.
    server.Get("/layers", [](auto&, auto& response) {
      response.set_content(R"(<body style="margin:0">
          <img src="/red.png" style="display:block; width:200px; height:100px; border-radius:20px">
          <div style="margin-top:-50px; height:20px; background:#0000ff"></div>
          <div style="margin-top:60px; height:40px; overflow:hidden"><img src="/red.png" style="width:200px; height:100px"></div>
          <p>下面</p>)",
                           "text/html");
    });
    // Sends a first few bytes, then nothing more until the server stops.
    server.Get("/endless.png", [this](auto&, auto& response) {
      // The server calls this again and again while it returns true. The exchange lets just the
      // first call write, the pause keeps the thread from spinning, and false, once the fixture is
      // stopping, ends the response.
      response.set_chunked_content_provider("image/png", [this](size_t, httplib::DataSink& sink) {
        if (!sentFirstBytes.exchange(true)) sink.write("\x89PNG", 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !stopping;
      });
    });
    // The port is bound before the thread starts, so the address is known here, and the system
    // picks a free one.
    home = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/";
    // Listening blocks, hence the thread. The wait below matters for the end: stop() does nothing
    // to a server that is not yet running, and the join would then never return.
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    const auto note = [this](std::string what) { return [this, what](auto& url) { notes.push_back(what + url); }; };
    view->setScriptScheme("app");
    view->setHandlers({.loaded = note("loaded "), .failed = note("failed "), .scriptCalled = note("called ")});
  }
  ~WebViews() override {
    // The flag goes first to end the endless response, then the server stops, then the thread is
    // joined; a thread destroyed while still joinable would end the program.
    stopping = true;
    server.stop();
    serving.join();
  }

  // Steps the stage until the condition holds or 20 seconds have passed. It returns in either case
  // without saying which, so the caller has to check. A condition that holds already takes no
  // step.
  void stepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Loads a page, and waits until its text "下面" is pushed down by a picture above it, or long enough for that.
  float loadPictures(WebView* shown, const std::string& page) {
    shown->load(home + page);
    stepUntil([this] { return sees("下面"); });
    const float before = find("下面")->worldBounds().top();
    // World heights grow upwards, so a text pushed down gets a smaller top. The red picture's 200
    // CSS pixels come to about 268 units at 644 / 480, well over 150.
    stepUntil([&] { return find("下面")->worldBounds().top() < before - 150; });
    return before - find("下面")->worldBounds().top();
  }

  // The first steps let a load begin, the wait lets the transfers end, and the last step hands
  // their results to the view. The page with the endless picture is stepped by stepUntil instead.
  void finishLoading() {
    step(2);
    http().waitForTransfers();
    step();
  }

  httplib::Server server;
  // These four are written on the server's threads and read by the test, or the other way round,
  // so they are atomic.
  std::atomic<bool> stopping = false;
  std::atomic<bool> sentFirstBytes = false;
  std::atomic<int> redServed = 0;
  std::atomic<bool> hugeServed = false;
  std::thread serving;
  std::string home;
  std::vector<std::string> notes;
  // This reference keeps the view alive after it leaves the scene, so a test that wants it gone
  // also resets it.
  RefPtr<WebView> view = add(scene(), make<WebView>(Size(1280, 720))).centered();
};

TEST_F(WebViews, FollowLinksAndHandOverScriptCalls) {
  view->load(home);
  finishLoading();
  // This word stands only in the page's title, so the view shows that too.
  EXPECT_TRUE(sees("活动"));
  // The app scheme goes to the script handler and leaves the page in place, so the next tap still
  // finds its link. The address /gone has no route and fails.
  tap("商城");
  tap("下一页");
  finishLoading();
  EXPECT_EQ(notes, (std::vector<std::string>{"loaded " + home, "called app://shop", "failed " + home + "gone"}));
}

// The page shows at once; a picture takes its room when it comes, and one that never ends holds nothing up.
TEST_F(WebViews, ShowPicturesAsTheyCome) {
  view->load(home + "pictures");
  stepUntil([this] { return sees("下面"); });
  ASSERT_TRUE(sees("下面"));
  const float before = find("下面")->worldBounds().top();
  stepUntil([&] { return find("下面")->worldBounds().top() < before - 150; });
  EXPECT_LT(find("下面")->worldBounds().top(), before - 150);
  // The endless picture had been asked for and begun, yet the page was reported as loaded, and no
  // failure was noted.
  EXPECT_TRUE(sentFirstBytes);
  EXPECT_EQ(notes, std::vector<std::string>{"loaded " + home + "pictures"});
}

// Two pages showing one picture share one texture of the cache, fetched and decoded once; it goes with the last.
TEST_F(WebViews, SharePicturesThroughTheTextureCache) {
  const std::string url = home + "red.png";
  ASSERT_GT(loadPictures(view, "banner"), 150);
  const Texture* picture = textures().downloaded(url);
  ASSERT_NE(picture, nullptr);
  // Compared by serial and not by pointer, as a new texture may lie at the address of a freed one.
  const uint64_t serial = picture->serial();

  // The views share the window: 640 wide around 320 is the left half, and around 960 the right
  // one. A text beyond 640 therefore belongs to the second view.
  view->setSize({640, 720});
  view->setPosition({320, 360});
  WebView* other = add(scene(), make<WebView>(Size(640, 720))).at(960, 360);
  other->load(home + "banner");
  stepUntil([&] { return other->isVisible() && sees("下面") && find("下面")->worldBounds().left() > 640; });
  step(3);
  EXPECT_EQ(redServed, 1);
  ASSERT_NE(textures().downloaded(url), nullptr);
  EXPECT_EQ(textures().downloaded(url)->serial(), serial);

  view->removeFromParent();
  view.reset();
  step();
  EXPECT_NE(textures().downloaded(url), nullptr) << "the other page still shows it";
  // The test holds no reference of its own to this view, so removing it is enough, and the pointer
  // is not used again.
  other->removeFromParent();
  step();
  EXPECT_EQ(textures().downloaded(url), nullptr);
}

TEST_F(WebViews, RefuseAPictureBeyondThePagesAllowance) {
  view->load(home + "huge");
  stepUntil([this] { return sees("下面") && hugeServed; });
  const float top = find("下面")->worldBounds().top();
  // The picture may still be on its way here, so its transfer is waited for and further steps
  // follow before the text is found unmoved.
  finishLoading();
  step(3);
  EXPECT_EQ(find("下面")->worldBounds().top(), top);
  EXPECT_EQ(textures().downloaded(home + "huge.png"), nullptr);
}

TEST_F(WebViews, ShowNoPictureThatIsNotAPngOrJpegOfItsStatedSize) {
  EXPECT_GT(loadPictures(view, "hostile"), 150) << "the page's one true picture takes its room";
  // The red picture may come before the others, and a missing texture says something only once
  // their transfers have ended.
  finishLoading();
  for (const char* path : {"svg", "jpegsvg", "bmp", "gif", "webp", "scans", "c9", "ca"}) {
    EXPECT_EQ(textures().downloaded(home + path), nullptr) << path;
  }
  EXPECT_NE(textures().downloaded(home + "red.png"), nullptr);
}

// What the page paints over a picture shows over it, and a picture shows only inside the box that clips it and
// within its rounded corners.
TEST_F(WebViews, DrawPicturesBetweenWhatThePagePaintsBeforeAndAfterThem) {
  view->load(home + "layers");
  // The texture can be there before the page has made room for it and drawn it, hence the further
  // steps.
  stepUntil([this] { return textures().downloaded(home + "red.png") != nullptr; });
  step(2);
  // A CSS pixel is 644 / 480 units of the window, down from the top of the page at 644.
  const auto at = [this](float x, float y) {
    return pixel(static_cast<int>(x * 644 / 480), static_cast<int>(644 - y * 644 / 480));
  };
  // Down the page, the first picture takes rows 0 to 100, the blue band 50 to 70 and the clipping
  // box 130 to 170. Row 85 is thus the first picture again below the band, and row 175 would be
  // the second one if it were not cut. The corner's centre is (20, 20): (2, 2) lies about 25 from
  // it and (10, 10) about 14, against a radius of 20.
  EXPECT_EQ(at(100, 20), colors::Red);
  EXPECT_EQ(at(2, 2), palette::Paper) << "outside its rounded corner";
  EXPECT_EQ(at(10, 10), colors::Red) << "inside it";
  EXPECT_EQ(at(100, 60), colors::Blue);
  EXPECT_EQ(at(100, 85), colors::Red);
  EXPECT_EQ(at(100, 150), colors::Red) << "the clipped picture's top";
  EXPECT_EQ(at(100, 175), palette::Paper) << "cut off below its box";
}

TEST_F(WebViews, LayTheirPageOutAgainWhenResized) {
  view->load(home);
  finishLoading();
  view->setSize({600, 400});
  // One step is enough, as the page is already there and has just to be laid out for the new
  // width.
  step();
  ASSERT_TRUE(sees("下一页"));
  EXPECT_TRUE(sees("活动"));
  EXPECT_LE(find("下一页")->worldBounds().right(), view->worldBounds().right());
  EXPECT_NEAR(find("活动")->worldBounds().center().x, view->worldBounds().center().x, 1);
}

TEST_F(WebViews, ReadNoLocalFiles) {
  view->load("file:///etc/passwd");
  finishLoading();
  // The one note is the failure: the address is refused without a "loaded" before it.
  EXPECT_EQ(notes, std::vector<std::string>{"failed file:///etc/passwd"});
}

TEST_F(WebViews, ReportNothingOnceRemoved) {
  view->load(home);
  // The step lets the load begin, so that the view goes away in the middle of it and the answer
  // finds nobody to tell.
  step();
  view->removeFromParent();
  view.reset();
  finishLoading();
  EXPECT_TRUE(notes.empty());
}

}  // namespace
