// The natives of the test's stand-in for a GL surface view.
#include <jni.h>

#include "headless/HeadlessGl.h"

namespace {

clinic::HeadlessGl* surface = nullptr;

}  // namespace

extern "C" {

JNIEXPORT void Java_org_brumo_test_Surface_create(JNIEnv*, jclass, jint width, jint height) {
  surface = new clinic::HeadlessGl({static_cast<float>(width), static_cast<float>(height)});
}

JNIEXPORT void Java_org_brumo_test_Surface_loseContext(JNIEnv*, jclass) { surface->loseContext(); }

JNIEXPORT jint Java_org_brumo_test_Surface_colorAt(JNIEnv*, jclass, jint x, jint y) {
  const engine::Color color = surface->readPixels().at(x, y);
  return color.r << 16 | color.g << 8 | color.b;
}

}  // extern "C"
