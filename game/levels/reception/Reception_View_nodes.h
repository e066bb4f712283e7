// Every node the reception builds, in the order the set-up adds them (equal z
// draws in order of arrival): picture, parent, place, z and how it starts. The
// guest dialogue's nodes come last, hidden or off-screen. Families are
// numbered from 1 and take their pictures and points from spans; a family row
// adds its members after those of earlier rows of the same family.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/levels/reception/Reception_View.h"
#include "game/levels/reception/Reception_View_data.h"

namespace reception {

// Sprite is the default, so a row without a kind makes a single picture. Receptionist and Bar rows
// give nothing but their kind; their place in the table still matters, as it fixes when they are
// added among nodes of equal z.
enum class NodeKind { Sprite, Family, Label, LabelFamily, Layer, Receptionist, Bar };
// LevelCard and Call stand for levelCardLayer and callLayer. The Layer row that makes one of them
// has to come before the rows that name it as parent.
enum class Parent { Room, LevelCard, Call };
// Start covers visibility alone. Nodes that wait off-screen, such as the SKIP buttons at x 1453 or
// the done button, count as Shown and come into view by being moved.
enum class Start { Shown, Hidden };

// One entry of the build table. The defaults describe a centred, unscaled, visible sprite in the
// room, so a row states just what differs. Rows name their fields, and C++ requires those names in
// the order declared here, so moving a field breaks the rows that use it.
struct NodeRow {
    NodeKind kind = NodeKind::Sprite;
    const char* picture = nullptr;
    Parent parent = Parent::Room;
    // Ranks a node among the children of its own parent. The call labels' 7 counts inside
    // callLayer, which itself lies at 5 in the room.
    int z = 0;
    // Also the common place of a family that gives no points: all five changeThumb members start
    // at the parked spot.
    Vec2 position{};
    Start start = Start::Shown;
    // Stretches the small CloseNormal.png into a touch area, for instance 20 by 7 for the table.
    float scaleX = 1;
    float scaleY = 1;
    // The point that stays put when the node is scaled. The left door uses x 0 and the right door
    // x 1, so each shrinks towards its outer edge as the lift opens.
    Vec2 anchor{0.5f, 0.5f};
    // The member of Reception_View that receives the node. It stays null for pure scenery, such as
    // the call panel's bubbles, which no other code reaches by name.
    engine::Sprite* RV::*sprite = nullptr;
    // Members are numbered from 1, as the dialogue code relies on when it uses deskBubble[1] and
    // deskBubble[2].
    std::vector<engine::Sprite*> RV::*family = nullptr;
    engine::Label* RV::*label = nullptr;
    std::vector<engine::Label*> RV::*labels = nullptr;
    engine::Layer* RV::*layer = nullptr;
    // How many members this row adds, not the size of the whole family. deskBubble comes from two
    // rows of 1: the first makes member 1 on the receptionist's side, the second member 2 on the
    // guest's.
    int count = 0;
    // Left empty when the members share the row's single picture. If given, it needs an entry for
    // each of the row's members, as boardKey has three for a count of 3.
    std::span<const char* const> pictures{};  // a family's pictures, from member 1
    std::span<const Vec2> points{};           // a family's points, from member 1
    // Labels: size, box, colour and text.
    float fontSize = 0;
    // The area the text is laid out in, 380 by 150 for a desk line. The room label leaves it
    // empty, as it holds a few characters.
    engine::Size box{};
    engine::Color4B colour{};
    // A starting text. The dialogue labels begin empty and get their words from textpanelcall and
    // call_textpanelcall, which also replaces the room label's "Room 205".
    const char* text = "";
    bool callAnimation = false;  // the call panel's endless five-picture loop
};

inline constexpr const char* kBoardKeyPictures[] = {"keyrestnewimg.png", "keyrestnewimg.png", "key2restnewimg.png"};
// Matched by position with the pictures above: member 2 takes the second entry of each and hangs
// at (569, 540). Both lists and the row's count must keep the same length.
inline constexpr Vec2 kBoardKeyPoints[] = {{505, 625}, {569, 540}, {644, 630}};
// The desk dialogue's labels: odd lines in the receptionist's bubble, even
// lines in the guest's.
inline constexpr Vec2 kDeskLabelPoints[] = {{262, 270}, {818, 200}, {262, 270}, {818, 200},
                                            {262, 270}, {818, 200}, {262, 270}, {818, 200}};
// The call's labels: odd lines the caller's, even lines the receptionist's.
inline constexpr Vec2 kCallLabelPoints[] = {{770, 188}, {244, 329}, {770, 188}, {244, 329}, {770, 188}};
// The first frame is also the picture its row starts with, so the loop begins without a visible
// change.
inline constexpr const char* kCallPanelFrames[] = {"call_penal_animationwqk.png", "call_penal_animation2wqk.png",
                                                   "call_penal_animation3wqk.png", "call_penal_animation4wqk.png",
                                                   "call_penal_animation5wqk.png"};
// Time per picture, so a round of the five frames lasts 2.5 seconds.
inline constexpr float kCallFrameSeconds = 0.5f;
// The dialogue labels' base colour; typeNextLetter recolours each letter as it appears.
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};
// The same values as kTypedColour, so the room number matches the typed words. Change the two
// together.
inline constexpr engine::Color4B kRoomColour{186, 80, 24, 255};

using K = NodeKind;
using P = Parent;
using S = Start;

