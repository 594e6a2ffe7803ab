// The counter sale's modules over a real database: the open batch, the
// batch's money and its balance per payment kind, the desk's data, what a
// withdrawal may take, the movement rights, the desk register, and the
// undoing of a counter sale by its invoice and of an order's cash receipt.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Reads the counter sale's queries through QueryCaixa, which finds one by module and name, and
// LeQueryCaixa, which wraps it and returns its rows as text. Tests that need a desk start from
// BancoDosCaixas, and the undo tests lay VendaNoCaixa or PedidoRecebidoNoCaixa over it, so the
// keys of these row sets must not clash. An undo runs through ErroDoComando, which turns a
// database error into text, between two snapshots from RestoDaVenda or RestoDoRecebimento. The
// expected balances add up the movements of batch 1.
const DefinicaoQuery& QueryCaixa(const std::string& Classe, const std::string& Nome) {
  const DefinicaoModulo& Modulo = *CatalogoModulos().Procura(Classe);
  // The query name must match letter by letter, while parameter names further down are compared
  // without regard to case.
  const auto Q = std::find_if(Modulo.Queries.begin(), Modulo.Queries.end(),
                              [&](const DefinicaoQuery& D) { return D.Nome == Nome; });
  // A wrong name stops the test with that name in the message, before the end iterator could be
  // dereferenced.
  if (Q == Modulo.Queries.end()) throw std::logic_error("no query " + Nome);
  return *Q;
}

// The rows of a module's query (the columns named, in the order given).
TLinhas LeQueryCaixa(TBancoTeste& B, const std::string& Classe, const std::string& Query, const std::string& Colunas,
                     const std::vector<std::pair<const char*, TValor>>& Parametros, const std::string& Ordem = "") {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  // Wrapping the SQL as an inner table lets a test ask for chosen columns or for count(*), and
  // order by a column's position, as "1" does for the balance per kind.
  Q.SetSQLText("select " + Colunas + " from (" + QueryCaixa(Classe, Query).Sql + ")" +
               (Ordem.empty() ? "" : " order by " + Ordem));
  for (const auto& [Nome, Valor] : Parametros)
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
  TLinhas Lidos;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    // Numbers come out of ValorParaTexto without trailing zeros, so a balance reads 155 here,
    // while the same balance read by UmValor is 155.00. Expected values have to follow the helper
    // that reads them.
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidos.push_back(L);
  }
  return Lidos;
}

// Gives the first column of the first row. An answer without rows gives an empty text, which an
// expected value such as 0.00 would not match.
std::string UmValor(TBancoTeste& B, const std::string& Sql) {
  const TLinhas L = Linhas(B.Banco, Sql);
  return L.empty() ? "" : L.at(0).at(0);
}

// Desk 1 of company 1 with batch 1 open (by user 40), batch 2 closed, batch
// 3 without an opening; desk 2 of company 2. Batch 1: opening 100.00 in
// money, receipts of 50.00 in money, 20.00 by cheque and 30.00 by credit
// card, a withdrawal of 20.00 in money, a reinforcement of 10.00 and another
// entry of 5.00.
const std::vector<std::string> CaixasDeDuasEmpresas = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (40, 140, 'OPERADOR', 'N')",
    "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (41, 141, 'GERENTE', 'N')",
    "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_TIPOMOVIMENTO, FK_USUARIOS) values (1, 2, 40)",
    "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_TIPOMOVIMENTO, FK_USUARIOS) values (2, 1, 41)",
    "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 100)",
    "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (2, 2, 1, 'OUTRA', 0)",
    "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'S')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (1, 1, 11, 1)",
    "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (1, 1, 1, 40)",
    "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (2, 1, 1, 40)",
    "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (3, 1, 1, 40)",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA) values (1, 1, 1, 1, 100, current_date, '08:00')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA) values (2, 1, 2, 1, 50, current_date, '09:00')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA) values (3, 1, 2, 2, 20, current_date, '09:10')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA) values (4, 1, 2, 3, 30, current_date, '09:20')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA, FK_USUARIOLIBERACAO) values (5, 1, 3, 1, 20, current_date, '10:00', 41)",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA) values (6, 1, 4, 1, 10, current_date, '10:10')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA) values (7, 1, 5, 1, 5, current_date, '10:20')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA) values (8, 2, 1, 1, 10, current_date - 1, '08:00')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA) values (9, 2, 7, 1, 10, current_date - 1, '18:00')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " DATA, HORA) values (10, 3, 2, 1, 10, current_date, '08:00')"};

