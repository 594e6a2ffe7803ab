// The procedures module over the protocol on a small fixture: companies in
// SP, BA and SP (Simples), entities in SP, BA, PR and abroad, a product with
// a CEST and an imported one of the same NCM, the ICMS rates of the pairs
// of states and the NCM's lines per pair, an operation with every nature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Companies 1 (SP), 2 (BA) and 3 (SP, Simples) of group 1; entities 10
// (SP, commercial address), 11 (BA, residential), 12 (PR, supplier) and 13
// (abroad); product 1 (grid 101, CEST 1234567, national, 18%, CST 00,
// margin 40, ST reduction 5) and product 2 (grid 201, no CEST, imported
// directly) of NCM 1; operation 1 an exit with natures 51 to 57 (local,
// interstate, ST inside and between states, abroad, SUFRAMA, consumer) and
// product 2's own 61 and 62 (local, interstate), 2 an entry; entities 14
// (AM, SUFRAMA) and 15 (SP, final consumer).
const std::vector<std::string> CadastroFiscal = {
    "update EMPRESAS set FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, FK_ESTADOS, SIMPLESNACIONAL)"
    " values (2, 2, 'FILIAL BA', 1, 29, 'N')",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, FK_ESTADOS, SIMPLESNACIONAL)"
    " values (3, 3, 'SIMPLES', 1, 35, 'S')",
    "update or insert into PAISES (PK, CODIGOBACEN, NOME) values (1, 1058, 'BRASIL') matching (PK)",
    "update or insert into PAISES (PK, CODIGOBACEN, NOME) values (2, 2496, 'ESTADOS UNIDOS') matching (PK)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FK_PAISES, CLIENTE) values (10, 10, 'CLIENTE SP', 1, 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FK_PAISES, CLIENTE) values (11, 11, 'CLIENTE BA', 1, 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FK_PAISES, FORNECEDOR) values (12, 12, 'FORNECEDOR PR', 1, 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FK_PAISES, CLIENTE) values (13, 13, 'CLIENTE EUA', 2, 'S')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (1, 10, 2, 35, 'SAO PAULO')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (2, 11, 4, 35, 'ENTREGA')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (3, 11, 1, 29, 'SALVADOR')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (4, 12, 2, 41, 'CURITIBA')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (5, 13, 2, 35, 'MIAMI')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'UN', 'UNIDADE')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (2, 'CX', 'CAIXA')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (3, 'DZ', 'DUZIA')",
    "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '38151210', 'CATALISADORES')",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_CLASSIFICACAOFISCALIPI, CEST, FK_ORIGEMMERCADORIA,"
    " ALIQUOTAICMS, FK_SITUACAOTRIBUTARIAICMS, REDUCAOICMS, MARGEMSUBSTRIBUTARIA, REDUCAOICMSST,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, PESOBRUTOKG, PESOLIQUIDOKG)"
    " values (1, 'P1', 'PRODUTO UM', 1, '1234567', 1, 18, 1, null, 40, 5, 1, 2, 0.5, 0.4)",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_CLASSIFICACAOFISCALIPI, FK_ORIGEMMERCADORIA,"
    " ALIQUOTAICMS, FK_SITUACAOTRIBUTARIAICMS, MARGEMSUBSTRIBUTARIA, FK_UNIDADEESTOQUE)"
    " values (2, 'P2', 'PRODUTO DOIS', 1, 2, 12, 1, 30, 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (101, 1, 'P1-A', 'PRODUTO UM AZUL', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (201, 2, 'P2', 'PRODUTO DOIS', 'S')",
    "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 18 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 35",
    "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 7 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 29",
    "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 12 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 41",
    "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 12 where FK_ESTADOORIGEM = 29 and FK_ESTADODESTINO = 35",
    "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 20.5 where FK_ESTADOORIGEM = 29 and FK_ESTADODESTINO = 29",
    "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 19.5 where FK_ESTADOORIGEM = 41 and FK_ESTADODESTINO = 41",
    "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 12 where FK_ESTADOORIGEM = 41 and FK_ESTADODESTINO = 35",
    "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM, FK_ESTADOSDESTINO,"
    " FK_SITUACAOTRIBUTARIAICMS, REDUCAOICMSINTERNA, REDUCAOICMSST, IVASUBSTTRIB, IVAIMPORTADOS, IVASIMPLESNACIONAL, CEST)"
    " values (1, 1, 35, 29, 4, 20, 4, 55, 75, 65, null)",
    "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM, FK_ESTADOSDESTINO,"
    " FK_SITUACAOTRIBUTARIAICMS, REDUCAOICMSINTERNA, REDUCAOICMSST, IVASUBSTTRIB, IVAIMPORTADOS, IVASIMPLESNACIONAL, CEST)"
    " values (2, 1, 35, 29, 2, 10, 3, 50, 70, 60, '1234567')",
    "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM, FK_ESTADOSDESTINO,"
    " FK_SITUACAOTRIBUTARIAICMS, REDUCAOICMSINTERNA, IVASUBSTTRIB)"
    " values (3, 1, 41, 35, 3, 30, 45)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FK_PAISES, CLIENTE) values (14, 14, 'CLIENTE ZFM', 1, 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FK_PAISES, CLIENTE) values (15, 15, 'CONSUMIDOR', 1, 'S')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (6, 14, 2, 13, 'MANAUS')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (7, 15, 1, 35, 'CAMPINAS')",
    "insert into CLIENTES (PK, FK_ENTIDADES, INSCRICAOSUFRAMA, CONSUMIDORFINAL) values (1, 14, 123456789, 'N')",
    "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL) values (2, 15, 'S')",
    "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO, PERMITENEGATPRIMEIRO,"
    " PERMITENEGATSEGUNDO) values (1, 1, 'SAIDA', 'S', 'N', 'S')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, FK_OPFISICAESTOQUE, INCORPORANOTOTAL, LANCAMATPRIMABENEF,"
    " GERAFINANCEIRO) values (51, '5102', 'VENDA', 1, 'S', 'N', 'S')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (52, '6102', 'VENDA FORA')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (53, '5403', 'VENDA ST')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (54, '6403', 'VENDA ST FORA')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (55, '7102', 'EXPORTACAO')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (56, '6109', 'ZONA FRANCA')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (57, '5102C', 'CONSUMIDOR')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (61, '5101', 'VENDA PRODUCAO')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO) values (62, '6101', 'VENDA PRODUCAO FORA')",
    "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL,"
    " FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZAZFM,"
    " FK_NATUREZACONSUMIDOR) values (1, 1, 1, 'VENDA', 'S', 51, 52, 53, 54, 55, 56, 57)",
    "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO) values (2, 1, 2, 'COMPRA', 'E')",
    "insert into OPNOTAPRODUTO (PK, FK_OPNOTAFISCAL, FK_PRODUTOS) values (1, 2, 1)",
    "insert into OPNOTAPRODUTO (PK, FK_OPNOTAFISCAL, FK_PRODUTOS, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL)"
    " values (2, 1, 2, 61, 62)",
};

using TParametros = std::vector<std::pair<std::string, TValor>>;

// The argument is text, with a decimal point, so that no floating-point literal stands between the
// case and the parameter. A double could not hold 9000000000.000001 exactly, and the conversion
// test depends on that last digit.
TValor N(const char* Texto) { return TValor::Decimal(TDecimal::DeTexto(Texto)); }
// A date written as yyyy-mm-dd.
TValor D(const std::string& Data) {
  // The parts are cut at fixed positions, so month and day need two digits each: 2024-03-05 gives
  // 2024, 3 and 5, while 2024-3-5 leaves nothing at position 8 and std::stoi throws.
  return TValor::Data(
      EncodeDate(std::stoi(Data.substr(0, 4)), std::stoi(Data.substr(5, 2)), std::stoi(Data.substr(8, 2))));
}

// googletest builds one fixture object for each test, so the server, the database object and the
// connection are created again each time, and SetUp loads CadastroFiscal before the test body
// runs. A test adds its own rows directly through Banco, then asks the procedures through Abre or
// Resposta, so the answers are checked as a client receives them.
class Procedimentos : public ::testing::Test {
protected:
  // The rows go in through Banco, without the server. The log-in is made on Conexao before Sh is
  // laid over it, and Abre then reaches the providers of DMProcedures through Sh. The keys
  // inserted here are named in the tests, so a test that adds rows to the same tables must use
  // other keys.
  void SetUp() override {
    Executa(Banco.Banco, CadastroFiscal);
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMProcedures";
  }

