#pragma once

#include "foundation/core/singleton.h"

#include <string>

namespace brumvale {

enum class AuthResultEnum;

/// The app component. It starts the outside services once, and from then on takes the player from sign-in to
/// a game session and, through a session reset, back again, without restarting the program.
class Main : public Singleton<Main> {
public:
    static constexpr const char* KeyBundlesCheck = "Bundles_check";
    static constexpr const char* KeyFirstLaunch = "first_launch";
    static constexpr const char* KeyInstallYear = "install_year";
    static constexpr const char* KeyInstallDay = "install_day";

    /// After this long in one session the player is asked to load the game again.
    static constexpr float kSessionSeconds = 12000.0f;
    /// How long the end of a session, or of the program, waits for the server to take what is queued.
    static constexpr float kFlushSeconds = 3.0f;

    static Main& instance() { return Instance(); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    // ---- into a session

    /// Starts the outside services, and then signs in.
    void InitializeGame();
    /// Prepares what a session needs before there is one.
    void ReInitialize();
    /// Signs in with what is stored: ends in the game or on the login panel.
    void SignIn();
    void ShowLoginPanel();
    void InitialLoginWithNetwork(const std::string& networkCode);
    void LoadGame();
    /// After the server has refused the stored token: signs in again through the same network, and tells
    /// the player, once the farm is shown, when that made a new account. A token that is refused again
    /// straight after leads to the connection window instead.
    void SignInAfresh();
    /// The server has taken the token.
    void OnSignInAccepted() { _signingInAfresh = false; }
    /// Shows the notice that the last account is gone, if it is due.
    void TellOfAnyLostFarm();

    // ---- out of it

    /// Stops the session now. The next frame resets it and shows the login panel.
    static void ClosePoint();
    /// Stops the session now, releases it a frame later and then calls back. Does nothing while another
    /// reset is under way.
    void ResetGameSession(engine::Callback callback);
    /// Resets the session and signs in again.
    void Reload();

    /// A reset is under way, or the program is ending.
    bool closed() const { return _closed; }

private:
    static void SwitchInputOff();
    engine::Task StartUp();
    void InitializeSocial();
    void SocialManagerOnInitialized();
    void OnSignedIn(AuthResultEnum result);
    void SignInAgainWith(const std::string& networkCode);
    void OnSignedInAfresh(AuthResultEnum result);
    engine::Task ReleaseSession(engine::Callback callback);
    void Restart();

    engine::TaskHandle _sessionTimer;
    bool _closePoint = false;
    bool _closed = false;
    bool _signingInAfresh = false;
    /// The account whose token was refused; it is gone when signing in afresh gives another.
    std::string _refusedUserId;
    bool _farmLost = false;
};

} // namespace brumvale
