/*
 * Puts one profile token on a bare track and checks how it looks, jumps, falls out and appears.
 * The fixture loads a canvas with a single node, instantiates it and creates the view beneath it.
 * Each test then gives the view a profile through Set before it starts an animation, lets time
 * pass with Wait, and reads the result from the view's node.
 */
#include "core/main.h"
#include "engine/scene/templates.h"
#include "events/competitive/competition/ui_competition_profile_view.h"
#include "save/prefs.h"
#include "save/records/profile_prefs.h"
#include "scenarios/scenario.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

class CompetitionProfileViewTest : public Scenario {
protected:
    void SetUp() override {
        StartAtStage(40);
        Templates::Load(R"(<T><Canvas name="Track" order="300"><Node name="Spot" pos="300 200"/></Canvas></T>)",
                        "track.xml");
        _track = Templates::Instantiate("Track");
        _view = Main::UI().CreateComponent<UI_CompetitionProfileView>(_track);
    }

    Node* _track = nullptr;
    UI_CompetitionProfileView* _view = nullptr;
};

TEST_F(CompetitionProfileViewTest, ShowsThePlayerAsTheProfileStoodAndAnOpponentAtTheirAlpha) {
    ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
    profile.ProfileAvatarType.SetValue(ProfileAvatarType::Avatar_Orange);
    _view->Set(0.5f);
    // Looked up once and read again after the second Set, so the view must keep the same frame
    // image when its profile changes.
    const auto* frame = _view->GetNode().Find<UI_Image>("imgProfileFrame");
    EXPECT_EQ(_view->GetSprite()->name, "Avatar_Orange");
    EXPECT_EQ(_view->GetImage().GetColor().a, 0.5f);
    EXPECT_EQ(frame->GetImage().GetColor().a, 0.5f);
    EXPECT_EQ(_view->GetNode().Scale(), Vec2(UI_CompetitionProfileView::PlayerScale));

    profile.ProfileAvatarType.SetValue(ProfileAvatarType::Avatar_Black);
    EXPECT_EQ(_view->GetSprite()->name, "Avatar_Orange") << "the token does not follow the profile";

    _view->Set(ProfileAvatarType::Avatar_Empty, ProfileFrameType::Frame_Yellow, 1);
    EXPECT_EQ(_view->GetSprite()->name, "Avatar_Empty");
    EXPECT_EQ(frame->GetSprite()->name, "Frame_Yellow");
    EXPECT_EQ(frame->GetImage().GetColor().a, 1);
}

TEST_F(CompetitionProfileViewTest, JumpsToAWorldPointAfterItsDelayAndPlaysItsSoundThen) {
    _view->Set(1);
    const Vec2 target = _track->Need("Spot").WorldPosition();
    // Reading the recorded calls uses them up, so the checks below see only sounds made after this
    // point.
    Calls("audio");
    bool landed = false;
    _view->PlayJumpToTargetAnimation(target, 0.3f, 0.2f).OnComplete([&] { landed = true; });
    // The checks fall about 0.1, 0.3 and 0.9 seconds after the call: within the delay, once it is
    // over, and well past the 0.5 seconds that the two times add up to.
    Wait(0.1);
    EXPECT_THAT(Calls("audio"), testing::IsEmpty());
    Wait(0.2);
    EXPECT_THAT(Calls("audio"), testing::Not(testing::IsEmpty()));
    Wait(0.6);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(glm::distance(_view->GetNode().WorldPosition(), target), 0, 0.01);
    EXPECT_EQ(_view->GetNode().Scale(), Vec2(UI_CompetitionProfileView::PlayerScale));
    EXPECT_NEAR(_view->GetNode().Rotation(), 0, 0.01);
}

TEST_F(CompetitionProfileViewTest, AFallOutHidesItUntilItAppearsOrGoesBackToThePool) {
    _view->Set(1);
    _view->PlayFailedAnimation();
    Wait(0.3);
    // A new animation starts where the last one was stopped.
    const Vec2 halfway = _view->GetNode().Scale();
    EXPECT_GT(halfway.x, 0);
    EXPECT_LT(halfway.x, UI_CompetitionProfileView::PlayerScale);
    _view->PlayFailedAnimation();
    Wait(0.6);
    EXPECT_EQ(_view->GetNode().Scale(), Vec2(0));
    EXPECT_EQ(_view->GetNode().Opacity(), 0);

    // The fall-out left the scale at zero. Appearing has to end at the scale the node held when it
    // began, which is 0.7 here.
    _view->GetNode().SetScale(0.7f);
    bool appeared = false;
    _view->PlayAppearAnimation(0.5f).OnComplete([&] { appeared = true; });
    Wait(0.7);
    EXPECT_TRUE(appeared);
    EXPECT_EQ(_view->GetNode().Opacity(), 1);
    EXPECT_NEAR(_view->GetNode().Scale().x, 0.7f, 1e-4);

    _view->PlayFailedAnimation();
    Wait(0.2);
    // Destroyed 0.2 seconds into the fall-out. The wait below would give an animation left running
    // time to hide the new view.
    Main::UI().Destroy(_view);
    auto* again = Main::UI().CreateComponent<UI_CompetitionProfileView>(_track);
    Wait(0.5);
    EXPECT_EQ(again->GetNode().Opacity(), 1);
}

} // namespace
} // namespace wf
