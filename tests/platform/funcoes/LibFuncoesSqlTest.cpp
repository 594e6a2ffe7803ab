/*
 * Checks the helpers that analyse and rewrite SQL text: finding names and clauses, listing the
 * selected fields, dropping unused joins and filling in parameters. They build on one another:
 * comments and parentheses are masked without moving any character, so a position found in the
 * masked text also holds in the original. Positions count characters from 1, not bytes, with 0 for
 * nothing found, and accented text appears throughout to show the difference. Bad commands throw
 * EComandoSql, whose text the tests read through Mensagem.
 */
#include "platform/funcoes/LibFuncoesSql.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/base/Texto.h"

namespace {
// Returns the text of the EComandoSql that Acao throws, or "(nada)" when it ends normally, so a
// missing error shows up as a plain text mismatch. Other exception types pass through and fail the
// test.
std::string Mensagem(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const EComandoSql& E) {
    return E.what();
  }
  return "(nada)";
}

// The 1-based character position of the last occurrence of Trecho.
int PosicaoCaractere(const std::string& Texto, const std::string& Trecho) {
  // Counts the characters in front of the match and adds 1: in "ação DE" the word "DE" follows 7
  // bytes but 5 characters, so the answer is 6. Trecho must occur in Texto.
  return static_cast<int>(Utf8::Tamanho(Texto.substr(0, Texto.rfind(Trecho)))) + 1;
}
}  // namespace

TEST(PosicoesDeCaracteres, ClassesENomes) {
  // The flag after the text gives the direction, true for forward. PosicaoFimNome returns the
  // first character outside the name, so "abc_1 x" gives 6 and a name that fills the text gives 0.
  // PosicaoFimAlias instead returns the last character of the name itself, 6 in "P.NOME) ". An
  // accented letter ends a name going forward, yet still counts as one position. A tab is not a
  // blank.
  const struct {
    const char* Caso;
    int Obtido, Esperado;
  } Casos[] = {
      {"inicio do nome", PosicaoInicioNome("  (abc"), 4},
      {"sem nome", PosicaoInicioNome(" .,()"), 0},
      {"fim do nome", PosicaoFimNome("abc_1 x", true), 6},
      {"so nome", PosicaoFimNome("abc_1", true), 0},
      {"letra acentuada encerra", PosicaoFimNome("Ação", true), 2},
      {"ultimo separador", PosicaoFimNome("a.b c", false), 4},
      {"fim do numero com ponto", PosicaoFimClasse("12.5x", true, true), 5},
      {"fim do numero sem ponto", PosicaoFimClasse("12.5x", true, false), 3},
      {"numero para tras", PosicaoFimClasse("x12", false, false), 1},
      {"tab nao e branco", PosicaoNaoBranco(" \r\n\tA"), 4},
      {"so brancos", PosicaoNaoBranco(" \r\n "), 0},
      {"fim do alias", PosicaoFimAlias("P.NOME) "), 6},
      {"alias em caracteres", PosicaoFimAlias("çãoX"), 4},
      {"sem alias", PosicaoFimAlias("(*)"), 0},
      {"palavra inteira", PosicaoPalavra("from", "SELECT DATAFROM, FROMX, X FROM T"), 27},
      {"palavra no inicio", PosicaoPalavra("FROM", "from(x)"), 1},
      {"palavra ausente", PosicaoPalavra("FROM", "FROMAGE"), 0},
      {"palavra vazia", PosicaoPalavra("", "A"), 0},
      {"depois de acento", PosicaoPalavra("DE", "Ação DE"), 6},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(C.Obtido, C.Esperado);
  }
  // Tests both neighbours of the word at the given position. The ends of the text and "(" separate
  // words, while a letter or an underscore makes it part of a longer name.
  EXPECT_TRUE(PalavraIsolada("FROM", "A FROM(", 3));
  EXPECT_TRUE(PalavraIsolada("FROM", "FROM", 1));
  EXPECT_FALSE(PalavraIsolada("FROM", "XFROM Y", 2));
  EXPECT_FALSE(PalavraIsolada("FROM", "A FROM_", 3));
}

