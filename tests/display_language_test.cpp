// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' display languages as the list LANGUAGE takes, and when the
// environment already chooses the messages' language so that Windows'
// display language is not asked.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/display_language.h"
#include "support/every_layer.h"

namespace bj {
namespace {

TEST(DisplayLanguage, TagsBecomeTheCataloguesNames) {
  struct Case {
    std::vector<std::string> tags;
    std::string list;
  };
  const Case cases[] = {
      {{"de-DE"}, "de_DE"},
      {{"pt-BR", "en-US"}, "pt_BR:en_US"},
      {{"nb-NO"}, "nb_NO"},
      {{"fr"}, "fr"},
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"zh-Hant"}, "zh_TW"},
      {{"sr-Latn-RS"}, "sr_RS@latin"},
      {{"sr-Cyrl-RS"}, "sr_RS@cyrillic"},
      {{"es-419"}, "es"},                 // a region by number: the language alone
      {{"de-DE-u-co-phonebk"}, "de_DE"},  // extensions tell gettext nothing
      // What cannot start a language's name is left out, never passed on.
      {{"", "x", "1234", "de;rm -rf", "toolong-DE", "it-IT"}, "it_IT"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(support::LanguageList(c.tags), c.list) << (c.tags.empty() ? "" : c.tags[0]);
  }
}

TEST(DisplayLanguage, OnlyALanguageOrCChoosesTheMessages) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    bool chosen;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, false},
      {"", "", "", false},
      {nullptr, nullptr, "C.UTF-8", false},
      {"C.utf8", nullptr, "de_DE.UTF-8", false},
      {nullptr, nullptr, "de_DE.UTF-8", true},
      {nullptr, "fr_FR", "C.UTF-8", true},
      {"", "", "pt_BR", true},
      {"C", nullptr, nullptr, true},
      {nullptr, nullptr, "POSIX", true},
      {nullptr, nullptr, "sr_RS@latin", true},
  };
  const auto put = [](const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  };
  // The test's own environment, put back at the end.
  const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> before;
  for (const char* name : names) {
    const char* value = std::getenv(name);
    before.push_back(value ? std::optional<std::string>(value) : std::nullopt);
  }
  for (const Case& c : cases) {
    put("LC_ALL", c.lc_all);
    put("LC_MESSAGES", c.lc_messages);
    put("LANG", c.lang);
    EXPECT_EQ(support::MessagesLanguageNamed(), c.chosen)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
  for (std::size_t i = 0; i < before.size(); ++i)
    put(names[i], before[i] ? before[i]->c_str() : nullptr);
}

}  // namespace
}  // namespace bj
