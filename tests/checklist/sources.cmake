tamsel_add_test(test_checklist
  ${CMAKE_CURRENT_LIST_DIR}/textBoxCheckList_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textPopupGoto_test.cpp)
