// The demonstration data of company 1 on a database made as `create` makes
// one, loaded by the tool's `demonstracao` twice: what the order, the
// invoice, the NF-e and the boleto read is there, of documents that pass
// the validators, and the second run changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/Certificado.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/db/Query.h"
#include "platform/os/IniFile.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ProcessoTeste.h"

namespace fs = std::filesystem;

namespace {

// The tables the demonstration fills, with their row counts.
const char* const ContagemTabelas =
    "select (select count(*) from CEP_LOC), (select count(*) from SERIENOTA), (select count(*) from TIPODOCUMENTO),"
    " (select count(*) from NATUREZAFISCAL), (select count(*) from OPNOTAFISCAL),"
    " (select count(*) from OPFISICAESTOQUE), (select count(*) from PRECOVENDA), (select count(*) from CLIENTES),"
    " (select count(*) from VENDEDORCLIENTE), (select count(*) from AGENCIAS), (select count(*) from CONTACORRENTE),"
    " (select count(*) from CARTEIRASCONTACORRENTE), (select count(*) from CONFIGURACAOLOJA),"
    " (select count(*) from CONFIGURACAOFATURAMENTO), (select count(*) from CONFIGURACAOFINANCEIRO),"
    " (select count(*) from CONFIGURACAOVENDAS), (select count(*) from CLASSIFICACAOFISCALIPI),"
    " (select count(*) from TITULOPAGARRECEBER), (select count(*) from PARCPAGARRECEBER),"
    " (select count(*) from BOLETOS), (select count(*) from BOLETOPARCPAGARRECEBER),"
    " (select count(*) from HISTORICOBOLETO), (select count(*) from CONFIGURACAOFORMULARIOS),"
    " (select count(*) from LOOPFORMULARIOS), (select count(*) from CAMPOSFORMULARIOSELECIONADOS)"
    " from RDB$DATABASE";

std::string Digitos(const std::string& Texto) {
  std::string D;
  for (char C : Texto)
    if (C >= '0' && C <= '9') D += C;
  return D;
}

class DadosDemonstracao : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Arquivo = new std::string(CopiaBancoModelo());
    const fs::path Saida = fs::temp_directory_path() / ("kv-demo-" + std::to_string(getpid()) + ".txt");
    ASSERT_EQ(RodaPrograma({KOVRA_DBADMIN, "demonstracao", *Arquivo}, Saida), 0);
    {
      TBancoTeste T(*Arquivo);
      Contagem = new TLinhas(Linhas(T.Banco, ContagemTabelas));
    }
    ASSERT_EQ(RodaPrograma({KOVRA_DBADMIN, "demonstracao", *Arquivo}, Saida), 0);
    fs::remove(Saida);
  }
  static void TearDownTestSuite() {
    fs::remove(*Arquivo);
    delete Arquivo;
    delete Contagem;
  }
  TLinhas L(const std::string& Sql) { return Linhas(Banco.Banco, Sql); }

  static inline std::string* Arquivo = nullptr;
  static inline TLinhas* Contagem = nullptr;
  TBancoTeste Banco{*Arquivo};
};

}  // namespace

TEST_F(DadosDemonstracao, SegundaCargaNaoMudaNada) {
  EXPECT_EQ(L(ContagemTabelas), *Contagem);
  EXPECT_EQ(L(ContagemTabelas)[0][0], "5571");
}

// Every municipality, the state's abbreviation beside it, as the IBGE spells it.
TEST_F(DadosDemonstracao, MunicipiosDoIbge) {
  EXPECT_EQ(L("select TIPO_LOCAL, UF_LOCAL, count(*) from CEP_LOC where UF_LOCAL in ('SP', 'RJ', 'DF') group by 1, 2"),
            (TLinhas{{"M", "DF", "1"}, {"M", "RJ", "92"}, {"M", "SP", "645"}}));
  EXPECT_EQ(L("select CODIGOIBGE, NOME_LOCAL from CEP_LOC where CODIGOIBGE in (3509502, 3550308, 5300108) order by 1"),
            (TLinhas{{"3509502", "Campinas"}, {"3550308", "São Paulo"}, {"5300108", "Brasília"}}));
}

// The company: its address in a municipality of the table and of its state,
// CNPJ and state registration valid for SP, the normal tax regime; the NF-e
// in homologation (environment 2), the paper form FS-DA for a contingency,
// no certificate nor password stored; the fiscal documents' files beside the database.
TEST_F(DadosDemonstracao, EmpresaComEnderecoDocumentosERegime) {
  const TLinhas E = L("select E.CNPJ, E.INSCRESTAD, E.SIMPLESNACIONAL, S.SIGLAESTADOS, M.UF_LOCAL, M.NOME_LOCAL,"
                      " E.MUNICIPIO, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CEP from EMPRESAS E"
                      " join ESTADOS S on S.PK = E.FK_ESTADOS join CEP_LOC M on M.CODIGOIBGE = E.CODIGOMUNICIPIO"
                      " where E.PK = 1");
  ASSERT_EQ(E.size(), 1u);
  EXPECT_TRUE(VerificaCnpjValido(Digitos(E[0][0]))) << E[0][0];
  EXPECT_TRUE(VerificaIeValida(Digitos(E[0][1]), "SP")) << E[0][1];
  EXPECT_EQ(E[0][2], "N");
  EXPECT_EQ(E[0][3], "SP");
  EXPECT_EQ(E[0][4], "SP");
  EXPECT_EQ(E[0][5], E[0][6]);
  for (size_t I = 7; I < E[0].size(); ++I) EXPECT_FALSE(E[0][I].empty()) << I;
  EXPECT_EQ(L("select AMBIENTEPRODUCAONFE, FORMULARIOSEGURANCANFE, EMITIRNFEFORMULARIOSEGURANCA,"
              " coalesce(SENHACERTIFICADODIGITAL, '-'), coalesce(NUMEROCERTIFICADODIGITAL, '-')"
              " from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"),
            (TLinhas{{"N", "3", "N", "-", "-"}}));
  const std::string Pasta = fs::path(*Arquivo).parent_path().string();
  EXPECT_EQ(L("select DIRETORIONFEARQUIVOSXML, DIRETORIONFSEARQUIVOSXML, DIRETORIOMDFEARQUIVOSXML,"
              " DIRETORIOGNREARQUIVOSXML from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"),
            (TLinhas{{Pasta + "/NFe", Pasta + "/NFSe", Pasta + "/MDFe", Pasta + "/GNRE"}}));
  EXPECT_EQ(L("select DIRETORIOARQUIVOSXMLENTRADA from CONFIGURACAOCOMPRAS where FK_EMPRESAS = 1"),
            (TLinhas{{Pasta + "/NFeEntrada"}}));
}

// Series 1 of the NF-e, of the NFC-e and of the communication-service
// invoice, each of its model and document kind, numbered automatically;
// the store's NF-e series and decimals.
TEST_F(DadosDemonstracao, SeriesNFeENFCeELoja) {
  EXPECT_EQ(L("select S.CODSERIENOTA, M.CODIGO, T.CODIGO, S.SERIENOTAFISCAL, S.SEQUENCIAL, S.ATIVO from SERIENOTA S"
              " join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL"
              " join TIPODOCUMENTO T on T.PK = S.FK_TIPODOCUMENTO where S.FK_EMPRESAS = 1 order by 1"),
            (TLinhas{{"1", "55", "NFE", "1", "S", "S"},
                     {"2", "65", "NFC", "1", "S", "S"},
                     {"3", "21", "NFT", "1", "S", "S"}}));
  EXPECT_EQ(L("select L.CASASDECIMAISVALORES, L.CASASDECIMAISQTDESAIDA, L.CASASDECIMAISQTDEENTRADA, S.CODSERIENOTA,"
              " O.CODIGOOPNOTA, C.CODIGO, L.FK_TIPOCALCULOICMSDEFAULT from CONFIGURACAOLOJA L"
              " join SERIENOTA S on S.PK = L.FK_SERIENOTACAIXA join OPNOTAFISCAL O on O.PK = L.FK_OPNOTAFISCALORCAMENTO"
              " join CONDICAOPAGAMENTO C on C.PK = L.FK_CONDICAOPAGAMENTO where L.FK_EMPRESAS = 1"),
            (TLinhas{{"2", "3", "3", "1", "1", "1", "7"}}));
  EXPECT_EQ(L("select T.CODIGOTABELAPRECO from CONFIGURACAOVENDAS V"
              " join TABELAPRECOVENDA T on T.PK = V.FK_TABELAPRECOVENDA1 where V.FK_EMPRESAS = 1"),
            (TLinhas{{"1"}}));
}

// The front desk to sell at, and the administrator may make every kind of
// cash movement.
TEST_F(DadosDemonstracao, CaixaDaLojaComOperadorDeTodosOsMovimentos) {
  EXPECT_EQ(L("select CODIGO, DESCRICAO, SALDODINHEIRO, NUMEROCAIXASAT, VERSAOLAYOUTSAT from CAIXA where FK_EMPRESAS = 1"),
            (TLinhas{{"1", "Frente de Loja", "0.00", "1", "0.08"}}));
  EXPECT_EQ(L("select list(O.FK_TIPOMOVIMENTO) from (select O.FK_TIPOMOVIMENTO from OPERADORPORTIPOMOVIMENTO O"
              " join USUARIOS U on U.PK = O.FK_USUARIOS where U.NOME = 'ADMINISTRADOR' order by 1) O"),
            (TLinhas{{"1,2,3,4,5,7"}}));
}

