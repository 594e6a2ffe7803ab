/*
 * Runs the client in a forked child and brings back what its user saw as a TVisto. The child
 * collects forms, messages and notes, turns them into one string of tagged records and writes it
 * to a pipe; the parent reads to the end, reaps the child and rebuilds the structure. Because the
 * child works on a copy of the parent's memory, only that string and the exit code come back. The
 * helpers at the end drive forms by component name, inside the child.
 */
#include "tests/client/ProgramaTeste.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <sstream>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/KvAmbiente.h"
#include "client/InicioCliente.h"

using Driver = TDriverSemJanela;

// Keeps FTimers equal to the set of timers able to fire: one that is disabled or has a zero
// interval is taken out.
void TDriverComTimers::TimerMudou(TTimer& Timer) {
  if (Timer.Enabled() && Timer.Interval() > 0) FTimers.insert(&Timer);
  else FTimers.erase(&Timer);
}

void TDriverComTimers::ProcessaMensagens() {
  // A timer's handler may enable or disable timers and so change FTimers during the loop, hence
  // the copy. The count below skips a timer that an earlier one in this round removed; one added
  // meanwhile waits for the next round.
  const auto Timers = FTimers;
  for (TTimer* T : Timers)
    if (FTimers.count(T)) T->Dispara();
}

namespace {

std::vector<std::string>& NotasDoFilho() {
  static std::vector<std::string> Notas;
  return Notas;
}

// Each record is a tag letter, its text and the byte 0x1e. One note "empresa 1", Finalizando true
// and user 1 give "Nempresa 1", "X1" and "U1", each closed by that byte, so no text may contain
// it.
std::string Serializa(const TVisto& V) {
  std::ostringstream S;
  for (const auto& F : V.Forms) S << "F" << F << '\x1e';
  for (const auto& M : V.Mensagens) S << "M" << M << '\x1e';
  for (const auto& N : V.Notas) S << "N" << N << '\x1e';
  S << "X" << V.Finalizando << '\x1e' << "U" << V.PkUsuario << '\x1e';
  return S.str();
}

// Empty text, as from a child that ended before writing, gives a TVisto with its default values.
TVisto Deserializa(const std::string& Texto) {
  TVisto V;
  std::istringstream S(Texto);
  std::string Item;
  while (std::getline(S, Item, '\x1e')) {
    if (Item.empty()) continue;
    const std::string Resto = Item.substr(1);
    switch (Item[0]) {
      case 'F': V.Forms.push_back(Resto); break;
      case 'M': V.Mensagens.push_back(Resto); break;
      case 'N': V.Notas.push_back(Resto); break;
      case 'X': V.Finalizando = Resto == "1"; break;
      case 'U': V.PkUsuario = std::stoi(Resto); break;
    }
  }
  return V;
}

}  // namespace

void AnotaNoFilho(const std::string& Linha) { NotasDoFilho().push_back(Linha); }

void ExecutaInicio() {
  IniciaUnidades();
  ExecutaCliente();
}

TVisto ExecutaPrograma(const std::function<void(TDriverComTimers&, TRoteiroInteracao&)>& Prepara,
                       const std::function<void()>& Corpo) {
  int Canal[2];
  if (pipe(Canal) != 0) throw std::runtime_error("pipe");
  const pid_t Filho = fork();
  if (Filho == 0) {
    // Only the channel stays open: a copy of the server's database file
    // would keep its lock after the server closes it.
    dup2(Canal[1], 3);
    // The write end now sits at 3, so one range from 4 upwards closes everything else inherited,
    // while 0 to 2 stay open for the standard streams.
    close_range(4, ~0U, 0);
    Canal[1] = 3;
    std::string Resultado;
    {
      TDriverComTimers Janelas;
      TRoteiroInteracao Roteiro;
      Prepara(Janelas, Roteiro);
      TVisto V;
      // The fork copied the parent's memory, including any notes already made there.
      NotasDoFilho().clear();
      try {
        Corpo();
      } catch (const std::exception& E) {
        // Goes in ahead of the message box texts, so an escaped exception shows up in Mensagens
        // and what was seen before it is still reported.
        V.Mensagens.push_back(std::string("exceção: ") + E.what());
      }
      for (const auto& F : Janelas.Mostrados()) V.Forms.push_back(F.Classe);
      for (const auto& T : Roteiro.Textos()) V.Mensagens.push_back(T);
      V.Notas = NotasDoFilho();
      V.Finalizando = KvAmbiente().Finalizando();
      V.PkUsuario = KvAmbiente().iPkUsuario;
      Resultado = Serializa(V);
    }
    // write may take only part of the data, so the loop goes on from what was accepted.
    for (size_t Feito = 0; Feito < Resultado.size();) {
      const ssize_t N = write(Canal[1], Resultado.data() + Feito, Resultado.size() - Feito);
      if (N <= 0) break;
      Feito += static_cast<size_t>(N);
    }
    // Expectations checked in the child fail the parent's test through the exit code.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  // While the parent held its own write end, read would never report the end and the loop below
  // would hang.
  close(Canal[1]);
  std::string Resultado;
  char Bloco[4096];
  // Reading comes before waitpid: a child with more output than the pipe holds would block in
  // write while the parent waited for it to exit.
  for (ssize_t N; (N = read(Canal[0], Bloco, sizeof Bloco)) > 0;) Resultado.append(Bloco, static_cast<size_t>(N));
  close(Canal[0]);
  int Estado = 0;
  waitpid(Filho, &Estado, 0);
  EXPECT_TRUE(WIFEXITED(Estado) && WEXITSTATUS(Estado) == 0) << "o processo do programa terminou mal ou falhou uma verificação nele";
  return Deserializa(Resultado);
}

void DigitaEm(TCustomForm& Form, const char* Nome, const std::string& Texto) {
  auto* Edit = Driver::Procura<TKvEditChar>(Form, Nome);
  ASSERT_NE(Edit, nullptr) << Nome;
  // The click gives the edit the focus, which Digita depends on because it names no target.
  Driver::Clica(*Edit);
  Edit->SetText("");
  Driver::Digita(Texto);
}

void Confirma(TCustomForm& Form, const char* Botao) { Driver::Clica(*Driver::Procura<TButton>(Form, Botao)); }

void TentaLogin(TCustomForm& Form, const std::string& Usuario, const std::string& Senha) {
  DigitaEm(Form, "EdNomeUsuario", Usuario);
  DigitaEm(Form, "EdSenha", Senha);
  Confirma(Form, "BtnOk");
}

void SaiDoPrograma(TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
  // Both lines only queue answers, so call this before the step that opens the form to be left
  // with Esc.
  Janelas.QuandoAbrir([](TCustomForm&) { Driver::Pressiona(Teclas::VK_ESCAPE); });
  Roteiro.Responde("Sim");
}

