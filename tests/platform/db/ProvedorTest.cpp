// The provider between a server module's queries and the client datasets:
// packets with nested details, deltas applied through update statements or
// written statements, cascading deletes, row errors and data requests.
#include <gtest/gtest.h>

#include <functional>

#include "BancoTemporario.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Conversao.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/db/DataSource.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/RemoteDataModule.h"
#include "platform/db/StoredProc.h"
#include "platform/db/UpdateSql.h"

// Values as failures show them.
void PrintTo(const TValor& Valor, std::ostream* Saida) {
  *Saida << (Valor.EhNulo() ? "null" : "'" + ValorParaTexto(Valor) + "'");
}

namespace {

// A module as the server declares them: a sale, its items and their
// deliveries nested in one provider; the deliveries have no update
// statements, so their rows are written by statements the provider writes.
struct TModuloPedidos : TRemoteDataModule {
  // The strings passed to Cria are the names the rest of the tests rely on: AS_GetRecords finds
  // the provider as "dspPedido", and the nested field in the packet is called "QItemPedido" after
  // its query. Renaming a component therefore means changing the lookups too.
  TKvTransaction& TrPedidos = Cria<TKvTransaction>("TrPedidos");
  TKvQuery& QPedido = Cria<TKvQuery>("QPedido");
  TKvUpdateSql& updPedido = Cria<TKvUpdateSql>("updPedido");
  TKvDataSource& dsPedido = Cria<TKvDataSource>("dsPedido");
  TKvQuery& QItemPedido = Cria<TKvQuery>("QItemPedido");
  TKvUpdateSql& updItemPedido = Cria<TKvUpdateSql>("updItemPedido");
  TKvDataSource& dsItemPedido = Cria<TKvDataSource>("dsItemPedido");
  TKvQuery& QEntregaItem = Cria<TKvQuery>("QEntregaItem");
  TKvDataSetProvider& dspPedido = Cria<TKvDataSetProvider>("dspPedido");

  // Wires the nest from the top down. The three queries share one connection and one transaction,
  // so a whole nested read or apply stands or falls together. Banco is kept by address and must
  // outlive the module, which is why the tests declare the connection first.
  explicit TModuloPedidos(TKvDataBase& Banco) {
    for (TKvQuery* Q : {&QPedido, &QItemPedido, &QEntregaItem}) {
      Q->SetDatabase(&Banco);
      Q->SetTransaction(&TrPedidos);
    }
    // The parameter occurs twice and each occurrence is a parameter of its own. With 0 the first
    // condition holds for every row and all sales are read; with 2 only the sale whose PK is 2 is.
    QPedido.SetSQL({"select PK, NUMERO, CLIENTE, TOTAL, EMISSAO from PEDIDO", "where :PK = 0 or PK = :PK",
                    "order by PK"});
    updPedido.SetSQL(TUpdateKind::ukInsert, {"insert into PEDIDO (PK, NUMERO, CLIENTE, TOTAL, EMISSAO)",
                                             "values (:PK, :NUMERO, :CLIENTE, :TOTAL, :EMISSAO)"});
    // The row is found by :OLD_PK while :PK is among the values written, so an edit that changes
    // the key itself can still find its row.
    updPedido.SetSQL(TUpdateKind::ukModify, {"update PEDIDO set PK = :PK, NUMERO = :NUMERO, CLIENTE = :CLIENTE,",
                                             "TOTAL = :TOTAL, EMISSAO = :EMISSAO where PK = :OLD_PK"});
    // Only the sale is deleted here. Its items and their deliveries go by the cascade of the
    // database, which the delete test checks.
    updPedido.SetSQL(TUpdateKind::ukDelete, {"delete from PEDIDO where PK = :OLD_PK"});
    QPedido.SetUpdateObject(&updPedido);
    dsPedido.SetDataSet(&QPedido);

    QItemPedido.SetSQL({"select PK, FK_PEDIDO, PRODUTO, QUANTIDADE, PRECO from ITEMPEDIDO",
                        "where FK_PEDIDO = :PK order by PK"});
    // The data source ties this query to the current sale: its :PK is the PK of that sale, not the
    // item's. The field link names the item's column that holds the master's key, and the packet
    // carries the pair as CamposMestre PK and CamposDetalhe FK_PEDIDO.
    QItemPedido.SetDataSource(&dsPedido);
    QItemPedido.SetFieldLink("FK_PEDIDO");
    updItemPedido.SetSQL(TUpdateKind::ukInsert, {"insert into ITEMPEDIDO (PK, FK_PEDIDO, PRODUTO, QUANTIDADE, PRECO)",
                                                 "values (:PK, :FK_PEDIDO, :PRODUTO, :QUANTIDADE, :PRECO)"});
    updItemPedido.SetSQL(TUpdateKind::ukModify,
                         {"update ITEMPEDIDO set PK = :PK, FK_PEDIDO = :FK_PEDIDO, PRODUTO = :PRODUTO,",
                          "QUANTIDADE = :QUANTIDADE, PRECO = :PRECO where PK = :OLD_PK"});
    updItemPedido.SetSQL(TUpdateKind::ukDelete, {"delete from ITEMPEDIDO where PK = :OLD_PK"});
    QItemPedido.SetUpdateObject(&updItemPedido);
    dsItemPedido.SetDataSet(&QItemPedido);

    // PRODUTO comes from a subselect on ITEMPEDIDO and is no column of ENTREGAITEM. As this query
    // has no update object, the statements written for its rows must leave PRODUTO out.
    QEntregaItem.SetSQL({"select E.PK, E.FK_ITEMPEDIDO, E.DATA, E.QUANTIDADE, E.OBS,",
                         "(select PRODUTO from ITEMPEDIDO I where I.PK = E.FK_ITEMPEDIDO) as PRODUTO",
                         "from ENTREGAITEM E where E.FK_ITEMPEDIDO = :PK order by E.PK"});
    QEntregaItem.SetDataSource(&dsItemPedido);
    QEntregaItem.SetFieldLink("FK_ITEMPEDIDO");
    // Only the outermost query is given to the provider; items and deliveries are reached from it
    // through the data sources.
    dspPedido.SetDataSet(&QPedido);
  }
};

// Masters are inserted before their details because of the foreign keys. The rows cover the cases
// the tests need: sale 1 has two items with two and one deliveries, sale 2 has null total and date
// and one item without deliveries, and the prices use up to six decimals.
void Semeia(TConexaoTeste& C) {
  C.Executa({"insert into PEDIDO values (1, 101, 'Ana', 150.75, '2024-03-01')",
             "insert into PEDIDO values (2, 102, 'Bruno', null, null)",
             "insert into ITEMPEDIDO values (11, 1, 'Parafuso', 10.5, 1.234567)",
             "insert into ITEMPEDIDO values (12, 1, 'Porca', 3, 0.000001)",
             "insert into ITEMPEDIDO values (21, 2, 'Arruela', 1, 2)",
             "insert into ENTREGAITEM values (111, 11, '2024-03-05', 5.25, 'primeira')",
             "insert into ENTREGAITEM values (112, 11, '2024-03-09', 5.25, null)",
             "insert into ENTREGAITEM values (121, 12, '2024-03-05', 3, null)"});
}

// Invoices go first, since an invoice refuses the deletion of its sale. Items and deliveries need
// no statement because deleting the sales removes them in cascade.
void Limpa(TConexaoTeste& C) { C.Executa({"delete from FATURA", "delete from PEDIDO", "delete from ESCALAS"}); }

// PK is created twice on purpose, one parameter for each occurrence of :PK in the sales query.
TParams ParametrosPedido(int Pk) {
  TParams P;
  P.CreateParam(TFieldType::ftInteger, "PK").Value = TValor::Inteiro32(Pk);
  P.CreateParam(TFieldType::ftInteger, "PK").Value = TValor::Inteiro32(Pk);
  return P;
}

// The client's datasets of the nest, read from the module.
struct TClientePedidos {
  TClientDataSet Pedidos, Itens, Entregas;
  // The order matters: the field "QItemPedido" exists only once Pedidos is open, and
  // "QEntregaItem" only once Itens is bound to its own field. From then on the details follow the
  // current row of their master. The default Pk of 0 reads all sales.
  explicit TClientePedidos(IAppServer& Servidor, int Pk = 0) {
    Pedidos.RemoteServer = &Servidor;
    Pedidos.ProviderName = "dspPedido";
    Pedidos.Params = ParametrosPedido(Pk);
    Pedidos.Open();
    Itens.SetDataSetField(&Pedidos.FieldByName("QItemPedido"));
    Entregas.SetDataSetField(&Itens.FieldByName("QEntregaItem"));
  }
};

// Passes every call on to the module, keeping the deltas it carried.
struct TServidorEspiao : IAppServer {
  // Held by reference, so the module must outlive the spy.
  IAppServer& Destino;
  std::vector<TDelta> Deltas;
  explicit TServidorEspiao(IAppServer& D) : Destino(D) {}
  std::string AS_GetRecords(const std::string& Provedor, int Count, bool Continuacao, const std::string& Comando,
                            const TParams& Params) override {
    return Destino.AS_GetRecords(Provedor, Count, Continuacao, Comando, Params);
  }
  std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string& Provedor, const std::string& Delta,
                                              int MaxErrors) override {
    // The delta is decoded only for the record; the module receives the original text. It is kept
    // before the call, so it is there even when the module throws.
    Deltas.push_back(DecodificaDelta(Delta));
    return Destino.AS_ApplyUpdates(Provedor, Delta, MaxErrors);
  }
  TValor AS_DataRequest(const std::string& Provedor, const TValor& Dado) override {
    return Destino.AS_DataRequest(Provedor, Dado);
  }
  void AS_Execute(const std::string& Provedor, const std::string& Comando, TParams& Params) override {
    Destino.AS_Execute(Provedor, Comando, Params);
  }
};

