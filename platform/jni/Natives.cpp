// The library's entry points. Those of EngineRenderer run on the GL thread; those of AndroidJNI on any.
#include "Clinic.h"
#include "JniSide.h"
#include "app/AndroidJNI.h"
#include "audio/OpenAlMixer.h"
#include "net/CurlHttpClient.h"

using namespace clinic;

namespace {

// Holds what outlasts a single entry call. It exists from JNI_OnLoad on, before there is a game,
// so entry points that need the game test `clinic` first, while natives() gets by with `java` and
// `settings`.
struct Library {
  explicit Library(JavaVM& vm) : java(vm) {}

  // Built anew for each call from two members that last as long as the library, so it works before
  // the first nativeInit too.
  AndroidJNI natives() { return {java, *settings}; }

  JniSide java;
  // Goes to the game's Host as well as to natives(), so both work on one set of values.
  const Ref<Settings> settings = make<Settings>();
  std::filesystem::path assetFolder;
  std::filesystem::path writableFolder;
  /// From the first nativeInit on.
  std::optional<Clinic> clinic;
};

/// Never deleted: the process ends on a thread that has no GL context, while others may still call in.
Library* library = nullptr;

// Builds the game in place. The Host takes the folders as they stand now, so nativeSetFolders has
// to come first; otherwise both paths are still empty.
void launch(Size frameSize) {
  library->clinic.emplace(Host{.assetFolder = library->assetFolder,
                               .writableFolder = library->writableFolder,
                               .language = library->java.language(),
                               .seed = std::random_device()(),
                               .settings = library->settings,
                               .mixer = OpenAlMixer::openDefault(),
                               .http = make<CurlHttpClient>()},
                          library->java, frameSize);
}

// Drops a touch that comes before the game exists. The position is turned from the frame's
// coordinates into the window's before the input sees it.
void touch(Input::Phase phase, jint finger, jfloat x, jfloat y) {
  if (library->clinic) director().input().touch(phase, finger, director().toWindow({x, y}));
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  // A repeated call keeps the first Library and the game in it.
  if (!library) library = new Library(*vm);
  return JNI_VERSION_1_4;
}

JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeSetFolders(JNIEnv* env, jclass, jstring assets,
                                                                     jstring writable) {
  library->assetFolder = toString(*env, assets);
  library->writableFolder = toString(*env, writable);
  // Opened here, ahead of nativeInit, so that the launch already finds the stored values.
  library->settings->open(library->writableFolder);
}

// The first call launches the game. A later one finds it still there and keeps its state: it
// passes on the new size, then has the graphics restored.
JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
  // Keeps both sides at 1 or more: 0 x 1024 becomes 1 x 1024.
  const Size frameSize{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
  if (!library->clinic) return launch(frameSize);
  director().setFrameSize(frameSize);
  director().restoreGraphics();
}

JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeRender(JNIEnv*, jclass) {
  if (library->clinic) library->clinic->runFrame();
}

JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeTouchBegin(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
  touch(Input::Phase::Began, finger, x, y);
}

JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeTouchMove(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
  touch(Input::Phase::Moved, finger, x, y);
}

JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeTouchEnd(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
  touch(Input::Phase::Ended, finger, x, y);
}

JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeTouchCancel(JNIEnv*, jclass, jint finger, jfloat x,
                                                                      jfloat y) {
  touch(Input::Phase::Cancelled, finger, x, y);
}

JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeKeyBack(JNIEnv*, jclass) {
  if (library->clinic) director().input().backKey();
}

JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
  if (library->clinic) library->clinic->application().applicationDidEnterBackground();
}

JNIEXPORT void Java_org_brumo_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
  if (library->clinic) library->clinic->application().applicationWillEnterForeground();
}

JNIEXPORT void Java_org_brumo_clinic_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring percent) {
  AndroidJNI::ScaleMyView(toString(*env, percent));
}

// Goes through natives() and leaves `clinic` alone, which the GL thread works on.
JNIEXPORT void Java_org_brumo_clinic_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
  library->natives().isAdColonyAdAvailable();
}

JNIEXPORT void Java_org_brumo_clinic_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
  library->natives().AdColonyVideoShown();
}

JNIEXPORT void Java_org_brumo_clinic_AndroidJNI_saveShareCallback(JNIEnv*, jclass) { AndroidJNI::saveShareCallback(); }

}  // extern "C"
