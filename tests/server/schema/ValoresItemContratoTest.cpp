// A contract item's current value from its dated history and a contract's
// rental object codes, answered by the database on real rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

// A history row of the item dated Dias days from today (negative: past).
std::string HistoricoItem(int Pk, int Item, int Tipo, int Dias, const std::string& Valor) {
  return "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR) values (" +
         std::to_string(Pk) + ", " + std::to_string(Item) + ", " + std::to_string(Tipo) + ", dateadd(" +
         std::to_string(Dias) + " day to current_date), " + Valor + ")";
}

std::unique_ptr<TBancoTeste> BancoDosContratos() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco, {"insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'MANUTENCAO')",
                     "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'SEM OBJETOS')",
                     "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (3, 1, 3, 'FROTA')"});
  for (int Item = 1; Item <= 5; ++Item)
    Executa(B->Banco, {"insert into ITENSCONTRATO (PK, FK_CONTRATOS, QUANTIDADE, REAJUSTA) values (" +
                       std::to_string(Item) + ", 1, 1, 'S')"});
  Executa(B->Banco, {// Item 1: set up at 1.000,00, changed to 1.050,00, a value still to come.
                     HistoricoItem(1, 1, 1, -100, "1000.00"), HistoricoItem(2, 1, 2, -10, "1050.00"),
                     HistoricoItem(3, 1, 2, 5, "1200.00"),
                     // Item 2: two rows of one date, the greater key is the later.
                     HistoricoItem(5, 2, 1, -3, "70.00"), HistoricoItem(4, 2, 2, -3, "80.00"),
                     // Item 3: dated today. Item 4: only a future value. Item 5: no history.
                     HistoricoItem(6, 3, 1, 0, "33.33"), HistoricoItem(7, 4, 1, 1, "10.00")});
  return B;
}

TEST(ValoresItemContrato, ValorAtualEUltimoHistorico) {
  auto B = BancoDosContratos();
  struct TCaso {
    int Item;
    std::string Valor, DiasAtras, Tipo;
  };
  const TCaso Casos[] = {{1, "1050.000000", "10", "2"},
                         {2, "70.000000", "3", "1"},
                         {3, "33.330000", "0", "1"},
                         {4, "null", "null", "null"},
                         {5, "null", "null", "null"}};
  for (const TCaso& C : Casos) {
    const std::string Item = std::to_string(C.Item);
    EXPECT_EQ(Linhas(B->Banco, "select NVALOR, datediff(day from DDATA to current_date), IPKTIPOHISTITEMCONTRATO"
                               " from P_ULTIMOHISTITEMCONTRATO(" + Item + ")"),
              (TLinhas{{C.Valor, C.DiasAtras, C.Tipo}}))
        << "item " << Item;
    EXPECT_EQ(Linhas(B->Banco, "select NVALOR from P_VALORATUALITEMCONTRATO(" + Item + ")"), (TLinhas{{C.Valor}}))
        << "item " << Item;
  }
}

std::string ObjetosDoContrato(TBancoTeste& B, int Contrato) {
  return Linhas(B.Banco, "select CCODIGOOBJETO from P_OBJETOSLOCACAOCONTRATO(" + std::to_string(Contrato) + ")")
      .at(0)
      .at(0);
}

// Codes in code order; an empty answer without objects; a list that would
// pass 1000 characters keeps the whole codes that fit: 45 codes of 20
// characters and 44 separators are 988 characters, a 46th would be 1010.
TEST(ValoresItemContrato, ObjetosDeLocacaoDoContrato) {
  auto B = BancoDosContratos();
  const char* Codigos[] = {"B2", "A1", "C3"};
  for (int I = 0; I < 3; ++I)
    Executa(B->Banco,
            {"insert into OBJETOSLOCACAO (PK, FK_EMPRESAS, CODIGO, ATIVO) values (" + std::to_string(I + 1) +
                 ", 1, '" + Codigos[I] + "', 'S')",
             "insert into OBJETOSCONTRATO (PK, FK_CONTRATOS, FK_OBJETOSLOCACAO) values (" + std::to_string(I + 1) +
                 ", 1, " + std::to_string(I + 1) + ")"});
  EXPECT_EQ(ObjetosDoContrato(*B, 1), "A1, B2, C3");
  EXPECT_EQ(ObjetosDoContrato(*B, 2), "");
  for (int I = 0; I < 50; ++I) {
    std::string Codigo = "VEICULO-" + std::to_string(1000 + I);
    Codigo.resize(20, 'X');
    Executa(B->Banco, {"insert into OBJETOSLOCACAO (PK, FK_EMPRESAS, CODIGO, ATIVO) values (" +
                           std::to_string(100 + I) + ", 1, '" + Codigo + "', 'S')",
                       "insert into OBJETOSCONTRATO (PK, FK_CONTRATOS, FK_OBJETOSLOCACAO) values (" +
                           std::to_string(100 + I) + ", 3, " + std::to_string(100 + I) + ")"});
  }
  const std::string Frota = ObjetosDoContrato(*B, 3);
  EXPECT_EQ(Frota.size(), 988u);
  EXPECT_EQ(Frota.substr(0, 42), "VEICULO-1000XXXXXXXX, VEICULO-1001XXXXXXXX");
  EXPECT_EQ(Frota.substr(Frota.size() - 20), "VEICULO-1044XXXXXXXX");
}

}  // namespace
