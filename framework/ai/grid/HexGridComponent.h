#pragma once
// A hex grid made of scene objects: one tile object per tile, cloned from a template, placed at
// the tile's centre under the object tagged `tilesParentTag`, with a mesh collider and a tile
// component T. A concrete grid derives from this and says which tiles block (IsBlock) and which
// can be walked (IsWalkable).
//
// T derives from HexTileComponent and from AStarNode<T>. The breadth-first queries use the
// node's Status as their visited mark and leave every Status NONE again, as a search does.
//
// With `useFindPathCache` the path finder remembers the ways it found between the tiles that
// are walkable. Before each search the grid checks whether that set changed (a tile blocked,
// freed or destroyed) and starts the memory afresh when it did, so that a remembered way never
// crosses a tile that is no longer walkable.
//
// Queries that give several tiles fill the caller's list (cleared first) and return the count.
#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "framework/ai/grid/HexGrid.h"
#include "framework/ai/grid/HexGridAStar.h"
#include "framework/ai/grid/HexGridParams.h"
#include "framework/ai/grid/HexTileComponent.h"
#include "framework/ai/grid/TileColliderMesh.h"
#include "framework/ai/search/AStarNode.h"
#include "framework/foundation/extend/ListExtend.h"

namespace Daruvex::Grid {

template <class T>
class HexGridComponent : public engine::Component {
 public:
  HexGridParams gridParams;  // CreateGrid overwrites basePos with the tiles parent's position
  std::string tilesParentTag = "TilesParent";
  bool useFindPathCache = false;

  // Every live tile component, in the grid's order.
  std::vector<T*> Tiles() const {
    std::vector<T*> tiles;
    CollectTiles(tiles, false);
    return tiles;
  }

  // ---- What a concrete grid decides -----------------------------------------------------
  virtual bool IsBlock(const T& /*tile*/) const { return false; }
  virtual bool IsWalkable(const T& tile) const { return !IsBlock(tile); }
  // After the tile object is placed and its component knows its tile.
  virtual void OnTileCreated(T& /*tile*/) {}

  // ---- Building --------------------------------------------------------------------------
  // Destroys the old tile objects and builds the grid and its tile objects anew.
  void CreateGrid() {
    static_assert(std::derived_from<T, HexTileComponent>, "tiles derive from HexTileComponent");
    static_assert(std::derived_from<T, AI::SEARCH::AStarNode<T>>, "tiles derive from AStarNode<T>");
    CleraGrid();
    engine::SceneObject* parent = GetWorld().FindWithTag(tilesParentTag);
    _tilesParent = parent;
    gridParams.basePos = parent != nullptr ? parent->GetTransform().Position() : engine::Vector3(0.0f);
    _hexGrid = std::make_unique<HexGrid>(gridParams);
    _hexGrid->CreateGrid();
    CreateTileObjects();
    CreatePathFinder();
  }

  // Destroys every tile object at once and forgets the tiles.
  void CleraGrid() {
    for (const engine::Ref<engine::SceneObject>& ref : tileObjects_) {
      if (engine::SceneObject* o = ref.Get()) GetWorld().DestroyImmediate(*o);
    }
    tileObjects_.clear();
    tileOrder_.clear();
    _tileComps.clear();
    if (_hexGrid) _hexGrid->ClearGrid();
    // The path finder's memory points at the tiles just destroyed.
    if (_astar) _astar->ResetPathCache({});
    cachedWalkable_.clear();
    cacheBuilt_ = false;
  }

  // ---- Look-ups --------------------------------------------------------------------------
  const HexTile* TileFromPosition(const engine::Vector3& position) const {
    return _hexGrid ? _hexGrid->TileFromPosition(position) : nullptr;
  }
  // Null where no tile (or no live component) stands.
  T* TileCompFromCoords(const HexCoordinates& coords) const {
    const auto it = _tileComps.find(coords);
    return it == _tileComps.end() ? nullptr : it->second.Get();
  }
  T* TileCompFromPosition(const engine::Vector3& position) const {
    const HexTile* tile = TileFromPosition(position);
    return tile != nullptr ? TileCompFromCoords(tile->Coords()) : nullptr;
  }

