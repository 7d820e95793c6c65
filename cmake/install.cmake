# The install tree of pelun3, laid out by Debian's conventions for games and
# found again by the executable relative to its own folder, so that the tree
# works wherever it lies (an unpacked package, any --prefix):
#   <prefix>/games/pelun3                          the executable
#   <prefix>/share/games/pelun3/dat/               tables, sounds, clean records
#   <prefix>/share/games/pelun3/cg/                pictures
#   <prefix>/share/applications/pelun3.desktop     the menu entry
#   <prefix>/share/icons/hicolor/NxN/apps/         the icon
#   <prefix>/share/metainfo/                       the AppStream description
#   <prefix>/share/man/man6/pelun3.6.gz            the manual page
#   <prefix>/share/doc/pelun3/                     copyright and changelog
# Nothing the game writes goes there: an installed game keeps the player's
# files in $XDG_DATA_HOME/pelun3 (src/core/game_folders.h).
include(GNUInstallDirs)

set(PELUN3_INSTALL_GAMESDIR "games" CACHE STRING
    "Folder of the executable, relative to the prefix (Debian: games)")
set(PELUN3_INSTALL_GAMEDATADIR "${CMAKE_INSTALL_DATADIR}/games/pelun3" CACHE STRING
    "Folder of the game data, relative to the prefix (Debian: share/games/pelun3)")
set(PELUN3_APPSTREAM_ID "example.pelun3.pelun3" CACHE STRING
    "The AppStream component id (reverse-DNS)")

# The executable finds the data by this relative path.
cmake_path(ABSOLUTE_PATH PELUN3_INSTALL_GAMESDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE games_dir)
cmake_path(ABSOLUTE_PATH PELUN3_INSTALL_GAMEDATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE data_dir)
file(RELATIVE_PATH PELUN3_DATA_FROM_EXECUTABLE "${games_dir}" "${data_dir}")

if(NOT TARGET pelun3)
  return()
endif()
target_compile_definitions(pelun3 PRIVATE
  PELUN3_VERSION="${PROJECT_VERSION}"
  PELUN3_DATA_FROM_EXECUTABLE="${PELUN3_DATA_FROM_EXECUTABLE}")

# The icons for the desktop, drawn from the game's own pixel-art icon.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/icons ${PROJECT_BINARY_DIR}/tools/icons)

# The executable is installed stripped, as a player gets it from the package,
# whether or not --strip is given.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS pelun3 RUNTIME DESTINATION ${PELUN3_INSTALL_GAMESDIR})

# The game data: the five tables and the sounds from the game folder, and the
# clean records from the build folder, never the game folder's own my.dat and
# ex.dat, which belong to whoever played the build.
install(FILES ${PELUN3_TABLE_FILES} ${PELUN3_CLEAN_RECORD_FILES}
        DESTINATION ${PELUN3_INSTALL_GAMEDATADIR}/dat)
install(DIRECTORY ${PELUN3_GAME_DIR}/dat/ DESTINATION ${PELUN3_INSTALL_GAMEDATADIR}/dat
        FILES_MATCHING PATTERN "*.wav")
install(DIRECTORY ${PELUN3_GAME_DIR}/cg/ DESTINATION ${PELUN3_INSTALL_GAMEDATADIR}/cg
        FILES_MATCHING PATTERN "*.bmp")

# The desktop's view of the game.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
# NEWS gives the metainfo's releases, the manual page's date and the changelog.
include(${PROJECT_SOURCE_DIR}/cmake/news.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)
pelun3_read_news(${PROJECT_SOURCE_DIR}/NEWS ${generated}/changelog "${PELUN3_MAINTAINER}")
configure_file(${packaging}/pelun3.metainfo.xml.in
               ${generated}/${PELUN3_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/pelun3.6 ${generated}/pelun3.6 @ONLY)
install(FILES ${packaging}/pelun3.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${PELUN3_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PELUN3_ICON_THEME_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page and the changelog compressed as Debian wants them: gzip -9
# without a name or a time stamp, so the package is reproducible.
find_program(PELUN3_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${generated}/pelun3.6.gz ${generated}/changelog.gz
  COMMAND ${PELUN3_GZIP} -9nf -k ${generated}/pelun3.6 ${generated}/changelog
  DEPENDS ${generated}/pelun3.6 ${generated}/changelog
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM
)
add_custom_target(packaging_docs ALL DEPENDS ${generated}/pelun3.6.gz ${generated}/changelog.gz)
install(FILES ${generated}/pelun3.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging}/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME pelun3)
