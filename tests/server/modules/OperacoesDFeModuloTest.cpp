// The fiscal documents' operations module: the columns each writing query
// answers from its own table (those its update statements write) and the
// selections of the invoices, ranges, periods and e-mail addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// The module is looked up by its exact name, and the result is dereferenced at once, so the name
// must be one the catalogue holds.
const DefinicaoModulo& Operacoes() { return *CatalogoModulos().Procura("TRDMOperacoesDFe"); }

// Finds a query definition by an exact, case-sensitive name and returns a reference into the
// module's own list, not a copy. The tests read the SQL text, the update name and the master from
// it.
const DefinicaoQuery& QueryDasOperacoes(const std::string& Nome) {
  const auto& Q = Operacoes().Queries;
  const auto I = std::find_if(Q.begin(), Q.end(), [&](const DefinicaoQuery& D) { return D.Nome == Nome; });
  // A query that was renamed or removed stops the test with its name in the message, where going
  // on would dereference the end iterator.
  if (I == Q.end()) throw std::logic_error("no query " + Nome);
  return *I;
}

// Resolves the update name a query carries into the table that update writes, so that a query and
// its update are checked as a pair.
std::string TabelaDaAtualizacao(const std::string& Nome) {
  for (const DefinicaoAtualizacao& A : Operacoes().Atualizacoes)
    if (A.Nome == Nome) return A.Tabela;
  // An unknown or empty update name gives an empty table name. The caller's comparison then fails
  // and shows the expected table, and the loop goes on to the next case.
  return "";
}

// The names of a blank-separated list, in upper case and sorted.
std::vector<std::string> NomesOrdenados(const std::string& Lista) {
  // Extraction with >> skips any run of blanks, so a list split over several string literals reads
  // as one, provided each piece ends with a blank before the next name.
  std::istringstream L(Lista);
  std::vector<std::string> R;
  // Upper case has to come before the sort, because byte order depends on case: "Pk" sorts after
  // "PROTOCOLONFE", while "PK" sorts before it. Sorting first would give a different order from
  // the upper-cased field names.
  for (std::string N; L >> N;) R.push_back(Utf8::Maiusculas(N));
  std::sort(R.begin(), R.end());
  return R;
}

// Reads the column names from Firebird's system table, so the "*" cases follow the schema and need
// no list here. Tabela must be in upper case, as the catalogue stores unquoted names. A table that
// does not exist gives an empty list, not an error.
std::vector<std::string> ColunasDaTabela(TBancoTeste& B, const std::string& Tabela) {
  std::vector<std::string> R;
  for (const auto& L : Linhas(
           B.Banco, "select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = :T", {T(Tabela)}))
    R.push_back(L.at(0));
  // Both sides of the later comparison are sorted in C++, so neither the select order nor the
  // database's own ordering matters.
  std::sort(R.begin(), R.end());
  return R;
}

}  // namespace

