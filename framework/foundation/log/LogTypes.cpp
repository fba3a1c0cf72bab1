/*
 * Binds each concrete logging component to a fixed string name in the registry; LogAppender is
 * absent because it is only a base with protected constructors.
 */
#include "framework/foundation/log/LogTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/foundation/log/Log.h"
#include "framework/foundation/log/LogFileAppender.h"
#include "framework/foundation/log/LogGUIAppender.h"

namespace Daruvex::Log {

void RegisterLogTypes(engine::TypeRegistry& registry) {
  registry.Register<Log>("Daruvex.Log.Log");
  registry.Register<LogFileAppender>("Daruvex.Log.LogFileAppender");
  registry.Register<LogGUIAppender>("Daruvex.Log.LogGUIAppender");
}

}  // namespace Daruvex::Log