// The counter sells on the store's series at once: the series' paper form
// with the invoice's fields, the withdrawals' account, a final consumer as
// the sale's customer and a screw with its barcode.
TEST_F(DadosDemonstracao, BalcaoVendeNoPrimeiroDia) {
  EXPECT_EQ(L("select F.CODIGO, F.FK_FINALIDADEFORMULARIO, F.NFSPRENUMERADA from SERIENOTA S"
              " join CONFIGURACAOLOJA L on L.FK_SERIENOTACAIXA = S.PK"
              " join CONFIGURACAOFORMULARIOS F on F.PK = S.FK_CONFIGURACAOFORMULARIOS where S.FK_EMPRESAS = 1"),
            (TLinhas{{"1", "4", "N"}}));
  EXPECT_EQ(L("select L.FK_TIPOLOOP, coalesce(D.NOMEINTERNO, C.TEXTOFIXO), C.LINHA, C.COLUNA"
              " from CAMPOSFORMULARIOSELECIONADOS C join LOOPFORMULARIOS L on L.PK = C.FK_LOOPFORMULARIOS"
              " join CONFIGURACAOFORMULARIOS F on F.PK = L.FK_CONFIGURACAOFORMULARIOS and F.CODIGO = 1"
              " and F.FK_FINALIDADEFORMULARIO = 4"
              " left join CAMPOSFORMULARIODISPONIVEIS D on D.PK = C.FK_CAMPOSFORMULARIODISPONIVEIS"
              " order by 1, 3, 4"),
            (TLinhas{{"1", "NOTA", "2.0", "60.0"},
                     {"1", "N.CODIGONOTA", "2.0", "66.0"},
                     {"1", "N.DATAEMISSAO", "4.0", "60.0"},
                     {"1", "N.NOMECLIENTE", "6.0", "5.0"},
                     {"1", "N.TOTALNOTASAIDA", "55.0", "64.0"},
                     {"2", "I.CODIGOPRODUTO", "1.0", "2.0"},
                     {"2", "I.DESCRICAOPRODUTO", "1.0", "15.0"},
                     {"2", "I.QUANTIDADEITEM", "1.0", "46.0"},
                     {"2", "I.VALORUNITARIO", "1.0", "57.0"},
                     {"2", "I.VALORTOTAL", "1.0", "67.0"}}));
  EXPECT_EQ(L("select C.CONTACORRENTE, E.CODIGO, K.CONSUMIDORFINAL from CONFIGURACAOLOJA L"
              " join CONTACORRENTE C on C.PK = L.FK_CONTACORRENTESANGRIA"
              " join ENTIDADES E on E.PK = L.FK_CLIENTEDEFAULTVENDA join CLIENTES K on K.FK_ENTIDADES = E.PK"
              " where L.FK_EMPRESAS = 1"),
            (TLinhas{{"12345", "4", "S"}}));
  EXPECT_EQ(L("select CODIGOPRODUTO from GRADEPRODUTO where CODIGOBARRA = 7891000000014"),
            (TLinhas{{"01.001.0001"}}));
}

// Purchase orders print and label on day one: every field of the order's
// text layout found in the catalogue, and a label layout of the order-item
// type over its data.
TEST_F(DadosDemonstracao, PedidoDeCompraImprimeEEtiquetaNoPrimeiroDia) {
  EXPECT_EQ(L("select L.FK_TIPOLOOP, coalesce(D.NOMEINTERNO, C.TEXTOFIXO), C.LINHA, C.COLUNA"
              " from CAMPOSFORMULARIOSELECIONADOS C join LOOPFORMULARIOS L on L.PK = C.FK_LOOPFORMULARIOS"
              " join CONFIGURACAOFORMULARIOS F on F.PK = L.FK_CONFIGURACAOFORMULARIOS and F.CODIGO = 1"
              " and F.FK_FINALIDADEFORMULARIO = 1 and F.FK_EMPRESAS = 1"
              " left join CAMPOSFORMULARIODISPONIVEIS D on D.PK = C.FK_CAMPOSFORMULARIODISPONIVEIS"
              " order by 1, 3, 4"),
            (TLinhas{{"1", "PEDIDO DE COMPRA", "2.0", "45.0"},
                     {"1", "P.CODIGOPEDIDO", "2.0", "66.0"},
                     {"1", "P.DATAEMISSAO", "4.0", "60.0"},
                     {"1", "P.CONTATO", "6.0", "5.0"},
                     {"1", "P.TOTALLIQUIDO", "55.0", "64.0"},
                     {"2", "I.CODIGOITEM", "1.0", "2.0"},
                     {"2", "I.DESCRICAOPRODUTO", "1.0", "8.0"},
                     {"2", "I.QUANTIDADE", "1.0", "46.0"},
                     {"2", "I.VALORUNITARIO", "1.0", "57.0"},
                     {"2", "I.VALORTOTAL", "1.0", "67.0"}}));
  EXPECT_EQ(L("select C.CODIGO, count(*) from CONFIGURACAOETIQUETAS C join CAMPOSETIQUETA F"
              " on F.FK_CONFIGURACAOETIQUETAS = C.PK where C.FK_TIPOETIQUETA = 5 group by C.CODIGO"),
            (TLinhas{{"1", "5"}}));
  // The label type's data of the demonstration order's first item.
  std::string Sql = L("select TEXTOSQL from TIPOETIQUETA where PK = 5").at(0).at(0);
  Sql.replace(Sql.find(":iPk"), 4, "(select min(I.PK) from ITENSPEDIDOCOMPRA I where I.CODIGOITEM = 1)");
  const TLinhas Dados = L(Sql);
  ASSERT_EQ(Dados.size(), 1u);
  EXPECT_EQ(Dados[0].at(1), "1");
  EXPECT_EQ(Dados[0].at(3), "01.001.0001");
}

// The incoming invoice report on day one: its report type of group 13 with
// the built-in layout; with the selection's empty filters it lists the
// demonstration's invoices of the company with their entities: 4521 of the
// supplier and 4530, the customer's product in for repair.
TEST_F(DadosDemonstracao, RelatorioDeNotasDeEntradaNoPrimeiroDia) {
  EXPECT_EQ(L("select S.FK_GRUPOSRELATORIOS, L.CODIGO from SELECTSRELATORIOS S join LAYOUTSCUSTOMIZADOS L"
              " on L.FK_SELECTSRELATORIOS = S.PK where S.PK = 1301"),
            (TLinhas{{"13", "1301"}}));
  std::string Sql = L("select TEXTOSQL from SELECTSRELATORIOS where PK = 1301").at(0).at(0);
  for (const auto& [Parametro, Valor] :
       {std::pair<std::string, std::string>{":iFK_GrupoEmpresas", "1"}, {":iFK_Empresas", "1"},
        {":sConsolidado", "'N'"}, {":dEmissaoInicial", "date '1899-12-30'"},
        {":dEmissaoFinal", "date '1899-12-30'"}, {":dEntradaInicial", "date '1899-12-30'"},
        {":dEntradaFinal", "date '1899-12-30'"}, {":iFK_Entidades", "0"}, {":sPedidoFornecedor", "''"}})
    for (size_t P = Sql.find(Parametro); P != std::string::npos; P = Sql.find(Parametro))
      Sql.replace(P, Parametro.size(), Valor);
  const TLinhas Notas = L(Sql);
  ASSERT_EQ(Notas.size(), 2u);
  for (size_t I = 0; I < Notas.size(); ++I) {
    const std::string Codigo = I == 0 ? "4521" : "4530";
    EXPECT_EQ(Notas[I].at(0), "00" + Codigo);
    EXPECT_EQ(Notas[I].at(1), L("select E.NOME from NOTAFISCALENTRADA N join ENTIDADES E on E.PK = N.FK_ENTIDADES"
                                " where N.CODIGONOTA = " + Codigo).at(0).at(0));
  }
}

