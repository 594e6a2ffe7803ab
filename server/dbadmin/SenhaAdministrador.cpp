/*
 * Reads secrets from a file, the environment or standard input and returns them as text, raising
 * EAdministraBanco on a refusal. Terminal and piped input share one path: LinhaSecreta chooses
 * between a prompt with echo off and a plain line, Confirmada calls it twice, and the public
 * functions build on these. Prompts go to standard error, which keeps them out of standard output.
 */
#include "server/dbadmin/SenhaAdministrador.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/base/Texto.h"
#include "server/dbadmin/AdministraBanco.h"

namespace {

// Echo of the terminal off while it lives.
class TSemEco {
public:
  TSemEco() : FRestaura(tcgetattr(STDIN_FILENO, &FAntes) == 0) {
    if (!FRestaura) return;
    termios Sem = FAntes;
    Sem.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &Sem);
  }
  ~TSemEco() {
    if (FRestaura) tcsetattr(STDIN_FILENO, TCSAFLUSH, &FAntes);
  }
  TSemEco(const TSemEco&) = delete;
  TSemEco& operator=(const TSemEco&) = delete;

private:
  // Stands before FRestaura because members are initialised in declaration order: tcgetattr must
  // fill it after the zeroing, not before.
  termios FAntes{};
  bool FRestaura;
};

std::string Pergunta(const char* Texto) {
  std::cerr << Texto << std::flush;
  std::string Linha;
  {
    const TSemEco SemEco;
    std::getline(std::cin, Linha);
  }
  // The Enter typed with echo off did not move the cursor to a new line.
  std::cerr << '\n';
  return Linha;
}

std::string SemFimDeLinha(std::string Linha) {
  if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
  return Linha;
}

// A line of standard input, its line end cut; on a terminal asked for
// without echo.
std::string LinhaSecreta(const char* Texto) {
  if (isatty(STDIN_FILENO)) return Pergunta(Texto);
  std::string Linha;
  std::getline(std::cin, Linha);
  return SemFimDeLinha(Linha);
}

std::string Confirmada(const char* Texto) {
  const std::string Senha = LinhaSecreta(Texto);
  if (LinhaSecreta("Repita a senha: ") != Senha) throw EAdministraBanco("As senhas digitadas não conferem.");
  return Senha;
}

std::string Lida(const std::string& Arquivo) {
  if (!Arquivo.empty()) {
    std::ifstream Entrada(Arquivo);
    std::string Linha;
    if (!Entrada || !std::getline(Entrada, Linha))
      throw EAdministraBanco("Não foi possível ler a senha do administrador do arquivo " + Arquivo + ".");
    return SemFimDeLinha(Linha);
  }
  // A variable that is set but empty still counts as the source, so it ends in the blank refusal,
  // not in a prompt.
  if (const char* Ambiente = std::getenv("KOVRA_SENHA_ADMIN")) return Ambiente;
  if (!isatty(STDIN_FILENO))
    throw EAdministraBanco(
        "Informe a senha inicial do administrador: --senha-admin-arquivo ARQUIVO, a variável "
        "KOVRA_SENHA_ADMIN ou o terminal.");
  return Confirmada("Senha inicial do administrador: ");
}

}  // namespace

std::string LeSenhaAdministrador(const std::string& Arquivo) {
  std::string Senha = Lida(Arquivo);
  // Trimmed for the test only: spaces at the ends of a password are returned with it.
  if (Utf8::Apara(Senha).empty()) throw EAdministraBanco(MensagemSenhaVazia);
  return Senha;
}

std::string LeSegredoDaEntrada() { return LinhaSecreta("Valor: "); }

std::string LeNovaSenhaUsuario() { return Confirmada("Nova senha: "); }
