/*
 * Builds the world one fuzzed input runs in: a folder of good files shared by the whole process,
 * with the input written over one of them before the scene starts. The folder is made on first use
 * and removed at exit, and its process id keeps parallel runs apart.
 */
#include "FuzzBed.h"

#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    setLogSink([](const std::string&) {});
    writeFile(path / "page.png", Image(16, 16, kWhite).toPng());
    fs::copy(SEEDS "/skeleton/rig.json", path);
    fs::copy(SEEDS "/atlas/rig.atlas", path);
  }
  ~Folder() { fs::remove_all(path); }

  fs::path path = fs::temp_directory_path() / fmt::format("brumo-clinic-fuzz-{}", getpid());
};

}  // namespace

FuzzBed::FuzzBed(const std::string& name, const std::uint8_t* data, std::size_t size)
    : director_({.assetFolder = folder(), .writableFolder = folder()}, {768, 1024}) {
  fs::remove(folder() / name);  // Some file systems wait for the disk when a file is overwritten.
  // The stream is a temporary, so the file is closed and complete before the scene can read it.
  std::ofstream(folder() / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  director_.replaceScene(make<Scene>("bed"));
  director_.update(0);
}

const fs::path& FuzzBed::folder() {
  static const Folder kFolder;
  return kFolder.path;
}

void FuzzBed::play() {
  for (const float seconds : {0.f, 0.02f, 0.3f, 0.5f, 20.f}) {
    director_.update(seconds);
    director_.draw();
  }
}

}  // namespace engine
