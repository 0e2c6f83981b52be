# With Ninja, a source whose generated ui_*.h header changes is only rebuilt on
# the build after the one that regenerated the header: the header is not a known
# output, so Ninja looks at it before AUTOUIC has run. Sources that include such
# a header, directly or through other headers, therefore depend on the .ui files
# themselves, which Ninja does see change.

# Whether text includes a generated header or one of headers (include paths).
function(trellan_includes_ui text headers out_var)
  set(hit FALSE)
  if(text MATCHES "#include \"ui_")
    set(hit TRUE)
  else()
    foreach(h IN LISTS headers)
      string(FIND "${text}" "#include \"${h}\"" at)
      if(NOT at EQUAL -1)
        set(hit TRUE)
        break()
      endif()
    endforeach()
  endif()
  set(${out_var} ${hit} PARENT_SCOPE)
endfunction()

# The project's headers that bring in a generated ui_*.h header, as include
# paths relative to their root folder ("app/form1.h", "fixture.h").
function(trellan_ui_headers out_var)
  set(candidates "")
  foreach(root IN ITEMS ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench)
    file(GLOB_RECURSE headers ${root}/*.h)
    foreach(h IN LISTS headers)
      file(RELATIVE_PATH rel ${root} ${h})
      list(APPEND candidates ${rel})
      string(MAKE_C_IDENTIFIER "${rel}" key)
      file(READ ${h} text_${key})
    endforeach()
  endforeach()
  set(marked "")
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(rel IN LISTS candidates)
      if(NOT rel IN_LIST marked)
        string(MAKE_C_IDENTIFIER "${rel}" key)
        trellan_includes_ui("${text_${key}}" "${marked}" hit)
        if(hit)
          list(APPEND marked ${rel})
          set(changed TRUE)
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out_var} ${marked} PARENT_SCOPE)
endfunction()

# Gives every .cpp among sources that includes a generated header, directly or
# through the headers above, a dependency on all the .ui files.
function(trellan_depend_on_ui_files sources)
  file(GLOB_RECURSE ui_files ${CMAKE_SOURCE_DIR}/src/*.ui)
  trellan_ui_headers(ui_headers)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      file(READ ${s} text)
      trellan_includes_ui("${text}" "${ui_headers}" hit)
      if(hit)
        set_property(SOURCE ${s} APPEND PROPERTY OBJECT_DEPENDS ${ui_files})
      endif()
    endif()
  endforeach()
endfunction()
