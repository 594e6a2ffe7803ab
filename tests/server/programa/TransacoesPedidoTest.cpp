// The database transactions the server road's requests take, counted by the
// number the database gives its next transaction: each read and each save
// one, its checks and the client's command check within it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/server/programa/EstradaServidor.h"

namespace {

class TransacoesPedido : public ::testing::Test {
protected:
  // The transactions begun since the last call, less the owner's that reads the number.
  long Novas() {
    const long Proxima = std::stol(Estrada.LeComoDono("select MON$NEXT_TRANSACTION from MON$DATABASE").at(0).at(0));
    const long R = Proxima - Anterior - 1;
    Anterior = Proxima;
    return R;
  }

  TEstradaServidor Estrada{1};
  long Anterior = 0;
};

TEST_F(TransacoesPedido, CadaLeituraEGravacaoDaEstradaTomaUma) {
  TClienteEstrada C(Estrada.Conecta(0));
  int Chave = 0;
  const struct {
    const char* Passo;
    std::function<void()> Faz;
  } Passos[] = {
      {"contagem pelo provedor genérico", [&] { C.Contagem.Reabre(); }},
      {"chave do gerador pelo provedor genérico",
       [&] {
         C.Gerador.Reabre();
         Chave = C.Gerador.FieldByName("CHAVE").AsInteger();
       }},
      {"leitura vazia da empresa nova", [&] { TClienteEstrada::Abre(C.Nova, -1); }},
      {"gravação da empresa nova na transação do cliente",
       [&] {
         C.Nova.Append();
         C.Nova.FieldByName("Pk").SetAsInteger(Chave);
         C.Nova.FieldByName("Codigo").SetAsInteger(Chave);
         C.Nova.FieldByName("Nome").SetAsString("Cliente");
         C.Nova.FieldByName("FK_GrupoEmpresas").SetAsInteger(1);
         C.Nova.Post();
         ASSERT_TRUE(C.Nova.GravaComTransacao());
       }},
      {"leitura do contador", [&] { TClienteEstrada::Abre(C.Contador, PrimeiroContador); }},
      {"gravação do contador", [&] { ASSERT_TRUE(TClienteEstrada::Soma(C.Contador)); }},
  };
  Novas();
  for (int Volta = 0; Volta < 2; ++Volta)
    for (const auto& P : Passos) {
      SCOPED_TRACE(std::string(P.Passo) + ", volta " + std::to_string(Volta));
      P.Faz();
      EXPECT_EQ(Novas(), 1);
    }
  EXPECT_EQ(Estrada.LeComoDono("select CNAE from EMPRESAS where PK = " + std::to_string(PrimeiroContador)),
            TLinhas{{"2"}});
}

}  // namespace
