// The pre-invoice modules over a real database: the pre-invoice by key
// within the company with its items and their contract, the columns each
// nested level writes, the received pre-invoices waiting for their invoice,
// the query of pre-invoices and of their items by each filter, and the print
// dialog's range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

using TListaPreNota = std::vector<std::string>;

// Companies 1 and 2 of group 3; customers 5 (ALFA) and 6 (BETA); variants 51
// (SUPORTE) and 52 (LOCACAO); contract 1 (code 7) with item 10. Pre-invoices
// of company 1 (code, customer, date, total, cancelled):
//   1: 1, ALFA, 10/03/2025, 100.00, N: item SUPORTE MENSAL of contract item
//      10 and an item without variant; one installment of 100.00 settled.
//   2: 2, BETA, 15/03/2025, 100.00, N: an item without description; two
//      installments of 50.00, both settled.
//   3: 3, BETA, 20/03/2025, 80.00, N: no items; two titles, each with a
//      settled installment of 80.00.
//   4: 4, ALFA, 01/04/2025, 100.00, N: item Locacao de equipamento (52); its
//      installment of 100.00 still open.
//   5: 5, ALFA, 05/04/2025, 100.00, S: item SUPORTE; settled.
//   6: 6, ALFA, 06/04/2025, 100.00, null: item SUPORTE; settled.
//   8: 8, ALFA, 07/04/2025, 100.00, N: no items; settled, invoiced by 99.
// Pre-invoice 7 of company 2 (code 1, BETA, 10/03/2025, 100.00, N): item
// SUPORTE; settled.
void GravaPreNotas(TKvDataBase& Banco) {
  std::vector<std::string> Sql = {
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (3, 3, 'GRUPO')",
      "update EMPRESAS set FK_GRUPOEMPRESAS = 3 where PK = 1",
      "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 3)",
      "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (5, 1, 5, 'ALFA', 'S')",
      "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (6, 1, 6, 'BETA', 'S')",
      "insert into PRODUTOS (PK, FK_EMPRESAS) values (50, 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (51, 50, 'SUPORTE')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (52, 50, 'LOCACAO')",
      "insert into OPNOTAFISCAL (PK) values (9)",
      "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO) values (1, 1, 7, 5, '2025-01-01')",
      "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, QUANTIDADE) values (10, 1, 51, 1)"};
  const struct {
    int Pk, Empresa, Codigo, Cliente;
    const char *Data, *Total, *Cancelado;
  } PreNotas[] = {{1, 1, 1, 5, "2025-03-10", "100", "'N'"}, {2, 1, 2, 6, "2025-03-15", "100", "'N'"},
                  {3, 1, 3, 6, "2025-03-20", "80", "'N'"},  {4, 1, 4, 5, "2025-04-01", "100", "'N'"},
                  {5, 1, 5, 5, "2025-04-05", "100", "'S'"}, {6, 1, 6, 5, "2025-04-06", "100", "null"},
                  {7, 2, 1, 6, "2025-03-10", "100", "'N'"}, {8, 1, 8, 5, "2025-04-07", "100", "'N'"}};
  Sql.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, NOTASERVICO)"
                " values (99, 1, 5, 19, 'S')");
  for (const auto& P : PreNotas)
    Sql.push_back("insert into PRENOTA (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, FK_OPNOTAFISCAL, DATA, VALORSERVICO,"
                  " VALORTOTAL, CANCELADO) values (" +
                  std::to_string(P.Pk) + ", " + std::to_string(P.Empresa) + ", " + std::to_string(P.Codigo) + ", " +
                  std::to_string(P.Cliente) + ", " + (P.Pk == 4 ? "9" : "null") + ", '" + P.Data + "', " + P.Total +
                  ", " + P.Total + ", " + P.Cancelado + ")");
  const struct {
    int Pk, PreNota;
    const char *Grade, *Descricao, *ItemContrato;
  } Itens[] = {{101, 1, "51", "'SUPORTE MENSAL'", "10"}, {102, 1, "null", "'AVULSO'", "null"},
               {201, 2, "51", "null", "null"},           {401, 4, "52", "'Locacao de equipamento'", "null"},
               {501, 5, "51", "'SUPORTE'", "null"},      {601, 6, "51", "'SUPORTE'", "null"},
               {701, 7, "51", "'SUPORTE'", "null"}};
  for (const auto& It : Itens)
    Sql.push_back("insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, FK_ITENSCONTRATO, CODIGOITEM,"
                  " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (" +
                  std::to_string(It.Pk) + ", " + std::to_string(It.PreNota) + ", " + It.Grade + ", " +
                  It.ItemContrato + ", " + std::to_string(It.Pk % 100) + ", " + It.Descricao + ", 2, 25, 50)");
  // Title, pre-invoice, installment value, open value of each installment.
  const struct {
    int Titulo, PreNota, Empresa;
    std::vector<std::pair<const char*, const char*>> Parcelas;
  } Titulos[] = {{1, 1, 1, {{"100", "0"}}},          {2, 2, 1, {{"50", "0"}, {"50", "0"}}},
                 {3, 3, 1, {{"80", "0"}}},           {4, 3, 1, {{"80", "0"}}},
                 {5, 4, 1, {{"100", "100"}}},        {6, 5, 1, {{"100", "0"}}},
                 {7, 6, 1, {{"100", "0"}}},          {8, 7, 2, {{"100", "0"}}},
                 {9, 8, 1, {{"100", "0"}}}};
  for (const auto& Ti : Titulos) {
    Sql.push_back("insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_PRENOTA, FK_ENTIDADES, PAGARRECEBER,"
                  " QUANTIDADEPARCELAS, VALORTOTAL) values (" +
                  std::to_string(Ti.Titulo) + ", " + std::to_string(Ti.Empresa) + ", " + std::to_string(Ti.PreNota) +
                  ", 5, 'R', " + std::to_string(Ti.Parcelas.size()) + ", 100)");
    int N = 0;
    for (const auto& [Valor, Aberto] : Ti.Parcelas)
      Sql.push_back("insert into PARCPAGARRECEBER (FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA, VALORTOTAL,"
                    " VALOREMABERTOPARCELA) values (" +
                    std::to_string(Ti.Titulo) + ", " + std::to_string(++N) + ", " + Valor + ", " + Valor + ", " +
                    Aberto + ")");
  }
  Sql.push_back("update PRENOTA set FK_NOTAFISCALSAIDA = 99 where PK = 8");
  Executa(Banco, Sql);
}

