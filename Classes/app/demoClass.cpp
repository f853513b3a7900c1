/*
 * Packs each request as a Java class, a method name and at most one string, and passes it through
 * one function to the connected JavaSide.
 */
#include "app/demoClass.h"

namespace clinic {
namespace {

// Not owned: it has to be disconnected before the object behind it is destroyed.
JavaSide* connected = nullptr;

void send(const JavaCall& call) {
  if (connected) connected->call(call);
}

}  // namespace

void demoClass::connect(JavaSide* java) { connected = java; }

void demoClass::Promotion_ShowMoreButton() { send({JavaClass::Activity, "showMore"}); }
void demoClass::Promotion_HideMoreButton() { send({JavaClass::Activity, "hideMore"}); }
// The choice lies in the method's name, so no argument is needed.
void demoClass::Promotion_ShowHomeScreenPopup(bool show) {
  send({JavaClass::Activity, show ? "mainScreenTrue" : "mainScreenFalse"});
}
void demoClass::ShowFullScreenAd() { send({JavaClass::EngineActivity, "showInterstitialAd"}); }
void demoClass::setMultiTouchOn(bool on) { send({JavaClass::GLSurfaceView, on ? "multitouchon" : "multitouchoff"}); }
void demoClass::My_LanguageCodeIs(int languageId) {
  // Arguments travel only as strings, so 10 is sent as "10".
  send({JavaClass::Activity, "call_multilang", std::to_string(languageId)});
}
void demoClass::Open_Share_Sheet() { send({JavaClass::AndroidJNI, "SaveImageAndroidJNI", kSharedPicture}); }
void demoClass::getInstance() { send({JavaClass::Activity, "getInstance"}); }

}  // namespace clinic
