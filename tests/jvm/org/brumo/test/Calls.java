package org.brumo.test;

import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

/** The static calls that have arrived from the library. */
public final class Calls {
  static final Set<String> arrived = ConcurrentHashMap.newKeySet();

  public static void note(String call) {
    arrived.add(call);
  }
}
