# Which of the game's sources go to which library. Shared by the game's build
# and the fuzz build (tests/fuzz), so that both compile the same pure code.
#
# A source's folder says where it goes, never a list of file names. The
# folders are given lowest first: a folder includes only from folders before
# it (tools/include-graph checks that, and that no pure folder includes a GL,
# GLUT, DevIL, X11, OpenAL or libsndfile header).
# - The pure folders only compute (cells, quads, routes, moves, rects,
#   decisions, the settings file): mirevault_pure, which links no GL.
# - The GL folders draw (render/) and run the window and the devices
#   (shell/): mirevault_game, built on the pure library.
# Every .cpp under a folder is found, at any depth, so a new source needs no
# change here. The programs' own pieces are the two exceptions below.

set(MIREVAULT_PURE_FOLDERS math language resources model maze path actors sound game)
set(MIREVAULT_GL_FOLDERS render shell)
set(MIREVAULT_SOURCE_FOLDERS ${MIREVAULT_PURE_FOLDERS} ${MIREVAULT_GL_FOLDERS})

# main.cpp makes each program; shader_loader.cpp is compiled once per program,
# the one piece in which the two builds differ.
set(MIREVAULT_MAIN_SOURCE shell/main.cpp)
set(MIREVAULT_SHADER_LOADER_SOURCE render/shader_loader.cpp)

# mirevault_folder_sources(<root> <variable> <folder>...): the .cpp files
# under those folders of <root>, at any depth, as full paths.
function(mirevault_folder_sources root variable)
  set(globs)
  foreach(folder IN LISTS ARGN)
    list(APPEND globs ${root}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# mirevault_sources(<root>): sets, in the caller's scope, MIREVAULT_PURE_FILES,
# MIREVAULT_GL_FILES (the programs' own pieces left out), MIREVAULT_MAIN_FILE
# and MIREVAULT_SHADER_LOADER_FILE, as full paths.
function(mirevault_sources root)
  mirevault_folder_sources(${root} pure ${MIREVAULT_PURE_FOLDERS})
  mirevault_folder_sources(${root} gl ${MIREVAULT_GL_FOLDERS})
  set(main ${root}/${MIREVAULT_MAIN_SOURCE})
  set(loader ${root}/${MIREVAULT_SHADER_LOADER_SOURCE})
  foreach(source IN ITEMS ${main} ${loader})
    if(NOT source IN_LIST gl)
      message(FATAL_ERROR "${source} is named in cmake/MirevaultSources.cmake but is not there.")
    endif()
  endforeach()
  list(REMOVE_ITEM gl ${main} ${loader})
  set(MIREVAULT_PURE_FILES ${pure} PARENT_SCOPE)
  set(MIREVAULT_GL_FILES ${gl} PARENT_SCOPE)
  set(MIREVAULT_MAIN_FILE ${main} PARENT_SCOPE)
  set(MIREVAULT_SHADER_LOADER_FILE ${loader} PARENT_SCOPE)
endfunction()

# mirevault_public_headers(<root> <folder>): makes <folder> hold one link per
# source folder, so that an include folder of <folder> offers the game's
# headers by their usual names ("game/globals.h") and nothing else of the
# repository (not bench/, not tests/). A link left by an older layout, to a
# folder that is no longer one of them, is removed.
function(mirevault_public_headers root folder)
  file(MAKE_DIRECTORY ${folder})
  file(GLOB links ${folder}/*)
  foreach(link IN LISTS links)
    get_filename_component(name ${link} NAME)
    if(IS_SYMLINK ${link} AND NOT name IN_LIST MIREVAULT_SOURCE_FOLDERS)
      file(REMOVE ${link})
    endif()
  endforeach()
  foreach(name IN LISTS MIREVAULT_SOURCE_FOLDERS)
    set(link ${folder}/${name})
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} target)
      if(target STREQUAL ${root}/${name})
        continue()
      endif()
      file(REMOVE ${link})
    endif()
    file(CREATE_LINK ${root}/${name} ${link} SYMBOLIC)
  endforeach()
endfunction()
