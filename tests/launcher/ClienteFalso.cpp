// The client program of the launcher's tests, a real program so that the
// launcher can find its running copies. Its version is the line after the
// last "\nversao=" in its own file (the tests append one to the built
// program). Started without arguments, as the launcher starts it, it writes
// "<version> <process id>\n" to "iniciado" beside itself; with an argument it
// writes nothing. Then it waits to be ended, a minute at most.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char**) {
  alarm(60);
  if (argc == 1) {
    std::ifstream Programa("/proc/self/exe", std::ios::binary);
    std::stringstream Bytes;
    Bytes << Programa.rdbuf();
    const std::string Proprio = Bytes.str();
    const std::string Marca = "\nversao=";
    const size_t Inicio = Proprio.rfind(Marca) + Marca.size();
    const std::string Versao = Proprio.substr(Inicio, Proprio.find('\n', Inicio) - Inicio);
    const fs::path Pasta = fs::read_symlink("/proc/self/exe").parent_path();
    // Written whole under another name, so that a reader never sees half of it.
    const fs::path Temporario = Pasta / ("iniciado." + std::to_string(getpid()));
    std::ofstream(Temporario) << Versao << " " << getpid() << "\n";
    fs::rename(Temporario, Pasta / "iniciado");
  }
  pause();
}
