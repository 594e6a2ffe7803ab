// Big frames of logged-in sessions, refused at once on ten connections:
// once the connections are closed, the process (the server runs in the
// test) holds no more memory than a tenth over what it held before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

size_t MemoriaResidente() {
  size_t Total = 0, Residente = 0;
  std::ifstream("/proc/self/statm") >> Total >> Residente;
  return Residente * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

TSoquete ConectaAdministrador(const TServidorTeste& Servidor) {
  TSoquete S = Servidor.ConectaSoquete();
  Responde(S, Ola());
  const TMensagem Login{TTipoMensagem::Login, {TValor::Texto("ADMINISTRADOR"), TValor::Texto(SenhaAdministradorTeste)}};
  if (Responde(S, Login).Valores != std::vector<TValor>{TValor::Booleano(true)}) throw std::runtime_error("login");
  return S;
}

enum class TRecusa { Malformado, UmValor, MuitosValores };

// A frame of the whole limit: a value the decoder refuses after the type,
// or a request decoded whole, of one long value or of a million short ones,
// and refused by the session.
std::string QuadroRecusado(TRecusa Recusa) {
  if (Recusa == TRecusa::MuitosValores) {
    std::vector<TValor> Valores{TValor::Inteiro32(42), TValor::Texto("dspNenhum")};
    const size_t Cada = TamanhoMaximoQuadro / (MaximoValoresMensagem - 2);
    while (Valores.size() < MaximoValoresMensagem) Valores.push_back(TValor::Texto(std::string(Cada - 2, 'x')));
    return CodificaMensagem({TTipoMensagem::Execute, std::move(Valores)});
  }
  if (Recusa == TRecusa::Malformado) {
    std::string Q = CodificaMensagem({TTipoMensagem::Execute, {}});
    Q.resize(4 + TamanhoMaximoQuadro, '\xff');
    for (int I = 0; I < 4; ++I) Q[I] = static_cast<char>((TamanhoMaximoQuadro >> (8 * I)) & 0xFF);
    return Q;
  }
  const auto Pedido = [](size_t Bytes) {
    return CodificaMensagem({TTipoMensagem::Execute, {TValor::Inteiro32(42), TValor::Texto("dspNenhum"),
                                                      TValor::Bytes(std::string(Bytes, 'x'))}});
  };
  // The length of the bytes' own prefix grows with them.
  const size_t Sobra = Pedido(TamanhoMaximoQuadro).size() - 4 - TamanhoMaximoQuadro;
  return Pedido(TamanhoMaximoQuadro - Sobra);
}

TEST(MemoriaQuadros, DezQuadrosDe64MiBRecusadosDevolvemAMemoria) {
  constexpr int Conexoes = 10;
  const struct {
    const char* Caso;
    TRecusa Recusa;
  } Casos[] = {{"valores malformados", TRecusa::Malformado},
               {"um valor a um módulo que não abriu", TRecusa::UmValor},
               {"um milhão de valores a um módulo que não abriu", TRecusa::MuitosValores}};
  TServidorTeste Servidor;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::vector<TSoquete> Soquetes;
    for (int I = 0; I < Conexoes; ++I) Soquetes.push_back(ConectaAdministrador(Servidor));
    const size_t Antes = MemoriaResidente();
    {
      const std::string Quadro = QuadroRecusado(C.Recusa);
      ASSERT_LE(Quadro.size(), 4 + TamanhoMaximoQuadro);
      ASSERT_GT(Quadro.size(), TamanhoMaximoQuadro - 1024);
      std::vector<std::thread> Threads;
      std::vector<char> Fechadas(Conexoes, 0);
      for (int I = 0; I < Conexoes; ++I)
        Threads.emplace_back([&, I] {
          try {
            Soquetes[I].Escreve(Quadro);
            // The server closes the connection once it has let go of the frame.
            Fechadas[I] = !Soquetes[I].LeQuadro(TamanhoMaximoQuadro).has_value();
          } catch (const std::exception&) {
          }
        });
      for (std::thread& T : Threads) T.join();
      for (int I = 0; I < Conexoes; ++I) EXPECT_TRUE(Fechadas[I]) << I;
    }
    Soquetes.clear();
    const size_t Depois = MemoriaResidente();
    std::cout << C.Caso << ": " << (Antes >> 20) << " MiB antes, " << (Depois >> 20) << " MiB depois\n";
    EXPECT_LE(Depois, Antes + Antes / 10) << Antes << " bytes before, " << Depois << " after";
  }
}

}  // namespace