// The purchase reports on day one: each report type or group of the purchase
// selections has its built-in layout, and its select, given the lines the
// selection writes for its empty filters, lists the demonstration's pending
// requisition 1 or its order 1 of the supplier 3 (its two screws by item,
// received in part, so "Faturado Parcial"; without a cost centre), and
// nothing when issued from tomorrow on.
TEST_F(DadosDemonstracao, RelatoriosDeComprasNoPrimeiroDia) {
  const std::string Vazia = "date '1899-12-30'";
  const std::vector<std::pair<std::string, std::string>> Comuns{
      {":iFK_GrupoEmpresas", "1"}, {":iFK_Empresas", "1"}, {":sConsolidado", "'N'"}, {":sPedidoFornecedor", "''"}};
  const std::vector<std::string> Chaves{":iFK_Usuarios",       ":iFK_GradeProduto",   ":iFK_PedidoCompra",
                                        ":iFK_SituacaoPedido", ":iFK_Situacaopedido", ":iFK_Entidades",
                                        ":IFK_Entidades",      ":iFK_OpNotaFiscal",   ":iFK_OpNotafiscal",
                                        ":iFK_CentroCusto",    ":iFK_OrdemProducao",  ":iFK_GrupoFornecedores",
                                        ":iFK_Marcas",         ":iFK_GrupoProdutos",  ":iFk_TipoProduto",
                                        ":iFk_TipoGrupo",      ":iFk_Grupo",          ":iFk_GrupoProduto",
                                        ":iFk_Marcas",         ":iFk_TipoGrade",      ":iFk_Atributo"};
  const std::vector<std::string> Datas{":dEmissaoIni",     ":dEmissaoFim",   ":dLimiteIni",      ":dLimiteFim",
                                       ":dEmissaoInicial", ":dEmissaoFinal", ":dEntregaInicial", ":dEntregaFinal",
                                       ":dDataInicial",    ":dDataFinal"};
  const std::vector<std::pair<std::string, std::string>> Marcas{
      {":sEmAberto", "'S'"}, {":sExpedir", "'S'"},         {":sCancelado", "'S'"},
      {":sFaturado", "'S'"}, {":sFaturadoParcial", "'S'"}, {":sIncluiInativos", "'N'"},
      {":sSituacao", "'A'"}, {":sCodigoFamilia", "''"},    {":sIncluiUltimoNivel", "'S'"}};
  std::vector<std::pair<std::string, std::string>> Valores = Comuns;
  for (const std::string& C : Chaves) Valores.push_back({C, "0"});
  for (const std::string& D : Datas) Valores.push_back({D, Vazia});
  Valores.insert(Valores.end(), Marcas.begin(), Marcas.end());
  // A longer name first, so that :sFaturadoParcial is not read as :sFaturado.
  std::sort(Valores.begin(), Valores.end(),
            [](const auto& A, const auto& B) { return A.first.size() > B.first.size(); });

  const std::string Fornecedor = L("select NOME from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 3").at(0).at(0);
  // Purchase order 2, of the second supplier, awaits its approval.
  const std::string Segundo = L("select NOME from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 5").at(0).at(0);
  const auto Produto = [this](const char* Codigo) {
    return L(std::string("select G.DESCRICAO from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS"
                         " where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = '") +
             Codigo + "'")
        .at(0)
        .at(0);
  };
  const TLinhas Itens{{"01.001.0001", Produto("01.001.0001")}, {"01.001.0002", Produto("01.001.0002")}};
  const TLinhas PorCentro{{"", Produto("01.001.0001")}, {"", Produto("01.001.0002")}};
  const struct {
    int Tipo;
    const char* Grupo;
    TLinhas Esperadas;
  } Casos[] = {
      {32, "null", {{"000001", Produto("01.001.0002")}}},
      {802, "8", {{"000001", Fornecedor}, {"000002", Segundo}}},
      {901, "9", {{"000001", Fornecedor}, {"000001", Fornecedor}, {"000002", Segundo}}},
      {1001, "10", {{"000001", Fornecedor}}},
      {125, "null", PorCentro},
      {69, "null", PorCentro},
      {81, "null", Itens},
      {82, "null", Itens},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    const std::string T = std::to_string(C.Tipo);
    EXPECT_EQ(L("select coalesce(cast(S.FK_GRUPOSRELATORIOS as varchar(9)), 'null'), L.CODIGO, L.FLAGSISTEMA"
                " from SELECTSRELATORIOS S join LAYOUTSCUSTOMIZADOS L on L.FK_SELECTSRELATORIOS = S.PK where S.PK = " +
                T),
              (TLinhas{{C.Grupo, T, "S"}}));
    const std::string Texto = L("select TEXTOSQL from SELECTSRELATORIOS where PK = " + T).at(0).at(0);
    const auto Roda = [&](const std::vector<std::pair<std::string, std::string>>& Dados) {
      std::string Sql = Texto;
      for (const auto& [Parametro, Valor] : Dados)
        for (size_t P = Sql.find(Parametro); P != std::string::npos; P = Sql.find(Parametro))
          Sql.replace(P, Parametro.size(), Valor);
      EXPECT_EQ(Sql.find(':'), std::string::npos) << Sql;
      return L(Sql + " order by 1, 2");
    };
    EXPECT_EQ(Roda(Valores), C.Esperadas);
    // Issued from tomorrow on: nothing.
    std::vector<std::pair<std::string, std::string>> Amanha = Valores;
    for (auto& [Parametro, Valor] : Amanha)
      if (Parametro == ":dEmissaoIni" || Parametro == ":dEmissaoInicial" || Parametro == ":dDataInicial")
        Valor = "current_date + 1";
    EXPECT_EQ(Roda(Amanha), TLinhas{});
  }
}

// The production order's labels on day one: a layout of the order type
// over the data of the demonstration's order, which has no origin.
TEST_F(DadosDemonstracao, OrdemDeProducaoEtiquetaNoPrimeiroDia) {
  EXPECT_EQ(L("select C.CODIGO, count(*) from CONFIGURACAOETIQUETAS C join CAMPOSETIQUETA F"
              " on F.FK_CONFIGURACAOETIQUETAS = C.PK where C.FK_TIPOETIQUETA = 3 group by C.CODIGO"),
            (TLinhas{{"1", "5"}}));
  std::string Sql = L("select TEXTOSQL from TIPOETIQUETA where PK = 3").at(0).at(0);
  Sql.replace(Sql.find(":iPk"), 4, "(select PK from ORDEMPRODUCAO where FK_EMPRESAS = 1 and CODIGO = 1)");
  const TLinhas Dados = L("select CODIGO, QUANTIDADE, CODIGOPRODUTO, CODIGOUNIDADE, NOMECLIENTE, NUMERODAETIQUETA from (" +
                          Sql + ")");
  EXPECT_EQ(Dados, (TLinhas{{"1", "100.000000", "02.001.0001", "UN", "null", "0"}}));
}

// The sale's natures as the invoice asks them of the database: 5.102 for
// the customers of the state, 6.102 once the company customer's address is
// in Rio de Janeiro; both billed and taxed by ICMS, PIS and COFINS.
TEST_F(DadosDemonstracao, NaturezasDaVendaDentroEForaDoEstado) {
  const std::string Naturezas =
      "select N.CODIGONATUREZA from ENTIDADES E"
      " join GRADEPRODUTO G on G.CODIGOPRODUTO = '01.001.0001'"
      " join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 1"
      " cross join P_NATUREZAFISCALPRODUTO(1, E.PK, G.PK, O.PK, 0) P"
      " join NATUREZAFISCAL N on N.PK = P.IFK_NATUREZAFISCAL"
      " where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO in (1, 2) order by E.CODIGO";
  EXPECT_EQ(L(Naturezas), (TLinhas{{"5.102"}, {"5.102"}}));
  Executa(Banco.Banco, {"update ENTIDADESENDERECOS set FK_ESTADOS = 33 where FK_ENTIDADES ="
                        " (select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1)"});
  EXPECT_EQ(L(Naturezas), (TLinhas{{"6.102"}, {"5.102"}}));
  EXPECT_EQ(L("select CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL, GERAFINANCEIRO, CALCULAICMS, CALCULAPIS,"
              " CALCULACOFINS, CALCULAIPI from NATUREZAFISCAL where FK_GRUPOEMPRESAS = 1"
              " and CODIGONATUREZA in ('5.102', '6.102') order by 1"),
            (TLinhas{{"5.102", "S", "S", "S", "S", "S", "S", "N"}, {"6.102", "S", "S", "S", "S", "S", "S", "N"}}));
  EXPECT_EQ(L("select TIPO, OPERACAOVENDA, SOLICITACLIENTEFORNECEDOR, CALCULAICMS, CALCULAPIS, CALCULACOFINS, CALCULAIPI"
              " from OPNOTAFISCAL where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 1"),
            (TLinhas{{"S", "S", "C", "S", "S", "S", "N"}}));
}

// The purchase's operation 2 takes 1.102 from the supplier of the state and
// 2.102 from one outside it, entering the depot.
TEST_F(DadosDemonstracao, NaturezasDaCompraDentroEForaDoEstado) {
  const std::string Naturezas =
      "select N.CODIGONATUREZA, N.INCORPORANOTOTAL, N.GERAFINANCEIRO, F.PRIMEIROLANCAMENTO, S.CODIGOESTOQUE"
      " from ENTIDADES E"
      " join GRADEPRODUTO G on G.CODIGOPRODUTO = '01.001.0001'"
      " join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 2"
      " cross join P_NATUREZAFISCALPRODUTO(1, E.PK, G.PK, O.PK, 0) P"
      " join NATUREZAFISCAL N on N.PK = P.IFK_NATUREZAFISCAL"
      " join OPFISICAESTOQUE F on F.PK = N.FK_OPFISICAESTOQUE"
      " join ESTOQUE S on S.PK = F.FK_ESTOQUELCTO1"
      " where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 3";
  EXPECT_EQ(L(Naturezas), (TLinhas{{"1.102", "S", "S", "E", "1"}}));
  Executa(Banco.Banco, {"update ENTIDADESENDERECOS set FK_ESTADOS = 33 where FK_ENTIDADES ="
                        " (select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 3)"});
  EXPECT_EQ(L(Naturezas), (TLinhas{{"2.102", "S", "S", "E", "1"}}));
}