// The caller owns the database, which lives as long as the pointer, so each call starts again from
// the same desks and movements.
std::unique_ptr<TBancoTeste> BancoDosCaixas() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco, CaixasDeDuasEmpresas);
  return B;
}

TEST(CaixaExpresso, SaldoDoLoteESaldoPorTipo) {
  auto B = BancoDosCaixas();
  // The balance is 100 + 50 + 20 - 20 + 10 - 5 = 155: opening, money and cheque receipts,
  // withdrawal, reinforcement, and the movement of kind 5, which is taken off. The 30 received by
  // credit card does not count. An unknown batch, 99 below, answers 0.00 and not an empty result.
  EXPECT_EQ(UmValor(*B, "select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(1)"), "155.00");
  EXPECT_EQ(UmValor(*B, "select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(99)"), "0.00");
  // Per payment kind the card does appear. Money is 100 + 50 - 20 + 10 - 5 = 135, the cheque 20
  // and the card 30; the 155 of the batch balance is the first two together.
  EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QSangriaCaixa", "FK_TIPOPAGAMENTORECEBIMENTO, FK_LOTEMOVIMENTOCAIXA, VALOR",
                         {{"IFK_LOTEMOVIMENTOCAIXA", I(1)}}, "1"),
            (TLinhas{{"1", "1", "135"}, {"2", "1", "20"}, {"3", "1", "30"}}));
  // A movement without a payment kind counts in the money, never per kind.
  Executa(B->Banco, {"insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, VALOR) values (11, 1, 3, 0.35)"});
  // The new movement is of kind 3, a withdrawal, so 0.35 leaves 155.00. The count that follows
  // still finds three payment kinds, which shows that the movement opened no row of its own.
  EXPECT_EQ(UmValor(*B, "select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(1)"), "154.65");
  EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QSangriaCaixa", "count(*)", {{"IFK_LOTEMOVIMENTOCAIXA", I(1)}}),
            (TLinhas{{"3"}}));
}

TEST(CaixaExpresso, LoteAbertoDoCaixa) {
  auto B = BancoDosCaixas();
  // Batch 2 is closed, batch 3 has no opening: only batch 1 is answered.
  EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QLoteMovimento", "PK, FK_USUARIOS, FK_EMPRESAS, SALDOCAIXA",
                         {{"FK_CAIXA", I(1)}}),
            (TLinhas{{"1", "40", "1", "155"}}));
  // Kind 7 is the closing movement, the same that closes batch 2 in the seeded rows. Once batch 1
  // has one, the desk has no open batch left and the query answers no row at all.
  Executa(B->Banco, {"insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                     " VALOR) values (12, 1, 7, 1, 155)"});
  EXPECT_TRUE(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QLoteMovimento", "PK", {{"FK_CAIXA", I(1)}}).empty());
}

TEST(CaixaExpresso, DadosDoCaixaSoDaEmpresa) {
  auto B = BancoDosCaixas();
  // Desk 2 asked by company 1 and desk 1 asked by company 2 both give nothing, so the desk and the
  // company must agree. Series 1 leads to form configuration 1, whose S fills the last column.
  const struct {
    int Caixa, Empresa, Serie;
    TLinhas Esperado;
  } Casos[] = {{1, 1, 1, {{"1", "1", "FRENTE", "100", "1", "S"}}},
               {2, 1, 1, {}},
               {1, 2, 1, {}},
               // A series not found leaves the desk, so the form tells that apart.
               {1, 1, 9, {{"1", "1", "FRENTE", "100", "null", "null"}}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Caixa) + " " + std::to_string(C.Empresa) + " " + std::to_string(C.Serie));
    EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QDadosCaixa",
                           "PK, CODIGO, DESCRICAO, SALDODINHEIRO, FK_CONFIGURACAOFORMULARIOS, NFSPRENUMERADA",
                           {{"FK_Caixa", I(C.Caixa)}, {"FK_Empresas", I(C.Empresa)}, {"iPkSerieNota", I(C.Serie)}}),
              C.Esperado);
  }
}

