target_sources(tamsel_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/textBoxCheckList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textPopupGoto.cpp)
target_sources(tamsel_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/iData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iDataPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iDataQuestions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iDataEvidence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iDataViews.cpp)
