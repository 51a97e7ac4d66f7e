/*
 * Declares the foundation's types and shared pointer aliases so that headers can name them without
 * including their definitions. Code that creates an object or calls its members still needs the
 * full header.
 */
#pragma once

#include <memory>

namespace brumvale {

class Action;
class ActionManager;
class ActionQueue;
class Asset;
class AssetBitmap;
class AssetIcon;
class AssetIconWithCount;
class AssetTemplate;
class AssetText;
class AudioManager;
class Bitmap;
class BitmapData;
class CacheMulti;
class DisplayObject;
class DisplayObjectContainer;
class EventDispatcher;
class FEvent;
class FSprite;
class InputEventBridge;
class Stage;
class TimeManager;
class VantrelEvent;
// Declared as structs to match their definitions. Until those are included, a Point3D pointer does
// not convert to a Point pointer.
struct Point;
struct Point3D;
struct Rectangle;

using ActionPtr = std::shared_ptr<Action>;
using AssetPtr = std::shared_ptr<Asset>;
using AssetBitmapPtr = std::shared_ptr<AssetBitmap>;
using AssetTemplatePtr = std::shared_ptr<AssetTemplate>;
using AssetTextPtr = std::shared_ptr<AssetText>;
using BitmapPtr = std::shared_ptr<Bitmap>;
using BitmapDataPtr = std::shared_ptr<BitmapData>;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;
using FSpritePtr = std::shared_ptr<FSprite>;

} // namespace brumvale