  // ---- Neighbours, in direction order -----------------------------------------------------
  int Neighbors(const T* comp, std::vector<T*>& list) const {
    return CollectNeighbors(comp, list, [](const T&) { return true; });
  }
  int WalkableNeighbors(const T* comp, std::vector<T*>& list) const {
    return CollectNeighbors(comp, list, [this](const T& t) { return IsWalkable(t); });
  }
  int UnblockNeighbors(const T* comp, std::vector<T*>& list) const {
    return CollectNeighbors(comp, list, [this](const T& t) { return !IsBlock(t); });
  }

  int Distance(const T& t1, const T& t2) const { return HexCoordinates::Distance(t1.tile.Coords(), t2.tile.Coords()); }

  // ---- Regions and lines -----------------------------------------------------------------
  // The tiles within `range` steps, the centre included; nothing for a range below 1.
  int TilesInRange(const T* t, int range, std::vector<T*>& list) const {
    list.clear();
    if (t == nullptr || range < 1 || !_hexGrid) return 0;
    _hexGrid->TilesInRange(&t->tile, range, tiles_);
    return AppendComponents(tiles_, list);
  }
  // The ring from minRange + 1 to maxRange steps; nothing when maxRange < minRange or < 1.
  int TilesInRange(const T* t, int minRange, int maxRange, std::vector<T*>& list) const {
    list.clear();
    if (t == nullptr || maxRange < minRange || maxRange < 1 || !_hexGrid) return 0;
    _hexGrid->TilesInRange(&t->tile, minRange, maxRange, tiles_);
    return AppendComponents(tiles_, list);
  }
  int TilesInLine(const T* t1, const T* t2, std::vector<T*>& list) const {
    list.clear();
    if (t1 == nullptr || t2 == nullptr || !_hexGrid) return 0;
    _hexGrid->TilesInLine(t1->tile.Coords(), t2->tile.Coords(), tiles_);
    return AppendComponents(tiles_, list);
  }
  // The line without its tiles that cannot be walked (the line goes on past them).
  int ReachableTilesInLine(const T* t1, const T* t2, std::vector<T*>& list) const {
    TilesInLine(t1, t2, list);
    std::erase_if(list, [this](const T* t) { return !IsWalkable(*t); });
    return static_cast<int>(list.size());
  }

  // Breadth first over walkable tiles: every tile 1 to `range` steps from t, nearest first; t
  // itself is not listed.
  int ReachableTilesInRange(T* t, int range, std::vector<T*>& list) const {
    list.clear();
    if (t == nullptr || range <= 0) return 0;
    t->SetStatus(AI::SEARCH::AStarNodeStatus::CLOSED);
    Expand(*t, list, [this](const T* c, std::vector<T*>& out) { WalkableNeighbors(c, out); });
    std::size_t layerBegin = 0;
    for (int step = 2; step <= range; ++step) {
      const std::size_t layerEnd = list.size();
      for (std::size_t i = layerBegin; i < layerEnd; ++i) {
        Expand(*list[i], list, [this](const T* c, std::vector<T*>& out) { WalkableNeighbors(c, out); });
      }
      layerBegin = layerEnd;
    }
    ClearMarks(t, list);
    return static_cast<int>(list.size());
  }

  // Breadth first over unblocked tiles: the region t belongs to, t itself left out; nothing when
  // t is blocked.
  int ConnectedTiles(T* t, std::vector<T*>& list) const {
    list.clear();
    if (t == nullptr || IsBlock(*t)) return 0;
    t->SetStatus(AI::SEARCH::AStarNodeStatus::CLOSED);
    const auto unblocked = [this](const T* c, std::vector<T*>& out) { UnblockNeighbors(c, out); };
    Expand(*t, list, unblocked);
    for (std::size_t i = 0; i < list.size(); ++i) Expand(*list[i], list, unblocked);
    ClearMarks(t, list);
    return static_cast<int>(list.size());
  }

  // Whether some unblocked tile lies apart from the region of the first unblocked one.
  bool CheckUnreachableButNonblockTiles() const {
    int blocked = 0;
    int total = 0;
    T* firstOpen = nullptr;
    for (const engine::Ref<T>& ref : tileOrder_) {
      T* t = ref.Get();
      if (t == nullptr) continue;
      ++total;
      if (IsBlock(*t)) {
        ++blocked;
      } else if (firstOpen == nullptr) {
        firstOpen = t;
      }
    }
    if (firstOpen == nullptr) return false;
    const int connected = ConnectedTiles(firstOpen, region_);
    return blocked + 1 + connected < total;
  }