std::vector<std::string> LePreNota(TKvDataBase& Banco, const char* Classe, const std::string& Query,
                                   const TParametrosQuery& Params, const std::vector<std::string>& Colunas) {
  return LeQueryDoModulo(Banco, Classe, Query, Params, Colunas);
}

// One key or all, only within the company; the items with their variant and
// the contract of the one billed from it.
TEST(CadPreNota, PreNotaPorChaveComItensEContrato) {
  TBancoTeste B(CopiaBancoModelo());
  GravaPreNotas(B.Banco);
  EXPECT_EQ(LePreNota(B.Banco, "TRDMCadPreNota", "QPreNota", {{"Pk", I(4)}, {"FK_Empresas", I(1)}},
                      {"CODIGO", "NOMECLIENTE", "VALORTOTAL"}),
            (TListaPreNota{"4|ALFA|100.00"}));
  EXPECT_EQ(LePreNota(B.Banco, "TRDMCadPreNota", "QPreNota", {{"Pk", I(7)}, {"FK_Empresas", I(1)}}, {"CODIGO"}),
            TListaPreNota{});
  EXPECT_EQ(LePreNota(B.Banco, "TRDMCadPreNota", "QPreNota", {{"Pk", I(0)}, {"FK_Empresas", I(2)}}, {"PK"}),
            (TListaPreNota{"7"}));
  EXPECT_EQ(LePreNota(B.Banco, "TRDMCadPreNota", "QItensPreNota", {{"Pk", I(1)}},
                      {"PK", "CODIGOPRODUTO", "DESCRICAOPRODUTO", "PKCONTRATO", "CODIGOCONTRATO"}),
            (TListaPreNota{"101|SUPORTE|SUPORTE MENSAL|1|7", "102|null|AVULSO|null|null"}));
  EXPECT_EQ(LePreNota(B.Banco, "TRDMCadPreNota", "QTitulosReceber", {{"Pk", I(3)}}, {"PK", "QUANTIDADEPARCELAS"}),
            (TListaPreNota{"3|1", "4|1"}));
}

