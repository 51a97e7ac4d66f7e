#pragma once

#include "content/fwd.h"
#include "engine/core/handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

/// A social network's record of one user.
struct UserInfo {
    std::optional<std::string> uid;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> avatarUrl;
    /// A friend who plays the game.
    bool isAppFriend = false;
};

/// Any player the game knows of; as it stands, a friend from the social network.
class Player : public engine::Tracked {
public:
    std::string displayName;
    int level = 0;
    bool inGame = false;
    /// May be asked for an item today.
    bool can_ask = false;
    bool can_take_bonus = false;
    /// Has not played for a while.
    bool sleeping = false;
    /// Actions done on this friend's field today.
    uint32_t numOfFriendActionsToday = 0;

    /// "0" without a social record or its uid.
    virtual std::string userId() const;
    virtual UserInfoPtr socialUserInfo() const { return _socialUserInfo; }
    /// Also rebuilds `displayName`. Throws on null.
    virtual void setSocialUserInfo(UserInfoPtr info);
    virtual bool canSendGift() const { return _canGift; }
    virtual void setCanSendGift(bool can) { _canGift = can; }
    virtual bool canSendResponseForRequest() const { return _canSendResponse; }
    virtual void setCanSendResponseForRequest(bool can) { _canSendResponse = can; }
    virtual std::optional<std::string> avatarURL() const;
    /// First and last name around the divider; "..." when there is neither.
    virtual std::string getDisplayName(std::string_view divider = " ") const;

private:
    UserInfoPtr _socialUserInfo;
    bool _canGift = false;
    bool _canSendResponse = true;
};

/// A neighbour played by the game. It has no social record and takes no gifts.
class PlayerVirtual : public Player {
public:
    PlayerVirtual(std::string_view uid, std::string_view firstName, std::string_view lastName,
                  std::string_view avatarURL);

    void updateName(std::string_view firstName, std::string_view lastName);

    std::string userId() const override { return _uid; }
    void setSocialUserInfo(UserInfoPtr info) override;
    bool canSendGift() const override { return false; }
    bool canSendResponseForRequest() const override { return false; }
    std::optional<std::string> avatarURL() const override { return _avatarURL; }
    std::string getDisplayName(std::string_view divider = " ") const override;

private:
    std::string _uid;
    std::string _firstName;
    std::string _lastName;
    std::string _avatarURL;
};

} // namespace brumvale
