tamsel_add_test(test_storytools
  ${CMAKE_CURRENT_LIST_DIR}/storylint_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/storygraph_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/routerProbe_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driverCommands_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chapterPlay_test.cpp)
target_link_libraries(test_storytools PRIVATE tamsel_storygraph)
