# What `cmake --install` copies: the game, its content and rendered sounds, a desktop entry, an icon, and what software
# centres show of it. The program
# finds its data from where it is, so the prefix can be chosen at install time. Sets installed_data, the data folder
# relative to the program.

include(GNUInstallDirs)

set(data_folder "${CMAKE_INSTALL_DATADIR}/zandoro")
foreach(folder IN ITEMS CMAKE_INSTALL_BINDIR CMAKE_INSTALL_DATADIR)
  if(IS_ABSOLUTE "${${folder}}")
    message(FATAL_ERROR "${folder} must be relative to the prefix, so that an installed game can be moved")
  endif()
endforeach()
file(RELATIVE_PATH installed_data "/${CMAKE_INSTALL_BINDIR}" "/${data_folder}")

if(TARGET zandoro)
  install(TARGETS zandoro RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
install(DIRECTORY content/ DESTINATION "${data_folder}/content")
install(DIRECTORY "${ZANDORO_SOUND_DIR}/" DESTINATION "${data_folder}/sounds" FILES_MATCHING PATTERN "*.wav")
install(FILES desktop/zandoro.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES desktop/zandoro.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES desktop/com.kestrune.zandoro.metainfo.xml DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
