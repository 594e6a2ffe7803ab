// The batch invoicing module of sales orders read over the protocol by a
// user of company 2 with the form's right: the orders offered for each
// combination of the situation flags (never a total of 0, never another
// company of the group), the series' form settings, the invoices whose
// messages hold macros with those messages written back (alone, never an
// insert), another company's orders refused for invoicing, and a user
// without the right refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Field.h"
#include "platform/net/Protocolo.h"
#include "platform/net/SocketConnection.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Both users share this password, so a difference in what they may do cannot come from the login.
constexpr const char* SenhaFaturamento = "Fatura1";

// FATURA (62) uses company 2 with the form's right; SEMDIREITO (63) company 2
// without it. Company 2's orders 21..27 are in situations 1..7 with a net
// total of 10.00, order 28 in situation 2 with total 0, order 11 is company
// 1's (same group) in situation 2. Series 5 prints on form 8 (pre-numbered),
// series 6 has no form. Invoices 41 and 42 are company 2's, 41 with a macro
// in its additional message, 42 with none; 43 is company 1's with a macro.
void CriaDocumentosFaturamento(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  // Company 2 joins group 1, the group of company 1, so a check made by group alone would let the
  // other company's documents through and fail the tests.
  std::vector<std::string> Comandos = {
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)"};
  for (const auto& [Pk, Nome, Direito] :
       std::vector<std::tuple<int, std::string, bool>>{{62, "FATURA", true}, {63, "SEMDIREITO", false}}) {
    // P is the user's key and S that key plus 100, used for the rows tied to the user: 62 gives
    // 162 and 63 gives 163, so the two users' rows never collide.
    const std::string P = std::to_string(Pk), S = std::to_string(Pk + 100);
    Comandos.push_back("insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + P + ", " +
                       S + ", '" + Nome + "', '" + HashSenhaUsuario(SenhaFaturamento, 1000) + "', 'N')");
    Comandos.push_back("insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + S + ", 2, " +
                       P + ", 'S')");
    // Company 2 is the only one linked to either user, and the refusals for company 1 rest on
    // that.
    Comandos.push_back("insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + S + ", 2, " + P +
                       ")");
    // This row is the only difference in rights between the two users. The select takes the form's
    // key from FORMS by its internal name and builds the new key from it: a form with PK 5 would
    // give user 62 the key 162 + 5 = 167.
    if (Direito)
      Comandos.push_back("insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA,"
                         " EXCLUE, IMPRIME) select " + S + " + PK, PK, " + S +
                         ", 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'FaturamentoPedVenda'");
  }
  // The order's key tells its situation: situation 4 becomes order 24. The expected lists below
  // can be read that way.
  for (int Situacao = 1; Situacao <= 7; ++Situacao)
    Comandos.push_back("insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
                       " values (" + std::to_string(20 + Situacao) + ", 2, " + std::to_string(20 + Situacao) + ", " +
                       std::to_string(Situacao) + ", 10)");
  // Differs from order 22 only in its number and its total of 0, so its absence from the lists can
  // only come from the total.
  Comandos.push_back("insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
                     " values (28, 2, 28, 2, 0)");
  // Situation and total match order 22, so only the company keeps this order out.
  Comandos.push_back("insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
                     " values (11, 1, 11, 2, 10)");
  Comandos.push_back("insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (8, 2, 8, 'S')");
  Comandos.push_back("insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS)"
                     " values (5, 2, 1, 8)");
  // The form is left null, which must still answer a row for the series, with blank fields.
  Comandos.push_back("insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (6, 2, 2)");
  Comandos.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, MENSAGEMADICIONAL, MENSAGEMFISCAL)"
                     " values (41, 2, 41, 'Total [[TotalMercadorias]]', 'Sem macro')");
  Comandos.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, MENSAGEMADICIONAL) values"
                     " (42, 2, 42, 'Nada')");
  // It holds a macro like invoice 41, so asking for it tests the company check and not the search
  // for macros.
  Comandos.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, MENSAGEMADICIONAL) values"
                     " (43, 1, 43, '[[x]]')");
  Executa(B.Banco, Comandos);
}

