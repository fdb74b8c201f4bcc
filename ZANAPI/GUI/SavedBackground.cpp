#include "SavedBackground.h"
#include "Window.h"

namespace ZANAPI {
SavedBackground::SavedBackground() = default;
SavedBackground::~SavedBackground() = default;
} // namespace ZANAPI
