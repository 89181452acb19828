# Engine sources: add each file here once it compiles.
target_sources(tamsel_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/core/Console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/EventBus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/Timers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/Engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/makeEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/io/Random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/io/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display/DisplayObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display/Sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display/Text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/anim/Transitions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene/SceneManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device/Device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/Texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/TtfFonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/SdlGraphics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/ClipLength.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/VirtualAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/StandInVideo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/RecordedAlerts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/GameServiceStandIn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/StageRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/common/SoftwareCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backend/headless/HeadlessBackend.cpp
)
