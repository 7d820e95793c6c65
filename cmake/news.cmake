# Reads the releases from NEWS, the one history of the game, and makes both
# views of it: PELUN3_APPSTREAM_RELEASES, the <release> elements of the
# AppStream metadata, and the Debian changelog at PELUN3_CHANGELOG. Sets
# PELUN3_RELEASE_DATE to the newest release's date, which must be of this
# project's version.
#   pelun3_read_news(NEWS_FILE CHANGELOG_FILE MAINTAINER)
function(pelun3_read_news news changelog maintainer)
  # A semicolon would split a CMake list: it stands as @SEMICOLON@ until the
  # texts are made.
  file(READ ${news} content)
  string(REPLACE ";" "@SEMICOLON@" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(releases)  # the versions, newest first
  set(version)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9][^ ]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      set(version ${CMAKE_MATCH_1})
      list(APPEND releases ${version})
      set(date_${version} ${CMAKE_MATCH_2})
      set(items_${version})
    elseif(version AND line MATCHES "^  \\* (.*)$")
      list(APPEND items_${version} "${CMAKE_MATCH_1}")
    elseif(version AND line MATCHES "^    (.*)$")
      list(POP_BACK items_${version} item)
      list(APPEND items_${version} "${item} ${CMAKE_MATCH_1}")
    elseif(version AND NOT line STREQUAL "")
      message(FATAL_ERROR "${news}: not a release, an item or its continuation: '${line}'")
    endif()
  endforeach()
  list(GET releases 0 newest)
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "newest release ${newest} is not the project's ${PROJECT_VERSION} (${news})")
  endif()

  set(xml)
  set(text)
  foreach(version IN LISTS releases)
    set(date ${date_${version}})
    # The Debian changelog wants the day in RFC 5322 form; noon UTC of the
    # release's day.
    execute_process(COMMAND date -u -R -d "${date} 12:00:00 UTC"
                    OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND xml "    <release version=\"${version}\" date=\"${date}\">\n"
                      "      <description>\n        <ul>\n")
    string(APPEND text "pelun3 (${version}) unstable; urgency=medium\n\n")
    foreach(item IN LISTS items_${version})
      string(REPLACE "&" "&amp;" escaped "${item}")
      string(REPLACE "<" "&lt;" escaped "${escaped}")
      string(REPLACE ">" "&gt;" escaped "${escaped}")
      string(APPEND xml "          <li>${escaped}</li>\n")
      pelun3_wrap_item("${item}" wrapped)
      string(APPEND text "${wrapped}")
    endforeach()
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    string(APPEND text "\n -- ${maintainer}  ${stamp}\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  file(WRITE ${changelog}.new "${text}")
  configure_file(${changelog}.new ${changelog} COPYONLY)
  string(REGEX REPLACE "\n$" "" xml "${xml}")
  string(REPLACE "@SEMICOLON@" ";" xml "${xml}")
  set(PELUN3_APPSTREAM_RELEASES "${xml}" PARENT_SCOPE)
  set(PELUN3_RELEASE_DATE ${date_${newest}} PARENT_SCOPE)
endfunction()

# One changelog item: "  * " and the words, broken before column 80 with the
# following lines indented by four.
function(pelun3_wrap_item item result)
  string(REPLACE " " ";" words "${item}")
  set(out "  *")
  set(line "  *")
  foreach(word IN LISTS words)
    string(REPLACE "@SEMICOLON@" ";" shown "${line} ${word}")
    string(LENGTH "${shown}" length)
    if(length GREATER 79)
      string(APPEND out "\n   ")
      set(line "   ")
    endif()
    string(APPEND out " ${word}")
    string(APPEND line " ${word}")
  endforeach()
  set(${result} "${out}\n" PARENT_SCOPE)
endfunction()
