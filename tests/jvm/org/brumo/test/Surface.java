package org.brumo.test;

/** An off-screen GL surface, current on the thread that creates it. */
final class Surface {
  static native void create(int width, int height);

  static native void loseContext();

  /** 0xRRGGBB; y counts from the bottom. */
  static native int colorAt(int x, int y);
}
