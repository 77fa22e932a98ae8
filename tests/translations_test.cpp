// SPDX-License-Identifier: GPL-3.0-or-later
// The built program in each language of po/: --help and an error line in
// that language, the English for an unknown language and for the C
// locale; and the program itself (its screens and what it does) the same
// byte for byte in every language.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "support/every_layer.h"
#include "support/x_session.h"

namespace bj {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The environment of a desktop whose messages are in `language`: every
// variable that chooses them is set, so that none of the caller's counts.
std::string InLanguage(const std::string& language, const std::string& locale = "C.UTF-8") {
  return "env LANGUAGE='" + language + "' LC_ALL= LC_MESSAGES= LANG='" + locale + "' ";
}

const std::string kProgram = std::string("'") + BRAMBLEJOY_BINARY + "'";

struct LocaleCase {
  std::string name;
  std::string environment;
  bool translated;  // whether the lines differ from the English
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
  *os << c.environment;
}

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, HelpAndErrorsComeInTheLanguage) {
  const LocaleCase& c = GetParam();
  const std::string english = InLanguage("", "C");
  const std::string help = testing::CommandOutput(c.environment + kProgram + " --help");
  const std::string error =
      testing::CommandOutput(c.environment + kProgram + " --volume loud 2>&1");
  const std::string english_help = testing::CommandOutput(english + kProgram + " --help");
  const std::string english_error =
      testing::CommandOutput(english + kProgram + " --volume loud 2>&1");
  ASSERT_TRUE(english_help.starts_with("usage: bramblejoy ")) << english_help;
  ASSERT_TRUE(english_error.starts_with("bramblejoy: bad --volume value 'loud'")) << english_error;
  EXPECT_TRUE(error.starts_with("bramblejoy: ")) << error;
  EXPECT_NE(error.find("--volume"), std::string::npos) << error;
  EXPECT_NE(error.find("loud"), std::string::npos) << error;
  if (c.translated) {
    EXPECT_NE(FirstLine(help), FirstLine(english_help));
    EXPECT_NE(error, english_error);
  } else {
    EXPECT_EQ(help, english_help);
    EXPECT_EQ(error, english_error);
  }
}

// One row a language of po/ and the cases of choosing one.
const LocaleCase kLocaleCases[] = {
    {"French", InLanguage("fr"), true},
    {"German", InLanguage("de"), true},
    {"Spanish", InLanguage("es"), true},
    {"Italian", InLanguage("it"), true},
    {"BrazilianPortuguese", InLanguage("pt_BR"), true},
    {"Dutch", InLanguage("nl"), true},
    {"Swedish", InLanguage("sv"), true},
    {"Danish", InLanguage("da"), true},
    {"NorwegianBokmal", InLanguage("nb"), true},
    {"Finnish", InLanguage("fi"), true},
    {"Polish", InLanguage("pl"), true},
    {"Czech", InLanguage("cs"), true},
    {"Turkish", InLanguage("tr"), true},
    {"Greek", InLanguage("el"), true},
    {"Russian", InLanguage("ru"), true},
    {"Ukrainian", InLanguage("uk"), true},
    {"Arabic", InLanguage("ar"), true},
    // A country's variant without its own file takes the language's.
    {"SwissGerman", InLanguage("de_CH"), true},
    // The first language of the list that has a file.
    {"List", InLanguage("tlh:nl:fr"), true},
    {"Unknown", InLanguage("tlh"), false},
    // Under the C locale gettext keeps to the English.
    {"CLocale", InLanguage("de", "C"), false},
    {"LcAllC", "env LANGUAGE=de LC_ALL=C ", false},
    // No locale in the environment at all (a service's): LANGUAGE still
    // chooses, a C named still keeps to English.
    {"BareGerman", "env -i LANGUAGE=de ", true},
    {"BareFrench", "env -i LANGUAGE=fr ", true},
    {"BareList", "env -i LANGUAGE=tlh:nl ", true},
    {"BareUnknown", "env -i LANGUAGE=tlh ", false},
    {"BareNoLanguage", "env -i ", false},
    {"BareLangC", "env -i LANGUAGE=de LANG=C ", false},
};

INSTANTIATE_TEST_SUITE_P(Languages, LocaleTest, ::testing::ValuesIn(kLocaleCases),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                           return info.param.name;
                         });

// A headless run to the Match screen, with shots of the menu and of Match
// and the trace of all it did.
struct MatchRun {
  std::string menu;
  std::string match;
  std::string trace;
};

MatchRun RunToMatch(const ScratchFolder& scratch, const std::string& environment) {
  // The menu is up by 10 s of machine time; 3 opens Match.
  std::ofstream(scratch / "keys.txt") << "11 3\n";
  const std::string command = "cd '" + scratch.path().string() + "' && " + environment + kProgram +
                              " --headless --disk '" + BRAMBLEJOY_TEST_IMAGE +
                              "' --keys keys.txt --until 16 --shot 10.5=menu.png" +
                              " --shot 15=match.png --trace trace.jsonl 2>&1";
  const std::string said = testing::CommandOutput(command);
  EXPECT_EQ(said, "");
  return {testing::FileText(scratch / "menu.png"), testing::FileText(scratch / "match.png"),
          testing::FileText(scratch / "trace.jsonl")};
}

TEST(Translations, LeaveTheProgramsScreensAsTheyAre) {
  const ScratchFolder english_dir("translations_english");
  const MatchRun english = RunToMatch(english_dir, InLanguage("", "C"));
  ASSERT_FALSE(english.menu.empty());
  ASSERT_NE(english.menu, english.match) << "Match did not open";
  ASSERT_NE(english.trace.find("\"ev\":\"activity\""), std::string::npos) << english.trace;
  for (const std::string language : {"fr", "de", "es", "it", "pt_BR", "nl", "sv", "da", "nb", "fi",
                                     "pl", "cs", "tr", "el", "ru", "uk", "ar"}) {
    SCOPED_TRACE(language);
    const ScratchFolder dir("translations_" + language);
    const MatchRun run = RunToMatch(dir, InLanguage(language));
    EXPECT_TRUE(run.menu == english.menu) << "the menu's screen differs";
    EXPECT_TRUE(run.match == english.match) << "Match's screen differs";
    EXPECT_TRUE(run.trace == english.trace) << "the program did something else";
  }
}

}  // namespace
}  // namespace bj
