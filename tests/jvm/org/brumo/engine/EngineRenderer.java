package org.brumo.engine;

/** Everything here is called on the GL thread. Touches are in pixels from the surface's upper-left corner. */
public final class EngineRenderer {
  /** Before the first nativeInit. */
  public static native void nativeSetFolders(String assets, String writable);

  /** Each time the surface is created. */
  public static native void nativeInit(int width, int height);

  public static native void nativeRender();

  public static native void nativeTouchBegin(int finger, float x, float y);

  public static native void nativeTouchMove(int finger, float x, float y);

  public static native void nativeTouchEnd(int finger, float x, float y);

  public static native void nativeTouchCancel(int finger, float x, float y);

  public static native void nativeKeyBack();

  public static native void nativeOnPause();

  public static native void nativeOnResume();
}
