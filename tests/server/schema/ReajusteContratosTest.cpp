// The fixed-percentage readjustment of contract items on real rows, against
// values worked by hand: new value = value + value x percentage / 100,
// rounded once to the cent, half away from zero.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

std::string ContratoReajuste(int Pk, int Empresa, const std::string& Indice, const std::string& Termino) {
  const std::string P = std::to_string(Pk);
  return "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, DATAINICIO, DATATERMINO, QTDEMESESREAJUSTE,"
         " FK_MOEDAREAJUSTE) values (" + P + ", " + std::to_string(Empresa) + ", " + P + ", 'CONTRATO " + P +
         "', '2025-01-10', " + Termino + ", 12, " + Indice + ")";
}

std::string ItemReajuste(int Pk, int Contrato, const std::string& Reajusta) {
  return "insert into ITENSCONTRATO (PK, FK_CONTRATOS, QUANTIDADE, REAJUSTA) values (" + std::to_string(Pk) + ", " +
         std::to_string(Contrato) + ", 1, '" + Reajusta + "')";
}

std::string ValorOriginal(int Item, const std::string& Data, const std::string& Valor) {
  return "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR) values (" +
         std::to_string(Item) + ", 1, '" + Data + "', " + Valor + ")";
}

// Company 1: contract 1 (no index, open-ended) with the items 11 to 16;
// contract 2 ended before the run; contract 4 of index 7; contract 5 of
// index 8. Company 2: contract 3. Every period is 12 months.
std::unique_ptr<TBancoTeste> BancoDoReajuste() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (5, 5, 'OUTRO')",
           "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 5)",
           "insert into USUARIOS (PK, CODIGOUSUARIO, NOME) values (10, 10, 'OPERADOR')",
           "insert into MOEDAS (PK, CODIGO, DESCRICAO) values (7, 7, 'IGPM')",
           "insert into MOEDAS (PK, CODIGO, DESCRICAO) values (8, 8, 'IPCA')",
           ContratoReajuste(1, 1, "null", "null"), ContratoReajuste(2, 1, "null", "'2025-12-31'"),
           ContratoReajuste(3, 2, "null", "null"), ContratoReajuste(4, 1, "7", "null"),
           ContratoReajuste(5, 1, "8", "'2026-01-10'"),
           ItemReajuste(11, 1, "S"), ValorOriginal(11, "2025-01-10", "1000.00"),
           ItemReajuste(12, 1, "N"), ValorOriginal(12, "2025-01-10", "500.00"),
           ItemReajuste(13, 1, "S"), ValorOriginal(13, "2025-01-10", "10.10"),
           // Cancelled from June on.
           ItemReajuste(14, 1, "S"), ValorOriginal(14, "2025-01-10", "300.00"),
           "insert into OCORRENCIASITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOOCOCRRENCIAITENSCONTRATO, DATAINICIO)"
           " values (14, 2, '2025-06-01')",
           // Last changed less than a period before the run.
           ItemReajuste(15, 1, "S"), ValorOriginal(15, "2025-01-10", "100.00"),
           "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
           " values (15, 2, '2025-03-01', 200.00)",
           ItemReajuste(16, 1, "S"),
           ItemReajuste(21, 2, "S"), ValorOriginal(21, "2024-01-01", "100.00"),
           ItemReajuste(31, 3, "S"), ValorOriginal(31, "2025-01-10", "100.00"),
           ItemReajuste(41, 4, "S"), ValorOriginal(41, "2025-01-10", "333.33"),
           ItemReajuste(51, 5, "S"), ValorOriginal(51, "2025-01-10", "100000.00")});
  return B;
}

void Reajusta(TBancoTeste& B, int Indice, const std::string& Data, const std::string& Percentual) {
  Executa(B.Banco, {"execute procedure P_REAJUSTACONTRATOSPERCFIXO(1, 10, " + std::to_string(Indice) + ", '" +
                        Data + "', " + Percentual + ")"});
}