TEST(CaixaExpresso, MovimentosDoLote) {
  auto B = BancoDosCaixas();
  // No ordering is passed, so the positions checked below rely on the query's own order, which
  // here follows the hour of the movements: the opening at 08:00 first, the withdrawal at 10:00
  // fifth.
  const TLinhas L = LeQueryCaixa(*B, "TRDMCaixaExpresso", "QConsultaMovimento",
                                 "VALOR, DESCRTIPOMOVIMENTO, DESCRTIPOPGTORECBTO, USUARIOLIBERACAO",
                                 {{"FK_LOTEMOVIMENTOCAIXA", I(1)}});
  // Movements 8, 9 and 10 belong to other batches, which leaves seven. The assertion ends the test
  // on a wrong count, before at() would throw on a missing position.
  ASSERT_EQ(L.size(), 7u);
  EXPECT_EQ(L.at(0), (std::vector<std::string>{"100", "Abertura", "Dinheiro", "null"}));
  // Movement 5 is the only one with a releasing user, 41, whose name is answered. The opening has
  // none and must stay in the list with a null.
  EXPECT_EQ(L.at(4), (std::vector<std::string>{"20", "Sangria", "Dinheiro", "GERENTE"}));
}

// Cheques and card receipts of the batch's movements that are still in the desk.
TEST(CaixaExpresso, DocumentosNoCaixaParaSangria) {
  auto B = BancoDosCaixas();
  // Settlement 1 was paid by two cheques, 12 + 8 = 20. Cheque 1 has status 2 alone; cheque 2 went
  // on to status 4 on the same date, so the date cannot tell which of its two history rows is the
  // last. Movement 13 brings the debit cards, D1 with EMCAIXA S and D2 with N.
  Executa(B->Banco,
          {"insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, VALORPAGOBAIXA) values (1, 1, 20)",
           "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, VALORPAGOBAIXA) values (2, 1, 30)",
           "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, VALORPAGOBAIXA) values (3, 1, 12)",
           "update MOVIMENTOCAIXA set FK_BAIXAPAGARRECEBER = 1 where PK = 3",
           "update MOVIMENTOCAIXA set FK_BAIXAPAGARRECEBER = 2 where PK = 4",
           "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
           " FK_BAIXAPAGARRECEBER) values (13, 1, 2, 4, 12, 3)",
           "insert into CONTROLECHEQUE (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, CHEQUE, VALOR) values (1, 1, 1, '000101', 12)",
           "insert into CONTROLECHEQUE (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, CHEQUE, VALOR) values (2, 1, 1, '000102', 8)",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (1, 1, 2, current_date)",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (2, 2, 2, current_date)",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (3, 2, 4, current_date)",
           "insert into CONTROLECARTAO (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, APROVACAO, CARTAODEBITOCREDITO, EMCAIXA,"
           " VALORVENDA) values (1, 2, 1, 'A1', 'C', 'S', 30)",
           "insert into CONTROLECARTAO (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, APROVACAO, CARTAODEBITOCREDITO, EMCAIXA,"
           " VALORVENDA) values (2, 3, 1, 'D1', 'D', 'S', 12)",
           "insert into CONTROLECARTAO (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, APROVACAO, CARTAODEBITOCREDITO, EMCAIXA,"
           " VALORVENDA) values (3, 3, 1, 'D2', 'D', 'N', 1)"});
  // Cheque 000102 is left out because its last status is no longer 2, so of the settlement's 20
  // only 12 can be withdrawn.
  EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QChequesSangria", "CHEQUE, VALOR", {{"Fk_LoteMovimentoCaixa", I(1)}}),
            (TLinhas{{"000101", "12"}}));
  // Cards are split by CARTAODEBITOCREDITO, C here and D in the next query. A1 is the one credit
  // card; of the two debit cards D2 is left out for its EMCAIXA N.
  EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QCartaoCreditoSangria", "APROVACAO",
                         {{"FK_LOTEMOVIMENTOCAIXA", I(1)}}),
            (TLinhas{{"A1"}}));
  EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QCartaoDebitoSangria", "APROVACAO",
                         {{"FK_LOTEMOVIMENTOCAIXA", I(1)}}),
            (TLinhas{{"D1"}}));
  // The cheques hang on movements of batch 1, so batch 2 of the same desk must see none of them.
  EXPECT_TRUE(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QChequesSangria", "CHEQUE", {{"Fk_LoteMovimentoCaixa", I(2)}}).empty());
}