// Reads through a query of its own, apart from the module's provider, and gives one string per row
// with the values joined by '|' and null shown as "-". Sale 2, for example, reads "2|102|Bruno|-".
// Numbers come with a decimal comma and dates as day/month/year.
std::vector<std::string> Linhas(TConexaoTeste& C, const std::string& Sql) {
  TKvQuery Q;
  Q.SetDatabase(&C.Banco);
  Q.SetSQLText(Sql);
  std::vector<std::string> R;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::string Linha;
    for (const TValor& V : Q.Valores()) {
      if (!Linha.empty()) Linha += '|';
      Linha += V.EhNulo() ? "-" : ValorParaTexto(V);
    }
    R.push_back(Linha);
  }
  return R;
}

// Returns the message of the exception, or "sem erro" when nothing was thrown, so that a missing
// error shows up as a plain text mismatch. Exceptions that do not derive from std::runtime_error
// pass through to the test framework.
std::string Erro(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const std::runtime_error& E) {
    return E.what();
  }
  return "sem erro";
}

}  // namespace

TEST(TKvDataSetProvider, LeOMestreComDoisNiveisDeDetalhesNumPacote) {
  TConexaoTeste C;
  Semeia(C);
  TModuloPedidos M(C.Banco);
  const TPacoteDados P = DecodificaPacote(M.AS_GetRecords("dspPedido", -1, false, "", ParametrosPedido(0)));

  // Five selected columns plus one field for the nested items, which comes last.
  ASSERT_EQ(P.Campos.size(), 6u);
  EXPECT_EQ(P.Campos[0].Name, "PK");
  EXPECT_TRUE(P.Campos[0].Required);
  EXPECT_EQ(P.Campos[2].DataType, TFieldType::ftString);
  EXPECT_EQ(P.Campos[2].Size, 60);
  EXPECT_FALSE(P.Campos[2].Required);
  EXPECT_EQ(P.Campos[3].DataType, TFieldType::ftBCD);
  // For a decimal field Size is the number of decimals and Precision the total of digits, so TOTAL
  // is described as 18 digits with 2 after the point.
  EXPECT_EQ(P.Campos[3].Size, 2);
  EXPECT_EQ(P.Campos[3].Precision, 18);
  EXPECT_EQ(P.Campos[4].DataType, TFieldType::ftDate);
  const TFieldDef& Itens = P.Campos[5];
  EXPECT_EQ(Itens.Name, "QItemPedido");
  EXPECT_EQ(Itens.DataType, TFieldType::ftDataSet);
  // The link travels with the field definition, so the client knows which detail column to fill
  // from which master column when it appends a nested row.
  EXPECT_EQ(Itens.CamposMestre, std::vector<std::string>{"PK"});
  EXPECT_EQ(Itens.CamposDetalhe, std::vector<std::string>{"FK_PEDIDO"});
  ASSERT_EQ(Itens.ChildDefs.size(), 6u);
  const TFieldDef& Entregas = Itens.ChildDefs[5];
  EXPECT_EQ(Entregas.Name, "QEntregaItem");
  EXPECT_EQ(Entregas.CamposMestre, std::vector<std::string>{"PK"});
  EXPECT_EQ(Entregas.CamposDetalhe, std::vector<std::string>{"FK_ITEMPEDIDO"});
  // Six again, but without a nested field: the sixth is PRODUTO, the column computed by the
  // subselect.
  ASSERT_EQ(Entregas.ChildDefs.size(), 6u);
  EXPECT_EQ(Entregas.ChildDefs[4].DataType, TFieldType::ftMemo);

  EXPECT_TRUE(P.Fim);
  ASSERT_EQ(P.Linhas.size(), 2u);
  // Decimals are compared as digits and scale, 15075 with 2 decimals being 150.75, so a detour
  // through floating point would be noticed.
  EXPECT_EQ(P.Linhas[0].Valores[3], TValor::Decimal(TDecimal(15075, 2)));
  EXPECT_EQ(P.Linhas[0].Valores[4], TValor::Data(EncodeDate(2024, 3, 1)));
  EXPECT_TRUE(P.Linhas[1].Valores[3].EhNulo());
  ASSERT_EQ(P.Linhas[0].Aninhados.size(), 1u);
  const auto& ItensDe1 = P.Linhas[0].Aninhados[0];
  ASSERT_EQ(ItensDe1.size(), 2u);
  EXPECT_EQ(ItensDe1[0].Valores[4], TValor::Decimal(TDecimal(1234567, 6)));
  // The smallest price at this scale: 1 with 6 decimals is 0.000001.
  EXPECT_EQ(ItensDe1[1].Valores[4], TValor::Decimal(TDecimal(1, 6)));
  ASSERT_EQ(ItensDe1[0].Aninhados[0].size(), 2u);
  EXPECT_EQ(ItensDe1[0].Aninhados[0][0].Valores[4], TValor::Texto("primeira"));
  EXPECT_EQ(ItensDe1[0].Aninhados[0][1].Valores[5], TValor::Texto("Parafuso"));
  EXPECT_EQ(ItensDe1[1].Aninhados[0].size(), 1u);
  EXPECT_EQ(P.Linhas[1].Aninhados[0].size(), 1u);
  // Item 21 has no deliveries. Its nested list is still present, only empty.
  EXPECT_TRUE(P.Linhas[1].Aninhados[0][0].Aninhados[0].empty());
  // Reading all rows in one packet leaves nothing to continue, so the queries are closed at once.
  EXPECT_FALSE(M.QPedido.Active());
  EXPECT_FALSE(M.QItemPedido.Active());
  EXPECT_FALSE(M.TrPedidos.InTransaction()) << "the read's transaction ends when its query closes";

  // The same packet as the client's datasets hold it.
  TClientePedidos Cliente(M);
  EXPECT_EQ(Cliente.Pedidos.RecordCount(), 2);
  // The count covers the items of the current sale only: items 11 and 12 of sale 1, not the three
  // in the table.
  EXPECT_EQ(Cliente.Itens.RecordCount(), 2);
  EXPECT_EQ(Cliente.Itens.FieldByName("PRECO").AsBCD().ParaTexto(), "1.234567");
  EXPECT_EQ(Cliente.Entregas.RecordCount(), 2);
  // AsString writes the decimal comma, while ParaTexto above writes a point whatever the display
  // format.
  EXPECT_EQ(Cliente.Entregas.FieldByName("QUANTIDADE").AsString(), "5,25");
  EXPECT_EQ(Cliente.Entregas.FieldByName("OBS").AsString(), "primeira");
  // Moving to item 12 also changes which deliveries are visible, from the two of item 11 to the
  // single one of item 12.
  Cliente.Itens.Next();
  EXPECT_EQ(Cliente.Itens.FieldByName("PRODUTO").AsString(), "Porca");
  EXPECT_EQ(Cliente.Entregas.RecordCount(), 1);
  Cliente.Pedidos.Next();
  EXPECT_EQ(Cliente.Pedidos.FieldByName("CLIENTE").AsString(), "Bruno");
  EXPECT_EQ(Cliente.Itens.RecordCount(), 1);
  EXPECT_EQ(Cliente.Entregas.RecordCount(), 0);

  // With the key given, the same query returns just that sale.
  TClientePedidos Um(M, 2);
  EXPECT_EQ(Um.Pedidos.RecordCount(), 1);
  EXPECT_EQ(Um.Pedidos.FieldByName("NUMERO").AsInteger(), 102);
  Limpa(C);
}

