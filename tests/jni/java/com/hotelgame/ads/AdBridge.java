package com.hotelgame.ads;

/**
 * A Java stand-in of the ad SDK's bridge class under the name the game calls:
 * the static methods of the game's ad bridge, each recording its call. It
 * answers the three queries like a loaded SDK would, and it lacks "ShowAlertAD"
 * so the test sees a missing method through real JNI.
 */
public final class AdBridge {
    private static final StringBuilder calls = new StringBuilder();

    private AdBridge() {}

    private static synchronized void record(String call) {
        if (calls.length() > 0) {
            calls.append(';');
        }
        calls.append(call);
    }

    public static synchronized String log() {
        return calls.toString();
    }

    public static synchronized void clearLog() {
        calls.setLength(0);
    }

    public static void bannerAdTop() { record("bannerAdTop"); }
    public static void hideBanner() { record("hideBanner"); }
    public static void interstitialAd() { record("interstitialAd"); }
    public static void showRectangleBanner(int position) { record("showRectangleBanner(" + position + ")"); }
    public static void rectangleBannerHide() { record("rectangleBannerHide"); }
    public static void moreApps() { record("moreApps"); }
    public static void RewardVideoAD() { record("RewardVideoAD"); }

    public static void showIconAd(int left, int top, int width, int height) {
        record("showIconAd(" + left + "," + top + "," + width + "," + height + ")");
    }

    public static String bannerHeight() {
        record("bannerHeight");
        return " 90";
    }

    public static String isIconLoaded() {
        record("isIconLoaded");
        return "YES";
    }

    public static String isAlertLoaded() {
        record("isAlertLoaded");
        return "NO";
    }
}
