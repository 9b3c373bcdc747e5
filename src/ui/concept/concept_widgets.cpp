/*
 * Looks up the current concept in a widget's own list of pairs and applies what it finds to a text
 * or a rig; pictures instead ask the resource manager again for a sprite by name. A concept
 * without an entry leaves a text's key alone but switches a rig off. Configure must fill the lists
 * and keys before Apply reads them.
 */
#include "ui/concept/concept_widgets.h"

#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "engine/animation/rig.h"
#include "engine/scene/attributes.h"
#include "ui/ui_links.h"

namespace wf {

std::string_view ConceptEntries::For(std::string_view conceptKey) const {
    const auto found =
        std::ranges::find(entries, conceptKey, [](const auto& entry) { return std::string_view(entry.first); });
    return found != entries.end() ? found->second : std::string_view();
}

bool ParseValue(std::string_view text, ConceptEntries& entries) {
    for (const std::string_view word : SplitWords(text)) {
        // The first equals sign divides, so "A=B=C" gives A the value "B=C".
        const size_t equals = word.find('=');
        if (equals == word.npos)
            return false;
        entries.entries.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return true;
}

void UI_ConceptSprite::Configure(const Attributes& attributes) {
    UI_Image::Configure(attributes);
    attributes.Read("baseSprite", _baseSpriteKey);
    attributes.Read("baseMaterial", _baseMaterialKey);
}

void UI_ConceptSprite::Apply() {
    const Sprite* shown = GetSprite();
    // Without baseSprite the name of the shown sprite serves as the key; a lookup that finds
    // nothing keeps the picture.
    const std::string key = !_baseSpriteKey.empty() ? _baseSpriteKey : shown ? std::string(shown->name) : "";
    if (const Sprite* sprite = key.empty() ? nullptr : Main::Resource().TryGet<Sprite>(key))
        GetImage().SetSprite(sprite);
    // Unlike a missing sprite, a missing material is passed on as null, so one from an earlier
    // theme does not linger.
    if (!_baseMaterialKey.empty())
        GetImage().SetMaterial(Main::Resource().TryGetMaterial(_baseMaterialKey));
}

void UI_ConceptText::Configure(const Attributes& attributes) {
    UI_Text::Configure(attributes);
    attributes.Read("concepts", _entries);
    attributes.Read("swapMaterial", _swapMaterial);
}

void UI_ConceptText::Apply(std::string_view conceptKey) {
    if (const std::string_view key = _entries.For(conceptKey); !key.empty())
        SetKey(key);
    if (!_swapMaterial || !UiLinks::ConceptMaterial)
        return;
    if (const std::optional<TMPMaterialType> material = UiLinks::ConceptMaterial())
        SetMaterial(*material);
}

void UI_ConceptVisibility::Configure(const Attributes& attributes) {
    attributes.Read("concept", _conceptKey);
}

void UI_ConceptAnimator::Configure(const Attributes& attributes) {
    GetNode().GetOrAdd<Rig>();
    attributes.Read("concepts", _entries);
}

void UI_ConceptAnimator::Apply(std::string_view currentConcept) {
    Rig& rig = GetNode().Need<Rig>();
    const std::string_view data = _entries.For(currentConcept);
    if (!data.empty())
        rig.SetData(RigData::Get(data));
    // Set on each call, so a rig that one concept switched off comes back with the next that has
    // data.
    rig.SetEnabled(!data.empty());
}

} // namespace wf
