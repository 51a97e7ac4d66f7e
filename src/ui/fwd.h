/*
 * Declares UI types without defining them, so that headers which only name them in handles,
 * references or signatures need not include their definitions. Code that uses their members must
 * include those.
 */
#pragma once

namespace brumvale {

class Badge;
class ButtonCombo;
class ButtonWithPrice;
class ButtonWithPriceSprite;
class ButtonWithText;
class CommonHud;
class IHomeHud;
class InteractiveContainer;
class IWindow;
class NewMark;
class NpcImage;
class PopupAnchor;
class PriceElement;
class PriceSprite;
class ProgressMeter;
class RoundVingetteController;
class SaleLabel;
class ShopAssetIcon;
class ShopMiniItem;
class TutorialArrow;
class UserInterface;
class VantrelGUI;
class WindowAnimation;
class WindowsManager;
class WindowTab;
struct StackItem;

namespace kit {
class Element;
}

} // namespace brumvale
