// SPDX-License-Identifier: GPL-3.0-or-later
// The Add lesson: the addends each index draws, the sum line and the
// object groups, rounds with their raise and walk, the themes, and the sign
// glyphs that must be given back on every way out.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>

#include "activities/add_lesson.h"
#include "activities/dispatch.h"
#include "display/pages.h"
#include "platform/keymap.h"
#include "services/demo_keys.h"
#include "shell/demo.h"
#include "sound/tunes.h"
#include "support/every_layer.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using testing::Event;
using testing::LessonChild;
using testing::LessonMachine;
using testing::ShowsText;
using testing::Tunes;

// Runs the addition lesson on simulated machines and judges it by its state, by the glyphs and
// objects found in video memory or on page 0, and by the trace of tunes, page shows and questions.
// The tests climb from single questions through AskAddQuestion, over a visit that Return cuts
// short, to whole rounds through PlayAddRound and visits through DispatchActivity. The draws
// follow RandomCursor, so the tests move or set it to reach many of them. The last test compares
// the font banks with a copy taken before its visits.
constexpr int kAdd = testing::IdOf(ActivityId::kAdd);

// Indexed by AddState::object_kind; the entry is the object number that ShowsObject looks for, so
// kind 2 must appear as object 10.
constexpr std::array<uint8_t, 6> kKindObjects = {8, 16, 10, 18, 13, 21};

TEST(Add, EachIndexDrawsItsSecondAddendAFirstAddendThatNeverRepeatsAndItsSumLine) {
  struct Case {
    uint8_t index;
    // The upper bound is exclusive: {0, 1, 2} allows nothing but 1, and {39, 0, 10} allows 0 to 9.
    int lower, upper;  // of the second addend
  } cases[] = {{0, 1, 2}, {10, 1, 8}, {16, 1, 10}, {17, 1, 2}, {24, 0, 1}, {39, 0, 10}};
  for (const Case& c : cases) {
    LessonMachine m(/*sound=*/true);
    std::set<int> firsts;
    std::set<int> seconds;
    m.RunUntil(3000, [&](Program& p) {
      SetTarget(p, kTargetScreen);
      p.add.DifficultyIndex = c.index;
      // Seeding with the index gives the same cursor moves on each run, so a failure can be
      // repeated.
      std::mt19937 polls(c.index);
      for (int i = 0; i < 300; ++i) {
        p.input.RandomCursor += static_cast<uint8_t>(polls());  // as an answer's key polls do
        // Blanking the screen keeps the last question's glyphs and groups from satisfying the
        // checks below, or from spoiling those that expect no object.
        std::fill_n(m.pc.Video(), platform::kVideoBytes, 0);
        // Read before the call that overwrites it. From the second pass on this is the last
        // question's addend, which must not come again.
        const uint8_t before = p.add.first_addend;
        AskAddQuestion(p);
        const AddState& a = p.add;
        const std::string label = std::to_string(c.index) + " question " + std::to_string(i);
        EXPECT_NE(a.first_addend, before) << label;
        EXPECT_GE(a.first_addend, 1) << label;
        EXPECT_LE(a.first_addend, 9) << label;
        EXPECT_GE(a.second_addend, c.lower) << label;
        EXPECT_LT(a.second_addend, c.upper) << label;
        firsts.insert(a.first_addend);
        seconds.insert(a.second_addend);
        // "Y" and "Z" stand for the signs; two "?" for a sum of 10 or more.
        const std::string line = std::string(1, '0' + a.first_addend) + "  Y  " +
                                 std::string(1, '0' + a.second_addend) + " Z ?" +
                                 (a.sum >= 10 ? "?" : " ");
        EXPECT_TRUE(ShowsText(p, m.pc.Video(), 5, 6, line)) << label << " " << line;
        // The groups stand below index 17 only.
        const bool objects = c.index < 17;
        const uint8_t object = kKindObjects[a.object_kind];
        // Comparing with the flag, not just expecting true, also proves that no group is drawn
        // from index 17 on.
        EXPECT_EQ(testing::ShowsObject(p, m.pc.Video(), 4, 17, object), objects) << label;
        EXPECT_EQ(testing::ShowsObject(p, m.pc.Video(), 10, 17, object),
                  objects && a.second_addend > 0)
            << label;
        // Objects six to nine of the first group stand in a second column at 6, going up two rows
        // at a time: the sixth is at row 17, the ninth at 17 - 2 * 3 = 11. The check looks for the
        // topmost one.
        if (objects && a.first_addend > 5) {
          EXPECT_TRUE(
              testing::ShowsObject(p, m.pc.Video(), 6, 17 - 2 * (a.first_addend - 6), object))
              << label;
        }
      }
    });
    // All values lie within 1 to 9, so nine different ones mean that each of them was drawn. The
    // next check does the same for the second addend.
    EXPECT_EQ(firsts.size(), 9u) << int{c.index};
    EXPECT_EQ(seconds.size(), static_cast<std::size_t>(c.upper - c.lower)) << int{c.index};
  }
}

