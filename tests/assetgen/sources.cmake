tamsel_add_test(test_assetgen
  ${CMAKE_CURRENT_LIST_DIR}/sheets_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sounds_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voices_test.cpp)
target_link_libraries(test_assetgen PRIVATE tamsel_assetgen)
