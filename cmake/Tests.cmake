# Everything that CTest runs, always from the repository's root.

function(zandoro_test name)
  add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

zandoro_precompile(precompiled-tests ${precompiled_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(precompiled-tests PRIVATE GTest::gmock)

# The thread sanitizer gets only the files named *ThreadTest.cpp, so that it needs no third build of the whole game.
if(ZANDORO_THREAD_TESTS_ONLY)
  file(GLOB_RECURSE thread_test_sources CONFIGURE_DEPENDS tests/*ThreadTest.cpp)
  zandoro_sources(save_sources src/framework/save)
  set(clock_sources src/framework/NTimeManager.cpp src/framework/TimeConfiguration.cpp src/framework/TimeScheduler.cpp)
  zandoro_executable(thread-tests ${thread_test_sources} ${save_sources} ${clock_sources})
  target_link_libraries(thread-tests PRIVATE engine nlohmann_json::nlohmann_json GTest::gmock_main)
  zandoro_test(threads thread-tests --gtest_brief=1)
  return()
endif()

zandoro_sources(support_sources tests/support)
zandoro_library(test-support ${support_sources})
target_include_directories(test-support PUBLIC tests tests/support tools)
target_link_libraries(test-support PUBLIC engine GTest::gmock nlohmann_json::nlohmann_json PkgConfig::httplib)
set_target_properties(test-support PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM precompiled-tests)

# A few shards instead of a process for each case: starting one takes long under the sanitizers.
function(zandoro_unit_tests name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE sanitizer-defaults test-support GTest::gmock_main)
  target_precompile_headers(${name} REUSE_FROM precompiled-tests)
  foreach(shard RANGE 3)
    zandoro_test(${name}/${shard} ${name} --gtest_brief=1)
    set_property(TEST ${name}/${shard} APPEND PROPERTY ENVIRONMENT GTEST_TOTAL_SHARDS=4 GTEST_SHARD_INDEX=${shard})
  endforeach()
endfunction()

zandoro_sources(engine_test_sources tests/engine)
zandoro_unit_tests(engine-tests ${engine_test_sources})
target_link_libraries(engine-tests PRIVATE PkgConfig::desktop)

# The fixture of tests/tools/stale_header.sh is a program of its own.
zandoro_sources(game_test_sources tests EXCEPT "^/tests/(engine|support|tools/stale_header)/")
zandoro_unit_tests(game-tests ${game_test_sources})
target_link_libraries(game-tests PRIVATE game check-tool play-tool)

zandoro_test(layers tools/check-layers)

if(TARGET zandoro-check)
  zandoro_test(content zandoro-check)
  zandoro_test(content/broken tests/tools/broken_content.sh $<TARGET_FILE:zandoro-check>)
  zandoro_test(content/placement tests/tools/check_placement.sh $<TARGET_FILE:zandoro-check> $<TARGET_FILE:zandoro>)
endif()

if(TARGET zandoro-play)
  file(GLOB scripts CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" tests/play/*.play)
  foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    zandoro_test(play/${name} zandoro-play ${script})
  endforeach()
  # These also play at 4:3 and at 21:9, where what they check (what covers what, what fits where) is laid out anew.
  # Scripts that pick a shape of their own with `option size` are not among them: the command line would win.
  set(every_shape
      autoplay_floor_first codes_statuses customers_album customers_tabs decoration_counter_pins
      decoration_heads_and_tags decoration_menu_marked_closed decoration_pins decoration_pins_clear decoration_pins_clear_of_guests
      decoration_pins_clear_of_chef decoration_swatches dialogue_figure_behind_portrait dialogue_points_at_speaker
      dialogue_typing first_star_by_sight first_star_person_pace first_star_pointer floor_board_clear_of_staff
      floor_bubbles floor_clear_of_arrows floor_doorway floor_early_waves_mixed floor_laid_out
      floor_offer_clear_of_plant floor_one_of_a_kind floor_staff_clear_of_seats floor_waitress_depth
      floor_wall_laid_out furniture_names hub_promote_resting hub_promote_resting_hand hud_back_key_panels
      hud_clear_of_room hud_japanese_labels hud_map hud_menu_after_tutorial kitchen_bar_clear
      kitchen_bar_clear_of_dish kitchen_combo_pace kitchen_order_up kitchen_refusals rate_prompt_once rating_explained
      rating_explained_top saving_fails saving_fails_es saving_fails_ja settings_badges settings_fit
      side_room_clear_of_fast_cooking side_room_short side_room_words side_rooms_clear_of_hud side_rooms_dressed
      staff_chat_one_line staff_from_station staff_screen staff_station_after_restart staff_table_sign
      staff_waitress_floor store_best_value store_both_row tasks_after_lesson tasks_count_up tasks_hints
      tasks_tab_progress tutorial_banner tutorial_combo tutorial_plate_hint_clear tutorial_table_points_clear
      unlock_ingredient_name upgrades_short upgrades_waiting visitor_bubble_after_talk visitor_clear_of_staff
      visitor_over_hud visitor_penny_again wave_end_tips_clear)
  foreach(name IN LISTS every_shape)
    foreach(size 1280x960 1680x720)
      zandoro_test(play/${name}@${size} zandoro-play --size ${size} tests/play/${name}.play)
    endforeach()
  endforeach()
  # The state that `./run bench` measures, so that a change of the save cannot quietly spoil it.
  zandoro_test(bench/state zandoro-play bench/play/mid_wave.play)
endif()

# The build itself, which any one preset shows.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  zandoro_test(stale-header tests/tools/stale_header.sh)
endif()

file(GLOB window_test CONFIGURE_DEPENDS tests/window/run.sh)
if(TARGET zandoro AND window_test AND CMAKE_BUILD_TYPE STREQUAL "Release")
  zandoro_test(window ${window_test} $<TARGET_FILE:zandoro>)
  # A real window and its display, timed by what the player would see: alone, so that the other tests' load does not
  # stretch its moments.
  set_tests_properties(window PROPERTIES RUN_SERIAL TRUE)
  zandoro_test(install tests/install/run.sh "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}")
  zandoro_test(bench/window tests/tools/bench_window.sh $<TARGET_FILE:zandoro-bench>)
endif()

# The short form of tests/soak/, which `./run soak` plays at length: a few seeds and cases of each kind, and the seeds
# on which the long form once failed (12, 21, 95 and 190: a question, an offerwall and a side room left open, and coins
# spent as soon as they were earned, all of which once stopped the sensible player). A spoilt age, which did the same,
# is tests/play/age_spoilt.play.
if(TARGET zandoro-play)
  set(play $<TARGET_FILE:zandoro-play>)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    zandoro_test(soak/monkey tests/soak/monkey.sh ${play} 1 2 3 12 21 95 190)
    zandoro_test(soak/garbage tests/soak/garbage.sh ${play} 12)
    zandoro_test(soak/spoilt_text tests/soak/spoilt_text.sh ${play})
    zandoro_test(soak/full_disk tests/soak/full_disk.sh ${play} 3)
    zandoro_test(soak/clock tests/soak/clock.sh ${play})
    zandoro_test(soak/same_save tests/soak/same_save.sh ${play} 4 5)
    # The first hour of a new player's pacing, at both paces: the first star and the first story of an employee.
    zandoro_test(soak/pacing tests/soak/pacing.sh ${play} 1 1 2)
    # Its report, which reads figures only from output that is all the script's own.
    zandoro_test(soak/pacing_report tests/soak/pacing_report.sh)
    set(soak_tests soak/monkey soak/garbage soak/spoilt_text soak/full_disk soak/clock soak/same_save soak/pacing
        soak/pacing_report)
    if(TARGET zandoro AND window_test)
      zandoro_test(soak/kills tests/soak/kills.sh $<TARGET_FILE:zandoro> ${play} 5)
      list(APPEND soak_tests soak/kills)
    endif()
  else()
    zandoro_test(soak/monkey tests/soak/monkey.sh ${play} 1 2 3)
    set(soak_tests soak/monkey)
  endif()
  set_tests_properties(${soak_tests} PROPERTIES ENVIRONMENT ZANDORO_JOBS=2)
endif()