class FaturamentoPedVendaServidor : public ::testing::Test {
protected:
  // Runs after the members are built, so Fatura is already connected when the rows go in; each
  // test logs in afterwards, when its user exists.
  void SetUp() override { CriaDocumentosFaturamento(Servidor); }
  // The module keeps a plain pointer to C, so C must outlive it. Callers use the returned module
  // within one expression, and it is released when that expression ends.
  std::unique_ptr<TKvSharedConnection> Modulo(TKvSocketConnection& C) {
    auto M = std::make_unique<TKvSharedConnection>();
    M->ParentConnection = &C;
    M->ChildName = "DMFaturamentoPedVenda";
    return M;
  }
  // The column Coluna of every row the provider answers, in ascending order.
  std::vector<std::string> Le(TKvSocketConnection& C, const std::string& Provedor, TParams& P, const char* Coluna) {
    TKvClientDataSet D;
    // An error from the server passes through to the caller, which the refusal checks depend on.
    D.SetData(DecodificaPacote(Modulo(C)->AS_GetRecords(Provedor, -1, false, "", P)));
    std::vector<std::string> R;
    for (D.First(); !D.Eof(); D.Next()) R.push_back(D.FieldByName(Coluna).AsString());
    // The order is that of text, not of numbers: "100" would come before "21". The keys used here
    // all have two digits, so both orders agree.
    std::sort(R.begin(), R.end());
    return R;
  }
  // Each flag is sent as "S" or "N". Empresa defaults to the user's own company; another value
  // asks for orders the user must not see.
  std::vector<std::string> Selecao(const char* EmAberto, const char* Aprova, const char* Reservados,
                                   const char* Recebidos, int Empresa = 2) {
    TParams P;
    P.CreateParam(TFieldType::ftInteger, "FK_EMPRESAS").Value = TValor::Inteiro32(Empresa);
    P.CreateParam(TFieldType::ftString, "cEmAberto").Value = TValor::Texto(EmAberto);
    P.CreateParam(TFieldType::ftString, "cAprovaPedido").Value = TValor::Texto(Aprova);
    P.CreateParam(TFieldType::ftString, "cReservados").Value = TValor::Texto(Reservados);
    P.CreateParam(TFieldType::ftString, "cRecebidos").Value = TValor::Texto(Recebidos);
    return Le(*Fatura, "dspSelecaoPedidosCaixa", P, "PK");
  }
  // Declared before Fatura, so it is built first and destroyed last: the connection never outlives
  // its server.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Fatura = Servidor.Conecta();
};

// Pedidos must be listed in ascending text order, since it is compared with the sorted answer of
// Le.
struct TCasoSelecao {
  const char *EmAberto, *Aprova, *Reservados, *Recebidos;
  std::vector<std::string> Pedidos;
};

TEST_F(FaturamentoPedVendaServidor, PedidosOferecidosPorSituacao) {
  ASSERT_TRUE(Fatura->Login("FATURA", SenhaFaturamento));
  // With every flag off nothing is offered, rather than everything. The first flag brings
  // situations 1 and 2, and the second narrows them to 2; the third adds 4 and the fourth adds 7.
  // The last case shows that the flags add up. Orders 23, 25, 26 and 28 appear in no case.
  const TCasoSelecao Casos[] = {
      {"N", "N", "N", "N", {}},
      {"S", "S", "N", "N", {"22"}},
      {"S", "N", "N", "N", {"21", "22"}},
      {"N", "N", "S", "N", {"24"}},
      {"N", "N", "N", "S", {"27"}},
      {"S", "N", "S", "S", {"21", "22", "24", "27"}},
  };
  for (const TCasoSelecao& C : Casos) {
    // Names the failing case by its flags, such as "SNSS" for the last one.
    SCOPED_TRACE(std::string(C.EmAberto) + C.Aprova + C.Reservados + C.Recebidos);
    EXPECT_EQ(Selecao(C.EmAberto, C.Aprova, C.Reservados, C.Recebidos), C.Pedidos);
  }
  // Company 1 of the same group is not the user's.
  try {
    // Order 11 would match these flags, so an empty list would not do here: the request itself has
    // to be refused.
    Selecao("S", "N", "S", "S", 1);
    ADD_FAILURE() << "another company's orders listed";
  } catch (const EErroServidor& E) {
    EXPECT_EQ(std::string(E.what()), MensagemAcessoNegadoEmpresa("1"));
  }
}