// clang-format off
inline const NodeRow kNodeRows[] = {
    {.picture = "reception_bgkdf.png", .position = {512, 384}, .sprite = &RV::backdrop},
    {.picture = "reception_bgkdf.png", .position = {512, 384}, .start = S::Hidden, .sprite = &RV::coolDownSprite},
    {.picture = "bg_lightpwz.png", .position = {512, 384}, .sprite = &RV::lightOverlay},
    {.picture = "Lift_Backwqk.png", .position = {879, 481}, .sprite = &RV::liftBack},
    {.picture = "Left_Doorwqk.png", .z = 2, .position = {763, 465}, .anchor = {0, 0.5f}, .sprite = &RV::leftDoor},
    {.picture = "Right_Doorwqk.png", .z = 2, .position = {1004, 465}, .anchor = {1, 0.5f}, .sprite = &RV::rightDoor},
    {.picture = "Lift_Frontwqk.png", .z = 3, .position = {879, 481}, .sprite = &RV::liftFront},
    {.picture = "lift_buttonpwz.png", .z = 10, .position = {890, 481}, .start = S::Hidden, .sprite = &RV::liftButton},
    {.picture = "carpetpwz.png", .position = {896, 223}, .sprite = &RV::carpet},
    {.kind = K::Receptionist},
    {.picture = "woodrestnewimg.png", .position = {564, 614}, .sprite = &RV::keyBoard},
    {.kind = K::Family, .family = &RV::boardKey, .count = 3, .pictures = kBoardKeyPictures, .points = kBoardKeyPoints},
    {.picture = "potuse_000_1.png", .position = {371, 379}, .sprite = &RV::potSprite},
    {.picture = "tableuse_000_1.png", .position = {356, 279}, .sprite = &RV::tableSprite},
    {.picture = "t_0000_table_000_1.png", .position = {2000, 2000}, .sprite = &RV::tableShadow},
    {.picture = "phone.png", .position = {612, 397}, .sprite = &RV::phoneSprite},
    {.picture = "phone_2transimg.png", .position = {612, 397}, .start = S::Hidden, .sprite = &RV::phoneGlow},
    {.picture = "clock_000_1.png", .position = {137, 607}, .sprite = &RV::clockSprite},
    {.picture = "PV_Black_BG.png", .z = 3, .position = {512, 384}, .start = S::Hidden, .sprite = &RV::dimOverlay},
    {.kind = K::Family, .picture = "LR_Change_Thumb_1_1.png", .z = 110, .position = design::kParked,
     .family = &RV::changeThumb, .count = 5},
    {.picture = "done_button.png", .z = 10, .position = kDoneParked, .sprite = &RV::doneButton},
    {.kind = K::Bar},
    {.picture = "CloseNormal.png", .position = {695, 272}, .start = S::Hidden, .scaleX = 2, .scaleY = 7,
     .sprite = &RV::potSpot},
    {.picture = "CloseNormal.png", .position = {353, 207}, .start = S::Hidden, .scaleX = 20, .scaleY = 7,
     .sprite = &RV::tableSpot},

    // The guest dialogue, hidden or off-screen.
    {.picture = "recepcanistname.png", .z = 6, .position = {132, 396}, .start = S::Hidden, .sprite = &RV::deskNameTag},
    {.kind = K::Family, .picture = "text_popup.png", .z = 6, .position = {257, 273}, .start = S::Hidden,
     .family = &RV::deskBubble, .count = 1},
    {.picture = "customername_1.png", .z = 6, .position = {934, 328}, .start = S::Hidden,
     .sprite = &RV::guestNameTag},
    {.kind = K::Family, .picture = "text_popup.png", .z = 6, .position = {813, 198}, .start = S::Hidden,
     .family = &RV::deskBubble, .count = 1},
    {.kind = K::LabelFamily, .z = 7, .labels = &RV::deskLabel, .count = 8, .points = kDeskLabelPoints,
     .fontSize = 30, .box = {380, 150}, .colour = kBlack},
    {.picture = "SKIPbutton.png", .z = 10, .position = {1453, 64}, .sprite = &RV::skipDesk},
    {.kind = K::Layer, .z = 3, .start = S::Hidden, .layer = &RV::levelCardLayer},
    {.picture = "level_1wqk.png", .parent = P::LevelCard, .position = {512, 387}, .sprite = &RV::levelCard},
    {.picture = "PV_Black_BG.png", .parent = P::LevelCard, .position = {512, 384}},
    {.kind = K::Layer, .z = 5, .start = S::Hidden, .layer = &RV::callLayer},
    {.picture = "recepcanistname.png", .parent = P::Call, .position = {83, 446}},
    {.picture = "talking_popupwqk.png", .parent = P::Call, .position = {244, 349}},
    {.picture = "partwqk.png", .parent = P::Call, .position = {512, 387}},
    {.picture = "call_penal_animationwqk.png", .parent = P::Call, .position = {681, 352},
     .sprite = &RV::callAnimation, .callAnimation = true},
    {.picture = "talking_popupwqk.png", .parent = P::Call, .position = {770, 208}},
    {.kind = K::Label, .parent = P::Call, .position = {640, 306}, .label = &RV::roomLabel, .fontSize = 25,
     .colour = kRoomColour, .text = "Room 205"},
    {.kind = K::LabelFamily, .parent = P::Call, .z = 7, .labels = &RV::callLabel, .count = 5,
     .points = kCallLabelPoints, .fontSize = 23, .box = {450, 150}, .colour = kBlack},
    {.picture = "customernamepic_1.png", .parent = P::Call, .position = {937, 336}, .sprite = &RV::callerPicture},
    {.picture = "SKIPbutton.png", .parent = P::Call, .z = 10, .position = {1453, 64}, .sprite = &RV::skipCall},
};
// clang-format on

}  // namespace reception
