# The dictionary generator behind ROOT_GENERATE_DICTIONARY, run as
#   cmake -DOUTPUT=G__x.cxx -DLINKDEF=LinkDef.h -DINCLUDES=a.h|b.h -DHEADERS=/path/a.h|/path/b.h -P rootcling.cmake
# It reads the classes of the LinkDef.h ("#pragma link C++ class NAME+;"),
# finds each class in the headers, requires its ClassDef, and registers the
# public member functions "void Name()" as the class's slots.
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" headers "${HEADERS}")

file(READ ${LINKDEF} linkdef)
# A ";" would split the list of matches.
string(REPLACE ";" "@" linkdef "${linkdef}")
string(REGEX MATCHALL "#pragma[ \t]+link[ \t]+C\\+\\+[ \t]+class[ \t]+[A-Za-z_][A-Za-z0-9_]*[-+!]*[ \t]*@"
       pragmas "${linkdef}")
if(NOT pragmas)
  message(FATAL_ERROR "${LINKDEF}: no \"#pragma link C++ class NAME+;\" line")
endif()

set(body "// Generated from ${LINKDEF} by the dictionary generator: do not edit.\n")
foreach(header IN LISTS includes)
  string(APPEND body "#include \"${header}\"\n")
endforeach()
string(APPEND body "#include \"TQObject.h\"\n\nnamespace {\nconst bool gDictionaryLoaded = [] {\n")

foreach(pragma IN LISTS pragmas)
  string(REGEX REPLACE ".*class[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" class "${pragma}")
  set(declaration "")
  foreach(header IN LISTS headers)
    file(READ ${header} text)
    # The class body runs from its head to the first "};" at the start of a line.
    string(REGEX MATCH "\nclass[ \t]+${class}([ \t]+final)?[ \t\n]*[:{][^\n]*\n(([^}\n][^\n]*)?\n)*};" found "${text}")
    if(found)
      set(declaration "${found}")
      break()
    endif()
  endforeach()
  if(NOT declaration)
    message(FATAL_ERROR "${LINKDEF}: class ${class} is not declared in the dictionary's headers")
  endif()
  if(NOT declaration MATCHES "ClassDef(Override)?[ \t]*\\([ \t]*${class}[ \t]*,")
    message(FATAL_ERROR "${LINKDEF}: class ${class} has no ClassDef(${class}, version)")
  endif()
  string(APPEND body "   TQObject::RegisterDictionaryClass(\"${class}\");\n")
  # One list item per line: the characters that CMake lists treat specially
  # are taken out first.
  string(REGEX REPLACE "[][;]" "_" declaration "${declaration}")
  string(REPLACE "\n" ";" lines "${declaration}")
  set(access private)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(public|protected|private)[ \t]*:")
      set(access ${CMAKE_MATCH_1})
    elseif(access STREQUAL "public" AND
           line MATCHES "^[ \t]*(virtual[ \t]+)?void[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\([ \t]*\\)")
      set(method ${CMAKE_MATCH_2})
      string(APPEND body "   TQObject::RegisterSlot(\"${class}\", \"${method}()\",\n"
                         "                          [](void *r) { static_cast<${class} *>(r)->${method}(); });\n")
    endif()
  endforeach()
endforeach()
string(APPEND body "   return true;\n}();\n} // namespace\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
