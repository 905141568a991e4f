# Each of Qt's imported targets names, beside its module's own header folder,
# the root of all of Qt's headers, so that <QtWidgets/QWidget> would compile
# in any target that links QtCore alone. This swaps that root, on every Qt
# target imported in the calling folder, for a root of the module's own in
# the build tree holding a link to just its folder: a target reaches
# <QtWidgets/...>, like <QWidget>, only if it links Qt6::Widgets. Qt's own
# headers include one another's modules the same way, and each module links
# the ones it includes, so they are found as before.
#
# Call it after the last find_package(Qt6): a module found later keeps the
# root and would open every module to the targets that link it.
function(corvantis_confine_qt_headers)
  set(qt_root ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
  if(NOT IS_DIRECTORY ${qt_root})
    message(FATAL_ERROR "corvantis_confine_qt_headers: Qt's headers are not in ${qt_root}")
  endif()
  get_directory_property(imported IMPORTED_TARGETS)
  foreach(target IN LISTS imported)
    if(NOT target MATCHES "^Qt6::")
      continue()
    endif()
    get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    if(NOT dirs OR NOT qt_root IN_LIST dirs)
      continue()
    endif()
    list(REMOVE_ITEM dirs ${qt_root})
    set(module_roots)
    foreach(dir IN LISTS dirs)
      cmake_path(GET dir PARENT_PATH parent)
      cmake_path(GET dir FILENAME module)
      if(parent STREQUAL qt_root AND module MATCHES "^Qt")
        set(module_root ${CMAKE_BINARY_DIR}/include/qt6/${module})
        if(NOT EXISTS ${module_root}/${module})
          file(MAKE_DIRECTORY ${module_root})
          file(CREATE_LINK ${dir} ${module_root}/${module} SYMBOLIC)
        endif()
        list(APPEND module_roots ${module_root})
      endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${dirs} ${module_roots})
  endforeach()
endfunction()
