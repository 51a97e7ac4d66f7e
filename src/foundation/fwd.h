#pragma once

#include <memory>

namespace brumvale {

class Action;
class ActionManager;
class ActionQueue;
class Asset;
class AssetBitmap;
class AssetIcon;
class AssetIconUrl;
class AssetIconWithCount;
class AssetTemplate;
class AssetText;
class AudioManager;
class AvatarLoader;
class Bitmap;
class BitmapData;
class BitmapImage;
class CacheMulti;
class ComplexAction;
class DisplayObject;
class DisplayObjectContainer;
class EventDispatcher;
class FEvent;
class FSprite;
class InputEventBridge;
class MovieClip;
class ParticleCloud;
class Stage;
class TimeManager;
class Timer;
class VantrelEvent;
struct Point;
struct Point3D;
struct Rectangle;

using ActionPtr = std::shared_ptr<Action>;
using AssetPtr = std::shared_ptr<Asset>;
using AssetBitmapPtr = std::shared_ptr<AssetBitmap>;
using AssetIconUrlPtr = std::shared_ptr<AssetIconUrl>;
using AssetTemplatePtr = std::shared_ptr<AssetTemplate>;
using AssetTextPtr = std::shared_ptr<AssetText>;
using AvatarLoaderPtr = std::shared_ptr<AvatarLoader>;
using BitmapPtr = std::shared_ptr<Bitmap>;
using BitmapDataPtr = std::shared_ptr<BitmapData>;
using BitmapImagePtr = std::shared_ptr<BitmapImage>;
using ComplexActionPtr = std::shared_ptr<ComplexAction>;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;
using FSpritePtr = std::shared_ptr<FSprite>;
using MovieClipPtr = std::shared_ptr<MovieClip>;
using ParticleCloudPtr = std::shared_ptr<ParticleCloud>;
using TimerPtr = std::shared_ptr<Timer>;

} // namespace brumvale
