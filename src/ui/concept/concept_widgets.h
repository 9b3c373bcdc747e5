// A live event runs in themes, its "concepts". Its screens are built once and dressed by these widgets: a screen calls
// ApplyAll on each kind when it is filled, which reaches inactive widgets too.
#pragma once

#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"

namespace wf {

/// What each concept has. In templates: "HeavenChase=TitleHeaven LavaChase=TitleLava".
struct ConceptEntries {
    std::vector<std::pair<std::string, std::string>> entries;

    /// The first for that concept; empty when there is none.
    std::string_view For(std::string_view conceptKey) const;
};
bool ParseValue(std::string_view text, ConceptEntries& entries);

template <class Widget>
struct ConceptWidget {
    static void ApplyAll(Node& root, auto... conceptKey) {
        for (Widget* widget : root.FindAll<Widget>())
            widget->Apply(conceptKey...);
    }
};

/// Takes its sprite anew, now that a theme may have been laid over it. Attributes: baseSprite, by default the one it
/// shows now; baseMaterial, the name of a material that a theme may bring (it is drawn plain where none has).
class UI_ConceptSprite final : public UI_Image, public ConceptWidget<UI_ConceptSprite> {
public:
    void Apply();

private:
    void Configure(const Attributes& attributes) override;

    std::string _baseSpriteKey;
    std::string _baseMaterialKey;
};

/// Attributes: concepts (keys of strings), swapMaterial.
class UI_ConceptText final : public UI_Text, public ConceptWidget<UI_ConceptText> {
public:
    void Apply(std::string_view conceptKey);

private:
    void Configure(const Attributes& attributes) override;

    ConceptEntries _entries;
    bool _swapMaterial = true;
};

/// Shown in one concept only. Attribute: concept.
class UI_ConceptVisibility final : public UI, public ConceptWidget<UI_ConceptVisibility> {
public:
    void Apply(std::string_view currentConcept) { SetShown(_conceptKey == currentConcept); }

private:
    void Configure(const Attributes& attributes) override;

    std::string _conceptKey;
};

/// Gives its node's rig the concept's data, and switches it off in a concept that has none. Attribute: concepts.
class UI_ConceptAnimator final : public Component, public ConceptWidget<UI_ConceptAnimator> {
public:
    void Apply(std::string_view currentConcept);

private:
    void Configure(const Attributes& attributes) override;

    ConceptEntries _entries;
};

} // namespace wf
