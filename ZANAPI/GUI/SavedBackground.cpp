/*
 * Defines the constructor and destructor where Window.h is included for the SmartPtr<Window>
 * member.
 */
#include "ZANAPI/GUI/SavedBackground.h"
#include "ZANAPI/GUI/Window.h"

namespace ZANAPI {
SavedBackground::SavedBackground() = default;
SavedBackground::~SavedBackground() = default;
} // namespace ZANAPI
