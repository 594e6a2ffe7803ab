// The RPS batch and return module: the RPS of a series chosen by dates,
// numbers and emission, the series by its RPS letters, the RPS a return line
// names, and the columns the return writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Looks the query up by its exact name, case included, and returns a reference to the entry in the
// catalogue's list, not a copy. An unknown name throws with that name in the message, so a mistake
// in a case isn't taken for an empty result.
const DefinicaoQuery& QueryEnvioRpsTeste(const std::string& Nome) {
  const auto& Q = CatalogoModulos().Procura("TRDmEnvioRPS")->Queries;
  const auto I = std::find_if(Q.begin(), Q.end(), [&](const DefinicaoQuery& D) { return D.Nome == Nome; });
  if (I == Q.end()) throw std::logic_error("no query " + Nome);
  return *I;
}

// Company 1's RPS series 901 ("A", model 999) and its invoice series 902
// ("A", model 55); company 2's RPS series 903 ("A"). Service invoices of
// series 901: 1 (RPS 10 of 05/03/2024), 2 (RPS 11 of 06/03/2024, already
// invoice 500), 3 (no RPS), 4 (RPS 12, not a service invoice), 5 (RPS 13 of
// 01/04/2024); invoice 6 of company 2 (RPS 10 of series 903).
const std::vector<std::string> RpsDoEnvio = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "update or insert into MODELODOCUMENTOFISCAL (PK, CODIGO) values (955, '55') matching (PK)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIERPS)"
    " select 901, 1, PK, 901, 'A' from MODELODOCUMENTOFISCAL where CODIGO = '999'",
    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIERPS)"
    " values (902, 1, 955, 902, 'A')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIERPS)"
    " select 903, 2, PK, 903, 'A' from MODELODOCUMENTOFISCAL where CODIGO = '999'",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, NOTASERVICO, CODIGORPS, CODIGONOTA, DATAEMISSAORPS)"
    " values (1, 1, 901, 'S', 10, 0, date '2024-03-05')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, NOTASERVICO, CODIGORPS, CODIGONOTA, DATAEMISSAORPS)"
    " values (2, 1, 901, 'S', 11, 500, date '2024-03-06')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, NOTASERVICO, CODIGORPS, CODIGONOTA, DATAEMISSAORPS)"
    " values (3, 1, 901, 'S', 0, 0, date '2024-03-05')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, NOTASERVICO, CODIGORPS, CODIGONOTA, DATAEMISSAORPS)"
    " values (4, 1, 901, 'N', 12, 0, date '2024-03-05')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, NOTASERVICO, CODIGORPS, CODIGONOTA, DATAEMISSAORPS)"
    " values (5, 1, 901, 'S', 13, null, date '2024-04-01')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, NOTASERVICO, CODIGORPS, CODIGONOTA, DATAEMISSAORPS)"
    " values (6, 2, 903, 'S', 10, 0, date '2024-03-05')",
};

// Runs one query of the module and returns one column's values joined with spaces; no rows give
// "". The order of the values is the query's own, since nothing is added to its SQL.
std::string SelecaoEnvioRps(TBancoTeste& B, const std::string& Query,
                            const std::vector<std::pair<const char*, TValor>>& Parametros, const std::string& Coluna) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText(QueryEnvioRpsTeste(Query).Sql);
  // The column is looked up in Fields() before the query is opened, and Prepare() is what makes
  // the fields known by then.
  Q.Prepare();
  // The names are compared without case and every match is set; a parameter left out of the list
  // isn't touched.
  for (const auto& [Nome, Valor] : Parametros)
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
  // The field count serves as "not found", as no valid index reaches it. The check below then
  // throws for an unknown column instead of reading past the end.
  size_t Indice = Q.Fields().size();
  for (size_t I = 0; I < Q.Fields().size(); ++I)
    if (Utf8::IguaisSemCaixa(Q.Fields()[I].Nome, Coluna)) Indice = I;
  if (Indice == Q.Fields().size()) throw std::logic_error("no field " + Coluna);
  std::string R;
  for (Q.Open(); !Q.Eof(); Q.Next()) R += (R.empty() ? "" : " ") + ValorParaTexto(Q.Valores()[Indice]);
  Q.Close();
  return R;
}

}  // namespace