TEST_F(FaturamentoPedVendaServidor, FormularioDaSerieEMensagensComMacros) {
  ASSERT_TRUE(Fatura->Login("FATURA", SenhaFaturamento));
  // Gives one "form|flag" text for each row answered, so a row with blank fields ("|") can be told
  // from no row at all.
  const auto Config = [this](int Serie) {
    TParams P;
    P.CreateParam(TFieldType::ftInteger, "iPkSerieNota").Value = TValor::Inteiro32(Serie);
    TKvClientDataSet D;
    D.SetData(DecodificaPacote(Modulo(*Fatura)->AS_GetRecords("dspConfigFormulario", -1, false, "", P)));
    std::vector<std::string> R;
    for (D.First(); !D.Eof(); D.Next())
      R.push_back(D.FieldByName("FK_CONFIGURACAOFORMULARIOS").AsString() + "|" +
                  D.FieldByName("NFSPRENUMERADA").AsString());
    return R;
  };
  EXPECT_EQ(Config(5), std::vector<std::string>{"8|S"});
  EXPECT_EQ(Config(6), std::vector<std::string>{"|"});
  // No series 99 exists, so there is no row, unlike series 6, which has a row without a form.
  EXPECT_EQ(Config(99), std::vector<std::string>{});

  TParams P;
  // The keys travel as one text, each followed by a semicolon. Invoice 42 is asked for too, but
  // has no macro and must not come back. This read has to precede the save below, which takes the
  // macro out of invoice 41.
  P.CreateParam(TFieldType::ftMemo, "sPksNota").Value = TValor::Texto("41;42;");
  TKvClientDataSet M;
  M.SetData(DecodificaPacote(Modulo(*Fatura)->AS_GetRecords("dspCalculaMensagens", -1, false, "", P)));
  // Stops the test here, since the field read next needs a row.
  ASSERT_EQ(M.RecordCount(), 1);
  EXPECT_EQ(M.FieldByName("PK").AsString(), "41");
  // The expanded messages written back; a save that also changes the total,
  // or inserts an invoice, is refused whole.
  const TFieldDefs Colunas = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                              {.Name = "MENSAGEMADICIONAL", .DataType = TFieldType::ftString, .Size = 200},
                              {.Name = "MENSAGEMFISCAL", .DataType = TFieldType::ftString, .Size = 200},
                              {.Name = "MENSAGEMCALCULADA", .DataType = TFieldType::ftString, .Size = 200},
                              {.Name = "TOTALMERCADORIAS", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18}};
  // Values follow the order of Colunas. The original total is null, so passing a null Total leaves
  // that column unchanged, while 99.00 makes it a change. The original messages repeat what the
  // setup stored for invoice 41.
  const auto Mensagens = [](TValor Total) {
    return TLinhaDelta{.Id = 1,
                       .Status = TUpdateStatus::usModified,
                       .Originais = {TValor::Inteiro32(41), TValor::Texto("Total [[TotalMercadorias]]"),
                                     TValor::Texto("Sem macro"), TValor(), TValor()},
                       .Novos = {TValor::Inteiro32(41), TValor::Texto("Total 0,00"), TValor::Texto("Sem macro"),
                                 TValor::Texto("-"), std::move(Total)}};
  };
  const std::string SoMensagens =
      "Esta gravação somente altera MENSAGEMADICIONAL, MENSAGEMCALCULADA, MENSAGEMFISCAL de notas fiscais existentes.";
  // An insert carries new values only. Key 44 is unused, so a duplicate key cannot be the cause of
  // the refusal.
  const TLinhaDelta Nova{.Id = 1,
                         .Status = TUpdateStatus::usInserted,
                         .Novos = {TValor::Inteiro32(44), TValor::Texto("Nova"), TValor(), TValor(), TValor()}};
  // The first delta mixes permitted message changes with the forbidden total; the second touches
  // no existing invoice. Both must fail with the same text.
  for (const TLinhaDelta& Recusada : {Mensagens(TValor::Decimal(TDecimal::DeTexto("99.00"))), Nova}) {
    try {
      Modulo(*Fatura)->AS_ApplyUpdates("dspCalculaMensagens", CodificaDelta({Colunas, {Recusada}}), 0);
      ADD_FAILURE() << "a save of another column or a new invoice accepted";
    } catch (const EErroServidor& E) {
      EXPECT_EQ(std::string(E.what()), SoMensagens);
    }
  }
  {
    TBancoTeste B(Servidor.Arquivo());
    // One query checks both refusals: invoice 41 still has its macro, so not even the permitted
    // columns were stored, and 44 does not exist.
    EXPECT_EQ(Linhas(B.Banco, "select PK, MENSAGEMADICIONAL from NOTAFISCALSAIDA where PK in (41, 44)"),
              (TLinhas{{"41", "Total [[TotalMercadorias]]"}}));
  }
  // The same delta with the total left null is accepted; an empty answer means that no row came
  // back with an error.
  EXPECT_TRUE(
      Modulo(*Fatura)->AS_ApplyUpdates("dspCalculaMensagens", CodificaDelta({Colunas, {Mensagens(TValor())}}), 0).empty());
  {
    TBancoTeste B(Servidor.Arquivo());
    // The messages are stored exactly as sent, and coalesce shows a total that is null or zero as
    // 0.00, so the 99.00 refused earlier left no trace.
    EXPECT_EQ(Linhas(B.Banco, "select MENSAGEMADICIONAL, MENSAGEMFISCAL, MENSAGEMCALCULADA,"
                              " coalesce(TOTALMERCADORIAS, 0) from NOTAFISCALSAIDA where PK = 41"),
              (TLinhas{{"Total 0,00", "Sem macro", "-", "0.00"}}));
  }
  P.ParamByName("sPksNota").Value = TValor::Texto("42;");
  // An invoice without macros gives an empty answer, not an error.
  EXPECT_EQ(Le(*Fatura, "dspCalculaMensagens", P, "PK"), std::vector<std::string>{});
  P.ParamByName("sPksNota").Value = TValor::Texto("41;43;");
  // One invoice of another company refuses the whole request; it is not merely left out of the
  // answer.
  EXPECT_ANY_THROW(Le(*Fatura, "dspCalculaMensagens", P, "PK"));
}

