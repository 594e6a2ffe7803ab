#include "server/core/FalhasLogin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A count whose clock moves only when told, or by the waits it takes.
class ContaComRelogio {
public:
  ContaComRelogio() {
    F.TrocaRelogio([this] { return Agora; });
    F.TrocaEspera([this](milliseconds Tempo) { Agora += Tempo; });
  }
  TFalhasLogin F;
  std::chrono::steady_clock::time_point Agora{};
};

TEST(FalhasLogin, AtrasoDobraAteOLimite) {
  const struct {
    int Falhas;
    milliseconds Atraso;
  } Casos[] = {{0, milliseconds(0)},    {1, milliseconds(250)},  {2, milliseconds(500)},
               {3, milliseconds(1000)}, {6, milliseconds(8000)}, {50, milliseconds(8000)}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Falhas);
    EXPECT_EQ(AtrasoFalhasLogin(C.Falhas), C.Atraso);
  }
}

TEST(FalhasLogin, ContaPorNomePorEnderecoEPorConexao) {
  ContaComRelogio C;
  TFalhasLogin& F = C.F;
  EXPECT_EQ(F.RegistraFalha("joao", "10.0.0.1", 1), milliseconds(250));
  // The same name in other letters and blanks, from another connection and address.
  EXPECT_EQ(F.RegistraFalha(" JOAO ", "10.0.0.2", 1), milliseconds(500));
  EXPECT_EQ(F.Falhas("Joao"), 2);
  EXPECT_EQ(F.FalhasEndereco("10.0.0.1"), 1);
  // A connection that failed more than the name counts its own.
  EXPECT_EQ(F.RegistraFalha("MARIA", "10.0.0.1", 3), milliseconds(1000));
  // An address past its free failures counts too.
  for (int I = 0; I < TFalhasLogin::FalhasLivresEndereco + 1; ++I) F.RegistraFalha("N" + std::to_string(I), "10.0.0.9", 1);
  EXPECT_EQ(F.RegistraFalha("OUTRO", "10.0.0.9", 1), milliseconds(500));
  F.RegistraSucesso("joao");
  EXPECT_EQ(F.Falhas("JOAO"), 0);
  EXPECT_EQ(F.Falhas("MARIA"), 1);
  EXPECT_EQ(F.FalhasEndereco("10.0.0.1"), 2) << "a login clears its name only";
  // Forgotten a while after the last failure.
  C.Agora += TFalhasLogin::Esquecimento + seconds(1);
  EXPECT_EQ(F.Falhas("MARIA"), 0);
  EXPECT_EQ(F.FalhasEndereco("10.0.0.1"), 0);
}

// Many connections guessing at once from one address get their checks one
// turn at a time; the rest are refused unchecked. Another address with
// another name is checked at once.
TEST(FalhasLogin, TentativasParalelasEsperamAVezDoNomeEDoEndereco) {
  const struct {
    const char* Caso;
    bool UmNome;  // every guess at one name, or each at a name of its own
  } Casos[] = {{"um nome", true}, {"nomes diferentes", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    ContaComRelogio C;
    TFalhasLogin& F = C.F;
    const auto Inicio = C.Agora;
    constexpr int Conexoes = 500;
    int Conferidas = 0;
    // Each round every connection tries once; the clock moves a second a round.
    for (int Rodada = 0; Rodada < 60; ++Rodada) {
      // Every connection takes its turn before any check ends, as when they run at once.
      std::vector<std::string> Vez;
      for (int I = 0; I < Conexoes; ++I) {
        const std::string Nome = Caso.UmNome ? "ALVO" : "N" + std::to_string(Rodada * Conexoes + I);
        if (F.Reserva(Nome, "10.0.0.66")) Vez.push_back(Nome);
      }
      const auto Real = F.Reserva("OUTRA PESSOA", "10.0.0.7");
      ASSERT_TRUE(Real.has_value());
      EXPECT_EQ(*Real, milliseconds(0)) << "round " << Rodada;
      F.Conclui("OUTRA PESSOA", "10.0.0.7");
      for (const std::string& Nome : Vez) {
        F.RegistraFalha(Nome, "10.0.0.66", 1);
        F.Conclui(Nome, "10.0.0.66");
      }
      Conferidas += static_cast<int>(Vez.size());
      C.Agora = Inicio + seconds(Rodada + 1);
    }
    // Doubling delays up to 8 s: a few in the first seconds, then one each 8 s.
    EXPECT_LE(Conferidas, 20) << Conferidas << " guesses checked in 60 s";
    EXPECT_GE(Conferidas, 5);
  }
}

// Trying many other names never clears a name's count.
TEST(FalhasLogin, OutrosNomesNaoApagamAContaDeUmNome) {
  ContaComRelogio C;
  TFalhasLogin& F = C.F;
  F.RegistraFalha("ALVO", "10.0.0.1", 1);
  F.RegistraFalha("ALVO", "10.0.0.2", 1);
  for (int I = 0; I < 20001; ++I) F.RegistraFalha("OUTRO" + std::to_string(I), "10.1." + std::to_string(I), 1);
  EXPECT_EQ(F.Falhas("ALVO"), 2);
}

}  // namespace
