#pragma once

#include "engine/scene/scene.h"

#include <string>

namespace brumvale::services {

/// Where the outside services are and how the game identifies itself to them: the contents of the player's
/// settings file. Hosts are origins of the form "https://host"; an empty one stands for the local server, and
/// is filled in before the game starts.
struct Settings {
    /// The game server, for the server group "fb" and for all the others.
    std::string apiHostFb;
    std::string apiHostOther;
    std::string contentHost;
    /// Serves the terms of use and the privacy policy.
    std::string webHost;
    std::string sharePictureHost;
    /// A page that can be fetched whenever the machine is online.
    std::string connectivityCheckUrl;
    /// Answers a GET with a JSON object whose "countryCode" names the player's country.
    std::string geolocationUrl;
    /// A PEM file of certificates to trust besides the system's.
    std::string trustedCertificates;

    /// An empty link is not offered.
    std::string fbGroupUrl;
    std::string fbAppUrl;
    std::string okGroupUrl;
    std::string okAppUrl;
    std::string helpPageUrl;
    /// Where the support button writes to, and the subject of that mail.
    std::string supportAddress = "support@brumvale.example";
    std::string gameTitle = "Brumvale";

    /// Whether the stand-ins of the sign-in networks and of the ads offer, beside going on and cancelling, to
    /// fail, so that one can see how the game copes.
    bool demoFailures = false;
    /// Signs the receipts of the store stand-in; the game server must hold the same key to accept them.
    /// Empty: the game makes one and shares it with the local server that it starts.
    std::string storeReceiptKey;
    /// Signs the tokens with which the stand-ins of the sign-in networks vouch for their accounts; the game
    /// server must hold the same key to let them in. Empty: the game makes one and shares it with the local
    /// server that it starts.
    std::string signInKey;
    /// Which of the stand-ins' demonstration people this machine signs in as, counted from "1".
    std::string demoAccount = "1";

    std::string storePackageId = "org.brumvale.game";
    std::string attributionKey;
    std::string pushAppId;
    /// The rewarded videos' application and the units of its two placements.
    std::string adsAppId = "brumvale-local-ads";
    std::string adsOilRefillUnitId = "oil-refill";
    std::string adsGetBoosterUnitId = "get-booster";
    std::string fbAppId;
};

/// The settings of the running game; the defaults until the application has filled them.
inline Settings& CurrentSettings() {
    struct Slot : engine::System {
        Settings settings;
    };
    return engine::Scene::Get<Slot>().settings;
}

} // namespace brumvale::services
