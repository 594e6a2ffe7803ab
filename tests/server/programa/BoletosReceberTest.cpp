// The receivables and boleto modules over the protocol: the installments an
// invoice may still get a boleto for, its boletos to emit each with its own
// portfolio, e-mail addresses and histories, the register by select kind,
// the counter drawn by two client connections at once, a customer's pending
// installments, the settlements of the counter and of a bank return, and
// the trade-bill selection.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Invoice 100 of company 1 for customer 41 with title 10: installments of
// payment type 6 without boleto (11), with a boleto generated (12), with a
// boleto refused (13), settled (15) and cancelled (16); one of type 5 (14).
// Portfolios 7 (bank 237) and 8 (bank 341).
class BoletosReceber : public ::testing::Test {
protected:
  void SetUp() override {
    // Each row comes after the rows of this list that it names: the customer before its invoice,
    // the title before its installments, bank, agency and account before the portfolio, and the
    // boletos last because they name both a portfolio and an installment. Company 1 and the status
    // and payment type keys are taken as already in the test database.
    Executa(Banco.Banco, {
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, CNPJ) values (41, 1, 41, 'MARIA', 'S',"
        " '11.222.333/0001-81')",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, FINANCEIRO)"
        " values (1, 41, 1, 'cobranca@maria.com.br', 'S')",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, FINANCEIRO)"
        " values (2, 41, 1, 'compras@maria.com.br', 'N')",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (51, 1, 12, 'ANA')",
        "insert into VENDEDORINTERNET (PK, FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (1, 51, 1, 'ana@empresa.com.br')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, FK_SERIENOTA) values (100, 1, 41, 5, null)",
        "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 100, 51)",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, DATAEMISSAO,"
        " VALORTOTAL, DESCRICAOHISTORICO) values (10, 1, 41, 100, 'R', '2026-03-01', 600, 'VENDA A PRAZO')",
        Parcela(11, 1, 6), Parcela(12, 2, 6), Parcela(13, 3, 6), Parcela(14, 4, 5), Parcela(15, 5, 6),
        Parcela(16, 6, 6),
        "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
        " values (15, 11, '2026-03-05')",
        "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
        " values (16, 8, '2026-03-05')",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237, 'BRADESCO', 'BRADESCO')",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (341, 341, 'ITAU', 'ITAU')",
        "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, DIGITOVERIFICADOR) values (1, 237, '1234', '5')",
        "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, DIGITOVERIFICADOR) values (2, 341, '0057', null)",
        "insert into BENEFICIARIOCONTACORRENTE (PK, NOME, CNPJ) values (1, 'FUNDO CEDENTE', '99.888.777/0001-00')",
        "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR) values (1, 1, 1,"
        " '0001234', '6')",
        "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR,"
        " FK_BENEFICIARIOCONTACORRENTE) values (2, 2, 1, '12345', '7', 1)",
        "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, DIASPARAPROTESTO)"
        " values (7, 1, 9, 41, 5)",
        "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO) values (8, 2, 109, 0)",
        Boleto(1, 7, "00000000044", 12, 1), Boleto(2, 7, "00000000043", 13, 4), Boleto(3, 8, "00000000002", 12, 2),
    });
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
  }
  // Numero sets the document, the order and the due date together, so Parcela(12, 2, 6) is
  // document '000005-2/6' due on 2026-04-02. The day is written behind a fixed zero, so Numero
  // must stay between 1 and 9. The trade-bill test counts on these dates.
  static std::string Parcela(int Pk, int Numero, int Tipo) {
    return "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
           " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO) values (" +
           std::to_string(Pk) + ", 10, " + std::to_string(Numero) + ", " + std::to_string(Tipo) + ", '000005-" +
           std::to_string(Numero) + "/6', 100, 100, 100, '2026-04-0" + std::to_string(Numero) + "')";
  }
  // A boleto of the portfolio on the installment, with its first history row.
  static std::string Boleto(int Pk, int Carteira, const std::string& NossoNumero, int Parcela, int Status) {
    // The three inserts travel as one block, so a boleto is a single entry in the command list of
    // SetUp and can't be left without its installment link or its status. Boleto(2, 7,
    // "00000000043", 13, 4) puts boleto 2 of portfolio 7 on installment 13 with status 4.
    const std::string P = std::to_string(Pk);
    return "execute block as begin"
           " insert into BOLETOS (PK, FK_EMPRESAS, FK_ENTIDADES, FK_CARTEIRASCONTACORRENTE, NOSSONUMERO, VALOR,"
           " VENCIMENTO) values (" + P + ", 1, 41, " + std::to_string(Carteira) + ", '" + NossoNumero +
           "', 100, '2026-04-02');"
           " insert into BOLETOPARCPAGARRECEBER (FK_BOLETOS, FK_PARCPAGARRECEBER) values (" + P + ", " +
           std::to_string(Parcela) + ");"
           " insert into HISTORICOBOLETO (FK_BOLETOS, DATA, FK_STATUSBOLETO) values (" + P + ", '2026-03-02', " +
           std::to_string(Status) + "); end";
  }

  std::unique_ptr<TKvClientDataSet> Abre(TKvSharedConnection& Canal, const std::string& Modulo,
                                         const std::string& Provedor, const std::map<std::string, TValor>& Valores) {
    // The module name belongs to the channel and not to the dataset, so each call overwrites it
    // for whatever was opened earlier on the same channel. The dataset keeps a pointer to Canal,
    // which therefore has to outlive it.
    Canal.ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Canal;
    D->ProviderName = Provedor;
    // The parameter list comes from the provider, so it must be fetched before the values can be
    // set by name, and the values must be set before the dataset opens.
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }
  // Uses the fixture's own channel. Tests that work from two threads or keep a settlement open
  // pass a channel of their own to the overload above.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const std::map<std::string, TValor>& Valores) {
    return Abre(Sh, Modulo, Provedor, Valores);
  }
  // The named columns of every row, separated by spaces; rows by "|".
  static std::string Colunas(TClientDataSet& D, const std::vector<std::string>& Nomes) {
    std::string Texto;
    // The walk leaves the cursor past the last row. A caller that then wants a nested table of
    // some row has to position the dataset again first.
    for (D.First(); !D.Eof(); D.Next()) {
      if (!Texto.empty()) Texto += "|";
      // A null prints as the word null, so an expected text can tell a missing beneficiary or
      // digit from an empty one.
      for (size_t C = 0; C < Nomes.size(); ++C)
        Texto += (C ? " " : "") +
                 (D.FieldByName(Nomes[C]).IsNull() ? std::string("null") : D.FieldByName(Nomes[C]).AsString());
    }
    return Texto;
  }

  // The order of these members matters. The database file and the connection both come from
  // Servidor, so it is built first, and destruction runs backwards: Sh, which holds a bare pointer
  // to the connection, goes before Conexao, and the server goes last.
  TServidorTeste Servidor;
  // Opens the server's own database file directly, so tests can prepare rows and check results
  // without going through the modules under test.
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

