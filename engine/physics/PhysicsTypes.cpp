/*
 * Ties ten component classes, 3D and 2D, to fixed string names in the registry it is handed, and
 * keeps no state itself.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// The names are literals, separate from the C++ identifiers: renaming a class leaves its name as
// it is, while changing a literal breaks the match with documents that use it.
void RegisterPhysicsTypes(TypeRegistry& r) {
  r.Register<BoxCollider>("BoxCollider");
  r.Register<SphereCollider>("SphereCollider");
  r.Register<CapsuleCollider>("CapsuleCollider");
  r.Register<MeshCollider>("MeshCollider");
  r.Register<CharacterController>("CharacterController");
  r.Register<RigidBody>("RigidBody");
  r.Register<CharacterJoint>("CharacterJoint");
  r.Register<HingeJoint>("HingeJoint");
  r.Register<CircleCollider2D>("CircleCollider2D");
  r.Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace engine
