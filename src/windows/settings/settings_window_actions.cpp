// What the buttons of the settings window do.

#include "windows/settings/settings_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "engine/http/http_message.h"
#include "engine/platform/system.h"
#include "fieldview/daylight/day_time_controller.h"
#include "fieldview/ground/game_ground.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/string_utils.h"
#include "server/protocol/vantrel_network.h"
#include "server/social/login_helper.h"
#include "server/social/social_manager.h"
#include "services/settings.h"
#include "ui/facade/user_interface.h"
#include "ui/widgets/open_window_plugin.h"

namespace brumvale {
namespace {

/// Where the desktop cannot open the link, the player is at least shown where it leads.
void OpenUrl(const engine::Tracked* window, const std::string& url, const std::string& title,
             const std::string& shownAddress) {
    // The title and address are captured by value, as the callback may run after this function has
    // returned and its reference parameters are gone.
    engine::Scene::Get<engine::Device>().OpenUrl(url, {window, [title, shownAddress] {
                                                           UserInterface::Instance().ShowMessageWindow(
                                                               title, shownAddress,
                                                               std::string(NPC::SECRETARY), true);
                                                       }});
}

/// In a mail link a plus sign is not a blank.
std::string Encoded(std::string_view text) {
    // Turns the pluses that stand for blanks into %20, so My+Game becomes My%20Game.
    return StringUtils::Replace(engine::UrlEncode(text), "+", "%20");
}

// Folds a missing address into an empty string, so that callers have one case to test.
std::string GroupUrl() {
    return SocialManager::instance().GetGroupUrl().value_or("");
}

} // namespace

// ---- switches

void SettingsWindow::OnSoundOffClick() {
    // The order matters in all the switch handlers: the owner is changed first,
    // SettingsButtonClick then redraws the buttons from the owner, and a signal, where there is
    // one, comes last, so listeners find the new state in place.
    AudioManager::Instance().SetSoundsEnabled(false);
    SettingsButtonClick();
    SoundOffClick.Emit();
}

void SettingsWindow::OnSoundOnClick() {
    AudioManager::Instance().SetSoundsEnabled(true);
    SettingsButtonClick();
    SoundOnClick.Emit();
}

void SettingsWindow::OnMusicOffClick() {
    AudioManager::Instance().SetMusicEnabled(false);
    SettingsButtonClick();
    MusicOffClick.Emit();
}

void SettingsWindow::OnMusicOnClick() {
    AudioManager::Instance().SetMusicEnabled(true);
    SettingsButtonClick();
    MusicOnClick.Emit();
}

void SettingsWindow::OnWavesOffClick() {
    Game::Facade::GetGameGround()->SetVisibleWaterEffects(false);
    SettingsButtonClick();
}

void SettingsWindow::OnWavesOnClick() {
    Game::Facade::GetGameGround()->SetVisibleWaterEffects(true);
    SettingsButtonClick();
}

void SettingsWindow::OnNightOffClick() {
    // The setter takes the disabled state, so switching night off passes true and switching it on
    // passes false. UpdateButtonsState negates the value again when it reads it.
    Game::Facade::GetDayTimeController()->SetDayTimeAnimationDisabled(true);
    SettingsButtonClick();
}

void SettingsWindow::OnNightOnClick() {
    Game::Facade::GetDayTimeController()->SetDayTimeAnimationDisabled(false);
    SettingsButtonClick();
}

void SettingsWindow::SettingsButtonClick() {
    AudioManager::PlayClick();
    UpdateButtonsState();
}

// ---- accounts

void SettingsWindow::ClickAndClose() {
    AudioManager::PlayClick();
    Close();
}

// The window closes before the login starts. The signal tells that the login was asked for, not
// that it succeeded, as no result is checked here.
void SettingsWindow::OnFbLoginClick() {
    ClickAndClose();
    LoginHelper::LoginToFacebookFromGuest();
    LoginClick.Emit();
}

void SettingsWindow::OnFbLogoutClick() {
    ClickAndClose();
    // Signing out is left to the callback given to the logout window. LogoutClick is emitted
    // without waiting for it, so listeners must not take the player to be signed out already.
    UserInterface::Instance().OpenLogoutWindow(
        {this, [] { LoginHelper::SignOutAndReload(SocialNetworkCode::Fb); }});
    LogoutClick.Emit();
}

void SettingsWindow::OnOkLoginClick() {
    ClickAndClose();
    LoginHelper::LoginToOkFromGuest();
}

void SettingsWindow::OnOkLogoutClick() {
    // Unlike the Facebook logout, this one signs out at once, without a window in between, and it
    // raises no signal.
    ClickAndClose();
    LoginHelper::SignOutAndReload(SocialNetworkCode::Ok);
}

void SettingsWindow::OnGooglePlayGamesLoginClick() {
    ClickAndClose();
    LoginHelper::LoginGpgsHandler();
    GooglePlayGamesLoginClick.Emit();
}

void SettingsWindow::OnGooglePlayGamesLogoutClick() {
    ClickAndClose();
    LoginHelper::SignOutAndReload(SocialNetworkCode::Gpgs);
    GooglePlayGamesLogoutClick.Emit();
}

// ---- links

void SettingsWindow::OnCommunityClick() {
    AudioManager::PlayClick();
    // Without a group address only the click sound is played, and no signal is raised.
    if (const std::string url = GroupUrl(); !url.empty()) {
        OpenUrl(this, url, VantrelTexts::TXT_SETTINGS_COMMUNITY, url);
        CommunityClick.Emit();
    }
}

void SettingsWindow::OnSupportClick() {
    AudioManager::PlayClick();
    const services::Settings& settings = services::CurrentSettings();
    // Title and id are encoded because a character such as & would end the field early: a title of
    // A & B has to arrive as A%20%26%20B. If the link cannot be opened, the player sees just the
    // mail address, not the whole link.
    OpenUrl(this,
            fmt::format("mailto:{}?subject={}&body=Uid: {}", settings.supportAddress,
                        Encoded(settings.gameTitle), Encoded(VantrelNetwork::instance().VIEWER_ID)),
            VantrelTexts::TXT_SETTINGS_SUPPORT, settings.supportAddress);
    SupportClick.Emit();
}

void SettingsWindow::OnGameCenterClick() {
    AudioManager::PlayClick();
    Game::Facade::OpenMarketForUpdate();
    GameCenterClick.Emit();
}

// Has neither sound nor signal, unlike OnCommunityClick. Binding both to one button would open the
// page twice for a single press.
void SettingsWindow::OnCommunityMouseDown() {
    if (const std::string url = GroupUrl(); !url.empty()) {
        OpenWindowPlugin::openWindow(url);
    }
}

void SettingsWindow::OnSupportMouseDown() {
    if (const std::string& page = services::CurrentSettings().helpPageUrl; !page.empty()) {
        // The id is added as the first query parameter, so the configured page must not carry a
        // query of its own; a second question mark would not start a new one.
        OpenWindowPlugin::openWindow(
            fmt::format("{}?uid={}", page, Encoded(VantrelNetwork::instance().VIEWER_ID)));
    }
}

} // namespace brumvale
