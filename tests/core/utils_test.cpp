/*
 * Checks which platform kinds count as desktop, landscape or mobile, and what source name, message
 * and time text a log record carries.
 */
#include <gtest/gtest.h>

#include "providers/base_provider.h"
#include "test_support.h"
#include "utils/environment.h"
#include "utils/logger.h"

namespace morvane {

// A store of its own namespace: the log names the class without it.
namespace logged {
class MenuProvider : public BaseProvider {};
}  // namespace logged

namespace {

class FixedPlatform final : public Platform {
 public:
  explicit FixedPlatform(PlatformKind k) : k_(k) {}
  PlatformKind kind() const override { return k_; }

 private:
  PlatformKind k_;
};

TEST(EnvironmentTest, DesktopAndMobileFollowThePlatformKind) {
  // Asked before this test installs a platform, so it checks the default one.
  EXPECT_TRUE(Environment::isDesktop()) << "this build runs on Linux";
  struct Case {
    PlatformKind kind;
    bool desktop;
  };
  for (Case c : {Case{PlatformKind::Windows, true}, Case{PlatformKind::Linux, true},
                 Case{PlatformKind::MacOS, true}, Case{PlatformKind::Android, false},
                 Case{PlatformKind::IOS, false}}) {
    FixedPlatform p(c.kind);
    // The address is of a loop local, so each pass must install its own platform before asking
    // anything.
    Environment::setPlatform(&p);
    EXPECT_EQ(Environment::isDesktop(), c.desktop);
    EXPECT_EQ(Environment::isLandscape(), c.desktop);
    EXPECT_EQ(Environment::isMobile(), !c.desktop);
  }
  // Null brings back the default, Linux here, and drops the pointer to the last pass's dead
  // object.
  Environment::setPlatform(nullptr);
  EXPECT_EQ(Environment::platformKind(), PlatformKind::Linux);
}

TEST(LoggerTest, LinesCarryTheSourcesTypeNameAndLocalTime) {
  RecordingLogSink sink;
  logged::MenuProvider provider;
  Logger::log("Set Screen", provider);
  Logger::log("initialize", "StartupProvider");
  // Fatal on a mismatch, since the lines below index both records.
  ASSERT_EQ(sink.records.size(), 2u);
  EXPECT_EQ(sink.records[0].source, "MenuProvider");
  EXPECT_EQ(sink.records[0].message, "Set Screen");
  EXPECT_EQ(sink.records[1].source, "StartupProvider");
  std::string t = Logger::formatLocalTime(sink.records[0].time);
  // Twelve characters fit a form like 09:05:07.123, with a colon at index 2 and the dot at 8.
  ASSERT_EQ(t.size(), 12u);
  EXPECT_EQ(t[2], ':');
  EXPECT_EQ(t[8], '.');
}

}  // namespace
}  // namespace morvane