TEST(EnvioRPSModulo, SelecoesDoEnvioEDoRetorno) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, RpsDoEnvio);
  // Builds the parameters of a batch selection for company 1 and series 901. A number of 0 or an
  // empty date leaves that bound open, so Envio(0, 0, Vazia(), Vazia(), "N") filters only on the
  // invoice not being issued.
  const auto Envio = [](int Inicial, int Final, TValor De, TValor Ate, const char* Emitidos) {
    return std::vector<std::pair<const char*, TValor>>{{"Fk_Empresa", I(1)},      {"iPkSerieNota", I(901)},
                                                       {"dEmissaoInicial", De},   {"dEmissaoFinal", Ate},
                                                       {"iRPSInicial", I(Inicial)}, {"iRPSFinal", I(Final)},
                                                       {"sInclueEmitidos", T(Emitidos)}};
  };
  // Invoice 1 has invoice number 0 and invoice 5 has null, and both count as not issued; 2 already
  // has 500 and joins them only with "S". Bounds include their own number: from 11 gives 11 and
  // 13, up to 11 gives 10 and 11. RPS 12 is never there, as invoice 4 isn't a service invoice.
  // Series 902 has the letter A too, but model 55 keeps it out. RPS 10 exists in both companies,
  // so the return line needs the company to tell invoice 1 from 6.
  const struct {
    const char *Nome, *Query;
    std::vector<std::pair<const char*, TValor>> Parametros;
    const char *Coluna, *Esperado;
  } Casos[] = {
      {"os RPS ainda sem nota", "qEnvioRPS", Envio(0, 0, Vazia(), Vazia(), "N"), "Pk", "1 5"},
      {"com os já emitidos", "qEnvioRPS", Envio(0, 0, Vazia(), Vazia(), "S"), "Pk", "1 2 5"},
      {"a partir do RPS 11", "qEnvioRPS", Envio(11, 0, Vazia(), Vazia(), "S"), "CodigoRps", "11 13"},
      {"até o RPS 11", "qEnvioRPS", Envio(0, 11, Vazia(), Vazia(), "S"), "CodigoRps", "10 11"},
      {"RPS de março", "qEnvioRPS", Envio(0, 0, Data(2024, 3, 1), Data(2024, 3, 31), "S"), "Pk", "1 2"},
      {"a série do RPS, não a da nota", "qSerieRPS", {{"iFK_Empresas", I(1)}, {"SerieRPS", T("A")}}, "Pk", "901"},
      {"a série do RPS de outra empresa", "qSerieRPS", {{"iFK_Empresas", I(2)}, {"SerieRPS", T("A")}}, "Pk", "903"},
      {"o RPS da linha de retorno",
       "qRetornoRPS",
       {{"iFK_Empresas", I(1)}, {"iCodigoRPS", I(10)}, {"sSerieRPS", T("A")}},
       "Pk",
       "1"},
      {"o mesmo RPS na outra empresa",
       "qRetornoRPS",
       {{"iFK_Empresas", I(2)}, {"iCodigoRPS", I(10)}, {"sSerieRPS", T("A")}},
       "Pk",
       "6"},
      {"um RPS de outras letras",
       "qRetornoRPS",
       {{"iFK_Empresas", I(1)}, {"iCodigoRPS", I(10)}, {"sSerieRPS", T("B")}},
       "Pk",
       ""},
  };
  // The case name goes into the failure message, since several cases run the same query and the
  // query name alone wouldn't tell them apart.
  for (const auto& C : Casos) EXPECT_EQ(SelecaoEnvioRps(B, C.Query, C.Parametros, C.Coluna), C.Esperado) << C.Nome;
}

// The return writes the invoice's NFS-e columns, never its customer, and
// renames the titles and their installments.
TEST(EnvioRPSModulo, ColunasQueORetornoGrava) {
  TBancoTeste B(BancoModelo());
  // The lists are exact, so a customer column added to qRetornoRPS would fail the comparison. For
  // the titles and instalments they hold the key, the link to the parent and the texts the return
  // rewrites.
  const struct {
    const char *Query, *Tabela, *Escritas;
  } Casos[] = {{"qRetornoRPS", "NOTAFISCALSAIDA",
                "Pk NotaEmitida CodigoNota CodigoRps StatusNota DataEmissao DataEmissaoRPS FK_Empresas NotaServico "
                "FK_FinalidadeEmissaoNF Fk_SerieNota CodigoVerificacaoNFS Email"},
               {"QTitulosReceber", "TITULOPAGARRECEBER", "Pk FK_NotaFiscalSaida DescricaoHistorico Documento"},
               {"QParcelasReceber", "PARCPAGARRECEBER", "Pk FK_TituloPagarReceber DocumentoParcela"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Query);
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText(QueryEnvioRpsTeste(C.Query).Sql);
    // Preparing is enough to describe the columns; the query is never opened, so no rows or
    // parameter values are needed.
    Q.Prepare();
    std::vector<std::string> Escritas;
    // A field counts as written when it comes from the expected table and has a column behind it.
    // Fields of joined tables fail the first test and computed ones the second. The name kept is
    // the one the query gives the field, not the column's.
    for (const TKvCampo& F : Q.Fields())
      if (Utf8::Maiusculas(F.Tabela) == C.Tabela && !F.Coluna.empty()) Escritas.push_back(Utf8::Maiusculas(F.Nome));
    // Fields arrive in the order of the select, so both sides are sorted, in capitals, to make
    // only the set of names matter.
    std::sort(Escritas.begin(), Escritas.end());
    EXPECT_EQ(Escritas, NomesOrdenados(C.Escritas));
  }
}
