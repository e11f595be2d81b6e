/*
 * Checks the conversions between text, bytes and value trees, then unpacking and file lookup,
 * mostly against fixed results and with damaged input beside the good. The package folder and the
 * search paths are shared by the whole process, so the tests that change them put them back at
 * their end.
 */
#include <gmock/gmock.h>
#include <zip.h>
#include <zlib.h>

#include <filesystem>

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/core/Http.h"
#include "Engine/core/Utf8.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/core/Zip.h"
#include "Tests/support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(Value, ConvertsLoosely) {
  EXPECT_EQ(Value("12 cards").asInt(), 12);
  EXPECT_EQ(Value(2.9).asInt(), 2);
  // Only the low 32 bits are kept, which leaves 5.
  EXPECT_EQ(Value(0x1'0000'0005).asInt(), 5);
  EXPECT_EQ(Value(0.5).asString(), "0.5");
  EXPECT_TRUE(Value(3).asBool());
  EXPECT_FALSE(Value("false").asBool());
  // Looking up a key in something that is no map gives an empty value, so a chain of lookups needs
  // no checks between.
  EXPECT_EQ(Value(3)["no"]["such"].asString(), "");
}

TEST(Value, JsonAndPropertyListsGiveTheSameTree) {
  const std::string json = R"({"frames":[1,2.5,true],"name":"够级"})";
  const Value list = parsePropertyList(
      "<plist><dict><key>name</key><string>够级</string>"
      "<key>frames</key><array><integer>1</integer><real>2.5</real><true/></array></dict></plist>");
  EXPECT_EQ(list, parseJson(json));
  // The list names "name" first, yet "frames" is written first: the order of the source is not
  // kept.
  EXPECT_EQ(toJson(list), json);
  // The last text is well-formed, but nested 99999 deep; it is refused like the broken ones.
  for (const std::string& bad : {std::string(), std::string("{"), std::string(99999, '[') + std::string(99999, ']')}) {
    EXPECT_TRUE(parseJson(bad).isNull());
  }
}

TEST(Utf8, BadBytesBecomeReplacementCharacters) {
  EXPECT_EQ(utf8::encode(utf8::decode("aé够🀄")), "aé够🀄");
  // The length counts characters, not bytes: these three take 1 + 2 + 3 bytes.
  EXPECT_EQ(utf8::prefix("aé够🀄", 3), "aé够");
  // Each bad byte gets its own replacement: two for the character cut short by z, which itself
  // survives, and two for the overlong zero.
  EXPECT_EQ(utf8::decode("\xE5\xA4z\xC0\x80"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Url, EncodesAndDecodes) {
  EXPECT_EQ(urlEncode("a b&够~"), "a%20b%26%E5%A4%9F~");
  // The flag turns a plus into a space. Escapes that are not two hex digits, %zz and the cut %4,
  // stay as they are.
  EXPECT_EQ(urlDecode("a+%e5%A4%9F%zz%4", true), "a 够%zz%4");
  EXPECT_TRUE(isHttpUrl("HTTPS://example.com"));
  EXPECT_FALSE(isHttpUrl("file:///etc/passwd"));
}

TEST(Hashes, MatchKnownValues) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(engine::crc32("123456789"), 0xCBF43926);
}

TEST(Zip, InflatingIsBoundedAndRefusesCutData) {
  const std::string plain(100000, 'x');
  std::string packed(1000, 0);
  uLongf size = packed.size();
  // On return size holds the packed length, to which the buffer is then cut.
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
  packed.resize(size);
  EXPECT_TRUE(engine::inflate(packed, plain.size()) == plain);
  // The limit is exact: 100000 bytes pass at 100000 and fail at 99999.
  EXPECT_FALSE(engine::inflate(packed, plain.size() - 1));
  // The byte cut off belongs to the checksum that ends zlib data, so all the content is there and
  // it is still refused.
  EXPECT_FALSE(engine::inflate(packed.substr(0, size - 1), plain.size()));
}

TEST(Zip, AnEntryCannotLeaveTheFolder) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "a.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const char* name : {"sub/good.txt", "../evil.txt"}) {
    zip_file_add(archive, name, zip_source_buffer(archive, "hi", 2, 0), 0);
  }
  // The archive is written only here, so the buffers given above must last until now; the literal
  // does.
  zip_close(archive);
  // One bad entry makes the whole call fail, though the good one before it has been unpacked and
  // stays.
  EXPECT_FALSE(unzip(path, folder.path() + "out"));
  EXPECT_EQ(files::read(folder.path() + "out/sub/good.txt"), "hi");
  EXPECT_FALSE(files::exists(folder.path() + "evil.txt"));
}

TEST(Files, ThePackageIsSearchedLast) {
  const TemporaryFolder package, patch;
  const std::string ownPackage = files::packageFolder();
  files::write(package.path() + "both", "package");
  files::write(package.path() + "only", "package");
  files::write(patch.path() + "both", "patch");
  files::setPackageFolder(package.path());
  files::setSearchPaths({patch.path()});
  EXPECT_EQ(files::read("both"), "patch");
  EXPECT_EQ(files::read("only"), "package");
  // A file found nowhere gives an empty optional, not empty contents.
  EXPECT_FALSE(files::read("neither"));
  files::setSearchPaths({});
  files::setPackageFolder(ownPackage);
}

// A file of the package is looked up on disk once, as each picture of a new button is, unless other folders are
// searched first, where one may yet come to stand in its place; a change of folders looks it up again. A file that
// was not there is looked for again.
TEST(Files, AFileOfThePackageIsLookedUpOnDiskOnce) {
  const TemporaryFolder package, patch;
  const std::string ownPackage = files::packageFolder();
  files::setPackageFolder(package.path());
  EXPECT_EQ(files::find("later"), "");
  files::write(package.path() + "later", "package");
  EXPECT_EQ(files::find("later"), package.path() + "later");
  // With the file gone from disk, the next find can answer only from what it remembered.
  std::filesystem::remove(package.path() + "later");
  EXPECT_EQ(files::find("later"), package.path() + "later");

  files::write(package.path() + "shadowed", "package");
  files::setSearchPaths({patch.path()});
  // Setting the search paths dropped the remembered place, so the removal shows now.
  EXPECT_EQ(files::find("later"), "");
  EXPECT_EQ(files::find("shadowed"), package.path() + "shadowed");
  // The package's copy was found a moment ago, but was not remembered while a folder comes before
  // it, so the patch takes over.
  files::write(patch.path() + "shadowed", "patch");
  EXPECT_EQ(files::read("shadowed"), "patch");
  files::setSearchPaths({});
  files::setPackageFolder(ownPackage);
}

}  // namespace
}  // namespace engine
