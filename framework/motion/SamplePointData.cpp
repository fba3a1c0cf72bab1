/*
 * Defines the one pool behind all trail samples and its reset function.
 */
#include "framework/motion/SamplePointData.h"

namespace Daruvex::Effect {

Collection::Pool<SamplePointData> SamplePointData::pool{50, &SamplePointData::Reset};

void SamplePointData::Reset(SamplePointData& data) { data = SamplePointData{}; }

}  // namespace Daruvex::Effect
