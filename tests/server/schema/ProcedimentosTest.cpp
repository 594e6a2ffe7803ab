// The system's own procedures (key lists, date parts, time conversions),
// the constraint names the client explains, and the deletions that go with
// their master.
#include <gtest/gtest.h>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Keeps the rows' order and any repeats, so a comparison with the result checks the sequence as
// well as the contents. No rows give an empty vector; a row without columns would make at() throw.
std::vector<std::string> Coluna(const TLinhas& L) {
  std::vector<std::string> R;
  for (const auto& Linha : L) R.push_back(Linha.at(0));
  return R;
}

// The list travels as a bound parameter, so tabs, line breaks and very long texts reach the
// procedure unchanged. The select has no order by: the tests expect the keys in the order the
// procedure itself returns them.
std::vector<std::string> Chaves(TKvDataBase& Banco, const TValor& Lista) {
  return Coluna(Linhas(Banco, "select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:LISTA)", {Lista}));
}

// The constraint named between the first pair of double quotes, as the
// client takes it from the database's message.
std::string ConstraintDaMensagem(const std::string& Mensagem) {
  // With no quote at all, Inicio is npos and Inicio + 1 wraps to 0; the second search then also
  // finds nothing and the result is the empty string. A single quote leaves only Fim at npos, with
  // the same result.
  const size_t Inicio = Mensagem.find('"');
  const size_t Fim = Mensagem.find('"', Inicio + 1);
  // The length leaves both quotes out: for a "AB" b, Inicio is 2 and Fim is 5, so two characters
  // are taken from position 3.
  return Inicio == std::string::npos || Fim == std::string::npos ? "" : Mensagem.substr(Inicio + 1, Fim - Inicio - 1);
}

// Meant for select count(*), which gives one row with one number. A query without rows throws from
// at(), and a null, which arrives as the text "null", throws from stoll.
int64_t Quantos(TKvDataBase& Banco, const std::string& Sql) { return std::stoll(Linhas(Banco, Sql).at(0).at(0)); }

}  // namespace

// Both separators may be mixed in one list, blanks and line breaks around a key are dropped, and
// empty pieces are skipped. Repeated keys stay repeated and in place, and a plus sign disappears
// while a minus sign stays.
TEST(ProcedimentosKv, ListaDeChavesEmLinhas) {
  TBancoTeste T(BancoModelo());
  const struct {
    const char* Lista;
    std::vector<std::string> Chaves;
  } Casos[] = {
      {"12;34;56;", {"12", "34", "56"}},
      {"12;34;56", {"12", "34", "56"}},
      {"7,8,9", {"7", "8", "9"}},
      {" 1 ; ;2,, 3 ;", {"1", "2", "3"}},
      {"\t4\r\n;5\n", {"4", "5"}},
      {"42", {"42"}},
      {"3;3;1", {"3", "3", "1"}},
      {"-5;+6;0", {"-5", "6", "0"}},
      {"", {}},
      {" ; ,, ", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lista);
    EXPECT_EQ(Chaves(T.Banco, TValor::Texto(C.Lista)), C.Chaves);
  }
  // A default-constructed value, unlike the empty text in the table above, carries no list at all;
  // it must give no rows and no error.
  EXPECT_TRUE(Chaves(T.Banco, TValor()).empty());
}

// A list far longer than a text column, with keys across the pieces it is
// read in.
TEST(ProcedimentosKv, ListaLongaInteira) {
  TBancoTeste T(BancoModelo());
  std::string Lista;
  std::vector<std::string> Esperado;
  // Multiples of 7 grow from one digit to five, and every third separator is two characters long,
  // so keys fall at shifting positions against any fixed piece size. A key cut in two at a border
  // would show up as two wrong numbers.
  for (int I = 1; I <= 5000; ++I) {
    Esperado.push_back(std::to_string(I * 7));
    Lista += std::to_string(I * 7) + (I % 3 == 0 ? ", " : ";");
  }
  // Guards the test's own premise: the digits take 23,415 characters and the separators 6,666,
  // together 30,081. A shorter list could pass without ever needing a second piece.
  ASSERT_GT(Lista.size(), 20000u);
  EXPECT_EQ(Chaves(T.Banco, TValor::Texto(Lista)), Esperado);
}

