/*
 * Declares the friend classes by name, enough for pointers and references to them.
 */
#pragma once

namespace brumvale {

class FriendFieldController;
class FriendHud;
class IFriendHud;

} // namespace brumvale
