tamsel_add_test(test_toolkit
  ${CMAKE_CURRENT_LIST_DIR}/easeCurves_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/easeLibrary_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheetVocabulary_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetDescriptor_test.cpp)
