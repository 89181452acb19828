tamsel_add_test(test_router
  ${CMAKE_CURRENT_LIST_DIR}/storyRules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iData_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startMenu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuDriver_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standIns_test.cpp)