TEST(TextoMascarado, ComentariosEParentesesGuardamAsPosicoes) {
  // The seven characters of the comment become seven blanks, so everything after it keeps its
  // position.
  EXPECT_EQ(ApagaComentariosSql("A /* x */ B"), "A         B");
  // One blank per character: ten for "/* ação */".
  EXPECT_EQ(ApagaComentariosSql("A /* ação */B"), "A " + std::string(10, ' ') + "B");
  // A closing mark with no opening before it is ordinary text, and so is a "--" line; only an
  // opening left without its end is an error.
  EXPECT_EQ(ApagaComentariosSql("A */ B /* c */"), "A */ B        ");
  EXPECT_EQ(ApagaComentariosSql("-- linha"), "-- linha");
  EXPECT_EQ(Mensagem([] { ApagaComentariosSql("A /* B"); }), "Fim de comentário indefinido.");

  // Finds the opening of the inner pair, "(c)", not the outer one at 2. Without a complete pair
  // the result is 0.
  EXPECT_EQ(PosicaoParenteses("a(b(c)d)"), 4);
  EXPECT_EQ(PosicaoParenteses("a(b"), 0);
  EXPECT_EQ(PosicaoParenteses("a)(b"), 0);
  // Outer pairs become braces and their content, nested pairs included, becomes blanks. Words
  // inside a subquery are thereby hidden from the clause searches.
  EXPECT_EQ(MascaraParenteses("f(a, g(b)) + (c)"), "f{       } + { }");
  EXPECT_EQ(MascaraParenteses("(ção) x"), "{   } x");
  // An opening without its closing leaves the text as it is, while a closing without its opening
  // throws.
  EXPECT_EQ(MascaraParenteses("(a"), "(a");
  EXPECT_EQ(Mensagem([] { MascaraParenteses("a) (b)"); }), "Fecha parenteses sem a correspondente abertura");

  // A FROM in a comment and one in a subquery come before the real one; the
  // position counts characters, not bytes.
  const std::string Sql = "SELECT 'ação' AS A, /* não FROM aqui */ (SELECT X FROM Y) AS Ç FROM Tabela";
  // The real FROM is the last one in the text, which is the one PosicaoCaractere finds.
  EXPECT_EQ(PosicaoFrom(Sql), PosicaoCaractere(Sql, "FROM"));
  // Copia counts from 0, hence the minus 1. Finding "FROM" there proves that masking moved
  // nothing, despite the accents before it.
  EXPECT_EQ(Utf8::Copia(MascaraParenteses(Sql), PosicaoFrom(Sql) - 1, 4), "FROM");
  // A FROM found only inside parentheses does not count.
  EXPECT_EQ(Mensagem([] { PosicaoFrom("SELECT (SELECT A FROM B)"); }), "\"From\" não localizado no comando.");
}

TEST(TextoMascarado, PalavrasDoComando) {
  const std::string Sql =
      "SELECT A FROM T LEFT OUTER JOIN U ON (U.X = T.X) WHERE (B IN (SELECT C FROM D WHERE E)) "
      "UNION ALL SELECT A FROM V";
  // Searching for ") WHERE" picks the outer clause, because the last plain WHERE belongs to the
  // subquery. The 2 skips the parenthesis and the blank.
  EXPECT_EQ(PosicaoWhere(Sql), PosicaoCaractere(Sql, ") WHERE") + 2);
  EXPECT_EQ(PosicaoLeftOuterJoin(Sql), 17);
  EXPECT_EQ(PosicaoUnion(Sql), PosicaoCaractere(Sql, "UNION"));
  // The position is that of UNION, not of ALL, and a UNION without ALL gives 0.
  EXPECT_EQ(PosicaoUnionAll(Sql), PosicaoCaractere(Sql, "UNION"));
  EXPECT_EQ(PosicaoUnionAll("SELECT A FROM T UNION SELECT B FROM U"), 0);
  EXPECT_EQ(PosicaoWhere("SELECT A FROM T"), 0);
  EXPECT_EQ(PosicaoPalavraSql("from", "select a from t"), 10);
}

