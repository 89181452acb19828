target_sources(tamsel_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/textBoxCheckList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textPopupGoto.cpp)
