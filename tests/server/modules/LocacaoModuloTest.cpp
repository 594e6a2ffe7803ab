// The rental module over a real database: the rental with its items (what
// each has moved, P_QTIDESREMESSARETORNO) and billing periods, an item's
// invoice links by date, the renewal chain from any of its members
// (P_LOCACAOCOMRENOVACOES) with its counts, the linked invoice items, the
// rental query and the open periods.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

constexpr const char* ClasseLocacao = "TRDmCadLocacao";

// Customer 5 (phone 3333-0001 of type 1); rental 10 (code 7, 01/01-31/03)
// renewed by 12 (code 8, 01/04-30/06), itself renewed by 13 (code 9);
// rental 11 (code 3) stands alone; rental 20 of company 2 names 13 as its
// origin. Item 100 of rental 10: 10 scaffolds at 12.50 a month: shipped 5
// (invoice 1 of 15/12/2024), returned 2 on an own invoice (2, 02/01/2025)
// and 1 on the customer's (3, 10/01/2025), and 1 on an own invoice
// cancelled (4). Periods of rental 10: January billed by invoice 6, March
// open, February exempt.
void GravaLocacoes(TKvDataBase& Banco) {
  Executa(Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (5, 1, 5, 'LOCATARIO')",
           "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE, RAMAL)"
           " values (1, 5, 1, '3333-0001', '12')",
           "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (40, 'PC')",
           "insert into PRODUTOS (PK, FK_UNIDADEESTOQUE) values (50, 40)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (51, 50, 'ANDAIME')",
           "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
           " values (10, 1, 5, 7, '2025-01-01', '2025-03-31', 3)",
           "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
           " values (11, 1, 5, 3, '2024-06-01', '2024-06-30', 2)",
           "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO,"
           " FK_ORIGEMRENOVACAO) values (12, 1, 5, 8, '2025-04-01', '2025-06-30', 3, 10)",
           "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO,"
           " FK_ORIGEMRENOVACAO) values (13, 1, 5, 9, '2025-07-01', '2025-09-30', 1, 12)",
           "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, FK_ORIGEMRENOVACAO)"
           " values (20, 2, 5, 1, '2025-10-01', 13)",
           "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO)"
           " values (100, 10, 51, 'ANDAIME TUBULAR', 10, 12.5)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
           " values (1, 1, 101, '2024-12-15', 'A')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (2, 1, 102, '2025-01-02')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
           " values (4, 1, 104, '2025-01-20', 'C')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (6, 1, 106, '2025-02-01')",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (1001, 1, 1, 5)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (1002, 2, 1, 2)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (1004, 4, 1, 1)",
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (3, 1, 303, '2025-01-10')",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, QUANTIDADEITEM) values (1003, 3, 1, 1)",
           "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOPROPRIA) values (1, 100, 1002)",
           "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA) values (2, 100, 1001)",
           "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOCLIENTE) values (3, 100, 1003)",
           "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOPROPRIA) values (4, 100, 1004)",
           "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO, FK_NOTAFISCALSAIDA)"
           " values (31, 10, '2025-01-01', '2025-01-31', 'N', 6)",
           "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO)"
           " values (33, 10, '2025-03-01', '2025-03-31', 'N')",
           "insert into PERIODOCOBRANCA (PK, FK_LOCACAO, DATAINICIAL, DATAFINAL, NAOCOBRADO)"
           " values (32, 10, '2025-02-01', '2025-02-28', 'S')"});
}

std::vector<std::string> LeLocacao(TKvDataBase& Banco, const char* Query, const TParametrosQuery& Parametros,
                                   const std::vector<std::string>& Colunas) {
  return LeQueryDoModulo(Banco, ClasseLocacao, Query, Parametros, Colunas);
}

}  // namespace