  // Opens one provider with parameters given by name. The names are looked up after FetchParams,
  // which needs the connection and the provider name, and the values must be in place before Abre
  // asks for the rows. The caller owns the data set, which keeps a pointer to Sh and so must be
  // gone before the fixture is.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Provedor, const TParametros& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Provedor;
    D->FetchParams();
    // Values are matched by name, so a test may list them in an order of its own; a parameter it
    // leaves out keeps what FetchParams gave it.
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }

  // The rows answered, each the values of its columns separated by spaces,
  // rows separated by "|".
  std::string Resposta(const std::string& Provedor, const TParametros& Valores) {
    // No row gives an empty text, and so does a single row whose only column is empty. A test that
    // must tell a missing row from an empty value uses Abre and IsEmpty instead.
    auto D = Abre(Provedor, Valores);
    std::string Texto;
    for (D->First(); !D->Eof(); D->Next()) {
      if (!Texto.empty()) Texto += "|";
      // Columns are taken in the provider's order, so the expected texts fix that order too. An
      // empty value leaves nothing between its separators, which shows as two spaces, or as a
      // final space in the last column. Numbers have a decimal comma and no trailing zeros: 20.5
      // is answered as 20,5.
      for (int C = 0; C < D->FieldCount(); ++C) Texto += (C ? " " : "") + D->Fields(C).AsString();
    }
    return Texto;
  }

  // Servidor must stay first: Banco takes the file name from it and Conexao is made by it. Members
  // are initialised in the order declared and destroyed in the reverse, so the server outlives the
  // connection.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

// Columns: situation, reduction, rate, IVA, ST reduction, ST rate.
TEST_F(Procedimentos, IcmsPorEstado) {
  // NCM 1 has two lines from SP to BA. Product 1 matches the one with its CEST (situation 2, IVA
  // 50); product 2 has no CEST and gets the plain one, with IVA 75 from IVAIMPORTADOS because it
  // is imported. Company 3 reads 60 from IVASIMPLESNACIONAL of the CEST line. The rate is that of
  // the pair, 7, and the ST rate is the internal one of the destination, 20,5 in BA.
  const struct {
    const char* Caso;
    // Entity 11 also has an address of type 4 in SP, so the BA results show that this one is not
    // taken. The address of entity 13 carries state 35, yet its country makes it foreign and the
    // ST rate is 0 instead of 18. Operation 2 is an entry and turns the direction: the state of
    // entity 12 is the origin and the company's the destination, which finds the PR to SP line.
    int Empresa, Operacao, Entidade, Grade;
    const char* Esperado;
  } Casos[] = {
      {"inside SP: the product's values", 1, 1, 10, 101, "1 0 18 40 5 18"},
      {"SP to BA: the line with the product's CEST", 1, 1, 11, 101, "2 10 7 50 3 20,5"},
      {"SP to BA, imported without CEST: the plain line, its imported IVA", 1, 1, 11, 201, "4 20 7 75 4 20,5"},
      {"SP to PR: no line, the pair's rate", 1, 1, 12, 101, "1 0 12 40 5 19,5"},
      {"BA to SP", 2, 1, 10, 101, "1 0 12 40 5 18"},
      {"a Simples company: the Simples IVA", 3, 1, 11, 101, "2 10 7 60 3 20,5"},
      {"an entry from PR: the PR to SP line, empties 0", 1, 2, 12, 101, "3 30 12 45 0 18"},
      {"abroad: the product's values, no ST rate", 1, 1, 13, 101, "1 0 18 40 5 0"},
      {"unknown grid item: no row", 1, 1, 10, 999, ""},
  };
  // SCOPED_TRACE adds the case to a failure message and EXPECT_EQ lets the loop go on, so one run
  // reports each case that fails.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Resposta("dspSitTribIcmsProduto", {{"iPkEmpresa", I(C.Empresa)},
                                                 {"iPkOpNotaFiscal", I(C.Operacao)},
                                                 {"iPkEntidade", I(C.Entidade)},
                                                 {"iPkGradeProduto", I(C.Grade)}}),
              C.Esperado);
  }
  // FK_OPNOTAPRODUTO 1 belongs to operation 2, an entry, so company 1 with entity 11 gets the BA
  // to SP rate, 12, and not the 7 of SP to BA. With entity 10 both sides are in SP and the rate is
  // 18. Key 9 does not exist and gives an empty text.
  const struct {
    int OpNotaProduto, Entidade;
    const char* Esperado;
  } Operacoes[] = {{1, 11, "12"}, {1, 10, "18"}, {9, 10, ""}};
  for (const auto& C : Operacoes) {
    SCOPED_TRACE(C.OpNotaProduto);
    EXPECT_EQ(Resposta("dspAliquotaIcmsOperacao", {{"FK_EMPRESAS", I(1)},
                                                   {"FK_OPNOTAPRODUTO", I(C.OpNotaProduto)},
                                                   {"FK_CLIFOR", I(C.Entidade)},
                                                   {"FK_GRADEPRODUTO", I(101)}}),
              C.Esperado);
  }
}