TEST(CamposDoSelect, InicioEFim) {
  // Inicio is where the first field begins, after SELECT and an optional DISTINCT. In "SELECT
  // DISTINCT(A)" that is the parenthesis at 16, while DISTINCTX is itself a field. FIRST 1 is not
  // skipped and counts as part of the fields.
  const struct {
    const char* Sql;
    int Inicio;
  } Casos[] = {
      {"SELECT A FROM T", 8},
      {"  \r\nselect   a FROM T", 14},
      {"SELECT DISTINCT A FROM T", 17},
      {"SELECT DISTINCTX FROM T", 8},
      {"SELECT DISTINCT(A) FROM T", 16},
      {"/* SELECT */ SELECT A FROM T", 21},
      {"SELECT\r\nFIRST 1 A FROM T", 9},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sql);
    EXPECT_EQ(InicioCamposSelect(C.Sql), C.Inicio);
  }
  // A leading tab is reported as an unknown word because only spaces and line breaks count as
  // blanks here. SELECT must be followed by a blank, so even "SELECT*" is refused.
  const struct {
    const char* Sql;
    const char* Mensagem;
  } Erros[] = {
      {"UPDATE T SET A = 1", "Select não encontrado no comando."},
      {"X SELECT A FROM T", "Palavra irreconhecida antes do Select"},
      {"\tSELECT A FROM T", "Palavra irreconhecida antes do Select"},
      {"SELECTA FROM T", "Expressao colada após \"SELECT\""},
      {"SELECT*FROM T", "Expressao colada após \"SELECT\""},
      {"SELECT   ", "Campos não localizados."},
      {"SELECT", "Campos não localizados."},
      {"SELECT DISTINCT  ", "Campos não localizados."},
  };
  for (const auto& E : Erros) {
    SCOPED_TRACE(E.Sql);
    EXPECT_EQ(Mensagem([&] { InicioCamposSelect(E.Sql); }), E.Mensagem);
  }
  // FROM is at 10 and the result is the position before it, 9. With FROM at the very start the
  // result is still 1, not 0.
  EXPECT_EQ(FimCamposSelect("SELECT A FROM T"), 9);
  EXPECT_EQ(FimCamposSelect("FROM T"), 1);
}

TEST(CamposDoSelect, NomesDasExpressoes) {
  // The name is the last one outside parentheses: COUNT for "COUNT(*)", X for "COALESCE(A, B) X".
  // Its case is kept, and a lone "*" has no name.
  const struct {
    const char* Expressao;
    const char* Nome;
  } Casos[] = {
      {"P.NOME", "NOME"},
      {"P.NOME AS NOMEPRODUTO", "NOMEPRODUTO"},
      {"COUNT(*)", "COUNT"},
      {"COALESCE(A, B) X", "X"},
      {"NOME", "NOME"},
      {"*", ""},
      {"P.Valor * 2 Total ", "Total"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Expressao);
    EXPECT_EQ(AliasCampoSelect(C.Expressao), C.Nome);
  }
}