// What each level of the nest writes: the pre-invoice's twenty columns, the
// items' eight (never the contract item), the title's twenty-one.
TEST(CadPreNota, ColunasEscritasPorNivel) {
  TBancoTeste B(CopiaBancoModelo());
  const struct {
    const char *Query, *Tabela, *Escritos;
  } Casos[] = {
      {"QPreNota", "PRENOTA",
       "PK CODIGO FK_EMPRESAS FK_ENTIDADES FK_OPNOTAFISCAL DATA VALORSERVICO VALORISS VALORIR VALOROUTROSIMP"
       " VALORINSS VALORTOTAL PERCENTUALISS VALORPIS VALORCOFINS VALORCSLL SERVICONOMUNICIPIO PERCENTUALDESCONTO"
       " VALORDESCONTO CANCELADO"},
      {"QItensPreNota", "ITENSPRENOTA",
       "PK FK_PRENOTA FK_GRADEPRODUTOS CODIGOITEM DESCRICAOPRODUTO QUANTIDADE VALORUNITARIO VALORTOTAL"},
      {"QTitulosReceber", "TITULOPAGARRECEBER",
       "QUANTIDADEPARCELAS VALORTOTAL VALORDESCONTO VALORCREDITO VALORORIGINAL DATALANCAMENTO DATAEMISSAO FK_PRENOTA"
       " FK_EMPRESAS FK_HISTORICOS FK_CONDICAOPAGAMENTO FK_ENTIDADES FK_RATEIOAREASEMPRESA FK_RATEIOCENTROCUSTO"
       " FK_CONTACORRENTE FK_TIPOPAGAMENTORECEBIMENTO PK DESCRICAOHISTORICO PAGARRECEBER DOCUMENTO FK_TIPODOCUMENTO"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Query);
    EXPECT_EQ(CamposDoNivel(B.Banco, QueryDoModulo("TRDMCadPreNota", C.Query).Sql, C.Tabela).Escritos,
              NomesOrdenados(C.Escritos));
  }
}

// Received: an installment of the full value settled, not cancelled nor
// invoiced, of the company; installments that only add up to the total are
// not enough, and two titles of the full value list the pre-invoice once.
TEST(CadPreNota, PreNotasRecebidasSemNota) {
  TBancoTeste B(CopiaBancoModelo());
  GravaPreNotas(B.Banco);
  EXPECT_EQ(LePreNota(B.Banco, "TRDMCadPreNota", "QPreNotasQuitadas", {{"iFK_Empresas", I(1)}},
                      {"PK", "CODIGO", "VALORTOTAL", "NOMECLIENTE"}),
            (TListaPreNota{"1|1|100.00|ALFA", "3|3|80.00|BETA"}));
  EXPECT_EQ(LePreNota(B.Banco, "TRDMCadPreNota", "QPreNotasQuitadas", {{"iFK_Empresas", I(2)}}, {"PK"}),
            (TListaPreNota{"7"}));
}

// An empty list of pre-invoices makes no invoice.
TEST(CadPreNota, ListaVaziaNaoFatura) {
  TBancoTeste B(CopiaBancoModelo());
  GravaPreNotas(B.Banco);
  Executa(B.Banco, {"insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO)"
                    " values (60, 1, 6, 'SERVICOS', 'S', 20)",
                    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_SERIENOTASERVICO)"
                    " values (1, 1, 60) matching (FK_EMPRESAS)"});
  EXPECT_EQ(LePreNota(B.Banco, "TRDMCadPreNota", "QFaturaPreNotas", {{"sFk_PreNotas", T("")}, {"iFK_Empresas", I(1)}},
                      {"IPKNOTA"}),
            TListaPreNota{});
}