// Installment 12 is left out because boletos 1 and 3, with status 1 and 2, still hold it.
// Installment 13 comes back although it has a boleto, since boleto 2 stands at status 4. Number 14
// fails on its payment type, 15 and 16 on their last status.
TEST_F(BoletosReceber, ParcelasSemBoletoValido) {
  auto D = Abre("DMCadBoletos", "dspParcPagarReceber", {{"iFK_NotaFiscalSaida", TValor::Inteiro32(100)}});
  EXPECT_EQ(Colunas(*D, {"PK", "DOCUMENTOPARCELA", "NOMECLIENTE", "DESCRICAOHISTORICO"}),
            "11 000005-1/6 MARIA VENDA A PRAZO|13 000005-3/6 MARIA VENDA A PRAZO");
}

// The boletos of status 1 to 3, each with its own portfolio and bank data's
// key, the account's beneficiary, its addresses and its installments' texts.
TEST_F(BoletosReceber, BoletosAEmitirComSuaCarteira) {
  // The statement changes the company's settings row if there is one and inserts it otherwise, so
  // the test starts from 'N' whatever the database held.
  Executa(Banco.Banco, {"update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, COPIAVENDEDOREMAILCOBRANCA)"
                        " values (901, 1, 'N') matching (FK_EMPRESAS)"});
  auto D = Abre("DMCadBoletos", "dspBoletosEmitir", {{"iFK_NotaFiscalSaida", TValor::Inteiro32(100)}});
  // Boleto 2 is missing because of its status 4. Boleto 1 shows null as beneficiary because
  // account 1 names none, while boleto 3 reaches 'FUNDO CEDENTE' through portfolio 8 and account
  // 2. Both are on installment 12, so the portfolio has to come from the boleto and not from the
  // installment.
  EXPECT_EQ(Colunas(*D, {"PK", "FK_CARTEIRASCONTACORRENTE", "NOSSONUMERO", "CODIGOCARTEIRA", "NOMEBENEFICIARIO"}),
            "1 7 00000000044 9 null|3 8 00000000002 109 FUNDO CEDENTE");
  // The nested table belongs to the row on which Boletos stands at the time of the call, so the
  // caller must position it first.
  const auto Emails = [&](TKvClientDataSet& Boletos) {
    TKvClientDataSet E;
    E.SetDataSetField(&Boletos.FieldByName("QEmailsBoleto"));
    return Colunas(E, {"ENDERECOINTERNET"});
  };
  // Colunas left the dataset at its end. Going back to the first row makes the nested tables below
  // those of boleto 1.
  D->First();
  // The customer has two addresses, and the one with FINANCEIRO 'N' must not receive the boleto.
  EXPECT_EQ(Emails(*D), "cobranca@maria.com.br");
  TKvClientDataSet Parcelas;
  Parcelas.SetDataSetField(&D->FieldByName("QParcelasBoleto"));
  EXPECT_EQ(Colunas(Parcelas, {"DESCRICAOHISTORICO"}), "VENDA A PRAZO");
  // The sellers' addresses copied when the company asks.
  Executa(Banco.Banco, {"update CONFIGURACAOVENDAS set COPIAVENDEDOREMAILCOBRANCA = 'S' where FK_EMPRESAS = 1"});
  // D still holds the packet read under the old setting, so the change shows in a newly opened
  // dataset. The seller is found through the VENDEDORNOTAFISCAL row of invoice 100.
  auto Copia = Abre("DMCadBoletos", "dspBoletosEmitir", {{"iFK_NotaFiscalSaida", TValor::Inteiro32(100)}});
  Copia->First();
  EXPECT_EQ(Emails(*Copia), "ana@empresa.com.br|cobranca@maria.com.br");
}

