target_sources(tamsel_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sheetVocabulary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetDescriptor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/easeCurves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/easeLibrary.cpp)
