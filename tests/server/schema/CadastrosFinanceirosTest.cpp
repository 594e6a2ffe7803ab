// The next classification code under a level, the group accounts that the
// database keeps, and the keys and deletion of the apportionment lines.
#include <gtest/gtest.h>

#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Only builds the statement; the caller runs it. A 0 for Empresa or Grupo becomes null, which is
// how a test makes a code that belongs to a group alone or to a company alone. Codigo goes in with
// its blanks, since they mark the empty groups.
std::string Classificacao(int Pk, int Empresa, int Grupo, const std::string& Codigo) {
  return "insert into CLASSFINANCEIRA (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (" +
         std::to_string(Pk) + ", " + (Empresa ? std::to_string(Empresa) : "null") + ", " +
         (Grupo ? std::to_string(Grupo) : "null") + ", '" + Codigo + "', 'CLASSE " + std::to_string(Pk) + "')";
}

}  // namespace

TEST(CadastrosFinanceiros, ProximoCodigoDaClassificacao) {
  TBancoTeste B(CopiaBancoModelo());
  // The codes under 01.02 have three owners: 001 is group 1's, 002 company 1's and 007 group 2's.
  // The right next number therefore depends on who asks.
  Executa(B.Banco, {"insert into GRUPOEMPRESAS (PK, DESCRICAO) values (2, 'OUTRO GRUPO')",
                    "insert into EMPRESAS (PK, NOME, FK_GRUPOEMPRESAS) values (2, 'OUTRA', 2)",
                    Classificacao(1, 0, 1, "01.  .   "), Classificacao(2, 0, 1, "01.01.   "),
                    Classificacao(3, 0, 1, "01.02.   "), Classificacao(4, 0, 1, "01.02.001"),
                    Classificacao(5, 1, 0, "01.02.002"), Classificacao(6, 0, 2, "01.02.007"),
                    Classificacao(7, 0, 1, "02.  .   "), Classificacao(8, 0, 1, "02.09.   "),
                    Classificacao(9, 0, 1, "02.09.999")});
  // The next number is the highest one under the level plus 1, padded to the width of its group.
  // For company 1 the highest under 01.02 is 002, giving 003; for company 2 it is 007, giving 008.
  // After 02.09.999 a fourth digit would be needed, so the result is null, as it is for a letter
  // in the code or a code cut short.
  const struct {
    int Empresa, Grupo;
    const char* Digitado;
    const char* Proximo;
  } Casos[] = {
      {1, 1, "01.02.   ", "01.02.003"},  // the company's and its group's codes, not another group's
      {2, 2, "01.02.   ", "01.02.008"},
      {1, 1, "01.  .   ", "01.03.   "},
      {1, 1, "01.  .123", "01.03.   "},  // the groups after the filled one stay blank
      {1, 1, "03.  .   ", "03.01.   "},  // none yet under the level: 1
      {1, 1, "  .  .   ", "null"},       // no filled group
      {1, 1, "01.02.003", "null"},       // no empty group
      {1, 1, "02.09.   ", "null"},       // no room in the group for the next number
      {1, 1, "0A.  .   ", "null"},
      {1, 1, "01.02.", "null"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    EXPECT_EQ(Linhas(B.Banco, "select CRESULT from PROC_PROXCODIGOCLASSFINAN(" + std::to_string(C.Empresa) + ", " +
                                  std::to_string(C.Grupo) + ", '" + C.Digitado + "')"),
              (TLinhas{{C.Proximo}}));
  }
}

TEST(CadastrosFinanceiros, ContaDeGrupoTerminaEmGrupoVazio) {
  TBancoTeste B(CopiaBancoModelo());
  // TITULOGRUPO is left out of the inserts, so the values read back are the database's own.
  Executa(B.Banco, {Classificacao(1, 0, 1, "01.  .   "), Classificacao(2, 0, 1, "01.02.   "),
                    Classificacao(3, 0, 1, "01.02.001"), Classificacao(4, 0, 1, "01.02."),
                    Classificacao(5, 0, 1, "0102")});
  // A code ending right after its last dot, such as "01.02.", has an empty last group and counts
  // as a group account; "0102" has no dots and does not.
  EXPECT_EQ(Linhas(B.Banco, "select PK, TITULOGRUPO from CLASSFINANCEIRA order by PK"),
            (TLinhas{{"1", "S"}, {"2", "S"}, {"3", "N"}, {"4", "S"}, {"5", "N"}}));
  // The first update sends 'S' along with a full code and must still end as 'N': the code decides,
  // whatever value the statement gives. The second goes the other way, from a full code to an
  // empty last group.
  Executa(B.Banco, {"update CLASSFINANCEIRA set CODIGOCLASSIFICACAO = '01.02.005', TITULOGRUPO = 'S' where PK = 2",
                    "update CLASSFINANCEIRA set CODIGOCLASSIFICACAO = '01.03.   ' where PK = 3"});
  EXPECT_EQ(Linhas(B.Banco, "select PK, TITULOGRUPO from CLASSFINANCEIRA where PK in (2, 3) order by PK"),
            (TLinhas{{"2", "N"}, {"3", "S"}}));
}

// Lines inserted without a key take one; deleting a template deletes them.
TEST(CadastrosFinanceiros, LinhasDosRateiosTomamChaveESaemComOModelo) {
  TBancoTeste B(CopiaBancoModelo());
  // Both area lines name the same template and the same area, 60 and 40, so only the generated key
  // tells them apart.
  Executa(B.Banco, {"insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'VENDAS')",
                    "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (1, 1, 1, 'LOJA')",
                    "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'A')",
                    "insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'C')",
                    "insert into PERCRATEIOAREASEMPRESA (FK_RATEIOAREASEMPRESA, FK_AREASEMPRESA, PERCENTUALRATEIO)"
                    " values (1, 1, 60)",
                    "insert into PERCRATEIOAREASEMPRESA (FK_RATEIOAREASEMPRESA, FK_AREASEMPRESA, PERCENTUALRATEIO)"
                    " values (1, 1, 40)",
                    "insert into PERCENTUALRATEIOCENTROCUSTO (FK_RATEIOCENTROCUSTO, FK_CENTROCUSTO, PERCENTUAL)"
                    " values (1, 1, 100)"});
  // Two distinct keys, the lowest being 1: the lines did not share a key and numbering starts at
  // 1.
  EXPECT_EQ(Linhas(B.Banco, "select count(distinct PK), min(PK) from PERCRATEIOAREASEMPRESA"), (TLinhas{{"2", "1"}}));
  EXPECT_EQ(Linhas(B.Banco, "select PK from PERCENTUALRATEIOCENTROCUSTO"), (TLinhas{{"1"}}));
  // Only the templates are deleted here; the lines must go with them, while the area and the cost
  // centre are not touched by these statements.
  Executa(B.Banco, {"delete from RATEIOAREASEMPRESA", "delete from RATEIOCENTROCUSTO"});
  // KVDUAL supplies the single row that carries both counts, so one comparison covers the two
  // kinds of line.
  EXPECT_EQ(Linhas(B.Banco, "select (select count(*) from PERCRATEIOAREASEMPRESA),"
                            " (select count(*) from PERCENTUALRATEIOCENTROCUSTO) from KVDUAL"),
            (TLinhas{{"0", "0"}}));
}
