// The rental selection of shipment and return invoices (DMCadLocacao) with
// what each rental item has moved (P_QTIDESREMESSARETORNO), and the
// external-phase orders still to invoice (DMCadPedidoFaseExterna), an
// order on an invoice refused change and delete.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

using TParamsLocacao = std::vector<std::pair<std::string, int>>;

// The rows of the module's query, with its parameters by name, each row's
// columns joined by " " and the rows by "; ".
std::string LinhasDaLocacao(TKvDataBase& Banco, const char* Classe, const char* Query, const TParamsLocacao& Params,
                            const std::vector<const char*>& Colunas) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(QueryDoModulo(Classe, Query).Sql);
  // The loop goes over the parameters found in the SQL, so a name in Params that the SQL does not
  // have is passed over without an error, and a parameter that Params leaves out gets no value
  // here. Names match in any case.
  for (size_t I = 0; I < Q.Params().Count(); ++I)
    for (const auto& [Nome, Valor] : Params)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(TValor::Inteiro32(Valor));
  std::string Texto;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::string Linha;
    // A null column adds no text but still its space, so missing values show as trailing blanks:
    // order 21, without a phase, reads "21 1  ". The space depends on Linha having text already,
    // so the first column asked for should be one that is filled, as PK is.
    for (const char* C : Colunas) Linha += (Linha.empty() ? "" : " ") + ValorParaTexto(Q.FieldByName(C));
    Texto += (Texto.empty() ? "" : "; ") + Linha;
  }
  Q.Close();
  return Texto;
}

// Rental 10 (code 7) of customer 5, item 100 of 10 pieces of product 50
// (unit "PC"); rental 11 (code 3) renews nothing and is renewed by 10.
// Outgoing invoice 1 ships 6 (item 1001), invoice 2 returns 2 (item 1002),
// incoming invoice 3 brings 1 back (item 1003).
void GravaLocacao(TKvDataBase& Banco) {
  // Rows go in from parent to child, and rental 10 before rental 11, which names it. Company 1 and
  // renewal status 3 are used but not written here. Invoice 2 leaves STATUSNOTA out, so its return
  // has to count without one. The column filled in ITENSNOTASITENSLOCACAO tells a shipment from a
  // return.
  Executa(
      Banco,
      {"insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (5, 1, 5, 'LOCATARIO')",
       "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (40, 'PC')",
       "insert into PRODUTOS (PK, FK_UNIDADEESTOQUE) values (50, 40)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (51, 50, 'ANDAIME')",
       "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_STATUSRENOVACAO) values (10, 1, 5, 7, 3)",
       "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_LOCACAORENOVADA) values (11, 1, 5, 3, 10)",
       "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE) "
       "values (100, 10, 51, 'ANDAIME', 10)",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (1, 1, 1, 'A')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (2, 1, 2)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (1001, 1, 6)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (1002, 2, 2)",
       "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS) values (3, 1)",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, QUANTIDADEITEM) values (1003, 3, 1)",
       "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA) values (1, 100, 1001)",
       "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOPROPRIA) values (2, 100, 1002)",
       "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOCLIENTE) values (3, 100, 1003)"});
}

// Shipped, returned on an own invoice and returned on the customer's, as one text. Rows are joined
// without a mark between them, so a comparison with three numbers also fails if the procedure
// answers no row or more than one.
std::string QuantidadesMovidas(TKvDataBase& Banco, int Item) {
  const TLinhas L = Linhas(Banco,
                           "select NQTDREMESSA, NQTDRETORNONFPROPRIA, NQTDRETORNONFCLIENTE "
                           "from P_QTIDESREMESSARETORNO(:Item)",
                           {I(Item)});
  std::string Texto;
  for (const auto& Linha : L)
    for (const auto& V : Linha) Texto += (Texto.empty() ? "" : " ") + V;
  return Texto;
}

}  // namespace

