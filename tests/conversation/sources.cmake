tamsel_add_test(test_conversation
  ${CMAKE_CURRENT_LIST_DIR}/storyControl_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapterImageSets_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversationScene_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversationDriver_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversationScreenshots_test.cpp
)