TEST(TKvDataSetProvider, LeEmPacotesComATransacaoAbertaAteOFim) {
  TConexaoTeste C;
  Semeia(C);
  TModuloPedidos M(C.Banco);
  TClientDataSet Pedidos;
  Pedidos.RemoteServer = &M;
  Pedidos.ProviderName = "dspPedido";
  Pedidos.Params = ParametrosPedido(0);
  // One sale per packet, so the server has to keep its query open between calls.
  Pedidos.PacketRecords = 1;
  Pedidos.Open();
  EXPECT_EQ(Pedidos.RecordCount(), 1);
  EXPECT_TRUE(M.QPedido.Active());
  EXPECT_TRUE(M.TrPedidos.InTransaction());
  // Moving past the last loaded row fetches the next packet. Sale 2 is the last one, so this
  // packet also closes the query and ends the transaction.
  Pedidos.Next();
  EXPECT_EQ(Pedidos.FieldByName("PK").AsInteger(), 2);
  EXPECT_EQ(Pedidos.RecordCount(), 2);
  EXPECT_FALSE(M.QPedido.Active());
  EXPECT_FALSE(M.TrPedidos.InTransaction());
  Limpa(C);
}

TEST(TKvDataSetProvider, AplicaInclusoesEAlteracoesComOMestreAntesDosDetalhes) {
  TConexaoTeste C;
  Semeia(C);
  TModuloPedidos M(C.Banco);
  TServidorEspiao Espiao(M);
  TClientePedidos Cliente(Espiao);
  TClientDataSet& Pedidos = Cliente.Pedidos;
  TClientDataSet& Itens = Cliente.Itens;
  TClientDataSet& Entregas = Cliente.Entregas;

  // The client stands on sale 1, item 11 and delivery 111, so these edits touch one row at each
  // level of the same branch.
  Pedidos.Edit();
  Pedidos.FieldByName("CLIENTE").SetAsString("Ana Maria");
  Pedidos.Post();
  Itens.Edit();
  Itens.FieldByName("PRECO").SetAsBCD(TDecimal::DeTexto("2.000001"));
  Itens.Post();
  // FK_ITEMPEDIDO is not set here. The link fills it from the current item, and the final check
  // expects row 113 to hold 11.
  Entregas.Append();
  Entregas.FieldByName("PK").SetAsInteger(113);
  Entregas.FieldByName("QUANTIDADE").SetAsString("0,0001");
  Entregas.Post();

  // A new sale with an item and its delivery: three levels of inserts.
  Pedidos.Append();
  // CLIENTE and EMISSAO are left unset and must arrive as null. The negative total checks that the
  // sign survives where the whole part is zero.
  Pedidos.FieldByName("PK").SetAsInteger(3);
  Pedidos.FieldByName("NUMERO").SetAsInteger(103);
  Pedidos.FieldByName("TOTAL").SetAsBCD(TDecimal::DeTexto("-0.01"));
  Pedidos.Post();
  Itens.Append();
  Itens.FieldByName("PK").SetAsInteger(31);
  Itens.FieldByName("PRODUTO").SetAsString("Prego");
  // Fifteen digits, four of them decimals, must reach the table without rounding.
  Itens.FieldByName("QUANTIDADE").SetAsBCD(TDecimal::DeTexto("99999999999.9999"));
  Itens.Post();
  Entregas.Append();
  Entregas.FieldByName("PK").SetAsInteger(311);
  // A leap day typed as day/month/year and, below, a text with accented letters test the
  // conversions on the way to the database.
  Entregas.FieldByName("DATA").SetAsString("29/02/2024");
  Entregas.FieldByName("OBS").SetAsString("ação");
  Entregas.Post();

  // The result is the number of errors. Masters have to be inserted before their details, or the
  // foreign keys would refuse item 31 and delivery 311.
  EXPECT_EQ(Pedidos.ApplyUpdates(0), 0);
  EXPECT_EQ(Pedidos.ChangeCount(), 0);
  EXPECT_FALSE(M.TrPedidos.InTransaction()) << "the apply commits the transaction it started";

  // One apply on the outermost dataset sends a single delta for the whole nest. Sale 2 was not
  // touched, so only sales 1 and 3 are in it.
  ASSERT_EQ(Espiao.Deltas.size(), 1u);
  const TDelta& D = Espiao.Deltas[0];
  ASSERT_EQ(D.Linhas.size(), 2u);
  EXPECT_EQ(D.Linhas[0].Status, TUpdateStatus::usModified);
  EXPECT_EQ(D.Linhas[1].Status, TUpdateStatus::usInserted);
  ASSERT_EQ(D.Linhas[1].Aninhados[0].size(), 1u);
  EXPECT_EQ(D.Linhas[1].Aninhados[0][0].Status, TUpdateStatus::usInserted);

  // A second connection sees only what was committed, so these checks prove the commit as well as
  // the values.
  TConexaoTeste Outra;
  EXPECT_EQ(Linhas(Outra, "select PK, NUMERO, CLIENTE, TOTAL from PEDIDO order by PK"),
            (std::vector<std::string>{"1|101|Ana Maria|150,75", "2|102|Bruno|-", "3|103|-|-0,01"}));
  EXPECT_EQ(Linhas(Outra, "select PK, FK_PEDIDO, PRODUTO, QUANTIDADE, PRECO from ITEMPEDIDO order by PK"),
            (std::vector<std::string>{"11|1|Parafuso|10,5|2,000001", "12|1|Porca|3|0,000001", "21|2|Arruela|1|2",
                                      "31|3|Prego|99999999999,9999|-"}));
  EXPECT_EQ(Linhas(Outra, "select PK, FK_ITEMPEDIDO, DATA, QUANTIDADE, OBS from ENTREGAITEM order by PK"),
            (std::vector<std::string>{"111|11|05/03/2024|5,25|primeira", "112|11|09/03/2024|5,25|-",
                                      "113|11|-|0,0001|-", "121|12|05/03/2024|3|-", "311|31|29/02/2024|-|ação"}));
  Limpa(C);
}