// The rental by key within its company, with its customer, status, origin
// and renewing rental; its item with what moved (the cancelled return
// left out) and its periods by first day with their invoice.
TEST(CadLocacaoModulo, LocacaoItensEPeriodos) {
  TBancoTeste B(CopiaBancoModelo());
  GravaLocacoes(B.Banco);
  const std::vector<std::string> Colunas{"CODIGO", "NOMEENTIDADE", "STATUSRENOVACAO", "CODIGOLOCACAOORIGEM",
                                         "CODIGOLOCACAORENOVADA"};
  EXPECT_EQ(LeLocacao(B.Banco, "QLocacao", {{"TipoSelect", I(3)}, {"Pk", I(12)}, {"FK_Empresas", I(1)}}, Colunas),
            (std::vector<std::string>{"8|LOCATARIO|Renovada|7|9"}));
  EXPECT_EQ(LeLocacao(B.Banco, "QLocacao", {{"TipoSelect", I(3)}, {"Pk", I(12)}, {"FK_Empresas", I(2)}}, Colunas),
            std::vector<std::string>{});
  EXPECT_EQ(LeLocacao(B.Banco, "QLocacao", {{"TipoSelect", I(1)}, {"Pk", I(0)}, {"FK_Empresas", I(1)}}, {"CODIGO"}),
            (std::vector<std::string>{"3"}));
  EXPECT_EQ(LeLocacao(B.Banco, "QItensLocacao", {{"Pk", I(10)}},
                      {"DESCRICAO", "CODUNIDADEMEDIDA", "QTDREMESSA", "QTDRETORNONFPROPRIA", "QTDRETORNONFCLIENTE"}),
            (std::vector<std::string>{"ANDAIME TUBULAR|PC|5.000000|2.000000|1.000000"}));
  EXPECT_EQ(LeLocacao(B.Banco, "QPeriodoCobranca", {{"Pk", I(10)}}, {"PK", "NAOCOBRADO", "CODIGONOTA"}),
            (std::vector<std::string>{"31|N|106", "32|S|null", "33|N|null"}));
}

// An item's links by the invoice's date itself (15/12/2024 before
// 02/01/2025), each with its invoice's number, date and item quantity.
TEST(CadLocacaoModulo, LigacoesDoItemPelaData) {
  TBancoTeste B(CopiaBancoModelo());
  GravaLocacoes(B.Banco);
  EXPECT_EQ(LeLocacao(B.Banco, "qItensNotaItensLocacao", {{"iPkItensLocacao", I(100)}},
                      {"PK", "CODIGONOTANFREMESSA", "QTIDEREMESSA", "CODIGONOTANFRETORNOPROPRIA",
                       "CODIGONOTANFRETORNOCLIENTE"}),
            (std::vector<std::string>{"2|101|5.000000|null|null", "1|null|null|102|null", "3|null|null|null|303",
                                      "4|null|null|104|null"}));
  EXPECT_EQ(LeLocacao(B.Banco, "qUltimaDataRemessa", {{"iPkLocacao", I(10)}}, {"ULTIMADATAREMESSA"}),
            (std::vector<std::string>{"15/12/2024"}));
  EXPECT_EQ(LeLocacao(B.Banco, "qPrimeiraDataRetornoCliente", {{"iPkLocacao", I(10)}}, {"PRIMEIRADATARETORNOCLIENTE"}),
            (std::vector<std::string>{"10/01/2025"}));
}

// The chain from any of its members, by start, of the rental's company only;
// a rental alone is its own chain; one that does not exist has none.
TEST(CadLocacaoModulo, CadeiaDeRenovacoes) {
  TBancoTeste B(CopiaBancoModelo());
  GravaLocacoes(B.Banco);
  const struct {
    int Locacao;
    const char* Esperado;
  } Casos[] = {{10, "7 Renovada; 8 Renovada; 9 Indefinido"},
               {12, "7 Renovada; 8 Renovada; 9 Indefinido"},
               {13, "7 Renovada; 8 Renovada; 9 Indefinido"},
               {11, "3 Sem Renovação"},
               {99, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Locacao);
    std::string Texto;
    for (const auto& L :
         Linhas(B.Banco, "select CODIGO, SSTATUSRENOVACAO from P_LOCACAOCOMRENOVACOES(:L)", {I(C.Locacao)}))
      Texto += (Texto.empty() ? "" : "; ") + L[0] + " " + L[1];
    EXPECT_EQ(Texto, C.Esperado);
  }
  // A chain that loops back is walked once.
  Executa(B.Banco, {"update LOCACAO set FK_ORIGEMRENOVACAO = 13 where PK = 10"});
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from P_LOCACAOCOMRENOVACOES(12)"), (TLinhas{{"3"}}));
}