// Situation 0 leaves the choice to the ICMS rule, and another value takes its place. For entity 11
// the rule finds situation 2 on the SP to BA line, which leads to the ST nature 54. Inside SP
// product 1 has situation 1 and gets 51, until the case that passes 9 turns the answer into 53.
TEST_F(Procedimentos, NaturezaFiscalDoProduto) {
  const struct {
    const char* Caso;
    // The more particular case goes before the plain one: entity 14 in AM takes 56 and not 52, and
    // entity 15 in SP takes 57 and not 51. Product 2 has its own row for operation 1, and its
    // natures go before the operation's. Abroad that row has no nature, and its interstate 62 is
    // taken rather than the operation's 55.
    int Entidade, Grade, Situacao, Operacao;
    const char* Esperado;
  } Casos[] = {
      {"inside the state", 10, 101, 0, 1, "51"},
      {"between states", 12, 101, 0, 1, "52"},
      {"the ICMS rule's ST situation between states", 11, 101, 0, 1, "54"},
      {"an ST situation given inside the state", 10, 101, 9, 1, "53"},
      {"abroad", 13, 101, 0, 1, "55"},
      {"SUFRAMA", 14, 101, 0, 1, "56"},
      {"final consumer", 15, 101, 0, 1, "57"},
      {"the product's own, inside", 10, 201, 0, 1, "61"},
      {"the product's own, between states", 12, 201, 0, 1, "62"},
      {"the product's own abroad left empty: its interstate", 13, 201, 0, 1, "62"},
      {"an operation without natures", 10, 101, 0, 2, ""},
      {"unknown operation", 10, 101, 0, 9, "no row"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("dspNaturezaFiscalProduto", {{"iPkEmpresa", I(1)},
                                               {"iPkEntidade", I(C.Entidade)},
                                               {"iPkGradeProduto", I(C.Grade)},
                                               {"iPkOpNota", I(C.Operacao)},
                                               {"iPkSituacaoTributariaIcms", I(C.Situacao)}});
    // Operation 2 exists but has no natures, so it answers a row with an empty nature; operation 9
    // answers no row at all. The two must stay apart here, as a caller can still use the rest of a
    // row.
    EXPECT_EQ(D->IsEmpty() ? "no row" : D->FieldByName("IFK_NATUREZAFISCAL").AsString(), C.Esperado);
  }
  // The whole row, since the loop above reads one column. There are eleven values: the fifth is
  // empty, hence the two spaces after the 1, and so is the last, hence the final space. Trimming
  // the expected text would make the comparison fail.
  EXPECT_EQ(Resposta("dspNaturezaFiscalProduto", {{"iPkEmpresa", I(1)},
                                                  {"iPkEntidade", I(10)},
                                                  {"iPkGradeProduto", I(101)},
                                                  {"iPkOpNota", I(1)},
                                                  {"iPkSituacaoTributariaIcms", I(0)}}),
            "51 5102 VENDA 1  S N S N S ");
}

// Tables 1 (plain), 2 (by grid), 3 (a daily dollar), 4 (a monthly dollar)
// and 5 (no prices); product 1 at 100 (5%) in tables 1 and 2, its grid
// item 101 at 110 (6%) in table 2, at 10 dollars (2%) in tables 3 and 4;
// product 2 at 90 (3%), on promotion at 80 in March 2024; customer 10
// agreed 95 for product 1 in company 1.
TEST_F(Procedimentos, PrecoDeVenda) {
  // Currencies come before the price tables that name them, and those before their prices. The
  // monthly currency has a value on the first day of February, March and April and none in May,
  // which the May case depends on. The customer's price hangs from CLIENTEPRODUTO row 1, which
  // joins customer 10 to product 1, and holds for company 1.
  Executa(Banco.Banco, {
      "insert into MOEDAS (PK, CODIGO, ABREVIACAO, DESCRICAO, VALORMENSAL) values (1, 1, 'US$', 'DOLAR', 'N')",
      "insert into MOEDAS (PK, CODIGO, ABREVIACAO, DESCRICAO, VALORMENSAL) values (2, 2, 'US$M', 'DOLAR MENSAL', 'S')",
      "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (1, 1, '2024-03-01', 5)",
      "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (2, 1, '2024-03-10', 5.2)",
      "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (3, 2, '2024-02-01', 4.8)",
      "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (4, 2, '2024-03-01', 5.1)",
      "insert into VALORESMOEDA (PK, FK_MOEDAS, DATA, VALOR) values (5, 2, '2024-04-01', 6)",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, ATUALIZAPORGRADE) values (1, 1, 'VAREJO', 'N')",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, ATUALIZAPORGRADE) values (2, 2, 'GRADE', 'S')",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_MOEDAS) values (3, 3, 'DOLAR', 1)",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_MOEDAS) values (4, 4, 'DOLAR MES', 2)",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO) values (5, 5, 'VAZIA')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 1, 1, 100, 5)",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (2, 1, 2, 100, 5)",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (3, 1, 3, 10, 2)",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (4, 1, 4, 10, 2)",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (5, 2, 1, 90, 3)",
      "insert into PRECOVENDAGRADE (PK, FK_GRADEPRODUTO, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO)"
      " values (1, 101, 2, 110, 6)",
      "update PRODUTOS set PRECOPROMOCIONAL = 80, INICIOPROMOCAO = '2024-03-01', TERMINOPROMOCAO = '2024-03-31' where PK = 2",
      "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (1, 10, 1, 'C-1')",
      "insert into PRECOVENDAPORCLIENTE (PK, FK_CLIENTEPRODUTO, FK_EMPRESAS, PRECOVENDA) values (1, 1, 1, 95)",
  });
  // Columns: price, price in the table's currency, commission.
  const struct {
    // A price in dollars is multiplied by the value of the currency at DDATABASE. The daily one
    // takes the latest value up to the date: 10 x 5,2 = 52 on 15 March and 10 x 5 = 50 on 5 March.
    // The monthly one takes the value of the same month, 10 x 5,1 = 51 in March, and does not
    // carry the 6 of April into May. Without a value the first column is 0 while the second keeps
    // the 10 dollars.
    const char* Caso;
    // The customer's price replaces the value but not the commission, which stays that of the row
    // beneath: 6 from the grid row of table 2, 5 from the product row of table 1. Company 2 has no
    // agreement with customer 10 and so gets the grid row's 110.
    int Empresa, Grade, Tabela, Cliente;
    // Both ends of the promotion belong to it: product 2 costs 80 on 1 and on 31 March and 90 on 1
    // April. The commission remains the 3 of its regular price row.
    const char* Data;
    // A table without a price and an unknown grid item both answer one row of zeros, not an empty
    // set, so the row count does not tell that no price was found.
    const char* Esperado;
  } Casos[] = {
      {"the product's row", 1, 101, 1, 11, "2024-03-15", "100 100 5"},
      {"the grid row on a table by grid", 1, 101, 2, 11, "2024-03-15", "110 110 6"},
      {"the customer's price over the grid row", 1, 101, 2, 10, "2024-03-15", "95 95 6"},
      {"the customer's price over the product row", 1, 101, 1, 10, "2024-03-15", "95 95 5"},
      {"the customer's price of another company", 2, 101, 2, 10, "2024-03-15", "110 110 6"},
      {"promotion, first day", 1, 201, 1, 11, "2024-03-01", "80 80 3"},
      {"promotion, last day", 1, 201, 1, 11, "2024-03-31", "80 80 3"},
      {"promotion over, the day after", 1, 201, 1, 11, "2024-04-01", "90 90 3"},
      {"daily dollar, the latest value", 1, 101, 3, 11, "2024-03-15", "52 10 2"},
      {"daily dollar, an earlier value", 1, 101, 3, 11, "2024-03-05", "50 10 2"},
      {"daily dollar without a value yet", 1, 101, 3, 11, "2024-02-05", "0 10 2"},
      {"monthly dollar", 1, 101, 4, 11, "2024-03-15", "51 10 2"},
      {"monthly dollar, February", 1, 101, 4, 11, "2024-02-20", "48 10 2"},
      {"monthly dollar, a month without value", 1, 101, 4, 11, "2024-05-10", "0 10 2"},
      {"no price", 1, 101, 5, 11, "2024-03-15", "0 0 0"},
      {"unknown grid item", 1, 999, 1, 11, "2024-03-15", "0 0 0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Resposta("dspPrecoVendaProduto", {{"FK_EMPRESAS", I(C.Empresa)},
                                                {"FK_GRADEPRODUTO", I(C.Grade)},
                                                {"FK_TABELAPRECOVENDA", I(C.Tabela)},
                                                {"FK_CLIENTES", I(C.Cliente)},
                                                {"DDATABASE", D(C.Data)}}),
              C.Esperado);
  }
}

