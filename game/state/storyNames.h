// The names several files spell: scenes of the scene manager and the router's kinds of next scene
// (`nextSceneType`). One place, so a typo is a compile error instead of a silent wrong turn.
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

// Values of `currentScene` that are not chapter names.
inline constexpr const char* kNewGame = "NewGame";

} // namespace tamsel::names
