// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_main.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "backends/report/report_class.h"
#include "backends/report/report_diary.h"
#include "backends/report/report_json.h"
#include "backends/report/report_page.h"
#include "host/disk_image_check.h"
#include "support/command_line.h"
#include "support/file_clash.h"
#include "support/input_file.h"
#include "support/output_file.h"
#include "support/printable.h"
#include "support/program_version.h"
#include "support/translate.h"

namespace bj::report {
namespace {

// Runs the report command from its arguments to the written files. The arguments are checked
// first, then the disk is chosen and the recordings are replayed, and each output is built in
// memory as a path with its text. Only when all the output paths have been compared with the
// inputs is the first file opened for writing. Bad arguments and clashing paths return
// kUsageError, while failures to read or write return kRunFailed.
constexpr int kUsageError = 2;
constexpr int kRunFailed = 1;

constexpr const char* kReportUsage =
    N_("usage: bramblejoy --report DIR [--out FILE] [--json] [--names] [--disk FILE]\n"
       "\n"
       "Replays every recording that bramblejoy --diary DIR kept and writes what was\n"
       "played: time per day and per activity, each lesson's answers, the level it\n"
       "reached, and what was most often missed. Nothing is written into DIR.\n"

       "\n"
       "  --out FILE   write the report to FILE (default: the standard output)\n"
       "  --json       the figures as JSON for other tools, instead of a web page\n"
       "  --names      show the names typed in Names (left out unless asked for)\n"
       "  --disk FILE  the data disk image the sessions were played with\n"
       "  -h, --help   this text\n");

// Printed straight after kReportUsage, hence the blank line at its start. N_ only marks the text
// for translation; _ looks it up when it is printed.
constexpr const char* kClassUsage =
    N_("\n"
       "A DIR that holds one diary folder per pupil (named by the pupil) is a class:\n"
       "its page has one row per pupil, and each pupil's page is written beside it\n"
       "(--out FILE is then needed); its JSON gives each pupil's sessions.\n");

// The last field says whether the option takes a value. An option added here also needs a line in
// RunReport's loop over line.options, or it is accepted and ignored.
constexpr support::KnownOption kReportOptions[] = {
    {"report", 0, true}, {"out", 0, true},  {"json", 0, false},
    {"names", 0, false}, {"disk", 0, true}, {"help", 'h', false},
};

struct ReportOptions {
  std::string diary;
  std::string out;
  std::string disk;
  bool json = false;
  bool names = false;
  bool help = false;
};

void Warn(const std::string& message) {
  std::fprintf(stderr, "bramblejoy: %s\n", support::PrintableLine(message).c_str());
}

int Fail(const std::string& message, int status) {
  Warn(message);
  return status;
}

// Whether `file` would land inside `folder`.
bool Inside(const std::string& file, const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The file need not exist yet, so its folder is what gets resolved. weakly_canonical follows
  // links and removes "..", so another spelling of the diary's path is still recognised.
  const fs::path where = fs::weakly_canonical(fs::absolute(file, error).parent_path(), error);
  const fs::path diary = fs::weakly_canonical(fs::absolute(folder, error), error);
  // Climbs from the file's folder to the root. With the diary /home/d and the file
  // /home/d/x/r.html, it tries /home/d/x and then matches /home/d.
  for (fs::path p = where; !p.empty(); p = p.parent_path()) {
    if (p == diary) return true;
    // The root is its own parent, so without this the loop would never end.
    if (p == p.parent_path()) break;
  }
  return false;
}

// What the report reads, for the check that --out is none of it: the
// disk, the diary's folder itself and everything in it, down to the
// pupils' folders of a class and what they hold.
std::vector<support::NamedFile> ReportInputs(const std::string& disk, const std::string& diary) {
  namespace fs = std::filesystem;
  // The diary's folder is listed itself because the walk below gives only what is in it.
  std::vector<support::NamedFile> inputs = {{"--disk", disk}, {"--report", diary}};
  std::error_code error;
  for (fs::recursive_directory_iterator it(diary, error), end; !error && it != end;
       it.increment(error)) {
    inputs.push_back({"--report", it->path().string()});
    // Entries directly in the diary have depth 0 and are entered; those inside a pupil's folder
    // have depth 1 and are listed but not entered. That matches how deep ReportOnClass reads.
    if (it.depth() >= 1) it.disable_recursion_pending();
  }
  return inputs;
}

}  // namespace

int RunReport(int argc, char** argv) {
  // "--report --help" asks for this text, though --report takes a value.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::fputs(_(kReportUsage), stdout);
      std::fputs(_(kClassUsage), stdout);
      return 0;
    }
    // After "--" the rest are operands, so a "-h" there is no request for help.
    if (std::string_view(argv[i]) == "--") break;
  }
  const support::CommandLine line =
      support::ReadCommandLine(kReportOptions, std::vector<std::string>(argv + 1, argv + argc),
                               "bramblejoy --report --help");
  if (!line.error.empty()) return Fail(line.error, kUsageError);
  if (!line.operands.empty()) {
    return Fail(support::Formatted(_("unexpected argument '%s' (try --help)"),
                                   support::Printable(line.operands.front())),
                kUsageError);
  }
  ReportOptions o;
  // When an option is given more than once, the last value holds.
  for (const support::GivenOption& given : line.options) {
    if (given.name == "report") o.diary = given.value;
    if (given.name == "out") o.out = given.value;
    if (given.name == "disk") o.disk = given.value;
    if (given.name == "json") o.json = true;
    if (given.name == "names") o.names = true;
    if (given.name == "help") o.help = true;
  }
  if (o.help) {
    std::fputs(_(kReportUsage), stdout);
    std::fputs(_(kClassUsage), stdout);
    return 0;
  }
  if (o.diary.empty()) return Fail(_("--report needs the diary's folder"), kUsageError);
  // Checked before the replay, so a bad --out is refused without the wait. The check is made again
  // below for every output, the pupils' pages included.
  if (!o.out.empty() && Inside(o.out, o.diary)) {
    return Fail(_("the report is not written into the diary's folder; name a file outside it"),
                kUsageError);
  }
  const bool is_class = IsClassFolder(o.diary);
  // JSON is a single text and may go to the standard output, but a class's pages need a file name
  // to take their own names and folder from.
  if (is_class && !o.json && o.out.empty()) {
    return Fail(_("a class's report is pages of their own: name the class's page with --out, "
                  "and each pupil's page is written beside it"),
                kUsageError);
  }
  const host::DiskChoice disk =
      host::ChooseDisk(o.disk, argc > 0 ? argv[0] : nullptr, _("name one with --disk"));
  if (!disk.refusal.empty()) return Fail(disk.refusal, kRunFailed);
  if (!disk.warning.empty()) Warn(disk.warning);

  std::vector<uint8_t> image;
  // If the disk cannot be opened or read, the image stays empty and the run goes on with it.
  if (const support::InputFile file(disk.path); file.ok()) {
    if (const std::optional<std::string> bytes = file.ReadAll())
      image.assign(bytes->begin(), bytes->end());
  }
  // One base serves all the recordings, so every pupil's sessions are replayed with the same disk
  // image.
  const ReplayBase base = BaseFor(support::ProgramVersion(), std::move(image));
  const FamilyLocale locale;
  // The files to write, the report's own first.
  std::vector<std::pair<support::NamedFile, std::string>> outputs;
  if (is_class) {
    const std::vector<PupilReport> pupils = ReportOnClass(o.diary, base);
    if (o.json) {
      outputs.push_back({{"--out", o.out}, ClassJson(pupils)});
    } else {
      // Holds the first place for the class page, whose text needs the pupils' page names and is
      // filled in after the loop.
      outputs.push_back({{"--out", o.out}, ""});
      std::vector<std::string> pages;
      const std::filesystem::path folder = std::filesystem::path(o.out).parent_path();
      for (const PupilReport& pupil : pupils) {
        // Only the file name goes into the link, as the pages lie side by side; the folder is put
        // back for the path to write. One entry per pupil, in order, keeps `pages` in step with
        // `pupils`.
        pages.push_back(
            PupilPageName(std::filesystem::path(o.out).filename().string(), pupil.name));
        outputs.push_back({{"--out", (folder / pages.back()).string()},
                           ReportPage(pupil.report, o.names, locale)});
      }
      outputs.front().second = ClassPage(pupils, pages, locale);
    }
  } else {
    std::string problem;
    const std::optional<DiaryReport> report = ReportOnDiary(o.diary, base, problem);
    if (!report) return Fail(problem, kRunFailed);
    outputs.push_back(
        {{"--out", o.out}, o.json ? ReportJson(*report) : ReportPage(*report, o.names, locale)});
  }
  // Without --out there is exactly one output, since a class's pages were refused above.
  if (o.out.empty()) {
    const std::string& text = outputs.front().second;
    // The flush is part of the test because buffered output may fail only then, for example on a
    // full disk.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout)) {
      return Fail(_("cannot write the report to the standard output"), kRunFailed);
    }
    return 0;
  }
  std::vector<support::NamedFile> files;
  // All paths are gathered and checked before any is written, so a clash on the last pupil's page
  // leaves the earlier files untouched.
  for (const auto& [file, text] : outputs) {
    if (Inside(file.path, o.diary)) {
      return Fail(_("the report is not written into the diary's folder; name a file outside it"),
                  kUsageError);
    }
    files.push_back(file);
  }
  const std::vector<support::NamedFile> inputs = ReportInputs(disk.path, o.diary);
  if (const std::string clash = support::FileClash(inputs, files); !clash.empty()) {
    return Fail(clash, kUsageError);
  }
  for (const auto& output : outputs) {
    // Named, not bound: a lambda cannot capture a structured binding in
    // every compiler the fuzz build uses.
    const support::NamedFile& named = output.first;
    const std::string& text = output.second;
    // Looked at again once open, before anything is emptied.
    const auto check = [&inputs, &named](int fd) {
      return support::OpenedFileClash(fd, inputs, named);
    };
    support::OutputFile file(named.path, support::OutputFile::Creation::kReplace,
                             support::OutputFile::FinalLink::kRefuse, check);
    // Finish is tested as well, so an output counts as written only when it was opened, written
    // and finished. The first failure ends the run, and outputs after it are not attempted.
    if (!file.ok() || !file.Write(text.data(), text.size()) || !file.Finish()) {
      return Fail(file.Problem(), kRunFailed);
    }
  }
  return 0;
}

}  // namespace bj::report
