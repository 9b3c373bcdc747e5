// The screens and widgets of the collection (cards, pass, piggy bank, mystery gem); each feature keeps its own list.
#pragma once

namespace wf {

void RegisterCardComponents();
void RegisterLuckyPassComponents();
void RegisterPiggyBankComponents();
void RegisterMysteryGemComponents();

inline void RegisterCollectionComponents() {
    RegisterCardComponents();
    RegisterLuckyPassComponents();
    RegisterPiggyBankComponents();
    RegisterMysteryGemComponents();
}

} // namespace wf
