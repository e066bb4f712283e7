// The guest dialogue's tables: the eight lines at the desk, the five guests,
// and the ten problems a caller can report with the lines of each call, the
// voice family it plays and the level that mends it.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace reception {

constexpr int kGuests = 5;
constexpr int kDeskLines = 8;
constexpr int kCallLines = 5;
constexpr int kProblems = 10;

/// Guests 4 and 5 are ladies: mirrored at the desk and addressed as "Ma’am".
constexpr bool isLady(int guest) { return guest >= 4; }

/// The guests' names, by guest number (0 unused).
inline constexpr const char* kGuestNames[kGuests + 1] = {"", "Tovak", "Dorv", "Balvorn", "Zuvi", "Orvena"};

/// A line as said to a gentleman and to a lady (null: the same words). "%s"
/// stands for the guest's name.
struct Said {
    const char* sir;
    const char* lady = nullptr;
};

/// The words of `said` for guest `guest`.
inline std::string spoken(const Said& said, int guest) {
    std::string text = isLady(guest) && said.lady != nullptr ? said.lady : said.sir;
    const size_t name = text.find("%s");
    if (name != std::string::npos) {
        text.replace(name, 2, kGuestNames[guest]);
    }
    return text;
}

// Odd lines the receptionist's, even lines the guest's. Only guest 1's first
// line starts without a blank, so that one is trimmed where it is typed.
inline constexpr Said kDeskSaid[kDeskLines + 1] = {
    {""},
    {" Good Morning! Welcome to our Hotel. What Can I Do For You Sir",
     " Good Morning! Welcome to our Hotel. What Can I Do For You Ma\u2019am"},
    {"Hello! My name is %s I Have a Reservation for a Single room for few days.Give me key of my room."},
    {"Alright, Mr %s let me check your reservation.", "Alright, Mrs %s let me check your reservation."},
    {"Okay!"},
    {"Sir I have found the details of your reservation.!", "Ma\u2019am I have found the details of your reservation.!"},
    {"Excellent !"},
    {"take your key"},
    {"Thank You So much !"},
};

/// Desk line `line` (1..8) for guest `guest` (1..5).
inline std::string deskLine(int line, int guest) {
    std::string text = spoken(kDeskSaid[line], guest);
    if (line == 1 && guest == 1) {
        text.erase(0, 1);
    }
    return text;
}

inline constexpr Said kGreeting{"Hello! Sir How can I help you ?", "Hello! Ma\u2019am How can I help you ?"};
inline constexpr Said kThanks{"Thank You So much !"};
inline constexpr Said kPlainGreeting{" Hello!  How can I help you ?"};

/// One problem a caller reports: the caller's room, the five lines (odd the
/// caller's, even the receptionist's), the voice family (see voiceFile), the
/// level whose scene mends it and, for the washroom, its problem number.
struct CallProblem {
    const char* room;
    Said lines[kCallLines + 1];
    const char* voice;
    int level;
    int washroomProblem = 0;
};

