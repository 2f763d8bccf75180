// Template: a named builder of one object tree (an enemy, a projectile, an effect). The
// world's instantiate() makes the root "<name>(Clone)" and hands it to `build`, which adds
// the components, fills their fields and makes the children.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using TemplatePtr = std::shared_ptr<const Template>;

inline TemplatePtr makeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace engine
