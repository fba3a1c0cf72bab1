#pragma once
// Registers the game's behaviour-tree actions under the class names their documents give
// ("MakeAlert", and the logic class "MakeAlertImpl"). Names already taken are left alone.
namespace engine {
class TypeRegistry;
}

void RegisterGameBtActions(engine::TypeRegistry& registry);
