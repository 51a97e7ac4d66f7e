/*
 * Names the field view's classes without defining them, so that headers can refer to them by
 * pointer or reference.
 */
#pragma once

namespace brumvale {

class CameraController;
class DayTimeController;
class FieldGenerator;
class GameGround;
class GameGroundSector;
class GameViewPort;
class GroundParticle;
class GroundParticleLibraryObject;
class MaterialsManager;
class ObjectConcealer;
class RainfallController;
class UnitsManager;
class WaterEffects;
class WaterTransportTrail;

} // namespace brumvale