TEST(CaixaExpresso, DireitoDoUsuarioPorTipoDeMovimento) {
  auto B = BancoDosCaixas();
  // The seeded rights are user 40 for kind 2 and user 41 for kind 1. The two crossed pairs expect
  // no row, so neither the user nor the kind alone is enough.
  const struct {
    int Usuario, Tipo;
    size_t Linhas;
  } Casos[] = {{40, 2, 1}, {40, 1, 0}, {41, 1, 1}, {41, 2, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Usuario) + " " + std::to_string(C.Tipo));
    EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QTipoMovimentoCaixaUsuario", "PK",
                           {{"iPkUsuario", I(C.Usuario)}, {"FK_TIPOMOVIMENTO", I(C.Tipo)}})
                  .size(),
              C.Linhas);
  }
  // The consent is answered only after the session blanked the password it checked.
  EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QAutorizanteTipoMovimento", "iPkUsuario, cDireito",
                         {{"cNomeUsuario", T(" gerente ")}, {"cSenha", T("")}, {"FK_TIPOMOVIMENTO", I(1)}}),
            (TLinhas{{"41", "S"}}));
  // The name above matched despite its blanks and small letters. OPERADOR has a right to kind 2
  // only, so asking for kind 1 answers his row with N: a missing right is a row that says so, not
  // an empty answer.
  EXPECT_EQ(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QAutorizanteTipoMovimento", "iPkUsuario, cDireito",
                         {{"cNomeUsuario", T("OPERADOR")}, {"cSenha", T("")}, {"FK_TIPOMOVIMENTO", I(1)}}),
            (TLinhas{{"40", "N"}}));
  // GERENTE holds the right to kind 1, so it is the password still filled in that empties this
  // answer.
  EXPECT_TRUE(LeQueryCaixa(*B, "TRDMCaixaExpresso", "QAutorizanteTipoMovimento", "iPkUsuario",
                           {{"cNomeUsuario", T("GERENTE")}, {"cSenha", T("segredo")}, {"FK_TIPOMOVIMENTO", I(1)}})
                  .empty());
}

