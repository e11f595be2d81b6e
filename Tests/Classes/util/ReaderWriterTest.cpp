/*
 * Checks stored values at three levels: the encoded text in the store, the typed load and save
 * calls, and the sound settings built on them.
 */
#include "util/ReaderWriter.h"

#include "Engine/core/Store.h"
#include "Tests/support/AppFixture.h"
#include "util/MusicUtil.h"

using util::MusicUtil;
using util::ReaderWriter;
using StoredValues = AppFixture;

TEST_F(StoredValues, KeepTheirEncodedForm) {
  // Keys and values are both Base64 with _ as padding: "ab" becomes YWI_, and true is saved as
  // "1", giving MQ__.
  ReaderWriter::SaveBooleanToXML("ab", true);
  EXPECT_EQ(engine::store().get("YWI_"), "MQ__");
  // Decoding ends at the first padding, so the YWJj after it is ignored.
  EXPECT_EQ(ReaderWriter::Decode("YQ__YWJj"), "a");
}

TEST_F(StoredValues, ComeBackOrGiveTheDefault) {
  // The explicit length of 5 keeps the zero byte and the invalid \xFF in the string: three bytes
  // for 够, then these two.
  const std::string record("够\0\xFF", 5);
  ReaderWriter::SaveStringToXML("record", record);
  ReaderWriter::SaveIntegerToXML("two", 2);
  EXPECT_EQ(ReaderWriter::LoadStringFromXML("record"), record);
  // The default is for absent keys only. Text that is no number loads as 0, not 7, and a stored 2
  // loads as false although the default is true.
  EXPECT_EQ(ReaderWriter::LoadIntegerFromXML("record", 7), 0);
  EXPECT_FALSE(ReaderWriter::LoadBooleanFromXML("two", true));
  EXPECT_EQ(ReaderWriter::LoadIntegerFromXML("absent", -65535), -65535);
}

TEST_F(StoredValues, HoldTheSoundSettingsOnlyOnceSaved) {
  MusicUtil::initialize();
  MusicUtil::SetMusicVolume(0.55f);
  MusicUtil::set_is_effect_music_on(false);
  MusicUtil::SaveSettings();
  MusicUtil::set_is_background_music_on(false);

  // Loading again discards the background music change made after saving. The volume 0.55 comes
  // back as 0.6, and effects stay off, so playing one returns 0.
  MusicUtil::initialize();
  EXPECT_FLOAT_EQ(MusicUtil::GetMusicVolume(), 0.6f);
  EXPECT_TRUE(MusicUtil::is_background_music_on());
  EXPECT_EQ(MusicUtil::PlayEffectMusic("music/sfx_click.mp3"), 0u);
}