TEST(TKvDataSetProvider, ExcluiOMestreSemEnviarOsDetalhesEARecusaVemComoMenos530) {
  TConexaoTeste C;
  Semeia(C);
  // The invoice points at sale 2, so sale 1 can be deleted and sale 2 cannot.
  C.Executa({"insert into FATURA values (1, 2)"});
  TModuloPedidos M(C.Banco);
  TServidorEspiao Espiao(M);
  TClientePedidos Cliente(Espiao);
  std::vector<std::pair<int, TUpdateKind>> Recusas;
  // Collects the code and kind of each refusal, and cancels the change so that the deleted row
  // returns to the client's dataset.
  Cliente.Pedidos.OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind Tipo,
                                         TReconcileAction& Acao) {
    Recusas.emplace_back(E.ErrorCode(), Tipo);
    EXPECT_NE(std::string(E.what()).find("FK_FATURA_PEDIDO"), std::string::npos) << E.what();
    Acao = TReconcileAction::raCancel;
  };

  Cliente.Pedidos.Delete();
  EXPECT_EQ(Cliente.Pedidos.ApplyUpdates(0), 0);
  ASSERT_EQ(Espiao.Deltas.size(), 1u);
  ASSERT_EQ(Espiao.Deltas[0].Linhas.size(), 1u);
  EXPECT_EQ(Espiao.Deltas[0].Linhas[0].Status, TUpdateStatus::usDeleted);
  EXPECT_TRUE(Espiao.Deltas[0].Linhas[0].Aninhados.empty()) << "no deletes of the nested details travel";
  TConexaoTeste Outra;
  EXPECT_EQ(Outra.ContaLinhas("PEDIDO"), 1);
  EXPECT_EQ(Outra.ContaLinhas("ITEMPEDIDO"), 1) << "the database removed the items in cascade";
  // All three deliveries belonged to items of sale 1, so none is left after the cascade.
  EXPECT_EQ(Outra.ContaLinhas("ENTREGAITEM"), 0);

  // The invoice refuses the removal of sale 2.
  ASSERT_EQ(Cliente.Pedidos.FieldByName("PK").AsInteger(), 2);
  Cliente.Pedidos.Delete();
  // -1 sets no limit of errors; the one refusal is still counted in the result.
  EXPECT_EQ(Cliente.Pedidos.ApplyUpdates(-1), 1);
  // -530 is the SQL code for a foreign key violation, handed to the client as the database gave
  // it.
  EXPECT_EQ(Recusas, (std::vector<std::pair<int, TUpdateKind>>{{-530, TUpdateKind::ukDelete}}));
  EXPECT_EQ(Cliente.Pedidos.RecordCount(), 1) << "the refused deletion was taken back";
  EXPECT_EQ(Outra.ContaLinhas("PEDIDO"), 1);
  EXPECT_EQ(Outra.ContaLinhas("ITEMPEDIDO"), 1);
  Limpa(C);
}

