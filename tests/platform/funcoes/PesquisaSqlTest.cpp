// The search requests' one encoding, and the selects the server builds from
// a provider's query for them.
#include "platform/funcoes/PesquisaSql.h"

#include <gtest/gtest.h>

#include "platform/base/Texto.h"
#include "platform/data/Params.h"

namespace {

// Returns the refusal message, or an empty text when the request is accepted, which matches none
// of the expected messages. Exceptions of other types pass through and fail the test.
std::string Erro(const std::string& Texto) {
  try {
    DecodificaPedidoPesquisa(Texto);
  } catch (const EPedidoPesquisa& E) {
    return E.what();
  }
  return {};
}

// Decoding what was encoded has to give back an equal request. The three requests, one per type,
// fill different fields, so a field lost on the way shows up as a difference.
TEST(PedidoPesquisa, IdaEVolta) {
  TPedidoPesquisa P;
  P.Tipo = TPedidoPesquisa::TTipo::Pesquisa;
  P.Campos = {"PK", "D.Documento"};
  P.Extras = {"COR"};
  P.Finalidade = 3;
  P.Filtros = {{"DOCUMENTO", 2, true}, {"QUANTIDADE", 7, false}};
  P.Expressao = "not ([Filtro01] or [Filtro02])";
  P.Vazio = true;
  EXPECT_EQ(DecodificaPedidoPesquisa(CodificaPedidoPesquisa(P)), P);
  TPedidoPesquisa L;
  L.Tipo = TPedidoPesquisa::TTipo::Lista;
  // Zero is a valid limit and has to survive the trip; negative ones are refused when decoding.
  L.MaiorChave = 0;
  EXPECT_EQ(DecodificaPedidoPesquisa(CodificaPedidoPesquisa(L)), L);
  TPedidoPesquisa E;
  E.Tipo = TPedidoPesquisa::TTipo::Extremo;
  E.Ordem = {"CODIGO", "NOME"};
  E.Decrescente = true;
  EXPECT_EQ(DecodificaPedidoPesquisa(CodificaPedidoPesquisa(E)), E);
  TPedidoPesquisa Linhas;
  // A request is made of lines, so a break inside the expression would cut it short. Tab, CR and
  // LF each become one blank, which is why two blanks follow the "and".
  Linhas.Expressao = "[Filtro01]\tand\r\n[Filtro02]";
  EXPECT_EQ(DecodificaPedidoPesquisa(CodificaPedidoPesquisa(Linhas)).Expressao, "[Filtro01] and  [Filtro02]");
  // The index starts at 0 but the name's number at 1, padded to two digits, in step with
  // [Filtro01] in the expression.
  EXPECT_EQ(NomeParamFiltro(0), "PesquisaFiltro01");
  EXPECT_EQ(NomeParamFiltro(11), "PesquisaFiltro12");
}

// Each text breaks a rule of the format and has to be refused with that rule's own message. Names
// allow one dot at most, a number has to be digits to its end, so "1 or 1=1" fails, and the
// expression admits neither quotes nor loose comparisons. The last text also lacks a key and a
// final line break, so its message shows that the size is checked first.
TEST(PedidoPesquisa, TextosRecusados) {
  const std::string C = std::string(CabecalhoPedidoPesquisa);
  const struct {
    std::string Texto, Erro;
  } Casos[] = {
      {"select 1 from RDB$DATABASE", "Pesquisa recusada: o texto não é um pedido de pesquisa."},
      {"KvPesquisa 2\nTipo=Lista\n", "Pesquisa recusada: o texto não é um pedido de pesquisa."},
      {C, "Pesquisa recusada: pedido sem tipo."},
      {C + "Tipo=Lista", "Pesquisa recusada: linha sem fim."},
      {C + "Tipo=Todos\n", "Pesquisa recusada: o tipo de pesquisa."},
      {C + "Tipo=Lista\nTipo=Lista\n", "Pesquisa recusada: a chave Tipo repetida."},
      {C + "Tipo=Lista\nCampos=PK,\n", "Pesquisa recusada: o nome \"\" em Campos."},
      {C + "Tipo=Lista\nCampos=A.B.C\n", "Pesquisa recusada: o nome \"A.B.C\" em Campos."},
      {C + "Tipo=Lista\nCampos=PK||'x'\n", "Pesquisa recusada: o nome \"PK||'x'\" em Campos."},
      {C + "Tipo=Pesquisa\nFiltro=NOME;8;S\n", "Pesquisa recusada: o número \"8\" em Filtro."},
      {C + "Tipo=Pesquisa\nFiltro=NOME;0;talvez\n", "Pesquisa recusada: o valor de Filtro."},
      {C + "Tipo=Pesquisa\nFiltro=NOME;0\n", "Pesquisa recusada: o filtro."},
      {C + "Tipo=Pesquisa\nExpressao=[Filtro01] or 1=1\n", "Pesquisa recusada: a expressão dos filtros."},
      {C + "Tipo=Pesquisa\nExpressao=[Filtro01]'\n", "Pesquisa recusada: a expressão dos filtros."},
      {C + "Tipo=Pesquisa\nExtras=COR\n", "Pesquisa recusada: campos do usuário sem finalidade."},
      {C + "Tipo=Lista\nMaiorChave=-1\n", "Pesquisa recusada: o número \"-1\" em MaiorChave."},
      {C + "Tipo=Lista\nMaiorChave=1 or 1=1\n", "Pesquisa recusada: o número \"1 or 1=1\" em MaiorChave."},
      {C + "Tipo=Lista\nOrdem=PK\nOrdem=PK\n", "Pesquisa recusada: a chave Ordem repetida."},
      {C + "Tipo=Lista\nsemigual\n", "Pesquisa recusada: linha sem chave."},
      {C + "Tipo=Lista\n" + std::string(70 * 1024, 'x'), "Pesquisa recusada: pedido grande demais."},
  };
  for (const auto& Caso : Casos) {
    // Cut to 80 bytes because the last text has 70 KB, which would flood a failure report.
    SCOPED_TRACE(Caso.Texto.substr(0, 80));
    EXPECT_EQ(Erro(Caso.Texto), Caso.Erro);
  }
}

// Regions joined to their company, which the key list does not need.
const std::string SqlRegiao =
    "select R.Pk, R.CodRegiao, R.Descricao, R.Observacao, R.Fk_Empresas, E.Nome as NomeEmpresa\n"
    "from Regiao R\n"
    "  left outer join Empresas E on E.Pk = R.Fk_Empresas\n"
    "where (:TipoSelect = 3 and R.Pk = :Pk) or :TipoSelect = 4";

// The items come from the text of the query, which does not tell the column types, so these are
// set by hand. Indexes 0, 1 and 4 are Pk, CodRegiao and Fk_Empresas in the select list of
// SqlRegiao; a change to that list has to be repeated here.
std::vector<TColunaPesquisa> ItensRegiao() {
  std::vector<TColunaPesquisa> I = ItensDaPesquisa(SqlRegiao);
  I[0].Tipo = I[1].Tipo = I[4].Tipo = TTipoColunaPesquisa::Numero;
  I[0].Caracteres = I[1].Caracteres = I[4].Caracteres = false;
  return I;
}

// Fixes the query and its items so that the tests vary only the request and the filter values. The
// empty arguments mean no user fields are on offer, which one of the refusals below relies on.
TSelectPesquisa Monta(const TPedidoPesquisa& P, const TParams& Params = TParams()) {
  return MontaSelectPesquisa(SqlRegiao, P, ItensRegiao(), std::nullopt, {}, Params);
}

// The select gets the key first, the requested columns and also R.Fk_Empresas, which was not
// requested. No requested column comes from Empresas, so its join is left out.
TEST(MontaSelectPesquisa, ListaSoComOQueAGradeMostraEALinhaDaEmpresa) {
  TPedidoPesquisa P;
  P.Tipo = TPedidoPesquisa::TTipo::Lista;
  P.Campos = {"CODREGIAO", "DESCRICAO", "R.Observacao"};
  // Put in upper case so that the searches below do not depend on how the query or the request is
  // written.
  const std::string Sql = Utf8::Maiusculas(Monta(P).Sql);
  SCOPED_TRACE(Sql);
  for (const char* Parte : {"SELECT R.PK,R.CODREGIAO,R.DESCRICAO,R.OBSERVACAO,R.FK_EMPRESAS ", "REGIAO R"})
    EXPECT_NE(Sql.find(Parte), std::string::npos) << Parte;
  // The alias is part of the search because "EMPRESAS" alone would also be found inside
  // R.FK_EMPRESAS, which has to be there.
  EXPECT_EQ(Sql.find("EMPRESAS E"), std::string::npos);
  EXPECT_EQ(Sql.find("NOMEEMPRESA"), std::string::npos);
  // The limit is added after the closing parenthesis of the query's own condition. That condition
  // contains an "or", and since "and" binds tighter, without the parentheses the limit would apply
  // only to its last part.
  P.MaiorChave = 3;
  const TSelectPesquisa Novos = Monta(P);
  EXPECT_NE(Utf8::Maiusculas(Novos.Sql).find(") AND R.PK > :PESQUISAMAIORCHAVE"), std::string::npos) << Novos.Sql;
  // Only the added value is listed; the query's own TipoSelect and Pk are not, so supplying them
  // is left to the caller. The check also guards the index below.
  ASSERT_EQ(Novos.Valores.size(), 1u);
  EXPECT_EQ(Novos.Valores[0], (std::pair<std::string, TValor>{"PesquisaMaiorChave", TValor::Inteiro32(3)}));
}

// Filter values go in as parameters and not as text in the select. Here the requested column
// belongs to Empresas, so the join stays, unlike in the list above.
TEST(MontaSelectPesquisa, FiltrosComValoresLigadosEPrefixoProprio) {
  TPedidoPesquisa P;
  P.Campos = {"NOMEEMPRESA"};
  // The order matters: the first filter is [Filtro01] in the expression and PesquisaFiltro01 among
  // the parameters. The text column asking for it is compared through Upper, while the numeric
  // CODREGIAO with the same flag is compared directly.
  P.Filtros = {{"DESCRICAO", 1, true}, {"CODREGIAO", 2, true}, {"OBSERVACAO", 0, false}};
  P.Expressao = "[Filtro01] and not ([Filtro02] or [Filtro03])";
  TParams Params;
  // Only two of the three values are given. The third filter is still listed in the result's
  // values, and its clause also accepts null.
  Params.CreateParam(TFieldType::ftString, "PesquisaFiltro01").Value = TValor::Texto("SUL%");
  Params.CreateParam(TFieldType::ftInteger, "PesquisaFiltro02").Value = TValor::Inteiro32(7);
  const TSelectPesquisa S = Monta(P, Params);
  // Both conditions get parentheses of their own, so an "or" in either cannot reach into the
  // other.
  EXPECT_EQ(S.Sql,
            "select R.Pk,E.Nome as NomeEmpresa,R.Fk_Empresas from Regiao R\n"
            "  left outer join Empresas E on E.Pk = R.Fk_Empresas\n"
            "where (Upper(R.Descricao) like :PesquisaFiltro01 and not (R.CodRegiao = :PesquisaFiltro02 or "
            "(R.Observacao = :PesquisaFiltro03 or R.Observacao is null ))) and ((:TipoSelect = 3 and R.Pk = :Pk) or "
            ":TipoSelect = 4)");
  EXPECT_EQ(S.Valores, (std::vector<std::pair<std::string, TValor>>{{"PesquisaFiltro01", TValor::Texto("SUL%")},
                                                                    {"PesquisaFiltro02", TValor::Inteiro32(7)},
                                                                    {"PesquisaFiltro03", TValor::Texto("")}}));
  // A query parameter of the prefix's start moves ours to another.
  const std::string Proprio = "select A.Pk, A.Nome from A where A.X = :PesquisaX";
  // Asks for no columns, so the select brings just the key.
  TPedidoPesquisa Q;
  Q.Filtros = {{"NOME", 0, false}};
  Q.Expressao = "[Filtro01]";
  // The query already uses :PesquisaX, so the filter's parameter gets a K in front and cannot
  // clash with it. The given value is still looked up under the plain name, PesquisaFiltro01, in
  // Params.
  EXPECT_EQ(MontaSelectPesquisa(Proprio, Q, ItensDaPesquisa(Proprio), std::nullopt, {}, Params).Sql,
            "select A.Pk from A where (A.Nome = :KPesquisaFiltro01) and (A.X = :PesquisaX)");
}

// The requests are built directly instead of being decoded, so the refusals come from building the
// select. A column has to be in the query's select list: E.Senha is refused although E is one of
// its tables. Otherwise a request could read columns the query does not offer.
TEST(MontaSelectPesquisa, NomesForaDaConsultaSaoRecusados) {
  using TTipo = TPedidoPesquisa::TTipo;
  // Designated initializers set only what a case needs and leave the rest at the defaults, so each
  // request breaks one rule. Order belongs to Extremo, filters and user fields to Pesquisa, and
  // filters need a complete expression.
  const struct {
    const char* Caso;
    TPedidoPesquisa Pedido;
    const char* Erro;
  } Casos[] = {
      {"campo",
       {.Tipo = TTipo::Pesquisa, .Campos = {"SENHA"}},
       "Pesquisa recusada: o campo SENHA não está na consulta."},
      {"expressão não listada",
       {.Tipo = TTipo::Lista, .Campos = {"E.Senha"}},
       "Pesquisa recusada: o campo E.Senha não está na consulta."},
      {"filtro",
       {.Tipo = TTipo::Pesquisa, .Filtros = {{"SENHA", 0, true}}, .Expressao = "[Filtro01]"},
       "Pesquisa recusada: o campo SENHA não está na consulta."},
      {"expressão",
       {.Tipo = TTipo::Pesquisa, .Filtros = {{"DESCRICAO", 0, true}}, .Expressao = "[Filtro01] or"},
       "Pesquisa recusada: a expressão dos filtros."},
      {"expressão vazia",
       {.Tipo = TTipo::Pesquisa, .Filtros = {{"DESCRICAO", 0, true}}},
       "Pesquisa recusada: a expressão dos filtros."},
      {"ordem", {.Tipo = TTipo::Extremo, .Ordem = {"SENHA"}}, "Pesquisa recusada: a ordem SENHA não está na consulta."},
      {"ordem fora do extremo",
       {.Tipo = TTipo::Lista, .Ordem = {"PK"}},
       "Pesquisa recusada: a ordem só vale para o extremo."},
      {"filtros na lista",
       {.Tipo = TTipo::Lista, .Filtros = {{"DESCRICAO", 0, true}}},
       "Pesquisa recusada: filtros e campos do usuário só valem na pesquisa."},
      {"campo do usuário",
       {.Tipo = TTipo::Pesquisa, .Extras = {"COR"}, .Finalidade = 3},
       "Pesquisa recusada: o campo do usuário COR não existe."},
      {"lista de campos", {.Tipo = TTipo::Campos}, "Pesquisa recusada: a lista de campos não tem select."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    try {
      Monta(C.Pedido);
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "aceito";
    } catch (const EPedidoPesquisa& E) {
      // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
      EXPECT_STREQ(E.what(), C.Erro);
    }
  }
  // A query without the key serves no search.
  const std::string SemChave = "select A.Nome from A";
  try {
    // The request names no column at all, so the refusal comes from the missing key alone. The
    // items are taken from this query and not from SqlRegiao, whose list does have a Pk.
    MontaSelectPesquisa(SemChave, {.Tipo = TTipo::Lista}, ItensDaPesquisa(SemChave), std::nullopt, {}, TParams());
    ADD_FAILURE() << "aceito";
  } catch (const EPedidoPesquisa& E) {
    EXPECT_STREQ(E.what(), "Pesquisa recusada: a consulta não lista a chave PK.");
  }
}

}  // namespace
