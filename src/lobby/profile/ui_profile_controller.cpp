/*
 * Fills the profile panel's statistics, avatar and frame pages, and handles the choice made in
 * them. The controller creates one UI_ProfileItem per avatar and per frame, lays them out in a
 * grid and subscribes to their taps. A tap goes from the item to the controller, which saves the
 * choice if it is unlocked and then tells the other items, so that they close their bubbles. Set
 * must run each time the panel is shown, because OnDisable takes the subscriptions down again. The
 * items themselves are kept and reused.
 */
#include "lobby/profile/ui_profile_controller.h"

#include "core/locale/localization_manager.h"
#include "core/locale/text_format.h"
#include "core/main.h"
#include "engine/base/log.h"
#include "lobby/lobby_art.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/profile_prefs.h"
#include "save/records/stat_prefs.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/ui_message_box.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_profile_avatar.h"

namespace wf {
namespace {

ProfilePrefs& Profile() {
    return Prefs::Get<ProfilePrefs>();
}

/// Places a frame by its own pivot, at the item's scale, round the avatar that fills the cell.
void PlaceFrame(UI_Image& image, const Sprite& sprite, float itemWidth) {
    // The pivot is the sprite's origin as a fraction of its bounds: bounds from -40 to 60 give 40
    // / 100 = 0.4 on that axis. Pinning that point to the cell's centre keeps an off-centre frame
    // aligned with the avatar. A cell half of NATIVE_SIZE wide halves the frame; a cell with no
    // width yet uses scale 1.
    const Rect bounds = sprite.Bounds();
    const float scale = itemWidth > 0 ? itemWidth / UI_ProfileItem::NATIVE_SIZE : 1;
    image.SetRectAnchor(Vec2(0.5f), Vec2(0.5f))
        .SetRectPivot(-bounds.min / (bounds.max - bounds.min))
        .SetRectAnchoredPosition(Vec2(0))
        .SetSize((bounds.max - bounds.min) * scale);
}

} // namespace

// ---- UI_ProfileItem

void UI_ProfileItem::Initialize() {
    _imgFrame = Need<UI_Image>("imgFrame");
    _imgDim = Need<UI_Image>("imgDim");
    _imgLocker = Need("imgLocker");
    _imgLocker->SetActive(false);
    _imgDim->SetShown(false);
    SetEvent(this, &UI_ProfileItem::OnTap);
    // The bubble shuts itself at any press outside it, this item's too; what counts is whether it was open.
    OnButtonDown.Add(this, [this] { _wasBubbleOpen = _hadBubbleLastFrame; });
}

// Also drops the listeners, so an item can be set again without answering a tap twice. Whoever
// calls Set must therefore subscribe after it, as BindItems does.
void UI_ProfileItem::Reset() {
    CloseBubble();
    _imgDim->SetShown(false);
    _imgLocker->SetActive(false);
    _lockDescription.clear();
    OnAvatarItemClicked.Clear();
    OnFrameItemClicked.Clear();
}

void UI_ProfileItem::Set(ProfileAvatarType avatar) {
    Reset();
    _frameType = ProfileFrameType::Frame_Yellow;
    _itemType = ProfileItemType::Avatar;
    _avatarType = avatar;
    // Stays null without the data file or without an entry for this avatar; ShowLockState then
    // treats the item as unlocked.
    _entry = Main::Profile().ProfileData() ? Main::Profile().ProfileData()->GetMetadata(avatar) : nullptr;
    GetNode().SetName(fmt::format("[Btn] Avatar [{}]", avatar));
    ShowVisuals();
    ShowLockState();
}

void UI_ProfileItem::Set(ProfileFrameType frame) {
    Reset();
    _avatarType = ProfileAvatarType::Avatar_Empty;
    _frameType = frame;
    _itemType = ProfileItemType::Frame;
    _entry = Main::Profile().ProfileData() ? Main::Profile().ProfileData()->GetMetadata(frame) : nullptr;
    GetNode().SetName(fmt::format("[Btn] Frame [{}]", frame));
    ShowVisuals();
    ShowLockState();
}

void UI_ProfileItem::ShowVisuals() {
    if (_itemType == ProfileItemType::Avatar) {
        _imgFrame->SetShown(false);
        SetSprite(NameOf(_avatarType));
        return;
    }
    _imgFrame->SetShown(true);
    // If the frame has no sprite, the image keeps whatever it showed before.
    if (const Sprite* sprite = Sprite::Get(NameOf(_frameType))) {
        _imgFrame->SetSprite(sprite);
        PlaceFrame(*_imgFrame, *sprite, GetNode().Size().x);
    }
}

bool UI_ProfileItem::IsDimmed() const {
    return _imgDim->IsShown();
}

void UI_ProfileItem::ShowLockState() {
    // The item type picks the overload: a frame item asks about its frame, an avatar item about
    // its avatar. An item without an entry, or with a free one, is never locked.
    const bool isLocked = _entry && _entry->IsPremium() &&
                          !(_itemType == ProfileItemType::Frame ? ProfileExtensions::IsUnlocked(_frameType)
                                                                : ProfileExtensions::IsUnlocked(_avatarType));
    _imgDim->SetShown(isLocked);
    _imgLocker->SetActive(isLocked);
    if (!isLocked)
        return _lockDescription.clear();

    // The dim image takes the shape of what it covers. For a frame it is placed exactly as the
    // frame image is; for an avatar it is stretched over the whole cell.
    if (_itemType == ProfileItemType::Frame) {
        const Sprite* sprite = Sprite::Get(NameOf(_frameType));
        _imgDim->SetSprite(sprite);
        if (sprite)
            PlaceFrame(*_imgDim, *sprite, GetNode().Size().x);
    } else {
        _imgDim->SetSprite(NameOf(_avatarType));
        _imgDim->SetRectAnchor(Vec2(0), Vec2(1)).SetRectPivot(Vec2(0.5f)).SetOffset(Vec2(0), Vec2(0));
    }
    _imgDim->SetColor(DimColor);
    // Order matters: the dim goes over the picture, then the lock over the dim.
    _imgDim->GetNode().SetAsLastSibling();
    _imgLocker->SetAsLastSibling();
    const std::string item = Main::Locale().Get("General", NameOf(_entry->Group));
    const std::string action =
        Main::Locale().Get("General", _entry->UnlockMethod == UnlockMethod::Achievement ? LobbyArt::kWonByAchievement
                                                                                        : LobbyArt::kWonByPurchase);
    // The group's name and the way to win it are translated first, then put into the translated
    // sentence as arguments.
    _lockDescription = Main::Locale().Get(
        "General", _itemType == ProfileItemType::Frame ? LobbyArt::kFrameDescription : LobbyArt::kAvatarDescription,
        {TextArg("Item", item), TextArg("Action", action)});
}

void UI_ProfileItem::OnTap() {
    if (_entry && _entry->IsPremium() && IsDimmed() && !_lockDescription.empty()) {
        // The press may already have shut the bubble by the time the tap arrives, so _bubble alone
        // would read as closed and the tap would open it again. The flag taken at button down
        // makes a second tap on the same item close it for good.
        if (_bubble || _wasBubbleOpen) {
            CloseBubble();
        } else {
            _bubble = Main::UI().CreateComponent<UI_Message_Box>(&GetNode());
            _bubble->Set(_lockDescription, GetNode(), MessageBoxDirection::Top);
        }
    }
    // Raised for locked items too: the controller decides whether the choice counts, and the other
    // items need the news to close their bubbles.
    if (_itemType == ProfileItemType::Frame)
        OnFrameItemClicked(_frameType);
    else
        OnAvatarItemClicked(_avatarType);
}

void UI_ProfileItem::CloseBubble() {
    if (_bubble)
        _bubble->Close();
    _bubble = nullptr;
}

// The tapped item hears this as well; the comparison keeps it from closing the bubble it has just
// opened.
void UI_ProfileItem::OnOtherAvatarClicked(ProfileAvatarType avatar) {
    if (avatar != _avatarType)
        CloseBubble();
}

void UI_ProfileItem::OnOtherFrameClicked(ProfileFrameType frame) {
    if (frame != _frameType)
        CloseBubble();
}

// Avatar items remember the frame last tapped, locked or not; frame items ignore the call, since
// their own frame is fixed.
void UI_ProfileItem::OnChangeFrame(ProfileFrameType frame) {
    if (_itemType == ProfileItemType::Frame)
        return;
    _frameType = frame;
    ShowVisuals();
    ShowLockState();
}

// ---- UI_ProfileController

void UI_ProfileController::Initialize() {
    _data = Main::Profile().ProfileData();
    _statRoot = Need("ScrollStatRoot");
    _avatarRoot = Need("ScrollAvatarRoot");
    _frameRoot = Need("ScrollFrameRoot");
    _avatarSelector = Find("AvatarSelector");
    _frameSelector = Find("FrameSelector");
    _avatarContent = Find("AvatarContent");
    _frameContent = Find("FrameContent");
    // Only logged here. Set checks the same pointers and returns early, leaving the pages
    // unfilled.
    if (!_avatarContent || !_frameContent)
        Log::Error("[UI_ProfileController] Required content transforms not found");
    _preview = Need<UI_ProfileAvatar>();
}

void UI_ProfileController::Set() {
    if (!_data || !_avatarContent || !_frameContent)
        return;
    // BindItems subscribes the items anew, so the old subscriptions go first; otherwise a second
    // Set would notify each item twice.
    OnAvatarClicked.Clear();
    OnFrameClicked.Clear();
    ShowStatistics();
    // The order from here on counts. Purchases are stored before the items read their lock state,
    // items exist before the grid places them, and the grid sizes the cells before BindItems,
    // because PlaceFrame scales a frame by its cell's width.
    UnlockPurchased();
    CreateItems();
    LayoutGrid(*_avatarContent, _avatarContent->Parent()->Size().x);
    LayoutGrid(*_frameContent, _frameContent->Parent()->Size().x);
    BindItems();
    PlaceSelectors();
    ShowPage(_statRoot);
    _preview->Set();
}

void UI_ProfileController::ShowStatistics() {
    const StatPrefs& stats = Prefs::Get<StatPrefs>();
    Need<UI_Text>("txtFTWValue")->SetText(stats.FTW.Value());
    Need<UI_Text>("txtWCWValue")->SetText(stats.WCW.Value());
    Need<UI_Text>("txtHCWValue")->SetText(stats.HCW.Value());
    Need<UI_Text>("txtSBSValue")->SetText(stats.SBS.Value());
    Need<UI_Text>("txtURWValue")->SetText(stats.URW.Value());
    Need<UI_Text>("txtAVAValue")->SetText(fmt::format("{:.1f}", stats.AverageAttempts()));
}

// The picker's own test takes a window with only one end as no window at all, and keeps what it lets in.
bool UI_ProfileController::IsPurchasedForPicker(const ProfileMetadata& entry) {
    const PurchaseInfo* purchase =
        entry.ProductId.empty() ? nullptr : Prefs::Get<AdditionalPrefs>().GetPurchaseInfo(entry.ProductId);
    if (!purchase || purchase->PurchaseCount <= 0)
        return false;
    return entry.StartDate.empty() || entry.EndDate.empty() ||
           ProfileExtensions::IsPurchasedInRange(purchase->LastPurchaseDate, entry.StartDate, entry.EndDate);
}

// IsUnlocked is already true for a purchase without a window or inside a full one. Where an avatar
// has a single entry, what gets stored here is thus a purchase whose window has just one end.
// Entries with no avatar are skipped, and the frame is stored together with its avatar.
void UI_ProfileController::UnlockPurchased() {
    for (const ProfileMetadata& entry : _data->ProfileList) {
        if (entry.IsPremium() && entry.AvatarType != ProfileAvatarType::Avatar_Empty &&
            !ProfileExtensions::IsUnlocked(entry.AvatarType) && entry.UnlockMethod != UnlockMethod::Achievement &&
            IsPurchasedForPicker(entry)) {
            Profile().UnlockPremiumAvatar(entry.AvatarType);
            Profile().UnlockPremiumFrame(entry.FrameType);
        }
    }
}

void UI_ProfileController::CreateItems() {
    for (const ProfileMetadata& entry : _data->ProfileList) {
        // Items from an earlier Set are reused, and two entries that name the same avatar share
        // one cell. The empty avatar gets none, so lookups for it in BindItems and PlaceSelectors
        // find nothing.
        if (entry.AvatarType != ProfileAvatarType::Avatar_Empty && !_avatarItems.contains(entry.AvatarType))
            _avatarItems[entry.AvatarType] = Main::UI().CreateComponent<UI_ProfileItem>(_avatarContent);
        if (entry.FrameType != ProfileFrameType::Frame_None && !_frameItems.contains(entry.FrameType))
            _frameItems[entry.FrameType] = Main::UI().CreateComponent<UI_ProfileItem>(_frameContent);
    }
}

// Lays out square cells from the top left, row by row, and sizes the content to fit. Say COLUMNS
// is 3, the width 320 and the spacing 10: a cell is (320 - 20) / 3 = 100, and the fifth item, with
// placed at 4, lands in column 1 of row 1, at (110, -110).
void UI_ProfileController::LayoutGrid(Node& content, float width) {
    content.SetAnchors(Vec2(0, 1), Vec2(1, 1));
    content.SetPivot(Vec2(0.5f, 1));
    content.SetAnchoredPosition(Vec2(0));
    // The width passed in is the parent's; if that is not known yet, the content's own width
    // serves, and with neither the cells stay as they are.
    if (width <= 0)
        width = content.Size().x;
    if (width <= 0)
        return;
    const float cell = (width - 2 * ITEM_SPACING) / COLUMNS;
    int placed = 0;
    for (Node* child : content.Children()) {
        // The selectors are markers, not cells: counting one would leave a hole in the grid.
        if (!child->IsActive() || child->Name() == "AvatarSelector" || child->Name() == "FrameSelector")
            continue;
        child->SetAnchors(Vec2(0, 1), Vec2(0, 1));
        child->SetPivot(Vec2(0, 1));
        child->SetSizeDelta(Vec2(cell));
        child->SetAnchoredPosition({(cell + ITEM_SPACING) * static_cast<float>(placed % COLUMNS),
                                    -(cell + ITEM_SPACING) * static_cast<float>(placed / COLUMNS)});
        ++placed;
    }
    // Rounds up, so a part-filled row counts: 5 items in 3 columns take 2 rows, and cells of 100
    // with spacing 10 give a height of 210. The max keeps an empty grid at height 0 rather than
    // minus one spacing.
    const int rows = (placed + COLUMNS - 1) / COLUMNS;
    content.SetSizeDelta({content.SizeDelta().x, cell * rows + ITEM_SPACING * std::max(rows - 1, 0)});
}

void UI_ProfileController::BindItems() {
    for (const ProfileMetadata& entry : _data->ProfileList) {
        if (const auto found = _avatarItems.find(entry.AvatarType); found != _avatarItems.end()) {
            UI_ProfileItem* item = found->second;
            // Set clears the item's listeners, so it has to come before the Add below.
            item->Set(entry.AvatarType);
            item->OnAvatarItemClicked.Add(this, &UI_ProfileController::OnAvatarTapped);
            // Only premium items can be locked and show a bubble, so only they need to hear of
            // taps on other avatars.
            if (entry.IsPremium())
                OnAvatarClicked.Add(item, &UI_ProfileItem::OnOtherAvatarClicked);
            OnFrameClicked.Add(item, &UI_ProfileItem::OnChangeFrame);
        }
        if (const auto found = _frameItems.find(entry.FrameType); found != _frameItems.end()) {
            UI_ProfileItem* item = found->second;
            item->Set(entry.FrameType);
            item->OnFrameItemClicked.Add(this, &UI_ProfileController::OnFrameTapped);
            if (entry.IsPremium())
                OnFrameClicked.Add(item, &UI_ProfileItem::OnOtherFrameClicked);
        }
    }
}

void UI_ProfileController::ShowPage(Node* page) {
    // Exactly one of the three pages is active at a time.
    for (Node* each : {_statRoot, _avatarRoot, _frameRoot})
        each->SetActive(each == page);
    PlaceSelectors();
}

void UI_ProfileController::TabStatButtonSetup() {
    ShowPage(_statRoot);
}

void UI_ProfileController::TabAvatarButtonSetup() {
    ShowPage(_avatarRoot);
}

void UI_ProfileController::TabFrameButtonSetup() {
    ShowPage(_frameRoot);
}

void UI_ProfileController::PlaceSelectors() {
    // A saved avatar or frame without a cell gives a null item, and its selector is hidden.
    const auto avatar = _avatarItems.find(Profile().ProfileAvatarType.Value());
    PlaceSelector(_avatarSelector, avatar == _avatarItems.end() ? nullptr : avatar->second);
    const auto frame = _frameItems.find(Profile().ProfileFrameType.Value());
    PlaceSelector(_frameSelector, frame == _frameItems.end() ? nullptr : frame->second);
}

void UI_ProfileController::PlaceSelector(Node* selector, UI_ProfileItem* item) {
    if (!selector)
        return;
    selector->SetActive(item != nullptr);
    if (!item)
        return;
    // As a child of the item, the selector stays on its cell when the list scrolls; as the last
    // sibling, it is drawn over the item's picture.
    selector->SetParent(&item->GetNode());
    selector->SetAnchoredPosition(Vec2(0));
    selector->SetAsLastSibling();
}

// A locked avatar is not saved and the selector stays put, but the event still goes out, so that
// bubbles on other items close. An unlocked choice is saved first, because PlaceSelectors reads it
// back from the preferences.
void UI_ProfileController::OnAvatarTapped(ProfileAvatarType avatar) {
    const bool isUnlocked = ProfileExtensions::IsUnlocked(avatar);
    if (isUnlocked)
        Profile().ProfileAvatarType.SetValue(avatar);
    OnAvatarClicked(avatar);
    if (isUnlocked)
        PlaceSelectors();
}

void UI_ProfileController::OnFrameTapped(ProfileFrameType frame) {
    const bool isUnlocked = ProfileExtensions::IsUnlocked(frame);
    if (isUnlocked)
        Profile().ProfileFrameType.SetValue(frame);
    OnFrameClicked(frame);
    if (isUnlocked)
        PlaceSelectors();
}

// Undoes the subscriptions of BindItems in both directions: the controller's on the items and the
// items' on the controller's events. Avatar items are taken off both events, since they also
// follow frame taps. Until Set runs again, a tap on an item no longer reaches the controller.
void UI_ProfileController::OnDisable() {
    for (const auto& [avatar, item] : _avatarItems) {
        item->OnAvatarItemClicked.Remove(this);
        OnFrameClicked.Remove(item);
        OnAvatarClicked.Remove(item);
    }
    for (const auto& [frame, item] : _frameItems) {
        item->OnFrameItemClicked.Remove(this);
        OnFrameClicked.Remove(item);
    }
    UI::OnDisable();
}

} // namespace wf
