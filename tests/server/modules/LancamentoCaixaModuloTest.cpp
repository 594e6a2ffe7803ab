// The cash register's module over a real database: the orders offered to
// the cashier (a net total, the company's or its group's, approved or new
// where the store approves none), the desk's data only with its store
// settings, the debit vouchers of payment kind 4 in the desk, and the
// invoices whose messages hold a macro.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// The rows of the cash register's query (the columns named).
TLinhas LeLancamentoCaixa(TBancoTeste& B, const std::string& Query, const std::string& Colunas,
                          const std::vector<std::pair<const char*, TValor>>& Parametros) {
  const DefinicaoModulo& Modulo = *CatalogoModulos().Procura("TRDMLancamentoCaixa");
  // The query's name must match exactly, case included, unlike the parameters' names below. An
  // unknown name throws with that name, before the iterator is used.
  const auto D = std::find_if(Modulo.Queries.begin(), Modulo.Queries.end(),
                              [&](const DefinicaoQuery& Q) { return Q.Nome == Query; });
  if (D == Modulo.Queries.end()) throw std::logic_error("no query " + Query);
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  // The module's own SQL runs unchanged as a derived table, so a test picks just the columns it
  // compares and the query's parameters stay in the text to be filled below. No order is added
  // here.
  Q.SetSQLText("select " + Colunas + " from (" + D->Sql + ")");
  // There is no break after a match, so a parameter that occurs more than once in the list is
  // filled at each place. A name the query doesn't have sets nothing and raises no error.
  for (const auto& [Nome, Valor] : Parametros)
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
  TLinhas Lidos;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    // A null becomes the word null, which keeps it apart from an empty text; the test of the
    // exemption reason relies on it.
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidos.push_back(L);
  }
  return Lidos;
}

// Keeps only the first column of each row, so the column to compare must be named first: rows (11,
// X) and (13, X) give "11 13". No rows give "-", which can't be mistaken for a row with an empty
// value.
std::string NumerosLancamento(const TLinhas& L) {
  std::string T;
  for (const auto& Linha : L) T += (T.empty() ? "" : " ") + Linha.at(0);
  return T.empty() ? "-" : T;
}

// Company 2 of group 1 and 3 of group 2; customer 8. Orders (number,
// company, situation, net): 11 (1, 2, 50.00), 12 (1, 2, 0.00), 13 (2, 2,
// 30.00), 14 (3, 2, 40.00), 15 (1, 1, 20.00), 16 (1, 3, 10.00).
const std::vector<std::string> PedidosDoCaixa = {
    "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO GRUPO')",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (3, 3, 'OUTRA', 2)",
    "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'CLIENTE DO CAIXA')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
    " values (11, 1, 8, 11, 2, 50)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
    " values (12, 1, 8, 12, 2, 0)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
    " values (13, 2, 8, 13, 2, 30)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
    " values (14, 3, 8, 14, 2, 40)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
    " values (15, 1, 8, 15, 1, 20)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
    " values (16, 1, 8, 16, 3, 10)"};

TEST(LancamentoCaixaModulo, PedidosOferecidosAoCaixa) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosDoCaixa);
  // Runs the query anew at each call, so the same call shows the effect of the settings changed in
  // between.
  const auto Oferecidos = [&](int Empresa) {
    return NumerosLancamento(LeLancamentoCaixa(B, "QSelecaoPedidos", "NUMEROPEDIDOVENDA, NOME",
                                               {{"FK_EMPRESAS", TValor::Inteiro32(Empresa)}}));
  };
  // Without store settings, new orders wait for approval.
  EXPECT_EQ(Oferecidos(1), "11 13");
  // A settings row that asks for approval must give the same list as no row at all.
  Executa(B.Banco, {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, APROVACAOPEDIDOVENDA) values (1, 1, 'S')"});
  EXPECT_EQ(Oferecidos(1), "11 13");
  // Order 15, still in situation 1, joins the list once the store approves none. Order 16 stays
  // out for its situation 3, 12 for its net of zero and 14 for its group; 13 is of company 2, but
  // in the same group as company 1.
  Executa(B.Banco, {"update CONFIGURACAOLOJA set APROVACAOPEDIDOVENDA = 'N' where FK_EMPRESAS = 1"});
  EXPECT_EQ(Oferecidos(1), "11 13 15");
  // Company 3 is alone in group 2, so it gets its own order and none of the others.
  EXPECT_EQ(Oferecidos(3), "14");
  // Company 3 serves here because it has a single order, 14. The customer's name is seeded above,
  // while "A Expedir" is inserted nowhere in this test and comes from the database's own rows.
  const TLinhas Cliente = LeLancamentoCaixa(B, "QSelecaoPedidos", "NOME, DESCRICAO", {{"FK_EMPRESAS", TValor::Inteiro32(3)}});
  ASSERT_EQ(Cliente.size(), 1u);
  EXPECT_EQ(Cliente[0], (std::vector<std::string>{"CLIENTE DO CAIXA", "A Expedir"}));
}