// The rental service of the store, and customer 1's rental of two drills
// at 45.00 for the month of the load with its period open to billing at the
// terms 30/60/90 by boleto.
TEST_F(DadosDemonstracao, LocacaoAFaturar) {
  EXPECT_EQ(L("select P.CODIGOPRODUTO, P.DESCRICAO, P.ALIQUOTAPIS, P.ALIQUOTACOFINS from CONFIGURACAOLOJA C"
              " join GRADEPRODUTO G on G.PK = C.FK_GRADEPRODUTOLOCACAO join PRODUTOS P on P.PK = G.FK_PRODUTOS"
              " where C.FK_EMPRESAS = 1"),
            (TLinhas{{"03.002.0001", "Locação de equipamentos", "0.65", "3.00"}}));
  EXPECT_EQ(L("select L.CODIGO, E.CODIGO, L.DATAINICIO = current_date - extract(day from current_date) + 1,"
              " extract(month from L.DATATERMINO + 1) <> extract(month from L.DATATERMINO), G.CODIGOPRODUTO,"
              " I.QUANTIDADE, I.VALORUNITARIO from LOCACAO L join ENTIDADES E on E.PK = L.FK_ENTIDADES"
              " join ITENSLOCACAO I on I.FK_LOCACAO = L.PK join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO"),
            (TLinhas{{"1", "1", "True", "True", "01.003.0002", "2.000000", "45.000000"}}));
  EXPECT_EQ(L("select P.DATAINICIAL = L.DATAINICIO, P.DATAFINAL = L.DATATERMINO, P.NAOCOBRADO, C.CODIGO,"
              " P.FK_TIPOPAGAMENTORECEBIMENTO, P.FK_NOTAFISCALSAIDA from PERIODOCOBRANCA P"
              " join LOCACAO L on L.PK = P.FK_LOCACAO join CONDICAOPAGAMENTO C on C.PK = P.FK_CONDICAOPAGAMENTO"),
            (TLinhas{{"True", "True", "N", "2", "6", "null"}}));
}

// The rental's shipment goes out on operation 6 and its return comes back on
// operation 7 (an entry on an own invoice), with the natures of a customer
// in the state and outside it, no tax, title or billing, through the
// depot; the store's settings name them, and the periods bill on the
// service operation and the RPS series.
TEST_F(DadosDemonstracao, OperacoesDeRemessaERetornoDaLocacao) {
  EXPECT_EQ(L("select O.CODIGOOPNOTA, O.TIPO, O.FK_CLASSIFICACAOOPNOTA, O.EMISSAOEMNOTAPROPRIA, O.GERAFINANCEIRO,"
              " O.CALCULAICMS, O.CALCULAIPI, O.CALCULAPIS, O.CALCULACOFINS from CONFIGURACAOLOJA C"
              " join OPNOTAFISCAL O on O.PK in (C.FK_OPNOTAFISCALREMESSALOCACAO, C.FK_OPNOTAFISCALRETORNOLOCACAO)"
              " where C.FK_EMPRESAS = 1 order by 1"),
            (TLinhas{{"6", "S", "1", "N", "N", "N", "N", "N", "N"}, {"7", "E", "1", "S", "N", "N", "N", "N", "N"}}));
  EXPECT_EQ(L("select O.CODIGOOPNOTA, S.CODSERIENOTA from CONFIGURACAOLOJA C"
              " join OPNOTAFISCAL O on O.PK = C.FK_OPNOTAFISCALLOCACAO join SERIENOTA S on S.PK = C.FK_SERIENOTALOCACAO"
              " where C.FK_EMPRESAS = 1"),
            (TLinhas{{"5", "4"}}));
  const std::string Naturezas =
      "select O.CODIGOOPNOTA, N.CODIGONATUREZA, N.FATURAMENTO, N.GERAFINANCEIRO, N.CALCULAICMS, F.PRIMEIROLANCAMENTO,"
      " S.CODIGOESTOQUE from ENTIDADES E"
      " join GRADEPRODUTO G on G.CODIGOPRODUTO = '01.001.0001'"
      " join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA in (6, 7)"
      " cross join P_NATUREZAFISCALPRODUTO(1, E.PK, G.PK, O.PK, 0) P"
      " join NATUREZAFISCAL N on N.PK = P.IFK_NATUREZAFISCAL"
      " join OPFISICAESTOQUE F on F.PK = N.FK_OPFISICAESTOQUE"
      " join ESTOQUE S on S.PK = F.FK_ESTOQUELCTO1"
      " where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1 order by 1";
  EXPECT_EQ(L(Naturezas),
            (TLinhas{{"6", "5.908", "N", "N", "N", "S", "1"}, {"7", "1.909", "N", "N", "N", "E", "1"}}));
  Executa(Banco.Banco, {"update ENTIDADESENDERECOS set FK_ESTADOS = 33 where FK_ENTIDADES ="
                        " (select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1)"});
  EXPECT_EQ(L(Naturezas),
            (TLinhas{{"6", "6.908", "N", "N", "N", "S", "1"}, {"7", "2.909", "N", "N", "N", "E", "1"}}));
}

// The repaired goods go back on operation 10, named by the store's settings,
// with the natures of the return of a repair in the state and outside it,
// neither billing nor raising a title.
TEST_F(DadosDemonstracao, OperacaoDeRetornoDeConserto) {
  EXPECT_EQ(L("select O.CODIGOOPNOTA, O.TIPO, O.FK_CLASSIFICACAOOPNOTA, O.GERAFINANCEIRO, O.CALCULAICMS"
              " from CONFIGURACAOLOJA C join OPNOTAFISCAL O on O.PK = C.FK_OPNOTAFISCALREMESSA where C.FK_EMPRESAS = 1"),
            (TLinhas{{"10", "S", "1", "N", "N"}}));
  const std::string Naturezas =
      "select N.CODIGONATUREZA, N.FATURAMENTO, N.INCORPORANOTOTAL, N.GERAFINANCEIRO from ENTIDADES E"
      " join GRADEPRODUTO G on G.CODIGOPRODUTO = '01.001.0001'"
      " join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 10"
      " cross join P_NATUREZAFISCALPRODUTO(1, E.PK, G.PK, O.PK, 0) P"
      " join NATUREZAFISCAL N on N.PK = P.IFK_NATUREZAFISCAL"
      " where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1";
  EXPECT_EQ(L(Naturezas), (TLinhas{{"5.916", "N", "S", "N"}}));
}

// A sale comes back on operation 8, an entry on an own invoice whose purpose
// is a return, by the customer, with the natures of a sale's return in the
// state and outside it, of ICMS, PIS and COFINS and no title, into the depot.
TEST_F(DadosDemonstracao, OperacaoDeDevolucaoDeVenda) {
  EXPECT_EQ(L("select TIPO, FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, EMISSAOEMNOTAPROPRIA, GERAFINANCEIRO,"
              " OPERACAOBENEFICIAMENTO, CALCULAICMS, CALCULAIPI, CALCULAPIS, CALCULACOFINS from OPNOTAFISCAL"
              " where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 8"),
            (TLinhas{{"E", "4", "C", "S", "N", "N", "S", "N", "S", "S"}}));
  const std::string Naturezas =
      "select N.CODIGONATUREZA, N.DEVOLUCAO, N.FATURAMENTO, N.GERAFINANCEIRO, N.INCORPORANOTOTAL, N.CALCULAICMS,"
      " F.PRIMEIROLANCAMENTO, S.CODIGOESTOQUE from ENTIDADES E"
      " join GRADEPRODUTO G on G.CODIGOPRODUTO = '01.001.0001'"
      " join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 8"
      " cross join P_NATUREZAFISCALPRODUTO(1, E.PK, G.PK, O.PK, 0) P"
      " join NATUREZAFISCAL N on N.PK = P.IFK_NATUREZAFISCAL"
      " join OPFISICAESTOQUE F on F.PK = N.FK_OPFISICAESTOQUE"
      " join ESTOQUE S on S.PK = F.FK_ESTOQUELCTO1"
      " where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1";
  EXPECT_EQ(L(Naturezas), (TLinhas{{"1.202", "S", "N", "N", "S", "S", "E", "1"}}));
  Executa(Banco.Banco, {"update ENTIDADESENDERECOS set FK_ESTADOS = 33 where FK_ENTIDADES ="
                        " (select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1)"});
  EXPECT_EQ(L(Naturezas), (TLinhas{{"2.202", "S", "N", "N", "S", "S", "E", "1"}}));
}

// Each product of the grid with its NCM, ICMS 18 %, PIS 0,65 %, COFINS 3 %
// and its price in table 1.
TEST_F(DadosDemonstracao, ProdutosComNcmImpostosEPreco) {
  EXPECT_EQ(L("select P.CODIGOPRODUTO, C.CODIGO, P.ALIQUOTAICMS, P.ALIQUOTAPIS, P.ALIQUOTACOFINS,"
              " cast(V.VALOR as numeric(18, 2)) from PRODUTOS P"
              " join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK"
              " join CLASSIFICACAOFISCALIPI C on C.PK = P.FK_CLASSIFICACAOFISCALIPI"
              " join PRECOVENDA V on V.FK_PRODUTOS = P.PK"
              " join TABELAPRECOVENDA T on T.PK = V.FK_TABELAPRECOVENDA and T.CODIGOTABELAPRECO = 1"
              " where P.FK_GRUPOEMPRESAS = 1 order by 1"),
            (TLinhas{{"01.001.0001", "7318.15.00", "18.00", "0.65", "3.00", "0.85"},
                     {"01.001.0002", "7318.15.00", "18.00", "0.65", "3.00", "1.10"},
                     {"01.002.0001", "7318.16.00", "18.00", "0.65", "3.00", "0.35"},
                     {"01.003.0001", "3209.10.10", "18.00", "0.65", "3.00", "249.90"},
                     {"01.003.0002", "8467.21.00", "18.00", "0.65", "3.00", "489.00"}}));

}