TEST_F(FaturamentoPedVendaServidor, PedidoDeOutraEmpresaNaoEFaturadoESemDireitoNadaLe) {
  ASSERT_TRUE(Fatura->Login("FATURA", SenhaFaturamento));
  TParams P;
  // Order 22 is the user's own and could be invoiced; order 11 belongs to company 1. A single
  // foreign order must stop the whole batch.
  P.CreateParam(TFieldType::ftMemo, "sFK_Pedidos").Value = TValor::Texto("22;11;");
  P.CreateParam(TFieldType::ftInteger, "iFK_SerieNota").Value = TValor::Inteiro32(6);
  P.CreateParam(TFieldType::ftDate, "dEmissao").Value = Data(2027, 1, 2);
  try {
    // The refusal has to come from the read itself, as no save follows it.
    Modulo(*Fatura)->AS_GetRecords("dspProcGeraNotasSaidaPedido", -1, false, "", P);
    ADD_FAILURE() << "another company's order invoiced";
  } catch (const EErroServidor& E) {
    EXPECT_EQ(std::string(E.what()), MensagemAcessoNegadoEmpresa("1"));
  }
  {
    TBancoTeste B(Servidor.Arquivo());
    // The three are invoices 41, 42 and 43 of the setup, so order 22 was not invoiced on its own
    // either.
    EXPECT_EQ(Linhas(B.Banco, "select count(*) from NOTAFISCALSAIDA"), (TLinhas{{"3"}}));
  }
  std::unique_ptr<TKvSocketConnection> Sem = Servidor.Conecta();
  // The login must succeed, so that the refusal below concerns the form's right and not the
  // password.
  ASSERT_TRUE(Sem->Login("SEMDIREITO", SenhaFaturamento));
  TParams S;
  // Series 6 belongs to company 2, which this user may use, so the company check cannot be what
  // refuses the read.
  S.CreateParam(TFieldType::ftInteger, "iPkSerieNota").Value = TValor::Inteiro32(6);
  EXPECT_ANY_THROW(Le(*Sem, "dspConfigFormulario", S, "NFSPRENUMERADA"));
}

}  // namespace
