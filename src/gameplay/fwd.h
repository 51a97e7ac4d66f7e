/*
 * Forward-declares gameplay classes, so headers can name them without their definitions.
 */
#pragma once

namespace brumvale {

class BonusManager;
class BonusObject;
class BoostManager;
class Discounts;
class GameController;
class InputEventManager;
class IInputMode;
class OilRefiller;
class RoadBuilder;

} // namespace brumvale
