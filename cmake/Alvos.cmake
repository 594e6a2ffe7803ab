include_guard(GLOBAL)

# kv_alvos_pasta(<folder> <out>): every target defined in the folder and below it.
function(kv_alvos_pasta pasta saida)
  get_property(alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subpastas)
    kv_alvos_pasta(${sub} dasub)
    list(APPEND alvos ${dasub})
  endforeach()
  set(${saida} ${alvos} PARENT_SCOPE)
endfunction()