// The desk's data only with its company's store settings, and nothing for a
// desk of another company.
TEST(LancamentoCaixaModulo, DadosDoCaixaSoComALoja) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, {"insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)"});
  // The desk is always 1 and only the company changes, so a different answer comes from the
  // company or its settings.
  const auto Dados = [&](int Empresa) {
    return NumerosLancamento(LeLancamentoCaixa(
        B, "QDadosCaixa", "Codigo",
        {{"FK_Caixa", TValor::Inteiro32(1)}, {"FK_Empresas", TValor::Inteiro32(Empresa)}, {"iPkSerieNota", TValor::Inteiro32(0)}}));
  };
  // The desk already exists at this point; what is lacking is the settings row inserted next.
  EXPECT_EQ(Dados(1), "-");
  Executa(B.Banco, {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, VALORLIMITESANGRIA) values (1, 1, 500)"});
  EXPECT_EQ(Dados(1), "1");
  EXPECT_EQ(Dados(2), "-");
}

// The debit voucher taken at the desk (payment kind 4, "D") is in the desk;
// a credit voucher is not a debit one, and one out of the desk is neither.
TEST(LancamentoCaixaModulo, CartaoDeDebitoNoCaixa) {
  TBancoTeste B(CopiaBancoModelo());
  // Payment, movement and voucher share the same number, from 1 to 3, and all three movements are
  // in lot 1, so the lot alone can't tell them apart. Vouchers 1 and 3 are both debit of kind 4
  // and differ in EMCAIXA, 'S' against 'N'; voucher 2 is credit, of kind 3.
  Executa(B.Banco,
          {"insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
           "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS) values (1, 1, 1)",
           "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, PAGARRECEBER, VALORPAGOBAIXA) values (1, 1, 'R', 10)",
           "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, PAGARRECEBER, VALORPAGOBAIXA) values (2, 1, 'R', 20)",
           "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, PAGARRECEBER, VALORPAGOBAIXA) values (3, 1, 'R', 30)",
           "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_BAIXAPAGARRECEBER, FK_TIPOMOVIMENTO,"
           " FK_TIPOPAGAMENTORECEBIMENTO, VALOR) values (1, 1, 1, 2, 4, 10)",
           "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_BAIXAPAGARRECEBER, FK_TIPOMOVIMENTO,"
           " FK_TIPOPAGAMENTORECEBIMENTO, VALOR) values (2, 1, 2, 2, 3, 20)",
           "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_BAIXAPAGARRECEBER, FK_TIPOMOVIMENTO,"
           " FK_TIPOPAGAMENTORECEBIMENTO, VALOR) values (3, 1, 3, 2, 4, 30)",
           "insert into CONTROLECARTAO (PK, FK_EMPRESAS, FK_BAIXAPAGARRECEBER, CARTAODEBITOCREDITO, EMCAIXA,"
           " VALORVENDA, APROVACAO) values (1, 1, 1, 'D', 'S', 10, 'D1')",
           "insert into CONTROLECARTAO (PK, FK_EMPRESAS, FK_BAIXAPAGARRECEBER, CARTAODEBITOCREDITO, EMCAIXA,"
           " VALORVENDA, APROVACAO) values (2, 1, 2, 'C', 'S', 20, 'C1')",
           "insert into CONTROLECARTAO (PK, FK_EMPRESAS, FK_BAIXAPAGARRECEBER, CARTAODEBITOCREDITO, EMCAIXA,"
           " VALORVENDA, APROVACAO) values (3, 1, 3, 'D', 'N', 30, 'D2')"});
  // The type is written out because auto can't deduce a vector of pairs from nested braces. Both
  // queries take the same lot.
  const auto Lote = std::vector<std::pair<const char*, TValor>>{{"FK_LOTEMOVIMENTOCAIXA", TValor::Inteiro32(1)}};
  // D2 is left out for being out of the desk and C1 for being credit.
  EXPECT_EQ(NumerosLancamento(LeLancamentoCaixa(B, "QCartaoDebitoSangria", "APROVACAO", Lote)), "D1");
  EXPECT_EQ(NumerosLancamento(LeLancamentoCaixa(B, "QCartaoCreditoSangria", "APROVACAO", Lote)), "C1");
}

