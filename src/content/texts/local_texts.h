#pragma once

#include "content/static_id.h"

namespace brumvale {

/// The interface language, and the few texts that are built in because they are needed before the text table
/// has been downloaded.
class LocalTexts {
public:
    static constexpr StaticId Russian = "ru";
    static constexpr StaticId Deutsch = "de";
    static constexpr StaticId Portugal = "pt";
    static constexpr StaticId Turkish = "tr";
    static constexpr StaticId French = "fr";
    static constexpr StaticId Spanish = "es";
    static constexpr StaticId English = "en";

    /// The code of the interface language. Any code without texts of its own reads as English.
    static inline std::string Language = English;

    /// The game's language for a locale name such as "pt", "pt_BR" or "de-AT"; English when it has none.
    static std::string LanguageOfLocale(std::string_view locale);
    /// The game's language for the device's own.
    static std::string GetAutoDetectLanguage();
    static void AutoDetectLanguage();

    static std::string BuyNow();
    static std::string Offer();
    /// The word between the downloaded and the total size.
    static std::string OfString();
    static std::string Login();
    static std::string VersionText();
    static std::string GuestLogin();
    static std::string LoginText();
    static std::string CheckForUpdates();
    /// Holds the marker "{0}" for the size in megabytes.
    static std::string UpdateRequired();
    static std::string Downloading();
    static std::string ConnectionLost();
    static std::string Loading();
    static std::string ForcedUpdateTitle();
    static std::string ForcedUpdateText();
    static std::string New();
    static std::string Welcome();
    static std::string WelcomeText();
    static std::string EULA();
    static std::string Policy();
    static std::string Agree();
    static std::string MoreOffers();
    /// Two lines with "#" between them.
    static std::string Offer1stBuy();
    static std::string Empty();
    static std::string TutorialMoveObjectTitle();
    static std::string Refill();
    static std::string Reward();
    static std::string NetworkWarningText();
    static std::string Chapter();
    static std::string BtnCancel();
    static std::string BtnOk();
    static std::string LoadingScreenNews();
    /// For the dialog that stands in for those of the social networks.
    static std::string DemoSignIn();
    static std::string DemoPost();
    static std::string DemoFailure();
    static std::string DemoStore();
    static std::string DemoPurchase();
};

} // namespace brumvale
