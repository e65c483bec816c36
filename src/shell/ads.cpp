/*
 * Serves as a root clip that owns the game's state and subsystems, each handed this clip at
 * construction, and gives access to flags and fields by name. Both mouse flags switch together to
 * shut out or readmit pointer input.
 */
#include "shell/ads.h"

#include "runtime/stage.h"

namespace game {

Ads::Ads(const rt::ClipInit& init, platform::Services& s)
    : Clip(init),
      services(s),
      save(*this),
      clock(*this),
      audio(*this),
      adverts(*this),
      inventory(*this),
      navigation(*this),
      lifecycle(*this) {}

void Ads::DisabledFunc() { mouseEnabled = mouseChildren = false; }

void Ads::EnabledFunc() { mouseEnabled = mouseChildren = true; }

std::optional<platform::Value> Ads::flag(const std::string& name) const { return vars.get(name); }

bool Ads::setFlag(const std::string& name, const platform::Value& value) { return vars.set(name, value); }

std::optional<platform::Value> Ads::field(const std::string& name) const { return fields.get(name); }

bool Ads::setField(const std::string& name, const platform::Value& value) { return fields.set(name, value); }

bool Ads::give(int) { return false; }

// The cast is unchecked: the stage must already have a root, and it must be an Ads.
Ads& root(const rt::Clip& clip) { return static_cast<Ads&>(clip.stage().root()); }

}  // namespace game
