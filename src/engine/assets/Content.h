#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Element.h"

namespace bellhop {

struct Sprite;
class Template;

// The baked content, found by name and read at once. docs/content.md says how addresses name files. The game itself
// goes through Assets; this is for what a template or a rig refers to.
namespace Content {

// "Assets/Arts/Spine/a/a_SkeletonData.asset" names "a.rig": the last step of the address, with the ending of its kind.
std::string FileName(std::string_view address, std::string_view ending);

// Where a baked file ("item.csv") lies; nothing when there is none.
std::optional<std::string> PathOf(std::string_view fileName);
std::vector<std::string> FilesEndingIn(std::string_view ending);
// The length of a sound, as the bake measured it.
float SecondsOf(std::string_view fileName);
// Throws ContentError when it is malformed. Its elements remember the source file.
std::optional<Element> ReadXml(std::string_view fileName);

// Both are null for an address that names nothing. A template is read once; a mistake in it throws ContentError.
const Sprite* FindSprite(std::string_view address);
const Template* FindTemplate(std::string_view address);
std::vector<const Sprite*> AllSprites();

// From now on the folder's CSV files take the place of the baked tables of their names.
void OverrideTables(const std::string& folder);

}  // namespace Content
}  // namespace bellhop
