#pragma once
// Makes the screen class of a screen id; each screen registers itself under its id as it is made.
#include <memory>

#include "framework/ui/View.h"
#include "game/flow/UIEnums.h"

// Null for an id without a screen class.
std::unique_ptr<Daruvex::UI::View> MakeView(UIType uiType);
