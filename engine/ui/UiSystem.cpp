#include "engine/ui/UiSystem.h"

namespace engine {

UiSystem::UiSystem(World& world) : world_(world) {}
UiSystem::~UiSystem() = default;
void UiSystem::routePointers(const std::vector<PointerEvent>&) {}
GameObject* UiSystem::hitTest(Vec2) const { return nullptr; }
UiControl* UiSystem::controlAt(Vec2) const { return nullptr; }
std::vector<UiControl*> UiSystem::visibleControls() const { return {}; }
void UiSystem::draw(Painter&) const {}
void UiSystem::typeText(const std::string&) {}
void UiSystem::keyPressed(const std::string&) {}

}  // namespace engine