// The stock movement form's day one: the entry into the warehouse and the
// sale's exit, three movements of the first screw numbered 1 to 3.
TEST_F(DadosDemonstracao, LancamentosDeEstoque) {
  EXPECT_EQ(L("select L.LANCAMENTO, O.CODIGOOPFISICAESTOQUE, O.PRIMEIROLANCAMENTO, E.CODIGOESTOQUE, G.CODIGOPRODUTO,"
              " L.QUANTIDADE, L.VALORTOTAL from LANCAMENTOESTOQUE L"
              " join OPFISICAESTOQUE O on O.PK = L.FK_OPFISICAESTOQUE join ESTOQUE E on E.PK = O.FK_ESTOQUELCTO1"
              " join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTOS where L.FK_EMPRESAS = 1 order by 1"),
            (TLinhas{{"1", "1", "E", "1", "01.001.0001", "100.000000", "50.00"},
                     {"2", "2", "S", "1", "01.001.0001", "10.000000", "5.00"},
                     {"3", "1", "E", "1", "01.001.0001", "50.000000", "28.00"},
                     {"4", "1", "E", "1", "01.003.0001", "12.000000", "1800.00"},
                     {"5", "1", "E", "1", "01.003.0002", "3.000000", "960.00"}}));
}

// The lot and serial screens' day one: the paint's two lots hold 8 and 4
// in the warehouse, the drill's three serial numbers are there.
TEST_F(DadosDemonstracao, LotesENumerosDeSerieNoEstoque) {
  EXPECT_EQ(L("select L.NUMERO, E.CODIGOESTOQUE, V.SALDO, L.SALDO from LOTEPRODUTO L"
              " join V_SALDOLOTEPRODUTO V on V.FK_LOTEPRODUTO = L.PK join ESTOQUE E on E.PK = V.FK_ESTOQUE"
              " join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTO where G.CODIGOPRODUTO = '01.003.0001' order by 1"),
            (TLinhas{{"L-001", "1", "8.000000", "8.000000"}, {"L-002", "1", "4.000000", "4.000000"}}));
  EXPECT_EQ(L("select N.NUMEROSERIE, E.CODIGOESTOQUE, V.FK_EMPRESAS from V_NUMEROSERIEESTOQUE V"
              " join NUMEROSERIEPRODUTO N on N.PK = V.FK_NUMEROSERIEPRODUTO join ESTOQUE E on E.PK = V.FK_ESTOQUE"
              " order by 1"),
            (TLinhas{{"FI-0001", "1", "1"}, {"FI-0002", "1", "1"}, {"FI-0003", "1", "1"}}));
  EXPECT_EQ(L("select P.CODIGOPRODUTO, P.CONTROLALOTEPRODUTO, P.CONTROLANUMEROSERIE from PRODUTOS P"
              " where P.CODIGOPRODUTO starting with '01.003.0' order by 1"),
            (TLinhas{{"01.003.0001", "S", "N"}, {"01.003.0002", "N", "S"}}));
}

// The reasons the production postings give, each once after a second load.
TEST_F(DadosDemonstracao, MotivosDeRefugoEDeParadaDaProducao) {
  EXPECT_EQ(L("select CODIGO, DESCRICAO from MOTIVOREFUGO order by CODIGO"),
            (TLinhas{{"1", "Peça trincada"}, {"2", "Medida fora da tolerância"}, {"3", "Acabamento com defeito"}}));
  EXPECT_EQ(L("select list(CODIGO, ' ') from (select CODIGO from MOTIVOPARADAPRODUCAO order by CODIGO)"),
            (TLinhas{{"1 2 3 4"}}));
}

// The products and the sale's natures fully taxed by the reform, by a code
// the company's registration holds.
TEST_F(DadosDemonstracao, CodigosDaReformaDosProdutosENaturezas) {
  const std::string Registrada =
      " and exists (select 1 from CLASSIFICACAOTRIBUTARIA C where C.FK_EMPRESAS = 1"
      " and C.CODIGO = X.CCLASSTRIB and C.CST = X.CSTIBSCBS)";
  EXPECT_EQ(L("select X.CODIGOPRODUTO from PRODUTOS X where X.FK_GRUPOEMPRESAS = 1" + Registrada + " order by 1"),
            (TLinhas{{"01.001.0001"}, {"01.001.0002"}, {"01.002.0001"}, {"01.003.0001"}, {"01.003.0002"}}));
  EXPECT_EQ(
      L("select X.CODIGONATUREZA from NATUREZAFISCAL X where X.FK_GRUPOEMPRESAS = 1" + Registrada + " order by 1"),
      (TLinhas{{"5.102"}, {"6.102"}}));
  EXPECT_EQ(L("select ANO, TRIBUTO, ALIQUOTA from ALIQUOTAREFORMA where ANO = 2026 order by TRIBUTO"),
            (TLinhas{{"2026", "CBS", "0.9000"}, {"2026", "IBSMUN", "0.0000"}, {"2026", "IBSUF", "0.1000"}}));
}

// The two customers of valid documents and the counter's final consumer
// (no document), with what their registration asks and what an order takes
// from it; their addresses in a municipality of the table, of the address's
// state.
TEST_F(DadosDemonstracao, ClientesProntosParaVender) {
  const TLinhas C = L("select E.CODIGO, coalesce(E.CNPJ, E.CPF), coalesce(E.INSCRICAOESTADUAL, '-'), E.FK_SITUACAO,"
                      " P.CODIGOBACEN, E.FK_TIPOBLOQUEIO, E.FK_TIPOCONCEITO, T.CODIGOTABELAPRECO, K.CODIGO, V.CODIGO,"
                      " L.CONSUMIDORFINAL, L.CONTRIBUINTEICMS from ENTIDADES E"
                      " join PAISES P on P.PK = E.FK_PAISES join TABELAPRECOVENDA T on T.PK = E.FK_TABELAPRECOVENDA"
                      " join CONDICAOPAGAMENTO K on K.PK = E.FK_CONDICAOPAGAMENTO"
                      " join VENDEDORCLIENTE X on X.FK_ENTIDADES = E.PK join VENDEDOR V on V.PK = X.FK_VENDEDORES"
                      " join CLIENTES L on L.FK_ENTIDADES = E.PK"
                      " where E.FK_GRUPOEMPRESAS = 1 and E.CLIENTE = 'S' order by 1");
  ASSERT_EQ(C.size(), 3u);
  EXPECT_TRUE(VerificaCnpjValido(Digitos(C[0][1]))) << C[0][1];
  EXPECT_TRUE(VerificaIeValida(Digitos(C[0][2]), "SP")) << C[0][2];
  EXPECT_TRUE(VerificaCpfValido(Digitos(C[1][1]))) << C[1][1];
  const auto Resto = [](std::vector<std::string> Linha) {
    Linha.erase(Linha.begin() + 1, Linha.begin() + 3);
    return Linha;
  };
  EXPECT_EQ(Resto(C[0]), (std::vector<std::string>{"1", "1", "1058", "1", "1", "1", "1", "1", "N", "S"}));
  EXPECT_EQ(Resto(C[1]), (std::vector<std::string>{"2", "1", "1058", "1", "1", "1", "1", "1", "S", "N"}));
  EXPECT_EQ(C[2], (std::vector<std::string>{"4", "null", "-", "1", "1058", "1", "1", "1", "1", "1", "S", "N"}));
  EXPECT_EQ(L("select E.CODIGO, M.NOME_LOCAL, M.UF_LOCAL, S.SIGLAESTADOS, A.FK_TIPOENDERECOS from ENTIDADES E"
              " join ENTIDADESENDERECOS A on A.FK_ENTIDADES = E.PK join CEP_LOC M on M.CODIGOIBGE = A.CODIGOMUNICIPIO"
              " join ESTADOS S on S.PK = A.FK_ESTADOS where E.FK_GRUPOEMPRESAS = 1 order by 1"),
            (TLinhas{{"1", "Campinas", "SP", "SP", "2"},
                     {"2", "Campinas", "SP", "SP", "2"},
                     {"3", "Campinas", "SP", "SP", "2"},
                     {"4", "Campinas", "SP", "SP", "2"}}));
}