// Both services follow the portfolio to its account, agency and bank: 7 leads to account 1 and
// bank 237, 8 to account 2 and bank 341. They add the company's finance settings to that, which is
// why the settings are written first.
TEST_F(BoletosReceber, DadosDaCarteiraEDoEmitente) {
  // The state's key is looked up by its abbreviation, so the test doesn't depend on how the states
  // table is numbered.
  Executa(Banco.Banco, {"update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, PERCDESCONTOBOLETOS, DIASMULTABOLETOS,"
                        " MENSAGEMBOLETO) values (1, 2, 1, 'OBRIGADO') matching (FK_EMPRESA)",
                        "update EMPRESAS set FK_ESTADOS = (select first 1 PK from ESTADOS where SIGLAESTADOS = 'SP')"
                        " where PK = 1",
                        "insert into EMPRESAINTERNET (PK, FK_EMPRESAS, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
                        " values (1, 1, 2, 'www.empresa.com.br')"});
  auto C = Abre("DMCadBoletos", "dspDadosCarteira", {{"iFK_CarteirasContaCorrente", TValor::Inteiro32(7)}});
  // The counter is read here and not drawn: it still shows the 41 set up for the portfolio. The
  // last two values, 2 and 1, come from the finance settings and not from the portfolio.
  EXPECT_EQ(Colunas(*C, {"CODIGO", "NUMEROULTIMOBOLETO", "CODIGOBANCO", "CODIGOAGENCIA", "DIGITOAGENCIA",
                         "CONTACORRENTE", "DIGITOCONTA", "PERCDESCONTOBOLETOS", "DIASMULTABOLETOS"}),
            "9 41 237 1234 5 0001234 6 2 1");
  auto E = Abre("DMCadBoletos", "dspDadosEmitente",
                {{"iFK_Empresas", TValor::Inteiro32(1)}, {"iFK_Carteira", TValor::Inteiro32(8)}});
  // The company is the same as before, but the bank columns follow iFK_Carteira, so portfolio 8
  // gives 341 and 0057. SITE is the company's address of type 2.
  EXPECT_EQ(Colunas(*E, {"SIGLAESTADOS", "MENSAGEMBOLETO", "CODIGOBANCO", "CODIGOAGENCIA", "CONTACORRENTE", "SITE"}),
            "SP OBRIGADO 341 0057 12345 www.empresa.com.br");
  // A company without its state gives no row.
  Executa(Banco.Banco, {"update EMPRESAS set FK_ESTADOS = null where PK = 1"});
  EXPECT_TRUE(Abre("DMCadBoletos", "dspDadosEmitente",
                   {{"iFK_Empresas", TValor::Inteiro32(1)}, {"iFK_Carteira", TValor::Inteiro32(8)}})
                  ->IsEmpty());
}

