// Everything that game code uses of the engine.
#pragma once

#include "actions/Actions.h"
#include "core/Director.h"
#include "core/Log.h"
#include "input/Menu.h"
#include "particles/ParticleSystem.h"
#include "render/RenderTexture.h"
#include "scene/Layer.h"
#include "scene/NineSlice.h"
#include "scene/ProgressBar.h"
#include "skeleton/SkeletonAnimation.h"
#include "storage/Plist.h"
#include "text/Label.h"