TEST(LancamentoCaixaModulo, MensagensComMacro) {
  TBancoTeste B(CopiaBancoModelo());
  // Each invoice has its text in a different message column. Invoice 3 does hold a macro, but its
  // key is in neither list below, so it must not appear.
  Executa(B.Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, MENSAGEMADICIONAL) values (1, 1, 'SEM MACRO')",
                    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, MENSAGEMCALCULADA) values (2, 1, 'PIS [[PIS]]')",
                    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, MENSAGEMFISCAL) values (3, 1, 'OUTRA [[ICMS]]')"});
  // The keys go as one text, each closed by a semicolon. Of 1 and 2 only the second has a macro,
  // in its calculated message.
  EXPECT_EQ(NumerosLancamento(LeLancamentoCaixa(B, "QCalculaMensagens", "Pk",
                                                {{"sPksNota", TValor::Texto("1;2;")}})),
            "2");
  // A list whose only invoice has no macro gives no rows.
  EXPECT_EQ(NumerosLancamento(LeLancamentoCaixa(B, "QCalculaMensagens", "Pk",
                                                {{"sPksNota", TValor::Texto("1;")}})),
            "-");
}

// Each invoice answers the state of its own billing address (type 2, not
// the first address of another type) and its customer's exemption reason;
// a customer without one answers none.
TEST(LancamentoCaixaModulo, MensagensComEstadoEIsencaoDoDestinatario) {
  TBancoTeste B(CopiaBancoModelo());
  // Invoice 2 has the address of type 1 under the lower key, 21, so a read that took the first
  // address would answer MG instead of SP. Customer 9 has a CLIENTES row with no reason, and his
  // invoice must still come. Both messages hold a macro, without which the query would skip them.
  Executa(B.Banco,
          {"insert into MOTIVOISENCAOICMS (PK, CODIGO, DESCRICAO) values (3, 3, 'USO NA AGROPECUARIA')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'CLIENTE ISENTO')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (9, 1, 9, 'CLIENTE COMUM')",
           "insert into CLIENTES (PK, FK_ENTIDADES, FK_MOTIVOISENCAOICMS) values (8, 8, 3)",
           "insert into CLIENTES (PK, FK_ENTIDADES) values (9, 9)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, MENSAGEMFISCAL) values (2, 1, 8, 'UF [[UF]]')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, MENSAGEMFISCAL) values (4, 1, 9, 'UF [[UF]]')",
           "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (21, 2, 1, 'MG')",
           "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (22, 2, 2, 'SP')",
           "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (23, 4, 2, 'RJ')"});
  // Both invoices go in one call, so that a state or reason taken from the other invoice would
  // show in the wrong row.
  const TLinhas L = LeLancamentoCaixa(B, "QCalculaMensagens", "Pk, UFDestinatario, FK_MotivoIsencaoIcms",
                                      {{"sPksNota", TValor::Texto("2;4;")}});
  // Stops the test here when a row is missing or doubled, since both rows are indexed below.
  ASSERT_EQ(L.size(), 2u);
  const auto Linha = [](const std::vector<std::string>& V) { return V.at(0) + " " + V.at(1) + " " + V.at(2); };
  std::vector<std::string> Lidas{Linha(L[0]), Linha(L[1])};
  // Sorted because the test is about the values of each invoice and not the order in which the
  // query returns them.
  std::sort(Lidas.begin(), Lidas.end());
  EXPECT_EQ(Lidas, (std::vector<std::string>{"2 SP 3", "4 RJ null"}));
}

}  // namespace
