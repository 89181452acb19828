// The names several files spell: scenes of the scene manager, the router's kinds of next scene
// (`nextSceneType`), the clock's events and the case screen's exits. One place, so a typo is a compile
// error instead of a silent wrong turn. The flags code tests are in storyFlags.h.
#pragma once

namespace tamsel::names {

// Scenes, named like their modules.
inline constexpr const char* kGameLoop = "gameLoop";
inline constexpr const char* kStartMenu = "startMenu";
inline constexpr const char* kConversationScene = "conversationScene";
inline constexpr const char* kPDACaseView = "PDACaseView";
inline constexpr const char* kEvidenceCaseReview = "evidenceCaseReview";
inline constexpr const char* kB3scanATest = "B3scanATest";
inline constexpr const char* kSearchScanResults = "searchScanResults";
inline constexpr const char* kInvestigateScene = "investigateScene";
inline constexpr const char* kDisplayMap = "displayMap";
inline constexpr const char* kDrivingDay = "DrivingDay";

// Values of `nextSceneType`.
namespace next {
inline constexpr const char* kConversation = "Conversation";
inline constexpr const char* kInvestigate = "Investigate";
inline constexpr const char* kResumeCase = "ResumeCase";
inline constexpr const char* kWarehouseMap = "warehouseMap";
inline constexpr const char* kShowMap = "showMap";
inline constexpr const char* kStopWorking = "stopWorking";
inline constexpr const char* kDriveScreen = "DriveScreen";
inline constexpr const char* kEvidenceCaseReview = "evidenceCaseReview";
inline constexpr const char* kRestartMooreCase = "RestartMooreCase";
inline constexpr const char* kEndGame = "EndGame";
} // namespace next

// The clock's events: screens send them, the clock listens.
namespace clockEvent {
inline constexpr const char* kShowOnCase = "updateClockPDA";    // shown in the case screen's place (mode 1)
inline constexpr const char* kShowOnScene = "updateClockEvent"; // shown over a scene (mode 2)
inline constexpr const char* kHide = "hideClockEvent";
} // namespace clockEvent

// Values of `caseExit`: the way the player left the case screen.
namespace caseExit {
inline constexpr const char* kShowEvidence = "ShowEvidence";
inline constexpr const char* kShowMap = "ShowMap";
inline constexpr const char* kStopWorking = "StopWorking";
inline constexpr const char* kShowSearch = "ShowSearch";
} // namespace caseExit

// Values of `currentScene` that are not chapter names.
inline constexpr const char* kNewGame = "NewGame";

// The value of `currentInvestigate` that is not an investigation: the first case, while it is worked.
inline constexpr const char* kKylerCase = "KylerCase";

} // namespace tamsel::names
