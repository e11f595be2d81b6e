/*
 * Runs the platform classes against a real Java virtual machine inside the test process, with the
 * machine's own JNI checks turned on. The machine has to be started and the library loaded through
 * Java before any other call. Values then pass to Java and come back as results or events, and
 * whatever the machine printed meanwhile is gathered and has to be empty at the end.
 */
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include "Desktop/SettingsFiles.h"
#include "Engine/core/Scheduler.h"
#include "config/Settings.h"
#include "util/platform/AppPermission.h"
#include "util/platform/CSysUtil.h"
#include "util/platform/Jni.h"
#include "util/platform/PlatformFunction.h"
#include "util/platform/TPLogin.h"

// A Java virtual machine never gives its memory back.
int __lsan_is_turned_off() { return 1; }

namespace {

// Global, since the machine's print hook has no parameter for a context.
std::string complaints;

jint JNICALL keepComplaint(FILE*, const char* format, va_list arguments) {
  char line[1024];
  // A message over 1023 bytes is cut in the buffer, but the full length is returned, as vfprintf
  // would.
  const int length = vsnprintf(line, sizeof line, format, arguments);
  complaints += line;
  return length;
}

// Starts a real virtual machine, and has Java load the library as the application does.
void loadIntoJava() {
  std::string classPath = "-Djava.class.path=" + desktop::besideProgram("Tests/java-classes");
  std::string words[] = {classPath, "-Xcheck:jni", "-Xint", "-Xmx32m", "-XX:-UseCompressedOops", "vfprintf"};
  std::vector<JavaVMOption> options;
  // Only the "vfprintf" option uses the function pointer. The options point into the words, which
  // therefore have to outlive the machine's creation.
  for (std::string& word : words) options.push_back({word.data(), reinterpret_cast<void*>(keepComplaint)});
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};

  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
  ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK) << complaints;
  jclass platform = env->FindClass("com/z4z4/jniutil/PlatformFunction");
  ASSERT_FALSE(jni::failed(env));
  env->CallStaticVoidMethod(platform, env->GetStaticMethodID(platform, "load", "(Ljava/lang/String;)V"),
                            jni::toJava(env, desktop::besideProgram("libgouji.so")));
  ASSERT_FALSE(jni::failed(env));
  ASSERT_EQ(jni::environment(), env) << "the load entry did not run";
}

TEST(VirtualMachine, CallsPassBothWaysWithoutAWarning) {
  // A fatal assertion only leaves the helper it is in; this ends the test too.
  ASSERT_NO_FATAL_FAILURE(loadIntoJava());
  engine::stepWithoutStage();
  engine::ValueMap heard;
  const auto listener =
      engine::events().listenToAll([&](engine::Event* event) { heard[event->name()] = event->value(); });

  EXPECT_EQ(PlatformFunction::getCopyText(), "") << "null reads as empty";
  EXPECT_TRUE(PlatformFunction::canOpenApp("够级🀄"));
  EXPECT_EQ(PlatformFunction::getBatteryLevel(), 0.5f);
  std::string deviceId;
  EXPECT_TRUE(CSysUtil::GetMobileID(deviceId));
  EXPECT_EQ(deviceId, "device-1");

  // A method that throws, a missing method, a missing class.
  EXPECT_EQ(PlatformFunction::getConnectedType(), 0);
  // Each failure has its own fallback: 0, false, and true for the permissions. An exception left
  // pending would make the checker complain at a later call.
  EXPECT_FALSE(PlatformFunction::canOpenAppMarket("market"));
  EXPECT_TRUE(AppPermission::getInstance()->hasRequiredPermissions());

  // Enough calls for the checker to notice a leaked local reference.
  for (int i = 0; i < 100; ++i) PlatformFunction::copyText("够级🀄");
  EXPECT_EQ(PlatformFunction::getCopyText(), "够级🀄");

  // Set before the launch, because Java's answer contains it.
  settings::set("channel_type", "渠道");
  PlatformFunction::launchWithPolicyAgreed();
  EXPECT_EQ(PlatformFunction::getCopyText(), "够级,渠道,");
  EXPECT_EQ(PlatformFunction::getSchemeData(), "data=够级🀄");

  TPLogin::getInstance()->login(TPLogin::WeChat);
  // The emoji lies beyond 16 bits, where JNI's modified UTF-8 differs from the standard form, so
  // it tests the conversion.
  EXPECT_EQ(heard["EVT_WECHAT_LOGIN"]["openid"].asString(), "微信😀");

  PlatformFunction::shareImage(SOCIALPLATFORM::Weibo, "图.png", 1, "SHARED");
  // The arguments arrive in order, with the platform as its number, here 4.
  EXPECT_EQ(PlatformFunction::getCopyText(), "4,图.png,1");
  // The answer is held until the next frame, even if Java gives it during the call.
  EXPECT_FALSE(heard.contains("SHARED"));
  engine::stepWithoutStage();
  EXPECT_TRUE(heard["SHARED"].asBool());

  engine::events().remove(listener);
  EXPECT_EQ(complaints, "");
}

}  // namespace
