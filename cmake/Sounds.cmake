# The target `sounds` renders every score under content/ to the same relative
# path under ZANDORO_SOUND_DIR, which the includer sets.
#
# Several build trees share that folder, and Ninja runs any command it has no
# record of, whatever the age of its output. So the commands run this file as a
# script, which renders a clip only when its score or the renderer has changed.

if(CMAKE_SCRIPT_MODE_FILE)
  file(SHA256 "${SCORE}" score_hash)
  file(SHA256 "${RENDERER}" renderer_hash)
  set(wanted "${score_hash} ${renderer_hash}")
  if(EXISTS "${CLIP}" AND EXISTS "${CLIP}.source")
    file(READ "${CLIP}.source" rendered)
  endif()
  if(NOT rendered STREQUAL wanted)
    execute_process(COMMAND "${RENDERER}" "${SCORE}" "${CLIP}" COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE "${CLIP}.source" "${wanted}")
  endif()
  return()
endif()

if(NOT ZANDORO_SOUND_DIR)
  message(FATAL_ERROR "Set ZANDORO_SOUND_DIR before including Sounds.cmake")
endif()

function(zandoro_add_sounds)
  set(content "${PROJECT_SOURCE_DIR}/content")
  set(renderer "${PROJECT_SOURCE_DIR}/tools/render-score")
  file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE "${content}" "${content}/*.abc")

  set(clips "")
  foreach(score IN LISTS scores)
    string(REGEX REPLACE "\\.abc$" ".wav" name "${score}")
    set(clip "${ZANDORO_SOUND_DIR}/${name}")
    add_custom_command(
      OUTPUT "${clip}"
      COMMAND "${CMAKE_COMMAND}" "-DRENDERER=${renderer}" "-DSCORE=${content}/${score}"
              "-DCLIP=${clip}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
      DEPENDS "${content}/${score}" "${renderer}"
      COMMENT "Sound ${name}"
      VERBATIM)
    list(APPEND clips "${clip}")
  endforeach()
  add_custom_target(sounds ALL DEPENDS ${clips})
endfunction()

zandoro_add_sounds()