// Select type 1 gives the boleto with the lowest number, type 2 the one with the highest, and type
// 3 the one whose key is asked for, within the given company. The order runs across portfolios:
// the lowest number, 2, is in portfolio 8 and the highest, 44, in portfolio 7.
TEST_F(BoletosReceber, RegistroPeloNossoNumeroDaEmpresa) {
  // Number 1 of company 2 is below every number of company 1, so type 1 would return boleto 9 if
  // the company were not applied.
  Executa(Banco.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 1)",
                        "insert into BOLETOS (PK, FK_EMPRESAS, NOSSONUMERO) values (9, 2, '00000000001')"});
  const auto Tipo = [&](int Tipo, int Pk) {
    auto D = Abre("DMCadBoletos", "dspCadBoletos",
                  {{"TipoSelect", TValor::Inteiro32(Tipo)}, {"Pk", TValor::Inteiro32(Pk)},
                   {"FK_Empresas", TValor::Inteiro32(1)}});
    return Colunas(*D, {"PK", "NOSSONUMERO", "CODIGOBANCO", "CODIGOSTATUS"});
  };
  EXPECT_EQ(Tipo(1, 0), "3 00000000002 341 2");
  EXPECT_EQ(Tipo(2, 0), "1 00000000044 237 1");
  EXPECT_EQ(Tipo(3, 2), "2 00000000043 237 4");
  // Boleto 9 exists, but asking for it by key as company 1 must find nothing.
  EXPECT_EQ(Tipo(3, 9), "");
}

// Two client connections draw 50 numbers each at once: 100 distinct
// numbers after the portfolio's 41.
TEST_F(BoletosReceber, ContadorPorDuasConexoes) {
  // Each thread writes to the element of its own side alone, so the arrays need no lock. The main
  // thread reads them after both joins.
  std::vector<int> Numeros[2];
  std::string Falhas[2];
  // Each side gets its own socket and its own login, so the draws reach the server as two separate
  // clients. Both are ready before the first thread starts, which leaves the draws themselves to
  // overlap.
  std::unique_ptr<TKvSocketConnection> Conexoes[2] = {Servidor.Conecta(), Servidor.Conecta()};
  for (auto& C : Conexoes) EntraComoAdministrador(*C);
  const auto Saca = [&](int Lado) {
    // An exception that left the thread's function would end the whole test program. Its text is
    // kept instead and compared with the empty string after the joins.
    try {
      TKvSharedConnection Canal;
      Canal.ParentConnection = Conexoes[Lado].get();
      for (int K = 0; K < 50; ++K) {
        // Opening the dataset is what draws a number, so every round opens a new one and reads
        // IRESULT once.
        auto D = Abre(Canal, "DMCadBoletos", "dspProxNumBoleto", {{"iPkCarteirasContaCorrente", TValor::Inteiro32(7)}});
        Numeros[Lado].push_back(D->FieldByName("IRESULT").AsInteger());
      }
    } catch (const std::exception& E) {
      Falhas[Lado] = E.what();
    }
  };
  std::thread Um(Saca, 0), Outro(Saca, 1);
  Um.join();
  Outro.join();
  EXPECT_EQ(Falhas[0], "");
  EXPECT_EQ(Falhas[1], "");
  // The set drops repeats, so a number given to both sides would leave fewer than 100 entries.
  // With 100 distinct numbers, a lowest of 42 and a highest of 141 (41 + 100) also prove that none
  // was skipped.
  std::set<int> Todos(Numeros[0].begin(), Numeros[0].end());
  Todos.insert(Numeros[1].begin(), Numeros[1].end());
  // This check has to stop the test, because the lines below read the first and last element and
  // an empty set has neither.
  ASSERT_EQ(Todos.size(), 100u);
  EXPECT_EQ(*Todos.begin(), 42);
  EXPECT_EQ(*Todos.rbegin(), 141);
  EXPECT_EQ(Linhas(Banco.Banco, "select NUMEROULTIMOBOLETO from CARTEIRASCONTACORRENTE where PK = 7"),
            (TLinhas{{"141"}}));
}

