#pragma once

// Everything that a screen is put together from.
#include "content/palette.h"
#include "content/widgets/bars.h"
#include "content/widgets/buttons.h"
#include "content/widgets/labels.h"
#include "content/widgets/loading_screen.h"
#include "content/widgets/panels.h"
#include "content/widgets/shapes.h"
#include "engine/core/object.h"
#include "engine/ui/layout.h"
