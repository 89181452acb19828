target_sources(tamsel_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/passedData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driverHooks.cpp
)
target_sources(tamsel_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/storyRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gameLoop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standInScenes.cpp)
target_sources(tamsel_game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/storyDriverCommands.cpp)
