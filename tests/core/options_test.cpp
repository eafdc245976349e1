/*
 * Covers the player's options from the saved record to their effect. The OptionsTest cases work on
 * plain values: copyWith, comparison, toJson and fromJson, with ReadProblems collecting a note for
 * a value that was replaced by its default. The OptionsProviderTest cases send options through
 * updateOptions to a recording window and fake audio players, run on a virtual clock. There a
 * refused window request must leave the volumes, the options in effect and the listeners
 * untouched. The fixture sets the global platform and takes it back, so the cases do not disturb
 * each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fake_audio_player.h"
#include "models/json_read.h"
#include "models/options.h"
#include "ports/virtual_scheduler.h"
#include "profile_fixture.h"
#include "providers/options_provider.h"
#include "services/audio_service.h"
#include "test_support.h"
#include "utils/environment.h"

namespace morvane {
namespace {

using Json = nlohmann::ordered_json;
using Calls = std::vector<std::string>;

// The text is compared, not the values, because order and number form matter here: 1.0 must not
// come out as 1, and an unset ratio is written as null rather than left out.
TEST(OptionsTest, DefaultsWriteEveryMemberInOrderWithRealNumbersAsReals) {
  EXPECT_EQ(Options().toJson().dump(),
            R"({"windowMode":"fullscreen","aspectRatio":null,"uiScaling":1.0,)"
            R"("masterVolume":1.0,"effectsVolume":0.75,"musicVolume":0.75,)"
            R"("screenTransitions":true})");
  // Volumes not named here, effects and music, must come out at their default 0.75; 0.0 checks
  // that a zero volume is taken as a value and not as unset.
  const Options chosen = Options().copyWith({.windowMode = WindowMode::windowed,
                                             .aspectRatio = 1.9,
                                             .uiScaling = 1.2,
                                             .masterVolume = 0.0,
                                             .screenTransitions = false});
  EXPECT_EQ(chosen.toJson().dump(), R"({"windowMode":"windowed","aspectRatio":1.9,"uiScaling":1.2,)"
                                    R"("masterVolume":0.0,"effectsVolume":0.75,"musicVolume":0.75,)"
                                    R"("screenTransitions":false})");
}

TEST(OptionsTest, CopyWithChangesOnlyWhatItIsGivenAndCanClearTheRatio) {
  const Options base = Options().copyWith({.aspectRatio = 4.0 / 3.0, .musicVolume = 0.2});
  EXPECT_EQ(base.aspectRatio, 4.0 / 3.0);
  EXPECT_EQ(base.musicVolume, 0.2);
  EXPECT_EQ(base.effectsVolume, 0.75);

  Options copy = base.copyWith();
  EXPECT_EQ(copy, base);
  copy.masterVolume = 0.1;  // an independent record
  EXPECT_EQ(base.masterVolume, 1.0);

  EXPECT_EQ(base.copyWith({.uiScaling = 0.8}).aspectRatio, 4.0 / 3.0);
  // Leaving the ratio out keeps it; giving an empty optional sets it to none. The two must stay
  // distinct, or a chosen ratio could never be turned back to Auto.
  EXPECT_EQ(base.copyWith({.aspectRatio = std::optional<double>()}).aspectRatio, std::nullopt);
}

TEST(OptionsTest, EqualityComparesEveryFieldNumerically) {
  const Options a;
  EXPECT_EQ(a, Options());
  EXPECT_NE(a, a.copyWith({.aspectRatio = Options::kAutoAspectRatio}));  // none is not 16:9
  EXPECT_NE(a, a.copyWith({.windowMode = WindowMode::windowed}));
  EXPECT_NE(a, a.copyWith({.screenTransitions = false}));
  EXPECT_EQ(a.copyWith({.masterVolume = 0.5}), a.copyWith({.masterVolume = 1.0 / 2.0}));
  // NaN is unequal to itself, so a record holding one differs even from itself. This shows that
  // the fields are compared as numbers and not byte by byte.
  const Options nan = a.copyWith({.uiScaling = std::numeric_limits<double>::quiet_NaN()});
  EXPECT_NE(nan, nan);
  const Options nanRatio = a.copyWith({.aspectRatio = std::numeric_limits<double>::quiet_NaN()});
  EXPECT_NE(nanRatio, nanRatio);
}

TEST(OptionsTest, ReadingGivesBackWhatWasWrittenAndTakesAMissingRatioAsAuto) {
  // The two records differ in each member written, so one that is dropped or swapped shows up. The
  // ratio has 17 digits and must survive the trip through text exactly, as the comparison allows
  // no rounding.
  for (const Options& o : {Options(), Options().copyWith({.windowMode = WindowMode::windowed,
                                      .aspectRatio = 1.7777777777777777,
                                      .uiScaling = 0.8,
                                      .masterVolume = 0.3,
                                      .effectsVolume = 1.0,
                                      .musicVolume = 0.0,
                                      .screenTransitions = false})}) {
    EXPECT_EQ(Options::fromJson(Json::parse(o.toJson().dump())), o);
  }
  Json missing = Options().copyWith({.aspectRatio = 1.9}).toJson();
  // An absent member is a different case from the null that the writer puts there; both read as no
  // ratio.
  missing.erase("aspectRatio");
  EXPECT_EQ(Options::fromJson(missing).aspectRatio, std::nullopt);
  // A hand-edited integer is still a number.
  Json integer = Options().toJson();
  integer["masterVolume"] = 1;
  EXPECT_EQ(Options::fromJson(integer).masterVolume, 1.0);
}

// Optional, so profiles written before it existed read as 1×, and written only
// when it is not 1×, so theirs stay as they were.
TEST(OptionsTest, ThePlaybackSpeedIsKeptOnlyWhenItIsNotTheDefault) {
  EXPECT_FALSE(Options().toJson().contains("playbackSpeed"));
  for (PlaybackSpeed speed : kPlaybackSpeeds) {
    SCOPED_TRACE(toString(speed));
    const Options o = Options().copyWith({.screenTransitions = false, .playbackSpeed = speed});
    EXPECT_EQ(Options::fromJson(Json::parse(o.toJson().dump())), o);
  }
  EXPECT_EQ(Options().copyWith({.playbackSpeed = PlaybackSpeed::skip}).toJson().dump(),
            R"({"windowMode":"fullscreen","aspectRatio":null,"uiScaling":1.0,)"
            R"("masterVolume":1.0,"effectsVolume":0.75,"musicVolume":0.75,)"
            R"("screenTransitions":true,"playbackSpeed":"skip"})");
  EXPECT_NE(Options(), Options().copyWith({.playbackSpeed = PlaybackSpeed::x2}));

  Json later = Options().toJson();
  later["somethingNewer"] = 3;
  EXPECT_EQ(Options::fromJson(later), Options()) << "unknown members are passed over";
}

// The palette is a look, never a reason to lose a profile: optional, written
// only when it is not the standard one (so older profiles keep their exact
// document), and a name this version does not know reads as the standard one.
TEST(OptionsTest, ColoursAreKeptOnlyWhenNotStandardAndAnUnknownNameReadsAsStandard) {
  const std::string before = Options().copyWith({.screenTransitions = false}).toJson().dump();
  EXPECT_EQ(Options()
                .copyWith({.screenTransitions = false, .colours = ColourPalette::standard})
                .toJson()
                .dump(),
            before);
  EXPECT_EQ(before.find("colours"), std::string::npos);

  // value goes into the document, read is the palette expected from it, noted tells whether a
  // problem is recorded, and written is what the next save holds. An unknown name such as sepia
  // therefore disappears on saving: it reads as standard, and standard is not written.
  struct Case {
    std::optional<Json> value;  // none leaves the member out
    ColourPalette read;
    bool noted;
    std::string written;  // the member as written back; empty when absent
  };
  const std::vector<Case> cases = {
      {std::nullopt, ColourPalette::standard, false, ""},
      {Json("standard"), ColourPalette::standard, false, ""},
      {Json("colourBlindSafe"), ColourPalette::colourBlindSafe, false,
       R"("colours":"colourBlindSafe")"},
      {Json("highContrast"), ColourPalette::highContrast, false, R"("colours":"highContrast")"},
      {Json("sepia"), ColourPalette::standard, true, ""},
      {Json("HighContrast"), ColourPalette::standard, true, ""},
      {Json(""), ColourPalette::standard, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value->dump() : "missing");
    // The speed is set away from its default as a witness: a reader that gave up on the whole
    // record over a palette name would lose it.
    Json json = Options().copyWith({.playbackSpeed = PlaybackSpeed::x2}).toJson();
    if (c.value) json["colours"] = *c.value;
    ReadProblems problems;
    const Options read = Options::fromJson(Json::parse(json.dump()), &problems);
    EXPECT_EQ(read.colours, c.read);
    EXPECT_EQ(read.playbackSpeed, PlaybackSpeed::x2) << "the rest of the record stands";
    ASSERT_EQ(problems.size(), c.noted ? 1u : 0u);
    if (c.noted) {
      EXPECT_NE(problems[0].find(R"(member "colours")"), std::string::npos) << problems[0];
    }
    const std::string written = read.toJson().dump();
    if (c.written.empty()) {
      EXPECT_EQ(written.find("colours"), std::string::npos) << written;
    } else {
      EXPECT_NE(written.find(c.written), std::string::npos) << written;
      EXPECT_EQ(Options::fromJson(read.toJson()), read) << "round trip";
    }
  }
  EXPECT_NE(Options(), Options().copyWith({.colours = ColourPalette::highContrast}));
}

// Only a record without a member it needs is refused; a value it holds is at
// worst read as its default (below).
TEST(OptionsTest, AMissingRequiredMemberIsRefusedNamingIt) {
  // aspectRatio, playbackSpeed and colours are not in this list because a record without them is
  // accepted.
  for (const std::string member : {"windowMode", "uiScaling", "masterVolume", "effectsVolume",
                                   "musicVolume", "screenTransitions"}) {
    SCOPED_TRACE(member);
    Json json = Options().toJson();
    json.erase(member);
    try {
      Options::fromJson(json);
      ADD_FAILURE() << "accepted";
    } catch (const JsonReadError& e) {
      EXPECT_NE(std::string(e.what()).find("Options: member \"" + member + "\" is missing"),
                std::string::npos)
          << e.what();
    }
  }
  EXPECT_THROW(Options::fromJson(Json::array()), JsonReadError);
}

// One flipped digit in a save file must not leave the player a window they
// cannot use, and a value a later version writes (a faster speed, another
// window mode) must not cost the player their profile: whatever the options
// page cannot set, of whatever JSON kind, reads as its default and is noted,
// and the rest of the record reads as it stands.
TEST(OptionsTest, ValuesThePageCannotSetReadAsTheirDefaults) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Json array = Json::array({1.0});
  const Json object = Json::object({{"mode", "windowed"}});
  struct Case {
    std::string member;
    Json value;
  };
  // Some values are of the wrong JSON kind, others of the right kind but not on offer. Among the
  // latter are near misses such as Windowed, X2 or 1.1, which a lenient reader might let through.
  const std::vector<Case> cases = {
      {"windowMode", "borderless"},
      {"windowMode", "Windowed"},
      {"windowMode", ""},
      {"windowMode", std::string(100000, 'w')},
      {"windowMode", 1},
      {"windowMode", true},
      {"windowMode", nullptr},
      {"windowMode", object},
      {"aspectRatio", 1e9},
      {"aspectRatio", 1e-4},
      {"aspectRatio", 0.0},
      {"aspectRatio", -1.9},
      {"aspectRatio", 1.6},
      {"aspectRatio", inf},
      {"aspectRatio", 2},
      {"aspectRatio", "16:9"},
      {"aspectRatio", false},
      {"aspectRatio", array},
      {"uiScaling", 1e2},
      {"uiScaling", 1e-300},
      {"uiScaling", -1.0},
      {"uiScaling", 1.1},
      {"uiScaling", nan},
      {"uiScaling", "1.2"},
      {"uiScaling", nullptr},
      {"masterVolume", 1.5},
      {"masterVolume", -inf},
      {"masterVolume", "loud"},
      {"masterVolume", true},
      {"effectsVolume", -0.1},
      {"effectsVolume", nullptr},
      {"effectsVolume", object},
      {"musicVolume", 1e308},
      {"musicVolume", nan},
      {"musicVolume", array},
      {"screenTransitions", 1},
      {"screenTransitions", 0},
      {"screenTransitions", "false"},
      {"screenTransitions", nullptr},
      {"screenTransitions", array},
      {"playbackSpeed", "x8"},
      {"playbackSpeed", "X2"},
      {"playbackSpeed", ""},
      {"playbackSpeed", 4},
      {"playbackSpeed", 2.0},
      {"playbackSpeed", nullptr},
      {"playbackSpeed", Json::array({"x2"})},
      {"colours", "sepia"},
      {"colours", 1},
      {"colours", true},
      {"colours", nullptr},
      {"colours", Json::array({"standard"})},
  };
  // Every member away from its default, so that each default shows.
  const Options chosen = Options().copyWith({.windowMode = WindowMode::windowed,
                                             .aspectRatio = 1.9,
                                             .uiScaling = 1.2,
                                             .masterVolume = 0.5,
                                             .effectsVolume = 0.25,
                                             .musicVolume = 0.0,
                                             .screenTransitions = false,
                                             .playbackSpeed = PlaybackSpeed::x2,
                                             .colours = ColourPalette::highContrast});
  const Json defaults = Options().toJson();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member + " " + c.value.dump().substr(0, 40));
    Json json = chosen.toJson();
    json[c.member] = c.value;
    ReadProblems problems;
    Options read;
    // The object is passed as it is, without dump and parse: dump writes infinity and NaN as null,
    // which would turn those cases into different ones.
    ASSERT_NO_THROW(read = Options::fromJson(json, &problems));
    // The default as the writer has it: a member written only when it is not
    // the default is left out.
    Json expected = chosen.toJson();
    // For windowMode the expected record holds fullscreen again; for playbackSpeed and colours,
    // which the default document lacks, the member is gone. Everything else keeps the chosen
    // values, so a reset of the whole record would fail.
    if (defaults.contains(c.member)) {
      expected[c.member] = defaults[c.member];
    } else {
      expected.erase(c.member);
    }
    EXPECT_EQ(read.toJson(), expected);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("member \"" + c.member + "\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("cannot set"), std::string::npos) << problems[0];
    EXPECT_LT(problems[0].size(), 300u) << "the log gets no long value whole";
  }
}

TEST(OptionsTest, EveryValueThePageOffersReadsAsItself) {
  // None, the Auto choice, is tried along with the listed ratios. Together with the scalings and
  // three volumes this walks the whole grid, because a value on offer must be neither replaced nor
  // noted.
  std::vector<std::optional<double>> ratios = {std::nullopt};
  ratios.insert(ratios.end(), Options::kAspectRatios.begin(), Options::kAspectRatios.end());
  for (const auto& ratio : ratios) {
    for (double scaling : Options::kUiScalings) {
      for (double volume : {0.0, 0.3, 1.0}) {
        const Options o = Options().copyWith({.aspectRatio = ratio,
                                              .uiScaling = scaling,
                                              .masterVolume = volume,
                                              .effectsVolume = volume,
                                              .musicVolume = volume});
        ReadProblems problems;
        EXPECT_EQ(Options::fromJson(Json::parse(o.toJson().dump()), &problems), o);
        EXPECT_TRUE(problems.empty()) << problems.front();
      }
    }
  }
}

// The provider on a desktop with a recording window and fake audio players.
class OptionsProviderTest : public ::testing::Test {
 protected:
  // The order matters: the platform is in place before initialize runs, initialize makes the
  // players that the helpers below look up, and the listener comes last so that notifications
  // counts updates alone.
  OptionsProviderTest() {
    Environment::setPlatform(&platform);
    runTask(scheduler, audio.initialize());  // the players exist from here on
    notified = provider.listen([this] { ++notifications; });
  }
  // The platform is a member and dies with the fixture, so the global pointer is cleared first;
  // this body runs before the members are destroyed.
  ~OptionsProviderTest() override { Environment::setPlatform(nullptr); }

  // Returns once the coroutine has ended and passes on what it threw, which the refusal test
  // relies on.
  void update(const Options& options) { runTask(scheduler, provider.updateOptions(options)); }
  double effectsVolume() { return factory.player("tap_01.wav").volume; }
  // The music player is taken to be the last one the audio service makes in initialize. Should
  // that order change, this helper reads the wrong volume.
  double musicVolume() { return factory.players.back()->volume; }

  // Declaration order carries meaning: the provider is given pointers to window and audio, and
  // audio is given factory, so each is declared after what it depends on and destroyed before it.
  RecordingLogSink log;
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  testing::TestPlatform platform{PlatformKind::Linux};
  testing::FakeAudioPlayerFactory factory;
  AudioService audio{factory};
  testing::RecordingWindowManager window;
  OptionsProvider provider{&window, &audio};
  Subscription notified;
  int notifications = 0;
};

// The defaults are full-screen, where size and ratio are not applied, so the window cases build on
// this record.
const Options kWindowed = Options().copyWith({.windowMode = WindowMode::windowed});

TEST_F(OptionsProviderTest, WindowRequestsFollowTheModeAndTheRatioChange) {
  struct Case {
    std::string name;
    Options inEffect;
    Options next;
    Calls calls;
  };
  const Calls measure = {"getSize", "getTitleBarHeight"};
  auto with = [&](Calls tail) {
    Calls all = measure;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const std::vector<Case> cases = {
      {"full-screen touches neither size nor ratio", kWindowed, Options(),
       with({"setFullScreen(true)"})},
      {"windowed, same ratio: no un-maximise", Options(), kWindowed,
       with({"setFullScreen(false)", "setSize", "setAspectRatio"})},
      {"windowed, volumes only: the same size again", kWindowed,
       kWindowed.copyWith({.masterVolume = 0.2}),
       with({"setFullScreen(false)", "setSize", "setAspectRatio"})},
      {"windowed, new ratio: un-maximise first", kWindowed,
       kWindowed.copyWith({.aspectRatio = 1.9}),
       with({"setFullScreen(false)", "unmaximize", "setSize", "setAspectRatio"})},
      {"windowed, back to Auto: un-maximise first", kWindowed.copyWith({.aspectRatio = 1.9}),
       kWindowed, with({"setFullScreen(false)", "unmaximize", "setSize", "setAspectRatio"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The starting options are applied without delay and their requests dropped from the record,
    // so that calls and times hold only the change under test.
    window.failing.clear();
    window.delayMs = 0;
    update(c.inEffect);
    window.calls.clear();
    window.times.clear();
    window.delayMs = 10;
    const std::int64_t start = scheduler.now();
    update(c.next);
    EXPECT_EQ(window.calls, c.calls);
    // Strictly one after the other: each request starts when the previous one ended.
    for (std::size_t i = 0; i < window.times.size(); ++i) {
      EXPECT_EQ(window.times[i], start + 10 * static_cast<std::int64_t>(i));
    }
    // With 10 ms a request, the plain windowed case makes five and ends 50 ms after the start;
    // with an un-maximise there are six and it ends at 60.
    EXPECT_EQ(scheduler.now(), start + 10 * static_cast<std::int64_t>(c.calls.size()));
    EXPECT_EQ(provider.options(), c.next);
  }
}

// Of the height of 1000 the title bar takes 30, so 970 is left below it. At 1.9 the width becomes
// 970 × 1.9 = 1843. The lock applies to the whole window, title bar included, so it is 1843 / 1000
// = 1.843 and not 1.9. No ratio counts as 16:9.
TEST_F(OptionsProviderTest, TheAreaBelowTheTitleBarTakesTheRatio) {
  window.size = {1920, 1000};
  window.titleBarHeight = 30;
  struct Case {
    std::optional<double> ratio;
    double width;
  };
  for (const Case& c : {Case{std::nullopt, 970 * 16.0 / 9.0}, Case{1.9, 970 * 1.9},
                        Case{4.0 / 3.0, 970 * 4.0 / 3.0}}) {
    window.sizesSet.clear();
    window.ratiosLocked.clear();
    update(kWindowed.copyWith({.aspectRatio = c.ratio}));
    ASSERT_EQ(window.sizesSet.size(), 1u);
    EXPECT_DOUBLE_EQ(window.sizesSet[0].width, c.width);
    EXPECT_EQ(window.sizesSet[0].height, 1000);
    ASSERT_EQ(window.ratiosLocked.size(), 1u);
    EXPECT_DOUBLE_EQ(window.ratiosLocked[0], c.width / 1000);
  }
}

TEST_F(OptionsProviderTest, VolumesAreTheMasterTimesEachVolumeOnEveryPlatform) {
  for (PlatformKind kind : {PlatformKind::Linux, PlatformKind::Android, PlatformKind::IOS}) {
    // Lives for a single pass, so the global pointer must be moved off it before it is used again;
    // the line after the loop points it back at the fixture's platform.
    testing::TestPlatform p(kind);
    Environment::setPlatform(&p);
    window.calls.clear();
    update(kWindowed.copyWith({.masterVolume = 0.5, .effectsVolume = 0.75, .musicVolume = 0.4}));
    EXPECT_DOUBLE_EQ(effectsVolume(), 0.375);
    EXPECT_DOUBLE_EQ(musicVolume(), 0.5 * 0.4 * 0.25);  // the music sits at a quarter
    EXPECT_EQ(window.calls.empty(), kind != PlatformKind::Linux);
    // Back to the default volumes, so that the next platform has to apply the values itself rather
    // than inherit them.
    update(Options());
  }
  Environment::setPlatform(&platform);
}

TEST_F(OptionsProviderTest, ARefusedWindowRequestLeavesEverythingAsItWas) {
  update(kWindowed);
  const double effectsBefore = effectsVolume();
  const int notificationsBefore = notifications;
  // The ratio is changed in each pass, since un-maximise is asked for only then. A refusal leaves
  // the options in effect untouched, so the ratio still counts as new in the next pass.
  for (const std::string failing :
       {"getSize", "setFullScreen(false)", "unmaximize", "setSize", "setAspectRatio"}) {
    SCOPED_TRACE(failing);
    window.failing = failing;
    window.calls.clear();
    // The new master volume would bring the effects down to 0.1 × 0.75 = 0.075, so a volume
    // applied before the window agreed would show in the check below.
    EXPECT_THROW(update(kWindowed.copyWith({.aspectRatio = 1.9, .masterVolume = 0.1})),
                 std::runtime_error);
    EXPECT_EQ(window.calls.back(), failing);  // nothing asked after the refusal
    EXPECT_EQ(provider.options(), kWindowed);
    EXPECT_EQ(effectsVolume(), effectsBefore);
    EXPECT_EQ(notifications, notificationsBefore);
  }
}

// Whoever calls, not only the save file's reader.
TEST_F(OptionsProviderTest, NoValueThePageCannotSetReachesTheWindowOrTheAudio) {
  window.size = {1920, 1000};
  window.titleBarHeight = 30;
  // Four values that are not on offer and one good one. The ratio falls back to none and so to
  // 16:9, the scaling and master volume to 1.0, the effects volume to 0.75, while the music volume
  // of 0.4 is kept: 1.0 × 0.4 × 0.25 = 0.1.
  update(kWindowed.copyWith({.aspectRatio = 1e9,
                             .uiScaling = std::numeric_limits<double>::quiet_NaN(),
                             .masterVolume = std::numeric_limits<double>::infinity(),
                             .effectsVolume = -1.0,
                             .musicVolume = 0.4}));
  ASSERT_EQ(window.sizesSet.size(), 1u);
  EXPECT_DOUBLE_EQ(window.sizesSet[0].width, 970 * 16.0 / 9.0);
  ASSERT_EQ(window.ratiosLocked.size(), 1u);
  EXPECT_DOUBLE_EQ(window.ratiosLocked[0], 970 * 16.0 / 9.0 / 1000);
  EXPECT_DOUBLE_EQ(effectsVolume(), 1.0 * 0.75);
  EXPECT_DOUBLE_EQ(musicVolume(), 1.0 * 0.4 * 0.25);
  // The canvas reads the options in effect.
  EXPECT_EQ(provider.options(), kWindowed.copyWith({.musicVolume = 0.4}));
  EXPECT_EQ(std::count_if(log.records.begin(), log.records.end(),
                          [](const LogRecord& r) { return r.source == "OptionsProvider"; }),
            4);
}

TEST_F(OptionsProviderTest, TheGetterHandsOutACopyAndUpdatesNotify) {
  Options copy = provider.options();
  copy.masterVolume = 0.0;
  EXPECT_EQ(provider.options(), Options());
  update(copy);
  EXPECT_EQ(provider.options().masterVolume, 0.0);
  // The listener joined after the setup, so the single update gives exactly one call.
  EXPECT_EQ(notifications, 1);
}

}  // namespace
}  // namespace morvane
