// The tables, columns and procedures of a new database against the lists
// kept in tests/fixtures/server/schema, and the list of the procedures whose
// bodies are still to be written.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/db/ErroBanco.h"
#include "server/core/SenhaUsuario.h"
#include "server/dbadmin/ScriptsEsquema.h"
#include "tests/server/comum/BancoTeste.h"

namespace fs = std::filesystem;

namespace {

// The lines of a fixture, without comments ("#" to the end) and blank lines.
std::vector<std::string> LinhasDaLista(const char* Nome) {
  std::ifstream Arquivo(fs::path(KV_PASTA_FIXTURES) / "server" / "schema" / Nome);
  if (!Arquivo) ADD_FAILURE() << "cannot read " << Nome;
  std::vector<std::string> R;
  for (std::string Linha; std::getline(Arquivo, Linha);) {
    Linha = Linha.substr(0, Linha.find('#'));
    Linha.erase(Linha.find_last_not_of(" \t\r") + 1);
    if (!Linha.empty()) R.push_back(Linha);
  }
  return R;
}

// The type of a column as the lists write it.
std::string Tipo(int Codigo, int SubTipo, int Precisao, int Escala, int Caracteres) {
  const bool TipoInteiro = Codigo == 7 || Codigo == 8 || Codigo == 16;
  if (TipoInteiro && Escala < 0)
    return "numeric(" + std::to_string(Precisao) + "," + std::to_string(-Escala) + ")";
  if (TipoInteiro && SubTipo == 1) return "numeric(" + std::to_string(Precisao) + ")";
  switch (Codigo) {
    case 7: return "smallint";
    case 8: return "integer";
    case 16: return "bigint";
    case 10: return "float";
    case 27: return "double precision";
    case 12: return "date";
    case 13: return "time";
    case 35: return "timestamp";
    case 23: return "boolean";
    case 14: return "char(" + std::to_string(Caracteres) + ")";
    case 37: return "varchar(" + std::to_string(Caracteres) + ")";
    case 261: return SubTipo == 1 ? "blob sub_type text" : "blob";
    default: return "type " + std::to_string(Codigo);
  }
}

int Inteiro(const std::string& Texto) { return Texto == "null" ? 0 : std::stoi(Texto); }

// "TABLE COLUMN" -> type, of every table of the database.
std::map<std::string, std::string> ColunasDoBanco(TKvDataBase& Banco) {
  std::map<std::string, std::string> R;
  for (const auto& L : Linhas(Banco,
                              "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type,"
                              " f.rdb$field_sub_type, f.rdb$field_precision, f.rdb$field_scale,"
                              " f.rdb$character_length"
                              " from rdb$relation_fields rf"
                              " join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name"
                              " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                              " where r.rdb$system_flag = 0 and r.rdb$view_blr is null"))
    R[L[0] + " " + L[1]] = Tipo(Inteiro(L[2]), Inteiro(L[3]), Inteiro(L[4]), Inteiro(L[5]), Inteiro(L[6]));
  return R;
}

std::string Palavra(std::istringstream& Linha) {
  std::string P;
  Linha >> P;
  return P;
}

}  // namespace

TEST(Esquema, TabelasEColunasComoNaLista) {
  TBancoTeste T(BancoModelo());
  std::map<std::string, std::string> NoBanco = ColunasDoBanco(T.Banco);
  for (const std::string& Linha : LinhasDaLista("colunas.txt")) {
    std::istringstream L(Linha);
    const std::string Tabela = Palavra(L), Coluna = Palavra(L);
    std::string Esperado;
    std::getline(L >> std::ws, Esperado);
    const auto Achada = NoBanco.find(Tabela + " " + Coluna);
    if (Achada == NoBanco.end()) {
      ADD_FAILURE() << Tabela << "." << Coluna << " is missing";
      continue;
    }
    EXPECT_EQ(Achada->second, Esperado) << Tabela << "." << Coluna;
    NoBanco.erase(Achada);
  }
  for (const auto& [Coluna, Tipo] : NoBanco) ADD_FAILURE() << Coluna << " " << Tipo << " is not in the list";
}

// Every FK_ column of a table has its foreign key, unless the list says why
// not: its table is created by a later script (which declares the key), or
// it names no table.
TEST(Esquema, ColunasFKSemChaveSaoAsDaLista) {
  TBancoTeste T(BancoModelo());
  std::set<std::string> Tabelas;
  for (const auto& L : Linhas(T.Banco, "select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0"))
    Tabelas.insert(L[0]);
  std::set<std::string> SemChave;
  for (const auto& L : Linhas(T.Banco,
                              "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name),"
                              " (select count(*) from rdb$relation_constraints c"
                              "  join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name"
                              "  where c.rdb$relation_name = rf.rdb$relation_name"
                              "  and c.rdb$constraint_type = 'FOREIGN KEY' and s.rdb$field_name = rf.rdb$field_name)"
                              " from rdb$relation_fields rf"
                              " join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name"
                              " where r.rdb$system_flag = 0 and r.rdb$view_blr is null"
                              " and rf.rdb$field_name starting with 'FK_'"))
    if (L[2] == "0") SemChave.insert(L[0] + " " + L[1]);
  for (const std::string& Linha : LinhasDaLista("referencias-pendentes.txt")) {
    std::istringstream L(Linha);
    const std::string Tabela = Palavra(L), Coluna = Palavra(L), Alvo = Palavra(L);
    SCOPED_TRACE(Linha);
    EXPECT_EQ(SemChave.erase(Tabela + " " + Coluna), 1u) << "the column has its key, or does not exist";
    EXPECT_EQ(Tabelas.count(Alvo), 0u) << "the table exists: declare the reference";
  }
  for (const std::string& Coluna : SemChave) ADD_FAILURE() << Coluna << " has no foreign key";
}

// Every procedure the callers name, with as many arguments as they pass and
// the result columns they read; and no procedure the list does not name.
TEST(Esquema, ProcedimentosComoNaLista) {
  TBancoTeste T(BancoModelo());
  std::map<std::string, std::pair<int, std::set<std::string>>> NoBanco;
  for (const auto& L : Linhas(T.Banco, "select trim(rdb$procedure_name) from rdb$procedures where rdb$system_flag = 0"))
    NoBanco[L[0]];
  for (const auto& L : Linhas(T.Banco,
                              "select trim(rdb$procedure_name), rdb$parameter_type, trim(rdb$parameter_name)"
                              " from rdb$procedure_parameters where rdb$system_flag = 0")) {
    auto& [Entradas, Saidas] = NoBanco[L[0]];
    if (L[1] == "0")
      ++Entradas;
    else
      Saidas.insert(L[2]);
  }
  for (const std::string& Linha : LinhasDaLista("procedimentos.txt")) {
    std::istringstream L(Linha);
    const std::string Nome = Palavra(L);
    const int Argumentos = std::stoi(Palavra(L));
    SCOPED_TRACE(Nome);
    const auto Achado = NoBanco.find(Nome);
    if (Achado == NoBanco.end()) {
      ADD_FAILURE() << Nome << " is missing";
      continue;
    }
    EXPECT_EQ(Achado->second.first, Argumentos);
    for (std::string Saida; L >> Saida;) EXPECT_EQ(Achado->second.second.count(Saida), 1u) << Saida;
    NoBanco.erase(Achado);
  }
  for (const auto& Sobra : NoBanco) ADD_FAILURE() << Sobra.first << " is not in the list";
}

// The procedures still without a body are exactly those of the list in the
// schema; selected they answer no row, and one run for its effect refuses.
TEST(Esquema, ProcedimentosPendentesSaoOsDaLista) {
  std::set<std::string> NaLista;
  const std::regex Declaracao(R"(create or alter procedure (\w+))");
  for (const TScriptEsquema& Script : ScriptsDoEsquema()) {
    if (Script.Nome != "080-procedimentos-pendentes.sql") continue;
    const std::string Texto(Script.Texto);
    for (std::sregex_iterator I(Texto.begin(), Texto.end(), Declaracao), Fim; I != Fim; ++I)
      NaLista.insert((*I)[1]);
  }

  TBancoTeste T(BancoModelo());
  std::set<std::string> SemCorpo;
  for (const auto& L : Linhas(T.Banco, "select trim(rdb$procedure_name), rdb$procedure_source from rdb$procedures"
                                       " where rdb$system_flag = 0")) {
    std::string Corpo;
    for (const char C : L[1])
      if (!std::isspace(static_cast<unsigned char>(C))) Corpo += C;
    if (Corpo == "beginif(false)thensuspend;end" || Corpo == "beginexceptionE_PROCEDIMENTOPENDENTE;end")
      SemCorpo.insert(L[0]);
  }
  EXPECT_EQ(SemCorpo, NaLista);

  EXPECT_TRUE(Linhas(T.Banco, "select * from PROC_ENDERECOENTIDADE(1, 4, 1)").empty());
  // No procedure run only for its effect is pending now; the exception such
  // a declaration raises stays for the next one.
  EXPECT_EQ(Linhas(T.Banco, "select trim(rdb$message) from rdb$exceptions"
                            " where rdb$exception_name = 'E_PROCEDIMENTOPENDENTE'"),
            (TLinhas{{"Procedimento ainda não disponível neste banco de dados."}}));
}

// A new database can be logged into: the administrator with its password's
// hash and every right, the first company in its group.
TEST(Esquema, BancoNovoTemEmpresaEAdministrador) {
  TBancoTeste T(BancoModelo());
  EXPECT_EQ(Linhas(T.Banco, "select * from PROC_DIREITOSISTEMA(2, 'ADMINISTRADOR', null)"),
            (TLinhas{{"S", "1", "1", "S"}}));
  EXPECT_EQ(Linhas(T.Banco, "select CRESULT from PROC_DIREITOEMPRESA(2, 1, 1)"), TLinhas{{"S"}});
  EXPECT_EQ(Linhas(T.Banco, "select E.NOME, G.DESCRICAO from EMPRESAS E join GRUPOEMPRESAS G on G.PK = E.FK_GRUPOEMPRESAS"),
            (TLinhas{{"Empresa Principal", "Grupo Principal"}}));
  EXPECT_EQ(Linhas(T.Banco, "select gen_id(G_EMPRESAS, 1), gen_id(G_GRUPOEMPRESAS, 1) from KVDUAL"),
            (TLinhas{{"2", "2"}}));
  EXPECT_EQ(Linhas(T.Banco, "select SENHA from USUARIOS where PK = 1"), TLinhas{{"null"}});
  const std::string Senha = Linhas(T.Banco, "select SENHA from SENHASUSUARIOS where FK_USUARIOS = 1").at(0).at(0);
  EXPECT_TRUE(ConfereSenhaUsuario(SenhaAdministradorTeste, Senha));
  EXPECT_FALSE(ConfereSenhaUsuario("outra", Senha));
}