  // ---- Path finding ----------------------------------------------------------------------
  // Fills `path` from the tile after src to dst ([src] when they are the same; a way taken
  // from the path finder's memory begins with src). False, with the path empty, when there is
  // no way over walkable tiles.
  bool FindPath(T* src, T* dst, std::vector<T*>& path) {
    path.clear();
    if (src == nullptr || dst == nullptr) {
      engine::Log::Error("hex grid '" + Name() + "': FindPath needs a start and a finish tile", this);
      return false;
    }
    if (!_astar) _astar = std::make_unique<HexGridAStar<T>>(*this);
    RefreshPathCache();
    const AI::SEARCH::AStarResultCode result = _astar->FindPath(src, dst, path, 0);
    engine::Log::Info(fmt::format("寻路结果：{0}", AI::SEARCH::ToString(result)), this);
    return result == AI::SEARCH::AStarResultCode::SUCCESS;
  }

  // ---- Random picks, from the shared random source ---------------------------------------
  T* RandomTile() const {
    CollectTiles(pick_, false);
    return RandomOf(pick_);
  }
  T* RandomUnblockTile() const {
    CollectTiles(pick_, true);
    return RandomOf(pick_);
  }
  // `count` distinct tiles in random order; nothing when the grid has fewer.
  int RandomTiles(std::vector<T*>& list, int count) const {
    CollectTiles(list, false);
    return KeepRandom(list, count);
  }
  int RandomUnblockTiles(std::vector<T*>& list, int count) const {
    CollectTiles(list, true);
    return KeepRandom(list, count);
  }

  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "gridParams", gridParams);
    engine::VisitField(v, "tilesParentTag", tilesParentTag);
    engine::VisitField(v, "useFindPathCache", useFindPathCache);
  }

 protected:
  std::unique_ptr<HexGrid> _hexGrid;
  engine::Ref<engine::SceneObject> _tilesParent;
  std::unordered_map<HexCoordinates, engine::Ref<T>> _tileComps;
  std::unique_ptr<HexGridAStar<T>> _astar;

 private:
  void CreateTileObjects() {
    if (_hexGrid->TileCount() == 0) return;
    engine::SceneObject* tileTemplate = gridParams.tileTemplate.Get();
    if (tileTemplate == nullptr) {
      engine::Log::Error("hex grid '" + Name() + "': no tile template, so no tile objects", this);
      return;
    }
    int layer = -1;
    if (!gridParams.tileLayerName.empty()) {
      layer = engine::Layers::IndexOf(gridParams.tileLayerName);
      if (layer < 0) {
        engine::Log::Error("hex grid '" + Name() + "': no layer named '" + gridParams.tileLayerName +
                               "'; tiles keep their template's layer",
                           this);
      }
    }
    // One collider mesh for all: every tile is a copy of the same template.
    const std::shared_ptr<const engine::TriangleList> colliderMesh = TileColliderMesh(*tileTemplate);
    for (const HexTile* tile : _hexGrid->Tiles()) CreateTileObject(*tile, *tileTemplate, layer, colliderMesh);
  }

  void CreateTileObject(const HexTile& tile, const engine::SceneObject& tileTemplate, int layer,
                        const std::shared_ptr<const engine::TriangleList>& colliderMesh) {
    engine::SceneObject& o = GetWorld().Instantiate(tileTemplate);
    o.SetName("Tile" + tile.Coords().ToString());
    if (layer >= 0) o.SetLayer(layer);
    auto& collider = o.AddComponent<engine::MeshCollider>();
    if (colliderMesh) collider.SetMesh(colliderMesh);
    T& comp = o.AddComponent<T>();
    comp.tile = tile;
    o.GetTransform().SetPosition(tile.Center());
    if (engine::SceneObject* parent = _tilesParent.Get()) o.GetTransform().SetParent(&parent->GetTransform(), true);
    tileObjects_.emplace_back(o);
    tileOrder_.emplace_back(comp);
    _tileComps.emplace(tile.Coords(), engine::Ref<T>(comp));
    OnTileCreated(comp);
  }

  void CreatePathFinder() {
    if (!_astar) _astar = std::make_unique<HexGridAStar<T>>(*this);
    RefreshPathCache();
  }

  // Keeps the path finder's memory to the tiles walkable now: built when the cache is switched
  // on, dropped when it is switched off, started afresh when the walkable set changed.
  void RefreshPathCache() {
    if (!useFindPathCache) {
      if (cacheBuilt_) {
        _astar->ResetPathCache({});
        cacheBuilt_ = false;
      }
      return;
    }
    bool same = cacheBuilt_ && cachedWalkable_.size() == tileOrder_.size();
    for (std::size_t i = 0; same && i < tileOrder_.size(); ++i) same = cachedWalkable_[i] == WalkableNow(i);
    if (same) return;
    cachedWalkable_.resize(tileOrder_.size());
    cacheNodes_.clear();
    for (std::size_t i = 0; i < tileOrder_.size(); ++i) {
      cachedWalkable_[i] = WalkableNow(i);
      if (cachedWalkable_[i]) cacheNodes_.push_back(tileOrder_[i].Get());
    }
    _astar->ResetPathCache(cacheNodes_);
    cacheBuilt_ = true;
  }
  char WalkableNow(std::size_t i) const {
    const T* t = tileOrder_[i].Get();
    return t != nullptr && IsWalkable(*t) ? 1 : 0;
  }

  template <class Accept>
  int CollectNeighbors(const T* comp, std::vector<T*>& list, Accept accept) const {
    list.clear();
    if (comp == nullptr || !_hexGrid) return 0;
    _hexGrid->Neighbours(&comp->tile, neighbourTiles_);
    for (const HexTile* tile : neighbourTiles_) {
      T* t = TileCompFromCoords(tile->Coords());
      if (t != nullptr && accept(*t)) list.push_back(t);
    }
    return static_cast<int>(list.size());
  }

  int AppendComponents(const std::vector<const HexTile*>& tiles, std::vector<T*>& list) const {
    for (const HexTile* tile : tiles) {
      if (T* t = TileCompFromCoords(tile->Coords())) list.push_back(t);
    }
    return static_cast<int>(list.size());
  }

  // Appends the neighbours of `from` (as `neighbours` gives them) not yet marked, marking them.
  template <class Neighbours>
  void Expand(const T& from, std::vector<T*>& list, Neighbours neighbours) const {
    neighbours(&from, expand_);
    for (T* n : expand_) {
      if (n->Status() == AI::SEARCH::AStarNodeStatus::CLOSED) continue;
      n->SetStatus(AI::SEARCH::AStarNodeStatus::CLOSED);
      list.push_back(n);
    }
  }
  static void ClearMarks(T* t, const std::vector<T*>& list) {
    t->SetStatus(AI::SEARCH::AStarNodeStatus::NONE);
    for (T* n : list) n->SetStatus(AI::SEARCH::AStarNodeStatus::NONE);
  }

  // The live tile components in grid order, or only those that do not block.
  void CollectTiles(std::vector<T*>& list, bool unblockedOnly) const {
    list.clear();
    for (const engine::Ref<T>& ref : tileOrder_) {
      T* t = ref.Get();
      if (t != nullptr && (!unblockedOnly || !IsBlock(*t))) list.push_back(t);
    }
  }
  static T* RandomOf(const std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(list.size())))];
  }
  static int KeepRandom(std::vector<T*>& list, int count) {
    if (count < 0 || static_cast<int>(list.size()) < count) {
      list.clear();
      return 0;
    }
    Extend::ListExtend::Shuffle(list);
    list.resize(static_cast<std::size_t>(count));
    return count;
  }

  std::vector<engine::Ref<T>> tileOrder_;                // the components, in the grid's order
  std::vector<engine::Ref<engine::SceneObject>> tileObjects_;  // their objects, to destroy
  std::vector<char> cachedWalkable_;  // per tile in grid order, when the cache was last built
  std::vector<T*> cacheNodes_;
  bool cacheBuilt_ = false;
  // Scratch lists of the queries, kept so that they allocate nothing once grown.
  mutable std::vector<const HexTile*> neighbourTiles_;
  mutable std::vector<const HexTile*> tiles_;
  mutable std::vector<T*> expand_;
  mutable std::vector<T*> region_;
  mutable std::vector<T*> pick_;
};

}  // namespace Daruvex::Grid
