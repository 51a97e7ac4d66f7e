#pragma once

namespace brumvale {

class GameController;

/// Lets the field and its view reach the controller and the player's goods.
void ConnectField(GameController& controller);
void DisconnectField();

} // namespace brumvale