// What each query answers from the table its statements write: the listed
// columns, or every column of the table ("*").
TEST(OperacoesDFeModulo, ColunasQueCadaQueryGrava) {
  // The model database is used directly because this test only prepares statements and reads the
  // system table; it changes no row.
  TBancoTeste B(BancoModelo());
  const struct {
    // Escritas takes three forms: "" checks just the table of the update, "*" asks for every
    // column of the table, and anything else is the exact list of names expected.
    const char *Query, *Tabela, *Escritas;
  } Casos[] = {
      {"QNotasFiscaisSaida", "NOTAFISCALSAIDA", ""},
      {"QCancelaNFe", "NOTAFISCALSAIDA",
       "Pk FK_Entidades ChaveNFe ProtocoloNFe ReciboNFe FormaEmissaoNFe ProtocoloCancNFe StatusNota MotivoCancelamento "
       "DataCancelamento DataEmissao CodigoNota"},
      {"QConfigNFe", "CONFIGURACAOFATURAMENTO",
       "Pk FormularioSegurancaNFe ContingenciaFederalSCAN EmitirNFeFormularioSeguranca"},
      {"QCartaCorrecao", "CARTACORRECAO", "Pk DataEmissao ProtocoloCCe DataRecebimentoCCe HoraRecebimentoCCe"},
      {"QNFEntrada", "NOTAFISCALENTRADA",
       "Pk SerieNota Especie ModeloNotaFiscal DataEmissao CodigoNota ProtocoloNFe ProtocoloCancNFe DataRecebimentoNFe "
       "HoraRecebimentoNFe StatusNota FK_FinalidadeEmissaoNF"},
      {"QDistribuicaoDFe", "DISTRIBUICAODFE",
       "Pk FK_Empresas NSU Codigo Emissao EntradaSaida NomeEmitente CNPJEmitente Valor Chave StatusDFe"},
      {"QUnitilizaNFe", "NFEINUTILIZADA", "*"},
      {"QContingencia", "CONTINGENCIANFE", "*"},
      {"QMDF", "MDF", "*"},
      {"QEventoDistribuicaoDFe", "EVENTODISTRIBUICAODFE", "*"},
      {"QGNRE", "GNRE", "*"},
  };
  for (const auto& C : Casos) {
    // Adds the query name to any failure inside the loop, since the expectations themselves do not
    // say which case is running.
    SCOPED_TRACE(C.Query);
    const DefinicaoQuery& D = QueryDasOperacoes(C.Query);
    EXPECT_EQ(TabelaDaAtualizacao(D.Atualizacao), C.Tabela);
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(D.Sql);
    // Preparing is enough to describe the fields with their source table and column. The query is
    // never opened, so its parameters need no values and the tables may be empty.
    Q.Prepare();
    std::vector<std::string> Escritas;
    // A field counts as written when it comes from the update's table and has a source column;
    // fields of joined tables and computed ones drop out. The name kept is the one the query
    // answers, so an aliased column appears under its alias and would not match the schema's name.
    for (const TKvCampo& F : Q.Fields())
      if (Utf8::Maiusculas(F.Tabela) == C.Tabela && !F.Coluna.empty()) Escritas.push_back(Utf8::Maiusculas(F.Nome));
    // Vectors compare position by position, hence the sort. Duplicates are kept, so a column
    // selected twice also makes the comparison fail.
    std::sort(Escritas.begin(), Escritas.end());
    // The conversion to std::string makes this a comparison of text; two char pointers would
    // compare addresses.
    if (std::string(C.Escritas) == "*") {
      EXPECT_EQ(Escritas, ColunasDaTabela(B, C.Tabela));
    } else if (*C.Escritas) {
      // Reached for a list that is not empty. Equality works both ways: a column missing from the
      // query fails, and so does one added to it without being listed.
      EXPECT_EQ(Escritas, NomesOrdenados(C.Escritas));
    }
  }
}

// The groups read whole: every column of their table.
TEST(OperacoesDFeModulo, GruposComTodasAsColunas) {
  TBancoTeste B(BancoModelo());
  const struct {
    // Unlike the previous test's table there is no list of columns, since all of these queries are
    // held to the full schema of their table.
    const char *Query, *Tabela;
  } Casos[] = {{"QEnderecos", "ENDERECOSNFSAIDA"},
               {"QIrregularidades", "IRREGULARIDADESCARTACORRECAO"},
               {"QCarregamentoMDF", "CARREGAMENTOMDF"},
               {"QDescarregamentoMDF", "DESCARREGAMENTOMDF"},
               {"QDocumentosMDF", "DOCUMENTOMDF"},
               {"QUnidadeTransporteMDF", "UNIDADETRANSPORTEMDF"},
               {"QUnidadeCargaMDF", "UNIDADECARGAMDF"},
               {"QVeiculosMDF", "VEICULOSMDF"},
               {"QPercurso", "PERCURSOMDF"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Query);
    const DefinicaoQuery& D = QueryDasOperacoes(C.Query);
    // These queries must name no update and must have a master: they are details, read along with
    // another query. Giving one of them an update of its own breaks this expectation.
    EXPECT_TRUE(D.Atualizacao.empty());
    EXPECT_FALSE(D.Mestre.empty());
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(D.Sql);
    Q.Prepare();
    std::vector<std::string> DaTabela;
    // Only the source table decides here. Fields joined from other tables are allowed and ignored,
    // so the check is that the group's own columns are complete.
    for (const TKvCampo& F : Q.Fields())
      if (Utf8::Maiusculas(F.Tabela) == C.Tabela) DaTabela.push_back(Utf8::Maiusculas(F.Nome));
    std::sort(DaTabela.begin(), DaTabela.end());
    // A column added to the table in the schema fails this line until the query's select answers
    // it too.
    EXPECT_EQ(DaTabela, ColunasDaTabela(B, C.Tabela));
  }
}

