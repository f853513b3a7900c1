package org.brumo.test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.function.BooleanSupplier;
import org.brumo.clinic.AndroidJNI;
import org.brumo.engine.EngineRenderer;

/** Drives the library as an app does. Arguments: the test's name, the asset folder, a writable folder. */
public final class LibraryTest {
  // Half the design size, so that touches have to be converted.
  private static final int WIDTH = 384;
  private static final int HEIGHT = 512;
  private static final int MOST_FRAMES = 3000;

  private static Path settings;

  public static void main(String[] args) throws Exception {
    System.loadLibrary("clinic");
    System.loadLibrary("test-surface");
    settings = Path.of(args[2], "settings.json");
    Files.deleteIfExists(settings);

    // The app may call before there is a game.
    EngineRenderer.nativeRender();
    EngineRenderer.nativeOnResume();
    tap(1, 1);
    AndroidJNI.isAdColonyAdAvailable();

    Surface.create(WIDTH, HEIGHT);
    EngineRenderer.nativeSetFolders(args[1], args[2]);
    EngineRenderer.nativeInit(WIDTH, HEIGHT);
    runUntil("a picture", LibraryTest::topIsDrawn);
    expectSetting("\"isAdColonyAdAvailable\": true");

    if (args[0].equals("PlaysWithTheApp")) {
      playToLevel5();
      loseTheContext();
    } else {
      squeezeFromAnotherThread();
    }
  }

  private static void playToLevel5() throws Exception {
    awaitCalls("call_multilang 10", "hideMore", "mainScreenFalse", "mainScreenTrue", "showMore");
    repeatUntil("getInstance", EngineRenderer::nativeKeyBack);
    squeezeFromAnotherThread();
    awaitCalls("AdColony ad Available/AdColony ad Available", "AdColony Video Compelte/AdColony Video Compelte");
    repeatUntil("showInterstitialAd", () -> tap(565, 160));
    AndroidJNI.ScaleMyView("99");
    repeatUntil("multitouchon", () -> tap(556, 370));
    repeatUntil("multitouchoff", () -> tap(100, 690));
  }

  private static void squeezeFromAnotherThread() throws Exception {
    Thread app = new Thread(() -> {
      for (String percent : new String[] {null, "no digits", "99999999999999999999", "-91"}) {
        AndroidJNI.ScaleMyView(percent);
        AndroidJNI.isAdColonyAdAvailable();
        AndroidJNI.AdColonyVideoShown();
        AndroidJNI.saveShareCallback();
      }
      AndroidJNI.ScaleMyView("-71");
    });
    app.start();
    runUntil("the app's thread", () -> !app.isAlive());
    runUntil("room for a banner", () -> !topIsDrawn() && Surface.colorAt(WIDTH / 2, HEIGHT / 2) != 0);
    expectSetting("\"isAdColonyAdAvailable\": false");
    AndroidJNI.ScaleMyView("99");
    runUntil("the full height", LibraryTest::topIsDrawn);
  }

  private static void loseTheContext() {
    EngineRenderer.nativeOnPause();
    EngineRenderer.nativeRender();
    int before = Surface.colorAt(WIDTH / 2, HEIGHT / 2);
    Calls.arrived.clear();

    Surface.loseContext();
    EngineRenderer.nativeInit(WIDTH, HEIGHT);
    EngineRenderer.nativeRender();
    check(Surface.colorAt(WIDTH / 2, HEIGHT / 2) == before, "the same picture in the new context");
    check(Calls.arrived.isEmpty(), "no second launch");
    EngineRenderer.nativeOnResume();
  }

  /** Three points, since a snowflake may cover one. */
  private static boolean topIsDrawn() {
    return Surface.colorAt(40, HEIGHT - 3) != 0 && Surface.colorAt(190, HEIGHT - 3) != 0
        && Surface.colorAt(340, HEIGHT - 3) != 0;
  }

  /** In design units, y up. */
  private static void tap(float x, float y) {
    EngineRenderer.nativeTouchBegin(0, x / 2, HEIGHT - y / 2);
    EngineRenderer.nativeTouchMove(0, x / 2, HEIGHT - y / 2);
    EngineRenderer.nativeTouchEnd(0, x / 2, HEIGHT - y / 2);
  }

  private static void awaitCalls(String... calls) throws Exception {
    for (String call : calls) {
      repeatUntil(call, () -> {});
    }
  }

  private static void repeatUntil(String call, Runnable eachFrame) throws Exception {
    runUntil(call, () -> {
      boolean arrived = Calls.arrived.contains(call);
      if (!arrived) {
        eachFrame.run();
      }
      return arrived;
    });
  }

  private static void runUntil(String what, BooleanSupplier condition) throws Exception {
    for (int frame = 0; !condition.getAsBoolean(); frame++) {
      check(frame < MOST_FRAMES, what);
      EngineRenderer.nativeRender();
      Thread.sleep(16);
    }
  }

  private static void expectSetting(String entry) throws Exception {
    check(Files.readString(settings).contains(entry), entry + " in the settings");
  }

  private static void check(boolean condition, String expected) {
    if (!condition) {
      throw new AssertionError("Expected " + expected);
    }
  }
}
