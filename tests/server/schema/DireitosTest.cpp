// The rights procedures: a user's own rows over its groups' rows, groups
// granting what any of them grants (components: restricting what any of
// them restricts), supervisors with every right.
#include <gtest/gtest.h>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// System 2 (the program's) and 3. Users: 1 the administrator (general
// supervisor); 10 in the groups 20 and 21 with rows of its own; 11 in the
// group 20 only; 12 in no group and without rows; 13 supervisor of system 2,
// in the group 20. Group 20 has system 2, group 21 has it with ACESSO "N".
class Direitos : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Conexao = new TBancoTeste(CopiaBancoModelo());
    Executa(Conexao->Banco, {
        "insert into SISTEMAS (PK, SISTEMA) values (3, 'Outro')",
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Filial')",
        "insert into GRUPOS (PK, CODIGO, NOME) values (20, 20, 'VENDAS')",
        "insert into GRUPOS (PK, CODIGO, NOME) values (21, 21, 'FINANCEIRO')",
        "insert into GRUPOSSISTEMA (PK, FK_GRUPOS, FK_SISTEMAS, ACESSO) values (200, 20, 2, 'S')",
        "insert into GRUPOSSISTEMA (PK, FK_GRUPOS, FK_SISTEMAS, ACESSO) values (201, 21, 2, 'N')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (10, 10, 'COMUM', 'N')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME) values (11, 11, 'SOGRUPO')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME) values (12, 12, 'SEMNADA')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME) values (13, 13, 'SUPERSIS')",
        "insert into USUARIOSPORGRUPO (PK, FK_GRUPO, FK_USUARIOS) values (100, 20, 10)",
        "insert into USUARIOSPORGRUPO (PK, FK_GRUPO, FK_USUARIOS) values (101, 21, 10)",
        "insert into USUARIOSPORGRUPO (PK, FK_GRUPO, FK_USUARIOS) values (102, 20, 11)",
        "insert into USUARIOSPORGRUPO (PK, FK_GRUPO, FK_USUARIOS) values (103, 20, 13)",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (110, 2, 10, 'N')",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO, SUPERVISORSISTEMA)"
        " values (113, 2, 13, 'N', 'S')",
        "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (120, 2, 10)",
        // Forms: the group rows of CadClientes differ, user 10 has its own row of CadProdutos.
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (30, 2, 'CadClientes')",
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (31, 2, 'CadProdutos')",
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (32, 3, 'CadClientes')",
        "insert into FORMSGRUPO (PK, FK_FORMS, FK_GRUPOSSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (300, 30, 200, 'S', 'S', 'N', 'N', 'S')",
        "insert into FORMSGRUPO (PK, FK_FORMS, FK_GRUPOSSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (301, 30, 201, 'S', 'N', 'S', 'n', null)",
        "insert into FORMSGRUPO (PK, FK_FORMS, FK_GRUPOSSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (302, 31, 200, 'S', 'S', 'S', 'S', 'S')",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (310, 31, 110, 'S', 'N', 'N', 'N', 'N')",
        // Components: group 20 disables BtnExclui, group 21 hides BtnImprime, user 10 shows it.
        "insert into COMPONENTES (PK, NOMEINTERNO) values (40, 'BtnExclui')",
        "insert into COMPONENTES (PK, NOMEINTERNO) values (41, 'BtnImprime')",
        "insert into COMPONENTESGRUPO (PK, FK_COMPONENTES, FK_FORMSGRUPO, HABILITADO, VISIVEL) values (400, 40, 300, 'N', 'S')",
        "insert into COMPONENTESGRUPO (PK, FK_COMPONENTES, FK_FORMSGRUPO, HABILITADO, VISIVEL) values (401, 40, 301, 'S', 'S')",
        "insert into COMPONENTESGRUPO (PK, FK_COMPONENTES, FK_FORMSGRUPO, HABILITADO, VISIVEL) values (402, 41, 301, 'S', 'N')",
        "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO, VISIVEL) values (410, 41, 310, 'S', 'S')",
        // Routines: granted to group 20, refused to user 10 by its own row.
        "insert into ROTINAS (PK, NOMEINTERNO) values (50, 'GeraBoletos')",
        "insert into ROTINASGRUPO (PK, FK_ROTINAS, FK_GRUPOSSISTEMA, ACESSO) values (500, 50, 200, 'S')",
        "insert into ROTINASUSUARIO (PK, FK_ROTINAS, FK_USUARIOSPORSISTEMA, ACESSO) values (510, 50, 110, 'N')",
        // Layouts: 60 granted to group 20 and refused to user 10; 61 refused to group 21, granted to user 11.
        "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO, DESCRICAO) values (60, 60, 'Clientes')",
        "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO, DESCRICAO) values (61, 61, 'Vendas')",
        "insert into LAYOUTSGRUPO (PK, FK_GRUPOS, FK_LAYOUTSCUSTOMIZADOS, ACESSO) values (600, 20, 60, 'S')",
        "insert into LAYOUTSGRUPO (PK, FK_GRUPOS, FK_LAYOUTSCUSTOMIZADOS, ACESSO) values (601, 21, 61, 'N')",
        "insert into LAYOUTSUSUARIO (PK, FK_USUARIOS, FK_LAYOUTSCUSTOMIZADOS, ACESSO) values (610, 10, 60, 'N')",
        "insert into LAYOUTSUSUARIO (PK, FK_USUARIOS, FK_LAYOUTSCUSTOMIZADOS, ACESSO) values (611, 11, 61, 'S')",
    });
  }
  static void TearDownTestSuite() { delete Conexao; }

  static TLinhas Pergunta(const std::string& Procedimento, int Sistema, const TValor& Quem, const TValor& Que) {
    return Linhas(Conexao->Banco, "select * from " + Procedimento + "(:SISTEMA, :QUEM, :QUE)",
                  {TValor::Inteiro32(Sistema), Quem, Que});
  }

  static std::string Erro(const std::string& Procedimento, int Sistema, const TValor& Quem, const TValor& Que) {
    try {
      Pergunta(Procedimento, Sistema, Quem, Que);
    } catch (const EKvErroBanco& E) {
      return E.what();
    }
    return "(no error)";
  }

  static TBancoTeste* Conexao;
};
TBancoTeste* Direitos::Conexao = nullptr;

}  // namespace