// clang-format off
inline constexpr CallProblem kCallProblems[kProblems + 1] = {
    {},
    {"Room 511", {{""}, {"Hello!"}, kPlainGreeting,
      {"my  whole room is so dirty.My bed has also wet. Please do something"},
      {"i apologise for this. i will fix as soon as possible."}, kThanks},
     "levelaudio_room", 1},
    {"Room 311", {{""}, {"Hello!"}, kGreeting,
      {"Help me ! Somebody help me ! My name is %s.I'm stuck in a locked room and here lot of old stuff all around "
       "me. I can't get out.i am scared. Please help me !"},
      {"i apologise for this. i will fix as soon as possible"}, kThanks},
     "levelaudio_store", 9},
    {"Room 311", {{""}, {"Hello!"}, kGreeting,
      {"Help me ! Somebody help me ! My name is %s.I'm stuck in a locked room and here lot of old stuff all around "
       "me. I can't get out.i am scared. Please help me !"},
      {"i apologise for this. i will fix as soon as possible"}, kThanks},
     "levelaudio_store", 4, 4},
    {"Room 205", {{""}, {"Help me ! Somebody help me !"},
      {"What happened sir? how can i help you sir ?", "What happened Ma\u2019am? how can i help you Ma\u2019am ?"},
      {"There is a short circuit in my room and there is a fire. please somebody help me"},
      {"Oh no! I am so sorry for this disaster please give me your room number sir"}, {"My room number is 205"}},
     "levelaudio_fire", 4, 3},
    {"Room 211", {{""}, {"Hello!"}, kGreeting,
      {"My bathroom drain has overflowed and my room smells bad.I want take bath.what kind of room have you given. "
       "Please do something"},
      {"i apologise for this. please give me your room number.i will clean that room as soon as possible."}, kThanks},
     "levelaudio_toilet", 4, 1},
    {"Room 206", {{""}, {"Hello!"}, kGreeting,
      {"I am talking from room number 206.My bathroom bathtub has overflowed and my  whole room is filled with "
       "water.My bed has also wet. Please do something"},
      {"i apologise for this. i will fix as soon as possible"}, kThanks},
     "levelaudio_pipeline", 4, 2},
    {"Room 611", {{""}, {"Hello!"}, kPlainGreeting, {"I am so hungry plz do something ."},
      {" your lunch is ready, you can take lunch if you want."}, kThanks},
     "levelaudio_restarunt", 3},
    {"Room 511", {{""}, {"Hello!"}, kPlainGreeting,
      {"my  whole room is so dirty.My bed has also wet. Please do something"},
      {"i apologise for this. i will fix as soon as possible."}, kThanks},
     "levelaudio_room", 7},
    {"Room 305", {{""}, {"Hello! I call from room number 305 and need help from you."}, kGreeting,
      {"there are lot of garbage, dust and algae or no water in swimming pool.Can you do something for this."},
      {"I am so sorry sir regard your query we will send a staff member to solve that swimming pool and you will "
       "have a good bath soon.",
       "I am so sorry ma\u2019am regard your query we will send a staff member to solve that swimming pool and you "
       "will have a good bath soon."}, kThanks},
     "levelaudio_pool", 6},
    {"Room 711", {{""}, {"Hello!"}, kPlainGreeting, {"My cloths so dirty ."},
      {"Laundry area is open i request to all of you please go and wash it."}, kThanks},
     "levelaudio_cloth", 5},
};
// clang-format on

/// The voice of line `line` said to or by guest `guest` in the family
/// `family`: "<family>_<line>_<guest>.mp3".
inline std::string voiceFile(const char* family, int line, int guest) {
    return std::string(family) + "_" + std::to_string(line) + "_" + std::to_string(guest) + ".mp3";
}
inline constexpr const char* kDeskVoices = "instruction_sound";

/// The dialogue's timings, in seconds.
constexpr float kLetterSeconds = 0.08f;
constexpr float kNextLineSeconds = 1;
constexpr float kDoorSeconds = 2;
constexpr float kDoorOpenSeconds = 3;
constexpr float kWalkInWait = 2;
constexpr float kWalkInSeconds = 2;
constexpr float kDialogueAfterWalkIn = 4;
constexpr float kRingAfterDesk = 3;
constexpr float kRingWait = 0.5f;
constexpr float kRingSeconds = 2;
constexpr float kOpenAfterCall = 1;

constexpr engine::Vec2 kGuestSpot{885, 292};
constexpr engine::Vec2 kGuestAtDesk{821, 120};
constexpr float kGuestLoadScale = 0.5f;
constexpr float kGuestTimeScale = 0.2f;
constexpr float kGuestDeskScale = 1.5f;
constexpr engine::Vec2 kSkipShown{953, 64};
constexpr engine::Vec2 kSkipParked{1453, 64};
constexpr engine::Vec2 kPhoneSpot{612, 397};
constexpr engine::Color4B kTypedColour{186, 80, 24, 255};

/// The guest's tool slots, hidden at the desk.
inline constexpr const char* kGuestHiddenSlots[] = {"Face_Cream_Drop", "Patto_Use",      "Tap_Use",
                                                    "Face_injari",     "left_hand_Dust", "Right_hand_Dust"};

}  // namespace reception