// Stocks 1 (company 1, for sale), 2 (company 1, not for sale) and 3
// (company 2 of the same group, for sale); grid item 101 posted in each,
// one posting after the limit; sales orders of 15 (company 1, reserved), 7
// (company 1, open) and 5 (company 2, reserved); grid item 102 with 8 and
// 103 inactive.
TEST_F(Procedimentos, SaldoEstoque) {
  // Postings 2 and 7 share stock 1 and the day 10 February. Posting 7 has the higher key and is
  // inserted later, but its ORDEMPARASALDO of 1 puts it before posting 2, so the last average
  // price is 2.1 and not 1.9. Its quantity of 0 leaves the balance alone. Posting 5, in March,
  // lies after the February limit that most cases use.
  Executa(Banco.Banco, {
      "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (2, 1, 2, 'AVARIAS', 'N')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (3, 2, 1, 'FILIAL', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, CODIGOBARRA, ATIVO)"
      " values (102, 1, 'P1-B', 'UM BRANCO', 7891234567895, 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, ATIVO) values (103, 1, 'P1-C', 'N')",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, ATUALIZAPORGRADE) values (1, 1, 'VAREJO', 'N')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 1, 100)",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (1, 1, 1, 101, '2024-01-10', 1, 'E', 100, 2, 200)",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (2, 1, 1, 101, '2024-02-10', 2, 'S', 30, 2.1, 147)",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (7, 1, 1, 101, '2024-02-10', 1, 'E', 0, 1.9, 140)",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (3, 1, 2, 101, '2024-02-15', 1, 'E', 50, 3, 150)",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (4, 2, 3, 101, '2024-01-20', 1, 'E', 40, 4, 160)",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (5, 1, 1, 101, '2024-03-10', 1, 'E', 10, 2.5, 200)",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (6, 1, 1, 102, '2024-01-05', 1, 'E', 8, 1, 8)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (1, 1, 4, '2024-02-01')",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (2, 1, 1, '2024-02-01')",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (3, 2, 4, '2024-02-01')",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (1, 1, 101, 15)",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (2, 2, 101, 7)",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (3, 3, 101, 5)",
  });
  // Columns: balance including commitments, physical balance, average price.
  const struct {
    // One stock first: 100 - 30 = 70 up to 28 February, and 70 + 10 = 80 once the limit passes the
    // posting of 10 March, whose average price 2,5 then takes the place of 2,1.
    const char* Caso;
    // Stock 0 asks for the stocks of the company together: 70 in stock 1 and 50 in stock 2 make
    // 120, so the stock not for sale counts here. The price is that of the latest posting among
    // those counted, 3 from 15 February.
    int Estoque, Grade;
    const char* Data;
    // "S" takes the reserved orders off the first column and leaves the physical balance as it is:
    // 120 - 15 = 105 beside 120. The open order of 7 is not taken off.
    const char* Empenhado;
    // "S" brings in company 2 of the same group: its 40 make the balance 160, and its reserved
    // order goes off too, 160 - 15 - 5 = 140. The price stays 3, since the posting of company 2
    // dates from 20 January, before that of stock 2.
    const char* Consolida;
    // A date before the first posting and an unknown grid item both answer one row of zeros.
    const char* Esperado;
  } Casos[] = {
      {"one stock up to the date, the last posting's price by order", 1, 101, "2024-02-28", "N", "N", "70 70 2,1"},
      {"a later date takes the later posting", 1, 101, "2024-03-31", "N", "N", "80 80 2,5"},
      {"the day before the first posting", 1, 101, "2024-01-09", "N", "N", "0 0 0"},
      {"every stock of the company", 0, 101, "2024-02-28", "N", "N", "120 120 3"},
      {"the group consolidated", 0, 101, "2024-02-28", "N", "S", "160 160 3"},
      {"less the company's reserved orders", 0, 101, "2024-02-28", "S", "N", "105 120 3"},
      {"less the group's reserved orders", 0, 101, "2024-02-28", "S", "S", "140 160 3"},
      {"unknown grid item", 0, 999, "2024-02-28", "S", "N", "0 0 0"},
  };
  // FK_EMPRESAS stays 1 in each call; the stock and the order of company 2 can enter through
  // CONSOLIDAGRUPO alone.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Resposta("dspSaldoEstoqueProduto", {{"FK_ESTOQUE", I(C.Estoque)},
                                                  {"FK_EMPRESAS", I(1)},
                                                  {"FK_GRADEPRODUTO", I(C.Grade)},
                                                  {"DATALANCAMENTO", D(C.Data)},
                                                  {"EMPENHADO", T(C.Empenhado)},
                                                  {"CONSOLIDAGRUPO", T(C.Consolida)}}),
              C.Esperado);
  }

  // Per active grid item: key, balance in the stocks for sale, code,
  // barcode, reduced description, default price.
  const struct {
    // This call has no date, so the March posting counts: item 101 has 100 - 30 + 10 = 80 in stock
    // 1, and the 50 of stock 2 stay out as it is not for sale. Less the reserved order it is 80 -
    // 15 = 65. For the group it is 80 + 40 - 15 - 5 = 100. Item 102 has neither orders nor
    // postings in company 2 and keeps its 8.
    const char* Empenhado;
    const char* Consolida;
    // Item 103 is inactive and must not appear. Item 101 has a DESCRICAO but no
    // DESCRICAOALTERNATIVA, and its description column is null, so the first does not stand in for
    // the second. The price 100 is the product's in table 1 and serves both items.
    TLinhas Esperado;
  } Disponiveis[] = {
      {"N", "N", {{"101", "80.000000", "P1-A", "null", "null", "100.000000"},
                  {"102", "8.000000", "P1-B", "7891234567895", "UM BRANCO", "100.000000"}}},
      {"S", "N", {{"101", "65.000000", "P1-A", "null", "null", "100.000000"},
                  {"102", "8.000000", "P1-B", "7891234567895", "UM BRANCO", "100.000000"}}},
      {"S", "S", {{"101", "100.000000", "P1-A", "null", "null", "100.000000"},
                  {"102", "8.000000", "P1-B", "7891234567895", "UM BRANCO", "100.000000"}}},
  };
  for (const auto& C : Disponiveis) {
    SCOPED_TRACE(std::string(C.Empenhado) + C.Consolida);
    // The procedure is read by a direct select and not through a provider, so the texts differ
    // from those of Resposta: a decimal point, six places, and "null" for an empty value.
    EXPECT_EQ(Linhas(Banco.Banco, std::string("select * from PROC_SALDODISPONIVELVENDASGRADE(1, 1, 1, '") +
                                      C.Empenhado + "', '" + C.Consolida + "')"),
              C.Esperado);
  }
}

// Product 1 (stock unit UN, 0,5 kg gross and 0,4 kg net per unit) sold in
// boxes of 12 (CX, "M"), in quarters (PC, "D" 4), by a factor of 0,29 (FR,
// "M") and over 0,00000096 (MI, "D"); product 3 kept in dozens (1,2 kg per
// dozen); a dozen is 12 units.
TEST_F(Procedimentos, ConversaoParaUnidadeDeEstoque) {
  // There are two sources of factors. CONVERSAOUNIDADEPRODUTO holds those of one product, where
  // 'M' multiplies and 'D' divides. CONVERSAOUNIDADEMEDIDA holds those between units, whatever the
  // product; its single row, dozen to unit by 12, serves both ways: product 1 goes from dozens to
  // units by x 12 and product 3 from units to dozens by / 12.
  Executa(Banco.Banco, {
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (4, 'PC', 'PECA')",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (5, 'FR', 'FRACAO')",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (6, 'MI', 'MICRO')",
      "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
      " values (3, 1, 5, 0.29, 'M')",
      "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
      " values (4, 1, 6, 0.00000096, 'D')",
      "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
      " values (1, 1, 2, 12, 'M')",
      "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
      " values (2, 1, 4, 4, 'D')",
      "insert into CONVERSAOUNIDADEMEDIDA (PK, FK_UNIDADEACRESCIDA, FK_UNIDADEREDUZIDA, FATOR) values (1, 3, 1, 12)",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, PESOBRUTOKG, PESOLIQUIDOKG)"
      " values (3, 'P3', 'PRODUTO TRES', 3, 1.2, 1.2)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (301, 3, 'P3')",
  });
  // Columns: quantity, unit value, net and gross weight in the stock unit.
  const struct {
    // The total of the line is kept, so the new unit value is the total over the converted
    // quantity. Two boxes at 24 are worth 48; they are 2 x 12 = 24 units, at 48 / 24 = 2 each. The
    // weights are the converted quantity times the weight of a stock unit: 24 x 0,4 = 9,6 net and
    // 24 x 0,5 = 12 gross.
    const char* Caso;
    int Unidade, Grade;
    // Division follows the same path: 8 / 4 = 2 units, and 8 x 1,5 = 12 over 2 is 6. For product 3
    // the 24 units are 2 dozens, and the weight is 2 x 1,2 = 2,4 because its weight is that of a
    // dozen. Without a factor, as with product 2 in boxes, quantity and value pass unchanged; its
    // weights were not filled in and come as 0.
    const char* Quantidade;
    const char* Valor;
    // The later figures start from the quantity already rounded. In the case of half a millionth
    // the unit value is worked over 0,000001 and gives 2; over the unrounded 0,0000005 it would be
    // 4. A change to the order of rounding would therefore show here.
    const char* Esperado;
  } Casos[] = {
      {"two boxes of 12", 2, 101, "2", "24", "24 2 9,6 12"},
      {"the product's division", 4, 101, "8", "1,5", "2 6 0,8 1"},
      {"dozens into units", 3, 101, "3", "12", "36 1 14,4 18"},
      {"units into dozens", 1, 301, "24", "1", "2 12 2,4 2,4"},
      {"in the stock unit", 1, 101, "5", "3", "5 3 2 2,5"},
      {"no conversion", 2, 201, "3", "5", "3 5 0 0"},
      // Lines of more than 9.223.372,03: 10.000.000,00 over 12.000 units.
      {"a thousand boxes at ten thousand", 2, 101, "1000", "10000", "12000 833,333333 4800 6000"},
      {"a hundred thousand units at a hundred", 1, 101, "100000", "100", "100000 100 40000 50000"},
      // Worked by hand, each figure rounded once at the sixth decimal, half up:
      // 8.181,27745 x 0,29 = 2.372,5704605; 2,9 x 8.181,27745 / 2.372,570461 =
      // 9,9999999979; 0,4 and 0,5 x 2.372,570461 = 949,0281844 and 1.186,2852305.
      {"a factor of 0,29", 5, 101, "8181,27745", "2,9", "2372,570461 10 949,028184 1186,285231"},
      // 987,21896 / 0,00000096 = 1.028.353.083,3333333; 0,96 x 987,21896 over
      // it is 0,0000009216; half of it 514.176.541,6666665.
      {"over 0,00000096", 6, 101, "987,21896", "0,96", "1028353083,333333 0,000001 411341233,333333 514176541,666667"},
      // 9.000.000.000,000001 dozens are 108.000.000.000,000012 units (every
      // digit kept), at 12 / 12 = 1; 0,4 x it = 43.200.000.000,0000048.
      {"nine billion dozens and a millionth", 3, 101, "9000000000,000001", "12",
       "108000000000,000012 1 43200000000,000005 54000000000,000006"},
      // 0,000002 / 4 = 0,0000005 goes up to 0,000001; 1 x 0,000002 / 0,000001 = 2;
      // 0,4 x 0,000001 = 0,0000004 goes down, 0,5 x 0,000001 up.
      {"half a millionth", 4, 101, "0,000002", "1", "0,000001 2 0 0,000001"},
      {"unknown grid item", 2, 999, "3", "5", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The cases are written with the comma of the expected results, but N takes a point. The cases
    // are const, so copies are changed, and these live to the end of the turn, which keeps c_str()
    // valid while N reads it.
    std::string Quantidade(C.Quantidade), Valor(C.Valor);
    std::replace(Quantidade.begin(), Quantidade.end(), ',', '.');
    std::replace(Valor.begin(), Valor.end(), ',', '.');
    EXPECT_EQ(Resposta("dspConverteUnidadeEstoque", {{"iPkUnidadeOrigem", I(C.Unidade)},
                                                     {"iPkGradeProduto", I(C.Grade)},
                                                     {"nQuantidade", N(Quantidade.c_str())},
                                                     {"nValorUnitario", N(Valor.c_str())}}),
              C.Esperado);
  }
}