TEST(TKvDataSetProvider, ErrosPorLinhaComOCodigoSqlEOLimiteDeErros) {
  TConexaoTeste C;
  Semeia(C);
  TModuloPedidos M(C.Banco);
  // Each call reads a new client and makes the same two changes: a good one to delivery 111 and an
  // item whose key 12 is taken. The two runs thus differ only in the limit they pass.
  const auto Aplica = [&](int MaxErrors, std::vector<TErroAplicacao>& Erros) {
    TClientePedidos Cliente(M);
    Cliente.Entregas.Edit();  // delivery 111, of item 11
    Cliente.Entregas.FieldByName("OBS").SetAsString("alterada");
    Cliente.Entregas.Post();
    Cliente.Itens.Append();  // a key the table already has
    Cliente.Itens.FieldByName("PK").SetAsInteger(12);
    Cliente.Itens.Post();
    Cliente.Pedidos.OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind Tipo,
                                           TReconcileAction&) {
      // The action is left as it came, since only the reported errors matter here.
      Erros.push_back({0, E.ErrorCode(), E.what(), Tipo});
    };
    return Cliente.Pedidos.ApplyUpdates(MaxErrors);
  };
  // Over the limit: the provider stops and rolls back what it applied.
  std::vector<TErroAplicacao> Erros;
  // With a limit of 0 the first error is already too many, so the good change to delivery 111 is
  // lost too and OBS keeps "primeira".
  EXPECT_EQ(Aplica(0, Erros), 1);
  ASSERT_EQ(Erros.size(), 1u);
  // -803 is the SQL code for a duplicate value in a unique key, and the message names the
  // constraint that was hit.
  EXPECT_EQ(Erros[0].ErrorCode, -803);
  EXPECT_NE(Erros[0].Mensagem.find("PK_ITEMPEDIDO"), std::string::npos) << Erros[0].Mensagem;
  EXPECT_EQ(Erros[0].UpdateKind, TUpdateKind::ukInsert);
  TConexaoTeste Outra;
  EXPECT_EQ(Linhas(Outra, "select OBS from ENTREGAITEM where PK = 111"), std::vector<std::string>{"primeira"});

  // Within the limit the other rows are committed.
  Erros.clear();
  // The same duplicate key is refused again and counted as 1, but without a limit it no longer
  // holds back the delivery.
  EXPECT_EQ(Aplica(-1, Erros), 1);
  EXPECT_EQ(Linhas(Outra, "select OBS from ENTREGAITEM where PK = 111"), std::vector<std::string>{"alterada"});
  EXPECT_FALSE(M.TrPedidos.InTransaction());
  Limpa(C);
}

// Without update statements a row is found by all its values as read: a row
// that another user changed since is not overwritten.
TEST(TKvDataSetProvider, ComandosEscritosLocalizamPorTodosOsValoresAntigos) {
  TConexaoTeste C;
  Semeia(C);
  TModuloPedidos M(C.Banco);
  TClientePedidos Cliente(M);
  std::vector<std::string> Mensagens;
  Cliente.Pedidos.OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind,
                                         TReconcileAction&) { Mensagens.push_back(E.what()); };
  // Runs after the client has read 5.25, so the client's old value no longer matches the table and
  // its change to 7 must be refused.
  C.Executa({"update ENTREGAITEM set QUANTIDADE = 6 where PK = 111"});
  Cliente.Entregas.Edit();
  Cliente.Entregas.FieldByName("QUANTIDADE").SetAsString("7");
  Cliente.Entregas.Post();
  Cliente.Entregas.Next();
  // In SQL a comparison with null by "=" is never true. The written statement has to test for null
  // differently, or this unchanged row would be reported as altered by somebody else.
  Cliente.Entregas.Edit();  // delivery 112, whose OBS is null
  Cliente.Entregas.FieldByName("QUANTIDADE").SetAsString("4,5");
  Cliente.Entregas.Post();
  Cliente.Itens.Next();
  Cliente.Entregas.Delete();  // delivery 121
  // Three changes are sent and one is refused: 111 keeps the other user's 6, 112 becomes 4.5 and
  // 121 is gone.
  EXPECT_EQ(Cliente.Pedidos.ApplyUpdates(-1), 1);
  EXPECT_EQ(Mensagens, std::vector<std::string>{"Registro alterado por outro usuário."});
  TConexaoTeste Outra;
  EXPECT_EQ(Linhas(Outra, "select PK, QUANTIDADE from ENTREGAITEM order by PK"),
            (std::vector<std::string>{"111|6", "112|4,5"}));
  Limpa(C);
}

