package org.brumo.clinic;

import org.brumo.test.Calls;

public final class ClinicActivity {
  public static ClinicActivity showMore() {
    return noted("showMore");
  }

  /** Throws on purpose: the game must go on, with no exception left pending. */
  public static ClinicActivity hideMore() {
    noted("hideMore");
    throw new IllegalStateException("There is no promotion button to hide");
  }

  public static ClinicActivity mainScreenTrue() {
    return noted("mainScreenTrue");
  }

  public static ClinicActivity mainScreenFalse() {
    return noted("mainScreenFalse");
  }

  public static ClinicActivity getInstance() {
    return noted("getInstance");
  }

  public static void call_multilang(String language) {
    noted("call_multilang " + language);
  }

  private static ClinicActivity noted(String call) {
    Calls.note(call);
    return new ClinicActivity();
  }
}