TEST_F(Procedimentos, AliquotasSimplesECest) {
  // The NCM column of CEST holds a list of codes or beginnings of codes. The three rows cover a
  // list parted by a space, a single short code, and a list parted by a semicolon. The second row
  // of ALIQUOTASSIMPLES takes over from the first on 1 March.
  Executa(Banco.Banco, {
      "insert into ALIQUOTASSIMPLES (PK, FK_EMPRESAS, DATA, ALIQTOTALSERVICOS, ALIQTOTALFABRICACAO, ALIQTOTALREVENDA,"
      " ALIQUOTAICMS) values (1, 3, '2024-01-01', 4, 5, 6, 1.25)",
      "insert into ALIQUOTASSIMPLES (PK, FK_EMPRESAS, DATA, ALIQTOTALSERVICOS, ALIQTOTALFABRICACAO, ALIQTOTALREVENDA,"
      " ALIQUOTAICMS) values (2, 3, '2024-03-01', 4.5, 5.5, 6.5, 1.5)",
      "insert into CEST (PK, CODIGO, DESCRICAO, NCM) values (1, '0100100', 'ADITIVOS', '3815.12.10 3815.12.90')",
      "insert into CEST (PK, CODIGO, DESCRICAO, NCM) values (2, '0107500', 'PECAS', '8708')",
      "insert into CEST (PK, CODIGO, DESCRICAO, NCM) values (3, '0100050', 'OUTROS', '3815.19.00;3816')",
  });
  // The row in force is the latest one dated no later than the day asked: 15 February 2024 takes
  // that of 1 January, and 1 March already takes the new one. A day before the first row gives
  // nothing, and neither does company 1, which has no rows.
  const struct {
    int Empresa;
    const char* Data;
    // Columns: the total rates on services, manufacture and resale, then the ICMS rate.
    const char* Esperado;
  } Simples[] = {
      {3, "2024-02-15", "4 5 6 1,25"}, {3, "2024-03-01", "4,5 5,5 6,5 1,5"}, {3, "2023-12-31", ""}, {1, "2024-03-01", ""},
  };
  for (const auto& C : Simples) {
    SCOPED_TRACE(std::to_string(C.Empresa) + " " + C.Data);
    EXPECT_EQ(Resposta("dspAliquotaIcmsSimples", {{"iFK_Empresas", I(C.Empresa)}, {"dData", D(C.Data)}}), C.Esperado);
  }
  const struct {
    // An NCM matches when it begins with a listed code, points apart. 38151290 finds 3815.12.90,
    // 8708.29.99 begins with 8708, and 3816.00.11 with the second code of row 3. 3815.11.00 shares
    // its first four digits with several codes but begins with none of them in full, so no row
    // comes.
    const char* Ncm;
    const char* Esperado;
  } Cest[] = {
      {"3815.12.10", "1 0100100 ADITIVOS"}, {"38151290", "1 0100100 ADITIVOS"},
      {"8708.29.99", "2 0107500 PECAS"},    {"3816.00.11", "3 0100050 OUTROS"},
      {"3815.19.00", "3 0100050 OUTROS"},   {"3815.11.00", ""},
      {"9999.99.99", ""},
  };
  for (const auto& C : Cest) {
    SCOPED_TRACE(C.Ncm);
    EXPECT_EQ(Resposta("dspBuscaCEST", {{"sNCM", T(C.Ncm)}}), C.Esperado);
  }
  // The match goes one way. '8708' equals a listed code and finds row 2, while '38' is only the
  // beginning of listed codes and must find nothing. Joined by union all, the two calls give one
  // row as long as the second is silent.
  EXPECT_EQ(Linhas(Banco.Banco, "select IPKCEST from P_BUSCACEST('8708') union all "
                                "select IPKCEST from P_BUSCACEST('38')"),
            TLinhas{{"2"}});
}

// Customer 10's outgoing invoices around the limit 20/03/2024, number 50 of
// series 1: each with a service value of its own power of two and PIS 1%,
// COFINS 3%, CSLL 10% and IR 1,5% of it.
TEST_F(Procedimentos, RetencoesAnteriores) {
  // The statements are gathered here and run together after the loop; the series go in first
  // because the invoices refer to them.
  std::vector<std::string> Notas = {
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO) values (1, 1, 'UM')",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO) values (2, 2, 'DOIS')",
  };
  const struct {
    // The second call adds two invoices to those counted. A limit of 999999999 lets in invoice 3,
    // of the same day and series, and without iPkNotaAtual invoice 9 counts too: 1000 + 200 + 4 +
    // 256 = 1460. Invoice 4 still stays out, being of another series on the limit day.
    int Pk, Entidade, Serie, Numero;
    const char* Data;
    const char* Status;
    // The amounts all differ, so the total shows which invoices were added: 1000 + 200 = 1200 for
    // the first call, where taking invoice 3 by mistake would give 1204.
    int Valor;
  } Linhas_[] = {
      {1, 10, 1, 10, "2024-03-05", "N", 1000},  // counted
      {2, 10, 1, 40, "2024-03-20", "N", 200},   // counted: the same day, a lower number
      {3, 10, 1, 60, "2024-03-20", "N", 4},     // the same day, a higher number
      {4, 10, 2, 10, "2024-03-20", "N", 8},     // the same day, another series
      {5, 10, 1, 5, "2024-03-25", "N", 16},     // later
      {6, 10, 1, 5, "2024-02-28", "N", 32},     // another month
      {7, 10, 1, 11, "2024-03-06", "C", 64},    // cancelled
      {8, 10, 1, 12, "2024-03-07", "D", 128},   // denied
      {9, 10, 1, 13, "2024-03-08", "N", 256},   // the current one
      {10, 11, 1, 14, "2024-03-09", "N", 512},  // another customer
  };
  for (const auto& L : Linhas_) {
    // The amount goes into the statement as text, and the withheld taxes are written as products
    // for the database to work out: 1000 * 0.01 is a PIS of 10.
    const std::string V = std::to_string(L.Valor);
    Notas.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO,"
                    " STATUSNOTA, VALORSERVICO, VALORPISRETIDO, VALORCOFINSRETIDO, VALORCSLL, VALORIRRETIDO) values (" +
                    std::to_string(L.Pk) + ", 1, " + std::to_string(L.Entidade) + ", " + std::to_string(L.Serie) + ", " +
                    std::to_string(L.Numero) + ", '" + L.Data + "', '" + L.Status + "', " + V + ", " + V + " * 0.01, " +
                    V + " * 0.03, " + V + " * 0.1, " + V + " * 0.015)");
  }
  Executa(Banco.Banco, Notas);
  // Invoice 9 would pass the limits of date and number and is left out because iPkNotaAtual names
  // it. On the 1200 that remain PIS is 12, COFINS 36, CSLL 120 and IR 18, in the order of the
  // columns after the base.
  EXPECT_EQ(Resposta("dspRetencoesAnterioresNFS", {{"dEmissaoLimite", D("2024-03-20")},
                                                   {"iNotaLimite", I(50)},
                                                   {"iFk_Serie", I(1)},
                                                   {"iFk_Cliente", I(10)},
                                                   {"iPkNotaAtual", I(9)}}),
            "1200 12 36 120 18");
  // The cancelled-quotation invoicing's call: every number of the day, no
  // current invoice.
  EXPECT_EQ(Resposta("dspBaseRetencaoPisCofins", {{"dEmissaoLimite", D("2024-03-20")},
                                                  {"iNotaLimite", I(999999999)},
                                                  {"iFk_Serie", I(1)},
                                                  {"iFk_Cliente", I(10)}}),
            "1460 14,6 43,8 146");
  // Entity 12 has no outgoing invoices, and the answer is still one row of zeros, not an empty
  // set. Key 0 stands for no current invoice, as no row has it.
  EXPECT_EQ(Resposta("dspRetencoesAnterioresNFS", {{"dEmissaoLimite", D("2024-03-20")},
                                                   {"iNotaLimite", I(50)},
                                                   {"iFk_Serie", I(1)},
                                                   {"iFk_Cliente", I(12)},
                                                   {"iPkNotaAtual", I(0)}}),
            "0 0 0 0 0");
}