TEST(CamposDoSelect, ListaEExpressoes) {
  // The old entries show that both lists are emptied before being filled.
  std::vector<std::string> Expressoes{"velha"}, Nomes{"velha"};
  // The comma inside COALESCE does not separate fields; entry by entry, the two lists stay in
  // step.
  ListaCamposSelect("SELECT COALESCE(A, B) AS X, C FROM T", Expressoes, Nomes);
  EXPECT_EQ(Expressoes, (std::vector<std::string>{"COALESCE(A, B) AS X", "C"}));
  EXPECT_EQ(Nomes, (std::vector<std::string>{"X", "C"}));

  // Holds a commented-out field with its own comma and a subquery with its own FROM; neither may
  // split or end the list.
  const std::string Sql =
      "select distinct P.Pk,\r\n"
      "  /* P.Custo, */ P.Nome as NomeProduto,\r\n"
      "  (select count(*) from Itens I where I.FK_Produtos = P.Pk) as Qtde\r\n"
      "from Produtos P where P.Ativo = 'S'";
  ListaCamposSelect(Sql, Expressoes, Nomes);
  EXPECT_EQ(Expressoes,
            (std::vector<std::string>{"P.Pk", "P.Nome as NomeProduto",
                                      "(select count(*) from Itens I where I.FK_Produtos = P.Pk) as Qtde"}));
  EXPECT_EQ(Nomes, (std::vector<std::string>{"Pk", "NomeProduto", "Qtde"}));

  // The result follows the order of the names asked for, not that of the SELECT. Names match
  // without regard to case, and one that is not found, like the commented-out Custo, is left out.
  EXPECT_EQ(ExpressoesDosCampos(Sql, {"qtde", "PK", "Custo", "nomeproduto"}),
            "(select count(*) from Itens I where I.FK_Produtos = P.Pk) as Qtde,P.Pk,"
            "P.Nome as NomeProduto");
  EXPECT_EQ(ExpressoesDosCampos(Sql, {"Custo"}), "");
}

TEST(CamposDoSelect, AliasUsadoEmLista) {
  // The alias has to be followed by a point. The number in the calls is the entry to leave out, so
  // a join is not kept alive by its own ON condition; -1 leaves none out.
  const std::vector<std::string> Lista{"C.NOME", "CL.PK = P.FK", "X_C.Y"};
  EXPECT_TRUE(AliasUsadoEmLista("C", -1, Lista));
  EXPECT_TRUE(AliasUsadoEmLista("C", 0, Lista));  // "X_C.Y" holds "C." too
  // CL appears only in entry 1, the one left out.
  EXPECT_FALSE(AliasUsadoEmLista("CL", 1, Lista));
  EXPECT_TRUE(AliasUsadoEmLista("C?", 0, Lista));  // "?" matches the L of "CL."
  // "P_NOME" and "XP" contain the letter but no "P.", so neither is a use.
  EXPECT_FALSE(AliasUsadoEmLista("P", -1, {"P_NOME", "XP"}));
}

TEST(OtimizaComandoSelect, MantemSoAsJuncoesUsadas) {
  // Use has to be followed from join to join: r stays because the kept g refers to it, but y goes
  // because its only user, z, is dropped. Removing joins in a single pass from the top would leave
  // y behind. Outside the literals the output is in capitals with blanks reduced to one, the
  // comment is gone, and ORDER BY travels with the WHERE part.
  const std::string Sql =
      "select p.Pk, p.Nome, c.Nome as NomeCidade\r\n"
      "from Pedidos p\r\n"
      "  left outer join Cidades c on c.Pk = p.FK_Cidades\r\n"         // a field uses it
      "  left outer join Estados e on e.Pk = c.FK_Estados\r\n"         // nothing uses it
      "  left outer join Regioes r on r.Pk = p.FK_Regioes\r\n"         // the join g uses it
      "  left outer join Grupos g on g.Pk = r.FK_Grupos\r\n"           // the WHERE part uses it
      "  left outer join Transportadoras t on t.Pk = p.FK_Transp\r\n"  // nothing
      "  left outer join Vendedores y on y.Pk = p.FK_Vendedores\r\n"   // only the dropped z
      "  left outer join Comissoes z on z.FK_Vendedores = y.Pk\r\n"    // nothing
      "  /* left outer join Foo f on f.Pk = p.Pk */\r\n"
      "where g.Ativo = 's' and p.Obs <> 'e.x  Ação 10:30'\r\n"
      "order by p.Pk";
  // The "e." inside the literal does not keep the join e; the literals keep
  // their case and their blanks.
  EXPECT_EQ(OtimizaComandoSelect(Sql),
            "SELECT P.PK, P.NOME, C.NOME AS NOMECIDADE \r\n"
            "From \r\n"
            "PEDIDOS P \r\n"
            "LEFT OUTER JOIN CIDADES C ON C.PK = P.FK_CIDADES \r\n"
            "LEFT OUTER JOIN REGIOES R ON R.PK = P.FK_REGIOES \r\n"
            "LEFT OUTER JOIN GRUPOS G ON G.PK = R.FK_GRUPOS \r\n"
            " Where \r\n"
            "G.ATIVO = 's' AND P.OBS <> 'e.x  Ação 10:30' ORDER BY P.PK");
}