TEST_F(Direitos, DoSistema) {
  const struct {
    int Sistema;
    const char* Nome;
    TLinhas Resposta;  // CDIREITOSISTEMA, IPKUSUARIO, ICODIGOUSUARIO, CSUPERVISORGERAL
  } Casos[] = {
      {2, "administrador", {{"S", "1", "1", "S"}}},
      {3, "ADMINISTRADOR", {{"S", "1", "1", "S"}}},
      {99, "ADMINISTRADOR", {{"N", "1", "1", "S"}}},  // a system not registered
      {2, "COMUM", {{"N", "10", "10", "N"}}},         // its own row refuses what its group grants
      {2, " sogrupo ", {{"S", "11", "11", "N"}}},     // its group grants
      {3, "SOGRUPO", {{"N", "11", "11", "N"}}},
      {2, "SEMNADA", {{"N", "12", "12", "N"}}},
      {2, "SUPERSIS", {{"S", "13", "13", "N"}}},      // supervisor of the system
      {3, "SUPERSIS", {{"N", "13", "13", "N"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Nome) + " " + std::to_string(C.Sistema));
    EXPECT_EQ(Pergunta("PROC_DIREITOSISTEMA", C.Sistema, T(C.Nome), T("a senha não é lida aqui")), C.Resposta);
  }
  for (const char* Nome : {"NINGUEM", "", "COMUM2"}) {
    SCOPED_TRACE(Nome);
    const std::string Mensagem = Erro("PROC_DIREITOSISTEMA", 2, T(Nome), T("x"));
    EXPECT_NE(Mensagem.find("Usuário/Senha não cadastrado"), std::string::npos) << Mensagem;
  }
}

TEST_F(Direitos, DoForm) {
  const struct {
    int Sistema, Usuario;
    const char* Form;
    const char* Direitos;  // access, create, change, delete, print
  } Casos[] = {
      {2, 10, "CadClientes", "SSSNS"},  // without rows of its own: what either group grants
      {2, 11, "cadclientes", "SSNNS"},  // its one group; the name in any case
      {2, 10, "CadProdutos", "SNNNN"},  // its own row over the group's
      {2, 11, "CadProdutos", "SSSSS"},
      {2, 12, "CadClientes", "NNNNN"},  // no rows
      {3, 11, "CadClientes", "NNNNN"},  // the group's rows are of the other system
      {2, 1, "CadClientes", "SSSSS"},   // general supervisor
      {3, 1, "CadClientes", "SSSSS"},
      {2, 13, "CadProdutos", "SSSSS"},  // supervisor of the system
      {3, 13, "CadClientes", "NNNNN"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Form) + " " + std::to_string(C.Usuario) + " " + std::to_string(C.Sistema));
    std::vector<std::string> Esperado;
    for (const char* D = C.Direitos; *D; ++D) Esperado.push_back(std::string(1, *D));
    EXPECT_EQ(Pergunta("PROC_DIREITOFORM", C.Sistema, I(C.Usuario), T(C.Form)), TLinhas{Esperado});
  }
  for (int Usuario : {1, 10}) {
    SCOPED_TRACE(Usuario);
    const std::string Mensagem = Erro("PROC_DIREITOFORM", 2, I(Usuario), T("CadNaoExiste"));
    EXPECT_NE(Mensagem.find("Tela/Form não cadastrado"), std::string::npos) << Mensagem;
  }
}

