package com.hotelgame.testing;

/**
 * A Java stand-in of the ad SDK's bridge class, for the JNI bridge test: static
 * methods with the shapes the game calls (void with 0, 1 and 4 ints, string
 * queries), a record of the calls that arrived, and a few misbehaving methods.
 */
public final class AdSdkStandIn {
    private static final StringBuilder calls = new StringBuilder();

    private AdSdkStandIn() {}

    private static synchronized void record(String call) {
        if (calls.length() > 0) {
            calls.append(';');
        }
        calls.append(call);
    }

    public static void showBanner() {
        record("showBanner()");
    }

    public static void showInterstitial(int placement) {
        record("showInterstitial(" + placement + ")");
    }

    public static void placeBanner(int x, int y, int width, int height) {
        record("placeBanner(" + x + "," + y + "," + width + "," + height + ")");
    }

    public static String bannerHeight() {
        record("bannerHeight");
        return "90";
    }

    public static String isIconLoaded() {
        record("isIconLoaded");
        return "YES";
    }

    public static String isAlertLoaded() {
        record("isAlertLoaded");
        return "NO";
    }

    /** Text beyond ASCII: a two-byte letter, a three-byte letter and an emoji outside the BMP. */
    public static String greeting() {
        return "Gr\u00fc\u00dfe \u65e5 \uD83C\uDFE8";
    }

    public static String nothing() {
        return null;
    }

    public static void refuse(int code) {
        record("refuse(" + code + ")");
        throw new IllegalStateException("refused " + code);
    }

    public static String refuseQuery() {
        throw new IllegalStateException("refused");
    }

    /** Answers an int, so a lookup with a string signature does not find it. */
    public static int bannerWidth() {
        return 320;
    }

    /** The calls made since the last clearLog(), separated by ';'. */
    public static synchronized String log() {
        return calls.toString();
    }

    public static synchronized void clearLog() {
        calls.setLength(0);
    }
}
