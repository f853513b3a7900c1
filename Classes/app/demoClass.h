// The game's calls to the Java side: promotion, advertising, multitouch, language and sharing.
#pragma once

#include "app/JavaSide.h"

namespace clinic {

class demoClass {
 public:
  /// While no Java side is connected, calls do nothing.
  static void connect(JavaSide* java);

  static void Promotion_ShowMoreButton();
  static void Promotion_HideMoreButton();
  static void Promotion_ShowHomeScreenPopup(bool show);
  static void ShowFullScreenAd();
  static void setMultiTouchOn(bool on);
  static void My_LanguageCodeIs(int languageId);
  /// Shares kSharedPicture, which the caller has saved in the writable folder.
  static void Open_Share_Sheet();
  /// What the title screen's back key asks of the activity.
  static void getInstance();

  static constexpr const char* kSharedPicture = "Image_Save.png";
};

}  // namespace clinic
