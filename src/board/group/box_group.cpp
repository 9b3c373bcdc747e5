/*
 * Holds boxes together and takes the group apart when one leaves. Construction links the members
 * and records a clasp for each touching pair of cells; GenerateObject then makes the views. Split
 * releases the leaving box, lets the others take their cats, and has Disband rebuild the rest as
 * new groups or single boxes.
 */
#include "board/group/box_group.h"

#include "board/board_manager.h"
#include "board/box/box_manager.h"
#include "board/box/box_object.h"
#include "board/group/box_group_object.h"
#include "board/group/kesha_object.h"
#include "board/input/box_controller.h"
#include "board/input/input_controller.h"
#include "board/nanno_katachi.h"

namespace wf {

BoxGroup::BoxGroup(std::vector<Box*> boxes) : _boxes(std::move(boxes)) {
    Main::Box().Add(this);
    for (auto box = _boxes.begin(); box != _boxes.end(); ++box) {
        (*box)->Group = this;
        // Pairs each box only with later ones, so A, B, C gives AB, AC and BC, and no seam gets
        // two clasps.
        std::for_each(box + 1, _boxes.end(), [&](Box* later) { Clasp(*box, later); });
    }
}

void BoxGroup::Clasp(Box* a, Box* b) {
    for (const Vec2i ofA : a->GetIndexes()) {
        for (const Vec2i ofB : b->GetIndexes()) {
            // Cells (2, 3) and (2, 4) share x, so their seam is Horizontal, with the clasp at (2,
            // 3.5). The value means nothing until the cells prove adjacent.
            const Orientation seam = ofA.x == ofB.x ? Orientation::Horizontal : Orientation::Vertical;
            if (NannoKatachi::IsAdjacent(ofA, ofB))
                _keshas.push_back({a, b, seam, Vec2(ofA + ofB) / 2.0f});
        }
    }
}

void BoxGroup::GenerateObject() {
    Object = Main::Object().Instantiate<BoxGroupObject>();
    Object->Set(this);
    for (Kesha& kesha : _keshas) {
        kesha.Object = Main::Object().Instantiate<KeshaObject>();
        kesha.Object->Set(kesha);
    }
    // Applies a choice made by ShowKeshas before the views existed.
    ShowKeshas(_areKeshasShown);
}

BoxGroupData BoxGroup::GetData() const {
    BoxGroupData data;
    for (const Box* box : _boxes)
        data.Indexes.push_back(box->Index);
    return data;
}

std::vector<Vec2i> BoxGroup::GetIndexes() const {
    std::vector<Vec2i> indexes;
    for (const Box* box : _boxes)
        std::ranges::copy(box->GetIndexes(), std::back_inserter(indexes));
    return indexes;
}

const std::vector<IBoxGimmick*>& BoxGroup::Gimmicks() const {
    // Each call refills the same list, so a reference from an earlier call changes with it.
    _gimmicks.clear();
    for (const Box* box : _boxes)
        std::ranges::copy(box->Gimmicks(), std::back_inserter(_gimmicks));
    return _gimmicks;
}

void BoxGroup::ShowKeshas(bool show) {
    _areKeshasShown = show;
    for (const Kesha& kesha : _keshas) {
        if (kesha.Object)
            kesha.Object->Show(show);
    }
}

void BoxGroup::CatchUp() const {
    // In a row of three listed rear first, the first round may move only the front box, the second
    // the middle one and the third the rear. Hence as many rounds as boxes.
    for (size_t round = 0; round < _boxes.size(); ++round)
        std::ranges::for_each(_boxes, &Box::UpdateCurrentCells);
}

void BoxGroup::Split(Box* removedBox) {
    Unclasp(removedBox);
    // The others take the cats that they reached in the same step. If that fills one, it splits the group itself.
    for (Box* box : std::vector(_boxes))
        box->CheckCatOnTargetCells();
    // Disband uses the group's view without asking, so it runs only while there is one.
    if (Object)
        Disband();
}

void BoxGroup::Unclasp(Box* box) {
    std::erase(_boxes, box);
    box->Group = nullptr;
    if (box->Object)
        box->Object->ReturnToBoard();
    for (const Kesha& kesha : _keshas) {
        if (kesha.Object && (kesha.BoxA == box || kesha.BoxB == box))
            kesha.Object->Destroy();
    }
}

void BoxGroup::Disband() {
    CatchUp();
    Box* selectedBox = nullptr;
    // The box in hand is noted before the input is reset, so that the drag can be handed to its
    // new piece.
    if (BoxController* controller = Object->Controller(); controller && controller->IsSelected()) {
        selectedBox = InputController::CurrentObject ? InputController::CurrentObject->Box() : nullptr;
        controller->ResetInput();
        Object->OnDeselect();
    }

    for (const Kesha& kesha : std::exchange(_keshas, {}))
        Main::Object().Destroy(kesha.Object);
    // Members leave the group's view before the group is removed at the end.
    for (Box* box : _boxes) {
        box->Group = nullptr;
        box->Object->ReturnToBoard();
    }
    for (const std::vector<Box*>& piece : GetSubGroupData(std::exchange(_boxes, {})))
        GenerateNewSubGroup(piece, selectedBox);
    Main::Box().Remove(this, true);
}

void BoxGroup::GenerateNewSubGroup(const std::vector<Box*>& boxes, Box* selectedBox) {
    // With nothing in hand selectedBox is null, which matches no member. The same holds for the
    // removed box, as it is no longer listed.
    const bool isInHand = std::ranges::count(boxes, selectedBox) > 0;
    if (boxes.size() == 1) {
        boxes.front()->Object->AddController();
        // A box in hand is not snapped, which would pull it away from the finger.
        if (!isInHand)
            boxes.front()->Object->SnapToCells();
    } else {
        BoxGroup* group = Main::Board().Create<BoxGroup>(boxes);
        group->GenerateObject();
        group->Object->AddController();
        group->ShowKeshas(group->Object->IsActive());
    }
    // Comes last, once the piece has the controller that is to take over the drag.
    if (isInHand)
        InputController::ChangeSelectBox(*selectedBox);
}

std::vector<std::vector<Box*>> BoxGroup::GetSubGroupData(const std::vector<Box*>& boxes) {
    std::vector<std::vector<Box*>> pieces;
    std::set<const Box*> visited;
    for (Box* first : boxes) {
        if (!visited.insert(first).second)
            continue;
        std::vector<Box*>& piece = pieces.emplace_back(1, first);
        // The piece grows while it is walked, hence an index: push_back may move the storage. If A
        // touches B and B touches C, A brings in B, then B brings in C; a lone D starts a second
        // piece.
        for (size_t next = 0; next < piece.size(); ++next) {
            for (Box* box : boxes) {
                // Adjacency is tested first. The other way round, a box that does not touch would
                // be marked as visited and end up in no piece.
                if (NannoKatachi::IsAdjacentTo(*piece[next], *box) && visited.insert(box).second)
                    piece.push_back(box);
            }
        }
    }
    return pieces;
}

} // namespace wf