namespace {

// Companies 1 and 2; series 1 and 2 of company 1 (model 55); customer 10
// and carrier 11, each with NF-e addresses, and entity 12. Invoices of
// company 1: 1 (series 1, number 100, 05/03/2024, "T", customer 10, carrier
// 11), 2 (series 2, number 101, 10/03/2024, "N"), 3 (series 1, number 102,
// 01/04/2024, "C", customer 12); invoice 4 of company 2 (05/03/2024). Invoice
// 1's items: 1 with a product (batch movements of launch order 1 and 2) and
// 2 without. Voided range 10 to 20 of series 1; contingency periods 1 (open)
// and 2 (closed); correction letter 1 of invoice 1.
const std::vector<std::string> NotasDasOperacoes = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "update or insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (900, '55') matching (PK)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL)"
    " values (1, 1, 900, 1, '1')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL)"
    " values (2, 1, 900, 2, '2')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (11, 11, 'TRANSPORTADORA', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (12, 12, 'OUTRO', 'S', 1)",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (1, 10, 1, 'S', 'cliente@nfe')",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (2, 10, 1, 'N', 'cliente@outro')",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (3, 10, 2, 'S', 'cliente.site')",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (4, 11, 1, 'S', 'transporte@nfe')",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (5, 12, 1, 'S', 'outro@nfe')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA, FK_ENTIDADES,"
    " FK_ENTIDADETRANSPORTADORA) values (1, 1, 1, 100, date '2024-03-05', 'T', 10, 11)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA, FK_ENTIDADES)"
    " values (2, 1, 2, 101, date '2024-03-10', 'N', 10)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, DATAEMISSAO, STATUSNOTA, FK_ENTIDADES)"
    " values (3, 1, 1, 102, date '2024-04-01', 'C', 12)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, STATUSNOTA, FK_ENTIDADES)"
    " values (4, 2, 100, date '2024-03-05', 'T', 10)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS) values (1, 1, 1, 1)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, DESCRICAOPRODUTO)"
    " values (2, 1, 2, 'SERVICO SEM PRODUTO')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'L1')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_ITENSNOTAFISCALSAIDA, FK_LOTEPRODUTO, ORDEMLANCAMENTO, QUANTIDADE)"
    " values (1, 1, 1, 1, 2)",
    "insert into MOVTOLOTEPRODUTO (PK, FK_ITENSNOTAFISCALSAIDA, FK_LOTEPRODUTO, ORDEMLANCAMENTO, QUANTIDADE)"
    " values (2, 1, 1, 2, 5)",
    "insert into NFEINUTILIZADA (PK, FK_SERIENOTA, ANO, NOTAINICIAL, NOTAFINAL) values (1, 1, 2024, 10, 20)",
    "insert into CONTINGENCIANFE (PK, DATAENTRADA, JUSTIFICATIVA) values (1, date '2024-03-05', 'ABERTA')",
    "insert into CONTINGENCIANFE (PK, DATAENTRADA, DATASAIDA, JUSTIFICATIVA)"
    " values (2, date '2024-03-01', date '2024-03-02', 'FECHADA')",
    "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, DATAEMISSAO, NUMEROSEQUENCIACCE)"
    " values (1, 1, date '2024-03-06', 1)",
};

