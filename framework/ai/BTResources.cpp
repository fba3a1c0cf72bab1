#include "framework/ai/BTResources.h"

namespace Daruvex::AI::BT {

namespace {
BTResources* gProvider = nullptr;
}

BTResources* BTResources::Provider() { return gProvider; }
void BTResources::SetProvider(BTResources* provider) { gProvider = provider; }

}  // namespace Daruvex::AI::BT