// Goes through all 256 cursor values, so "never comes first" is tested for each possible start and
// not for a sample. The two leftovers are treated differently: the planted theme 3 may come first
// again, but the planted addend 5 may not.
TEST(Add, EntryShowsTheLevelAndNeitherTheLastThemeOfAVisitNorTheLastAddendComesFirst) {
  struct Case {
    int level;
    uint8_t index;
    std::string shown;
  } cases[] = {{0, 0, "1"}, {1, 9, "10"}, {2, 19, "20"}};
  for (const Case& c : cases) {
    std::set<int> firstThemes;
    for (int cursor = 0; cursor < 256; ++cursor) {
      LessonMachine m(/*sound=*/true);
      // Return is typed ahead so that the visit ends early, and the state read afterwards still
      // holds the first theme and the first addend.
      m.Type(*platform::KeyFromName("return"));
      Program& p = m.p();
      p.lesson.LevelIndex = static_cast<uint16_t>(c.level);
      p.input.RandomCursor = static_cast<uint8_t>(cursor);
      p.add.previous_theme = 3;  // from an earlier visit
      p.add.first_addend = 5;
      m.Visit(kAdd, 60);
      ASSERT_EQ(p.add.DifficultyIndex, c.index);
      EXPECT_NE(p.add.previous_theme, 0) << cursor;
      EXPECT_NE(p.add.first_addend, 5) << cursor;
      firstThemes.insert(p.add.previous_theme);
      if (cursor == 0) {
        const uint8_t* page0 = p.display.ScreenPage[0].data();
        EXPECT_TRUE(ShowsText(p, page0, 6, 2, "Addition"));
        EXPECT_TRUE(ShowsText(p, page0, 6, 21, "Level"));
        // The screen counts from 1 while the index counts from 0, so index 9 is shown as "10".
        EXPECT_TRUE(ShowsText(p, page0, 12, 21, c.shown)) << c.shown;
      }
    }
    EXPECT_TRUE(firstThemes.contains(3));  // the previous theme is forgotten on entry
  }
}

