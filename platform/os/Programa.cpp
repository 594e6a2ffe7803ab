#include "platform/os/Programa.h"

#include <filesystem>

std::string PastaDoPrograma() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}
