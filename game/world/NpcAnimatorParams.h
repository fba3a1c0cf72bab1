#pragma once
// Animator parameters of a non-player character set from outside it (hit reactions), through its
// parameter ids; nothing when it has no animator or no id holder.
#include "game/world/AnimParamsNpc.h"

class Npc;

void SetNpcTrigger(const Npc& npc, int AnimParamsNpc::*param);
void SetNpcInteger(const Npc& npc, int AnimParamsNpc::*param, int value);