// The procedure rewrites the header of one quotation and answers a single column that tells
// whether there was one to change.
TEST_F(Procedimentos, AlteraDadosOrcamento) {
  // Both price tables and the salesperson must exist before the call, since the new header refers
  // to table 2 and to VENDEDOR 1. The item has a price of its own, 50, so the test can see whether
  // changing the table touches it.
  Executa(Banco.Banco, {
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 'VAREJO')",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO) values (2, 2, 'ATACADO')",
      "insert into VENDEDOR (PK, FK_ENTIDADES) values (1, 12)",
      "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, FK_TABELAPRECO, CODIGO, REFERENCIA, DATAEMISSAO)"
      " values (1, 1, 10, 1, 1, 'ANTIGA', '2024-03-01')",
      "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, FK_GRADEPRODUTO, VALORUNITARIO) values (1, 1, 101, 50)",
  });
  // Each value differs from the one stored above, so a header field that the procedure skipped
  // would show in the select below.
  const auto Altera = [&](int Orcamento) {
    return Resposta("dspAlteraDadosOrcamento", {{"IFK_ORCAMENTO", I(Orcamento)},
                                                {"IFK_ENTIDADES", I(11)},
                                                {"IFK_TABELAPRECO", I(2)},
                                                {"IFK_VENDEDOR", I(1)},
                                                {"SREFERENCIA", T("NOVA")},
                                                {"SLOCALEXPEDICAO", T("DOCA 2")},
                                                {"SOBSERVACAO", T("ENTREGAR PELA MANHA")}});
  };
  // Quotation 1 exists and answers 1; quotation 2 was not inserted and answers 0, without an
  // error.
  EXPECT_EQ(Altera(1), "1");
  EXPECT_EQ(Altera(2), "0");
  // The stored row is read directly and not through the server. VALORUNITARIO is still 50 although
  // the price table went from 1 to 2: changing the header does not price the items again.
  EXPECT_EQ(Linhas(Banco.Banco, "select O.FK_ENTIDADES, O.FK_TABELAPRECO, O.FK_VENDEDORES, O.REFERENCIA,"
                                " O.LOCALEXPEDICAO, O.OBSERVACAO, I.VALORUNITARIO"
                                " from ORCAMENTO O join ITENSORCAMENTO I on I.FK_ORCAMENTO = O.PK"),
            (TLinhas{{"11", "2", "1", "NOVA", "DOCA 2", "ENTREGAR PELA MANHA", "50.000000"}}));
}

TEST_F(Procedimentos, EnderecosEntidadeEDadosProduto) {
  // Entity 20 has one address, of type 2. Entity 21 has types 1, 2, 5 and 6, each with its own
  // city, so the text shows which rows came. Entity 22 has none.
  Executa(Banco.Banco, {
      "insert into ENTIDADES (PK, CODIGO, NOME) values (20, 20, 'SO COMERCIAL')",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (20, 20, 2, 35, 'SANTOS')",
      "insert into ENTIDADES (PK, CODIGO, NOME) values (21, 21, 'TODOS')",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (21, 21, 1, 35, 'CASA')",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (22, 21, 2, 33, 'LOJA')",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (23, 21, 5, 33, 'COLETA')",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (24, 21, 6, 29, 'OBRA')",
      "insert into ENTIDADES (PK, CODIGO, NOME) values (22, 22, 'SEM ENDERECOS')",
  });
  // Type 2 is answered when it is the only address, as for entity 20, and dropped when it stands
  // beside the others, as for entity 21. An entity without addresses gives no row.
  const struct {
    int Entidade;
    const char* Esperado;  // type, city and state of each row
  } Casos[] = {
      {20, "2 SANTOS SP"},
      {21, "1 CASA SP|5 COLETA RJ|6 OBRA BA"},
      {22, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Entidade);
    // Abre is used and not Resposta because three named columns are compared, whatever others the
    // provider answers. The state comes as its letters: key 33 reads RJ.
    auto D = Abre("dspLeEnderecosEntidade", {{"iFK_Entidades", I(C.Entidade)}});
    std::string Texto;
    for (D->First(); !D->Eof(); D->Next())
      Texto += (Texto.empty() ? "" : "|") + D->FieldByName("FK_TIPOENDERECOS").AsString() + " " +
               D->FieldByName("CIDADE").AsString() + " " + D->FieldByName("SIGLAESTADOS").AsString();
    EXPECT_EQ(Texto, C.Esperado);
  }

  // Both rows belong to product 1, so there is more than one key to choose from; the check below
  // expects 7, the lower one. They are added after the address cases, which do not use them.
  Executa(Banco.Banco, {"insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO) values (7, 1)",
                        "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO) values (8, 1)"});
  auto D = Abre("dspDadosProdutoLcto", {{"PkGradeProduto", I(101)}});
  // The parameter is the grid item, but CODIGOPRODUTO is the product's P1 and not the item's P1-A.
  // The fiscal classification comes as the code of the NCM and not as its key.
  EXPECT_EQ(D->FieldByName("CODIGOPRODUTO").AsString() + " " + D->FieldByName("ALIQUOTAICMS").AsString() + " " +
                D->FieldByName("CLASSIFICACAOFISCAL").AsString() + " " +
                D->FieldByName("PKGRADESPOSSIVEISPRODUTO").AsString(),
            "P1 18 38151210 7");
  EXPECT_TRUE(Abre("dspDadosProdutoLcto", {{"PkGradeProduto", I(999)}})->IsEmpty());
}

// The column names of the sales and the purchase line's data, in order.
const char* const ColunasNF[] = {
    "sDescricaoProduto", "sCodigoProdutoCliente", "nPesoBrutoUnidEstoque", "nPesoLiquidoUnidEstoque", "nPesoBruto",
    "nPesoLiquido", "nMultiploParaVenda", "sTributadoInss", "nPercDescontoMaximo", "iFK_TipoProduto", "iCodigoServico",
    "iFK_UnidadeEstoque", "iFK_UnidadeSaida", "sInformacoesTecnicas", "cClassificacaoFiscalIpi",
    "nPercentualTotalImpostos", "iFK_OrigemMercadoria", "nAliquotaII", "sCEST", "iFK_SituacaoTributariaIpi",
    "iFK_EnquadramentoIpi", "nAliquotaIpi", "iFK_SituacaoTributariaSimples", "iFK_SituacaoTributariaIcms",
    "nReducaoIcms", "nAliquotaIcms", "sCalculaSTPorCargaMedia", "nIVASubstTrib", "nReducaoIcmsST", "nAliquotaIcmsST",
    "nAliquotaIcmsOpPropria", "nReducaoIcmsOpPropria", "nBaseIcmsSTAnterior", "nPercIcmsSTAnterior",
    "nValorIcmsSTAnterior", "nBaseFCPSTAnterior", "nPercFCPSTAnterior", "nValorFCPSTAnterior", "nValorIcmsSubstituto",
    "nAliquotaFCP", "nAliquotaIcmsInterestadual", "nAliquotaIcmsUFDestino", "nPercIcmsDiferido",
    "iFK_TipoCalculoPisCofins", "iFK_SituacaoTributariaPis", "nAliquotaPis", "nValorUnitarioPis",
    "iFK_SituacaoTributariaCofins", "nAliquotaCofins", "nValorUnitarioCofins", "iFK_NaturezaFiscal",
    "sIncorporaNoTotal", "sLancaMatPrimaBenef", "sGeraFinanceiro", "iFK_MensagemNatureza", "iFK_TipoMensagemNatureza",
    "iFK_MensagemProduto", "sReferenciaMensagemProduto", "sFaturamento", "sDestacaDadosFCINF",
    "iPkGradesPossiveisProduto", "iFK_ProdutosFCI", "nConteudoImportacao", "sCodigoFCI", "sPrimeiroLancamento",
    "iFK_EstoqueLcto1", "sPermiteNegatPrimeiro", "sPermiteNegatSegundo", "sCalculaComissao",
    "sCalculaMvaAjustada"};
