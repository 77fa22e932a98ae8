// SPDX-License-Identifier: GPL-3.0-or-later
// bramblejoy_fuzz_corpus: the fuzz targets without libFuzzer.
//   seeds IMAGE DIR          writes each target's seeds, cut from IMAGE, to DIR/<target>/
//   replay TARGET PATH...    runs saved inputs (files, or every file in a folder)
//   replay-all DIR           replay of DIR/<target>/ for every target that has one
//   replay-seeds IMAGE       runs every target over its seeds from IMAGE
//   list                     names every target, one a line (what the fuzz
//                            scripts run)
// A broken promise stops the process with a message; a replay that runs
// nothing fails too.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;
using bj::fuzz::Bytes;
using bj::fuzz::Target;

int Usage() {
  std::fputs(
      "usage: bramblejoy_fuzz_corpus seeds IMAGE DIR | replay TARGET PATH... |\n"
      "                              replay-all DIR | replay-seeds IMAGE | list\n",
      stderr);
  return 2;
}

bool ReadFile(const fs::path& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The files of a path, a folder's in name order.
std::vector<fs::path> Inputs(const fs::path& path) {
  std::vector<fs::path> files;
  if (fs::is_directory(path)) {
    for (const auto& entry : fs::directory_iterator(path)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
  } else {
    files.push_back(path);
  }
  return files;
}

int Replay(const Target& target, const std::vector<fs::path>& paths) {
  int runs = 0;
  for (const fs::path& path : paths) {
    for (const fs::path& file : Inputs(path)) {
      Bytes input;
      if (!ReadFile(file, input)) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
      }
      std::printf("%s: %s (%zu bytes)\n", std::string(target.name).c_str(), file.c_str(),
                  input.size());
      std::fflush(stdout);
      target.run(input);
      ++runs;
    }
  }
  if (runs == 0) {
    std::fprintf(stderr, "no inputs to replay for %s\n", std::string(target.name).c_str());
    return 1;
  }
  return 0;
}

int WriteSeeds(const Bytes& image, const fs::path& dir) {
  for (const Target& target : bj::fuzz::Targets()) {
    const fs::path folder = dir / std::string(target.name);
    fs::create_directories(folder);
    int n = 0;
    for (const Bytes& seed : target.seeds(image)) {
      std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
      out.write(reinterpret_cast<const char*>(seed.data()),
                static_cast<std::streamsize>(seed.size()));
      if (!out) {
        std::fprintf(stderr, "cannot write to %s\n", folder.c_str());
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string& command = args[0];
  if (command == "list" && args.size() == 1) {
    for (const Target& target : bj::fuzz::Targets()) {
      std::printf("%s\n", std::string(target.name).c_str());
    }
    return 0;
  }
  if (command == "replay" && args.size() >= 3) {
    const Target* target = bj::fuzz::FindTarget(args[1]);
    if (!target) {
      std::fprintf(stderr, "no fuzz target named %s\n", args[1].c_str());
      return 2;
    }
    return Replay(*target, std::vector<fs::path>(args.begin() + 2, args.end()));
  }
  if (command == "replay-all" && args.size() == 2) {
    int replayed = 0;
    for (const Target& target : bj::fuzz::Targets()) {
      const fs::path folder = fs::path(args[1]) / std::string(target.name);
      if (!fs::is_directory(folder)) continue;
      if (const int status = Replay(target, {folder}); status != 0) return status;
      ++replayed;
    }
    return replayed > 0 ? 0 : 1;
  }
  Bytes image;
  if ((command == "seeds" && args.size() == 3) || (command == "replay-seeds" && args.size() == 2)) {
    if (!ReadFile(args[1], image)) {
      std::fprintf(stderr, "cannot read image %s\n", args[1].c_str());
      return 1;
    }
  } else {
    return Usage();
  }
  if (command == "seeds") return WriteSeeds(image, args[2]);
  for (const Target& target : bj::fuzz::Targets()) {
    int n = 0;
    for (const Bytes& seed : target.seeds(image)) {
      std::printf("%s: seed %d (%zu bytes)\n", std::string(target.name).c_str(), n++, seed.size());
      std::fflush(stdout);
      target.run(seed);
    }
  }
  return 0;
}
