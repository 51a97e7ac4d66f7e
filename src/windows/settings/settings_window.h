#pragma once

#include "ui/window/window_with_close_button.h"

#include <string_view>
#include <vector>

namespace brumvale {

/// The player's switches, account and links. It keeps nothing itself: it shows what the owners of the
/// settings say, and calls them.
class SettingsWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void UpdateButtonsState();
    void beforeWindowShown() override;

    void OnSoundOffClick();
    void OnSoundOnClick();
    void OnMusicOffClick();
    void OnMusicOnClick();
    void OnWavesOffClick();
    void OnWavesOnClick();
    void OnNightOffClick();
    void OnNightOnClick();
    void SettingsButtonClick();

    void OnFbLoginClick();
    void OnFbLogoutClick();
    void OnOkLoginClick();
    void OnOkLogoutClick();
    void OnGooglePlayGamesLoginClick();
    void OnGooglePlayGamesLogoutClick();

    void OnCommunityClick();
    void OnSupportClick();
    void OnGameCenterClick();
    void OnInviteClick() { InviteClick.Emit(); }
    /// For platforms that let a page open only from a press. Here the clicks open them, so these are unbound.
    void OnCommunityMouseDown();
    void OnSupportMouseDown();
    void OnGameCenterMouseDown() {}

    /// Each is raised after its handler has done its work.
    engine::Signal<> LoginClick;
    engine::Signal<> LogoutClick;
    engine::Signal<> CommunityClick;
    engine::Signal<> SupportClick;
    engine::Signal<> InviteClick;
    engine::Signal<> GooglePlayGamesLoginClick;
    engine::Signal<> GooglePlayGamesLogoutClick;
    engine::Signal<> GameCenterClick;
    engine::Signal<> SoundOffClick;
    engine::Signal<> SoundOnClick;
    engine::Signal<> MusicOffClick;
    engine::Signal<> MusicOnClick;

private:
    using Handler = void (SettingsWindow::*)();

    /// A line with two buttons in one place: the one that switches the setting off, and the one for on.
    struct Switch {
        engine::Handle<engine::Node> line;
        engine::Handle<engine::Label> caption;
        engine::Handle<engine::Node> offButton;
        engine::Handle<engine::Node> onButton;

        void Show(bool on) const;
    };

    /// The line of one social network.
    struct Account {
        std::string_view networkCode;
        engine::Handle<engine::Node> line;
        engine::Handle<ButtonWithText> loginButton;
        engine::Handle<ButtonWithText> logoutButton;
    };

    kit::Element SwitchLine(Switch& parts, const std::string& name, Handler turnOff, Handler turnOn);
    kit::Element AccountLine(std::string_view networkCode, std::string title, Handler login, Handler logout);
    void SetTexts();
    void ClickAndClose();

    Switch _sound;
    Switch _music;
    Switch _waves;
    Switch _night;
    std::vector<Account> _accounts;
    engine::Handle<engine::Node> _accountLines;
    engine::Handle<ButtonWithText> _communityButton;
    engine::Handle<ButtonWithText> _supportButton;
    engine::Handle<ButtonWithText> _inviteButton;
    engine::Handle<engine::Label> _userIdText;
};

} // namespace brumvale
