# Which of the game's sources go to which library. Shared by the game's build
# and the fuzz build (tests/fuzz), so that both compile the same pure code.
#
# Every .cpp under the source folders below is found, at any depth. A source
# is pure (computes, and no more) unless its file name is in
# MIREVAULT_GL_SOURCES (it submits to GL, GLUT, DevIL, OpenAL or libsndfile,
# or calls what does)
# or in MIREVAULT_PROGRAM_SOURCES (the programs' own pieces). Names are file
# names without folders, so a file may move within the folders freely; two
# sources may not share a name. A new source is pure until it is listed.

set(MIREVAULT_SOURCE_FOLDERS actors core math maze model path resources sound)

set(MIREVAULT_GL_SOURCES
  camera.cpp
  clock.cpp
  focus.cpp
  frame.cpp
  game_sound.cpp
  game_step.cpp
  generation.cpp
  geometry_lists.cpp
  gl_check.cpp
  hud.cpp
  key_callbacks.cpp
  language_switch.cpp
  leak_check.cpp
  light_material.cpp
  map_view.cpp
  maze_draw.cpp
  menu.cpp
  monster_model.cpp
  obj_loader.cpp
  path_list.cpp
  pause.cpp
  pause_screen.cpp
  pointer_hold.cpp
  projections.cpp
  player.cpp
  scene_target.cpp
  scheduler.cpp
  screen_quad.cpp
  startup.cpp
  swap_interval.cpp
  settings_keys.cpp
  settings_screen.cpp
  sound_clip.cpp
  sound_device.cpp
  texture_registry.cpp
  warm_up.cpp
  window.cpp
  window_loss.cpp)

# main.cpp makes each program; shader_loader.cpp is compiled once per program,
# the one piece in which the two builds differ.
set(MIREVAULT_PROGRAM_SOURCES main.cpp shader_loader.cpp)

# mirevault_sources(<root>): sets, in the caller's scope, MIREVAULT_PURE_FILES,
# MIREVAULT_GL_FILES and, for each program source, MIREVAULT_<NAME>_FILE
# (MIREVAULT_MAIN_FILE, MIREVAULT_SHADER_LOADER_FILE) as full paths.
function(mirevault_sources root)
  set(globs)
  foreach(folder IN LISTS MIREVAULT_SOURCE_FOLDERS)
    list(APPEND globs ${root}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})

  set(pure)
  set(gl)
  set(seen)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME)
    if(name IN_LIST seen)
      message(FATAL_ERROR "Two sources are named ${name}; the libraries are assigned by file name.")
    endif()
    list(APPEND seen ${name})
    if(name IN_LIST MIREVAULT_GL_SOURCES)
      list(APPEND gl ${source})
    elseif(name IN_LIST MIREVAULT_PROGRAM_SOURCES)
      get_filename_component(stem ${source} NAME_WE)
      string(TOUPPER ${stem} stem)
      set(MIREVAULT_${stem}_FILE ${source} PARENT_SCOPE)
    else()
      list(APPEND pure ${source})
    endif()
  endforeach()
  # A listed name that matches no file is a renamed or removed source: the
  # list must follow it.
  foreach(name IN LISTS MIREVAULT_GL_SOURCES MIREVAULT_PROGRAM_SOURCES)
    if(NOT name IN_LIST seen)
      message(FATAL_ERROR "${name} is listed in cmake/MirevaultSources.cmake but no source has that name.")
    endif()
  endforeach()
  set(MIREVAULT_PURE_FILES ${pure} PARENT_SCOPE)
  set(MIREVAULT_GL_FILES ${gl} PARENT_SCOPE)
endfunction()

# mirevault_public_headers(<root> <folder>): makes <folder> hold one link per
# source folder, so that an include folder of <folder> offers the game's
# headers by their usual names ("core/globals.h") and nothing else of the
# repository (not bench/, not tests/).
function(mirevault_public_headers root folder)
  file(MAKE_DIRECTORY ${folder})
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
