#pragma once
// The agent size and voxel settings a navigation mesh is built for.
#include "engine/core/FieldVisitor.h"

namespace engine {

struct NavigationBuildSettings : Reflected {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;      // highest step walked up
  float agentSlope = 45.0f;     // steepest walkable slope, degrees
  float cellSize = 0.25f;       // voxel width
  float cellHeight = 0.1f;
  int tileSize = 64;            // voxels along a tile's side
  float minRegionArea = 1.0f;   // islands smaller than this (square units) are dropped
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;
  float linkRadius = 0.0f;      // snapping radius of link ends; 0 takes the agent radius
  // Drop-down links made along ledges down to this height (none at 0), one per this spacing.
  float dropHeight = 0.0f;
  float dropLinkSpacing = 2.0f;
  // Jump-across links over gaps up to this wide, edge to edge (none at 0), to surfaces within a
  // climb of the ledge's height, one per this spacing. A gap with anything standing across the
  // line between the two ends, at half the agent's height, gets no link.
  float jumpDistance = 0.0f;
  float jumpLinkSpacing = 2.0f;

  void VisitFields(FieldVisitor& v) override {
    v.Visit("agentRadius", agentRadius);
    v.Visit("agentHeight", agentHeight);
    v.Visit("agentClimb", agentClimb);
    v.Visit("agentSlope", agentSlope);
    v.Visit("cellSize", cellSize);
    v.Visit("cellHeight", cellHeight);
    v.Visit("tileSize", tileSize);
    v.Visit("minRegionArea", minRegionArea);
    v.Visit("edgeMaxLength", edgeMaxLength);
    v.Visit("edgeMaxError", edgeMaxError);
    v.Visit("linkRadius", linkRadius);
    v.Visit("dropHeight", dropHeight);
    v.Visit("dropLinkSpacing", dropLinkSpacing);
    v.Visit("jumpDistance", jumpDistance);
    v.Visit("jumpLinkSpacing", jumpLinkSpacing);
  }
};

}  // namespace engine
