# The install tree of pelun3-ranking, the component "ranking" of the
# packages (cmake/package.cmake):
#   <prefix>/bin/pelun3-ranking                    the server
#   <prefix>/share/pelun3-ranking/dat/             the game's tables it replays against
#   <prefix>/lib/systemd/system/pelun3-ranking.service   the hardened service
#   <prefix>/share/man/man1/pelun3-ranking.1.gz    the manual page
#   <prefix>/share/doc/pelun3-ranking/             copyright and changelog
# The server finds the tables relative to its own folder, so an unpacked
# package works anywhere; it writes only its database (the service keeps it
# in /var/lib/pelun3-ranking).
include(GNUInstallDirs)

set(PELUN3_RANKING_DATADIR "${CMAKE_INSTALL_DATADIR}/pelun3-ranking")
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE bin_dir)
cmake_path(ABSOLUTE_PATH PELUN3_RANKING_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE ranking_data_dir)
file(RELATIVE_PATH ranking_data_from_bin "${bin_dir}" "${ranking_data_dir}/dat")
target_compile_definitions(pelun3-ranking PRIVATE
  PELUN3_RANKING_DATA_FROM_EXECUTABLE="${ranking_data_from_bin}")

install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)" COMPONENT ranking)
install(TARGETS pelun3-ranking RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ranking)
install(FILES ${PELUN3_TABLE_FILES} DESTINATION ${PELUN3_RANKING_DATADIR}/dat COMPONENT ranking)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/pelun3-ranking.service
        DESTINATION lib/systemd/system COMPONENT ranking)

set(generated ${PROJECT_BINARY_DIR}/packaging)
include(${PROJECT_SOURCE_DIR}/cmake/news.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)
pelun3_read_news(${PROJECT_SOURCE_DIR}/NEWS ${generated}/ranking-changelog.game "${PELUN3_MAINTAINER}")
# The same history under the server package's own name.
file(READ ${generated}/ranking-changelog.game changelog)
string(REGEX REPLACE "(^|\n)pelun3 \\(" "\\1pelun3-ranking (" changelog "${changelog}")
file(MAKE_DIRECTORY ${generated}/ranking)
file(WRITE ${generated}/ranking/changelog.new "${changelog}")
configure_file(${generated}/ranking/changelog.new ${generated}/ranking/changelog COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/pelun3-ranking.1 ${generated}/ranking/pelun3-ranking.1
               @ONLY)
find_program(PELUN3_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${generated}/ranking/pelun3-ranking.1.gz ${generated}/ranking/changelog.gz
  COMMAND ${PELUN3_GZIP} -9nf -k ${generated}/ranking/pelun3-ranking.1 ${generated}/ranking/changelog
  DEPENDS ${generated}/ranking/pelun3-ranking.1 ${generated}/ranking/changelog
  COMMENT "Compressing the server's manual page and changelog"
  VERBATIM
)
add_custom_target(ranking_packaging_docs ALL
                  DEPENDS ${generated}/ranking/pelun3-ranking.1.gz ${generated}/ranking/changelog.gz)
install(FILES ${generated}/ranking/pelun3-ranking.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT ranking)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${generated}/ranking/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/pelun3-ranking COMPONENT ranking)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ranking-lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME pelun3-ranking
        COMPONENT ranking)
