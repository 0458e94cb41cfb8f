/*
 * Requests the banner once, on construction, and sends both other kinds of advert through one step
 * that either shows or loads.
 */
#include "shell/adverts.h"

namespace shell {
namespace {

constexpr int bannerWidth = 728;
constexpr int bannerHeight = 90;

}  // namespace

Adverts::Adverts(AdvertClient& client, const Settings& settings)
    : client_(client), settings_(settings) {
    client_.showBanner(settings_.bannerID, bannerWidth, bannerHeight);
}

void Adverts::interAdFun() {
    showOrLoad(AdvertClient::Kind::Interstitial, settings_.fullID);
}

void Adverts::videoAdFun() {
    if (videoCnt_ % 2 == 0) showOrLoad(AdvertClient::Kind::RewardedVideo, settings_.videoID);
}

void Adverts::showOrLoad(AdvertClient::Kind kind, const std::string& unit) {
    if (client_.isLoaded(kind)) {
        client_.show(kind);
    } else {
        // Loading does not lead to showing here: the advert appears only if a later request finds
        // it loaded.
        client_.load(kind, unit);
    }
}

}  // namespace shell
