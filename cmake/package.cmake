# The Debian packages, made by CPack from the install rules:  cpack -G DEB
# in the build folder. One package for each install component: pelun3, the
# game (cmake/install.cmake), and pelun3-ranking, the server
# (cmake/ranking_install.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelun3)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL)
if(PELUN3_WINDOW)
  list(APPEND CPACK_COMPONENTS_ALL game)
endif()
if(PELUN3_SERVER)
  list(APPEND CPACK_COMPONENTS_ALL ranking)
endif()
set(CPACK_DEBIAN_GAME_PACKAGE_NAME pelun3)
set(CPACK_DEBIAN_RANKING_PACKAGE_NAME pelun3-ranking)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the pelun3 team")
set(CPACK_PACKAGE_CONTACT "${PELUN3_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The executable without its debugging information, as Debian ships it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# Not a game itself: an HTTP service for one.
set(CPACK_DEBIAN_RANKING_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the executable links are found by dpkg-shlibdeps. SDL2
# is named, since the game opens it only when it starts the sound and the
# pads (src/sdl), where dpkg-shlibdeps cannot see it; 2.0.12 is the oldest
# version Debian's symbols file gives for the functions the game calls. The
# fonts are named, as the window's Japanese faces are substituted by the IPA
# fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.0.12), fonts-ipafont-gothic, fonts-ipafont-mincho")
# Under Wayland the window opens natively with its app id; without the plugin
# Qt falls back to X11. An input method lets a player type a Japanese name.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "fcitx5-frontend-qt6 | ibus")
# The server needs only the libraries dpkg-shlibdeps finds; a reverse proxy
# gives it HTTPS, and PostgreSQL a database many servers share.
set(CPACK_DEBIAN_RANKING_PACKAGE_SUGGESTS "nginx | apache2, postgresql")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The descriptions in the game's own words (README.md): each one's first line
# is its summary, which CPack puts on the Description line, and the rest goes
# below it.
set(CPACK_DEBIAN_GAME_DESCRIPTION
"small Japanese role-playing game played with one button
ペルンペルンポルカモルカ３ (Pelun 3) is a small Japanese role-playing game in
one fixed-size window, whose whole adventure runs on one button. The hero
lives 365 days; every press of 冒険！！！ costs days and draws one of 28
events (fights, traps, chests, blessings, wonders), each with its own
picture, sound and a message typed two bytes at a time.
.
Levels rise at 30 experience, death comes at 0 HP with a one-in-six
revival, and when the days run out a last battle ends the run. Beside the
button stand healing magic, a training that is offered now and then, a shop
and the items. A run that beats the best score asks for a name and writes
the record; nine achievements persist across runs.")
set(CPACK_DEBIAN_RANKING_DESCRIPTION
"internet ranking server of pelun3 that replays every run it ranks
pelun3-ranking takes the replays that players of ペルン3 (pelun3) send after
a new record, replays each one itself against the game's own tables, and
ranks only the runs whose replay reaches the record the file claims.
.
It serves a JSON API, the stored replays and the ranking as a plain HTML
page, on SQLite (one file, nothing to set up) or PostgreSQL (one database
for many servers). A hardened systemd service runs it as a user of its own;
HTTPS is left to a reverse proxy.")

# The same bytes from every run (cmake/source_date.cmake.in).
execute_process(COMMAND date -u -d "${PELUN3_RELEASE_DATE} 12:00:00 UTC" +%s
                OUTPUT_VARIABLE PELUN3_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/source_date.cmake.in
               ${PROJECT_BINARY_DIR}/packaging/source_date.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/source_date.cmake)

include(CPack)