// Open and partly settled installments; settled ones only when asked;
// never cancelled ones; type 7 only with "Somente Pendentes".
TEST_F(BoletosReceber, TitulosPendentesDoCliente) {
  // Status 10 turns installment 12 into a partly settled one, and installment 13 becomes the only
  // one of type 7.
  Executa(Banco.Banco, {"insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                        " values (12, 10, '2026-03-05')",
                        "update PARCPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 7 where PK = 13"});
  // Installments 11, 13 and 14 have no history row and still answer status 1. Asking for settled
  // ones adds 15 with status 11, while the cancelled 16 appears in no case. With SomentePendentes
  // 'S' the type 7 installment is left alone, and with 'N' it stays among the others.
  const struct {
    const char *SomentePendentes, *Liquidados, *Esperado;
  } Casos[] = {{"N", "N", "11 1|12 10|13 1|14 1"}, {"N", "S", "11 1|12 10|13 1|14 1|15 11"}, {"S", "N", "13 1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.SomentePendentes) + C.Liquidados);
    auto D = Abre("DMConTitulosPendente", "dspConTitulosPendentes",
                  {{"FK_Empresas", TValor::Inteiro32(1)}, {"FK_Entidades", TValor::Inteiro32(41)},
                   {"sSomentePendentes", TValor::Texto(C.SomentePendentes)}, {"Liquidados", TValor::Texto(C.Liquidados)}});
    EXPECT_EQ(Colunas(*D, {"PK", "FK_STATUS"}), C.Esperado);
  }
  // The settlement packet answers no row.
  EXPECT_TRUE(Abre("DMConTitulosPendente", "dspCadBaixaTitulosReceber", {})->IsEmpty());
}

// A settlement as the counter and the bank return send it, through each
// one's provider: company 1's, on account 1, of 10.00 of each installment
// named. Company 1's installment settles; company 2's is refused, alone or
// beside company 1's, and nothing of that settlement is written.
TEST_F(BoletosReceber, BaixaSoDeParcelasDaSuaEmpresa) {
  // Installment 21 belongs to the same customer 41 and has the same open value of 100 as
  // installment 11, so the company of its title is what the refusal can turn on.
  Executa(Banco.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
                        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DATAEMISSAO,"
                        " VALORTOTAL) values (20, 2, 41, 'R', '2026-03-01', 100)",
                        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA,"
                        " VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO) values (21, 20, 1,"
                        " '000020-1/1', 100, 100, 100, '2026-04-01')"});
  const std::string Recusa = "A parcela não é da empresa da baixa.";
  // The mixed settlements name the foreign installment last at the counter and first on the bank
  // return. When it comes last, the company's own installment precedes it in the packet and must
  // still end up unwritten.
  const struct {
    const char *Caso, *Modulo, *Provedor;
    std::vector<int> Parcelas;
    std::string Erro;
  } Casos[] = {
      {"balcão, parcela da empresa", "DMConTitulosPendente", "dspCadBaixaTitulosReceber", {11}, ""},
      {"balcão, parcela de outra empresa", "DMConTitulosPendente", "dspCadBaixaTitulosReceber", {21}, Recusa},
      {"balcão, a da empresa e a de outra", "DMConTitulosPendente", "dspCadBaixaTitulosReceber", {11, 21}, Recusa},
      {"retorno, parcela da empresa", "DMCobrancaBoletos", "dspBaixaRetorno", {11}, ""},
      {"retorno, parcela de outra empresa", "DMCobrancaBoletos", "dspBaixaRetorno", {21}, Recusa},
      {"retorno, a de outra e a da empresa", "DMCobrancaBoletos", "dspBaixaRetorno", {21, 11}, Recusa},
  };
  // The key grows before each case, so the six settlements take 101 to 106 and each check looks at
  // the rows of its own case.
  int Pk = 100;
  // The open value expected on installment 11 carries over from case to case, because the database
  // is not reset between them: 90 after the first case, still 90 after the two refusals, 80 after
  // the fourth, and 80 to the end.
  int AbertoDaEmpresa = 100;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    ++Pk;
    TKvSharedConnection Canal;
    Canal.ParentConnection = Conexao.get();
    auto B = Abre(Canal, C.Modulo, C.Provedor, {});
    TKvClientDataSet Parcelas;
    // The nested table is reached through a field of the settlement packet, so B must be open
    // before this link is made.
    Parcelas.SetDataSetField(&B->FieldByName("QParcelasPagas"));
    // The rows below are posted without a key of their own, which a required field would refuse at
    // Post.
    Parcelas.FieldByName("PK").Required = false;
    B->Append();
    B->FieldByName("PK").SetAsInteger(Pk);
    B->FieldByName("FK_EMPRESAS").SetAsInteger(1);
    B->FieldByName("FK_CONTACORRENTE").SetAsInteger(1);
    B->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
    B->FieldByName("DATABAIXA").SetAsDateTime(EncodeDate(2026, 4, 2));
    B->FieldByName("PAGARRECEBER").SetAsString("R");
    // The total has to agree with the rows that follow, 10 for each installment named: a case with
    // two of them pays 20.
    B->FieldByName("VALORPAGOBAIXA").SetAsCurrency(Currency::DeTexto(std::to_string(10 * C.Parcelas.size())));
    B->FieldByName("SUPRIMEINSERTMVTOBANCO").SetAsString("N");
    // The settlement row is posted before its installments are appended, so that they have a
    // current row to belong to.
    B->Post();
    for (int Parcela : C.Parcelas) {
      Parcelas.Append();
      Parcelas.FieldByName("FK_PARCELAPAGARRECEBER").SetAsInteger(Parcela);
      Parcelas.FieldByName("FK_BAIXAPAGARRECEBER").SetAsInteger(Pk);
      Parcelas.FieldByName("FK_ENTIDADES").SetAsInteger(41);
      for (const char* Valor : {"VALORBAIXA", "VALORPARCELA", "VALORPARCELAPAGO"})
        Parcelas.FieldByName(Valor).SetAsCurrency(Currency::DeTexto("10"));
      // Paying 10 of an open 100 settles a part, which is why the status expected below is 10 and
      // not 11.
      Parcelas.FieldByName("BAIXATOTAL").SetAsString("N");
      Parcelas.Post();
    }
    std::string Erro;
    try {
      // Zero is the number of errors allowed. A refusal arrives as an exception, so the comparison
      // with 0 then never takes place and the message is judged after the block instead.
      EXPECT_EQ(B->ApplyUpdates(0), 0);
    } catch (const std::exception& E) {
      Erro = E.what();
    }
    EXPECT_EQ(Erro, C.Erro);
    const std::string P = std::to_string(Pk);
    if (C.Erro.empty()) {
      AbertoDaEmpresa -= 10;
      EXPECT_EQ(Linhas(Banco.Banco,
                       "select B.FK_EMPRESAS, P.FK_PARCELAPAGARRECEBER, P.VALORBAIXA from BAIXAPAGARRECEBER B"
                       " join PARCELASPAGASBAIXA P on P.FK_BAIXAPAGARRECEBER = B.PK where B.PK = " +
                           P),
                (TLinhas{{"1", "11", "10.00"}}));
    } else {
      // The one-row table RDB$DATABASE lets both counts come back as a single row. Both must be
      // zero, since a refused settlement may leave neither its header nor any of its installments.
      EXPECT_EQ(Linhas(Banco.Banco, "select (select count(*) from BAIXAPAGARRECEBER where PK = " + P +
                                        "), (select count(*) from PARCELASPAGASBAIXA where FK_BAIXAPAGARRECEBER = " +
                                        P + ") from RDB$DATABASE"),
                (TLinhas{{"0", "0"}}));
    }
    // Both installments are read after every case, successful or not. Number 21 must still have
    // 100.00 open and status 1, and number 11 must have moved by the accepted settlements alone.
    EXPECT_EQ(Linhas(Banco.Banco,
                     "select P.PK, P.VALOREMABERTOPARCELA, S.FK_STATUS from PARCPAGARRECEBER P"
                     " join PROC_STATUSATUALPARCTITULO(P.PK) S on 1 = 1 where P.PK in (11, 21)"
                     " order by P.PK"),
              (TLinhas{{"11", std::to_string(AbertoDaEmpresa) + ".00", AbertoDaEmpresa == 100 ? "1" : "10"},
                       {"21", "100.00", "1"}}));
  }
  // Status 1 is also what an installment without history answers, so the history table itself is
  // checked for rows left behind by the refusals.
  EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from HISTORICOPARCPAGARRECEBER where FK_PARCPAGARRECEBER = 21"),
            (TLinhas{{"0"}}));
}

