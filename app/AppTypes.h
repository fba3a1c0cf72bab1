#pragma once
// Every run-time type of the game, registered once before any content is read: by the executable
// and by the readers' fuzz targets, which read content as the game does.
namespace engine {
class TypeRegistry;
}

void RegisterAppTypes(engine::TypeRegistry& types);