// The boleto portfolio 109 of account 12345-7, agency 0057 of bank 341, the
// one the invoices' boletos use once billed; the financial settings the
// boleto's issuer is read with.
TEST_F(DadosDemonstracao, CarteiraDeBoletos) {
  EXPECT_EQ(L("select B.CODIGOBANCO, A.CODIGOAGENCIA, C.CONTACORRENTE, C.DIGITOVERIFICADOR, K.CODIGO,"
              " K.GERANUMEROBOLETO, K.ATIVO, F.EMITEBOLETOAPOSFATURADO from CONFIGURACAOFATURAMENTO F"
              " join CARTEIRASCONTACORRENTE K on K.PK = F.FK_CARTEIRACONTACORRENTE"
              " join CONTACORRENTE C on C.PK = K.FK_CONTACORRENTE and C.FK_EMPRESAS = 1"
              " join AGENCIAS A on A.PK = C.FK_AGENCIAS join BANCOS B on B.PK = A.FK_BANCOS where F.FK_EMPRESAS = 1"),
            (TLinhas{{"341", "0057", "12345", "7", "109", "S", "S", "S"}}));
  EXPECT_EQ(L("select count(*) from CONFIGURACAOFINANCEIRO where FK_EMPRESA = 1"), (TLinhas{{"1"}}));
}