// One bad piece fails the whole call, even after a good key such as the 1 in "1;x;3". A blank
// inside a piece is an error, though blanks around it are allowed, and 99999999999 does not fit a
// 32-bit integer.
TEST(ProcedimentosKv, ListaComTextoQueNaoEChaveFalha) {
  TBancoTeste T(BancoModelo());
  for (const char* Lista : {"1;x;3", "1;2 3", "99999999999"}) {
    SCOPED_TRACE(Lista);
    EXPECT_THROW(Chaves(T.Banco, TValor::Texto(Lista)), EKvErroBanco);
  }
}

TEST(ProcedimentosKv, DiaEMesDaData) {
  TBancoTeste T(BancoModelo());
  // The expected values are plain numbers without a leading zero: February is "2", not "02". The
  // dates cover a leap day and both ends of a year.
  const struct {
    const char* Data;
    const char* Dia;
    const char* Mes;
  } Casos[] = {{"2024-02-29", "29", "2"}, {"1999-12-31", "31", "12"}, {"2000-01-01", "1", "1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Data);
    const std::string Data = std::string("'") + C.Data + "'";
    EXPECT_EQ(Linhas(T.Banco, "select IDIA from PROC_KV_DAY(" + Data + ")"), TLinhas{{C.Dia}});
    EXPECT_EQ(Linhas(T.Banco, "select IMES from PROC_KV_MONTH(" + Data + ")"), TLinhas{{C.Mes}});
  }
  // A null date still gives one row, holding null, rather than an empty result; a caller that
  // reads the first row depends on that.
  EXPECT_EQ(Linhas(T.Banco, "select IDIA from PROC_KV_DAY(null)"), TLinhas{{"null"}});
  EXPECT_EQ(Linhas(T.Banco, "select IMES from PROC_KV_MONTH(null)"), TLinhas{{"null"}});
}

TEST(ProcedimentosKv, SegundosEmHorasEDeVolta) {
  TBancoTeste T(BancoModelo());
  // Hours are not cut at a day and grow past two digits: 90061 is 25 x 3600 + 60 + 1, so 25:01:01.
  // The sign goes in front of the whole text. The last two cases are the limits of a 32-bit
  // integer; the lowest has no positive counterpart in 32 bits, so simply negating it there would
  // overflow.
  const struct {
    const char* Segundos;
    const char* Hora;
  } Casos[] = {
      {"0", "00:00:00"},     {"59", "00:00:59"},        {"3723", "01:02:03"},       {"86399", "23:59:59"},
      {"90061", "25:01:01"}, {"360000", "100:00:00"},   {"-59", "-00:00:59"},       {"-3723", "-01:02:03"},
      {"null", "null"},      {"2147483647", "596523:14:07"}, {"-2147483648", "-596523:14:08"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Segundos);
    // The value is pasted into the statement as written, which lets the "null" case become the SQL
    // null instead of a text.
    EXPECT_EQ(Linhas(T.Banco, std::string("select THORA from PROC_KV_SEGUNDOSTOHORA(") + C.Segundos + ")"),
              TLinhas{{C.Hora}});
  }
  // Within a day the hours go back to the same seconds.
  for (const char* Segundos : {"0", "1", "59", "60", "3599", "3723", "43200", "86399"}) {
    SCOPED_TRACE(Segundos);
    const std::string Hora =
        Linhas(T.Banco, std::string("select THORA from PROC_KV_SEGUNDOSTOHORA(") + Segundos + ")").at(0).at(0);
    EXPECT_EQ(Linhas(T.Banco, "select ISEGUNDOS from PROC_KV_HORATOSEGUNDOS('" + Hora + "')"), TLinhas{{Segundos}});
  }
  // The fraction is cut, not rounded: 10 x 3600 + 20 x 60 + 30 = 37230, where rounding 30.9 would
  // give 37231.
  EXPECT_EQ(Linhas(T.Banco, "select ISEGUNDOS from PROC_KV_HORATOSEGUNDOS('10:20:30.9')"), TLinhas{{"37230"}});
  EXPECT_EQ(Linhas(T.Banco, "select ISEGUNDOS from PROC_KV_HORATOSEGUNDOS(null)"), TLinhas{{"null"}});
}

// The master table comes first, then the detail that holds the foreign key. Blanks around the name
// are ignored. A primary key's name, an unknown name and an empty name give no row instead of an
// error.
TEST(DadosConstraints, ChaveEstrangeiraPelasDuasTabelas) {
  TBancoTeste T(BancoModelo());
  const struct {
    const char* Nome;
    TLinhas Tabelas;
  } Casos[] = {
      {"FK_ENTIDADESENDERECOS_ENTIDADES", {{"ENTIDADES", "ENTIDADESENDERECOS"}}},
      {"FK_EMPRESAS_GRUPOEMPRESAS", {{"GRUPOEMPRESAS", "EMPRESAS"}}},
      {" FK_USUARIOSPORGRUPO_GRUPO ", {{"GRUPOS", "USUARIOSPORGRUPO"}}},
      {"PK_ENTIDADES", {}},
      {"NAO_EXISTE", {}},
      {"", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(Linhas(T.Banco, "select CTABELAMASTER, CTABELADETALHE from PROC_DADOSCONSTRAINTS(:NOME)",
                     {TValor::Texto(C.Nome)}),
              C.Tabelas);
  }
}

// Deleting a master deletes the details that travel nested in its packet;
// a row referenced otherwise is not deleted, and the database names the
// constraint, whose tables the client then asks for.
TEST(Referencias, DetalhesVaoComOMestreOutrasReferenciasRecusam) {
  TBancoTeste T(CopiaBancoModelo());
  // Each row comes after the rows it refers to, since the foreign keys are checked on insert. Rows
  // that are only referred to here, such as company 1, must already be in the model database.
  Executa(T.Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (10, 10, 'Cliente', 1)",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (11, 10, 2, 35)",
           "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (12, 10, 1, '1')",
           "insert into CLIENTES (PK, FK_ENTIDADES) values (13, 10)",
           "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (20, 20, 'Outro', 1)",
           "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (30, 2, 'CadClientes')",
           "insert into COMPONENTES (PK, NOMEINTERNO) values (31, 'BtnExclui')",
           "insert into USUARIOS (PK, CODIGOUSUARIO, NOME) values (40, 40, 'FULANO')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (41, 2, 40, 'S')",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO) values (42, 30, 41, 'S')",
           "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO) values (43, 31, 42, 'N')",
           "insert into USUARIOSPORGRUPO (PK, FK_GRUPO, FK_USUARIOS) values (44, 1, 40)",
           "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (50, 50, 'Outro grupo')",
           "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (51, 51, 'Filial', 50)",
           // A report layout whose parts refer to each other.
           "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO) values (60, 60)",
           "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS) values (61, 60)",
           "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_ORDEMRELATORIO) values (62, 60, 61)",
           "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS) values (63, 60)",
           "insert into ACUMULADORESRELATORIO (PK, FK_AREASRELATORIO, FK_AREAAREINICIALIZAR) values (64, 63, 62)",
           "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO) values (65, 62)",
           "insert into LAYOUTSUSUARIO (PK, FK_USUARIOS, FK_LAYOUTSCUSTOMIZADOS, ACESSO) values (66, 1, 60, 'S')",
           // A form layout with a user-defined field placed in it.
           "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO) values (70, 70)",
           "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS) values (71, 70)",
           "insert into CAMPOSMD (PK, CODIGO) values (72, 72)",
           "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSMD) values (73, 71, 72)"});

  // Deleting user 40 has to reach three levels down: 41, then 42, then 43. In layout 60, area 62
  // points at order 61, and accumulator 64 belongs to area 63 but restarts at area 62, so these
  // cross links must not block the deletion, whichever part goes first.
  Executa(T.Banco, {"delete from ENTIDADES where PK = 10", "delete from USUARIOS where PK = 40",
                    "delete from GRUPOEMPRESAS where PK = 50", "delete from LAYOUTSCUSTOMIZADOS where PK = 60",
                    "delete from CAMPOSMD where PK = 72"});
  for (const char* Tabela : {"ENTIDADESENDERECOS where PK = 11", "ENTIDADESTELEFONE where PK = 12",
                             "CLIENTES where PK = 13", "USUARIOSPORSISTEMA where PK = 41", "FORMSUSUARIO where PK = 42",
                             "COMPONENTESUSUARIOS where PK = 43", "USUARIOSPORGRUPO where PK = 44",
                             "ORDEMRELATORIO where PK = 61", "AREASRELATORIO where PK in (62, 63)",
                             "ACUMULADORESRELATORIO where PK = 64", "CAMPOSRELATORIO where PK = 65",
                             "LAYOUTSUSUARIO where PK = 66"}) {
    SCOPED_TRACE(Tabela);
    // Each entry carries its own where clause, so only the rows inserted above are counted and
    // rows of the model database cannot disturb the result.
    EXPECT_EQ(Quantos(T.Banco, std::string("select count(*) from ") + Tabela), 0);
  }
  EXPECT_EQ(Linhas(T.Banco, "select FK_GRUPOEMPRESAS from EMPRESAS where PK = 51"), TLinhas{{"null"}})
      << "a company whose group is deleted leaves the group";
  // The deletion runs from master to detail only: form 30 was referred to by the deleted row 42
  // and must survive it.
  EXPECT_EQ(Quantos(T.Banco, "select count(*) from FORMS where PK = 30"), 1);
  EXPECT_EQ(Linhas(T.Banco, "select FK_LOOPFORMULARIOS, FK_CAMPOSMD from CAMPOSFORMULARIOSELECIONADOS where PK = 73"),
            (TLinhas{{"71", "null"}}))
      << "a placed field keeps its row when its user-defined field is deleted";

  // Entity 10 is already gone, but entity 20 still belongs to company 1 and must be enough to
  // refuse the deletion.
  try {
    Executa(T.Banco, {"delete from EMPRESAS where PK = 1"});
    ADD_FAILURE() << "a company with entities was deleted";
  } catch (const EKvErroBanco& E) {
    // Firebird reports a foreign key violation with the SQL code -530, which tells this refusal
    // from any other database error.
    EXPECT_EQ(E.SQLCode(), -530) << E.what();
    // Follows the client's whole path: the constraint's name is cut out of the real message and
    // its two tables are looked up by it. A change in the message's quoting would break this step.
    EXPECT_EQ(Linhas(T.Banco, "select CTABELAMASTER, CTABELADETALHE from PROC_DADOSCONSTRAINTS(:NOME)",
                     {TValor::Texto(ConstraintDaMensagem(E.what()))}),
              (TLinhas{{"EMPRESAS", "ENTIDADES"}}))
        << E.what();
  }
  // The refused deletion must leave the detail row in place.
  EXPECT_EQ(Quantos(T.Banco, "select count(*) from ENTIDADES where PK = 20"), 1);
}

