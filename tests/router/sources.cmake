tamsel_add_test(test_router
  ${CMAKE_CURRENT_LIST_DIR}/storyRules_test.cpp)