// Each movement in its own column, with the quantities' six decimals; a
// cancelled or denied shipment moved nothing; an item without ties answers
// zeros; shipments of 0,1 and 0,2 add up to exactly 0,3.
TEST(CadLocacao, QuantidadesDeRemessaERetorno) {
  TBancoTeste B(CopiaBancoModelo());
  GravaLocacao(B.Banco);
  // Item 101 gets no link at all. Item 102 gets two shipment links, both to items of invoice 2,
  // the one that also carries a return of item 100.
  Executa(B.Banco, {"insert into ITENSLOCACAO (PK, FK_LOCACAO, QUANTIDADE) values (101, 10, 4)",
                    "insert into ITENSLOCACAO (PK, FK_LOCACAO, QUANTIDADE) values (102, 10, 1)",
                    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (1004, 2, 0.1)",
                    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (1005, 2, 0.2)",
                    "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA)"
                    " values (4, 102, 1004)",
                    "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA)"
                    " values (5, 102, 1005)"});
  EXPECT_EQ(QuantidadesMovidas(B.Banco, 100), "6.000000 2.000000 1.000000");
  EXPECT_EQ(QuantidadesMovidas(B.Banco, 101), "0.000000 0.000000 0.000000");
  // Links of one kind are summed: 1004 and 1005 give 0.1 + 0.2 in the first column and leave the
  // other two at zero.
  EXPECT_EQ(QuantidadesMovidas(B.Banco, 102), "0.300000 0.000000 0.000000");
  // The cases run in order on the same rows. Only invoice 1 changes, so the first number goes 0, 0
  // and back to 6 while the returns stay 2 and 1: the quantity follows the current status of the
  // invoice.
  const struct { const char *Status, *Esperado; } Casos[] = {{"C", "0.000000 2.000000 1.000000"},
                                                             {"D", "0.000000 2.000000 1.000000"},
                                                             {"N", "6.000000 2.000000 1.000000"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Status);
    Executa(B.Banco, {std::string("update NOTAFISCALSAIDA set STATUSNOTA = '") + C.Status + "' where PK = 1"});
    EXPECT_EQ(QuantidadesMovidas(B.Banco, 100), C.Esperado);
  }
}

// The customer's rentals of the company in code order, or the one by key,
// each with the rental that names it renewed; its items with product, unit
// and what moved.
TEST(CadLocacao, SelecaoDeRemessaERetorno) {
  TBancoTeste B(CopiaBancoModelo());
  GravaLocacao(B.Banco);
  const char* Locacoes[] = {"PK", "CODIGO", "NOMEENTIDADE", "STATUSRENOVACAO", "CODIGOLOCACAOORIGEM"};
  // Customer and company pick a list; Pk picks one rental with the other two at 0. Rental 11 comes
  // first because its code 3 is below 7, and its status and origin come out empty, hence the two
  // blanks before ";". Rental 10 shows origin 3, the code of rental 11, whose FK_LOCACAORENOVADA
  // is 10.
  const struct {
    int Entidade, Empresa, Pk;
    const char* Esperado;
  } Casos[] = {{5, 1, 0, "11 3 LOCATARIO  ; 10 7 LOCATARIO Renovada 3"},
               {0, 0, 10, "10 7 LOCATARIO Renovada 3"},
               {5, 2, 0, ""},
               {6, 1, 0, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Entidade) + " " + std::to_string(C.Pk));
    // {Locacoes, Locacoes + 5} builds the column list from a pointer range, so the 5 has to follow
    // the size of the array.
    EXPECT_EQ(LinhasDaLocacao(B.Banco, "TRDmCadLocacao", "QSelLocacaoNFRemessaRetorno",
                              {{"FK_Entidades", C.Entidade}, {"FK_Empresas", C.Empresa}, {"Pk", C.Pk}},
                              {Locacoes, Locacoes + 5}),
              C.Esperado);
  }
  const DefinicaoQuery& Itens = QueryDoModulo("TRDmCadLocacao", "QSelItemLocacaoNFRemessaRetorno");
  EXPECT_EQ(Itens.Mestre, "QSelLocacaoNFRemessaRetorno");
  EXPECT_EQ(Itens.FieldLink, "FK_LOCACAO");
  // PK here is the rental's key, not the item's: the query runs without its master, so the key is
  // bound by hand. The amounts that QuantidadesMovidas gives as "6.000000" are written by
  // ValorParaTexto as 6.
  EXPECT_EQ(LinhasDaLocacao(B.Banco, "TRDmCadLocacao", "QSelItemLocacaoNFRemessaRetorno", {{"PK", 10}},
                            {"PK", "CODIGOPRODUTO", "CODUNIDADEMEDIDA", "NQTDREMESSA", "NQTDRETORNONFPROPRIA",
                             "NQTDRETORNONFCLIENTE"}),
            "100 ANDAIME PC 6 2 1");
}