// InformacoesProdutoCompra compares these by position with the columns answered. Adding, removing
// or moving a name here must go with the same change in the procedure's output, and with the count
// of 25 that the test asserts.
const char* const ColunasCompra[] = {
    "nPesoBruto", "nPesoLiquido", "iFK_TipoProduto", "iFK_UnidadeCompra", "cClassificacaoFiscalIpi",
    "iFK_OrigemMercadoria", "iFK_SituacaoTributariaIcms", "nAliquotaIcms", "nIvaSubstTrib", "nReducaoIcmsST",
    "nAliquotaIcmsST", "nAliquotaIcmsOpPropria", "iFK_SituacaoTributariaIpi", "iFK_EnquadramentoIpi", "nAliquotaIpi",
    "iFK_SituacaoTributariaPis", "nAliquotaPis", "iFK_SituacaoTributariaCofins", "nAliquotaCofins",
    "iFK_NaturezaFiscal", "sIncorporaNoTotal", "sGeraFinanceiro", "nPrecoUltimaCompra", "sPrimeiroLancamento",
    "iFK_EstoqueLcto1"};

// Field names are answered in capitals while the lists above mix cases, so the lists are raised
// before comparing. std::toupper is undefined for a negative char, hence the cast to unsigned
// char. The text comes by value and the caller's is left alone.
std::string Maiusculas(std::string Texto) {
  for (char& C : Texto) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  return Texto;
}

// Product 1 sold in boxes of 12 and bought in them, with customer codes,
// earlier ST of two companies, FCI rows of two companies and dates, the
// tax shares of its NCM in SP (and of an EX of it) and BA, a message of its own and one on the
// SP to BA line, which also carries FCP and the average-load flag; the
// interstate ST nature 54 with a message and the stock operation 1.
const std::vector<std::string> DadosProduto = {
    "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'LOJA')",
    "update OPFISICAESTOQUE set FK_ESTOQUELCTO1 = 1 where PK = 1",
    "insert into MENSAGEMPADRAO (PK, CODIGOMENSAGEM, DESCRICAO, REFERENCIA, FK_TIPOMENSAGEM) values (3, 3, 'ST', 'LEI-1', 2)",
    "insert into MENSAGEMPADRAO (PK, CODIGOMENSAGEM, DESCRICAO, REFERENCIA) values (4, 4, 'PRODUTO', 'PROD')",
    "insert into MENSAGEMPADRAO (PK, CODIGOMENSAGEM, DESCRICAO, FK_TIPOMENSAGEM) values (5, 5, 'NATUREZA', 1)",
    "update NATUREZAFISCAL set FK_MENSAGEMPADRAO = 5, FATURAMENTO = 'S', DESTACADADOSFCINF = 'S', FK_OPFISICAESTOQUE = 1,"
    " INCORPORANOTOTAL = 'S', LANCAMATPRIMABENEF = 'N', GERAFINANCEIRO = 'S' where PK = 54",
    "update SITUACAOTRIBUTARIAICMSPORESTADO set FK_MENSAGEMPADRAO = 3, ALIQUOTAFCP = 2, CALCULASTPORCARGAMEDIA = 'S',"
    " CALCULAMVAAJUSTADA = 'S' where PK = 2",
    "update PRODUTOS set FK_MENSAGEMPADRAO = 4, FK_UNIDADECOMPRA = 2, ALIQUOTAPIS = 1.65, ALIQUOTACOFINS = 7.6,"
    " ALIQUOTAIPI = 10, CALCULACOMISSAO = 'S' where PK = 1",
    "update PRODUTOS set FK_SITUACAOTRIBUTARIAICMS = 5 where PK = 2",
    "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
    " values (1, 1, 2, 12, 'M')",
    "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (1, 10, 1, 'C-10')",
    "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (2, 11, 1, 'CLI-77')",
    "insert into DADOSPRODUTOEMPRESA (PK, FK_EMPRESAS, FK_PRODUTOS, BASEICMSSTANTERIOR, PERCICMSSTANTERIOR,"
    " VALORICMSSTANTERIOR, VALORICMSSUBSTITUTO) values (1, 2, 1, 99, 20, 19.8, 5)",
    "insert into DADOSPRODUTOEMPRESA (PK, FK_EMPRESAS, FK_PRODUTOS, BASEICMSSTANTERIOR, PERCICMSSTANTERIOR,"
    " VALORICMSSTANTERIOR, VALORICMSSUBSTITUTO) values (2, 1, 1, 10, 18, 1.8, 0.9)",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CODIGOFCI, CONTEUDOIMPORTACAO)"
    " values (1, 1, 1, '2024-01-10', 'FCI-A', 35)",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CODIGOFCI, CONTEUDOIMPORTACAO)"
    " values (2, 1, 1, '2024-03-01', 'FCI-B', 45)",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CONTEUDOIMPORTACAO) values (3, 1, 1, '2024-02-01', 50)",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CODIGOFCI, CONTEUDOIMPORTACAO)"
    " values (4, 2, 1, '2024-02-15', 'FCI-X', 60)",
    "insert into NCM (PK, CODIGO, DESCRICAO) values (1, '3815.12.10', 'CATALISADORES')",
    "insert into NCM (PK, CODIGO, DESCRICAO, EX) values (2, '3815.12.10', 'CATALISADORES EX', '01')",
    "insert into TOTALTRIBUTOSPORESTADO (PK, FK_NCM, FK_ESTADO, PERCFEDERALNACIONAL, PERCFEDERALIMPORTADO, PERCESTADUAL,"
    " PERCMUNICIPAL) values (3, 2, 35, 1, 1, 1, 1)",
    "insert into TOTALTRIBUTOSPORESTADO (PK, FK_NCM, FK_ESTADO, PERCFEDERALNACIONAL, PERCFEDERALIMPORTADO, PERCESTADUAL,"
    " PERCMUNICIPAL) values (1, 1, 35, 13.45, 20, 18, 0.5)",
    "insert into TOTALTRIBUTOSPORESTADO (PK, FK_NCM, FK_ESTADO, PERCFEDERALNACIONAL, PERCFEDERALIMPORTADO, PERCESTADUAL,"
    " PERCMUNICIPAL) values (2, 1, 29, 13.45, 20, 20.5, 0)",
    "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO) values (7, 1)",
    "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, ALIQUOTAIPI, PRECOULTIMACOMPRA) values (1, 12, 1, 5, 7.5)",
    "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, FK_SITUACAOTRIBUTARIAICMS, IVASUBSTTRIB)"
    " values (2, 10, 1, 9, 33)",
};