// The chain's rows with the chosen rental's value on each (10 x 12.50) and
// each row's counts of links; the linked invoice items one row per kind.
TEST(CadLocacaoModulo, ConsultaComRenovacoesENotas) {
  TBancoTeste B(CopiaBancoModelo());
  GravaLocacoes(B.Banco);
  EXPECT_EQ(
      LeLocacao(B.Banco, "QConLocacaoComRenovacoes", {{"iPkLocacao", I(10)}},
                {"CODIGO", "VALORTOTALLOCACAO", "TEMNOTAREMESSA", "TEMNOTARETORNOPROPRIA", "TEMNOTARETORNOCLIENTE"}),
      (std::vector<std::string>{"7|125.000000|1|2|1", "8|125.000000|0|0|0", "9|125.000000|0|0|0"}));
  EXPECT_EQ(LeLocacao(B.Banco, "QConLocacaoComRenovacoes", {{"iPkLocacao", I(12)}}, {"CODIGO", "VALORTOTALLOCACAO"}),
            (std::vector<std::string>{"7|null", "8|null", "9|null"}));
  std::vector<std::string> Notas =
      LeLocacao(B.Banco, "qNotasDaLocacao", {{"iPkLocacao", I(10)}},
                {"CODIGONOTA", "QTIDEREMESSA", "QTIDERETORNOPROPRIA", "QTIDERETORNOCLIENTE"});
  std::sort(Notas.begin(), Notas.end());
  EXPECT_EQ(Notas, (std::vector<std::string>{"101|5.000000|0.000000|0.000000", "102|0.000000|2.000000|0.000000",
                                             "104|0.000000|1.000000|0.000000", "303|0.000000|0.000000|1.000000"}));
}

// The company's rentals by the filters (empty ones left out), with the
// customer's phone of type 1 and the items' total; the open periods: not
// exempt, not billed, starting by the limit.
TEST(CadLocacaoModulo, ConsultaDeLocacoesEPeriodosAbertos) {
  TBancoTeste B(CopiaBancoModelo());
  GravaLocacoes(B.Banco);
  const TValor Vazia = TValor::Data(0);
  const auto Consulta = [&](int Status, const char* Descricao) {
    return LeLocacao(B.Banco, "QConLocacoes",
                     {{"iPkEmpresa", I(1)},
                      {"dInicioInicial", Vazia},
                      {"dInicioFinal", Vazia},
                      {"dTerminoInicial", Vazia},
                      {"dTerminoFinal", Vazia},
                      {"iPkEntidades", I(0)},
                      {"iPkStatusRenovacao", I(Status)},
                      {"iPkProduto", I(0)},
                      {"sDescricaoProduto", TValor::Texto(Descricao)}},
                     {"CODLOCACAO", "CTELEFONE", "CRAMAL", "TOTALLOCACAO"});
  };
  EXPECT_EQ(Consulta(0, ""), (std::vector<std::string>{"3|3333-0001|12|null", "7|3333-0001|12|125.000000",
                                                       "8|3333-0001|12|null", "9|3333-0001|12|null"}));
  EXPECT_EQ(Consulta(0, "tubular"), (std::vector<std::string>{"7|3333-0001|12|125.000000"}));
  EXPECT_EQ(Consulta(2, ""), (std::vector<std::string>{"3|3333-0001|12|null"}));
  EXPECT_EQ(LeLocacao(B.Banco, "qPeriodosLocacao", {{"iFk_Empresas", I(1)}, {"dLimiteInicial", Vazia}},
                      {"PK", "CODIGO", "VALORTOTALLOCACAO"}),
            (std::vector<std::string>{"33|7|125.000000"}));
  EXPECT_EQ(LeLocacao(B.Banco, "qPeriodosLocacao",
                      {{"iFk_Empresas", I(1)}, {"dLimiteInicial", TValor::Data(EncodeDate(2025, 2, 15))}}, {"PK"}),
            std::vector<std::string>{});
}
