tamsel_add_test(test_engine
  ${CMAKE_CURRENT_LIST_DIR}/touch_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clock_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_test.cpp
)
# The rendering test reads its screenshots back with SDL_image; the audio test encodes an OGG clip.
target_link_libraries(test_engine PRIVATE PkgConfig::SDL2 PkgConfig::VORBIS vorbis)