// Each filter of the query alone: never a pre-invoice without items, nor one
// whose items all lack a description, nor one cancelled or with no mark.
TEST(ConPreNota, PreNotasPorFiltro) {
  TBancoTeste B(CopiaBancoModelo());
  GravaPreNotas(B.Banco);
  const struct {
    const char* Caso;
    TParametrosQuery Params;
    TListaPreNota Esperado;
  } Casos[] = {
      {"sem filtros", {}, {"1|ALFA|PRIMEIRA", "4|ALFA|PRIMEIRA"}},
      {"consolidado", {{"sConsolidado", T("S")}, {"FK_GrupoEmpresas", I(3)}},
       {"1|ALFA|PRIMEIRA", "1|BETA|SEGUNDA", "4|ALFA|PRIMEIRA"}},
      {"consolidado de outro grupo", {{"sConsolidado", T("S")}, {"FK_GrupoEmpresas", I(9)}},
       {"1|ALFA|PRIMEIRA", "4|ALFA|PRIMEIRA"}},
      {"período", {{"dDataIni", Data(2025, 3, 11)}, {"dDataFim", Data(2025, 4, 30)}}, {"4|ALFA|PRIMEIRA"}},
      {"até uma data", {{"dDataFim", Data(2025, 3, 10)}}, {"1|ALFA|PRIMEIRA"}},
      {"pré-nota", {{"iFK_PreNota", I(4)}}, {"4|ALFA|PRIMEIRA"}},
      {"cliente", {{"iFK_Entidades", I(6)}}, {}},
      {"operação", {{"iFK_OpNotaFiscal", I(9)}}, {"4|ALFA|PRIMEIRA"}},
      {"produto", {{"iFK_GradeProduto", I(52)}}, {"4|ALFA|PRIMEIRA"}},
      {"descrição em minúsculas", {{"sDescricaoProduto", T("locacao de")}}, {"4|ALFA|PRIMEIRA"}},
      {"descrição em maiúsculas", {{"sDescricaoProduto", T("LOCACAO DE")}}, {"4|ALFA|PRIMEIRA"}},
      {"descrição de item sem produto", {{"sDescricaoProduto", T("avulso")}}, {"1|ALFA|PRIMEIRA"}},
  };
  Executa(B.Banco, {"update EMPRESAS set NOME = 'PRIMEIRA' where PK = 1"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TParametrosQuery Params = {{"FK_Empresas", I(1)},     {"sConsolidado", T("N")},   {"FK_GrupoEmpresas", I(0)},
                               {"dDataIni", Vazia()},     {"dDataFim", Vazia()},      {"iFK_PreNota", I(0)},
                               {"iFK_Entidades", I(0)},   {"iFK_OpNotaFiscal", I(0)}, {"iFK_GradeProduto", I(0)},
                               {"sDescricaoProduto", T("")}};
    for (const auto& [Nome, Valor] : C.Params)
      for (auto& [N, V] : Params)
        if (N == Nome) V = Valor;
    EXPECT_EQ(LePreNota(B.Banco, "TRDMConPreNota", "QConPreNota", Params, {"CODIGO", "NOME", "NOMEEMPRESA"}),
              C.Esperado);
  }
}

// The items of one pre-invoice with a variant, by the same item filter.
TEST(ConPreNota, ItensDaPreNota) {
  TBancoTeste B(CopiaBancoModelo());
  GravaPreNotas(B.Banco);
  const struct {
    int PreNota, Grade;
    const char* Descricao;
    TListaPreNota Esperado;
  } Casos[] = {{1, 0, "", {"SUPORTE|SUPORTE MENSAL|2.000000|25.000000|50.00"}},
               {1, 52, "", {}},
               {1, 0, "mensal", {"SUPORTE|SUPORTE MENSAL|2.000000|25.000000|50.00"}},
               {1, 0, "avulso", {}},
               {2, 0, "", {}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.PreNota) + " " + C.Descricao);
    EXPECT_EQ(LePreNota(B.Banco, "TRDMConPreNota", "QConItensPreNota",
                        {{"FK_PreNota", I(C.PreNota)}, {"iFK_GradeProduto", I(C.Grade)},
                         {"sDescricaoProduto", T(C.Descricao)}},
                        {"CODIGOPRODUTO", "DESCRICAOPRODUTO", "QUANTIDADE", "VALORUNITARIO", "VALORTOTAL"}),
              C.Esperado);
  }
}

// The print dialog's range: the company's pre-invoices by code, cancelled
// ones too, each once however many titles it has (3 has two), by emission
// dates and by the kind of payment of one of its titles.
TEST(ImpressaoPreNota, FaixaDeCodigosUmaVezCada) {
  TBancoTeste B(CopiaBancoModelo());
  GravaPreNotas(B.Banco);
  Executa(B.Banco, {"update TITULOPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 6 where PK in (3, 4, 5)"});
  const struct {
    const char* Caso;
    TParametrosQuery Params;
    TListaPreNota Esperado;
  } Casos[] = {
      {"de 1 a 8", {}, {"1", "2", "3", "4", "5", "6", "8"}},
      {"de 2 a 4", {{"CodigoInicial", I(2)}, {"codigoFinal", I(4)}}, {"2", "3", "4"}},
      {"emitidas em abril", {{"dEmissaInicial", Data(2025, 4, 1)}, {"dEmissaoFinal", Data(2025, 4, 30)}},
       {"4", "5", "6", "8"}},
      {"por boleto", {{"iFk_TipoPagto", I(6)}}, {"3", "4"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TParametrosQuery Params = {{"Fk_Empresas", I(1)},        {"CodigoInicial", I(1)}, {"codigoFinal", I(8)},
                               {"dEmissaInicial", Vazia()}, {"dEmissaoFinal", Vazia()}, {"iFk_TipoPagto", I(0)}};
    for (const auto& [Nome, Valor] : C.Params)
      for (auto& [N, V] : Params)
        if (N == Nome) V = Valor;
    EXPECT_EQ(LePreNota(B.Banco, "TRDMImpressaoFormularios", "qPreNotasSelecionadas", Params, {"CODIGO"}),
              C.Esperado);
  }
}

}  // namespace