// The invoice's trade bills of type 6 not settled nor cancelled, each date
// range left out when its initial date is the empty date.
TEST_F(BoletosReceber, DuplicatasSelecionadas) {
  // The fixture's invoice has no series, and the selection asks for one. The form settings row
  // comes first because the series names it.
  Executa(Banco.Banco, {"insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'NF', 1)",
                        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_CONFIGURACAOFORMULARIOS)"
                        " values (30, 1, 'SERIE 1', 1, 1)",
                        "update NOTAFISCALSAIDA set FK_SERIENOTA = 30 where PK = 100"});
  // The issue dates stay empty in both calls, so the results depend on the due dates. Invoice 5
  // and customer code 41 lie within the ranges 1 to 9 and 1 to 99.
  const auto Seleciona = [&](TValor VencimentoInicial, TValor VencimentoFinal) {
    auto D = Abre("DMSelDuplicatas", "dspSelDuplicatas",
                  {{"Fk_Empresas", TValor::Inteiro32(1)}, {"iPkSerieNota", TValor::Inteiro32(30)},
                   {"iNotaInicial", TValor::Inteiro32(1)}, {"iNotaFinal", TValor::Inteiro32(9)},
                   {"iCodigoClienteInicial", TValor::Inteiro32(1)}, {"iCodigoClienteFinal", TValor::Inteiro32(99)},
                   {"DataEmissaoInicial", Vazia()}, {"DataEmissaoFinal", Vazia()},
                   {"DataVencimentoInicial", VencimentoInicial}, {"DataVencimentoFinal", VencimentoFinal}});
    return Colunas(*D, {"PK"});
  };
  EXPECT_EQ(Seleciona(Vazia(), Vazia()), "11|12|13");
  // Both ends of the range count: 12 is due on the 2nd and 13 on the 3rd, while 11, due on the
  // 1st, drops out.
  EXPECT_EQ(Seleciona(Data(2026, 4, 2), Data(2026, 4, 3)), "12|13");
  // The module is reached by its name in any case.
  auto M = Abre("dmSelDuplicatas", "dspManParcPagarReceber", {{"iPk", TValor::Inteiro32(12)}});
  // VALORTOTAL of the title, 600, must come through as VALORTITULO and not the installment's own
  // 100.
  EXPECT_EQ(Colunas(*M, {"PK", "VALORTITULO", "NOME", "FK_STATUS", "STATUSATUAL"}), "12 600 MARIA 1 Em Aberto");
}

}  // namespace
