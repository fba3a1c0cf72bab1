#include "engine/physics/BulletConvert.h"
