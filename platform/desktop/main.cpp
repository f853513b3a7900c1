// The game in a desktop window.
#include "Window.h"
#include "audio/OpenAlMixer.h"
#include "net/CurlHttpClient.h"

using namespace clinic;

namespace {

// Writes the name of each scene that is entered to the log.
class SceneLog : public Observer {
  void sceneEntered(const std::string& name) override { logInfo("scene {}", name); }
};

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::filesystem::path assetFolder() {
  // SDL hands over this string, to be freed with SDL_free. If it is null, the assets are looked
  // for in the current folder.
  const SdlOwned<char> besideProgram(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path folder = std::filesystem::path(besideProgram ? besideProgram.get() : ".") / "assets";
  if (!std::filesystem::is_directory(folder))
    throw std::runtime_error(folder.string() + " is missing; scripts/run builds it");
  return folder;
}

/// It is made when the first file is written.
std::filesystem::path dataFolder() {
  const char* dataHome = SDL_getenv("XDG_DATA_HOME");
  const char* home = SDL_getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset. Without HOME either, the folder is
  // `./.local/share/brumo-clinic`.
  return (dataHome && *dataHome ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share") /
         "brumo-clinic";
}

std::string language() {
  // The list is a single allocation with the preferred locale first. Only that one's language is
  // used, so British English gives "en".
  const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "";
}

}  // namespace

// The locals are destroyed before the handler runs, so the window has gone by the time the error
// is logged.
int main() try {
  // Comes first because the game needs a current GL context, and so goes last, after the clinic.
  Window window;
  Host host{.assetFolder = assetFolder(),
            .writableFolder = dataFolder(),
            .language = language(),
            .seed = std::random_device()(),
            .mixer = OpenAlMixer::openDefault(),
            .http = make<CurlHttpClient>(),
            .observer = make<SceneLog>()};
  // Must happen before the host is moved into the clinic, so that the game starts with the stored
  // values.
  host.settings->open(host.writableFolder);

  // A desktop has no advertising and no promotion, so the calls to the Java side go nowhere.
  JavaSide java;
  Clinic clinic(std::move(host), java, window.frameSize());
  window.run(clinic);
  return 0;
} catch (const std::runtime_error& error) {
  logInfo("brumo-clinic: {}", error.what());
  return 1;
}
