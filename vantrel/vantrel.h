#ifndef VN_VANTREL_H
#define VN_VANTREL_H

// Everything a game uses in one include: a game may include this, or only
// the headers of the subsystems it uses. The engine's own machinery (the
// scene graph and its spatial index, the back-ends' own classes) is left out.

/// Vantrel, an engine for 2-D games drawn in coloured text characters.
namespace vn {}

#include "vantrel/core/Clock.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/DataFile.h"
#include "vantrel/core/GameDataFolder.h"
#include "vantrel/core/Event.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/KeyValue.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/core/Manager.h"
#include "vantrel/core/SystemTimeSource.h"
#include "vantrel/core/TimeSource.h"
#include "vantrel/core/Utf8.h"

#include "vantrel/world/Box.h"
#include "vantrel/world/Circle.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/EventOut.h"
#include "vantrel/world/EventTimer.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/Geometry.h"
#include "vantrel/world/Line.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/ObjectList.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/Position.h"
#include "vantrel/world/TextObject.h"
#include "vantrel/world/ViewObject.h"
#include "vantrel/world/WorldManager.h"

#include "vantrel/resources/Frame.h"
#include "vantrel/resources/Music.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/resources/Sound.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/resources/SpriteFile.h"
#include "vantrel/resources/SpriteFileProblem.h"
#include "vantrel/resources/SpriteReport.h"

#include "vantrel/graphics/Color.h"
#include "vantrel/graphics/GraphicsManager.h"

#include "vantrel/input/EventFocus.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/EventMouse.h"
#include "vantrel/input/EventText.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/input/Key.h"
#include "vantrel/input/Mouse.h"

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/DrawingPath.h"
#include "vantrel/platform/InputSource.h"
#include "vantrel/platform/KeyCode.h"
#include "vantrel/platform/SystemClock.h"

#include "vantrel/grid/Caves.h"
#include "vantrel/grid/Dice.h"
#include "vantrel/grid/DijkstraMap.h"
#include "vantrel/grid/FieldOfView.h"
#include "vantrel/grid/GridLine.h"
#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/GridPoint.h"
#include "vantrel/grid/Mazes.h"
#include "vantrel/grid/Noise.h"
#include "vantrel/grid/Path.h"
#include "vantrel/grid/PathFinder.h"
#include "vantrel/grid/PathSettings.h"
#include "vantrel/grid/Random.h"
#include "vantrel/grid/Rooms.h"

#include "vantrel/splash/Splash.h"
#include "vantrel/splash/SplashVantrel.h"

#endif