TEST(OtimizaComandoSelect, AliasesDeProcedimentosETabelasComOn) {
  // Covers what can stand as an alias. Proc_Saldo has neither alias nor ON and is kept through its
  // own name, used in a field. Proc_Itens goes because nothing uses pi, and the unbalanced
  // parenthesis in its literal must not upset the matching. The quoted name keeps its case and its
  // inner blank.
  const std::string Sql =
      "Select First 1 o.Placa, Proc_Saldo.Valor, \"Nome Misto\".X From Pedidos p "
      "Left Outer Join Onibus o On o.Pk = p.FK_Onibus "
      "Left Outer Join Proc_Saldo(p.Pk) "
      "Left Outer Join Proc_Itens(p.Pk, 'a(b') pi On pi.FK = p.Pk "
      "Left Outer Join Tabela \"Nome Misto\" On \"Nome Misto\".Pk = p.Pk "
      "Where p.Pk = :Pk";
  EXPECT_EQ(OtimizaComandoSelect(Sql),
            "SELECT FIRST 1 O.PLACA, PROC_SALDO.VALOR, \"Nome Misto\".X \r\n"
            "From \r\n"
            "PEDIDOS P \r\n"
            "LEFT OUTER JOIN ONIBUS O ON O.PK = P.FK_ONIBUS \r\n"
            "LEFT OUTER JOIN PROC_SALDO(P.PK) \r\n"
            "LEFT OUTER JOIN TABELA \"Nome Misto\" ON \"Nome Misto\".PK = P.PK \r\n"
            " Where \r\n"
            "P.PK = :PK");
  // A command without joins is still rewritten, and here the tab between words counts as a blank.
  EXPECT_EQ(OtimizaComandoSelect("select a\tfrom t where x = 1"), "SELECT A \r\nFrom \r\nT \r\n Where \r\nX = 1");
}

TEST(OtimizaComandoSelect, Erros) {
  EXPECT_EQ(Mensagem([] { OtimizaComandoSelect("select a where b = 1"); }), "\"From\" não localizado no comando.");
  // WHERE is required even when there would be nothing to filter.
  EXPECT_EQ(Mensagem([] { OtimizaComandoSelect("select a from t order by a"); }),
            "\"Where\" não localizado no comando.");
  // The unclosed comment is reported, not the missing WHERE that it hides.
  EXPECT_EQ(Mensagem([] { OtimizaComandoSelect("select a from t /* where b = 1"); }), "Fim de comentário indefinido.");
}

TEST(Parametros, NomeEUmaSubstituicao) {
  // The position is that of the first character after the colon, which is the fifth here. The name
  // ends at the blank or with the text.
  EXPECT_EQ(ExtraiNomeParametro(6, "X = :iPk and Y"), "iPk");
  EXPECT_EQ(ExtraiNomeParametro(6, "X = :iPk"), "iPk");
  EXPECT_EQ(ExtraiNomeParametro(6, "X = : Y"), "");
  // A position past the end gives an empty name instead of an error.
  EXPECT_EQ(ExtraiNomeParametro(40, "X"), "");

  // Positions are characters: the colon is the 14th character.
  std::string Sql = "SELECT 'ção', :a FROM T";
  bool Vazio = true;
  // Position 15 is the first character of the name; the colon before it is replaced too. The value
  // is found although its name is written "A".
  EXPECT_TRUE(SubstituiParametro(Sql, 15, "a", Vazio, {"A=42"}));
  EXPECT_EQ(Sql, "SELECT 'ção', 42 FROM T");
  EXPECT_FALSE(Vazio);
  EXPECT_EQ(Mensagem([&] { SubstituiParametro(Sql, 1, "sNome", Vazio, {"A=1"}); }), "Parametro: sNome não recebido.");
}

