target_sources(tamsel_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chapterFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapterImageSets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/storyControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversationScene.cpp
)