TEST_F(Procedimentos, InformacoesProdutoNF) {
  Executa(Banco.Banco, DadosProduto);
  // Company, operation and date are fixed. 20 February 2024 falls between the FCI rows dated
  // January and March, which decides the one picked. The lambda must stay above the local D
  // declared next: inside it D(...) is the function that makes a date.
  const auto Le = [&](int Entidade, int Grade) {
    return Abre("dspInformacoesProdutoNF", {{"iFK_Empresa", I(1)},
                                            {"iFK_OpNotaFiscal", I(1)},
                                            {"iFK_Entidade", I(Entidade)},
                                            {"iFK_GradeProduto", I(Grade)},
                                            {"dEmissao", D("2024-02-20")}});
  };
  auto D = Le(11, 101);
  // ASSERT and not EXPECT, because the loop indexes ColunasNF by field number and would read past
  // its 70 names if more columns came.
  ASSERT_EQ(D->FieldCount(), 70);
  for (int C = 0; C < D->FieldCount(); ++C) EXPECT_EQ(D->Fields(C).FieldName(), Maiusculas(ColunasNF[C]));

  // Weights are those of the selling unit, a box of 12: 12 x 0,5 = 6 gross and 12 x 0,4 = 4,8 net.
  // The tax share is that of the company's state and of the NCM row without EX: 13,45 + 18 + 0,5 =
  // 31,95, where BA would give 33,95. Product 2 is imported and takes PERCFEDERALIMPORTADO in
  // place of the national share: 20 + 18 + 0,5 = 38,5.
  const struct {
    // Of the four FCI rows, one is of company 2, one is dated after the issue, and that of 1
    // February has no code, so the one of 10 January is taken, with 35. The earlier ST values are
    // also those of company 1, base 10 and not 99. Customer codes go by entity, CLI-77 for 11 and
    // C-10 for 10; product 2 has none and gives an empty text.
    int Entidade, Grade;
    // The message of the state line goes before the product's: 3 with LEI-1 from SP to BA, and 4
    // with PROD inside SP, where there is no line. The FCP rate and the two calculation flags also
    // come from the line, and are 0 and N without it. A case compares just the columns it lists.
    std::vector<std::pair<const char*, const char*>> Valores;
  } Casos[] = {
      {11, 101, {{"sDescricaoProduto", "PRODUTO UM AZUL"}, {"sCodigoProdutoCliente", "CLI-77"},
                 {"nPesoBrutoUnidEstoque", "0,5"}, {"nPesoLiquidoUnidEstoque", "0,4"}, {"nPesoBruto", "6"},
                 {"nPesoLiquido", "4,8"}, {"cClassificacaoFiscalIpi", "38151210"},
                 {"nPercentualTotalImpostos", "31,95"}, {"sCEST", "1234567"},
                 {"iFK_SituacaoTributariaIcms", "2"}, {"iFK_SituacaoTributariaSimples", "202"},
                 {"nReducaoIcms", "10"}, {"nAliquotaIcms", "7"}, {"nAliquotaIcmsOpPropria", "7"},
                 {"nReducaoIcmsOpPropria", "10"}, {"nIVASubstTrib", "50"}, {"nAliquotaIcmsST", "20,5"},
                 {"nAliquotaIcmsInterestadual", "7"}, {"nAliquotaIcmsUFDestino", "20,5"}, {"nAliquotaFCP", "2"},
                 {"sCalculaSTPorCargaMedia", "S"}, {"nBaseIcmsSTAnterior", "10"}, {"nPercIcmsSTAnterior", "18"},
                 {"nValorIcmsSTAnterior", "1,8"}, {"nValorIcmsSubstituto", "0,9"}, {"iFK_ProdutosFCI", "1"},
                 {"nConteudoImportacao", "35"}, {"sCodigoFCI", "FCI-A"}, {"iFK_NaturezaFiscal", "54"},
                 {"sIncorporaNoTotal", "S"}, {"sLancaMatPrimaBenef", "N"}, {"sGeraFinanceiro", "S"},
                 {"iFK_MensagemNatureza", "5"}, {"iFK_TipoMensagemNatureza", "1"}, {"iFK_MensagemProduto", "3"},
                 {"sReferenciaMensagemProduto", "LEI-1"}, {"sFaturamento", "S"}, {"sDestacaDadosFCINF", "S"},
                 {"iPkGradesPossiveisProduto", "7"}, {"sPrimeiroLancamento", "S"}, {"iFK_EstoqueLcto1", "1"},
                 {"sPermiteNegatPrimeiro", "N"}, {"sPermiteNegatSegundo", "S"}, {"nAliquotaPis", "1,65"},
                 {"nAliquotaCofins", "7,6"}, {"nAliquotaIpi", "10"}, {"sCalculaComissao", "S"},
                 {"sCalculaMvaAjustada", "S"}}},
      // Inside the state: no line, the product's message, no interstate rates.
      {10, 101, {{"sCodigoProdutoCliente", "C-10"}, {"iFK_SituacaoTributariaIcms", "1"},
                 {"iFK_SituacaoTributariaSimples", "102"}, {"nAliquotaIcms", "18"},
                 {"nAliquotaIcmsInterestadual", "0"}, {"nAliquotaIcmsUFDestino", "0"}, {"nAliquotaFCP", "0"},
                 {"sCalculaSTPorCargaMedia", "N"}, {"sCalculaMvaAjustada", "N"}, {"iFK_MensagemProduto", "4"},
                 {"sReferenciaMensagemProduto", "PROD"}, {"iFK_NaturezaFiscal", "51"}}},
      // An exempt situation carries no rate; the own operation's stays.
      {10, 201, {{"iFK_SituacaoTributariaIcms", "5"}, {"iFK_SituacaoTributariaSimples", "400"},
                 {"nAliquotaIcms", "0"}, {"nAliquotaIcmsOpPropria", "12"}, {"sCodigoProdutoCliente", ""},
                 {"nPercentualTotalImpostos", "38,5"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Entidade) + " " + std::to_string(C.Grade));
    auto L = Le(C.Entidade, C.Grade);
    // The column's name is added to the message because the turns of this loop share one
    // SCOPED_TRACE.
    for (const auto& [Coluna, Valor] : C.Valores) EXPECT_EQ(L->FieldByName(Coluna).AsString(), Valor) << Coluna;
  }
  // An unknown grid item answers no row, not a row of empty values.
  EXPECT_TRUE(Le(11, 999)->IsEmpty());
}

// Operation 2 is an entry, so the entity is the supplier and its state the origin. The rows are
// those of the sales test; here FORNECEDORPRODUTO and FK_UNIDADECOMPRA come into play.
TEST_F(Procedimentos, InformacoesProdutoCompra) {
  Executa(Banco.Banco, DadosProduto);
  const auto Le = [&](int Entidade, int Grade) {
    return Abre("dspInformacoesProdutoCompra", {{"IFk_Empresa", I(1)},
                                                {"IFk_OpNotaFiscal", I(2)},
                                                {"IFk_Entidade", I(Entidade)},
                                                {"IFK_GradeProduto", I(Grade)}});
  };
  auto D = Le(12, 101);
  // Asserted before the loop, which takes its names from ColunasCompra by the same number.
  ASSERT_EQ(D->FieldCount(), 25);
  for (int C = 0; C < D->FieldCount(); ++C) EXPECT_EQ(D->Fields(C).FieldName(), Maiusculas(ColunasCompra[C]));

  // Columns: weights, purchase unit, ICMS situation, rate, IVA, ST rate,
  // own rate, IPI rate, last purchase price.
  const char* const Lidas[] = {"nPesoBruto",     "nPesoLiquido",           "iFK_UnidadeCompra",
                               "iFK_SituacaoTributariaIcms", "nAliquotaIcms", "nIvaSubstTrib",
                               "nAliquotaIcmsST", "nAliquotaIcmsOpPropria", "nAliquotaIpi", "nPrecoUltimaCompra"};
  // What the supplier's row holds goes first. From PR it gives IPI 5 over the product's 10 and the
  // last price 7,5, but no situation or IVA, so 3 and 45 come from the PR to SP line. From SP it
  // gives situation 9 and IVA 33 in place of the product's 1 and 40, and its empty IPI rate falls
  // back to 10.
  const struct {
    const char* Caso;
    int Entidade;
    // Weights are those of the purchase unit, a box of 12, hence 6 and 4,8. From PR the pair's
    // rate 12 appears twice, as the rate and as that of the own operation, with the internal 18 of
    // SP between them for ST. The final space of the second text is the last purchase price, empty
    // for entity 10.
    const char* Esperado;
  } Casos[] = {
      {"from PR: the line, the supplier's IPI rate and last price", 12, "6 4,8 2 3 12 45 18 12 5 7,5"},
      {"from SP: the supplier's situation and IVA", 10, "6 4,8 2 9 18 33 18 18 10 "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto L = Le(C.Entidade, 101);
    std::string Texto;
    for (const char* Coluna : Lidas) Texto += (Texto.empty() ? "" : " ") + L->FieldByName(Coluna).AsString();
    EXPECT_EQ(Texto, C.Esperado);
  }
  EXPECT_TRUE(Le(12, 999)->IsEmpty());
}

}  // namespace