TEST(Parametros, SubstituiTodosSemReexaminarValores) {
  // Each value is split at its first "=", so "sExpr=a=b" stands for "a=b". Replacement also
  // reaches into quotes and comments. A null Esperado marks the row that must throw.
  const struct {
    const char* Sql;
    std::vector<std::string> Valores;
    const char* Esperado;
  } Casos[] = {
      {"SELECT * FROM T WHERE A = :iPk AND D >= :dInicial",
       {"IPK=10", "dinicial='01.02.2024'"},
       "SELECT * FROM T WHERE A = 10 AND D >= '01.02.2024'"},
      // Values are not scanned again.
      {"WHERE H = :sHora AND O = :sObs AND P = :iPk",
       {"sHora='10:30'", "sObs=':iPk'", "iPk=7"},
       "WHERE H = '10:30' AND O = ':iPk' AND P = 7"},
      // Inside quotes too: the layout quotes its text values itself.
      {"WHERE C = ':sCidade' AND N LIKE '%:sNome%' /* :x */",
       {"sCidade=Itu", "sNome=Ana", "x=1"},
       "WHERE C = 'Itu' AND N LIKE '%Ana%' /* 1 */"},
      {"WHERE E = :sExpr AND Ç = :ç", {"sExpr=a=b"}, nullptr},
      {"SELECT 1 FROM T", {}, "SELECT 1 FROM T"},
      {"WHERE A=:a||:a", {"a='x'"}, "WHERE A='x'||'x'"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sql);
    std::string Sql = C.Sql;
    bool Vazio = false;
    if (!C.Esperado) {
      // "ç" ends the name: the name is empty.
      EXPECT_EQ(Mensagem([&] { SubstituiParametrosSql(Sql, C.Valores, Vazio); }),
                "Erro após \":\". Nome de parametro esperado.");
      // The parameter replaced before the error stays replaced.
      EXPECT_EQ(Sql, "WHERE E = a=b AND Ç = :ç");
      continue;
    }
    EXPECT_TRUE(SubstituiParametrosSql(Sql, C.Valores, Vazio));
    EXPECT_EQ(Sql, C.Esperado);
  }
}

TEST(Parametros, ErroGuardaOQueFoiSubstituido) {
  std::string Sql = "A = :a AND B = :sNome AND C = :c";
  bool Vazio = false;
  // Parameters are handled from left to right and the work stops at the first one without a value,
  // so :c stays as it is although its value was given.
  EXPECT_EQ(Mensagem([&] { SubstituiParametrosSql(Sql, {"a=1", "c=3"}, Vazio); }), "Parametro: sNome não recebido.");
  EXPECT_EQ(Sql, "A = 1 AND B = :sNome AND C = :c");
}

TEST(Parametros, IndicadorDeValorVazioSegueOUltimo) {
  // Zero and an empty value both count as empty, and only the last parameter replaced decides:
  // :zero followed by :cinco ends as false, the reverse order as true.
  const struct {
    const char* Sql;
    bool Antes, Depois;
  } Casos[] = {
      {"A = :zero", false, true},
      {"A = :vazio", false, true},
      {"A = :zero AND B = :cinco", false, false},
      {"A = :cinco AND B = :zero", false, true},
      {"A = :cinco", true, false},
      {"A = 1", true, true},  // nothing replaced: unchanged
      {"A = 1", false, false},
  };
  const std::vector<std::string> Valores{"zero=0", "vazio=", "cinco=5"};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sql);
    std::string Sql = C.Sql;
    // Starts from the value in the row, so the rows without parameters can show that the flag is
    // left alone.
    bool Vazio = C.Antes;
    SubstituiParametrosSql(Sql, Valores, Vazio);
    EXPECT_EQ(Vazio, C.Depois);
  }
}