// A written modify that finds no row (another user deleted it since it was
// read) is refused, never reported as saved.
TEST(TKvDataSetProvider, AlteracaoEscritaQueNaoAchaALinhaEhRecusada) {
  TConexaoTeste C;
  Semeia(C);
  TModuloPedidos M(C.Banco);
  TClientePedidos Cliente(M);
  std::vector<std::string> Mensagens;
  Cliente.Pedidos.OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind Tipo,
                                         TReconcileAction&) {
    Mensagens.push_back(E.what());
    EXPECT_EQ(Tipo, TUpdateKind::ukModify);
  };
  ASSERT_EQ(Cliente.Pedidos.FieldByName("PK").AsInteger(), 1);
  // Deleted behind the client's back. The update by :OLD_PK then raises no SQL error, it just
  // changes no row, so the refusal can only come from checking how many rows were affected.
  C.Executa({"delete from PEDIDO where PK = 1"});
  Cliente.Pedidos.Edit();
  Cliente.Pedidos.FieldByName("CLIENTE").SetAsString("Ana Maria");
  Cliente.Pedidos.Post();
  EXPECT_EQ(Cliente.Pedidos.ApplyUpdates(-1), 1);
  EXPECT_EQ(Mensagens, std::vector<std::string>{MensagemRegistroAlterado});
  TConexaoTeste Outra;
  // Sale 1 must not reappear: a refused modify is not turned into an insert.
  EXPECT_EQ(Linhas(Outra, "select PK, CLIENTE from PEDIDO order by PK"), std::vector<std::string>{"2|Bruno"});
  Limpa(C);
}

TEST(TKvDataSetProvider, DecimaisExatosDeQualquerEscalaDeIdaEVolta) {
  TConexaoTeste C;
  TRemoteDataModule M;
  // The module is put together at run time. The query gets no update object, so the changes
  // further down go through statements the provider writes.
  auto& Q = M.Cria<TKvQuery>("QEscalas");
  Q.SetDatabase(&C.Banco);
  Q.SetSQL({"select PK, D0, D2, D5, D10, D18 from ESCALAS order by PK"});
  M.Cria<TKvDataSetProvider>("dspEscalas").SetDataSet(&Q);
  // One row for the largest, the most negative and the smallest step at each scale. Values of 18
  // digits exceed what a double can hold exactly, about 16 digits, so any conversion to floating
  // point would change them.
  const char* Valores[][5] = {
      {"999999999999999999", "99.99", "9999.99999", "99999999.9999999999", "0.999999999999999999"},
      {"-999999999999999999", "-99.99", "-9999.99999", "-99999999.9999999999", "-0.999999999999999999"},
      {"1", "0.01", "0.00001", "0.0000000001", "0.000000000000000001"},
  };
  TKvQuery Inclui;
  Inclui.SetDatabase(&C.Banco);
  Inclui.SetSQL({"insert into ESCALAS values (:PK, :D0, :D2, :D5, :D10, :D18)"});
  for (int L = 0; L < 3; ++L) {
    Inclui.Params()[0].AsInteger(L);
    for (int I = 0; I < 5; ++I) Inclui.Params()[I + 1].AsBCD(TDecimal::DeTexto(Valores[L][I]));
    Inclui.ExecutaSQL();
  }
  TClientDataSet Escalas;
  Escalas.RemoteServer = &M;
  Escalas.ProviderName = "dspEscalas";
  Escalas.Open();
  const char* Campos[] = {"D0", "D2", "D5", "D10", "D18"};
  for (int L = 0; L < 3; ++L, Escalas.Next())
    for (int I = 0; I < 5; ++I) {
      SCOPED_TRACE(Valores[L][I]);
      EXPECT_EQ(Escalas.FieldByName(Campos[I]).AsBCD().ParaTexto(), Valores[L][I]);
    }
  Escalas.First();
  Escalas.Edit();
  // The row is found again by its old values, so the 18-digit decimals must also match exactly in
  // the search, not only in what is written.
  Escalas.FieldByName("D18").SetAsBCD(TDecimal::DeTexto("0.123456789012345678"));
  Escalas.FieldByName("D10").SetAsBCD(TDecimal::DeTexto("-12345678.9012345678"));
  Escalas.Post();
  EXPECT_EQ(Escalas.ApplyUpdates(0), 0);
  // Read again from the server's side, to compare what was stored rather than what the client
  // holds.
  Q.Open();
  EXPECT_EQ(Q.FieldByName("D18").ComoDecimal().ParaTexto(), "0.123456789012345678");
  EXPECT_EQ(Q.FieldByName("D10").ComoDecimal().ParaTexto(), "-12345678.9012345678");
  Q.Close();
  Limpa(C);
}