// The table's question counts show what a fault costs. A faultless round takes five questions; a
// wrong digit on the second one makes it six, because that question does not count, and the index
// stays where it was.
TEST(Add, RoundsCountOnlyFaultlessAnswersWalkTheirPictureAndRaiseUpTo39) {
  const auto right = LessonChild::RightAnswers(999);
  const auto wrongOnce = LessonChild::WrongDigitFirst(1);
  struct Case {
    const char* name;
    uint8_t index;
    LessonChild::Policy policy;
    int rounds;
    std::size_t questions;
    uint8_t indexAfter;
    // With a fault, 27 sounds for the wrong digit and 26 for the right one that follows, which
    // gives six 26s and one 27 over six questions.
    std::vector<int> jingles;  // before the first melody
  } cases[] = {
      {"faultless with objects", 0, right, 1, 5, 1, {26, 26, 26, 26, 26}},
      {"a wrong digit", 0, wrongOnce, 1, 6, 0, {26, 27, 26, 26, 26, 26, 26}},
      {"faultless with picture stages", 17, right, 1, 5, 18, {26, 26, 26, 26, 26}},
      {"to the cap and at it", 38, right, 2, 10, 39, {26, 26, 26, 26, 26}},
      {"six themes", 20, right, 6, 30, 26, {26, 26, 26, 26, 26}},
  };
  for (const Case& c : cases) {
    LessonMachine m(/*sound=*/true);
    LessonChild child(m, c.policy);
    std::vector<int> themes;
    std::vector<int> jingles;
    std::vector<std::vector<Event>> shows;  // the page shows of each walk
    const bool returned = m.RunUntil(3000, [&](Program& p) {
      p.add.DifficultyIndex = c.index;
      // PlayAddRound is called directly here, so the test holds this object itself. As a local of
      // the callback it lasts over all the rounds.
      const SignGlyphsInForce signs(p);
      for (int r = 0; r < c.rounds; ++r) {
        // The trace keeps growing over the rounds; this mark lets the walk below be read from the
        // current round's events alone.
        const std::size_t from = m.trace.events.size();
        PlayAddRound(p);
        themes.push_back(p.add.previous_theme);
        if (r == 0) {
          for (const int tune : Tunes(m)) {
            // Melodies are numbered below kMelodyCount and the jingles are not, so the first lower
            // number ends the list.
            if (tune < kMelodyCount) break;
            jingles.push_back(tune);
          }
        }
        // The walk: from the melody to the round's end.
        std::vector<Event> walk;
        bool melody = false;
        for (std::size_t i = from; i < m.trace.events.size(); ++i) {
          const Event& e = m.trace.events[i];
          // A later jingle switches the flag off again, so page shows that follow one are not
          // taken for the walk.
          if (e.ev == "tune") melody = e.As<event::Tune>().number < kMelodyCount;
          if (melody && e.ev == "show") walk.push_back(e);
        }
        shows.push_back(walk);
        EXPECT_EQ(p.display.PictureColumnCode, p.add.walk_end) << c.name;
      }
    });
    ASSERT_TRUE(returned) << c.name;
    EXPECT_EQ(child.answers().size(), c.questions) << c.name;
    EXPECT_EQ(m.program->add.DifficultyIndex, c.indexAfter) << c.name;
    EXPECT_EQ(jingles, c.jingles) << c.name;
    for (std::size_t r = 0; r < themes.size(); ++r) {
      if (r > 0) {
        // Neighbouring rounds are compared; the case with six rounds gives five such pairs.
        EXPECT_NE(themes[r], themes[r - 1]) << c.name << " round " << r;
      }
    }
    // Each step shows page 0 and then page 1; 13 steps to the right, 14 to
    // the left; page 0 at the end.
    for (const std::vector<Event>& walk : shows) {
      // Two shows a step and one closing show give 27 for the walk to the right and 29 for the
      // walk to the left. Even places must be page 0 and odd ones page 1.
      ASSERT_TRUE(walk.size() == 2 * 13 + 1 || walk.size() == 2 * 14 + 1) << walk.size();
      for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
        EXPECT_EQ(walk[i].As<event::Show>().page, static_cast<int>(i % 2)) << c.name;
      }
      EXPECT_EQ(walk.back().As<event::Show>().page, 0);
    }
    if (c.rounds == 2) {  // the second round shows the capped number
      Program& p = *m.program;
      // The first round raises 38 to 39 and the second leaves it there, so the number on the page
      // is 39 + 1.
      EXPECT_TRUE(ShowsText(p, p.display.ScreenPage[0].data(), 12, 21, "40"));
    }
  }
}

// How an Add visit is left.
enum class WayOut { kReturn, kRealKeyInTheDemonstration, kEndOfTheScript, kWindowClosed };

