/*
 * Works out the name, id and picture address of a player. A Player reads them from its social
 * record, which setSocialUserInfo replaces, while a PlayerVirtual keeps its own strings and
 * overrides the getters. Both build getDisplayName through ShownName on each call; `displayName`
 * is a stored string, rebuilt when the record or the name is set.
 */
#include "content/player/player.h"

#include "engine/core/log.h"

#include <stdexcept>

namespace brumvale {
namespace {

std::string ShownName(std::string name, const std::optional<std::string>& lastName,
                      std::string_view divider) {
    // Without a first name the divider is left out too, so a lone last name does not start with a
    // space.
    if (lastName) {
        name.append(name.empty() ? "" : divider).append(*lastName);
    }
    return name.empty() ? "..." : name;
}

} // namespace

std::string Player::userId() const {
    return _socialUserInfo && _socialUserInfo->uid ? *_socialUserInfo->uid : "0";
}

void Player::setSocialUserInfo(UserInfoPtr info) {
    if (!info) {
        throw std::invalid_argument("A player's social record cannot be null");
    }
    // Built before `info` is moved from below. With neither name it is empty, where getDisplayName
    // gives "...".
    displayName = info->firstName.value_or("") + (info->firstName && info->lastName ? " " : "") +
                  info->lastName.value_or("");
    _socialUserInfo = std::move(info);
}

std::optional<std::string> Player::avatarURL() const {
    return _socialUserInfo ? _socialUserInfo->avatarUrl : std::nullopt;
}

std::string Player::getDisplayName(std::string_view divider) const {
    const UserInfo info = _socialUserInfo ? *_socialUserInfo : UserInfo{};
    return ShownName(info.firstName.value_or(""), info.lastName, divider);
}

PlayerVirtual::PlayerVirtual(std::string_view uid, std::string_view firstName, std::string_view lastName,
                             std::string_view avatarURL)
    : _uid(uid), _avatarURL(avatarURL) {
    inGame = true;
    updateName(firstName, lastName);
}

void PlayerVirtual::updateName(std::string_view firstName, std::string_view lastName) {
    _firstName = firstName;
    _lastName = lastName;
    displayName = _firstName + " " + _lastName;
}

void PlayerVirtual::setSocialUserInfo(UserInfoPtr) {
    // The record is dropped, so socialUserInfo() stays null.
    engine::LogError("Virtual player has no social profile");
}

std::string PlayerVirtual::getDisplayName(std::string_view divider) const {
    return ShownName(_firstName, _lastName, divider);
}

} // namespace brumvale