TEST(CaixaExpresso, CaixasSoDaEmpresa) {
  auto B = BancoDosCaixas();
  // Key 0 lists the desks of the company, and a key narrows the list without widening it: desk 2
  // asked by company 1 gives nothing.
  const struct {
    int Pk, Empresa;
    TLinhas Esperado;
  } Casos[] = {{0, 1, {{"1"}}}, {0, 2, {{"2"}}}, {1, 1, {{"1"}}}, {2, 1, {}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + " " + std::to_string(C.Empresa));
    EXPECT_EQ(LeQueryCaixa(*B, "TRDMCadCaixa", "QCadCaixa", "PK", {{"Pk", I(C.Pk)}, {"FK_Empresas", I(C.Empresa)}}),
              C.Esperado);
  }
  // The activation code's column holds the encrypted form, longer than the code.
  EXPECT_EQ(UmValor(*B, "select F.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS RF join RDB$FIELDS F"
                        " on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                        " where RF.RDB$RELATION_NAME = 'CAIXA' and RF.RDB$FIELD_NAME = 'CODIGOATIVACAOSAT'"),
            "128");
}

// A counter sale of 87.35 on invoice 1 in batch 1: title, installment, two
// settlements (50.00 in money and 37.35 by cheque 1, in the desk), their
// movements and the seller with its item row.
const std::vector<std::string> VendaNoCaixa = {
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CONSUMIDOR', 'S', 1)",
    "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS) values (1, 1, 'VENDEDOR', 1)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA,"
    " TOTALNOTASAIDA) values (1, 1, 10, 1, 501, current_date, 'N', 87.35)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL)"
    " values (1, 1, 1, 1, 87.35, 87.35)",
    "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 1, 1)",
    "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA) values (1, 1, 1)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, VALORTOTAL,"
    " QUANTIDADEPARCELAS) values (1, 1, 10, 1, 'R', 87.35, 1)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA, VALORTOTAL,"
    " VALOREMABERTOPARCELA, DATAVENCIMENTO) values (1, 1, 1, 87.35, 87.35, 87.35, current_date)",
    "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, FK_TIPOPAGAMENTORECEBIMENTO, VALORPAGOBAIXA, DATABAIXA,"
    " PAGARRECEBER, SUPRIMEINSERTMVTOBANCO) values (21, 1, 1, 50, current_date, 'R', 'S')",
    "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, FK_TIPOPAGAMENTORECEBIMENTO, VALORPAGOBAIXA, DATABAIXA,"
    " PAGARRECEBER, SUPRIMEINSERTMVTOBANCO) values (22, 1, 2, 37.35, current_date, 'R', 'S')",
    "insert into PARCELASPAGASBAIXA (PK, FK_BAIXAPAGARRECEBER, FK_PARCELAPAGARRECEBER, FK_ENTIDADES, VALORBAIXA,"
    " VALORPARCELA, VALORPARCELAPAGO, BAIXATOTAL) values (1, 21, 1, 10, 50, 87.35, 50, 'N')",
    "insert into PARCELASPAGASBAIXA (PK, FK_BAIXAPAGARRECEBER, FK_PARCELAPAGARRECEBER, FK_ENTIDADES, VALORBAIXA,"
    " VALORPARCELA, VALORPARCELAPAGO, BAIXATOTAL) values (2, 22, 1, 10, 37.35, 37.35, 37.35, 'S')",
    "insert into CONTROLECHEQUE (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, CHEQUE, VALOR) values (1, 22, 1, '000201', 37.35)",
    "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (1, 1, 2, current_date)",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " FK_BAIXAPAGARRECEBER, DESCRICAOHISTORICO) values (21, 1, 2, 1, 50, 21, 'Recebimento')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " FK_BAIXAPAGARRECEBER, DESCRICAOHISTORICO) values (22, 1, 2, 2, 37.35, 22, 'Recebimento')"};

// What is left of the sale: movements, settlements, paid installments,
// cheque rows, titles, installments, sellers and seller item rows.
std::string RestoDaVenda(TBancoTeste& B) {
  // The counts follow the order given above, with the invoice's status last. Movements and
  // settlements are counted by the sale's keys because the batch has others; the remaining tables
  // are counted whole, so a test that adds rows there changes the text. Joining a null gives null
  // in SQL, so invoice 1 must exist with a status. RDB$DATABASE serves as a table with exactly one
  // row.
  return UmValor(B,
                 "select (select count(*) from MOVIMENTOCAIXA where PK in (21, 22)) || ' ' ||"
                 " (select count(*) from BAIXAPAGARRECEBER where PK in (21, 22)) || ' ' ||"
                 " (select count(*) from PARCELASPAGASBAIXA) || ' ' ||"
                 " (select count(*) from CONTROLECHEQUE) || ' ' || (select count(*) from HISTORICOCHEQUE) || ' ' ||"
                 " (select count(*) from TITULOPAGARRECEBER) || ' ' || (select count(*) from PARCPAGARRECEBER) || ' ' ||"
                 " (select count(*) from VENDEDORNOTAFISCAL) || ' ' || (select count(*) from ITENSVENDEDORNOTA) || ' ' ||"
                 " (select STATUSNOTA from NOTAFISCALSAIDA where PK = 1)"
                 " from RDB$DATABASE");
}

// An empty text means that the command went through. Only database errors are turned into text;
// another exception leaves the helper and fails the test.
std::string ErroDoComando(TBancoTeste& B, const std::string& Sql) {
  try {
    Executa(B.Banco, {Sql});
  } catch (const EKvErroBanco& E) {
    return E.what();
  }
  return "";
}

TEST(CaixaExpresso, DesfazVendaPelaNota) {
  auto B = BancoDosCaixas();
  Executa(B->Banco, VendaNoCaixa);
  // The sale adds both its settlements to the balance: 155.00 + 50.00 + 37.35 = 242.35. Checking
  // the state before the undo gives the zeros afterwards their meaning, since they could otherwise
  // come from rows never written.
  const std::string Antes = UmValor(*B, "select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(1)");
  EXPECT_EQ(Antes, "242.35");
  EXPECT_EQ(RestoDaVenda(*B), "2 2 2 1 1 1 1 1 1 N");
  EXPECT_EQ(ErroDoComando(*B, "execute procedure PROC_DESFAZVENDACAIXAPORNF(1)"), "");
  // The nine counts fall to zero while the invoice stays, its status going from N to C. The cheque
  // goes together with its history.
  EXPECT_EQ(RestoDaVenda(*B), "0 0 0 0 0 0 0 0 0 C");
  EXPECT_EQ(UmValor(*B, "select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(1)"), "155.00");
  // The invoice and its number stay, and the other movements of the batch.
  EXPECT_EQ(UmValor(*B, "select CODIGONOTA || ' ' || (select count(*) from ITENSNOTAFISCALSAIDA) from NOTAFISCALSAIDA"),
            "501 1");
  // The seven movements seeded with the desk remain in batch 1; movements 21 and 22 of the sale
  // are the ones that left.
  EXPECT_EQ(UmValor(*B, "select count(*) from MOVIMENTOCAIXA where FK_LOTEMOVIMENTOCAIXA = 1"), "7");
}

TEST(CaixaExpresso, RecusasDoDesfazPelaNota) {
  // Prepara changes one thing in a sale that could otherwise be undone, so the message can be tied
  // to its cause. A closed batch and an invoice without a cash movement share one message. Invoice
  // 99 needs no preparation because it does not exist.
  const struct {
    const char* Caso;
    std::vector<std::string> Prepara;
    int Nota;
    const char* Mensagem;
  } Casos[] = {
      {"batch closed",
       {"insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (30, 1, 7, 1, 242.35)"},
       1, "Esta venda não pertence a um caixa em aberto."},
      {"not a counter sale",
       {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (2, 1, 502, 'N')"},
       2, "Esta venda não pertence a um caixa em aberto."},
      {"cheque withdrawn",
       {"insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA)"
        " values (2, 1, 4, current_date)"},
       1, "Um cheque desta venda não está mais no caixa."},
      {"card out of the desk",
       {"insert into CONTROLECARTAO (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, CARTAODEBITOCREDITO, EMCAIXA, VALORVENDA)"
        " values (1, 21, 1, 'C', 'N', 1)"},
       1, "Um cartão desta venda não está mais no caixa."},
      {"authorised NF-e",
       {"update NOTAFISCALSAIDA set PROTOCOLONFE = '135270000000001' where PK = 1"},
       1, "Esta nota fiscal foi autorizada: cancele a NF-e em vez de desfazer a venda."},
      {"no invoice", {}, 99, "Nota fiscal não encontrada."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Each case gets a new database, since the closing or the protocol written by one would make
    // the next fail for the wrong reason.
    auto B = BancoDosCaixas();
    Executa(B->Banco, VendaNoCaixa);
    Executa(B->Banco, C.Prepara);
    // The snapshot is taken after Prepara, which may itself change the counts: the withdrawn
    // cheque adds a second HISTORICOCHEQUE row.
    const std::string Antes = RestoDaVenda(*B);
    const std::string Erro =
        ErroDoComando(*B, "execute procedure PROC_DESFAZVENDACAIXAPORNF(" + std::to_string(C.Nota) + ")");
    // The message is searched for inside the error, which may hold more text around it. If the
    // procedure wrongly succeeds, the error is empty, nothing is found and the check fails.
    EXPECT_NE(Erro.find(C.Mensagem), std::string::npos) << Erro;
    // A refusal must leave the sale whole, so a procedure that deleted some rows before refusing
    // would fail here even with the right message.
    EXPECT_EQ(RestoDaVenda(*B), Antes);
  }
}

// An order received at the cash register as its packets write it: movement
// 31 of kind 2 naming order 1, its settlement, the order's title paid by it
// and the invoice generated for the order.
const std::vector<std::string> PedidoRecebidoNoCaixa = {
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
    " values (1, 1, 10, 701, 2, 40)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
    " values (2, 1, 10, 702, 2, 15)",
    "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_PEDIDOVENDA, PAGARRECEBER, VALORTOTAL)"
    " values (5, 1, 10, 1, 'R', 40)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA, VALORTOTAL,"
    " VALOREMABERTOPARCELA, DATAVENCIMENTO) values (5, 5, 1, 40, 40, 40, current_date)",
    "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, FK_TIPOPAGAMENTORECEBIMENTO, VALORPAGOBAIXA, DATABAIXA,"
    " PAGARRECEBER) values (31, 1, 1, 40, current_date, 'R')",
    "insert into PARCELASPAGASBAIXA (PK, FK_BAIXAPAGARRECEBER, FK_PARCELAPAGARRECEBER, FK_ENTIDADES, VALORBAIXA,"
    " VALORPARCELA, VALORPARCELAPAGO, BAIXATOTAL) values (5, 31, 5, 10, 40, 40, 40, 'S')",
    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
    " FK_BAIXAPAGARRECEBER) values (31, 1, 2, 1, 40, 31)",
    "insert into PEDIDOSPORMOVTOCAIXA (PK, FK_MOVIMENTOCAIXA, FK_PEDIDOVENDA, NUMERORECEBIMENTO) values (1, 31, 1, 9)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, STATUSNOTA) values (3, 1, 10, 503, 'N')",
    "insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (3, 1)",
    "update PEDIDOVENDA set FK_SITUACAOPEDIDO = 4 where PK = 1"};

std::string RestoDoRecebimento(TBancoTeste& B) {
  // Counts the movement, settlement, paid installments, titles and links between orders and
  // movements, then gives the status of invoice 3 and the situation of order 1. Both rows must
  // exist with a value, as one null would turn the whole text into null.
  return UmValor(B,
                 "select (select count(*) from MOVIMENTOCAIXA where PK = 31) || ' ' ||"
                 " (select count(*) from BAIXAPAGARRECEBER where PK = 31) || ' ' ||"
                 " (select count(*) from PARCELASPAGASBAIXA) || ' ' || (select count(*) from TITULOPAGARRECEBER) || ' ' ||"
                 " (select count(*) from PEDIDOSPORMOVTOCAIXA) || ' ' ||"
                 " (select STATUSNOTA from NOTAFISCALSAIDA where PK = 3) || ' ' ||"
                 " (select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 1)"
                 " from RDB$DATABASE");
}

TEST(CaixaExpresso, DesfazRecebimentoDoPedido) {
  auto B = BancoDosCaixas();
  Executa(B->Banco, PedidoRecebidoNoCaixa);
  // The order was inserted with situation 2 and moved to 4 by the last statement of its row set,
  // so the 2 expected after the undo is a real change back.
  EXPECT_EQ(RestoDoRecebimento(*B), "1 1 1 1 1 N 4");
  // This procedure takes the key of the order, while the one for counter sales takes the key of
  // the invoice.
  EXPECT_EQ(ErroDoComando(*B, "execute procedure PROC_DESFAZVENDACAIXA(1)"), "");
  EXPECT_EQ(RestoDoRecebimento(*B), "0 0 0 0 0 C 2");
  // The receipt had raised the balance to 155.00 + 40.00 = 195.00; with movement 31 gone it is
  // back to the seeded amount.
  EXPECT_EQ(UmValor(*B, "select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(1)"), "155.00");
}

// Orders 1 and 2 received in one receipt (number 9): order 2's title,
// written without the order, paid by the same settlement, its invoice, and
// a boleto movement of the receipt without settlement. Undoing order 2
// undoes the whole receipt: both orders back to 2, both invoices cancelled,
// both titles, the settlement and both movements gone.
TEST(CaixaExpresso, DesfazORecebimentoInteiroDeDoisPedidos) {
  auto B = BancoDosCaixas();
  Executa(B->Banco, PedidoRecebidoNoCaixa);
  // Title 6 does not name its order and is tied to the receipt only by the installment paid in
  // settlement 31. Movement 32 has no settlement and is tied only by its links with receipt number
  // 9. An undo that followed a single path would leave one of them behind. The orders start from
  // different situations, 4 and 5, and must both end at 2.
  Executa(B->Banco,
          {"insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, VALORTOTAL)"
           " values (6, 1, 10, 'R', 15)",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA, VALORTOTAL,"
           " VALOREMABERTOPARCELA, DATAVENCIMENTO) values (6, 6, 1, 15, 15, 15, current_date)",
           "insert into PARCELASPAGASBAIXA (PK, FK_BAIXAPAGARRECEBER, FK_PARCELAPAGARRECEBER, FK_ENTIDADES, VALORBAIXA,"
           " VALORPARCELA, VALORPARCELAPAGO, BAIXATOTAL) values (6, 31, 6, 10, 15, 15, 15, 'S')",
           "insert into PEDIDOSPORMOVTOCAIXA (PK, FK_MOVIMENTOCAIXA, FK_PEDIDOVENDA, NUMERORECEBIMENTO) values (2, 31, 2, 9)",
           "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
           " values (32, 1, 2, 6, 10)",
           "insert into PEDIDOSPORMOVTOCAIXA (PK, FK_MOVIMENTOCAIXA, FK_PEDIDOVENDA, NUMERORECEBIMENTO) values (3, 32, 1, 9)",
           "insert into PEDIDOSPORMOVTOCAIXA (PK, FK_MOVIMENTOCAIXA, FK_PEDIDOVENDA, NUMERORECEBIMENTO) values (4, 32, 2, 9)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, STATUSNOTA) values (4, 1, 10, 504, 'N')",
           "insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (4, 2)",
           "update PEDIDOVENDA set FK_SITUACAOPEDIDO = 5 where PK = 2"});
  // The last two groups join two values without a blank: the statuses of invoices 3 and 4, then
  // the situations of orders 1 and 2. Settlements and titles are counted whole, which works
  // because this test starts without other rows in those tables.
  const std::string Resto =
      "select (select count(*) from MOVIMENTOCAIXA where PK in (31, 32)) || ' ' ||"
      " (select count(*) from BAIXAPAGARRECEBER) || ' ' || (select count(*) from TITULOPAGARRECEBER) || ' ' ||"
      " (select count(*) from PEDIDOSPORMOVTOCAIXA) || ' ' ||"
      " (select STATUSNOTA from NOTAFISCALSAIDA where PK = 3) || (select STATUSNOTA from NOTAFISCALSAIDA where PK = 4)"
      " || ' ' || (select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 1) ||"
      " (select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 2) from RDB$DATABASE";
  // Two movements, one settlement, two titles and four links, as each of the two orders is linked
  // to both movements; then NN for the invoices and 45 for the orders.
  EXPECT_EQ(UmValor(*B, Resto), "2 1 2 4 NN 45");
  // Order 2 is given although title 5 and invoice 3 belong to order 1, so the result shows that
  // the undo spreads from one order to the whole receipt.
  EXPECT_EQ(ErroDoComando(*B, "execute procedure PROC_DESFAZVENDACAIXA(2)"), "");
  EXPECT_EQ(UmValor(*B, Resto), "0 0 0 0 CC 22");
}

TEST(CaixaExpresso, RecusasDoDesfazDoPedido) {
  // Order 2 exists in the row set but has no link to a cash movement, hence its own message. The
  // closing carries 195, the seeded 155 plus the 40 of the receipt. The protocol is put on invoice
  // 3, which the undo reaches through the order.
  const struct {
    const char* Caso;
    std::vector<std::string> Prepara;
    int Pedido;
    const char* Mensagem;
  } Casos[] = {
      {"order not received", {}, 2, "Este pedido não foi recebido no caixa."},
      {"batch closed",
       {"insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (30, 1, 7, 1, 195)"},
       1, "Esta venda não pertence a um caixa em aberto."},
      {"authorised NF-e",
       {"update NOTAFISCALSAIDA set PROTOCOLONFE = '135270000000002' where PK = 3"},
       1, "Esta nota fiscal foi autorizada: cancele a NF-e em vez de desfazer a venda."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto B = BancoDosCaixas();
    Executa(B->Banco, PedidoRecebidoNoCaixa);
    Executa(B->Banco, C.Prepara);
    // Taken after the preparation, so the comparison at the end shows only what the refused
    // command did. The snapshot follows order 1 and its receipt, also in the case that asks for
    // order 2.
    const std::string Antes = RestoDoRecebimento(*B);
    const std::string Erro =
        ErroDoComando(*B, "execute procedure PROC_DESFAZVENDACAIXA(" + std::to_string(C.Pedido) + ")");
    EXPECT_NE(Erro.find(C.Mensagem), std::string::npos) << Erro;
    EXPECT_EQ(RestoDoRecebimento(*B), Antes);
  }
}

}  // namespace

namespace {

// A movement kind given to a user and a credit fee row written without a
// key get the next of their tables, one after another.
TEST(CaixaExpresso, ChavesDoDireitoPorTipoEDaTaxaDoCartao) {
  // Starts from the model database without the desks' rows, because those already insert rights
  // with keys 1 and 2 of their own.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (40, 140, 'OPERADOR', 'N')",
                    "insert into OPERADORPORTIPOMOVIMENTO (FK_TIPOMOVIMENTO, FK_USUARIOS) values (2, 40)",
                    "insert into OPERADORPORTIPOMOVIMENTO (FK_TIPOMOVIMENTO, FK_USUARIOS) values (3, 40)",
                    "insert into ADMCARTAOCREDITO (PK, FK_EMPRESAS, CODADMCARTAO, NOME, APELIDO) values (1, 1, 1,"
                    " 'REDE', 'REDE')",
                    "insert into PARCELASADMCARTAOCREDITO (FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
                    " values (1, 3, 2)",
                    "insert into PARCELASADMCARTAOCREDITO (FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
                    " values (1, 6, 3.5)"});
  const TLinhas Direitos = Linhas(B.Banco, "select PK, FK_TIPOMOVIMENTO from OPERADORPORTIPOMOVIMENTO order by PK");
  // The assertion stops the test when a row is missing, before the positions below are read. It
  // also shows that the model database brings no rights of its own.
  ASSERT_EQ(Direitos.size(), 2u);
  // For the rights only the step of one is checked, so the first key may be any number.
  EXPECT_EQ(std::stoi(Direitos[1][0]), std::stoi(Direitos[0][0]) + 1);
  EXPECT_EQ(Direitos[0][1], "2");
  // The fee rows are compared with their keys as they stand, 1 and 2, so this numbering must begin
  // at 1 in the model database.
  const TLinhas Taxas = Linhas(B.Banco, "select PK, NUMEROPARCELAS from PARCELASADMCARTAOCREDITO order by PK");
  EXPECT_EQ(Taxas, (TLinhas{{"1", "3"}, {"2", "6"}}));
}

}  // namespace