// The values of column Coluna of the rows of a select, blank-separated,
// every parameter of a name given its value.
std::string Selecao(TBancoTeste& B, const std::string& Query,
                    const std::vector<std::pair<const char*, TValor>>& Parametros, const std::string& Coluna) {
  // Runs the module's real SQL text through a plain query object, so the selections are tested
  // without the providers or the master-detail links.
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText(QueryDasOperacoes(Query).Sql);
  Q.Prepare();
  // The inner loop does not stop at the first match, because one name can stand at several places
  // in the SQL and each place is a parameter of its own. Names match without regard to case. A
  // name the query lacks is passed over silently, and a parameter that is not given keeps its
  // state from Prepare.
  for (const auto& [Nome, Valor] : Parametros)
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
  // The field count serves as the "not found" mark, one past the last valid index. If two fields
  // share the name, the last one wins.
  size_t Indice = Q.Fields().size();
  for (size_t I = 0; I < Q.Fields().size(); ++I)
    if (Utf8::IguaisSemCaixa(Q.Fields()[I].Nome, Coluna)) Indice = I;
  if (Indice == Q.Fields().size()) throw std::logic_error("no field " + Coluna);
  std::string R;
  // Rows are joined in the order the query returns them, with no sort, so the expected texts also
  // fix that order. Keys 1 and 2 give "1 2", and no rows give an empty text.
  for (Q.Open(); !Q.Eof(); Q.Next()) R += (R.empty() ? "" : " ") + ValorParaTexto(Q.Valores()[Indice]);
  Q.Close();
  return R;
}

}  // namespace