namespace {

std::string LeBytes(const fs::path& Arquivo) {
  std::ifstream F(Arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
}

// Day one of the approvals and the offer entry: quotation 1 of 300 nuts
// awaits both suppliers' offers; the open sales order and purchase order 2
// (open, 60.00) each have a payment definition; requisition 1 asks two items.
TEST_F(DadosDemonstracao, AprovacoesECotacaoNoPrimeiroDia) {
  EXPECT_EQ(L("select C.CODIGO, E.CODIGO, P.QUANTIDADE, P.FK_STATUSCOTACAO from COTACAO C"
              " join FORNECEDORCOTACAO F on F.FK_COTACAO = C.PK join ENTIDADES E on E.PK = F.FK_ENTIDADES"
              " join ITENSFORNECEDORCOTACAO P on P.FK_FORNECEDORCOTACAO = F.PK where C.FK_EMPRESAS = 1"
              " order by E.CODIGO"),
            (TLinhas{{"1", "3", "300.000000", "2"}, {"1", "5", "300.000000", "2"}}));
  EXPECT_EQ(L("select V.FK_SITUACAOPEDIDO, D.VALORTOTAL, C.CODIGO from PEDIDOVENDA V"
              " join DEFINICAOTITULOPEDIDO D on D.FK_PEDIDOVENDA = V.PK"
              " join CONDICAOPAGAMENTO C on C.PK = D.FK_CONDICAOPAGAMENTO where V.FK_EMPRESAS = 1"),
            (TLinhas{{"1", "55.00", "1"}}));
  EXPECT_EQ(L("select P.CODIGOPEDIDO, P.FK_SITUACAOPEDIDO, O.CODIGOOPNOTA, D.VALORTOTAL, C.CODIGO from PEDIDOCOMPRA P"
              " join DEFINICAOTITULOPEDIDO D on D.FK_PEDIDOCOMPRA = P.PK join OPNOTAFISCAL O on O.PK = P.FK_OPNOTAFISCAL"
              " join CONDICAOPAGAMENTO C on C.PK = D.FK_CONDICAOPAGAMENTO where P.FK_EMPRESAS = 1"),
            (TLinhas{{"2", "1", "2", "60.00", "1"}}));
  EXPECT_EQ(L("select I.CODIGOITEM, I.QUANTIDADE from ITENSREQUISICAO I join REQUISICAO R on R.PK = I.FK_REQUISICAO"
              " where R.FK_EMPRESAS = 1 and R.CODIGO = 1 order by I.CODIGOITEM"),
            (TLinhas{{"1", "5.000000"}, {"2", "20.000000"}}));
}

}  // namespace

// The demonstration's NF-e certificate, made by the tool's
// `certificado-demonstracao` on a demonstration database: once (the second
// run keeps the file and the password), owner-only, named in the client's
// settings, opened by the project's reader with the password the database
// keeps encrypted under the key beside the server's settings, of the
// company's name and CNPJ; the password in clear in no file nor in the
// tool's output. A station with its own certificate is left alone.
TEST(CertificadoDemonstracao, FeitoUmaVezCifradoEDaEmpresa) {
  const fs::path Pasta = fs::temp_directory_path() / ("kv-cert-demo-" + std::to_string(getpid()));
  fs::create_directories(Pasta / "servidor");
  fs::create_directories(Pasta / "cliente");
  const std::string Banco = CopiaBancoModelo();
  const std::string IniServidor = Pasta / "servidor" / "ServerKovraEmpresarial.ini";
  const std::string IniCliente = Pasta / "cliente" / "KovraEmpresarial.ini";
  std::ofstream(IniCliente) << "[Server]\r\nIpServer=127.0.0.1\r\nPortaServer=10211\r\n";
  ASSERT_EQ(RodaPrograma({KOVRA_DBADMIN, "demonstracao", Banco}, Pasta / "demo.txt"), 0) << LeBytes(Pasta / "demo.txt");
  const std::vector<std::string> Certificado{KOVRA_DBADMIN, "--ini",   IniServidor, "certificado-demonstracao",
                                             Banco,         IniCliente};
  const fs::path Pfx = Pasta / "cliente" / "CertificadoDemonstracao.pfx";
  ASSERT_EQ(RodaPrograma(Certificado, Pasta / "primeira.txt"), 0) << LeBytes(Pasta / "primeira.txt");
  EXPECT_EQ(LeBytes(Pasta / "primeira.txt"), "Certificado de demonstração criado: " + Pfx.string() +
                                                 " (a senha cifrada na configuração de faturamento).\n");
  const std::string Feito = LeBytes(Pfx);
  ASSERT_EQ(RodaPrograma(Certificado, Pasta / "segunda.txt"), 0) << LeBytes(Pasta / "segunda.txt");
  EXPECT_EQ(LeBytes(Pasta / "segunda.txt"),
            "Certificado de demonstração: " + Pfx.string() + " (a senha cifrada na configuração de faturamento).\n");
  EXPECT_EQ(LeBytes(Pfx), Feito);
  EXPECT_EQ(fs::status(Pfx).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  EXPECT_EQ(TIniFile(IniCliente).ReadString("Client", "ArqCertDigital", ""), Pfx.string());
  EXPECT_EQ(TIniFile(IniCliente).ReadString("Server", "PortaServer", ""), "10211");

  std::string Guardada;
  {
    TBancoTeste T(Banco);
    const TLinhas G =
        Linhas(T.Banco, "select SENHACERTIFICADODIGITAL from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1");
    ASSERT_EQ(G.size(), 1u);
    Guardada = G[0][0];
  }
  EXPECT_TRUE(EhSegredoCifrado(Guardada)) << Guardada;
  const std::string Senha =
      LeSegredo(Guardada, TChaveSegredos::Abre(ArquivoChaveSegredos(fs::path(IniServidor).parent_path())));
  ASSERT_EQ(Senha.size(), 32u);
  const TCertificado Lido = TCertificado::DeArquivoPkcs12(Pfx, Senha);
  EXPECT_EQ(Lido.CNPJ(), "12345678000195");
  EXPECT_GT(Lido.DataVencimento(), Now() + 365);
  EXPECT_THROW(TCertificado::DeArquivoPkcs12(Pfx, "outra"), ECriptografia);
  for (const fs::path& Arquivo : {fs::path(IniCliente), fs::path(IniServidor), fs::path(Banco), Pasta / "primeira.txt"})
    if (fs::exists(Arquivo)) {
      EXPECT_EQ(LeBytes(Arquivo).find(Senha), std::string::npos) << Arquivo;
    }

  // The station's own certificate: nothing made, nothing changed.
  const std::string Propria = Pasta / "cliente" / "propria.pfx";
  TIniFile(IniCliente).WriteString("Client", "ArqCertDigital", Propria);
  fs::remove(Pfx);
  ASSERT_EQ(RodaPrograma(Certificado, Pasta / "propria.txt"), 0) << LeBytes(Pasta / "propria.txt");
  EXPECT_FALSE(fs::exists(Pfx));
  EXPECT_EQ(TIniFile(IniCliente).ReadString("Client", "ArqCertDigital", ""), Propria);
  {
    TBancoTeste T(Banco);
    EXPECT_EQ(Linhas(T.Banco, "select SENHACERTIFICADODIGITAL from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"),
              (TLinhas{{Guardada}}));
  }
  fs::remove(Banco);
  fs::remove_all(Pasta);
}

// A sale's boletos waiting for the remittance on portfolio 175 (CNAB 400) of
// the same account: the second customer's title 900 of 1.000,00 in 333,33,
// 333,33 and 333,34 due in 30, 60 and 90 days, open, each with its boleto
// of status 1 numbered 501 to 503 with Itaú's check digit (0057 12345 175
// 00000501: 2 + 1 + 1 + 7 + 2 + 5 + 8 + 3 + 4 + 1 + 5 + 5 = 44, digit 6;
// 502: 46, digit 4; 503: 48, digit 2); the portfolio's counter at 503.
TEST_F(DadosDemonstracao, BoletosDeUmaVendaParaARemessa) {
  EXPECT_EQ(L("select K.NUMEROULTIMOBOLETO, K.LAYOUTREMESSA, K.ATIVO, C.CONTACORRENTE from CARTEIRASCONTACORRENTE K"
              " join CONTACORRENTE C on C.PK = K.FK_CONTACORRENTE where K.CODIGO = 175"),
            (TLinhas{{"503", "400", "S", "12345"}}));
  EXPECT_EQ(L("select E.CODIGO, T.DOCUMENTO, T.VALORTOTAL, T.QUANTIDADEPARCELAS, T.PAGARRECEBER, T.FK_EMPRESAS"
              " from TITULOPAGARRECEBER T join ENTIDADES E on E.PK = T.FK_ENTIDADES"
              " join CARTEIRASCONTACORRENTE K on K.PK = T.FK_CARTEIRASCONTACORRENTE where K.CODIGO = 175"),
            (TLinhas{{"2", "900", "1000.00", "3", "R", "1"}}));
  EXPECT_EQ(L("select P.DOCUMENTOPARCELA, P.VALOREMABERTOPARCELA, P.DATAVENCIMENTO - T.DATAEMISSAO, B.NOSSONUMERO,"
              " B.DIGITOVERIFICADOR, B.NUMERODOCUMENTO, B.VALOR, B.VENCIMENTO - P.DATAVENCIMENTO, S.FK_STATUS,"
              " B.FK_ENTIDADES - T.FK_ENTIDADES"
              " from PARCPAGARRECEBER P join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
              " join BOLETOPARCPAGARRECEBER L on L.FK_PARCPAGARRECEBER = P.PK join BOLETOS B on B.PK = L.FK_BOLETOS"
              " join P_STATUSBOLETO(B.PK) S on 1 = 1"
              " join CARTEIRASCONTACORRENTE K on K.PK = B.FK_CARTEIRASCONTACORRENTE and K.CODIGO = 175"
              " order by P.NUMERODAPARCELA"),
            (TLinhas{{"900-1/3", "333.33", "30", "501", "6", "900-1/3", "333.33", "0", "1", "0"},
                     {"900-2/3", "333.33", "60", "502", "4", "900-2/3", "333.33", "0", "1", "0"},
                     {"900-3/3", "333.34", "90", "503", "2", "900-3/3", "333.34", "0", "1", "0"}}));
}

// The incoming invoice screen's day one: the entry operation, the supplier's
// purchase order partly received by invoice 4521.
TEST_F(DadosDemonstracao, PedidoDeCompraRecebidoEmParteNaNotaDeEntrada) {
  EXPECT_EQ(L("select O.TIPO, O.SOLICITACLIENTEFORNECEDOR, E.CODIGO, N.SERIENOTA, I.CODIGOPRODUTO, I.QUANTIDADEITEM,"
              " I.VALORTOTAL, (select sum(QUANTIDADEENTREGUE) from ENTREGAPEDCOMPRAREALIZADO R"
              " where R.FK_ITENSNOTAENTRADA = I.PK), P.FK_SITUACAOPEDIDO,"
              " (select cResult from P_PEDIDOSNOTAFISCAL(N.PK, 'E'))"
              " from NOTAFISCALENTRADA N join OPNOTAFISCAL O on O.PK = N.FK_OPNOTAFISCAL"
              " join ENTIDADES E on E.PK = N.FK_ENTIDADES join ITENSNOTAENTRADA I on I.FK_NOTAFISCALENTRADA = N.PK"
              " join PEDIDOCOMPRA P on P.FK_ENTIDADES = N.FK_ENTIDADES where N.CODIGONOTA = 4521"),
            (TLinhas{{"E", "F", "3", "1", "01.001.0001", "100.000000", "45.00", "100.000000", "6", "Pedidos: 1"}}));
}

// A maintenance quotation from an incoming invoice on day one: the customer's
// invoice 4530 of the technical assistance operation holds one item, no
// product under maintenance taken from it yet.
TEST_F(DadosDemonstracao, NotaDeEntradaParaAssistenciaTecnica) {
  EXPECT_EQ(L("select O.CODIGOOPNOTA, O.TIPO, E.CODIGO, E.CLIENTE, I.CODIGOPRODUTO, I.QUANTIDADEITEM,"
              " (select count(*) from PRODUTOSEMMANUTENCAO PM where PM.FK_ITENSNOTAENTRADA = I.PK)"
              " from NOTAFISCALENTRADA N join OPNOTAFISCAL O on O.PK = N.FK_OPNOTAFISCAL"
              " join ENTIDADES E on E.PK = N.FK_ENTIDADES join ITENSNOTAENTRADA I on I.FK_NOTAFISCALENTRADA = N.PK"
              " where N.FK_EMPRESAS = 1 and O.ENTRADAASSISTTECNICA = 'S'"),
            (TLinhas{{"9", "E", "1", "S", "02.001.0001", "1.000000", "0"}}));
}

// A purchase's payable title on day one: operation 2 makes one, the
// supplier's condition pays it in two, and the three apportionments are in
// use with an expense class, an area and a cost centre to pick.
TEST_F(DadosDemonstracao, CompraGeraTituloApropriado) {
  EXPECT_EQ(L("select O.GERAFINANCEIRO, C.CODIGO, C.UTILIZATITULOSPAGAR, C.NUMEROPARCELAS from OPNOTAFISCAL O"
              " join ENTIDADES E on E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 3"
              " join CONDICAOPAGAMENTO C on C.PK = E.FK_CONDICAOPAGAMENTO"
              " where O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 2"),
            (TLinhas{{"S", "1", "S", "2"}}));
  EXPECT_EQ(L("select UTILIZACLASSFINANCEIRA, UTILIZARATEIOAREAS, UTILIZARATEIOCENTROCUSTO from CONFIGURACAOFINANCEIRO"
              " where FK_EMPRESA = 1"),
            (TLinhas{{"S", "S", "S"}}));
  EXPECT_EQ(L("select CODIGOCLASSIFICACAO, RECEITADESPESA, ATIVO from CLASSFINANCEIRA where FK_GRUPOEMPRESAS = 1"
              " and RECEITADESPESA = 'D' order by 1"),
            (TLinhas{{"02.  .   ", "D", "S"}, {"02.01.   ", "D", "S"}, {"02.01.001", "D", "S"}}));
  EXPECT_EQ(L("select (select count(*) from AREAS where FK_GRUPOEMPRESAS = 1 and ATIVO = 'S'),"
              " (select count(*) from CENTROCUSTO where FK_GRUPOEMPRESAS = 1 and ATIVO = 'S') from RDB$DATABASE"),
            (TLinhas{{"1", "1"}}));
}

// The FCI screens' day one: the manufactured bracket's values of the month,
// not sent yet, as the sheet's reading finds them today (0.76 of imported
// part on a price of 12.50 is 6.08 %), and its NCM; the calculation finds
// no imported input of its bill and leaves them.
TEST_F(DadosDemonstracao, FCIDoProdutoFabricado) {
  const std::string Produto = "(select PK from PRODUTOS where FK_GRUPOEMPRESAS = 1 and CODIGOPRODUTO = '02.001.0001')";
  const std::string Leitura = "select NPRECOMEDIOVENDASINTERESTADUAL, NVALORPARCELAIMPORTADA, NCONTEUDOIMPORTACAO,"
                              " coalesce(SCODIGOFCI, '') from P_DADOSPRODUTOSFCI(" + Produto +
                              ", 1, current_date, 'S', 'S')";
  const TLinhas Valores{{"12.500000", "0.760000", "6.080000", ""}};
  EXPECT_EQ(L(Leitura), Valores);
  EXPECT_EQ(L("select C.CODIGO from PRODUTOS P join CLASSIFICACAOFISCALIPI C on C.PK = P.FK_CLASSIFICACAOFISCALIPI"
              " where P.PK = " + Produto),
            (TLinhas{{"7326.90.90"}}));
  EXPECT_EQ(L("select cResult from P_CALCULAVALORESFCI(1, 1, current_date)"), (TLinhas{{"0"}}));
  EXPECT_EQ(L(Leitura), Valores);
}

// The RPS batch file and the municipality's return on day one: the store's
// service series of model 999, RPS series "1" starting at 1, and the
// company's municipal registration that both files carry.
TEST_F(DadosDemonstracao, RpsDoPrimeiroDia) {
  EXPECT_EQ(L("select S.CODSERIENOTA, M.CODIGO, S.SERIERPS, S.ULTIMONUMERORPS, E.CCM from CONFIGURACAOLOJA L"
              " join SERIENOTA S on S.PK = L.FK_SERIENOTASERVICO"
              " join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL"
              " join EMPRESAS E on E.PK = L.FK_EMPRESAS where L.FK_EMPRESAS = 1"),
            (TLinhas{{"4", "999", "1", "1", "1.234.567-8"}}));
}

// A service invoice raises its receivable title on day one: the service
// operation raises titles and takes the ISS service's nature of a customer
// in the state (5.933) or outside it (6.933), which bills and raises
// titles without ICMS or stock; the terms 30/60/90 days make three
// installments; its history apportions the title to the services' revenue,
// area 1 and cost centre 1.
TEST_F(DadosDemonstracao, ServicoGeraTituloNoPrimeiroDia) {
  EXPECT_EQ(L("select GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO from OPNOTAFISCAL"
              " where FK_GRUPOEMPRESAS = 1 and CODIGOOPNOTA = 5"),
            (TLinhas{{"S", "N"}}));
  const std::string Naturezas =
      "select N.CODIGONATUREZA, N.FATURAMENTO, N.GERAFINANCEIRO, N.INCORPORANOTOTAL, N.CALCULAICMS,"
      " coalesce(N.FK_OPFISICAESTOQUE, 0) from ENTIDADES E"
      " join GRADEPRODUTO G on G.CODIGOPRODUTO = '03.001.0001'"
      " join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 5"
      " cross join P_NATUREZAFISCALPRODUTO(1, E.PK, G.PK, O.PK, 0) P"
      " join NATUREZAFISCAL N on N.PK = P.IFK_NATUREZAFISCAL"
      " where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1";
  EXPECT_EQ(L(Naturezas), (TLinhas{{"5.933", "S", "S", "S", "N", "0"}}));
  Executa(Banco.Banco, {"update ENTIDADESENDERECOS set FK_ESTADOS = 33 where FK_ENTIDADES ="
                        " (select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1)"});
  EXPECT_EQ(L(Naturezas), (TLinhas{{"6.933", "S", "S", "S", "N", "0"}}));
  EXPECT_EQ(L("select DESCRICAO, UTILIZATITULOSRECEBER, NUMEROPARCELAS from CONDICAOPAGAMENTO"
              " where FK_GRUPOEMPRESAS = 1 and CODIGO = 2"),
            (TLinhas{{"30/60/90 dias", "S", "3"}}));
  EXPECT_EQ(L("select H.CODIGOHISTORICO, C.CODIGOCLASSIFICACAO, C.RECEITADESPESA, A.CODIGO, R.CODIGO"
              " from OPNOTAFISCAL O join HISTORICO H on H.PK = O.FK_HISTORICO"
              " join CLASSFINANCEIRA C on C.PK = H.FK_CLASSFINANCEIRA"
              " join RATEIOAREASEMPRESA A on A.PK = H.FK_RATEIOAREASEMPRESA"
              " join RATEIOCENTROCUSTO R on R.PK = H.FK_RATEIOCENTROCUSTO"
              " where O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 5"),
            (TLinhas{{"3", "01.02.001", "R", "1", "1"}}));
}

// An open quotation for the cash register's order generation on day one:
// quotation 1 of the first customer by seller 1, 100 screws at 0.85 and 200
// nuts at 0.35 (155.00), two installments of 77.50 at 30 and 60 days, each
// item's product with a fiscal nature for the sale's operation.
TEST_F(DadosDemonstracao, OrcamentoAbertoParaOCaixa) {
  EXPECT_EQ(L("select O.CODIGO, O.FK_SITUACAOORCAMENTO, E.CODIGO, V.CODIGO, O.TOTALPAGAR, O.NUMEROPARCELAS,"
              " (select list(I.QUANTIDADE || ' x ' || I.VALORUNITARIO || ' = ' || I.VALORTOTALITEM, '; ')"
              " from ITENSORCAMENTO I where I.FK_ORCAMENTO = O.PK),"
              " (select list(D.QTDEDIAS || ':' || D.VALOR, ' ') from DEFINICAOPAGTOORCAMENTO D"
              " where D.FK_ORCAMENTO = O.PK),"
              " (select count(*) from ITENSORCAMENTO I where I.FK_ORCAMENTO = O.PK and exists(select 1 from"
              " P_NATUREZAFISCALPRODUTO(O.FK_EMPRESAS, O.FK_ENTIDADES, I.FK_GRADEPRODUTO, O.FK_OPNOTAFISCAL,"
              " I.FK_SITUACAOTRIBUTARIAICMS) N where N.IFK_NATUREZAFISCAL is not null))"
              " from ORCAMENTO O join ENTIDADES E on E.PK = O.FK_ENTIDADES join VENDEDOR V on V.PK = O.FK_VENDEDORES"
              " where O.FK_EMPRESAS = 1"),
            (TLinhas{{"1", "2", "1", "1", "155.00", "2",
                      "100.000000 x 0.850000 = 85.00; 200.000000 x 0.350000 = 70.00", "30:77.50 60:77.50", "2"}}));
}

// 40 x 0.85 = 34.00 and 60 x 0.35 = 21.00: 55.00, all still to deliver.
TEST_F(DadosDemonstracao, PedidoAbertoDoVendedorParaAExportacao) {
  EXPECT_EQ(L("select P.NUMEROPEDIDOVENDA, P.FK_SITUACAOPEDIDO, E.CODIGO, P.TOTALBRUTO, P.TOTALLIQUIDO,"
              " (select list(V.CODIGO || ' ' || V.NOME) from VENDEDORPEDIDOVENDA V where V.FK_PEDIDOVENDA = P.PK),"
              " (select list(I.CODIGOITEM || ': ' || G.CODIGOPRODUTO || ' ' || I.QUANTIDADE || ' x ' || I.VALORUNITARIO"
              " || ' = ' || I.VALORTOTAL || ' saldo ' || D.SALDOAENTREGAR, '; ') from ITENSPEDIDOVENDA I"
              " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS join ENTREGAPEDIDOVENDA D on D.FK_ITENSPEDIDOVENDA = I.PK"
              " where I.FK_PEDIDOVENDA = P.PK),"
              " (select sum(I.VALORTOTAL) from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = P.PK),"
              " P.DATAENTREGA - P.DATAEMISSAO"
              " from PEDIDOVENDA P join ENTIDADES E on E.PK = P.FK_ENTIDADES where P.FK_EMPRESAS = 1"
              " and P.REFERENCIA = 'Reforma da loja'"),
            (TLinhas{{"1", "1", "1", "55.00", "55.00", "1 Carlos Pereira",
                      "1: 01.001.0001 40.000000 x 0.850000 = 34.00 saldo 40.000000; "
                      "2: 01.002.0001 60.000000 x 0.350000 = 21.00 saldo 60.000000",
                      "55.00", "5"}}));
}

// An order received for a later delivery (7) whose confirmed deliveries
// wait to be cancelled or invoiced: 20 screws at 0.85 (17.00) and 30 nuts at
// 0.35 (10.50), 27.50; 12 screws and the 30 nuts confirmed yesterday by
// seller 2's record, whose 2 % of 10.20 (17.00 / 20 x 12) and 10.50 are 0.20
// and 0.21, 0.41 in all; 8 screws pending.
TEST_F(DadosDemonstracao, PedidoComEntregasConfirmadas) {
  const std::string Pedido = " from PEDIDOVENDA P where P.FK_EMPRESAS = 1 and P.REFERENCIA = 'Entregas confirmadas'";
  EXPECT_EQ(L("select P.FK_SITUACAOPEDIDO, P.TOTALLIQUIDO, P.DATAEMISSAO = current_date - 2,"
              " (select list(V.CODIGO || ' ' || V.NOME || ' ' || V.VALORCOMISSAO || ' ' || (select sum(I.VALORCOMISSAO)"
              " from ITENSVENDEDORPEDIDO I where I.FK_VENDEDORPEDIDOVENDA = V.PK)) from VENDEDORPEDIDOVENDA V"
              " where V.FK_PEDIDOVENDA = P.PK)" + Pedido),
            (TLinhas{{"7", "27.50", "True", "2 Fernanda Lima 0.41 0.41"}}));
  EXPECT_EQ(L("select I.CODIGOITEM, E.QUANTIDADEPREVISTA, E.ENTREGACONFIRMADA,"
              " coalesce(E.DATACONFIRMACAO = current_date - 1, false), E.FK_VENDEDORPEDIDOVENDA is not null"
              " from ENTREGAPEDIDOVENDA E join ITENSPEDIDOVENDA I on I.PK = E.FK_ITENSPEDIDOVENDA"
              " where I.FK_PEDIDOVENDA = (select P.PK" + Pedido + ") order by I.CODIGOITEM, E.CODIGOENTREGA"),
            (TLinhas{{"1", "12.000000", "S", "True", "True"},
                     {"1", "8.000000", "N", "False", "False"},
                     {"2", "30.000000", "S", "True", "True"}}));
}

// Its items carry the sale's nature 5.102, so invoicing the whole order (on
// a copy of the demonstration) leaves it 5 "Faturado" and out of the open
// orders the cash register offers.
TEST_F(DadosDemonstracao, PedidoFaturadoDeixaDeEstarEmAberto) {
  EXPECT_EQ(L("select list(N.CODIGONATUREZA || ' ' || N.FATURAMENTO, '; ') from ITENSPEDIDOVENDA I"
              " join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL"
              " where P.FK_EMPRESAS = 1 and P.REFERENCIA = 'Reforma da loja'"),
            (TLinhas{{"5.102 S; 5.102 S"}}));
  const std::string Copia = CopiaBancoModelo(*Arquivo);
  {
    TBancoTeste B(Copia);
    const std::string Pedido =
        Linhas(B.Banco, "select PK from PEDIDOVENDA where FK_EMPRESAS = 1 and REFERENCIA = 'Reforma da loja'")
            .at(0)
            .at(0);
    Linhas(B.Banco, "select SFK_NOTAS from P_GERANOTASSAIDAPELOSPEDIDOS('" + Pedido +
                        ";', 'N', (select PK from SERIENOTA where FK_EMPRESAS = 1 and CODSERIENOTA = 1), current_date)");
    EXPECT_EQ(Linhas(B.Banco, "select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + Pedido), (TLinhas{{"5"}}));
  }
  fs::remove(Copia);
}
