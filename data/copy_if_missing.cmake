# Copies SOURCE to DESTINATION only when DESTINATION does not exist yet, so a
# rebuild never overwrites a player's record or achievements:
#   cmake -DSOURCE=clean/my.dat -DDESTINATION=game/dat/my.dat -P copy_if_missing.cmake
# The copy goes through a temporary file renamed into place, so an interrupted
# build cannot leave a half-written record that later builds would keep.
if(NOT DEFINED SOURCE OR NOT DEFINED DESTINATION)
  message(FATAL_ERROR "copy_if_missing.cmake needs -DSOURCE=... and -DDESTINATION=...")
endif()
if(NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}.part")
  file(RENAME "${DESTINATION}.part" "${DESTINATION}")
endif()
