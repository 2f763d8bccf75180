#include "engine/ui/UiSystem.h"

namespace engine {

UiSystem::UiSystem(World& world) : world_(world) {}
UiSystem::~UiSystem() = default;
void UiSystem::routePointers(const std::vector<PointerEvent>&) {}

}  // namespace engine
