#pragma once

#include <string>

#include "shell/device.h"
#include "shell/settings.h"

namespace shell {

/// The shell's advert requests. Each shows an advert if one is loaded, and else starts loading one.
class Adverts {
public:
    /// Asks for the banner, which stays for the whole run.
    Adverts(AdvertClient& client, const Settings& settings);

    void interAdFun();
    void videoAdFun();

private:
    void showOrLoad(AdvertClient::Kind kind, const std::string& unit);

    AdvertClient& client_;
    const Settings& settings_;
    int videoCnt_ = 1;  // Rewarded videos are asked for only while this is even: they are off.
};

}  // namespace shell
