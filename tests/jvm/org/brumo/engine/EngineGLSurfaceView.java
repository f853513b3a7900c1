package org.brumo.engine;

import org.brumo.test.Calls;

public final class EngineGLSurfaceView {
  public static void multitouchon() {
    Calls.note("multitouchon");
  }

  public static void multitouchoff() {
    Calls.note("multitouchoff");
  }
}
