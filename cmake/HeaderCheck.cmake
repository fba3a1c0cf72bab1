# Every header of engine/, framework/ and game/ compiles on its own: one generated translation
# unit per header, built in the normal build (so ccache and parallel jobs apply) as one object
# library per owning library, linked to that library alone, so a header also needs no more than
# its own library's dependencies. The CTest check `headers_stand_alone` builds them again; the
# glob is re-run at build time, so a header added since the last configure is checked too.
function(vorlat_header_check)
  get_property(owners GLOBAL PROPERTY VORLAT_LIBRARY_DIRS)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/framework/*.h ${CMAKE_SOURCE_DIR}/game/*.h)
  if(NOT VORLAT_DEV_TEST)
    list(FILTER headers EXCLUDE REGEX "/game/world/devtest/")  # not in this build
  endif()
  set(libraries)
  foreach(header ${headers})
    # The owner is the library whose directory is the longest prefix of the header's path.
    set(owner "")
    set(ownerLength 0)
    foreach(entry ${owners})
      string(REPLACE "=" ";" pair "${entry}")
      list(GET pair 0 library)
      list(GET pair 1 dir)
      string(LENGTH "${dir}/" length)
      string(SUBSTRING "${header}" 0 ${length} start)
      if(start STREQUAL "${dir}/" AND length GREATER ownerLength)
        set(owner ${library})
        set(ownerLength ${length})
      endif()
    endforeach()
    if(owner STREQUAL "")
      message(FATAL_ERROR "header check: no library builds the directory of ${header}")
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
    string(REGEX REPLACE "\\.h$" ".cpp" unit "${CMAKE_BINARY_DIR}/header_check/${relative}")
    # Written only when the text changes, so a re-configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${relative}\"\n")
    list(APPEND units_${owner} ${unit})
    list(APPEND libraries ${owner})
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  add_custom_target(header_check)
  foreach(library ${libraries})
    add_library(header_check_${library} OBJECT ${units_${library}})
    target_link_libraries(header_check_${library} PRIVATE ${library})
    vorlat_warnings(header_check_${library})
    add_dependencies(header_check header_check_${library})
  endforeach()
  add_test(NAME headers_stand_alone
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target header_check)
endfunction()
