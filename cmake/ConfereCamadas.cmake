# Run by CTest: fails when the configure-time walk of cmake/Camadas.cmake
# found a library that reaches ${PROIBIDO}.
if(NOT EXISTS "${ARQUIVO}")
  message(FATAL_ERROR "${ARQUIVO} is missing: configure the project again")
endif()
file(READ "${ARQUIVO}" caminhos)
if(NOT caminhos STREQUAL "")
  message(FATAL_ERROR "Targets below ${PROIBIDO} that link it:\n${caminhos}")
endif()
