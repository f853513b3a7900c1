package org.brumo.engine;

import org.brumo.test.Calls;

public final class EngineActivity {
  public static void showInterstitialAd() {
    Calls.note("showInterstitialAd");
  }

  public static void showMessageBox(String title, String text) {
    Calls.note(title + "/" + text);
  }
}
