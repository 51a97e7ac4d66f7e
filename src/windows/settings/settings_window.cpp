// How the settings window is laid out and filled; settings_window_actions.cpp has what its buttons do.

#include "windows/settings/settings_window.h"

#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "fieldview/daylight/day_time_controller.h"
#include "fieldview/ground/game_ground.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "server/protocol/vantrel_network.h"
#include "server/social/social_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

using Texts = VantrelTexts;

void UserInterface::ShowSettingsWindow() {
    Windows().OpenMain(SingleWindow<SettingsWindow>());
}

void SettingsWindow::Build() {
    using namespace kit;
    using Self = SettingsWindow;
    const Element switches =
        Grid(2).Add(SwitchLine(_sound, "Sound", &Self::OnSoundOffClick, &Self::OnSoundOnClick),
                    SwitchLine(_music, "Music", &Self::OnMusicOffClick, &Self::OnMusicOnClick),
                    SwitchLine(_waves, "Waves", &Self::OnWavesOffClick, &Self::OnWavesOnClick),
                    SwitchLine(_night, "Night", &Self::OnNightOffClick, &Self::OnNightOnClick));
    // C++ does not fix the order in which these arguments are evaluated, so _accounts may be
    // filled in another order than the lines appear in. Code that reads it should go by
    // networkCode, not by position.
    const Element accounts = Well(
        AccountLine(SocialNetworkCode::Fb, "Facebook", &Self::OnFbLoginClick, &Self::OnFbLogoutClick),
        AccountLine(SocialNetworkCode::Ok, "Odnoklassniki", &Self::OnOkLoginClick, &Self::OnOkLogoutClick),
        AccountLine(SocialNetworkCode::Gpgs, "Play Games", &Self::OnGooglePlayGamesLoginClick,
                    &Self::OnGooglePlayGamesLogoutClick));
    const Element links = Row(
        Button({}, Tone::Quiet, {this, &Self::OnCommunityClick})
            .Named("CommunityButton")
            .Into(_communityButton),
        Button({}, Tone::Quiet, {this, &Self::OnSupportClick}).Named("SupportButton").Into(_supportButton),
        Button({}, Tone::Quiet, {this, &Self::OnInviteClick})
            .Named("InviteButton")
            .Hidden()
            .Into(_inviteButton),
        RoundButton(skin::kInfo, Tone::Quiet, {this, &Self::OnGameCenterClick})
            .Named("GameCenterButton")
            .Hidden());
    Mount(Dialog({}, Column(switches, accounts.Gap(skin::kSmallGap).Into(_accountLines), links,
                            Caption().Named("UserId").Into(_userIdText))));
}

kit::Element SettingsWindow::SwitchLine(Switch& parts, const std::string& name, Handler turnOff,
                                        Handler turnOn) {
    using namespace kit;
    // The picture shows the present state and the handler does the opposite: the button drawn as
    // on switches the setting off. kit:: is needed because plain Switch means this window's own
    // struct here.
    const auto button = [&](bool on, Handler handler) {
        return Layers(kit::Switch(on).PassPointer()).Size(96, 60).OnClick({this, handler});
    };
    return Strip(Icon("settings/" + name, 52), Text().TextAlign(Align::Start).Grow().Into(parts.caption),
                 button(true, turnOff).Named(name + "OffButton").Into(parts.offButton),
                 button(false, turnOn).Named(name + "OnButton").Into(parts.onButton))
        .Named(name)
        .Width(380)
        .Into(parts.line);
}

kit::Element SettingsWindow::AccountLine(std::string_view networkCode, std::string title, Handler login,
                                         Handler logout) {
    using namespace kit;
    // The reference holds only until the next emplace_back, which may move the elements, so it
    // must not be kept beyond this call.
    Account& account = _accounts.emplace_back(Account{.networkCode = networkCode});
    return Row(Heading(std::move(title)).TextAlign(Align::Start).Grow(),
               Button({}, Tone::Info, {this, login})
                   .Named("LoginButton")
                   .MinSize(200)
                   .Into(account.loginButton),
               Button({}, Tone::Danger, {this, logout})
                   .Named("LogoutButton")
                   .MinSize(200)
                   .Into(account.logoutButton))
        .Named(std::string(networkCode))
        .Pad({12, 0, 0, 0})
        .Into(account.line);
}

// Build leaves the captions blank. Texts, states and the player's id are filled in before each
// showing, so changes made while the window was closed are picked up.
void SettingsWindow::beforeWindowShown() {
    SetTexts();
    UpdateButtonsState();
    _userIdText->SetText("id: " + VantrelNetwork::instance().VIEWER_ID);
}

void SettingsWindow::SetTexts() {
    SetTitle(Texts::TXT_SETTINGS_TITLE);
    _sound.caption->SetText(Texts::Get("TXT_SETTINGS_SOUND"));
    _music.caption->SetText(Texts::Get("TXT_SETTINGS_MUSIC"));
    _waves.caption->SetText(Texts::Get("TXT_SETTINGS_WAVES"));
    _night.caption->SetText(Texts::Get("TXT_SETTINGS_NIGHT"));
    for (const Account& account : _accounts) {
        account.loginButton->SetTitle(LocalTexts::Login());
        account.logoutButton->SetTitle(Texts::TXT_SETTINGS_LOGOUT);
    }
    _communityButton->SetTitle(Texts::TXT_SETTINGS_COMMUNITY);
    _supportButton->SetTitle(Texts::TXT_SETTINGS_SUPPORT);
    _inviteButton->SetTitle(Texts::TXT_BTN_INVITE);
}

// Reads every state afresh from its owner, as the window keeps no copy. It runs before the window
// is shown and again after each switch click, so a handler must change the owner's state before it
// gets here.
void SettingsWindow::UpdateButtonsState() {
    _music.Show(AudioManager::Instance().MusicEnabled());
    _sound.Show(AudioManager::Instance().SoundsEnabled());
    _waves.Show(Game::Facade::GetGameGround()->VisibleWaterEffects());
    const DayTimeController& dayTime = *Game::Facade::GetDayTimeController();
    // The controller stores the opposite of what the switch shows: disabled means that the night
    // switch is off. The whole line disappears if the night module is not enabled.
    _night.Show(!dayTime.IsDisabled());
    _night.line->SetActive(dayTime.NightModeModuleEnable);

    const SocialManager& social = SocialManager::instance();
    bool anyAccount = false;
    for (const Account& account : _accounts) {
        const bool canSignIn = social.CanSignIn(account.networkCode);
        const bool signedIn = social.IsSignedIn(account.networkCode);
        account.loginButton->node().SetActive(canSignIn);
        account.logoutButton->node().SetActive(signedIn);
        // The two answers are asked for separately, and the line stays if either is true. Someone
        // who is signed in but cannot sign in anew still gets the line, with the logout button
        // alone. With both false for every network, the frame around the lines is hidden too.
        account.line->SetActive(canSignIn || signedIn);
        anyAccount |= canSignIn || signedIn;
    }
    _accountLines->SetActive(anyAccount);
    // A missing address and an empty one both hide the button.
    _communityButton->node().SetActive(!social.GetGroupUrl().value_or("").empty());
}

// Exactly one of the two buttons is active, so they can take the same place in the line:
// Show(true) leaves the one that switches off.
void SettingsWindow::Switch::Show(bool on) const {
    offButton->SetActive(on);
    onButton->SetActive(!on);
}

} // namespace brumvale