TEST_F(Direitos, DoComponente) {
  const struct {
    int Usuario;
    const char* Componente;
    TLinhas Resposta;  // enabled, visible
  } Casos[] = {
      {10, "BtnExclui", {{"N", "S"}}},   // one group disables it
      {10, "BtnImprime", {{"S", "S"}}},  // its own row over the group that hides it
      {11, "btnexclui", {{"N", "S"}}},
      {11, "BtnImprime", {{"S", "S"}}},  // its group has no row: as the form makes it
      {12, "BtnExclui", {{"S", "S"}}},
      {10, "NaoExiste", {{"S", "S"}}},
      {1, "BtnExclui", {{"S", "S"}}},
      {13, "BtnExclui", {{"S", "S"}}},   // supervisor of the system, though in the group 20
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Componente) + " " + std::to_string(C.Usuario));
    EXPECT_EQ(Pergunta("PROC_DIREITOCOMPONENTE", 2, I(C.Usuario), T(C.Componente)), C.Resposta);
  }
}

TEST_F(Direitos, DaRotinaDoLayoutEDaEmpresa) {
  const struct {
    const char* Procedimento;
    int Sistema, Usuario;
    TValor Que;
    const char* Resposta;
  } Casos[] = {
      {"PROC_DIREITOROTINA", 2, 10, T("GeraBoletos"), "N"},  // its own row over its group's
      {"PROC_DIREITOROTINA", 2, 11, T("gerabOLETOS"), "S"},
      {"PROC_DIREITOROTINA", 3, 11, T("GeraBoletos"), "N"},
      {"PROC_DIREITOROTINA", 2, 12, T("GeraBoletos"), "N"},
      {"PROC_DIREITOROTINA", 2, 11, T("NaoExiste"), "N"},
      {"PROC_DIREITOROTINA", 2, 1, T("NaoExiste"), "S"},
      {"PROC_DIREITOROTINA", 2, 13, T("GeraBoletos"), "S"},
      {"PROC_DIREITOLAYOUT", 2, 10, I(60), "N"},  // its own row over its group's
      {"PROC_DIREITOLAYOUT", 2, 11, I(60), "S"},
      {"PROC_DIREITOLAYOUT", 2, 10, I(61), "N"},
      {"PROC_DIREITOLAYOUT", 2, 11, I(61), "S"},
      {"PROC_DIREITOLAYOUT", 2, 12, I(60), "N"},
      {"PROC_DIREITOLAYOUT", 2, 1, I(61), "S"},
      {"PROC_DIREITOLAYOUT", 2, 13, I(61), "S"},
      {"PROC_DIREITOLAYOUT", 3, 13, I(61), "N"},
      {"PROC_DIREITOEMPRESA", 2, 10, I(2), "S"},
      {"PROC_DIREITOEMPRESA", 2, 10, I(1), "N"},
      {"PROC_DIREITOEMPRESA", 2, 11, I(1), "N"},
      {"PROC_DIREITOEMPRESA", 2, 1, I(2), "S"},
      {"PROC_DIREITOEMPRESA", 2, 1, I(99), "N"},  // a company not registered
      {"PROC_DIREITOEMPRESA", 2, 13, I(1), "S"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Procedimento) + " " + std::to_string(C.Usuario) + " " + std::to_string(C.Sistema));
    EXPECT_EQ(Pergunta(C.Procedimento, C.Sistema, I(C.Usuario), C.Que), TLinhas{{C.Resposta}});
  }
}

// The rights answer inside a query, one row for each row asked about, as the
// company registration selects the companies a user may reach.
TEST_F(Direitos, EmpresasQueOUsuarioAlcanca) {
  EXPECT_EQ(Linhas(Conexao->Banco,
                   "select PK from EMPRESAS where (select CRESULT from PROC_DIREITOEMPRESA(2, 10, EMPRESAS.PK)) = 'S'"),
            TLinhas{{"2"}});
  EXPECT_EQ(Linhas(Conexao->Banco, "select PK from EMPRESAS"
                                   " where (select CRESULT from PROC_DIREITOEMPRESA(2, 1, EMPRESAS.PK)) = 'S'"
                                   " order by PK"),
            (TLinhas{{"1"}, {"2"}}));
}