TLinhas Reajustes(TBancoTeste& B) {
  return Linhas(B.Banco, "select FK_ITENSCONTRATO, DATA, VALOR, FK_USUARIOS from HISTORICOITEMCONTRATO"
                         " where FK_TIPOHISTITEMCONTRATO = 3 order by FK_ITENSCONTRATO, DATA");
}

// Index 7 alone: 333,33 x 7,5 % = 24,99975, 358,32975 -> 358,33. Then all
// indexes by 5 %: 1.000,00 -> 1.050,00 and 10,10 + 0,505 = 10,605 -> 10,61;
// item 41 is already readjusted on that date, and the not readjusted, the
// cancelled, the recently changed, the valueless, the ended and the other
// company's items are left alone. A second run writes nothing more.
TEST(ReajusteContratos, PercentualFixoPorIndiceEDepoisTodos) {
  auto B = BancoDoReajuste();
  Reajusta(*B, 7, "2026-01-10", "7.5");
  EXPECT_EQ(Reajustes(*B), (TLinhas{{"41", "10/01/2026", "358.33", "10"}}));
  Reajusta(*B, 0, "2026-01-10", "5");
  const TLinhas Esperados{{"11", "10/01/2026", "1050.00", "10"},
                          {"13", "10/01/2026", "10.61", "10"},
                          {"41", "10/01/2026", "358.33", "10"},
                          {"51", "10/01/2026", "105000.00", "10"}};
  EXPECT_EQ(Reajustes(*B), Esperados);
  Reajusta(*B, 0, "2026-01-10", "5");
  EXPECT_EQ(Reajustes(*B), Esperados);
  EXPECT_EQ(Linhas(B->Banco, "select NVALOR from P_VALORATUALITEMCONTRATO(11)"), (TLinhas{{"1050.000000"}}));
}

// The percentage keeps six decimals: 100.000,00 x 1,000005 % = 1.000,005,
// 101.000,005 -> 101.000,01 (four decimals would give 101.000,00); a negative
// percentage reduces: 1.000,00 - 2,5 % = 975,00. Before a full period from
// the start nothing is due; on the contract's last day the item still is.
TEST(ReajusteContratos, SeisDecimaisReducaoEPeriodo) {
  auto B = BancoDoReajuste();
  Reajusta(*B, 0, "2026-01-09", "5");
  EXPECT_TRUE(Reajustes(*B).empty());
  Reajusta(*B, 8, "2026-01-10", "1.000005");
  EXPECT_EQ(Reajustes(*B), (TLinhas{{"51", "10/01/2026", "101000.01", "10"}}));
  Reajusta(*B, 0, "2026-01-11", "-2.5");
  EXPECT_EQ(Reajustes(*B), (TLinhas{{"11", "11/01/2026", "975.00", "10"},
                                    {"13", "11/01/2026", "9.85", "10"},
                                    {"41", "11/01/2026", "325.00", "10"},
                                    {"51", "10/01/2026", "101000.01", "10"}}));
}

// By index: 333,33 x 104,5 / 100 = 348,32985 -> 348,33 on 10/01/2026, then
// 348,33 x 110 / 104,5 = 366,66315... -> 366,66 on 10/01/2027. Index 8 has
// no value at the item's start, the other contracts have no index, and a
// second run to the same limit writes nothing.
TEST(ReajusteContratos, PorIndiceEmCadaAniversario) {
  auto B = BancoDoReajuste();
  Executa(B->Banco, {"insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (1, 7, '2025-01-10', 100)",
                     "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (2, 7, '2025-12-31', 103)",
                     "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (3, 7, '2026-01-10', 104.5)",
                     "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (4, 7, '2027-01-10', 110)",
                     "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (5, 8, '2026-01-10', 50)"});
  const TLinhas Esperados{{"41", "10/01/2026", "348.33", "10"}, {"41", "10/01/2027", "366.66", "10"}};
  for (int Vez = 0; Vez < 2; ++Vez) {
    Executa(B->Banco, {"execute procedure P_REAJUSTACONTRATOS(1, 10, '2027-02-01')"});
    EXPECT_EQ(Reajustes(*B), Esperados) << "run " << Vez + 1;
  }
}

}  // namespace
