package org.brumo.clinic;

import org.brumo.test.Calls;

/** The natives here may be called on any thread. */
public final class AndroidJNI {
  public static native void ScaleMyView(String percent);

  public static native void isAdColonyAdAvailable();

  public static native void AdColonyVideoShown();

  public static native void saveShareCallback();

  public static void SaveImageAndroidJNI(String file) {
    Calls.note("SaveImageAndroidJNI " + file);
  }
}
