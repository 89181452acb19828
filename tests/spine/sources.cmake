tamsel_add_test(test_spine
  ${CMAKE_CURRENT_LIST_DIR}/passedData_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileSave_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/achievements_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/displayClock_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startUp_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver_test.cpp
)
# The driver test also runs the built program.
if(TARGET tamsel)
  target_compile_definitions(test_spine PRIVATE TAMSEL_PROGRAM="$<TARGET_FILE:tamsel>")
  add_dependencies(test_spine tamsel)
endif()