// Two visits run on the same machine for each way out. The second would show glyphs that the first
// failed to put back, or an exchange that no longer works after it.
TEST(Add, TheSignGlyphsAreGivenBackOnEveryWayOut) {
  struct Case {
    const char* name;
    WayOut way;
  } cases[] = {
      {"Return", WayOut::kReturn},
      {"a real key in the demonstration", WayOut::kRealKeyInTheDemonstration},
      {"the end of the script", WayOut::kEndOfTheScript},
      {"the window closed", WayOut::kWindowClosed},
  };
  for (const Case& c : cases) {
    LessonMachine m(/*sound=*/true);
    // A copy, not a reference, so it keeps the glyphs as they were before the first visit.
    const auto normal = m.program->display.banks;
    const auto plus = [&](const auto& banks) {
      // Compares 16 bytes: those from 16 * 0x29 = 656 in the big font with those from 16 * 112 =
      // 1792 in set A of the untouched copy.
      return std::equal(banks.begin() + kBigFontOffset + 16 * 0x29,
                        banks.begin() + kBigFontOffset + 16 * 0x2A,
                        normal.begin() + kSetAOffset + 16 * 112);
    };
    for (int visit = 0; visit < 2; ++visit) {
      while (m.pc.KeyWaiting()) m.pc.TakeKey();  // as the menu would
      m.limit = ~platform::Cycles{0};
      // The watcher waits for a "question" event; one left from visit 0 would set it off before
      // visit 1 has asked anything.
      m.trace.events.clear();
      bool signsDuringTheQuestion = false;
      auto watch = m.Watching([&](platform::Pc& pc) {
        // Once the signs have been seen the watcher does nothing more, so a key is not pushed
        // again after that.
        if (signsDuringTheQuestion || m.trace.Named("question").empty()) return;
        signsDuringTheQuestion = m.program->add.signs_exchanged && plus(m.program->display.banks);
        if (c.way == WayOut::kReturn) pc.PushKey(*platform::KeyFromName("return"));
        if (c.way == WayOut::kRealKeyInTheDemonstration) pc.PushKey(*platform::KeyFromName("5"));
        // Leaves from inside the running lesson. The handler below catches DemoStopped alone, so
        // this passes through it and RunUntil is expected to return false.
        if (c.way == WayOut::kWindowClosed) throw platform::QuitRequested{};
      });
      bool demoStopped = false;
      const bool returned = m.RunUntil(600, [&](Program& p) {
        p.shell.SelectedItem = kAdd;
        const std::string_view script = DemoScript();
        p.input.DemoActive =
            c.way == WayOut::kRealKeyInTheDemonstration || c.way == WayOut::kEndOfTheScript;
        // The pointer matters just for the two demonstration cases: one starts on the closing
        // star, the other at scripted keys that leave time for the real key.
        p.input.DemoPointer = static_cast<uint16_t>(
            c.way == WayOut::kEndOfTheScript ? script.find('*') : script.find("...5...1..0"));
        try {
          DispatchActivity(p, p.shell.SelectedItem);
        } catch (const DemoStopped&) {
          demoStopped = true;
        }
      });
      watch.Stop();
      Program& p = *m.program;
      const std::string label = std::string(c.name) + " visit " + std::to_string(visit);
      EXPECT_EQ(returned, c.way != WayOut::kWindowClosed) << label;
      EXPECT_EQ(demoStopped,
                c.way == WayOut::kRealKeyInTheDemonstration || c.way == WayOut::kEndOfTheScript)
          << label;
      // When the script starts on its star, the visit may stop before the watcher has seen a
      // question, so the flag proves nothing there.
      if (c.way != WayOut::kEndOfTheScript) {
        EXPECT_TRUE(signsDuringTheQuestion) << label;
      }
      EXPECT_FALSE(p.add.signs_exchanged) << label;
      // Compares the whole banks, so a change to any other glyph would fail as well.
      EXPECT_TRUE(p.display.banks == normal) << label;
    }
  }
}

}  // namespace
}  // namespace bj
