target_sources(tamsel_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/displayClock.cpp
)