TEST(TKvDataSetProvider, PedidosDeDadosDeTextoEDeInteiros) {
  TConexaoTeste C;
  TModuloPedidos M(C.Banco);
  auto& Sp = M.Cria<TKvStoredProc>("SPDobra");
  Sp.SetDatabase(&C.Banco);
  Sp.SetStoredProcName("DOBRA");
  M.Cria<TKvDataSetProvider>("dspDobra").SetDataSet(&Sp);
  // A provider without a dataset: requests to it must get an answer instead of failing.
  M.Cria<TKvDataSetProvider>("dspVazio");
  const auto Pede = [&](const char* Provedor, const TValor& Dado) { return M.AS_DataRequest(Provedor, Dado); };
  // Requests are told apart by type as well as by value. Integers of 16 or 64 bits, texts, null
  // and the unknown number 7 are all answered with null, whereas a 32-bit 5 gives an empty text
  // while there is no plan to show.
  const struct {
    const char* Provedor;
    TValor Dado;
    TValor Resposta;
  } Casos[] = {
      // The query's text stays on the server.
      {"dspPedido", TValor::Inteiro32(0), TValor()},
      {"dspDobra", TValor::Inteiro32(0), TValor()},
      {"dspVazio", TValor::Inteiro32(0), TValor()},
      {"dspPedido", TValor::Inteiro32(5), TValor::Texto("")},  // never opened
      {"dspVazio", TValor::Inteiro32(5), TValor::Texto("")},
      {"dspPedido", TValor::Inteiro32(7), TValor()},
      {"dspPedido", TValor::Inteiro16(1), TValor()},
      {"dspPedido", TValor::Inteiro64(1), TValor()},
      {"dspPedido", TValor::Texto("1"), TValor()},
      {"dspPedido", TValor(), TValor()},
      {"dspPedido", TValor::Texto("orPegaSqlDetail;QItemPedido"), TValor()},
      {"dspPedido", TValor::Texto("orPegaSqlDetail;"), TValor()},
      {"dspDobra", TValor::Texto("orPegaSqlDetail;QPedido"), TValor()},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Provedor) + " " + ValorParaTexto(Caso.Dado));
    EXPECT_EQ(Pede(Caso.Provedor, Caso.Dado), Caso.Resposta);
  }
  // The server still holds the parsed text that request 0 did not hand out. Each named parameter
  // has become a "?", so :PK gives two, and every line ends in CR LF.
  EXPECT_EQ(M.QPedido.TextoAnalisado(),
            "select PK, NUMERO, CLIENTE, TOTAL, EMISSAO from PEDIDO\r\nwhere ? = 0 or PK = ?\r\norder by PK\r\n");
  EXPECT_FALSE(M.TrPedidos.InTransaction()) << "a 16- or 64-bit 1 is no request";

  // The query must have been opened once for a plan to exist. The plan remains available after the
  // read has closed the query.
  M.AS_GetRecords("dspPedido", -1, false, "", ParametrosPedido(1));
  EXPECT_EQ(Pede("dspPedido", TValor::Inteiro32(5)), TValor::Texto("PLAN (PEDIDO ORDER PK_PEDIDO INDEX (PK_PEDIDO))"));
  EXPECT_EQ(Erro([&] { M.AS_DataRequest("dspNenhum", TValor::Inteiro32(0)); }),
            "Provider not exported: dspNenhum");
}

TEST(TKvDataSetProvider, PedidosDeTransacao) {
  TConexaoTeste C;
  Semeia(C);
  TModuloPedidos M(C.Banco);
  auto& Sp = M.Cria<TKvStoredProc>("SPDobra");
  Sp.SetDatabase(&C.Banco);
  Sp.SetStoredProcName("DOBRA");
  M.Cria<TKvDataSetProvider>("dspDobra").SetDataSet(&Sp);
  const auto Pede = [&](const char* Provedor, int Pedido) {
    return M.AS_DataRequest(Provedor, TValor::Inteiro32(Pedido));
  };
  TKvTransaction& T = M.TrPedidos;

  EXPECT_TRUE(Pede("dspPedido", 1).EhNulo());
  ASSERT_TRUE(T.InTransaction());
  // The handle identifies the transaction, so comparing it shows that the second request did not
  // end the first transaction and start another.
  const auto* Primeira = T.Handle();
  Pede("dspPedido", 1);
  EXPECT_EQ(T.Handle(), Primeira) << "request 1 twice leaves one transaction";
  Pede("dspPedido", 4);
  EXPECT_FALSE(T.InTransaction());
  // Request 4 without a transaction does nothing, unlike 2 and 3 below, which raise an error.
  Pede("dspPedido", 4);
  EXPECT_FALSE(T.InTransaction());
  EXPECT_EQ(Erro([&] { Pede("dspPedido", 2); }), "Transaction is not active");
  EXPECT_EQ(Erro([&] { Pede("dspPedido", 3); }), "Transaction is not active");
  for (int Pedido : {1, 2, 3, 4}) EXPECT_TRUE(Pede("dspDobra", Pedido).EhNulo()) << "no query, no transaction";

  // Request 1 makes the transaction outlive the applies; 3 takes them back, 2 keeps them.
  TConexaoTeste Outra;
  // The order counts: 3 runs first and must leave the original 101, then 2 stores 502. The other
  // way round, 101 would already have been overwritten.
  for (const int Fim : {3, 2}) {
    SCOPED_TRACE(Fim);
    TClientePedidos Cliente(M);
    Pede("dspPedido", 1);
    Cliente.Pedidos.Edit();
    Cliente.Pedidos.FieldByName("NUMERO").SetAsInteger(500 + Fim);
    Cliente.Pedidos.Post();
    EXPECT_EQ(Cliente.Pedidos.ApplyUpdates(0), 0);
    // The apply did not start this transaction, so it must not commit it.
    EXPECT_TRUE(T.InTransaction());
    Pede("dspPedido", Fim);
    EXPECT_FALSE(T.InTransaction());
    EXPECT_EQ(Linhas(Outra, "select NUMERO from PEDIDO where PK = 1"),
              std::vector<std::string>{Fim == 3 ? "101" : "502"});
  }
  Limpa(C);
}

