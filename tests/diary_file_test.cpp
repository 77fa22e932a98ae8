// SPDX-License-Identifier: GPL-3.0-or-later
// A diary's recording is a new file of the user's alone: 0600 whatever
// the umask, in a folder that others may read, and never made over an
// earlier session's file or through a link placed under its name.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/diary_names.h"
#include "support/every_layer.h"
#include "support/x_session.h"

namespace bj {
namespace {

namespace fs = std::filesystem;

TEST(DiaryFile, NewForTheUserAloneAndNeverOverAnotherFile) {
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
    SCOPED_TRACE(mask);
    const testing::ScratchFolder scratch("diary_file");
    const fs::path folder = scratch / "diary";
    fs::create_directory(folder);
    fs::permissions(folder, static_cast<fs::perms>(0755), fs::perm_options::replace);
    std::tm start{};
    start.tm_year = 126;
    start.tm_mon = 11;
    start.tm_mday = 21;
    // The session's first name holds an earlier session; its second, a
    // link to a file elsewhere.
    const fs::path earlier = folder / host::DiaryFileName(start, 1);
    std::ofstream(earlier) << "earlier\n";
    const fs::path elsewhere = scratch / "elsewhere";
    fs::create_symlink(elsewhere, folder / host::DiaryFileName(start, 2));

    const mode_t before = ::umask(mask);
    std::optional<support::OutputFile> file;
    host::OpenDiaryFile(folder.string(), start, file);
    ::umask(before);
    ASSERT_TRUE(file && file->ok()) << (file ? file->Problem() : "");
    EXPECT_EQ(fs::path(file->path()).filename(), host::DiaryFileName(start, 3));
    ASSERT_TRUE(file->Write("keys\n", 5));
    ASSERT_TRUE(file->Finish());

    struct stat made {};
    ASSERT_EQ(::stat((folder / host::DiaryFileName(start, 3)).c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, 0600u);
    EXPECT_EQ(testing::FileText(earlier), "earlier\n");
    EXPECT_FALSE(fs::exists(elsewhere)) << "written through the link";
  }
}

}  // namespace
}  // namespace bj