// Orders 20 (code 2, supplier 5) and 21 (code 1, supplier 6) of company 1,
// 22 of company 2; 23 is on an invoice item and never offered.
TEST(CadPedidoFaseExterna, PedidosAGerarNota) {
  TBancoTeste B(CopiaBancoModelo());
  // Only order 20 has a production phase: it reaches 'GALVANIZAR' and production order 77 through
  // row 32. Order 21 has none and must still be offered, with both columns empty.
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (5, 1, 5, 'GALVANIZADORA')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (6, 1, 6, 'PINTURA')",
           "insert into FASESPRODUCAO (PK, DESCRICAO) values (30, 'GALVANIZAR')",
           "insert into ORDEMPRODUCAO (PK, CODIGO, DESCRICAOPRODUTO) values (31, 77, 'GRADE')",
           "insert into FASESORDEMPRODUCAO (PK, FK_FASESPRODUCAO, FK_ORDEMPRODUCAO) values (32, 30, 31)",
           "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_FASESORDEMPRODUCAO) "
           "values (20, 1, 5, 2, 32)",
           "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (21, 1, 6, 1)",
           "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (22, 2, 5, 3)",
           "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (23, 1, 5, 4)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (1, 1, 9)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOFASEEXTERNA) values (1, 1, 23)"});
  // A 0 leaves that filter out and two filters apply together, so order 20 with supplier 6 gives
  // nothing. Code order puts 21 (code 1) before 20 (code 2). Order 23 stays out even when asked
  // for by its key, and 22 is in no answer because FK_Empresas is 1 in every case.
  const struct {
    int Pedido, Entidade;
    const char* Esperado;
  } Casos[] = {
      {0, 0, "21 1  ; 20 2 77 GALVANIZAR"}, {20, 0, "20 2 77 GALVANIZAR"}, {0, 6, "21 1  "}, {23, 0, ""}, {20, 6, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pedido) + " " + std::to_string(C.Entidade));
    EXPECT_EQ(LinhasDaLocacao(B.Banco, "TRDMCadPedidoFaseExterna", "QPedidosGerarNota",
                              {{"FK_Empresas", 1}, {"iPkPedido", C.Pedido}, {"iFK_Entidades", C.Entidade}},
                              {"PK", "CODIGO", "CODIGOOP", "DESCRICAOFASE"}),
              C.Esperado);
  }
  // The order form's query names the invoice that carries the order.
  EXPECT_EQ(LinhasDaLocacao(B.Banco, "TRDMCadPedidoFaseExterna", "QPedidoFaseExterna", {{"FK_Empresas", 1}, {"Pk", 23}},
                            {"PK", "PKNOTASAIDA", "CODIGONOTASAIDA"}),
            "23 1 9");
}

// An order carried by an outgoing invoice item is neither changed nor
// deleted through the order form's provider; another order is, and a new
// one is written.
TEST(CadPedidoFaseExterna, PedidoComNotaNaoAlteraNemApaga) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco,
          {"insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, CODIGO) values (20, 1, 1)",
           "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, CODIGO) values (21, 1, 2)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (1, 1, 9)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOFASEEXTERNA) values (1, 1, 20)"});
  const DefinicaoProvedor* P =
      ProcuraProvedor(*CatalogoModulos().Procura("TRDMCadPedidoFaseExterna"), "dspPedidoFaseExterna");
  // Stops the test if the provider is not found or has no check, since the cases below call
  // P->ConfereDelta.
  ASSERT_TRUE(P && P->ConfereDelta);
  // The order of the fields gives the values of each line their meaning: {I(20), I(1)} is PK 20
  // with CODIGO 1.
  const TFieldDefs Campos = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                             {.Name = "CODIGO", .DataType = TFieldType::ftInteger}};
  const std::string Mensagem = "Pedido já possui Nota Fiscal gerada";
  // Each line carries the sides its status has: a change the old and new values, a delete only the
  // old, an insert only the new, with a null PK. An empty Erro means that the check must let the
  // line through.
  const struct {
    const char* Caso;
    TLinhaDelta Linha;
    std::string Erro;
  } Casos[] = {
      {"o pedido da nota alterado",
       {.Status = TUpdateStatus::usModified, .Originais = {I(20), I(1)}, .Novos = {I(20), I(5)}}, Mensagem},
      {"o pedido da nota apagado", {.Status = TUpdateStatus::usDeleted, .Originais = {I(20), I(1)}}, Mensagem},
      {"outro pedido alterado",
       {.Status = TUpdateStatus::usModified, .Originais = {I(21), I(2)}, .Novos = {I(21), I(6)}}, ""},
      {"outro pedido apagado", {.Status = TUpdateStatus::usDeleted, .Originais = {I(21), I(2)}}, ""},
      {"um pedido novo", {.Status = TUpdateStatus::usInserted, .Novos = {TValor(), I(3)}}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Erro;
    try {
      // The check refuses by throwing. One line per delta ties the answer to that line, and Erro,
      // new in each turn, stays empty when nothing is thrown.
      P->ConfereDelta(TDelta{Campos, {C.Linha}}, B.Banco);
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    // The full message is compared, so this fails for a refusal that did not come, for an
    // unexpected one and for an error with another text.
    EXPECT_EQ(Erro, C.Erro);
  }
}