// In a transaction of the client's an apply over its limit goes back to its
// savepoint and the apply before it stays: the same in a second transaction
// and after the connection closed and opened again.
TEST(TKvDataSetProvider, NaTransacaoDoClienteAAplicacaoQueParaVoltaAoSeuPonto) {
  TConexaoTeste C;
  Semeia(C);
  TModuloPedidos M(C.Banco);
  TConexaoTeste Outra;
  for (const int Rodada : {1, 2, 3}) {
    SCOPED_TRACE(Rodada);
    // Closing the connection before the third round makes request 1 start its transaction on a
    // newly opened one, so nothing remembered from the earlier rounds may be relied on.
    if (Rodada == 3) C.Banco.Close();
    M.AS_DataRequest("dspPedido", TValor::Inteiro32(1));
    {
      TClientePedidos Cliente(M);
      Cliente.Pedidos.Edit();
      Cliente.Pedidos.FieldByName("NUMERO").SetAsInteger(600 + Rodada);
      Cliente.Pedidos.Post();
      // This apply succeeds but stays uncommitted; it is the work the failing apply below must not
      // undo.
      EXPECT_EQ(Cliente.Pedidos.ApplyUpdates(0), 0);
    }
    {
      TClientePedidos Cliente(M);
      Cliente.Entregas.Edit();
      Cliente.Entregas.FieldByName("OBS").SetAsString("alterada");
      Cliente.Entregas.Post();
      Cliente.Itens.Append();  // a key the table already has
      Cliente.Itens.FieldByName("PK").SetAsInteger(12);
      Cliente.Itens.Post();
      // The handler does nothing, because the refusal is expected and only the count matters.
      Cliente.Pedidos.OnReconcileError = [](TClientDataSet&, const EReconcileError&, TUpdateKind, TReconcileAction&) {};
      EXPECT_EQ(Cliente.Pedidos.ApplyUpdates(0), 1);
    }
    // The failed apply went back to its savepoint without ending the client's transaction, so
    // request 2 still has something to commit.
    EXPECT_TRUE(M.TrPedidos.InTransaction());
    M.AS_DataRequest("dspPedido", TValor::Inteiro32(2));
    // The first apply of each round survives, giving 601, 602 and 603, while OBS stays "primeira"
    // because the second was undone as a whole.
    EXPECT_EQ(Linhas(Outra, "select NUMERO from PEDIDO where PK = 1"),
              std::vector<std::string>{std::to_string(600 + Rodada)});
    EXPECT_EQ(Linhas(Outra, "select OBS from ENTREGAITEM where PK = 111"), std::vector<std::string>{"primeira"});
  }
  Limpa(C);
}

TEST(TKvDataSetProvider, TextoDeComandoEExecucao) {
  TConexaoTeste C;
  Semeia(C);
  TModuloPedidos M(C.Banco);
  auto& QGenerica = M.Cria<TKvQuery>("QGenerica");
  QGenerica.SetDatabase(&C.Banco);
  QGenerica.SetSQL({"select PK from PEDIDO"});
  auto& dspGenerica = M.Cria<TKvDataSetProvider>("dspGenerica");
  dspGenerica.SetDataSet(&QGenerica);
  // This option is what lets a client send its own query text; dspPedido does not have it and
  // refuses below.
  dspGenerica.Options = poAllowCommandText;
  auto& Sp = M.Cria<TKvStoredProc>("SPDobra");
  Sp.SetDatabase(&C.Banco);
  Sp.SetStoredProcName("DOBRA");
  M.Cria<TKvDataSetProvider>("dspDobra").SetDataSet(&Sp);

  EXPECT_EQ(Erro([&] { M.AS_GetRecords("dspPedido", -1, false, "select * from ITEMPEDIDO", TParams()); }),
            "CommandText changes are not allowed");
  TParams Params;
  EXPECT_EQ(Erro([&] { M.AS_Execute("dspPedido", "delete from PEDIDO", Params); }),
            "CommandText changes are not allowed");

  TParams Produto;
  // The parameter belongs to the client's text, not to the query set on the server, which has
  // none.
  Produto.CreateParam(TFieldType::ftString, "PRODUTO").Value = TValor::Texto("Porca");
  const TPacoteDados P = DecodificaPacote(
      M.AS_GetRecords("dspGenerica", -1, false, "select PK, PRECO from ITEMPEDIDO where PRODUTO = :PRODUTO", Produto));
  ASSERT_EQ(P.Linhas.size(), 1u);
  EXPECT_EQ(P.Linhas[0].Valores[0], TValor::Inteiro32(12));

  // The client's parameters bound by their types; a value of another kind converted.
  TParams Preco;
  // The text uses a decimal comma and becomes the decimal 7.00005. The cast to four decimals then
  // rounds it to 7.0001, which shows the value arrived with all its digits.
  Preco.CreateParam(TFieldType::ftBCD, "PRECO").Value = TValor::Texto("7,00005");
  Preco.CreateParam(TFieldType::ftInteger, "PK").Value = TValor::Texto("12");
  const TPacoteDados Convertido = DecodificaPacote(M.AS_GetRecords(
      "dspGenerica", -1, false, "select cast(:PRECO as numeric(15,4)) as PRECO from ITEMPEDIDO where PK = :PK", Preco));
  ASSERT_EQ(Convertido.Linhas.size(), 1u);
  EXPECT_EQ(Convertido.Linhas[0].Valores[0].ComoDecimal().ParaTexto(), "7.0001");
  // A generic provider writes nothing, by text or by delta.
  const std::vector<std::string> PrecoAntes = Linhas(C, "select PRECO from ITEMPEDIDO where PK = 12");
  // Allowing command text covers reading only: an update is refused even by the provider that has
  // the option, and the price read before and after must be the same.
  EXPECT_EQ(Erro([&] { M.AS_Execute("dspGenerica", "update ITEMPEDIDO set PRECO = :PRECO where PK = :PK", Preco); }),
            MensagemComandoNaoPermitido);
  EXPECT_EQ(Linhas(C, "select PRECO from ITEMPEDIDO where PK = 12"), PrecoAntes);

  TParams Dobra;
  Dobra.CreateParam(TFieldType::ftInteger, "VALOR").Value = TValor::Inteiro32(21);
  Dobra.CreateParam(TFieldType::ftString, "TEXTO").Value = TValor::Texto("ab");
  // The empty command runs the stored procedure itself. Only the inputs VALOR and TEXTO are
  // supplied; the outputs come back in the same parameter list, 21 doubled to 42 and "ab" repeated
  // to "abab".
  M.AS_Execute("dspDobra", "", Dobra);
  EXPECT_EQ(Dobra.ParamByName("DOBRO").Value, TValor::Inteiro32(42));
  EXPECT_EQ(Dobra.ParamByName("REPETIDO").Value, TValor::Texto("abab"));
  Limpa(C);
}
