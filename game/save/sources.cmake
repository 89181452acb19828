target_sources(tamsel_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fileSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/achievements.cpp
)