TEST(OperacoesDFeModulo, SelecoesDasOperacoes) {
  // This test inserts and later updates rows, so it works on a copy, leaving the model as it is
  // for the tests that read it directly.
  TBancoTeste B(CopiaBancoModelo());
  // The list puts referenced rows before those that point to them, such as series before invoices
  // and items before batch movements. New rows should keep to that order for the foreign keys.
  Executa(B.Banco, NotasDasOperacoes);
  // The bounds are chosen around invoice 3, dated 01/04/2024: a period ending on 31/03 leaves it
  // out and one ending on 30/04 takes it in.
  const TValor Marco1 = Data(2024, 3, 1), Marco31 = Data(2024, 3, 31), Abril30 = Data(2024, 4, 30);
  const struct {
    const char* Nome;
    const char* Query;
    // A key, series or customer of 0 means no filter on it, and an empty date leaves that side of
    // the period open. With series 1 and numbers from 101, invoice 1 (100) falls out by number and
    // invoice 2 by series, which leaves 3.
    std::vector<std::pair<const char*, TValor>> Parametros;
    // Coluna picks the single field to compare, as text. The batch quantity case, for instance,
    // adds the two movements of item 1, 2 + 5, and expects "7" on one row.
    const char *Coluna, *Esperado;
  } Casos[] = {
      {"a nota pela chave, sem período",
       "QNotasFiscaisSaida",
       {{"iFK_Empresas", I(1)}, {"iPk", I(1)}, {"dInicial", Vazia()}, {"dFinal", Vazia()}},
       "Pk",
       "1"},
      {"a nota pela chave, sem outros parâmetros",
       "QNotasFiscaisSaida",
       {{"iFK_Empresas", I(1)}, {"iPk", I(1)}},
       "Pk",
       "1"},
      {"a chave de outra empresa", "QNotasFiscaisSaida", {{"iFK_Empresas", I(2)}, {"iPk", I(1)}}, "Pk", ""},
      {"série 0: todas as séries do período",
       "QNotasFiscaisSaida",
       {{"iFK_Empresas", I(1)}, {"iPk", I(0)}, {"iFk_SerieNota", I(0)}, {"dInicial", Marco1}, {"dFinal", Marco31}},
       "Pk",
       "1 2"},
      {"série e números",
       "QNotasFiscaisSaida",
       {{"iFK_Empresas", I(1)},
        {"iPk", I(0)},
        {"iFk_SerieNota", I(1)},
        {"iNotaInicial", I(101)},
        {"iNotaFinal", I(999999999)},
        {"dInicial", Marco1},
        {"dFinal", Abril30}},
       "Pk",
       "3"},
      {"os dois extremos do período",
       "QNotasFiscaisSaida",
       {{"iFK_Empresas", I(1)},
        {"iPk", I(0)},
        {"iFk_SerieNota", I(0)},
        {"dInicial", Data(2024, 3, 10)},
        {"dFinal", Data(2024, 4, 1)}},
       "Pk",
       "2 3"},
      {"as chaves a transmitir",
       "QNFsTransmitir",
       {{"iFK_Empresas", I(1)}, {"iFk_SerieNota", I(0)}, {"dInicial", Marco1}, {"dFinal", Marco31}},
       "Pk",
       "1 2"},
      {"as chaves a transmitir da série",
       "QNFsTransmitir",
       {{"iFK_Empresas", I(1)},
        {"iFk_SerieNota", I(2)},
        {"iNotaInicial", I(1)},
        {"iNotaFinal", I(999999999)},
        {"dInicial", Marco1},
        {"dFinal", Abril30}},
       "Pk",
       "2"},
      {"o item sem produto não aparece", "QItensNotaFiscalSaida", {{"Pk", I(1)}}, "Pk", "1"},
      {"a quantidade de todos os lotes do item", "QItensNotaFiscalSaida", {{"Pk", I(1)}}, "QuantidadeLoteProduto", "7"},
      {"só o lançamento de ordem 1", "QMovtoLoteProduto", {{"Pk", I(1)}}, "Pk", "1"},
      {"a faixa inutilizada exata",
       "QUnitilizaNFe",
       {{"iFK_SerieNota", I(1)}, {"iNotaInicial", I(10)}, {"iNotaFinal", I(20)}},
       "Pk",
       "1"},
      {"outro fim da faixa",
       "QUnitilizaNFe",
       {{"iFK_SerieNota", I(1)}, {"iNotaInicial", I(10)}, {"iNotaFinal", I(21)}},
       "Pk",
       ""},
      {"outro início da faixa",
       "QUnitilizaNFe",
       {{"iFK_SerieNota", I(1)}, {"iNotaInicial", I(9)}, {"iNotaFinal", I(20)}},
       "Pk",
       ""},
      {"o período aberto", "QContingencia", {}, "Pk", "1"},
      {"as notas a compactar sem as não transmitidas",
       "QNFeCompactar",
       {{"iFK_Empresas", I(1)}, {"iFK_Entidades", I(0)}, {"dInicial", Vazia()}, {"dFinal", Vazia()}},
       "CodigoNota",
       "100 102"},
      {"as notas a compactar de um cliente",
       "QNFeCompactar",
       {{"iFK_Empresas", I(1)}, {"iFK_Entidades", I(12)}, {"dInicial", Vazia()}, {"dFinal", Vazia()}},
       "CodigoNota",
       "102"},
      {"as notas a compactar até uma data",
       "QNFeCompactar",
       {{"iFK_Empresas", I(1)}, {"iFK_Entidades", I(0)}, {"dInicial", Vazia()}, {"dFinal", Marco31}},
       "CodigoNota",
       "100"},
      {"os e-mails da nota: cliente e transportadora",
       "QEmailsNFe",
       {{"Pk", I(1)}},
       "EnderecoInternet",
       "cliente@nfe transporte@nfe"},
      {"os e-mails da carta: cliente e transportadora",
       "QEmailsCCe",
       {{"Pk", I(1)}},
       "EnderecoInternet",
       "cliente@nfe transporte@nfe"},
      {"os e-mails do cancelamento: o cliente",
       "QEmailsCancNFe",
       {{"FK_Entidades", I(10)}},
       "EnderecoInternet",
       "cliente@nfe"},
      {"os e-mails do cliente", "QEmailsCliente", {{"iFK_Entidades", I(10)}}, "EnderecoInternet", "cliente@nfe"},
      {"a carta pela chave", "QCartaCorrecao", {{"iPkCartaCorrecao", I(1)}, {"iFK_NotaFiscalSaida", I(0)}}, "Pk", "1"},
      {"as cartas da nota",
       "QCartaCorrecao",
       {{"iPkCartaCorrecao", I(0)}, {"iFK_NotaFiscalSaida", I(1)}},
       "DataEmissaoNF",
       "05/03/2024"},
      {"a nota da guia", "QNotaGNRE", {{"iPkNota", I(3)}}, "CodigoNota", "102"},
  };
  // The case's description is attached to the failure message, since several cases share one query
  // and its name alone would not tell them apart.
  for (const auto& C : Casos) EXPECT_EQ(Selecao(B, C.Query, C.Parametros, C.Coluna), C.Esperado) << C.Nome;

  // Closing period 1 must come after the loop, where a case still expects it as the open one. With
  // period 2 already closed, no open period remains and the query must answer no row.
  Executa(B.Banco, {"update CONTINGENCIANFE set DATASAIDA = date '2024-03-07' where PK = 1"});
  EXPECT_EQ(Selecao(B, "QContingencia", {}, "Pk"), "") << "todos os períodos com saída";
}
