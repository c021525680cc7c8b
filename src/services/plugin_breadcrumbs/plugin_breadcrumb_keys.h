// The names of the breadcrumbs around calls into platform plug-ins; a crash report is read by them,
// so they stay fixed. "{0}" takes the called method, the event or the ad's kind.
#pragma once

#include <string_view>

namespace isle {

// Fixed text constants for breadcrumbs, with no state and no formatting code of their own. A name
// ending in Format is a pattern whose placeholder has to be filled before use, while the others
// are complete as they stand. The prefix of a value tells which plug-in a crumb belongs to, so
// crumbs of one plug-in can be picked out of a mixed trail.
struct PluginBreadcrumbKeys {
  // This pair marks the app's own moves to and from the background, so its prefix names no
  // plug-in.
  static constexpr std::string_view AppToBackground = "app_to_background";
  static constexpr std::string_view AppFromBackground = "app_from_background";
  static constexpr std::string_view InstallReferrerInitialize = "install_referrer_initialize";
  static constexpr std::string_view InstallReferrerCallMethodFormat = "install_referrer_method_{0}";
  static constexpr std::string_view AdMobInitialize = "admob_initialize";
  static constexpr std::string_view AdMobUpdateConsent = "admob_update_consent";
  // The four ad patterns differ only in the verb. With "banner" filled in, they give
  // admob_create_ad_banner, admob_load_ad_banner, admob_show_ad_banner and
  // admob_release_ad_banner, so the steps of one kind of ad line up in a report.
  static constexpr std::string_view AdMobCreateAdFormat = "admob_create_ad_{0}";
  static constexpr std::string_view AdMobLoadAdFormat = "admob_load_ad_{0}";
  static constexpr std::string_view AdMobShowAdFormat = "admob_show_ad_{0}";
  static constexpr std::string_view AdMobReleaseAdFormat = "admob_release_ad_{0}";
  // This and the next constant are keys for metadata, not breadcrumb names, which is why their
  // values are bare words without the admob prefix.
  static constexpr std::string_view AdMobAdUIDMetadataKey = "uid";
  static constexpr std::string_view AdMobAdAdapterNameMetadataKey = "adapter_name";
  static constexpr std::string_view AdjustStart = "adjust_start";
  // The placeholder comes last, so crumbs for different events still share one beginning.
  static constexpr std::string_view AdjustSendEventFormat = "adjust_send_event_{0}";
  static constexpr std::string_view AdjustGetAdjustId = "adjust_get_adjust_id";
  static constexpr std::string_view AdjustGetAttribution = "adjust_get_attribution";
  static constexpr std::string_view FirebaseInitialize = "firebase_initialize";
  static constexpr std::string_view FirebaseCreateInstance = "firebase_create_instance";
  static constexpr std::string_view GPGSInitialize = "gpgs_initialize";
  static constexpr std::string_view GPGSGetServerAuthCode = "gpgs_get_server_auth_code";
  static constexpr std::string_view GPGSAuthenticate = "gpgs_authenticate";
  static constexpr std::string_view GPGSGetUserDisplayName = "gpgs_get_user_display_name";
  static constexpr std::string_view GPGSGetUserId = "gpgs_get_user_id";
  static constexpr std::string_view GPGSSignOut = "gpgs_sign_out";
};

}  // namespace isle