// A settings table holds one row per company; the common settings one row.
TEST(Referencias, UmaLinhaDeConfiguracaoPorEmpresa) {
  TBancoTeste T(CopiaBancoModelo());
  Executa(T.Banco, {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
                    "insert into CONFIGURACAOCOMUM (PK) values (1)"});
  // The second row has a new primary key, 2, so the refusal must come from the repeated company
  // and not from the key.
  EXPECT_THROW(Executa(T.Banco, {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (2, 1)"}), EKvErroBanco);
  EXPECT_THROW(Executa(T.Banco, {"insert into CONFIGURACAOCOMUM (PK) values (2)"}), EKvErroBanco);
}

// What the library module's postal-code and reference-product providers
// answer, on a new database with a few rows.
TEST(CepEProdutosReferencia, RespondemAsColunasQueOsChamadoresLeem) {
  TBancoTeste T(CopiaBancoModelo());
  // The first two products differ only by a leading zero in the barcode. Inserts without a column
  // list depend on the tables' column order.
  Executa(T.Banco, {
      "insert into CEPS values ('01310100', 'Avenida', 'Paulista', 'Bela Vista', 'São Paulo', 'SP', 3550308)",
      "insert into CEPS (CEP, LOGRADOURO, UF) values ('69900000', 'Centro', 'AC')",
      "insert into PRODUTOSREFERENCIA values ('7891000100103', 'LEITE CONDENSADO 395G', '04029900')",
      "insert into PRODUTOSREFERENCIA values ('07891000100103', 'Leite Condensado Caixa', '04029900')",
      "insert into PRODUTOSREFERENCIA values ('00012345', 'BALA DE GOMA', '17049020')",
      "insert into PRODUTOSREFERENCIA values ('78912345', 'CREME DE LEITE', '04015010')",
  });
  const std::string Cep = "select STIPO, SLOGRADOURO, SBAIRRO, SCIDADE, SUF, ICODIGOIBGE from P_PESQUISARCEP(:SCEP)";
  const std::string Ean = "select SCODIGOBARRA, SDESCRICAO, SNCM from P_PRODUTOSPOREAN(:SPESQUISA)";
  const std::string Descricao = "select SCODIGOBARRA, SDESCRICAO, SNCM from P_PRODUTOSPORDESCRICAO(:SPESQUISA)";
  const TLinhas Paulista{{"Avenida", "Paulista", "Bela Vista", "São Paulo", "SP", "3550308"}};
  // Barcodes sort as text, so the one starting with 0 comes first. A search by description expects
  // the same two rows the other way round.
  const TLinhas Condensados{{"07891000100103", "Leite Condensado Caixa", "04029900"},
                            {"7891000100103", "LEITE CONDENSADO 395G", "04029900"}};
  // A postal code is found with or without its punctuation; missing texts come back as null but a
  // missing ICODIGOIBGE as 0. Barcode 12345 finds 00012345 but not 78912345, which merely ends in
  // the same digits. A blank search gives no rows, not the whole table.
  const struct {
    const std::string& Sql;
    const char* Parametro;
    TLinhas Esperado;
  } Casos[] = {
      {Cep, "01310100", Paulista},
      {Cep, "01310-100", Paulista},
      {Cep, " 01.310-100 ", Paulista},
      {Cep, "69900000", {{"null", "Centro", "null", "null", "AC", "0"}}},
      {Cep, "01310101", {}},
      {Ean, "7891000100103", Condensados},
      {Ean, "07891000100103", Condensados},
      {Ean, "12345", {{"00012345", "BALA DE GOMA", "17049020"}}},  // the number without its zeros
      {Ean, "78912345", {{"78912345", "CREME DE LEITE", "04015010"}}},
      {Ean, "", {}},
      {Descricao, "condensado", {Condensados[1], Condensados[0]}},  // by description
      {Descricao, " LEITE ", {{"78912345", "CREME DE LEITE", "04015010"},
                              {"7891000100103", "LEITE CONDENSADO 395G", "04029900"},
                              {"07891000100103", "Leite Condensado Caixa", "04029900"}}},
      {Descricao, "  ", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sql + " <- [" + C.Parametro + "]");
    EXPECT_EQ(Linhas(T.Banco, C.Sql, {TValor::Texto(C.Parametro)}), C.Esperado);
  }
}

// A layout copied with its rows: the copy's break links and restart areas
// point at its own rows; the flag is the second argument; a missing layout
// gives no row.
TEST(ProcedimentosKv, CopiaConfiguracaoDeRelatorio) {
  TBancoTeste T(BancoModelo());
  // Existing layouts are removed first so that the count at the end is exact. The source layout
  // has FLAGSISTEMA 'S', so a copy made with 'N' shows that the flag is not simply carried over.
  Executa(T.Banco,
          {"delete from LAYOUTSCUSTOMIZADOS",
           "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO, DESCRICAO, FLAGSISTEMA, PAISAGEM, LINHASPORPOLEGADA)"
           " values (60, 60, 'Vendas', 'S', 'S', 8)",
           "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA) values (61, 60, 1, 'A', 'S')",
           "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA) values (62, 60, 2, 'B', 'S')",
           "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, FK_ORDEMRELATORIO)"
           " values (63, 60, 1, 3, 62)",
           "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO) values (64, 60, 2, 4)",
           "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, FK_ORDEMRELATORIO)"
           " values (65, 60, 3, 5, 62)",
           "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, NOMECAMPO, LINHA, COLUNA) values (66, 64, 'A', 1, 1)",
           "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, TEXTOFIXO, LINHA, COLUNA) values (67, 65, 'Total', 1, 1)",
           // Restarted by the break start, summed by the detail.
           "insert into ACUMULADORESRELATORIO (PK, FK_AREASRELATORIO, FK_AREAAREINICIALIZAR, FK_TIPOCAMPORESUMO, NOME,"
           " EXPRESSAOAACUMULAR) values (68, 64, 63, 1, 'TOTAL', 'B')",
           "insert into ACUMULADORESRELATORIO (PK, FK_AREASRELATORIO, FK_AREAAREINICIALIZAR, FK_TIPOCAMPORESUMO, NOME)"
           " values (69, 63, 65, 2, 'GRUPOS')"});
  // Only 'S' marks the copy as 'S' and draws its key from the second sequence; an unknown flag
  // such as 'X' is treated like 'N'.
  const struct {
    const char* Flag;
    const char* Esperado;
    const char* Sequencia;
  } Casos[] = {{"N", "N", "G_LAYOUTSCUSTOMIZADOS"}, {"S", "S", "G_KV_LAYOUTSCUSTOMIZADOS"}, {"X", "N", "G_LAYOUTSCUSTOMIZADOS"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Flag);
    const std::string Copia =
        Linhas(T.Banco, std::string("select IRESULT from PROC_COPIACONFIGRELATORIO(60, '") + C.Flag + "')").at(0).at(0);
    // gen_id with a step of 0 reads the sequence without advancing it, so it still holds the key
    // just given to the copy. This works only while nothing else draws from that sequence in
    // between.
    EXPECT_EQ(Copia, Linhas(T.Banco, std::string("select gen_id(") + C.Sequencia + ", 0) from RDB$DATABASE").at(0).at(0));
    // The copy takes over the description and page settings but must get a code of its own, above
    // the source's 60.
    EXPECT_EQ(Linhas(T.Banco, "select DESCRICAO, FLAGSISTEMA, PAISAGEM, LINHASPORPOLEGADA, iif(CODIGO > 60, 'S', 'N') from"
                              " LAYOUTSCUSTOMIZADOS where PK = " + Copia),
              (TLinhas{{"Vendas", C.Esperado, "S", "8", "S"}}));
    EXPECT_EQ(Quantos(T.Banco, "select count(*) from ORDEMRELATORIO where FK_LAYOUTSCUSTOMIZADOS = " + Copia), 2);
    // Each copied area and accumulator, with the order and area it points at, by their codes.
    EXPECT_EQ(Linhas(T.Banco, "select A.CODIGO, A.FK_TIPOAREARELATORIO, O.NOMECAMPO from AREASRELATORIO A"
                              " left join ORDEMRELATORIO O on O.PK = A.FK_ORDEMRELATORIO"
                              " and O.FK_LAYOUTSCUSTOMIZADOS = A.FK_LAYOUTSCUSTOMIZADOS"
                              " where A.FK_LAYOUTSCUSTOMIZADOS = " + Copia + " order by A.CODIGO"),
              (TLinhas{{"1", "3", "B"}, {"2", "4", "null"}, {"3", "5", "B"}}));
    // With inner joins, an accumulator whose restart area still lies in the source layout drops
    // out of the result. GRUPOS sits in area 1 but restarts at area 3, so a link can point forward
    // to an area with a higher code.
    EXPECT_EQ(Linhas(T.Banco, "select C.NOME, A.CODIGO, R.CODIGO from ACUMULADORESRELATORIO C"
                              " join AREASRELATORIO A on A.PK = C.FK_AREASRELATORIO"
                              " join AREASRELATORIO R on R.PK = C.FK_AREAAREINICIALIZAR"
                              " and R.FK_LAYOUTSCUSTOMIZADOS = A.FK_LAYOUTSCUSTOMIZADOS"
                              " where A.FK_LAYOUTSCUSTOMIZADOS = " + Copia + " order by C.NOME"),
              (TLinhas{{"GRUPOS", "1", "3"}, {"TOTAL", "2", "1"}}));
    // Fields are reached through their area alone, so this also proves that each copied field
    // hangs from the matching copied area.
    EXPECT_EQ(Linhas(T.Banco, "select C.NOMECAMPO, C.TEXTOFIXO from CAMPOSRELATORIO C"
                              " join AREASRELATORIO A on A.PK = C.FK_AREASRELATORIO"
                              " where A.FK_LAYOUTSCUSTOMIZADOS = " + Copia + " order by A.CODIGO"),
              (TLinhas{{"A", "null"}, {"null", "Total"}}));
  }
  EXPECT_TRUE(Linhas(T.Banco, "select IRESULT from PROC_COPIACONFIGRELATORIO(999, 'N')").empty());
  // The source and its three copies make 4; the call for the missing layout 999 must not have
  // added a row.
  EXPECT_EQ(Quantos(T.Banco, "select count(*) from LAYOUTSCUSTOMIZADOS"), 4);
}
