/*
 * Keeps one process-wide provider pointer and uses a content provider, built on first use, while
 * that pointer is null.
 */
#include "framework/ai/BTResources.h"

#include "framework/ai/ContentBTResources.h"

namespace Daruvex::AI::BT {

namespace {
BTResources* gProvider = nullptr;
}

BTResources* BTResources::Provider() {
  static ContentBTResources content;
  return gProvider != nullptr ? gProvider : &content;
}
// Passing null brings the content provider back.
void BTResources::SetProvider(BTResources* provider) { gProvider = provider; }

}  // namespace Daruvex::AI::BT
